#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct LifeToken {
  Object* object = nullptr;
};

// Base of game objects and components: a name and a life token that handles watch.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
  virtual ~Object() { life_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 private:
  friend class World;
  // Handles read empty from now on, even while the memory lives to the end of the frame.
  void invalidate() { life_->object = nullptr; }

  std::shared_ptr<LifeToken> life_;
};

// A handle that reads as empty once its object has been destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: allows `ref = nullptr`
  Ref(T* object) {        // NOLINT: handles are made from plain pointers everywhere
    if (object != nullptr) token_ = static_cast<const Object*>(object)->lifeToken();
  }
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const {
    if (!token_ || token_->object == nullptr) return nullptr;
    return static_cast<T*>(token_->object);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { token_.reset(); }

 private:
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
