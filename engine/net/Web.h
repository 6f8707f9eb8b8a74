#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransport.h"

namespace engine {

class FakeWebTransport;

// The world's web requests.
//
//   WebRequest r;
//   r.method = "POST";
//   r.url = "https://example.org/callback";
//   r.headers = {{"Content-Type", "application/json;charset=utf-8"}};
//   r.body = R"({"a":1})";
//   Web::of(world()).send(std::move(r), [this](const WebResponse& answer) { ... }, this);
//
// Rules callers rely on:
// - send() returns at once; no frame ever waits on the network. The libcurl transport moves
//   data on its own worker thread; finished transfers are collected once per frame in the
//   platform-events phase.
// - The callback runs exactly once, on the main thread, with the frame's dispatcher work
//   (before any update), unless the request was cancelled: by cancel(handle), by
//   cancelOwnedBy(owner), or because the owner given to send() was destroyed. A cancelled
//   request never calls back.
// - A connection error, a timeout and an oversized answer are told apart from an HTTP status
//   (see WebResponse); a 404 or 500 is an answer with that status.
// - Nothing here logs an address: addresses may carry key material.
// - Without a transport set, the first request starts the libcurl one; tests set a
//   FakeWebTransport first.
class Web : public WorldSystem {
 public:
  explicit Web(World& world);
  ~Web() override;

  static Web& of(World& world) { return world.system<Web>(); }

  WebHandle send(WebRequest request, WebCallback done, const Object* owner = nullptr);
  void cancel(WebHandle handle);
  void cancelOwnedBy(const Object* owner);

  bool isPending(WebHandle handle) const { return pending_.count(handle.id) > 0; }
  size_t pendingCount() const { return pending_.size(); }
  WebProgress progress(WebHandle handle) const;

  // Replaces the transport; requests still pending on the old one are cancelled.
  WebTransport& setTransport(std::unique_ptr<WebTransport> transport);
  FakeWebTransport& useFakeTransport();

  // Advances transfers and queues the finished ones' callbacks; the frame hook calls it.
  void poll();

 private:
  struct Pending {
    WebCallback done;
    std::shared_ptr<LifeToken> owner;  // null: not owned
  };
  WebTransport& transport();
  void deliver(uint64_t id, WebResponse response);

  World& world_;
  std::unique_ptr<WebTransport> transport_;
  std::unordered_map<uint64_t, Pending> pending_;
  std::vector<WebCompletion> finished_;  // reused each frame
  std::vector<uint64_t> orphaned_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
