// The scene's weather (TB_WeatherManager): a field of small falling pictures in map space that
// scrolls with the view, one manager per scene reached through a global, plus the map tables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace xv {

class Tqe_Mem8bit;
class Tqe_PlainPic;

// One falling picture (or, in kind 10, one burst piece in screen space).
struct TB_WeatherElement {
  std::uint8_t Density = 0;
  std::uint8_t Landed = 0;
  std::int32_t FramePeriod = 0;
  std::int32_t Index = 0;
  std::uint8_t Kind = 0;
  std::int32_t BaseX = 0, BaseY = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t Variant = 0;
  std::int32_t Swing = 0;
  std::int32_t Fall = 0;
  std::uint8_t Row = 0, Frame = 0;
  std::uint32_t CycleStart = 0;
  std::int32_t CycleTime = 0;
  std::uint8_t Active = 0;
};

// What one frame's update needs from the scene.
struct WeatherFrame {
  std::uint32_t now = 0;
  std::int32_t viewX = 0, viewY = 0;
  // A battle of kind 3 on fields 5633..5640 runs: long cycles are shortened as they go.
  bool hastenedBattle = false;
};

// What the snow control reads from the scene.
struct SceneSnowState {
  bool battleWeather = false;
  bool weatherEnabled = false;
  bool hourAllowed = false;
  bool miniGame = false;
  std::uint16_t mapId = 0;
};

class TB_WeatherManager {
 public:
  static constexpr std::int32_t kSpread = 1200;
  static constexpr std::int32_t kMargin = 200;
  static constexpr std::size_t kWaveEntries = 1001;
  static constexpr std::size_t kBurstGroup = 100;

  TB_WeatherManager();
  ~TB_WeatherManager();
  TB_WeatherManager(const TB_WeatherManager&) = delete;
  TB_WeatherManager& operator=(const TB_WeatherManager&) = delete;

  // Kind 0 empties the particles; 1..10 load the kind's pictures and build; other kinds only
  // change Kind. The same kind again builds anew.
  void SetWeather(std::uint8_t kind, std::int32_t density);
  // Per frame: the scene snow turned on or off, the particles moved and drawn on the screen.
  void Draw();
  // Kind 10 only: the 100 pieces of group g (1-based) fly out of (x, y).
  void Burst(std::uint8_t group, std::int32_t x, std::int32_t y);

  // The three steps of Draw, for callers that hold their own frame.
  void ControlSnow(const SceneSnowState& scene);
  void Update(const WeatherFrame& frame);
  void Paint(Tqe_PlainPic& target, std::int32_t viewX, std::int32_t viewY) const;

  std::uint8_t Kind() const { return kind_; }
  std::int32_t Density() const { return density_; }
  const std::vector<TB_WeatherElement>& Elements() const { return elements_; }
  std::vector<TB_WeatherElement>& Elements() { return elements_; }
  const std::vector<double>& WaveTable() const { return wave_; }
  const char* ArchiveName() const { return archive_; }
  std::uint32_t DrawnFrames() const { return drawnFrames_; }
  // The scene-change code's record of whether the current map has scene snow.
  std::uint8_t HasWeather = 0;

  // Uniform over 0..n-1 (n > 0). The generator is the manager's own, re-seeded at each build;
  // tests hand in a scripted one.
  std::int32_t Random(std::int32_t n);
  void SetRandomSource(std::function<std::int32_t(std::int32_t n)> source) { randomSource_ = std::move(source); }
  // Where the first particles are placed and when they start (the view and frame tick).
  void SetBuildFrame(const WeatherFrame& frame) { buildFrame_ = frame; buildFrameSet_ = true; }

 private:
  void Build(std::int32_t density, std::uint8_t kind);
  void LoadPictures(std::uint8_t kind);
  void UpdateOne(TB_WeatherElement& e, const WeatherFrame& frame);
  void Animate(TB_WeatherElement& e, const WeatherFrame& frame);
  WeatherFrame CurrentFrame() const;

  const char* archive_ = "";
  std::vector<TB_WeatherElement> elements_;
  std::vector<std::unique_ptr<Tqe_Mem8bit>> pictures_;  // rows x frames, null where missing
  std::size_t pictureFrames_ = 0;
  std::vector<double> wave_;
  std::uint8_t kind_ = 0;
  std::int32_t density_ = 0;
  std::uint32_t drawnFrames_ = 0;
  std::uint32_t seed_ = 1;
  std::function<std::int32_t(std::int32_t)> randomSource_;
  WeatherFrame buildFrame_;
  bool buildFrameSet_ = false;
};

// The one scene manager, none until made.
TB_WeatherManager* WeatherManager();
TB_WeatherManager& CreateWeatherManager();
void FreeWeatherManager();
// The ball window's own manager of burst pieces (kind 10), made and freed by that window and
// drawn after the scene's.
TB_WeatherManager* BallWeatherManager();
TB_WeatherManager& CreateBallWeatherManager();
void FreeBallWeatherManager();

// The map tables of scene snow and of the weathers a map shows.
bool MapHasWeather(std::uint16_t mapId);
std::uint8_t MapWeatherDensity(std::uint16_t mapId);
bool WeatherAllowedOnMap(std::uint16_t mapId, std::uint8_t kind);
// The same for the scene's current map.
bool WeatherAllowedHere(std::uint8_t kind);
// The double-hours of scene snow: 0, 1, 5, 6, 7 and 11.
bool SnowHour(std::uint8_t doubleHour);
bool WeatherHourAllowed();

// The scene snow of a map (its hours, the scene's switch and the map's list).
void UpdateSceneWeather(std::uint16_t mapId);
// A scene change or a portal onto the map: the scene snow follows the map, any other weather
// is the one the server announced, where the map shows it. Left alone while a battle set it.
void ChangeSceneWeather(std::uint16_t mapId);
// A picture scene's load: the snow charm's maps snow heavily, and the weather switch saved
// for them is put back on the maps after.
void LoadSceneWeather(std::uint16_t ownMap, bool holdsSnowCharm);

// The server's weather of the day (kind 0 = none) and its intensity, kept over scene changes.
struct ServerWeather {
  std::uint8_t kind = 0;
  std::uint8_t intensity = 0;
};
ServerWeather& AnnouncedWeather();

// Ports of the weather to layers above the world.
struct WeatherPorts {
  // A battle of kind 3 on fields 5633..5640 runs.
  std::function<bool()> hastenedBattle;
};
WeatherPorts& WeatherPortSet();
void ResetWeatherForTests();

}  // namespace xv
