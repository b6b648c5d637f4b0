#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qs {

using RequestId = std::uint64_t;  // 0 is never a request

struct HttpResponse {
    long status = 0;
    std::string body;
};

// HTTP GET whose outcome arrives on the event thread: exactly one of the two
// handlers runs, once, unless the request is cancelled first.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual RequestId get(const std::string& url, std::int64_t timeoutMs,
                          std::function<void(const HttpResponse&)> onResponse,
                          std::function<void(const std::string& error)> onError) = 0;
    virtual void cancel(RequestId id) = 0;
};

}  // namespace qs
