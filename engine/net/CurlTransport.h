#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/WebTransport.h"

namespace engine {

// Web requests over libcurl's multi interface, run by one worker thread, so that connecting,
// TLS handshakes and reading answers never take time from a frame; poll() only hands over the
// transfers that ended. http and https only (redirects included, at most 5), certificates
// verified, no proxy from the environment, so a request goes exactly where its address says.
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

  struct Transfer;  // one easy handle and its buffers; the worker's alone once started

 private:
  struct Counters {
    std::atomic<int64_t> received{0};
    std::atomic<int64_t> expected{-1};
  };
  void run();
  void startOnWorker(std::unique_ptr<Transfer> transfer);
  void finishOnWorker(Transfer& transfer, int code);

  void* multi_ = nullptr;  // CURLM*, used by the worker only (but for the wake-up call)
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> running_;  // worker only

  mutable std::mutex mutex_;  // guards everything below
  std::vector<std::unique_ptr<Transfer>> toStart_;
  std::vector<uint64_t> toCancel_;
  std::vector<WebCompletion> finished_;
  std::unordered_map<uint64_t, std::shared_ptr<Counters>> counters_;
  bool stopping_ = false;
  std::thread worker_;  // last: starts after the rest exists
};

}  // namespace engine
