/*
 * Runs HTTP GET requests on one libcurl multi handle without blocking the caller. start() wraps a
 * request in a Transfer, configures an easy handle for it and adds it to the multi handle; data
 * then moves when poll() is called. During poll(), libcurl hands body data to Transfer::write, and
 * each finished transfer goes to finish(), which fills in the shared HttpRequest, marks it done
 * and releases the handle. Callers learn the outcome from that request object, through its done,
 * error, status and body.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// libcurl holds raw pointers to this object and to its error buffer, so its address must not
// change while the transfer runs. That is why transfers_ stores unique_ptrs: the vector can grow
// without moving them.
struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::size_t maxBody = 0;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Checked before appending, so the body never grows past the limit; exactly maxBody bytes
        // is still accepted. With a limit of 1000 and 900 bytes held, a chunk of 200 is refused.
        // The flag lets finish() tell this from other write errors.
        if (t->request->body.size() + n > t->maxBody) {
            t->overflow = true;
            return 0;  // aborts the transfer with a write error
        }
        t->request->body.append(data, n);
        return n;
    }
};

CurlHttpClient::CurlHttpClient() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Easy handles are detached and freed before the multi handle they belong to.
    for (auto& t : transfers_) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    curl_multi_cleanup(multi);
}

void CurlHttpClient::start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->maxBody = options.maxBodyBytes;
    t->easy = curl_easy_init();
    // A request that cannot start is completed at once with an error and never enters transfers_,
    // so poll() won't see it.
    if (t->easy == nullptr || multi_ == nullptr) {
        t->request->error = "The HTTP client could not start";
        t->request->done = true;
        if (t->easy) curl_easy_cleanup(t->easy);
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->request->url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, redirects included; 2.5 seconds becomes 2500.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0));
    // Stops early when the server announces a larger size; the check in write() covers bodies
    // whose length isn't known beforehand.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // Lets poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    transfers_.push_back(std::move(t));
}

void CurlHttpClient::poll(double /*nowSeconds*/) {
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // finish() removes the handle, after which msg is no longer valid, so the result is read
        // out as an argument first.
        if (t != nullptr) finish(*t, static_cast<int>(msg->data.result));
    }
}

void CurlHttpClient::finish(Transfer& t, int curlCode) {
    HttpRequest& r = *t.request;
    // Read while the easy handle still exists. It stays 0 when no response arrived.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    const auto code = static_cast<CURLcode>(curlCode);
    if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = fmt::format("Response body exceeds {} bytes", t.maxBody);
        r.body.clear();
    } else if (code != CURLE_OK) {
        r.error = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        r.body.clear();
    } else if (r.status >= 400) {
        // The body is kept here, unlike in the branches above, so the caller can read what the
        // server said about the error.
        r.error = fmt::format("HTTP {}", r.status);
    }
    r.done = true;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
    // Destroys t, so nothing may use it after this line.
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& p) { return p.get() == &t; });
}

}  // namespace engine
