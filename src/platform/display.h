// The game's picture: an 800x600 RGB565 back surface that the game draws on and the display
// presents (in a window or full screen, scaled with its aspect kept).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace xv::platform {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Pixels are RGB 5-6-5; rows are `pitch` pixels apart.
class BackSurface {
 public:
  BackSurface(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return pitch_; }
  std::uint16_t* pixels() { return pixels_.data(); }
  const std::uint16_t* pixels() const { return pixels_.data(); }
  std::uint16_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * pitch_; }
  const std::uint16_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * pitch_; }
  void Fill(std::uint16_t color);

 private:
  int width_;
  int height_;
  int pitch_;
  std::vector<std::uint16_t> pixels_;
};

class Display {
 public:
  virtual ~Display() = default;

  virtual BackSurface& Back() = 0;
  // False while nothing can be shown (window minimised or hidden, renderer lost):
  // the frame loop then skips drawing but keeps its tick.
  virtual bool CanDraw() const = 0;
  // Presents the back surface; its content stays as it was.
  virtual void Flip() = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool FullScreen() const = 0;
  virtual void SetTitle(std::string_view gbkTitle) = 0;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The largest rectangle of the surface's aspect centred in the output, for scaling.
Rect LetterboxRect(int outputWidth, int outputHeight, int surfaceWidth, int surfaceHeight);
// A point of the output (window) as a point of the surface shown in `box`, kept on the surface.
Point OutputToSurface(Point output, const Rect& box, int surfaceWidth, int surfaceHeight);

// How a frame reaches the window. A renderer that rasterises on the processor (SDL's own software
// renderer, or OpenGL on Mesa's llvmpipe, softpipe or swrast) adds a textured, scaled draw and its
// worker threads to the frame; copying into the window surface is then far cheaper. With a GPU the
// streaming texture hands the scaling to it.
enum class PresentPath { StreamingTexture, WindowSurface };
// `softwareRenderer`: the renderer says it is software; `glRenderer`: GL_RENDERER of an OpenGL
// renderer's context (empty for others).
PresentPath ChoosePresentPath(bool softwareRenderer, std::string_view glRenderer);

}  // namespace xv::platform
