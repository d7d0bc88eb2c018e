#include "world/scene/weather_manager.h"

#include <memory>

namespace xv {
namespace {

std::unique_ptr<TB_WeatherManager>& WeatherManagerInstance() {
  static std::unique_ptr<TB_WeatherManager> manager;
  return manager;
}

}  // namespace

void TB_WeatherManager::SetWeather(std::uint8_t kind, std::uint8_t mode) {
  kind_ = kind;
  mode_ = mode;
}

TB_WeatherManager* WeatherManager() { return WeatherManagerInstance().get(); }

TB_WeatherManager& CreateWeatherManager() {
  auto& manager = WeatherManagerInstance();
  if (!manager) manager = std::make_unique<TB_WeatherManager>();
  return *manager;
}

void FreeWeatherManager() { WeatherManagerInstance().reset(); }

}  // namespace xv
