#pragma once

// The browser build's folder as the timeserver serves it under /play/: only
// regular files inside the folder, by names a build makes (no dotfiles, no
// control bytes, no way out through a symbolic link); files whose names hold
// their content's hash cached for good, the others revalidated by ETag; a
// file's brotli or gzip twin sent instead of it where the browser accepts
// it; and the headers that keep the page from being sniffed, framed or
// given scripts from elsewhere.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace qs::timeserver {

// A request's path below the folder, split into its names: nullopt when any
// name is empty, starts with a dot or holds a byte below 0x20 or 0x7f (so
// no "..", no dotfile, no NUL that could end the name early). An empty path
// is the folder's index.html.
std::optional<std::filesystem::path> safeRelativePath(std::string_view path);

// The Content-Type for a file name, by its extension.
std::string contentTypeOf(std::string_view name);

// Whether the name holds a content hash (16 hex digits between dots, as in
// "index.0123456789abcdef.wasm"): such a file never changes.
bool isContentHashed(std::string_view name);

// Which encoding to send for an Accept-Encoding header, given which twins of
// the file exist: "br", "gzip" or "" (the file itself). A coding with q=0 is
// refused; where both are accepted equally, brotli (the smaller) wins.
std::string chooseEncoding(std::string_view acceptEncoding, bool haveBrotli, bool haveGzip);

// Whether an If-None-Match header names this entity tag (or "*").
bool matchesEntityTag(std::string_view ifNoneMatch, std::string_view tag);

class PageFiles {
public:
    // nullopt when root is not a folder. frameAncestors is the CSP source
    // list of who may frame the page ("'none'": nobody).
    static std::optional<PageFiles> open(const std::filesystem::path& root, std::string frameAncestors = "'none'");

    // Adds GET /play/..., /play (a redirect) and /favicon.ico to the server.
    void serveOn(httplib::Server& server) const;

    // The file a request path names, inside the folder once every link is
    // followed; nullopt when there is none or it would lie outside.
    std::optional<std::filesystem::path> resolve(std::string_view relativePath) const;

    const std::string& contentSecurityPolicy() const { return policy; }

private:
    PageFiles(std::filesystem::path canonicalRoot, std::string policy);
    void answer(const httplib::Request& request, httplib::Response& response, std::string_view relativePath) const;

    std::filesystem::path root;  // canonical: no links, no dots
    std::string policy;
};

}  // namespace qs::timeserver
