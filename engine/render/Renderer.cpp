/*
 * Collects the quads of a frame, sorts them and draws them through SDL in as few geometry calls as
 * their order allows. submit() does the geometry, culling and colour conversion at once and stores
 * the result; endFrame() sorts small order records that point at those stored quads, and joins
 * neighbours with equal state into batches. A window's frame goes to a target texture first and is
 * then copied to the screen, which keeps it readable afterwards; an offscreen renderer draws
 * straight into its surface. Both kinds of renderer share everything after their creation.
 */
#include "engine/render/Renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowPlacement.h"

namespace engine {

namespace {

constexpr size_t kReserveQuads = 4096;

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1.0 gives 255.5, which truncates to
// 255.
Uint8 toByte(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

SDL_BlendMode toSdl(BlendMode mode) {
  return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Whole pixels whose centres lie inside `clip`.
SDL_Rect toPixels(const Rect& clip) {
  // Edges are rounded, not the size, so two clips that share an edge meet without a gap or
  // overlap. With x 10.4 and width 5.2 the edges 10.4 and 15.6 become 10 and 16, six pixels wide.
  const int left = static_cast<int>(std::lround(clip.x));
  const int top = static_cast<int>(std::lround(clip.y));
  const int right = static_cast<int>(std::lround(clip.x + clip.width));
  const int bottom = static_cast<int>(std::lround(clip.y + clip.height));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool sameClip(bool clippedA, const SDL_Rect& a, bool clippedB, const SDL_Rect& b) {
  if (clippedA != clippedB) return false;
  // The rects matter only when both sides are clipped; two unclipped quads match whatever their
  // rects hold.
  return !clippedA || (a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h);
}

}  // namespace

// `active` is set only after a successful start, so a renderer that never started video, such as
// an offscreen one, does not shut it down.
Renderer::SdlVideo::~SdlVideo() {
  if (active) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer::Ttf::~Ttf() {
  if (active) TTF_Quit();
}

Renderer::Renderer(Key) : alive_(std::make_shared<int>(0)) {}

// Members are destroyed in reverse order of declaration, and that order matters: text and textures
// go first, then `alive_`, then the target, the renderer, its surface or window, and last SDL_ttf
// and video. Textures still held elsewhere find `alive_` gone and leave their handles alone, since
// SDL destroys a renderer's textures with it. Moving a member in the class changes this sequence.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::createWindow(const WindowSettings& settings) {
  auto made = std::make_unique<Renderer>(Key{});
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError("Cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  // From here on each early return destroys `made`, which undoes just the steps completed so far.
  made->video_.active = true;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  // A size larger than the desktop opens shrunk to fit, not partly off the screen.
  SDL_Rect area{};
  const bool known = SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0;
  const WindowBox usable{area.x, area.y, area.w, area.h};
  WindowBox box = placeWindow(settings.width, settings.height, usable);
  made->window_.reset(
      SDL_CreateWindow(settings.title.c_str(), known ? box.x : SDL_WINDOWPOS_CENTERED,
                       known ? box.y : SDL_WINDOWPOS_CENTERED, box.width, box.height, flags));
  if (!made->window_) {
    logError("Cannot open a {}x{} window: {}", box.width, box.height, SDL_GetError());
    return nullptr;
  }
  // The window manager's frame is known only once the window exists; it needs room too.
  WindowBorders borders;
  if (known && SDL_GetWindowBordersSize(made->window_.get(), &borders.top, &borders.left,
                                        &borders.bottom, &borders.right) == 0) {
    // The fit starts again from the requested size, not from the first box, so the borders are
    // taken off only once.
    const WindowBox framed = placeWindow(settings.width, settings.height, usable, borders);
    if (!(framed == box)) {
      SDL_SetWindowSize(made->window_.get(), framed.width, framed.height);
      SDL_SetWindowPosition(made->window_.get(), framed.x, framed.y);
      box = framed;
    }
  }
  if (box.width != settings.width || box.height != settings.height)
    logInfo("A {}x{} window does not fit the desktop's {}x{}; opened at {}x{}", settings.width,
            settings.height, area.w, area.h, box.width, box.height);
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  made->renderer_.reset(SDL_CreateRenderer(made->window_.get(), -1, rendererFlags));
  if (!made->renderer_) {
    logWarning("No accelerated renderer ({}); drawing in software", SDL_GetError());
    // The second attempt also drops the vsync and target texture requests, leaving SDL free to
    // take its software renderer.
    made->renderer_.reset(SDL_CreateRenderer(made->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!made->renderer_) {
    logError("Cannot create a renderer for the window: {}", SDL_GetError());
    return nullptr;
  }
  if (!made->initCommon()) return nullptr;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(made->renderer_.get(), &info);
  // The logged size is the renderer's output in pixels, which on a high-DPI display can be larger
  // than the size the window was opened with.
  logInfo("Window {}x{} on the '{}' renderer", made->width_, made->height_,
          info.name != nullptr ? info.name : "?");
  return made;
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    logError("Offscreen size {}x{} is not drawable", width, height);
    return nullptr;
  }
  auto made = std::make_unique<Renderer>(Key{});
  made->surface_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!made->surface_) {
    logError("Cannot make a {}x{} offscreen surface: {}", width, height, SDL_GetError());
    return nullptr;
  }
  // The renderer draws into `surface_` without owning it, so the surface has to outlive it.
  made->renderer_.reset(SDL_CreateSoftwareRenderer(made->surface_.get()));
  if (!made->renderer_) {
    logError("Cannot make the offscreen renderer: {}", SDL_GetError());
    return nullptr;
  }
  if (!made->initCommon()) return nullptr;
  return made;
}

bool Renderer::presentsOnVsync() const {
  SDL_RendererInfo info{};
  return !isOffscreen() && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool Renderer::setVsync(bool on) {
  if (isOffscreen()) return false;
  if (SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) != 0) {
    logWarning("Vsync cannot be switched {}: {}", on ? "on" : "off", SDL_GetError());
    return false;
  }
  return true;
}

bool Renderer::initCommon() {
  // A failure here is logged but does not stop creation, so quads can still be drawn without
  // fonts.
  if (TTF_Init() != 0) {
    logError("Cannot start SDL_ttf: {}", TTF_GetError());
  } else {
    ttf_.active = true;
  }
  // Room for a typical frame is set aside once; larger frames still work, as the vectors grow and
  // keep their capacity when cleared.
  items_.reserve(kReserveQuads);
  order_.reserve(kReserveQuads);
  vertices_.reserve(kReserveQuads * 4);
  indices_.reserve(kReserveQuads * 6);
  // The text engine is given a reference to the texture cache, so the cache has to be made first.
  textures_ = std::make_unique<TextureCache>(renderer_.get(), alive_);
  text_ = std::make_unique<TextEngine>(*textures_);
  syncOutputSize();
  return true;
}

void Renderer::syncOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  // An offscreen renderer needs only an unchanged size to stop here; a window also needs a target
  // that exists.
  if (w == width_ && h == height_ && (isOffscreen() || target_)) return;
  width_ = w;
  height_ = h;
  if (isOffscreen()) return;
  target_.reset();
  if (SDL_RenderTargetSupported(renderer_.get())) {
    target_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, w, h));
  }
  if (!target_) logWarning("No render target; screenshots of the window will be empty");
  // A new target does not hold the last picture, so reading back has to wait for the next
  // endFrame().
  hasFrame_ = false;
}

void Renderer::beginFrame(Color clearColor) {
  // The size is settled before quads arrive, so width(), height() and the target agree for the
  // whole frame. Quads left from a frame that was never ended are dropped below.
  if (!isOffscreen()) syncOutputSize();
  clear_ = clearColor;
  items_.clear();
  order_.clear();
  inFrame_ = true;
  text_->beginFrame();
}

void Renderer::submit(const DrawQuad& quad) {
  if (!inFrame_) {
    logWarning("Quad submitted outside a frame; ignored");
    return;
  }
  SDL_Texture* sdlTexture = nullptr;
  int tw = 0, th = 0;
  DrawQuad local = quad;
  if (quad.texture != nullptr) {
    sdlTexture = quad.texture->sdl();
    if (sdlTexture == nullptr) return;  // its renderer is gone
    tw = quad.texture->width();
    th = quad.texture->height();
    if (quad.texture->isPlaceholder()) local.source = {};  // show all of the stand-in
  }
  std::array<QuadVertex, 4> corners;
  if (!buildQuad(local, tw, th, corners)) return;
  SDL_Color color{toByte(quad.color.r), toByte(quad.color.g), toByte(quad.color.b),
                  toByte(quad.color.a)};
  // The test uses the rounded byte, so an alpha of 0.001 already counts as invisible: 0.255 + 0.5
  // truncates to 0.
  if (color.a == 0 && quad.blend == BlendMode::Alpha) return;
  SDL_Rect clip{};
  if (quad.clip) {
    clip = toPixels(*quad.clip);
    if (clip.w == 0 || clip.h == 0) return;
    // A quad wholly outside its clip costs nothing further.
    float left = corners[0].position.x, right = left;
    float top = corners[0].position.y, bottom = top;
    // The transform may rotate the quad, so its bounds are taken over all four corners. A rotated
    // quad whose bounds overlap the clip is kept even if no pixel of it does.
    for (const QuadVertex& c : corners) {
      left = std::min(left, c.position.x);
      right = std::max(right, c.position.x);
      top = std::min(top, c.position.y);
      bottom = std::max(bottom, c.position.y);
    }
    if (right <= static_cast<float>(clip.x) || left >= static_cast<float>(clip.x + clip.w) ||
        bottom <= static_cast<float>(clip.y) || top >= static_cast<float>(clip.y + clip.h))
      return;
  }
  Prepared& p = items_.emplace_back();
  p.texture = sdlTexture;
  p.blend = toSdl(quad.blend);
  p.clipped = quad.clip.has_value();
  p.clip = clip;
  for (size_t i = 0; i < 4; ++i)
    p.vertices[i] = {
        {corners[i].position.x, corners[i].position.y}, color, {corners[i].uv.x, corners[i].uv.y}};
  // The sequence doubles as the index into `items_`. This holds because both vectors grow
  // together, after the last early return; pushing to one without the other would draw the wrong
  // quads.
  order_.push_back({quad.sortKey, static_cast<uint32_t>(order_.size())});
}

void Renderer::submitRect(Rect rect, Color color, int64_t sortKey, const Affine2D& transform) {
  DrawQuad quad;
  quad.rect = rect;
  quad.color = color;
  quad.sortKey = sortKey;
  quad.transform = transform;
  submit(quad);
}

void Renderer::endFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  SDL_Renderer* r = renderer_.get();
  if (target_) SDL_SetRenderTarget(r, target_.get());
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, toByte(clear_.r), toByte(clear_.g), toByte(clear_.b), toByte(clear_.a));
  SDL_RenderClear(r);
  drawSorted();
  if (!isOffscreen()) {
    // The frame is copied rather than drawn directly because a window's back buffer cannot be
    // relied on after presenting, while the target keeps its pixels for readPixels().
    if (target_) {
      SDL_SetRenderTarget(r, nullptr);
      SDL_RenderCopy(r, target_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
  }
  hasFrame_ = true;
  ++frameIndex_;
}

void Renderer::drawSorted() {
  // (key, sequence) is unique, so an unstable sort gives the stable order without the
  // temporary buffer that std::stable_sort allocates.
  std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
    return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
  });
  stats_ = {};
  vertices_.clear();
  indices_.clear();
  const Prepared* batch = nullptr;
  for (const Order& o : order_) {
    const Prepared& p = items_[o.sequence];
    // An empty vertex list means no batch is open, which also guards the first pass, when `batch`
    // is still null. Key order is never broken to save calls: textures A, A, B, A make three
    // batches.
    if (!vertices_.empty() && (p.texture != batch->texture || p.blend != batch->blend ||
                               !sameClip(p.clipped, p.clip, batch->clipped, batch->clip)))
      flushBatch(*batch);
    batch = &p;
    // Indices count from the start of the batch. The second quad has base 4 and adds 4, 5, 6 and
    // 4, 6, 7, two triangles sharing a diagonal.
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(p.vertices), std::end(p.vertices));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    ++stats_.quads;
  }
  if (!vertices_.empty()) flushBatch(*batch);
  // The clip rect is lasting renderer state, so the last batch's clip would otherwise carry over
  // to later drawing.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::flushBatch(const Prepared& batch) {
  SDL_Renderer* r = renderer_.get();
  SDL_Texture* texture = batch.texture;
  const SDL_BlendMode blend = batch.blend;
  SDL_RenderSetClipRect(r, batch.clipped ? &batch.clip : nullptr);
  // SDL takes the blend mode for geometry from the texture when there is one, and from the
  // renderer's draw state when there is none.
  if (texture != nullptr)
    SDL_SetTextureBlendMode(texture, blend);
  else
    SDL_SetRenderDrawBlendMode(r, blend);
  // A failed call loses this batch only; the lists are emptied either way, so the next batch
  // starts fresh.
  if (SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0) {
    logDebug("Geometry draw failed: {}", SDL_GetError());
  }
  ++stats_.batches;
  vertices_.clear();
  indices_.clear();
}

bool Renderer::readPixels(PixelImage& out) {
  if (!hasFrame_) {
    logWarning("No finished frame to read");
    return false;
  }
  if (!isOffscreen() && !target_) {
    logWarning("This window cannot be read back");
    return false;
  }
  SDL_Renderer* r = renderer_.get();
  // endFrame() leaves the window bound as the target, so the kept frame has to be bound for
  // reading and released again, also when the read fails.
  if (target_) SDL_SetRenderTarget(r, target_.get());
  out.width = width_;
  out.height = height_;
  out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  int result =
      SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4);
  if (target_) SDL_SetRenderTarget(r, nullptr);
  // `out` has already been resized at this point, so its contents mean something only when true is
  // returned.
  if (result != 0) {
    logError("Cannot read the frame back: {}", SDL_GetError());
    return false;
  }
  return true;
}

bool Renderer::saveScreenshotPng(const std::string& path) {
  PixelImage image;
  if (!readPixels(image)) return false;
  if (!savePixelImagePng(image, path)) return false;
  logInfo("Screenshot saved to {}", path);
  return true;
}

}  // namespace engine
