#include "platform/display.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace xv::platform {

BackSurface::BackSurface(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pitch_(width_),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void BackSurface::Fill(std::uint16_t color) {
  // Every frame starts with a clear to black: one block write, whatever the build's optimisation.
  if ((color >> 8) == (color & 0xFF)) {
    if (!pixels_.empty()) std::memset(pixels_.data(), color & 0xFF, pixels_.size() * sizeof(std::uint16_t));
    return;
  }
  std::fill(pixels_.begin(), pixels_.end(), color);
}

Rect LetterboxRect(int outputWidth, int outputHeight, int surfaceWidth, int surfaceHeight) {
  if (outputWidth <= 0 || outputHeight <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0) return {};
  // Compare outputWidth/outputHeight with surfaceWidth/surfaceHeight without rounding.
  long long wide = static_cast<long long>(outputWidth) * surfaceHeight;
  long long tall = static_cast<long long>(outputHeight) * surfaceWidth;
  Rect box;
  if (wide > tall) {  // bars left and right
    box.height = outputHeight;
    box.width = static_cast<int>(tall / surfaceHeight);
  } else {  // bars above and below (or none)
    box.width = outputWidth;
    box.height = static_cast<int>(wide / surfaceWidth);
  }
  box.width = std::max(box.width, 1);
  box.height = std::max(box.height, 1);
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

Point OutputToSurface(Point output, const Rect& box, int surfaceWidth, int surfaceHeight) {
  if (box.width <= 0 || box.height <= 0) return {};
  long long x = static_cast<long long>(output.x - box.x) * surfaceWidth / box.width;
  long long y = static_cast<long long>(output.y - box.y) * surfaceHeight / box.height;
  // A point on a bar belongs to the nearest edge of the picture.
  x = std::clamp<long long>(x, 0, surfaceWidth - 1);
  y = std::clamp<long long>(y, 0, surfaceHeight - 1);
  return {static_cast<int>(x), static_cast<int>(y)};
}

PresentPath ChoosePresentPath(bool softwareRenderer, std::string_view glRenderer) {
  if (softwareRenderer) return PresentPath::WindowSurface;
  std::string lower(glRenderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Mesa's processor rasterisers, also behind zink ("zink (llvmpipe ...)"); swrast calls itself
  // "Software Rasterizer".
  for (std::string_view name : {"llvmpipe", "softpipe", "software"}) {
    if (lower.find(name) != std::string::npos) return PresentPath::WindowSurface;
  }
  return PresentPath::StreamingTexture;
}

}  // namespace xv::platform
