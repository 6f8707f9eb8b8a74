#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace engine {

struct CurlTransport::Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;  // libcurl reads the request body from here while sending
  std::string received;
  size_t cap = 0;
  bool tooLarge = false;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

size_t onBytes(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<CurlTransport::Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.received.size() + bytes > transfer.cap) {
    transfer.tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer.received.append(data, bytes);
  return bytes;
}

// "localhost" or a name ending in ".localhost", in the host part of the address.
bool isLocalhostName(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return false;
  const size_t from = start + 3;
  std::string host = url.substr(from, url.find_first_of(":/?#", from) - from);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string suffix = ".localhost";
  return host == "localhost" || (host.size() > suffix.size() && host.ends_with(suffix));
}

long milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000) : 0; }

WebResponse failure(WebError error, std::string text) {
  WebResponse response;
  response.error = error;
  response.errorText = std::move(text);
  return response;
}

// curl's own message names the host, which may carry key material; its generic text does not.
WebResponse finish(CurlTransport::Transfer& transfer, CURLcode code) {
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return failure(WebError::TooLarge,
                   "answer larger than " + std::to_string(transfer.cap) + " bytes");
  if (code == CURLE_OPERATION_TIMEDOUT) return failure(WebError::Timeout, curl_easy_strerror(code));
  if (code != CURLE_OK) return failure(WebError::Connection, curl_easy_strerror(code));
  WebResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(transfer.received);
  return response;
}

}  // namespace

CurlTransport::CurlTransport() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void CurlTransport::start(uint64_t id, const WebRequest& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->cap = request.maxBodyBytes;
  transfer->body = request.body;
  transfer->easy = curl_easy_init();
  CURL* easy = transfer->easy;
  if (easy == nullptr) {
    failedAtStart_.push_back({id, failure(WebError::Connection, "no transfer could be made")});
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  // libcurl answers "localhost" names itself, with ::1 as well; keep them on 127.0.0.1.
  if (isLocalhostName(request.url)) curl_easy_setopt(easy, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBytes);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

  const bool post = request.method == "POST";
  if (post || !transfer->body.empty()) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->body.size()));
  }
  if (!post) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // Without this, libcurl waits up to a second for "100 Continue" before larger bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  for (const auto& [name, value] : request.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    failedAtStart_.push_back({id, failure(WebError::Connection, "transfer could not start")});
    return;
  }
  transfers_.emplace(id, std::move(transfer));
}

void CurlTransport::cancel(uint64_t id) {
  auto it = transfers_.find(id);
  if (it != transfers_.end()) {
    curl_multi_remove_handle(multi_, it->second->easy);
    transfers_.erase(it);
  }
  std::erase_if(failedAtStart_, [id](const WebCompletion& c) { return c.id == id; });
}

void CurlTransport::poll(std::vector<WebCompletion>& done) {
  for (auto& completion : failedAtStart_) done.push_back(std::move(completion));
  failedAtStart_.clear();
  if (transfers_.empty()) return;

  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    void* user = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
    auto* transfer = static_cast<Transfer*>(user);
    curl_multi_remove_handle(multi_, easy);
    done.push_back({transfer->id, finish(*transfer, code)});
    transfers_.erase(transfer->id);
  }
}

WebProgress CurlTransport::progress(uint64_t id) const {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return {};
  WebProgress p;
  p.received = static_cast<int64_t>(it->second->received.size());
  curl_off_t length = -1;
  curl_easy_getinfo(it->second->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  p.expected = length;
  return p;
}

}  // namespace engine
