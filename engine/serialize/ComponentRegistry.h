#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

// Names of the component types that scene and template files may use, and how to make them.
// Lives on the world; each module registers its types once at start-up.
class ComponentRegistry : public WorldSystem {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using ResourceResolver =
      std::function<std::shared_ptr<void>(std::type_index, const std::string&)>;

  explicit ComponentRegistry(World&) {}

  template <typename T>
  void add(const std::string& name) {
    factories_[name] = [] { return std::make_unique<T>(); };
    names_[typeid(T)] = name;
  }
  std::unique_ptr<Component> make(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
  }
  bool has(const std::string& name) const { return factories_.count(name) > 0; }
  // Every registered name, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& entry : factories_) all.push_back(entry.first);
    return all;
  }
  // The registered name of a component's dynamic type, or empty.
  std::string nameOf(const Component& component) const {
    auto it = names_.find(typeid(component));
    return it == names_.end() ? std::string{} : it->second;
  }

  void setResourceResolver(ResourceResolver resolver) { resolver_ = std::move(resolver); }
  const ResourceResolver& resourceResolver() const { return resolver_; }

 private:
  std::map<std::string, Factory> factories_;
  std::unordered_map<std::type_index, std::string> names_;
  ResourceResolver resolver_;
};

}  // namespace engine
