#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "runtime/event_loop.h"
#include "runtime/http.h"

namespace qs {

// HTTP GET over libcurl's multi interface, driven by a poller on the event
// loop: each turn moves the transfers on without blocking, and outcome
// handlers run right there, on the event thread. Only http and https URLs
// are fetched; redirects are followed (a few at most).
class CurlHttpClient : public HttpClient {
public:
    static constexpr long maxRedirects = 5;
    static constexpr std::size_t maxBodyBytes = 16 << 20;  // larger answers fail

    explicit CurlHttpClient(EventLoop& loop);  // the loop must outlive this
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // timeoutMs bounds the whole request (at least 1 ms).
    RequestId get(const std::string& url, std::int64_t timeoutMs,
                  std::function<void(const HttpResponse&)> onResponse,
                  std::function<void(const std::string& error)> onError) override;
    void cancel(RequestId id) override;
    std::size_t pendingCount() const { return requests.size(); }

private:
    struct Request {
        CURL* handle = nullptr;
        std::string body;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
        std::function<void(const HttpResponse&)> onResponse;
        std::function<void(const std::string&)> onError;
    };

    bool poll();
    void finish(CURL* handle, CURLcode result);
    void failLater(RequestId id, std::string error);
    static std::string describe(const Request& request, CURLcode result);
    static std::size_t collect(char* data, std::size_t size, std::size_t count, void* request);

    EventLoop& loop;
    CURLM* multi = nullptr;
    std::map<RequestId, std::unique_ptr<Request>> requests;
    RequestId nextRequest = 1;
    EventLoop::PollerId poller = 0;  // 0 while nothing is in flight
    std::shared_ptr<int> alive;      // posted tasks check it before touching this
};

}  // namespace qs
