#include "platform/sdl_display.h"

#include <SDL.h>

#include <string>

#include "platform/backend.h"
#include "platform/code_page.h"

namespace xv::platform {

void SdlDisplay::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlDisplay::RendererDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlDisplay::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

SdlDisplay::SdlDisplay() : back_(kScreenWidth, kScreenHeight) {
  window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                 kScreenHeight, SDL_WINDOW_RESIZABLE));
  if (!window_) throw PlatformError(std::string("cannot open the window: ") + SDL_GetError());
  // Smooth scaling reads better than uneven pixel doubling at full-screen sizes.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw PlatformError(std::string("cannot draw in the window: ") + SDL_GetError());
  if (!MakeTexture()) throw PlatformError(std::string("cannot make the screen texture: ") + SDL_GetError());
}

SdlDisplay::~SdlDisplay() = default;

bool SdlDisplay::MakeTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   back_.width(), back_.height()));
  return texture_ != nullptr;
}

bool SdlDisplay::CanDraw() const {
  if (!texture_) return false;
  Uint32 flags = SDL_GetWindowFlags(window_.get());
  return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlDisplay::Present() {
  if (!texture_) return false;
  if (SDL_UpdateTexture(texture_.get(), nullptr, back_.pixels(),
                        back_.pitch() * static_cast<int>(sizeof(std::uint16_t))) != 0) {
    return false;
  }
  int outputWidth = 0, outputHeight = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight) != 0) return false;
  Rect box = LetterboxRect(outputWidth, outputHeight, back_.width(), back_.height());
  SDL_Rect target{box.x, box.y, box.width, box.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  if (SDL_RenderClear(renderer_.get()) != 0) return false;
  if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target) != 0) return false;
  SDL_RenderPresent(renderer_.get());
  return true;
}

void SdlDisplay::Flip() {
  // A renderer reset (driver restart, some full-screen switches) loses the texture:
  // make a new one and try once more; until it works CanDraw says no.
  if (Present()) return;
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
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  Rect box = LetterboxRect(width, height, back_.width(), back_.height());
  return OutputToSurface({x, y}, box, back_.width(), back_.height());
}

}  // namespace xv::platform
