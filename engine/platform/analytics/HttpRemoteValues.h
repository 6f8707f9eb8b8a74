#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/analytics/RemoteValues.h"

namespace engine {

// The remote-values document fetched over HTTP(S) with the world's web requests at `start`;
// ready when a 2xx answer holding a JSON object arrives. Any other answer is logged (never the
// address, which may carry a key) and leaves the values unavailable for the run.
class HttpRemoteValues : public MemoryRemoteValues {
 public:
  HttpRemoteValues(World& world, std::string url) : world_(world), url_(std::move(url)) {}
  void start() override;

 private:
  World& world_;
  std::string url_;
  // An answer that comes after this source is gone is dropped.
  std::shared_ptr<HttpRemoteValues*> self_ = std::make_shared<HttpRemoteValues*>(this);
};

}  // namespace engine
