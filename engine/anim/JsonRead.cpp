#include "engine/anim/JsonRead.h"

namespace engine::animjson {

namespace {
const nlohmann::json* member(const nlohmann::json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

float number(const nlohmann::json& node, const char* key, float fallback, bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return fallback;
  if (m->is_number()) return m->get<float>();
  if (m->is_boolean()) return m->get<bool>() ? 1.0f : 0.0f;
  bad = true;
  return fallback;
}

bool boolean(const nlohmann::json& node, const char* key, bool fallback, bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return fallback;
  if (m->is_boolean()) return m->get<bool>();
  if (m->is_number()) return m->get<double>() != 0;
  bad = true;
  return fallback;
}

std::string text(const nlohmann::json& node, const char* key, const std::string& fallback,
                 bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return fallback;
  if (m->is_string()) return m->get<std::string>();
  bad = true;
  return fallback;
}

const nlohmann::json* array(const nlohmann::json& node, const char* key, bool& bad) {
  const auto* m = member(node, key);
  if (m == nullptr) return nullptr;
  if (m->is_array()) return m;
  bad = true;
  return nullptr;
}

}  // namespace engine::animjson
