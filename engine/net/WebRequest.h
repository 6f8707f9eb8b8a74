#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One web request. GET and POST both carry `body` when it is not empty (a GET with a body
// is sent as such). Only http and https are fetched; https certificates are always verified.
struct WebRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double connectTimeoutSeconds = 10;  // to reach the server; 0: the transport's default
  double timeoutSeconds = 30;         // the whole transfer; 0: no limit
  size_t maxBodyBytes = 8 << 20;      // a longer answer ends as WebError::TooLarge
  // Ends the transfer (WebError::Timeout) when no byte arrives for this long; 0: never. For
  // long downloads whose total time cannot be bounded.
  double stallSeconds = 0;
  // When set, the answer's bytes are written to this file (created or replaced) instead of
  // `body`, whatever the status; `maxBodyBytes` still caps them. On any failure the caller
  // removes the file: what it holds then is partial.
  std::string saveToFile;
  // A PEM file of certificates trusted instead of the system's (a private backend); empty:
  // the system's. Verification stays on either way.
  std::string caFile;
};

// How a request ended short of an answer. Any HTTP status, 500 included, is an answer.
enum class WebError : uint8_t {
  None,
  Connection,  // no server reached, refused, TLS failure, reset mid-answer, bad address
  Timeout,     // the connect or total limit ran out
  TooLarge,    // the answer passed maxBodyBytes; the part read is dropped
  Storage,     // the answer could not be written to its file (saveToFile)
};

struct WebResponse {
  WebError error = WebError::None;
  long status = 0;        // HTTP status when error is None
  std::string body;       // the answer's bytes when error is None (and no saveToFile)
  std::string errorText;  // why, when error is not None; never holds the address

  // An answer arrived, whatever its status.
  bool answered() const { return error == WebError::None; }
  // An answer with a 2xx status.
  bool ok() const { return answered() && status >= 200 && status < 300; }
};

std::string_view toString(WebError error);

using WebCallback = std::function<void(const WebResponse&)>;

// Names a request sent through Web; empty (id 0) when nothing was sent.
struct WebHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const WebHandle&) const = default;
};

// Bytes received so far and the length the server announced (-1 when unknown).
struct WebProgress {
  int64_t received = 0;
  int64_t expected = -1;
};

}  // namespace engine
