/*
 * Serves a folder of static files under /play/, choosing between a file and its precompressed
 * neighbours. PageFiles::open fixes the canonical root and the policy header, and serveOn
 * registers handlers that pass each request to answer. There resolve maps the path to a file
 * inside the root, chooseEncoding picks the variant, and the entity tag decides between a 304 and
 * the contents. The handlers hold a pointer to the PageFiles object, so it must stay in place for
 * as long as the server answers. Answering changes none of its members, so requests can run side
 * by side.
 */
#include "page_files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include <httplib.h>

namespace qs::timeserver {

namespace {

// For names that carry a content hash: changed contents come under a new name, so a browser may
// keep the old one for a year (365 * 86400 seconds) without asking.
constexpr const char* immutableCaching = "public, max-age=31536000, immutable";
// Stored, but asked again each time: a 304 when it has not changed.
constexpr const char* revalidatedCaching = "no-cache";

// The result is a view into the caller's text and lives no longer than that. Text of nothing but
// spaces and tabs gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Calls each(item) for the comma-separated items of a header, trimmed.
template <typename Each>
void forEachItem(std::string_view header, Each each) {
    // An empty item between two commas is still passed on, but a trailing comma adds none: "a,,b"
    // makes three calls and "a," makes one.
    while (!header.empty()) {
        const auto comma = header.find(',');
        each(trimmed(header.substr(0, comma)));
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    }
}

// Folds only the ASCII letters, so the result does not depend on the locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The q value of "coding;q=0.5" (1 without one; 0 for one that cannot be read).
double qualityOf(std::string_view parameters) {
    double quality = 1.0;
    while (!parameters.empty()) {
        const auto semicolon = parameters.find(';');
        const std::string_view parameter = trimmed(parameters.substr(0, semicolon));
        if (parameter.size() > 2 && (parameter[0] == 'q' || parameter[0] == 'Q') && parameter[1] == '=') {
            const std::string_view value = parameter.substr(2);
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), quality);
            // A failed from_chars leaves quality as it was, which would count as full acceptance,
            // so it is set to 0 here. The check of end also turns away trailing characters, as in
            // "0.5x".
            if (error != std::errc{} || end != value.data() + value.size()) {
                quality = 0.0;
            }
        }
        parameters = semicolon == std::string_view::npos ? std::string_view() : parameters.substr(semicolon + 1);
    }
    return quality;
}

// Not named and refused have to stay apart: a coding at -1 takes the quality of "*", while one at
// 0 stays refused whatever "*" says.
struct Quality {
    double brotli = -1;  // -1: not named
    double gzip = -1;
    double any = -1;
};

// "gzip;q=0.5, br, *;q=0" gives gzip 0.5, brotli 1 and any 0. Unknown codings are passed over, and
// of a coding named twice the last one counts.
Quality qualities(std::string_view acceptEncoding) {
    Quality found;
    forEachItem(acceptEncoding, [&](std::string_view item) {
        const auto semicolon = item.find(';');
        const std::string_view coding = trimmed(item.substr(0, semicolon));
        const double quality = semicolon == std::string_view::npos ? 1.0 : qualityOf(item.substr(semicolon + 1));
        if (equalsIgnoringCase(coding, "br")) {
            found.brotli = quality;
        } else if (equalsIgnoringCase(coding, "gzip") || equalsIgnoringCase(coding, "x-gzip")) {
            found.gzip = quality;
        } else if (coding == "*") {
            found.any = quality;
        }
    });
    return found;
}

// A 64-bit value takes at most 16 digits and the terminator, which fits the buffer.
std::string hex(unsigned long long value) {
    char text[20];
    std::snprintf(text, sizeof text, "%llx", value);
    return text;
}

// A strong tag from the file's size and modification time: a rebuilt file
// gets a new one without the file being read to hash it.
std::optional<std::string> entityTagOf(const std::filesystem::path& file, std::string_view encoding) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // Widened to unsigned 64 bits before multiplying; present-day times come to about 1.7e18
    // nanoseconds, well within range.
    const auto nanoseconds = static_cast<unsigned long long>(status.st_mtim.tv_sec) * 1000000000ull +
                             static_cast<unsigned long long>(status.st_mtim.tv_nsec);
    std::string tag = "\"" + hex(static_cast<unsigned long long>(status.st_size)) + "-" + hex(nanoseconds);
    // The variants of one page differ in their bytes, so the encoding is part of the tag and they
    // stay distinct even if size and time agree. A brotli file of 4096 bytes gets "1000-", the
    // time in hex and "-br", all in quotes.
    if (!encoding.empty()) {
        tag += "-" + std::string(encoding);
    }
    return tag + "\"";
}

// Null if the file cannot be opened. The contents are shared so that the content provider in
// answer can keep them after that call has returned.
std::shared_ptr<std::string> contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    auto contents = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? nullptr : contents;
}

// Compares whole path components, not characters: with the root /srv/web, /srv/web/a is inside and
// /srv/web2/a is not, nor is the root itself. Both paths must be canonical, because a ".." would
// be compared like any other name.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

}  // namespace

// Checks the text of a path before it touches the file system. An empty path means index.html, but
// only at the top: "sub/" ends in an empty name and is refused.
std::optional<std::filesystem::path> safeRelativePath(std::string_view path) {
    if (path.empty()) {
        return std::filesystem::path("index.html");
    }
    std::filesystem::path relative;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // The dot rule covers "." and ".." as well as hidden files. Empty names come from a
        // leading, doubled or trailing slash.
        if (name.empty() || name.front() == '.') {
            return std::nullopt;
        }
        for (const char c : name) {
            // The cast matters where char is signed: the bytes of a UTF-8 name above 0x7f would be
            // negative there and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                return std::nullopt;
            }
        }
        relative /= std::string(name);
        if (slash == std::string_view::npos) {
            return relative;
        }
        path.remove_prefix(slash + 1);
    }
}

// Since answer sends nosniff, browsers go by this type alone, so a new kind of file needs its row
// here. The match is case-sensitive, and a name that is nothing but an extension gets the
// fallback.
std::string contentTypeOf(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> types[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".webmanifest", "application/manifest+json"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
    };
    for (const auto& [extension, type] : types) {
        if (name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension) {
            return std::string(type);
        }
    }
    return "application/octet-stream";
}

// True if 16 lower-case hex digits stand between two dots with something after the second, as in
// "app.0123456789abcdef.js". Without the last part, "app.0123456789abcdef" is not taken as hashed.
// Each dot is tried in turn, so the hash may follow other parts of the name.
bool isContentHashed(std::string_view name) {
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    for (auto dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
        const std::string_view rest = name.substr(dot + 1);
        if (rest.size() > 17 && rest[16] == '.' && std::all_of(rest.begin(), rest.begin() + 16, isHex)) {
            return true;
        }
    }
    return false;
}

// Returns an empty string for the plain file, also when the header is missing. On equal quality
// brotli wins: "gzip, br" gives br if both files exist, while "gzip, br;q=0.5" gives gzip.
std::string chooseEncoding(std::string_view acceptEncoding, bool haveBrotli, bool haveGzip) {
    const Quality found = qualities(acceptEncoding);
    const double brotli = haveBrotli ? (found.brotli >= 0 ? found.brotli : found.any) : -1;
    const double gzip = haveGzip ? (found.gzip >= 0 ? found.gzip : found.any) : -1;
    if (brotli > 0 && brotli >= gzip) {
        return "br";
    }
    return gzip > 0 ? "gzip" : "";
}

// The tag is compared with its quotes. Splitting at commas suits the tags made by entityTagOf,
// which contain none. An empty header matches nothing.
bool matchesEntityTag(std::string_view ifNoneMatch, std::string_view tag) {
    bool matched = false;
    forEachItem(ifNoneMatch, [&](std::string_view item) {
        // If-None-Match calls for the weak comparison, in which the W/ mark does not count; a
        // cache on the way may have added it.
        if (item.substr(0, 2) == "W/") {
            item.remove_prefix(2);
        }
        matched = matched || item == "*" || item == tag;
    });
    return matched;
}

// The root has to exist, since canonical fails otherwise. The frame ancestors go into the policy
// unchanged, so the caller must keep semicolons out of them: one would begin another directive.
std::optional<PageFiles> PageFiles::open(const std::filesystem::path& root, std::string frameAncestors) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(root, error);
    if (error || !std::filesystem::is_directory(canonical, error)) {
        return std::nullopt;
    }
    // The page's own scripts and its WebAssembly only; nothing from another origin.
    std::string policy =
        "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; "
        "img-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; "
        "base-uri 'none'; form-action 'none'; frame-ancestors " +
        frameAncestors;
    return PageFiles(canonical, std::move(policy));
}

PageFiles::PageFiles(std::filesystem::path canonicalRoot, std::string contentPolicy)
    : root(std::move(canonicalRoot)), policy(std::move(contentPolicy)) {}

// The checks complement each other: safeRelativePath judges the text, and canonical then follows
// symbolic links, so that isInside sees where the file really lies. A link that leads out of the
// root is refused, one that stays within it is followed. Folders give no result.
std::optional<std::filesystem::path> PageFiles::resolve(std::string_view relativePath) const {
    const auto relative = safeRelativePath(relativePath);
    if (!relative) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(root / *relative, error);
    if (error || !isInside(file, root) || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

void PageFiles::serveOn(httplib::Server& server) const {
    // The slash at the end matters: relative links in the page would otherwise resolve against "/"
    // and miss the files under /play/.
    server.Get("/play", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/play/");
    });
    server.Get("/play/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, std::string_view(request.path).substr(std::string_view("/play/").size()));
    });
    // Browsers ask the origin for it whatever the page says.
    server.Get("/favicon.ico", [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, "favicon.ico");
    });
}

void PageFiles::answer(const httplib::Request& request, httplib::Response& response,
                       std::string_view relativePath) const {
    // Set before the file is looked up, so that the 404 answers carry these headers too.
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Content-Security-Policy", policy);
    response.set_header("Referrer-Policy", "no-referrer");
    const auto file = resolve(relativePath);
    if (!file) {
        response.status = 404;
        response.set_content("not found\n", "text/plain; charset=utf-8");
        return;
    }
    const std::string name = file->filename().string();
    // The neighbours are found by appending to the name, so the empty path needs its real one:
    // ".br" alone would be refused for its leading dot.
    const std::string asked = relativePath.empty() ? "index.html" : std::string(relativePath);
    const auto brotli = resolve(asked + ".br");
    const auto gzip = resolve(asked + ".gz");
    const std::string encoding = chooseEncoding(request.get_header_value("Accept-Encoding"), brotli.has_value(),
                                                gzip.has_value());
    const std::filesystem::path served = encoding == "br" ? *brotli : encoding == "gzip" ? *gzip : *file;
    // The tag is taken before the contents are read. If the file is replaced in between, the old
    // tag goes out with new bytes and the next request fetches it again; the other way round, a
    // browser would keep old bytes under the new tag.
    const auto tag = entityTagOf(served, encoding);
    const auto contents = tag ? contentsOf(served) : nullptr;
    if (!contents) {
        response.status = 404;
        response.set_content("not found\n", "text/plain; charset=utf-8");
        return;
    }
    // Caching and content type go by the uncompressed file's name, so app.js.br is still sent as
    // JavaScript.
    response.set_header("Cache-Control", isContentHashed(name) ? immutableCaching : revalidatedCaching);
    response.set_header("ETag", *tag);
    // Sent even when the plain file was chosen, as another client's Accept-Encoding could have led
    // to a different variant and a shared cache must keep them apart.
    if (brotli || gzip) {
        response.set_header("Vary", "Accept-Encoding");
    }
    // Comes after Cache-Control, ETag and Vary, because a 304 has to carry them as well.
    if (matchesEntityTag(request.get_header_value("If-None-Match"), *tag)) {
        response.status = 304;
        return;
    }
    if (!encoding.empty()) {
        response.set_header("Content-Encoding", encoding);
    }
    // A provider of known length: the library compresses nothing on the fly.
    response.set_content_provider(contents->size(), contentTypeOf(name),
                                  [contents](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // The lambda holds its own reference to the contents, which
                                      // keeps them alive while the library sends them after answer
                                      // has returned.
                                      return sink.write(contents->data() + offset, length);
                                  });
}

}  // namespace qs::timeserver
