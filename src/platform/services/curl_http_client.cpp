/*
 * Runs HTTP GET requests on the event loop through one libcurl multi handle, without blocking. get
 * stores a Request under a new id and starts its transfer; poll, registered with the loop while
 * there is work, moves transfers on and passes ended ones to finish, which calls one of the two
 * handlers. The requests map decides what is still wanted: once an id has left it, its handlers
 * are not called through it again.
 */
#include "platform/services/curl_http_client.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace qs {

namespace {
void initialiseCurlOnce() {
    // curl_global_init is meant to run once per process, however many clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CurlHttpClient::CurlHttpClient(EventLoop& eventLoop)
    : loop(eventLoop), alive(std::make_shared<int>(0)) {
    initialiseCurlOnce();
    multi = curl_multi_init();
    if (!multi) {
        throw std::runtime_error("Cannot start the HTTP client");
    }
}

CurlHttpClient::~CurlHttpClient() {
    if (poller != 0) {
        loop.removePoller(poller);
    }
    // Pending requests end without either handler being called. Their easy handles must leave the
    // multi handle before it is cleaned up.
    for (auto& entry : requests) {
        curl_multi_remove_handle(multi, entry.second->handle);
        curl_easy_cleanup(entry.second->handle);
    }
    curl_multi_cleanup(multi);
}

RequestId CurlHttpClient::get(const std::string& url, std::int64_t timeoutMs,
                              std::function<void(const HttpResponse&)> onResponse,
                              std::function<void(const std::string& error)> onError) {
    const RequestId id = nextRequest++;
    auto request = std::make_unique<Request>();
    request->onResponse = std::move(onResponse);
    request->onError = std::move(onError);
    CURL* handle = curl_easy_init();
    if (!handle) {
        requests.emplace(id, std::move(request));
        failLater(id, "cannot create an HTTP request");
        return id;
    }
    request->handle = handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    // libcurl takes 0 as no time limit, so zero and negative values become 1 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(timeoutMs, 1)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlHttpClient::collect);
    // libcurl keeps this pointer and the one to errorText. The Request lives on the heap, so both
    // stay valid when its unique_ptr moves into the map.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, request->errorText);
    // The transfer carries its id, which finish uses to find the request in the map.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    const CURLMcode added = curl_multi_add_handle(multi, handle);
    requests.emplace(id, std::move(request));
    if (added != CURLM_OK) {
        failLater(id, curl_multi_strerror(added));
        return id;
    }
    // One poller serves all transfers; poll removes it when no request is left, and the next get
    // adds it again.
    if (poller == 0) {
        poller = loop.addPoller([this] { return poll(); });
    }
    return id;
}

// Calls neither handler, and ignores an id that is unknown or already finished. The handle is
// cleaned up before the Request is erased, since libcurl holds pointers into it.
void CurlHttpClient::cancel(RequestId id) {
    auto found = requests.find(id);
    if (found == requests.end()) {
        return;
    }
    if (found->second->handle) {
        curl_multi_remove_handle(multi, found->second->handle);
        curl_easy_cleanup(found->second->handle);
    }
    requests.erase(found);
}

// A request that could not even start still fails on a later turn, never
// inside get(), so callers see the same order of events either way.
void CurlHttpClient::failLater(RequestId id, std::string error) {
    loop.post([this, token = std::weak_ptr<int>(alive), id, error = std::move(error)] {
        // The token expires with the client, so a task that runs after its destruction touches
        // nothing of it.
        if (!token.lock()) {
            return;
        }
        auto found = requests.find(id);
        if (found == requests.end()) {
            return;
        }
        // Moved out first, because cancel destroys the Request that holds it.
        auto onError = std::move(found->second->onError);
        cancel(id);
        if (onError) {
            onError(error);
        }
    });
}

// One turn: move every transfer on, then deliver the ones that ended. A
// handler may start or cancel requests, so the finished ones are collected
// first and each is looked up again before its handler runs.
bool CurlHttpClient::poll() {
    int running = 0;
    curl_multi_perform(multi, &running);
    // Handle and result are copied out because a message does not outlive
    // curl_multi_remove_handle, which finish calls.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            done.emplace_back(message->easy_handle, message->data.result);
        }
    }
    for (const auto& [handle, result] : done) {
        finish(handle, result);
    }
    if (requests.empty() && poller != 0) {
        loop.removePoller(poller);
        poller = 0;
        return false;
    }
    return !requests.empty();
}

void CurlHttpClient::finish(CURL* handle, CURLcode result) {
    void* privateData = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &privateData);
    const auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(privateData));
    auto found = requests.find(id);
    if (found == requests.end()) {
        return;
    }
    // Taken out of the map before a handler runs, so the handler can call get, or cancel this same
    // id, without disturbing the request in hand.
    std::unique_ptr<Request> request = std::move(found->second);
    requests.erase(found);
    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(request->body);
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
    // Only failed transfers count as errors: an answer such as 404 still reaches onResponse with
    // its status. A body received in part before a failure is dropped.
    if (result != CURLE_OK) {
        if (request->onError) {
            request->onError(describe(*request, result));
        }
    } else if (request->onResponse) {
        request->onResponse(response);
    }
}

std::string CurlHttpClient::describe(const Request& request, CURLcode result) {
    // Checked first, since libcurl itself would only report a failed write.
    if (request.tooLarge) {
        return "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes";
    }
    return request.errorText[0] != '\0' ? request.errorText : curl_easy_strerror(result);
}

std::size_t CurlHttpClient::collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* request = static_cast<Request*>(target);
    // A body of exactly maxBodyBytes is still accepted. The check comes before the append, so the
    // stored body never grows past the limit.
    if (request->body.size() + size * count > maxBodyBytes) {
        request->tooLarge = true;
        return 0;  // ends the transfer with an error
    }
    request->body.append(data, size * count);
    return size * count;
}

}  // namespace qs
