#include "platform/web/fetch_http_client.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

namespace qs {

namespace {

// What a fetch's user data points at: enough to find the request again,
// if both it and the client still exist when the answer comes.
struct Owner {
    FetchHttpClient* client;
    std::weak_ptr<int> alive;
    RequestId id;
};

// The status a fetch reports when it never got an HTTP answer (failed,
// timed out, or closed in flight).
bool transferFailed(unsigned short status) { return status == 0 || status == static_cast<unsigned short>(-1); }

}  // namespace

FetchHttpClient::FetchHttpClient(EventLoop& eventLoop) : loop(eventLoop) {}

FetchHttpClient::~FetchHttpClient() {
    alive.reset();
    for (auto& [id, request] : requests) {
        emscripten_fetch_close(request.fetch);
    }
}

RequestId FetchHttpClient::get(const std::string& url, std::int64_t timeoutMs,
                               std::function<void(const HttpResponse&)> onResponse,
                               std::function<void(const std::string& error)> onError) {
    const RequestId id = nextRequest++;
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeoutMs < 1 ? 1 : timeoutMs);
    attributes.userData = new Owner{this, alive, id};
    attributes.onsuccess = &FetchHttpClient::answered;
    attributes.onerror = &FetchHttpClient::answered;
    Request& request = requests[id];
    request.onResponse = std::move(onResponse);
    request.onError = std::move(onError);
    request.fetch = emscripten_fetch(&attributes, url.c_str());
    return id;
}

void FetchHttpClient::cancel(RequestId id) {
    auto found = requests.find(id);
    if (found == requests.end()) {
        return;
    }
    emscripten_fetch_t* fetch = found->second.fetch;
    requests.erase(found);
    emscripten_fetch_close(fetch);  // its error callback finds no request and only frees
}

// The browser's answer, outside the loop's turn: copy what it said, free
// the fetch, and hand the outcome to the loop.
void FetchHttpClient::answered(emscripten_fetch_t* fetch) {
    std::unique_ptr<Owner> owner(static_cast<Owner*>(fetch->userData));
    const long status = fetch->status;
    const bool failed = transferFailed(fetch->status);
    std::string body = failed ? std::string() : std::string(fetch->data, fetch->numBytes);
    std::string error = failed ? std::string(fetch->statusText[0] ? fetch->statusText : "no answer from the server")
                               : std::string();
    const bool closing = fetch->status == static_cast<unsigned short>(-1);
    if (!closing) {
        emscripten_fetch_close(fetch);
    }
    if (!owner->alive.lock()) {
        return;
    }
    FetchHttpClient* client = owner->client;
    client->loop.post([client, token = owner->alive, id = owner->id, status, body = std::move(body),
                       error = std::move(error)]() mutable {
        if (token.lock()) {
            client->finish(id, status, std::move(body), std::move(error));
        }
    });
}

void FetchHttpClient::finish(RequestId id, long status, std::string body, std::string error) {
    auto found = requests.find(id);
    if (found == requests.end()) {
        return;  // cancelled meanwhile
    }
    Request request = std::move(found->second);
    requests.erase(found);
    if (!error.empty()) {
        if (request.onError) {
            request.onError(error);
        }
    } else if (request.onResponse) {
        request.onResponse(HttpResponse{status, std::move(body)});
    }
}

}  // namespace qs
