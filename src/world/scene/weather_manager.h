// The scene's weather manager (TB_WeatherManager): one instance, made when first asked for. It
// keeps the weather kind the scene draws and how it was set; its particles come later.
#pragma once

#include <cstdint>

namespace xv {

class TB_WeatherManager {
 public:
  // Kinds 7, 8 and 9 are the battleground skills' weathers, 10 the zodiac band; mode 1 indoors,
  // 2 outside.
  void SetWeather(std::uint8_t kind, std::uint8_t mode);
  std::uint8_t Kind() const { return kind_; }
  std::uint8_t Mode() const { return mode_; }
  // The weather's frame over the scene; until the particles exist it only counts the frames.
  void Draw() { ++drawnFrames_; }
  std::uint32_t DrawnFrames() const { return drawnFrames_; }

 private:
  std::uint8_t kind_ = 0, mode_ = 0;
  std::uint32_t drawnFrames_ = 0;
};

// The one manager, none until made.
TB_WeatherManager* WeatherManager();
TB_WeatherManager& CreateWeatherManager();
void FreeWeatherManager();

}  // namespace xv
