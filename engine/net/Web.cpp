/*
 * Tracks requests by id from send() to their callback. send() stores the callback and the owner's
 * life token in pending_, then starts the transfer. poll() drops requests whose owner is gone,
 * collects the finished transfers and posts each to the dispatcher, where deliver() runs the
 * callback. An entry in pending_ is what entitles a request to its callback, so erasing it cancels
 * the request even after its transfer has finished.
 */
#include "engine/net/Web.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/FakeWebTransport.h"

namespace engine {

namespace {

// Gone once destroyed, including a destroy that waits for the end of the frame, on the owner
// or on any object above it.
bool ownerGone(const std::shared_ptr<LifeToken>& owner) {
  if (!owner) return false;
  const Object* object = owner->object;
  if (object == nullptr) return true;
  const GameObject* node = dynamic_cast<const GameObject*>(object);
  if (const auto* component = dynamic_cast<const Component*>(object)) {
    if (component->isDestroyed()) return true;
    node = &component->gameObject();
  }
  // The walk starts at the component's game object or at the owner itself. An owner of another
  // kind leaves node null, so only its token decides.
  for (const Transform* t = node ? &node->transform() : nullptr; t != nullptr; t = t->parent())
    if (t->gameObject().isDestroyed()) return true;
  return false;
}

}  // namespace

std::string_view toString(WebError error) {
  switch (error) {
    case WebError::None:
      return "none";
    case WebError::Connection:
      return "connection";
    case WebError::Timeout:
      return "timeout";
    case WebError::TooLarge:
      return "too large";
    case WebError::Storage:
      return "storage";
  }
  return "unknown";
}

Web::Web(World& world) : world_(world) {
  world.addPhaseHook(Phase::PlatformEvents, [this] { poll(); });
}

Web::~Web() {
  if (transport_)
    for (const auto& [id, request] : pending_) transport_->cancel(id);
}

WebTransport& Web::transport() {
  if (!transport_) transport_ = std::make_unique<CurlTransport>();
  return *transport_;
}

WebHandle Web::send(WebRequest request, WebCallback done, const Object* owner) {
  const uint64_t id = nextId_++;
  // The shared token can still be asked about the owner after the owner is destroyed, which a raw
  // pointer could not.
  pending_.emplace(id, Pending{std::move(done), owner ? owner->lifeToken() : nullptr});
  transport().start(id, request);
  return WebHandle{id};
}

void Web::cancel(WebHandle handle) {
  // An empty, finished or already cancelled handle has no entry and is ignored.
  if (pending_.erase(handle.id) > 0 && transport_) transport_->cancel(handle.id);
}

void Web::cancelOwnedBy(const Object* owner) {
  if (owner == nullptr) return;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.owner && it->second.owner->object == owner) {
      transport_->cancel(it->first);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

WebProgress Web::progress(WebHandle handle) const {
  if (!transport_ || !isPending(handle)) return {};
  return transport_->progress(handle.id);
}

WebTransport& Web::setTransport(std::unique_ptr<WebTransport> transport) {
  if (transport_)
    for (const auto& [id, request] : pending_) transport_->cancel(id);
  // nextId_ is not reset, so a completion already posted from the old transport finds no entry in
  // deliver() and cannot hit a newer request.
  pending_.clear();
  transport_ = std::move(transport);
  return *transport_;
}

FakeWebTransport& Web::useFakeTransport() {
  return static_cast<FakeWebTransport&>(setTransport(std::make_unique<FakeWebTransport>()));
}

void Web::poll() {
  if (!transport_ || pending_.empty()) return;
  // Requests whose owner died are dropped before their transfer moves on.
  orphaned_.clear();
  // Ids are gathered first because cancel() erases from pending_, which would invalidate this
  // loop's iterator.
  for (const auto& [id, request] : pending_)
    if (ownerGone(request.owner)) orphaned_.push_back(id);
  for (uint64_t id : orphaned_) cancel(WebHandle{id});

  finished_.clear();
  transport_->poll(finished_);
  for (auto& completion : finished_)
    world_.dispatcher().post([this, id = completion.id, response = std::move(completion.response)] {
      deliver(id, response);
    });
}

void Web::deliver(uint64_t id, WebResponse response) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;  // cancelled after it finished
  // Moved out and erased before the callback runs, so the callback may send or cancel requests
  // freely; its own handle is no longer pending by then.
  Pending request = std::move(it->second);
  pending_.erase(it);
  // The owner may have died between poll() and this dispatcher task, so it is checked again.
  if (ownerGone(request.owner)) return;
  if (request.done) request.done(response);
}

}  // namespace engine
