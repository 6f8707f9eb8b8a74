#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

// A multicast event. Handlers may be added or removed while the event is raised:
// removed ones are skipped at once, added ones are first called on the next raise. Raising
// allocates nothing: handlers run where they are stored.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler; `subscriber` (any address) lets the owner remove all of its handlers.
  uint64_t add(Handler handler, const void* subscriber = nullptr) {
    entries_.push_back({++lastId_, subscriber, std::move(handler)});
    return lastId_;
  }
  void removeById(uint64_t id) {
    for (auto& e : entries_)
      if (e.id == id) e.alive = false;
    compact();
  }
  void remove(const void* subscriber) {
    if (subscriber == nullptr) return;
    for (auto& e : entries_)
      if (e.subscriber == subscriber) e.alive = false;
    compact();
  }
  void clear() {
    for (auto& e : entries_) e.alive = false;
    compact();
  }
  bool empty() const {
    for (const auto& e : entries_)
      if (e.alive) return false;
    return true;
  }
  size_t size() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.alive ? 1 : 0;
    return n;
  }

  void raise(Args... args) {
    ++raising_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // Called in place: while raising, entries are only marked dead, never erased, and a
      // deque keeps them where they are when a handler adds another.
      if (entries_[i].alive) entries_[i].handler(args...);
    }
    --raising_;
    compact();
  }
  void operator()(Args... args) { raise(args...); }

 private:
  struct Entry {
    uint64_t id;
    const void* subscriber;
    Handler handler;
    bool alive = true;
  };
  void compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
  }

  std::deque<Entry> entries_;
  uint64_t lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
