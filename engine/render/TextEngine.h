#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontCache.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache;

// Fonts plus the textures of rendered runs. Runs are rendered white and tinted when drawn, so
// one texture serves every colour and fade of the same text and size. Runs that nobody holds
// and that were not asked for in a while are dropped, so changing counters do not pile up; and
// however many distinct runs come in between, the cache stays within a pixel and entry budget
// by dropping the least recently used runs nobody holds.
class TextEngine {
 public:
  // The widest and tallest run texture made: within what GPU renderers allow (commonly 8192)
  // and about 32 MB at a 64 px line height.
  static constexpr int kMaxTextTextureSide = 8192;
  // A few screens' worth of text; more is trimmed back to three quarters.
  static constexpr std::size_t kMaxCachedRunBytes = std::size_t{64} << 20;
  static constexpr std::size_t kMaxCachedRuns = 2048;

  explicit TextEngine(TextureCache& textures);

  FontCache& fonts() { return fonts_; }
  std::shared_ptr<Texture> run(std::string_view text, int size);

  void beginFrame(uint64_t frame);
  size_t cachedRuns() const { return runs_.size(); }
  // Pixel bytes of the cached run textures (the shared placeholder not counted).
  size_t cachedRunBytes() const { return cachedBytes_; }

 private:
  struct RunKey {
    std::string text;
    int size;
  };
  struct RunKeyView {
    std::string_view text;
    int size;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const RunKeyView& k) const {
      return std::hash<std::string_view>{}(k.text) ^
             (static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const RunKey& k) const { return (*this)(RunKeyView{k.text, k.size}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static RunKeyView view(const RunKey& k) { return {k.text, k.size}; }
    static RunKeyView view(const RunKeyView& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return view(a).size == view(b).size && view(a).text == view(b).text;
    }
  };
  struct Entry {
    std::shared_ptr<Texture> texture;
    uint64_t lastUsed = 0;
  };

  std::shared_ptr<Texture> render(std::string_view text, int size);
  static size_t bytesOf(const Entry& entry);
  static bool heldElsewhere(const Entry& entry);
  void trim();

  TextureCache& textures_;
  FontCache fonts_;
  std::unordered_map<RunKey, Entry, KeyHash, KeyEqual> runs_;
  uint64_t frame_ = 0;
  size_t cachedBytes_ = 0;
  std::string scratch_;
};

}  // namespace engine
