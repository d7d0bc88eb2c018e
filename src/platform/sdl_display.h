// The display on SDL2: a window (or desktop full screen) showing the RGB565 back surface
// through a streaming texture, scaled with its aspect kept and black bars around it.
#pragma once

#include <memory>

#include "platform/display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace xv::platform {

class SdlDisplay : public Display {
 public:
  // Needs SDL's video subsystem; throws PlatformError when no window can be made.
  SdlDisplay();
  ~SdlDisplay() override;

  BackSurface& Back() override { return back_; }
  bool CanDraw() const override;
  void Flip() override;
  void SetFullScreen(bool fullScreen) override;
  bool FullScreen() const override;
  void SetTitle(std::string_view gbkTitle) override;

  // A mouse position in window coordinates as a back-surface position.
  Point WindowToSurface(int x, int y) const;
  SDL_Window* window() const { return window_.get(); }

 private:
  struct WindowDeleter { void operator()(SDL_Window* w) const; };
  struct RendererDeleter { void operator()(SDL_Renderer* r) const; };
  struct TextureDeleter { void operator()(SDL_Texture* t) const; };

  bool MakeTexture();
  bool Present();

  BackSurface back_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
};

}  // namespace xv::platform
