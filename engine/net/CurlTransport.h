#pragma once

#include <memory>
#include <unordered_map>

#include "engine/net/WebTransport.h"

namespace engine {

// Web requests over libcurl's multi interface, advanced without blocking by each poll() on the
// main thread. http and https only (redirects included, at most 5), certificates verified,
// no proxy from the environment, so a request goes exactly where its address says.
class CurlTransport : public WebTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void start(uint64_t id, const WebRequest& request) override;
  void cancel(uint64_t id) override;
  void poll(std::vector<WebCompletion>& done) override;
  WebProgress progress(uint64_t id) const override;

  struct Transfer;  // one easy handle and its buffers

 private:
  void* multi_ = nullptr;  // CURLM*
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers_;
  std::vector<WebCompletion> failedAtStart_;
};

}  // namespace engine
