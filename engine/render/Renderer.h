#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/TextureCache.h"

namespace engine {

class TextEngine;

struct WindowSettings {
  std::string title = "Rhythm";
  int width = 540;  // portrait 9:16
  int height = 960;
  bool vsync = true;
  bool resizable = true;
};

struct FrameStats {
  size_t quads = 0;
  size_t batches = 0;  // geometry calls; consecutive quads of one texture share one
};

// Draws a frame of quads into a window or into an offscreen surface, through one path.
// A frame: beginFrame(clear) -> submit(...) any number of times -> endFrame(), which sorts by
// key (stable) and draws. The last frame stays readable with readPixels / saveScreenshotPng.
class Renderer {
  struct Key {};

 public:
  // Null (and a log line) when no window can be opened.
  static std::unique_ptr<Renderer> createWindow(const WindowSettings& settings = {});
  // A software renderer on a memory surface; needs no display.
  static std::unique_ptr<Renderer> createOffscreen(int width, int height);

  explicit Renderer(Key);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool isOffscreen() const { return window_ == nullptr; }
  // The window's presents wait for the display's refresh (as the driver reports it).
  bool presentsOnVsync() const;
  // False (logged) when the driver keeps its way.
  bool setVsync(bool on);
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Window* window() const { return window_.get(); }

  void beginFrame(Color clearColor = Color::black());
  void submit(const DrawQuad& quad);
  void submitRect(Rect rect, Color color, int64_t sortKey, const Affine2D& transform = {});
  void endFrame();
  const FrameStats& lastFrameStats() const { return stats_; }
  uint64_t frameIndex() const { return frameIndex_; }

  // The last finished frame, RGBA.
  bool readPixels(PixelImage& out);
  bool saveScreenshotPng(const std::string& path);

  TextureCache& textures() { return *textures_; }
  TextEngine& text() { return *text_; }

 private:
  struct Prepared {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    bool clipped;
    SDL_Rect clip;
    SDL_Vertex vertices[4];
  };
  struct Order {
    int64_t key;
    uint32_t sequence;
  };

  bool initCommon();
  void syncOutputSize();
  void drawSorted();
  void flushBatch(const Prepared& batch);

  struct SdlVideo {
    bool active = false;
    ~SdlVideo();
  } video_;
  struct Ttf {
    bool active = false;
    ~Ttf();
  } ttf_;
  WindowPtr window_;
  SurfacePtr surface_;
  SdlRendererPtr renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> target_;  // window frames are drawn here first
  // Textures hold a weak copy; once it is gone they no longer destroy their SDL handle.
  std::shared_ptr<int> alive_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextEngine> text_;

  int width_ = 0;
  int height_ = 0;
  Color clear_ = Color::black();
  bool inFrame_ = false;
  bool hasFrame_ = false;
  uint64_t frameIndex_ = 0;
  FrameStats stats_;
  std::vector<Prepared> items_;
  std::vector<Order> order_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
