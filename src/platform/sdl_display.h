// The display on SDL2: a window (or desktop full screen) showing the RGB565 back surface scaled
// with its aspect kept and black bars around it, through a streaming texture with a GPU, or
// copied into the window surface when rendering would run on the processor (ChoosePresentPath).
#pragma once

#include <memory>

#include "platform/display.h"
#include "platform/shown_frame.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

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
  PresentPath presentPath() const { return path_; }

 private:
  struct WindowDeleter { void operator()(SDL_Window* w) const; };
  struct RendererDeleter { void operator()(SDL_Renderer* r) const; };
  struct TextureDeleter { void operator()(SDL_Texture* t) const; };
  struct SurfaceDeleter { void operator()(SDL_Surface* s) const; };

  bool MakeTexture();
  bool Present();
  bool PresentToSurface();
  bool PresentTexture();
  bool PresentScaled(SDL_Surface* out, const Rect& box);
  bool PresentChangedRows(SDL_Surface* out, int x, int y);
  static int WatchWindowEvents(void* self, SDL_Event* event);

  PresentPath path_ = PresentPath::StreamingTexture;

  BackSurface back_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  // The window-surface path: the back surface as an SDL surface, and a copy of it in the
  // window's format for scaling (only when the window is not 800x600).
  std::unique_ptr<SDL_Surface, SurfaceDeleter> backView_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> converted_;
  // What the window shows; a frame like it is not shown again. Forgotten when the window is
  // uncovered, resized or hands out another surface.
  ShownFrame shown_;
  SDL_Surface* shownSurface_ = nullptr;
};

}  // namespace xv::platform
