#pragma once
// The HTTP client on libcurl's multi interface: non-blocking transfers advanced by poll(), on the calling
// thread. Only http and https (redirects too, at most three); TLS peers and host names are verified; the
// body is capped and the whole transfer times out.

#include <memory>
#include <vector>

#include "platform/net/Http.h"

namespace engine {

class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) override;
    void poll(double nowSeconds) override;
    std::size_t pending() const override { return transfers_.size(); }

  private:
    struct Transfer;
    void finish(Transfer& t, int curlCode);
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
