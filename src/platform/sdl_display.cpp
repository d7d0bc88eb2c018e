/*
 * Shows the back surface in an SDL window along one of two paths, chosen once in the constructor.
 * The texture path uploads the frame and lets the renderer scale it; the surface path writes into
 * the window's own surface, changed rows alone at original size or the whole frame stretched
 * otherwise. Both ask shown_ first what has changed and skip a frame equal to the one on screen. A
 * failed present or a window event makes shown_ forget, so that the next flip draws in full.
 */
#include "platform/sdl_display.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/code_page.h"
#include "platform/pixel_widen.h"

namespace xv::platform {

void SdlDisplay::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlDisplay::RendererDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlDisplay::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlDisplay::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

namespace {

// GL_RENDERER of the renderer's OpenGL context (current after its creation), or "" for others.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
  if (std::string_view(info.name).substr(0, 6) != "opengl") return {};
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // Looked up through SDL, so the program need not link an OpenGL library; the call needs the
  // context to be current.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlDisplay::SdlDisplay() : back_(kScreenWidth, kScreenHeight) {
  window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                 kScreenHeight, SDL_WINDOW_RESIZABLE));
  if (!window_) throw PlatformError(std::string("cannot open the window: ") + SDL_GetError());
  // Smooth scaling reads better than uneven pixel doubling at full-screen sizes.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw PlatformError(std::string("cannot draw in the window: ") + SDL_GetError());
  path_ = ChoosePresentPath(IsSoftwareRenderer(renderer_.get()), GlRendererName(renderer_.get()));
  if (path_ == PresentPath::WindowSurface) {
    // The renderer has to go first, as SDL does not allow a window surface and a renderer on the
    // same window.
    renderer_.reset();
    // SDL would otherwise back the window surface with a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Wraps back_'s own pixels without copying, so drawing shows up here at once, and back_ must
    // keep its buffer as long as this view lives. SDL wants the pitch in bytes: 800 two-byte
    // pixels make 1600.
    backView_.reset(SDL_CreateRGBSurfaceWithFormatFrom(back_.pixels(), back_.width(), back_.height(), 16,
                                                       back_.pitch() * static_cast<int>(sizeof(std::uint16_t)),
                                                       SDL_PIXELFORMAT_RGB565));
    if (!backView_ || SDL_GetWindowSurface(window_.get()) == nullptr)
      throw PlatformError(std::string("cannot draw in the window: ") + SDL_GetError());
  } else if (!MakeTexture()) {
    throw PlatformError(std::string("cannot make the screen texture: ") + SDL_GetError());
  }
  // Registered last, so a constructor that throws leaves no watch behind with a pointer to a dead
  // object.
  SDL_AddEventWatch(&SdlDisplay::WatchWindowEvents, this);
}

// The watch goes before the members do; a later event would reach a destroyed display.
SdlDisplay::~SdlDisplay() { SDL_DelEventWatch(&SdlDisplay::WatchWindowEvents, this); }

// SDL calls this as events are queued, before the program polls them, and ignores the result of a
// watch. It only marks the picture as unknown; the drawing is left to the next Flip.
int SdlDisplay::WatchWindowEvents(void* self, SDL_Event* event) {
  auto* display = static_cast<SdlDisplay*>(self);
  if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(display->window_.get())) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      display->shown_.Forget();
      break;
    default:
      break;
  }
  return 0;
}

namespace {

std::vector<RowBand> ChangedRows(ShownFrame& shown, const BackSurface& frame) {
  return shown.TakeChanges(frame.pixels(), frame.width(), frame.height(), frame.pitch());
}

}  // namespace

bool SdlDisplay::MakeTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   back_.width(), back_.height()));
  return texture_ != nullptr;
}

// A missing texture counts as not drawable only on the texture path, since the surface path never
// makes one.
bool SdlDisplay::CanDraw() const {
  if (path_ == PresentPath::StreamingTexture && !texture_) return false;
  Uint32 flags = SDL_GetWindowFlags(window_.get());
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlDisplay::Present() {
  if (!texture_) return false;
  // The bands only tell whether anything changed here; the whole texture is uploaded either way.
  if (ChangedRows(shown_, back_).empty()) return true;
  if (!PresentTexture()) {
    // The changes were already taken, so without this the same frame would count as shown and be
    // skipped.
    shown_.Forget();
    return false;
  }
  return true;
}

bool SdlDisplay::PresentTexture() {
  if (SDL_UpdateTexture(texture_.get(), nullptr, back_.pixels(),
                        back_.pitch() * static_cast<int>(sizeof(std::uint16_t))) != 0) {
    return false;
  }
  int outputWidth = 0, outputHeight = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight) != 0) return false;
  Rect box = LetterboxRect(outputWidth, outputHeight, back_.width(), back_.height());
  SDL_Rect target{box.x, box.y, box.width, box.height};
  // Clearing the whole output to black paints the bars that the copy then leaves uncovered.
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  if (SDL_RenderClear(renderer_.get()) != 0) return false;
  if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target) != 0) return false;
  SDL_RenderPresent(renderer_.get());
  return true;
}

namespace {

// Both formats keep red, green and blue in the same bits and differ only in whether the top byte
// is alpha or unused, so 0xFF there suits both.
bool IsWideXrgb(const SDL_Surface* out) {
  const Uint32 format = out->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// Rows [first, first + count) of the frame widened into a locked 32-bit XRGB surface at (x, y).
void WidenRows(const BackSurface& frame, SDL_Surface* out, int x, int y, int first, int count) {
  for (int row = first; row < first + count; ++row) {
    // The surface's pitch is in bytes and the frame's in pixels, so the row step is made on a byte
    // pointer and x is added after the cast.
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                static_cast<std::ptrdiff_t>(y + row) * out->pitch) + x;
    WidenRgb565Row(frame.pixels() + static_cast<std::ptrdiff_t>(row) * frame.pitch(), to,
                   static_cast<std::size_t>(frame.width()));
  }
}

// The frame widened into a 32-bit XRGB surface at (x, y); false for another format (SDL's blit
// converts those).
bool WidenFrameInto(const BackSurface& frame, SDL_Surface* out, int x, int y) {
  if (!IsWideXrgb(out)) return false;
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
  WidenRows(frame, out, x, y, 0, frame.height());
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  return true;
}

}  // namespace

bool SdlDisplay::PresentToSurface() {
  // A new window size makes a new window surface; SDL hands it out here.
  SDL_Surface* out = SDL_GetWindowSurface(window_.get());
  if (out == nullptr) return false;
  if (out != shownSurface_) {
    shown_.Forget();
    shownSurface_ = out;
  }
  const Rect box = LetterboxRect(out->w, out->h, back_.width(), back_.height());
  // At original size the changed rows can be written alone; smooth stretching mixes neighbouring
  // rows, so the other path redraws the whole box.
  if (box.width == back_.width() && box.height == back_.height()) return PresentChangedRows(out, box.x, box.y);
  if (ChangedRows(shown_, back_).empty()) return true;
  // A frame not shown in full leaves the window's picture unknown.
  if (!PresentScaled(out, box)) {
    shown_.Forget();
    return false;
  }
  if (SDL_UpdateWindowSurface(window_.get()) == 0) return true;
  shown_.Forget();
  return false;
}

bool SdlDisplay::PresentScaled(SDL_Surface* out, const Rect& box) {
  SDL_Rect target{box.x, box.y, box.width, box.height};
  // Converted once to the window's format, where SDL scales smoothly (4-byte pixels) or by
  // nearest pixels; the bars are cleared around it.
  if (!converted_ || converted_->format->format != out->format->format) {
    // The conversion also copies the current pixels, so a fresh surface needs no further fill;
    // later frames refill it, by widening where the format allows and by a blit otherwise.
    converted_.reset(SDL_ConvertSurface(backView_.get(), out->format, 0));
    if (!converted_) return false;
  } else if (!WidenFrameInto(back_, converted_.get(), 0, 0) &&
             SDL_BlitSurface(backView_.get(), nullptr, converted_.get(), nullptr) != 0) {
    return false;
  }
  const bool smooth = out->format->BytesPerPixel == 4;
  if ((smooth ? SDL_SoftStretchLinear(converted_.get(), nullptr, out, &target)
              : SDL_SoftStretch(converted_.get(), nullptr, out, &target)) != 0) {
    return false;
  }
  const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
  const int right = box.x + box.width, bottom = box.y + box.height;
  // Left, right, top and bottom. A box of 1440x1080 at (240, 0) in a 1920x1080 window gives right
  // = 1680, two side bars 240 wide, and top and bottom bars of height 0, which are skipped.
  const SDL_Rect bars[4] = {{0, 0, box.x, out->h}, {right, 0, out->w - right, out->h},
                            {0, 0, out->w, box.y}, {0, bottom, out->w, out->h - bottom}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, black);
  }
  return true;
}

bool SdlDisplay::PresentChangedRows(SDL_Surface* out, int x, int y) {
  const std::vector<RowBand> bands = ChangedRows(shown_, back_);
  if (bands.empty()) return true;
  std::vector<SDL_Rect> rects;
  rects.reserve(bands.size());
  // Frame rows become window rows: with y = 20, a band of 5 rows from row 10 gives a rectangle at
  // 30, 5 high.
  for (const RowBand& band : bands) rects.push_back({x, y + band.first, back_.width(), band.count});
  if (IsWideXrgb(out)) {
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) {
      shown_.Forget();
      return false;
    }
    for (const RowBand& band : bands) WidenRows(back_, out, x, y, band.first, band.count);
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  } else {
    for (std::size_t i = 0; i < bands.size(); ++i) {
      SDL_Rect from{0, bands[i].first, back_.width(), bands[i].count};
      // A copy, because SDL_BlitSurface writes the clipped rectangle back into its target, and
      // rects is still needed for the update.
      SDL_Rect to = rects[i];
      if (SDL_BlitSurface(backView_.get(), &from, out, &to) != 0) {
        shown_.Forget();
        return false;
      }
    }
  }
  if (SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size())) == 0) return true;
  shown_.Forget();
  return false;
}

void SdlDisplay::Flip() {
  if (path_ == PresentPath::WindowSurface) {
    PresentToSurface();
    return;
  }
  // A renderer reset (driver restart, some full-screen switches) loses the texture:
  // make a new one and try once more; until it works CanDraw says no.
  if (Present()) return;
  // The failed try made shown_ forget, so the second one uploads the frame again instead of
  // skipping it.
  if (MakeTexture()) Present();
}

void SdlDisplay::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlDisplay::FullScreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlDisplay::SetTitle(std::string_view gbkTitle) {
  SDL_SetWindowTitle(window_.get(), GbkToUtf8(gbkTitle).c_str());
}

Point SdlDisplay::WindowToSurface(int x, int y) const {
  // Mouse positions come in window units, which on a high-density screen can differ from output
  // pixels, so the box is worked out from the window size.
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  Rect box = LetterboxRect(width, height, back_.width(), back_.height());
  return OutputToSurface({x, y}, box, back_.width(), back_.height());
}

}  // namespace xv::platform
