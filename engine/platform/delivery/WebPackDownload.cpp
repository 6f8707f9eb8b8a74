/*
 * Runs one web transfer to a file on the calling thread and turns its outcome into an asset pack
 * error. The loop polls the transport, then looks for a stop or cancel, then reports progress and
 * sleeps briefly. Transport errors and bad HTTP statuses are told apart only after the loop has a
 * completion.
 */
#include "engine/platform/delivery/WebPackDownload.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"

namespace engine {

PackDownloadResult downloadPackOverWeb(const std::string& url, const std::filesystem::path& target,
                                       AssetPackRequest& request,
                                       const PackDownloadOptions& options,
                                       const std::stop_token& stop) {
  WebRequest web;
  web.url = url;
  web.saveToFile = target.string();
  web.maxBodyBytes = static_cast<size_t>(options.maxBytes);
  web.caFile = options.caFile;
  web.connectTimeoutSeconds = options.connectSeconds;
  // A large pack on a slow link may take long; a link that stops moving may not.
  web.timeoutSeconds = 0;
  web.stallSeconds = options.stallSeconds;

  // A transport of its own: this worker waits on it, which the frame's transport must never do.
  CurlTransport transport;
  constexpr uint64_t kId = 1;
  transport.start(kId, web);
  std::vector<WebCompletion> done;
  for (;;) {
    transport.poll(done);
    // Tested before the cancel check, so a download that has already ended keeps its real result
    // even if a cancel arrives in the same round.
    if (!done.empty()) break;
    if (stop.stop_requested() || request.cancelRequested()) {
      transport.cancel(kId);
      return {AssetPackError::NetworkError, "the download was cancelled"};
    }
    const WebProgress progress = transport.progress(kId);
    // Without an expected size there is no fraction to report, and the division would be by zero.
    if (progress.expected > 0)
      request.report(AssetPackStatus::Downloading,
                     static_cast<float>(static_cast<double>(progress.received) /
                                        static_cast<double>(progress.expected)));
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  const WebResponse& answer = done.front().response;
  switch (answer.error) {
    case WebError::None:
      break;
    case WebError::TooLarge:
      return {AssetPackError::PackTooLarge, answer.errorText};
    case WebError::Storage:
      return {AssetPackError::InsufficientStorage, answer.errorText};
    case WebError::Connection:
    case WebError::Timeout:
      return {AssetPackError::NetworkError,
              std::string(toString(answer.error)) + ": " + answer.errorText};
  }
  // A transfer can succeed while the server answers with an error page, so the status is checked
  // separately.
  if (!answer.ok())
    return {AssetPackError::NetworkError,
            "the server answered status " + std::to_string(answer.status)};
  // Brings progress to the end even when the size was never known and the loop reported nothing.
  request.report(AssetPackStatus::Downloading, 1.0f);
  return {};
}

}  // namespace engine
