/*
 * Fetches a JSON document through the world's web requests and hands its parsed values to the base
 * class. `start` only sends the request; the values change later, in the answer's callback, which
 * first checks that this object still exists.
 */
#include "engine/platform/analytics/HttpRemoteValues.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/net/Web.h"

namespace engine {

void HttpRemoteValues::start() {
  WebRequest request;
  request.url = url_;
  std::weak_ptr<HttpRemoteValues*> self = self_;
  Web::of(world_).send(std::move(request), [self](const WebResponse& answer) {
    auto alive = self.lock();
    if (!alive) return;
    if (!answer.ok()) {
      logWarning(
          "Analytics: remote values could not be fetched ({}); remote values stay "
          "unavailable",
          answer.answered() ? "status " + std::to_string(answer.status) : answer.errorText);
      return;
    }
    Values values;
    std::string why;
    if (!MemoryRemoteValues::parseDocument(answer.body, values, &why)) {
      logError("Analytics: the fetched remote values are not a JSON object ({}); ignored", why);
      return;
    }
    // Logged first, because the values are moved away on the next line.
    logInfo("Analytics: {} remote values fetched", values.size());
    (*alive)->set(std::move(values));
  });
}

}  // namespace engine
