#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

struct WebCompletion {
  uint64_t id = 0;
  WebResponse response;
};

// What moves requests over the wire for Web: libcurl in the game, a script in tests. All calls
// come from one thread (the main thread for Web) and none may block.
class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void start(uint64_t id, const WebRequest& request) = 0;
  // Drops a transfer; it never completes.
  virtual void cancel(uint64_t id) = 0;
  // Appends the transfers that ended since the last call.
  virtual void poll(std::vector<WebCompletion>& done) = 0;
  virtual WebProgress progress(uint64_t id) const = 0;
};

}  // namespace engine
