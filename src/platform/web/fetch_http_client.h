#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/event_loop.h"
#include "runtime/http.h"

struct emscripten_fetch_t;

namespace qs {

// HTTP GET through the browser's own requests (emscripten's fetch). The
// browser answers outside the loop's turn; each outcome is posted to the
// event loop and its handler runs there, like every other event. An answer
// with any HTTP status is a response; only a failed transfer is an error.
class FetchHttpClient : public HttpClient {
public:
    explicit FetchHttpClient(EventLoop& loop);  // the loop must outlive this
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    RequestId get(const std::string& url, std::int64_t timeoutMs,
                  std::function<void(const HttpResponse&)> onResponse,
                  std::function<void(const std::string& error)> onError) override;
    void cancel(RequestId id) override;

private:
    struct Request {
        emscripten_fetch_t* fetch = nullptr;
        std::function<void(const HttpResponse&)> onResponse;
        std::function<void(const std::string&)> onError;
    };

    static void answered(emscripten_fetch_t* fetch);
    void finish(RequestId id, long status, std::string body, std::string error);

    EventLoop& loop;
    std::map<RequestId, Request> requests;
    RequestId nextRequest = 1;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // posted tasks check it before touching this
};

}  // namespace qs
