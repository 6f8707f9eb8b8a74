/*
 * Runs web requests on a worker thread that drives a libcurl multi handle. start() and cancel()
 * queue work under mutex_ and wake the worker; run() takes the queues, attaches or detaches the
 * easy handles, moves the transfers along and stores a completion for those that ended, which
 * poll() hands to the caller. Meanwhile onBytes() collects each answer and updates atomic counters
 * that progress() reads. An id missing from counters_ tells finishOnWorker() that nobody waits for
 * that transfer any more.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {

struct CurlTransport::Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  WebRequest request;  // libcurl reads the address and body from here while sending
  std::string received;
  std::FILE* file = nullptr;  // the answer's file, with saveToFile
  size_t written = 0;         // bytes taken, in memory or in the file
  // These two flags keep the reason why onBytes() stopped, since curl reports the same write error
  // for both.
  bool tooLarge = false;
  bool storageFailed = false;
  // Shared with counters_, so the worker can go on counting after cancel() has erased the map
  // entry.
  std::shared_ptr<Counters> counters;

  // The easy handle goes before the header list, which libcurl uses without copying. A handle that
  // was added to the multi handle must have been removed from it first.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
    if (file) std::fclose(file);
  }

  // Flushed to the disk before the caller sees the file, so a rename after it keeps the bytes.
  bool closeFile() {
    if (!file) return true;
    // fflush hands the stdio buffer to the system, and fsync then waits for the disk.
    bool good = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // fclose stands first so that the file is closed even when flushing failed.
    good = std::fclose(file) == 0 && good;
    // Keeps the destructor from closing it a second time.
    file = nullptr;
    return good;
  }
};

namespace {

// libcurl calls this on the worker for each piece of the answer; a return value other than the
// number of bytes offered aborts the transfer. With a limit of 1000 and 900 bytes taken, a piece
// of 200 is refused whole.
size_t onBytes(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<CurlTransport::Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.written + bytes > transfer.request.maxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  if (transfer.file) {
    if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
      transfer.storageFailed = true;
      return 0;
    }
  } else {
    transfer.received.append(data, bytes);
  }
  transfer.written += bytes;
  transfer.counters->received = static_cast<int64_t>(transfer.written);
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

// 2.5 becomes 2500. Zero and negative values become 0, which for the total timeout means no limit
// to libcurl.
long milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000) : 0; }

WebResponse failure(WebError error, std::string text) {
  WebResponse response;
  response.error = error;
  response.errorText = std::move(text);
  return response;
}

// curl's own message names the host, which may carry key material; its generic text does not.
WebResponse outcome(CurlTransport::Transfer& transfer, CURLcode code) {
  // Closing comes first, so the file is shut whatever the result, and a failed write is reported
  // ahead of curl's own code.
  if (!transfer.closeFile() || transfer.storageFailed)
    return failure(WebError::Storage, "the answer could not be written to its file");
  // Has to precede the general check below, which would report the abort from onBytes() as a
  // connection error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return failure(
        WebError::TooLarge,
        "answer larger than " + std::to_string(transfer.request.maxBodyBytes) + " bytes");
  if (code == CURLE_OPERATION_TIMEDOUT) return failure(WebError::Timeout, curl_easy_strerror(code));
  if (code != CURLE_OK) return failure(WebError::Connection, curl_easy_strerror(code));
  // An HTTP error such as 404 also arrives here: the exchange worked, so error is left alone and
  // the status tells the caller.
  WebResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(transfer.received);
  return response;
}

bool configure(CurlTransport::Transfer& transfer) {
  CURL* easy = transfer.easy;
  const WebRequest& request = transfer.request;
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
  // Stops libcurl from using signals for timeouts, which do not go well with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
  // Aborts when the speed stays below 1 byte per second for this long. A value of 0.4 would be cut
  // to 0, which turns the check off, so it is raised to 1.
  if (request.stallSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>(request.stallSeconds)));
  }
  // Refuses an answer whose announced length is too large before its body is read; onBytes()
  // catches those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBytes);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // Lets run() get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);

  const bool post = request.method == "POST";
  if (post || !request.body.empty()) {
    // libcurl keeps this pointer rather than a copy, so the request must stay unchanged in the
    // Transfer until the end. The explicit size lets a body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
  }
  // Setting a body makes libcurl send a POST; this replaces the method name, so a PUT with a body
  // goes out as PUT.
  if (!post) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // Without this, libcurl waits up to a second for "100 Continue" before larger bodies.
  transfer.headers = curl_slist_append(transfer.headers, "Expect:");
  for (const auto& [name, value] : request.headers)
    transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
  return curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers) == CURLE_OK;
}

}  // namespace

CurlTransport::CurlTransport() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  // The worker uses multi_ at once, so the handle must exist before the thread starts.
  worker_ = std::thread([this] { run(); });
}

CurlTransport::~CurlTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(multi_);
  // After the join no other thread uses running_ or multi_. The handles are then detached, freed
  // with their transfers, and the multi handle is cleaned up last. Transfers still running get no
  // completion.
  worker_.join();
  for (auto& [id, transfer] : running_) curl_multi_remove_handle(multi_, transfer->easy);
  running_.clear();
  curl_multi_cleanup(multi_);
}

void CurlTransport::start(uint64_t id, const WebRequest& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->request = request;
  transfer->counters = std::make_shared<Counters>();
  {
    std::lock_guard lock(mutex_);
    // Entered under the same lock as the queue, so progress() knows the id from the start and the
    // worker cannot finish it before it is listed.
    counters_[id] = transfer->counters;
    toStart_.push_back(std::move(transfer));
  }
  // A wake-up sent while the worker is not waiting still counts: its next curl_multi_poll returns
  // at once.
  curl_multi_wakeup(multi_);
}

// The request may be waiting, running or finished, so each place is covered: the two lists here,
// and running_ by the worker through toCancel_. Unknown ids do no harm.
void CurlTransport::cancel(uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    counters_.erase(id);
    std::erase_if(toStart_, [id](const auto& t) { return t->id == id; });
    std::erase_if(finished_, [id](const WebCompletion& c) { return c.id == id; });
    toCancel_.push_back(id);
  }
  curl_multi_wakeup(multi_);
}

void CurlTransport::poll(std::vector<WebCompletion>& done) {
  std::lock_guard lock(mutex_);
  for (auto& completion : finished_) {
    // From here on progress() returns a default value for this id.
    counters_.erase(completion.id);
    done.push_back(std::move(completion));
  }
  finished_.clear();
}

WebProgress CurlTransport::progress(uint64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = counters_.find(id);
  if (it == counters_.end()) return {};
  // The lock guards the map alone; the worker changes the numbers without it, hence the atomics.
  // expected is -1 while the length is unknown.
  return {it->second->received.load(), it->second->expected.load()};
}

// A failure here becomes a completion like any other, so the caller learns of it through poll().
// The Transfer then frees whatever it had already opened.
void CurlTransport::startOnWorker(std::unique_ptr<Transfer> transfer) {
  if (!transfer->request.saveToFile.empty()) {
    transfer->file = std::fopen(transfer->request.saveToFile.c_str(), "wb");
    if (transfer->file == nullptr) {
      std::lock_guard lock(mutex_);
      finished_.push_back(
          {transfer->id, failure(WebError::Storage, "the answer's file could not be created")});
      return;
    }
  }
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr || !configure(*transfer) ||
      curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
    std::lock_guard lock(mutex_);
    finished_.push_back({transfer->id, failure(WebError::Connection, "transfer could not start")});
    return;
  }
  const uint64_t id = transfer->id;
  running_.emplace(id, std::move(transfer));
}

void CurlTransport::finishOnWorker(Transfer& transfer, int code) {
  // Done before taking the lock, as flushing a file to disk may be slow and would hold up callers
  // of poll() and progress().
  WebCompletion completion{transfer.id, outcome(transfer, static_cast<CURLcode>(code))};
  // Must happen before run() erases the transfer, whose destructor frees the easy handle.
  curl_multi_remove_handle(multi_, transfer.easy);
  std::lock_guard lock(mutex_);
  // A transfer cancelled while it ended is dropped here.
  if (counters_.count(transfer.id) > 0) finished_.push_back(std::move(completion));
}

void CurlTransport::run() {
  std::vector<std::unique_ptr<Transfer>> starting;
  std::vector<uint64_t> cancelling;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      // Swapping keeps the lock short: opening files and calling curl happen without it.
      starting.swap(toStart_);
      cancelling.swap(toCancel_);
    }
    for (auto& transfer : starting) startOnWorker(std::move(transfer));
    starting.clear();
    for (uint64_t id : cancelling) {
      auto it = running_.find(id);
      // The transfer may have ended already, or never have started.
      if (it == running_.end()) continue;
      curl_multi_remove_handle(multi_, it->second->easy);
      running_.erase(it);
    }
    cancelling.clear();

    int stillRunning = 0;
    // Does what can be done now without waiting for the network, calling onBytes() along the way.
    curl_multi_perform(multi_, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* user = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
      auto* transfer = static_cast<Transfer*>(user);
      curl_off_t length = -1;
      curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      // Stored here because the transfer leaves running_ before the loop below could do it.
      transfer->counters->expected = length;
      // The result is passed by value, since the message is no longer valid once the handle is
      // removed.
      finishOnWorker(*transfer, message->data.result);
      running_.erase(transfer->id);
    }
    for (auto& [id, transfer] : running_) {
      curl_off_t length = -1;
      if (curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
          CURLE_OK)
        transfer->counters->expected = length;
    }
    // Sleeps until a socket is ready, a request is queued (wake-up) or curl's own timer is due.
    curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
  }
}

}  // namespace engine
