/*
 * Checks how a folder of web page files is served over HTTP, in two layers. The first tests call
 * the pure rules directly: which request paths map to a file, which content type and encoding a
 * file gets, and when an entity tag matches. The fixture then builds a temporary folder with
 * precompressed twins and symbolic links, opens it, puts its routes on a loopback server and sends
 * real requests to it. The last test covers opening a folder without serving it.
 */
#include "page_files.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "support/loopback_server.h"

namespace qs::timeserver {
namespace {

namespace fs = std::filesystem;

TEST(PageFilesRules, OnlyPlainNamesInsideTheFolderMakeAPath) {
    struct Case {
        std::string path;
        bool safe;
    };
    // The name with a null byte is built with an explicit length, 10 + 1 + 5 = 16, because a plain
    // literal would end at the null and test the harmless "index.data" instead. The control
    // characters 0x01, 0x1f and 0x7f are the edges of the refused ranges.
    const Case cases[] = {
        {"", true},
        {"index.html", true},
        {"icons/icon.0123456789abcdef.png", true},
        {"..", false},
        {"../outside.txt", false},
        {"sub/../../outside.txt", false},
        {".env", false},
        {"sub/.git/config", false},
        {"sub/", false},
        {"a//b", false},
        {std::string("index.data\0.html", 16), false},
        {"index\x01.js", false},
        {"index\x1f.js", false},
        {"index\x7f.js", false},
        {"index\r\n.js", false},
    };
    for (const auto& [path, safe] : cases) {
        EXPECT_EQ(safeRelativePath(path).has_value(), safe) << "\"" << path << "\"";
    }
    // The empty path is what remains of a request for the folder itself, and it stands for the
    // index page.
    EXPECT_EQ(*safeRelativePath(""), fs::path("index.html"));
}

// A hashed name carries exactly 16 lower case hex digits between two dots. So 15 digits fail, and
// so does a hash with no extension after it. Likewise "html" without a dot is a name and not an
// extension, and gets the fallback type.
TEST(PageFilesRules, ContentTypesAndHashedNames) {
    EXPECT_EQ(contentTypeOf("index.0123456789abcdef.wasm"), "application/wasm");
    EXPECT_EQ(contentTypeOf("index.html"), "text/html; charset=utf-8");
    EXPECT_EQ(contentTypeOf("sw.js"), "text/javascript; charset=utf-8");
    EXPECT_EQ(contentTypeOf("manifest.0123456789abcdef.webmanifest"), "application/manifest+json");
    EXPECT_EQ(contentTypeOf("index.data"), "application/octet-stream");
    EXPECT_EQ(contentTypeOf("html"), "application/octet-stream");
    EXPECT_TRUE(isContentHashed("index.0123456789abcdef.wasm"));
    EXPECT_TRUE(isContentHashed("icon-512.0123456789abcdef.png"));
    EXPECT_FALSE(isContentHashed("index.html"));
    EXPECT_FALSE(isContentHashed("sw.js"));
    EXPECT_FALSE(isContentHashed("index.0123456789ABCDEF.wasm"));  // a build writes lower case
    EXPECT_FALSE(isContentHashed("index.0123456789abcde.wasm"));
    EXPECT_FALSE(isContentHashed("index.0123456789abcdef"));
}

TEST(PageFilesRules, TheEncodingFollowsAcceptEncodingAndTheTwinsThatExist) {
    struct Case {
        const char* accept;
        bool brotli;
        bool gzip;
        const char* chosen;
    };
    // Brotli wins a tie, but a higher quality goes first: with br at 0.5 and gzip at 0.8 the
    // answer is gzip. A quality of 0 rules an encoding out, even beside a "*" that would admit it,
    // and an unreadable quality loses to a plain gzip. An empty result means the file goes out
    // uncompressed, as it does when it has no twin.
    const Case cases[] = {
        {"gzip, deflate, br, zstd", true, true, "br"},
        {"gzip, deflate, br", false, true, "gzip"},
        {"gzip, deflate, br", true, false, "br"},
        {"gzip", true, true, "gzip"},
        {"", true, true, ""},
        {"identity", true, true, ""},
        {"br;q=0, gzip", true, true, "gzip"},
        {"br;q=0.5, gzip;q=0.8", true, true, "gzip"},
        {"BR;Q=1", true, true, "br"},
        {"*", true, true, "br"},
        {"*;q=0", true, true, ""},
        {"gzip;q=0, *", true, true, "br"},
        {"br;q=nonsense, gzip", true, true, "gzip"},
        {"gzip, br", false, false, ""},
    };
    for (const auto& [accept, brotli, gzip, chosen] : cases) {
        EXPECT_EQ(chooseEncoding(accept, brotli, gzip), chosen) << accept << " " << brotli << gzip;
    }
}

// The header may list several tags, and a weak one (W/) still matches its strong form. The "-br"
// tag must not match the plain one, or a browser would be told that its brotli copy is the current
// plain file.
TEST(PageFilesRules, IfNoneMatchNamesTheTag) {
    EXPECT_TRUE(matchesEntityTag("\"a-1\"", "\"a-1\""));
    EXPECT_TRUE(matchesEntityTag("\"b\", W/\"a-1\"", "\"a-1\""));
    EXPECT_TRUE(matchesEntityTag("*", "\"a-1\""));
    EXPECT_FALSE(matchesEntityTag("", "\"a-1\""));
    EXPECT_FALSE(matchesEntityTag("\"a-1-br\"", "\"a-1\""));
}

// A page folder beside a secret, served by a real server on a free loopback port.
class PageFilesServer : public ::testing::Test {
protected:
    fs::path dir;
    test::LoopbackServer loopback;
    std::optional<PageFiles> page;
    int port = 0;

    void SetUp() override {
        // mkdtemp writes the final name over the six X's, so this must be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/page-files-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        fs::create_directories(dir / "page" / "sub");
        // The twins differ on purpose: the script has both encodings, the index page only brotli,
        // and index.data none. Their contents are plain words, so a body shows which file was
        // sent.
        write("page/index.html", "<!doctype html><title>page</title>");
        write("page/index.html.br", "brotli of the page");
        write("page/index.0123456789abcdef.js", "var game = 1;");
        write("page/index.0123456789abcdef.js.br", "brotli of the script");
        write("page/index.0123456789abcdef.js.gz", "gzip of the script");
        write("page/index.data", std::string("\0\1data", 6));
        write("page/favicon.ico", "icon");
        write("page/.env", "SECRET=1");
        write("page/sub/inside.txt", "inside");
        write("outside.txt", "secret");
        // Three links with different ends: one to a file outside the page folder, one to a file
        // inside it, and one to the parent directory, which would put outside.txt within reach as
        // up/outside.txt.
        fs::create_symlink(dir / "outside.txt", dir / "page" / "leaving.txt");
        fs::create_symlink(dir / "page" / "sub" / "inside.txt", dir / "page" / "staying.txt");
        fs::create_directory_symlink(dir, dir / "page" / "up");
        page = PageFiles::open(dir / "page");
        // Stops here when the folder did not open, since the next line dereferences the optional.
        ASSERT_TRUE(page);
        page->serveOn(loopback.server);
        port = loopback.start();
    }

    void TearDown() override {
        // Stopping joins the server's thread, so no request is still reading the folder when it is
        // removed. This also runs after a failed SetUp, when there may be no thread to join.
        loopback.stop();
        fs::remove_all(dir);
    }

    void write(const std::string& name, const std::string& contents) {
        std::ofstream(dir / name, std::ios::binary) << contents;
    }

    // A failed connection gives an empty result, so callers assert on it before they read the
    // answer.
    httplib::Result get(const std::string& path, httplib::Headers headers = {}) {
        httplib::Client client("127.0.0.1", port);
        client.set_decompress(false);  // the bytes as sent
        return client.Get(path.c_str(), headers);
    }
};

TEST_F(PageFilesServer, HostilePathsFindNothing) {
    // The server sees the escaped forms decoded: %2e is a dot and %00 a null byte, so "%2eenv"
    // must be refused just like ".env". "/play/sub" is a real directory and must not be listed,
    // and "/play/favicon.ico/x" treats a file as one.
    for (const char* path : {"/play/index.data%00.html", "/play/index%01.html", "/play/.env", "/play/%2eenv",
                             "/play/leaving.txt", "/play/up/outside.txt", "/play/../outside.txt",
                             "/play/%2e%2e/outside.txt", "/play/sub/../../outside.txt", "/play/sub/", "/play/sub",
                             "/play/missing.js", "/play/favicon.ico/x"}) {
        const auto answer = get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        // outside.txt holds this word, so an error page that quoted the file would be noticed even
        // with status 404.
        EXPECT_EQ(answer->body.find("secret"), std::string::npos) << path;
        EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff") << path;
    }
    const auto staying = get("/play/staying.txt");
    ASSERT_TRUE(staying);
    EXPECT_EQ(staying->status, 200) << "a link that stays inside the folder is followed";
    EXPECT_EQ(staying->body, "inside");
}

TEST_F(PageFilesServer, EveryAnswerKeepsThePageFromBeingSniffedFramedOrFed) {
    const auto answer = get("/play/");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "<!doctype html><title>page</title>");
    EXPECT_EQ(answer->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(answer->get_header_value("Referrer-Policy"), "no-referrer");
    const std::string policy = answer->get_header_value("Content-Security-Policy");
    // Matched piece by piece, so the order of the directives and further ones stay free.
    for (const char* part : {"default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "frame-ancestors 'none'",
                             "object-src 'none'", "connect-src 'self'"}) {
        EXPECT_NE(policy.find(part), std::string::npos) << part << " missing from " << policy;
    }
    // The client does not follow redirects by default, so the 302 itself is seen. The slash
    // matters: without it a browser would resolve the page's relative links against the root.
    const auto moved = get("/play");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 302);
    EXPECT_EQ(moved->get_header_value("Location"), "/play/");
}

TEST_F(PageFilesServer, HashedFilesAreKeptForGoodTheOthersRevalidated) {
    const auto script = get("/play/index.0123456789abcdef.js");
    ASSERT_TRUE(script);
    // 31536000 seconds are 365 days. Caching for so long works because changed contents get a new
    // hash and with it a new name.
    EXPECT_EQ(script->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    const auto html = get("/play/index.html");
    ASSERT_TRUE(html);
    EXPECT_EQ(html->get_header_value("Cache-Control"), "no-cache");
    const std::string tag = html->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    const auto again = get("/play/index.html", {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // A rebuilt file is a new entity: the old tag no longer matches.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Written while the server runs, so the new body below also proves that files are not held in
    // memory from the time of opening.
    write("page/index.html", "<!doctype html><title>rebuilt</title>");
    const auto rebuilt = get("/play/index.html", {{"If-None-Match", tag}});
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->status, 200);
    EXPECT_EQ(rebuilt->body, "<!doctype html><title>rebuilt</title>");
}

TEST_F(PageFilesServer, APrecompressedTwinIsSentWhereTheBrowserTakesIt) {
    struct Case {
        const char* accept;
        const char* encoding;
        const char* body;
    };
    const Case cases[] = {
        {"gzip, deflate, br", "br", "brotli of the script"},
        {"gzip", "gzip", "gzip of the script"},
        {"", "", "var game = 1;"},
    };
    std::set<std::string> tags;
    // A missing header reads as the empty string, so the last case expects no Content-Encoding at
    // all.
    for (const auto& [accept, encoding, body] : cases) {
        const auto answer = get("/play/index.0123456789abcdef.js", {{"Accept-Encoding", accept}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->get_header_value("Content-Encoding"), encoding) << accept;
        EXPECT_EQ(answer->body, body) << accept;
        EXPECT_EQ(answer->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
        // Needed on the plain answer too, or a shared cache could hand one browser's encoding to
        // another.
        EXPECT_EQ(answer->get_header_value("Vary"), "Accept-Encoding");
        tags.insert(answer->get_header_value("ETag"));
    }
    EXPECT_EQ(tags.size(), 3u) << "each encoding is an entity of its own";
    // Nothing is compressed on the fly: a file without twins goes as it is.
    const auto data = get("/play/index.data", {{"Accept-Encoding", "gzip, br"}});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(data->body, std::string("\0\1data", 6));
}

// Browsers ask for the icon at the root, outside "/play/", so it has a route of its own.
TEST_F(PageFilesServer, TheFaviconComesFromTheFolder) {
    const auto icon = get("/favicon.ico");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->status, 200);
    EXPECT_EQ(icon->body, "icon");
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/x-icon");
}

TEST(PageFilesOpen, OnlyAFolderCanBeServed) {
    EXPECT_FALSE(PageFiles::open("/nonexistent/page"));
    EXPECT_FALSE(PageFiles::open("/etc/hostname"));
    // The second argument names who may frame the page; without it the policy says 'none', as the
    // served answers above show.
    const auto framed = PageFiles::open("/tmp", "https://casino.example");
    ASSERT_TRUE(framed);
    EXPECT_NE(framed->contentSecurityPolicy().find("frame-ancestors https://casino.example"), std::string::npos);
}

}  // namespace
}  // namespace qs::timeserver
