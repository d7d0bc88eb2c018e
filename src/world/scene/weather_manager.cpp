/*
 * Runs fields of small falling pictures over the map and decides which map shows which weather.
 * SetWeather picks a kind, and Build loads its pictures and scatters the particles; after that
 * Draw goes through ControlSnow, Update and Paint in that order. Particles are recycled in place,
 * so their number holds until the next SetWeather. The free functions at the end read the scene's
 * switches and the map tables to make, change or free the scene manager, so a pointer from
 * WeatherManager may be stale once UpdateSceneWeather has run.
 */
#include "world/scene/weather_manager.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "core/xv_log.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Both ends belong to the range, so a single map is written twice, as in {66, 66}.
struct WeatherMapRange {
  std::uint16_t first, last;
};

template <std::size_t N>
bool InWeatherRanges(const WeatherMapRange (&ranges)[N], std::uint16_t m) {
  for (const WeatherMapRange& r : ranges)
    if (m >= r.first && m <= r.last) return true;
  return false;
}

// MapWeatherDensity asks this table first, so a map added to the dense or middle table has no
// effect unless it is listed here too.
constexpr WeatherMapRange kSnowMaps[] = {
    {20, 24},       {66, 66},       {1000, 1000},   {1200, 1200},   {1300, 1308},   {1400, 1401},  {1500, 1500},
    {1602, 1603},   {1900, 1901},   {1907, 1907},   {2000, 2000},   {2100, 2102},   {2107, 2108},  {2200, 2201},
    {2203, 2203},   {2300, 2303},   {2400, 2402},   {2500, 2501},   {2800, 2803},   {2806, 2810},  {3000, 3000},
    {3100, 3100},   {3200, 3201},   {3300, 3306},   {3501, 3501},   {3701, 3701},   {4000, 4000},  {4100, 4100},
    {4200, 4200},   {4300, 4300},   {4400, 4400},   {4500, 4500},   {4600, 4600},   {5000, 5000},  {5100, 5100},
    {5200, 5200},   {6000, 6000},   {8000, 8000},   {8100, 8106},   {9122, 9122},   {9501, 9522},  {10100, 10102},
    {21000, 21007}, {22000, 22006},
};
constexpr WeatherMapRange kDenseSnowMaps[] = {{1400, 1401}, {2000, 2000}, {3200, 3201}, {9122, 9122}, {10100, 10102}};
constexpr WeatherMapRange kMiddleSnowMaps[] = {
    {20, 24},     {1000, 1000}, {1300, 1305}, {2800, 2803}, {3300, 3304},   {5000, 5000},
    {6000, 6000}, {8100, 8106}, {21000, 21007}, {22000, 22006},
};
constexpr WeatherMapRange kEveryWeatherMaps[] = {{1400, 1401}, {3200, 3202}, {9122, 9122}, {10100, 10109}};
// Maps that show every weather but kind 2.
constexpr WeatherMapRange kOutdoorWeatherMaps[] = {
    {66, 66},       {1000, 1000},   {1100, 1100},   {1200, 1200},   {1300, 1305},   {1500, 1502},   {1510, 1510},
    {1600, 1602},   {1700, 1700},   {1900, 1901},   {2000, 2000},   {2100, 2102},   {2108, 2108},   {2200, 2201},
    {2203, 2203},   {2300, 2303},   {2400, 2402},   {2449, 2449},   {2500, 2501},   {2800, 2803},   {2806, 2810},
    {3000, 3000},   {3100, 3100},   {3300, 3304},   {3400, 3400},   {3404, 3404},   {3500, 3502},   {3701, 3701},
    {3706, 3706},   {3800, 3800},   {3802, 3802},   {3809, 3809},   {4000, 4000},   {4100, 4100},   {4200, 4200},
    {4300, 4302},   {4500, 4501},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5000, 5000},   {5100, 5100},
    {5200, 5200},   {5301, 5302},   {6000, 6000},   {6100, 6100},   {6200, 6200},   {6301, 6301},   {6400, 6400},
    {6450, 6450},   {7000, 7000},   {7101, 7102},   {7201, 7202},   {7301, 7301},   {7303, 7303},   {7305, 7305},
    {8000, 8000},   {8100, 8106},   {9000, 9000},   {9121, 9121},   {9123, 9124},   {9501, 9524},   {10200, 10201},
    {10300, 10301}, {10307, 10307}, {10309, 10309}, {10400, 10400}, {10701, 10706}, {21000, 21009}, {22000, 22007},
};

// Pixels fallen in one cycle, by Variant. Kinds other than 10 draw Variants 0 to 4, which is why
// these tables have five entries.
constexpr std::array<std::int32_t, 5> kVariantFall = {60, 70, 80, 90, 100};
constexpr std::array<std::int32_t, 5> kVariantSwing = {2, 4, 6, 8, 10};
// How far below the view's top a particle must be before it may land, by Variant; density 1 uses
// kThinLanding instead.
constexpr std::array<std::int32_t, 5> kVariantLanding = {150, 250, 250, 400, 450};
constexpr std::int32_t kThinLanding = 350;
constexpr std::int32_t kViewWidth = 800, kViewHeight = 600;
constexpr std::int32_t kPieceFall = 60;
constexpr std::uint32_t kHastenedCycleMs = 3000;

// Pictures are laid out as rows of frames: a particle keeps its row from Build on, and Frame steps
// along it.
struct WeatherKindInfo {
  const char* archive;
  std::uint8_t rows, frames;
  std::array<std::int32_t, 3> counts;  // at density 1, 2, 3
  bool sine;
};

// Entry 0 is a filler so that the kind is the index. Callers must pass at most 10; SetWeather
// turns larger kinds away before they get here.
const WeatherKindInfo& KindInfo(std::uint8_t kind) {
  static const std::array<WeatherKindInfo, 11> kinds = {{
      {"", 0, 0, {0, 0, 0}, false},
      {"pic\\ItemNpc1.mrg", 5, 4, {200, 400, 700}, true},
      {"pic\\ItemNpc1.mrg", 5, 4, {200, 400, 700}, true},
      {"pic\\ItemNpc3.mrg", 5, 4, {200, 400, 700}, false},
      {"pic\\ItemNpc3.mrg", 5, 6, {8, 25, 50}, true},
      {"pic\\ItemNpc3.mrg", 5, 6, {8, 25, 50}, true},
      {"pic\\ItemNpc3.mrg", 5, 6, {8, 25, 50}, true},
      {"pic\\Twelve2.mrg", 5, 5, {200, 400, 700}, false},
      {"pic\\Twelve2.mrg", 5, 5, {200, 400, 700}, false},
      {"pic\\Twelve.mrg", 5, 5, {8, 25, 50}, false},
      {"pic\\ItemNpc6.mrg", 7, 6, {200, 200, 200}, true},
  }};
  return kinds[kind];
}

// Row and frame count from 0. Kinds 3, 7 and 8 have one picture per row at frame 0 but share the
// later ones: row 2 gives rain3 at frame 0 and rain11 at frame 1, the same as row 0 does there.
std::string WeatherPictureName(std::uint8_t kind, int r, int f) {
  const auto n = [](int v) { return std::to_string(v); };
  switch (kind) {
    case 1:
    case 2:
      return "snow" + n(r + 1) + "_" + n(f + 1);
    case 3:
      return f == 0 ? "rain" + n(r + 1) : "rain" + n(f + 10);
    case 4:
    case 5:
    case 6: {
      const char* stem = kind == 4 ? "leaf" : kind == 5 ? "flower" : "maple";
      // Row 2 gives leaf3 at frame 0 and, from 10 * 2 + 10 + 3, leaf33 at frame 3.
      return f == 0 ? stem + n(r + 1) : stem + n(10 * r + 10 + f);
    }
    case 7:
    case 8: {
      const char* stem = kind == 7 ? "Ice" : "Flame";
      return f == 0 ? stem + n(r + 1) : stem + n(f + 10);
    }
    case 9: {
      // First picture number per frame, to which the row is added: row 1 at frame 2 is 1 + 39, so
      // Twelve40. Frames 1 and 4 share their pictures.
      constexpr std::array<int, 5> offsets = {31, 35, 39, 42, 35};
      return "Twelve" + n(r + offsets[static_cast<std::size_t>(f)]);
    }
    default:
      return "Piece0" + n(r + 1) + "0" + n(f);
  }
}

std::int32_t RoundWeather(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

std::unique_ptr<TB_WeatherManager>& WeatherManagerInstance() {
  static std::unique_ptr<TB_WeatherManager> manager;
  return manager;
}

// Kept apart from the scene's manager because a manager holds one kind at a time; burst pieces can
// so run alongside falling weather.
std::unique_ptr<TB_WeatherManager>& BallWeatherInstance() {
  static std::unique_ptr<TB_WeatherManager> manager;
  return manager;
}

}  // namespace

// Both are defined here, where Tqe_Mem8bit is complete: the header just forward-declares it, and
// unique_ptr needs the full type to delete the pictures.
TB_WeatherManager::TB_WeatherManager() = default;
TB_WeatherManager::~TB_WeatherManager() = default;

// A source from SetRandomSource is used as it answers, so it must keep to 0..n-1: results index
// the Variant tables.
std::int32_t TB_WeatherManager::Random(std::int32_t n) {
  if (n <= 0) return 0;
  if (randomSource_) return randomSource_(n);
  // A plain linear congruential step, enough for where snowflakes fall.
  seed_ = seed_ * 1664525u + 1013904223u;
  // Scales the seed to 0..n-1 by keeping the top half of the product: a seed of 2^31 with n = 150
  // gives 75.
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
}

WeatherFrame TB_WeatherManager::CurrentFrame() const {
  WeatherFrame frame;
  frame.now = FrameClock;
  if (const Tqe_MapCtrl* view = MapView()) {
    frame.viewX = view->OriginX;
    frame.viewY = view->OriginY;
  }
  if (const auto& hastened = WeatherPortSet().hastenedBattle) frame.hastenedBattle = hastened();
  return frame;
}

void TB_WeatherManager::SetWeather(std::uint8_t kind, std::int32_t density) {
  kind_ = kind;
  if (kind == 0) {
    // Dropping the particles is enough to stop the weather; the density passed with kind 0 is not
    // read.
    elements_.clear();
    return;
  }
  if (kind > 10) return;
  archive_ = KindInfo(kind).archive;
  Build(density, kind);
}

// archive_ must already name the kind's archive. Fills pictures_ row by row, so that Paint finds a
// picture at Row * frames + Frame.
void TB_WeatherManager::LoadPictures(std::uint8_t kind) {
  const WeatherKindInfo& info = KindInfo(kind);
  pictures_.clear();
  pictureFrames_ = info.frames;
  std::optional<Tqe_MrgFile> opened;
  try {
    opened.emplace(archive_);
  } catch (const ArchiveError& e) {
    // A broken archive leaves the kind without pictures: the weather runs unseen.
    LogError(std::string("TB_WeatherManager: ") + e.what());
    pictures_.resize(static_cast<std::size_t>(info.rows) * info.frames);
    return;
  }
  Tqe_MrgFile& archive = *opened;
  for (int r = 0; r < info.rows; ++r)
    for (int f = 0; f < info.frames; ++f) {
      // A missing picture leaves its place empty: that particle simply does not show.
      std::unique_ptr<Tqe_Mem8bit> picture;
      const std::int32_t entry = archive.MrgIndexOf(WeatherPictureName(kind, r, f));
      if (entry >= 0) {
        picture = std::make_unique<Tqe_Mem8bit>();
        archive.MrgSeek(entry, 0);
        if (picture->LoadFromMrg(archive, entry)) {
          picture->SetKeyMask(1);
          picture->SetKeyColour(0);
        } else {
          picture.reset();
        }
      }
      // Pushed even when null, since a skipped place would shift the later pictures to wrong rows
      // and frames.
      pictures_.push_back(std::move(picture));
    }
}

// Kind 10 takes its first count whatever the density, which makes two burst groups of 100. For
// other kinds a density outside 1 to 3 returns before pictures or particles change.
void TB_WeatherManager::Build(std::int32_t density, std::uint8_t k) {
  const WeatherKindInfo& info = KindInfo(k);
  if (k != 10 && (density < 1 || density > 3)) return;
  const std::size_t count = static_cast<std::size_t>(info.counts[static_cast<std::size_t>(k == 10 ? 0 : density - 1)]);
  density_ = density;
  // Left at 1.0, the table gives a kind without sine a constant sideways offset of Swing. The sine
  // version is one full turn over 0..1000, with its peak at entry 250.
  wave_.assign(kWaveEntries, 1.0);
  if (info.sine)
    for (std::size_t i = 0; i < kWaveEntries; ++i) wave_[i] = std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / 1000.0);
  LoadPictures(k);

  const WeatherFrame frame = buildFrameSet_ ? buildFrame_ : CurrentFrame();
  seed_ = frame.now ^ 0x9E3779B9u;
  elements_.assign(count, TB_WeatherElement{});
  for (std::size_t i = 0; i < count; ++i) {
    TB_WeatherElement& e = elements_[i];
    e.Index = static_cast<std::int32_t>(i);
    e.Kind = k;
    if (k == 10) {
      // The two groups wait at X 149..298 and 501..650, Y 168..237, in screen coordinates, until
      // Burst gives them a new place.
      e.BaseX = i <= 99 ? Random(150) + 149 : Random(150) + 501;
      e.BaseY = 237 - Random(70);
      e.Active = 0;
    } else {
      // Covers -200..999 across and -200..599 down from the view's origin, so the screen is filled
      // at once and scrolling meets particles already in the margin.
      e.BaseX = Random(kSpread) + frame.viewX - kMargin;
      e.BaseY = Random(800) + frame.viewY - kMargin;
    }
    e.X = e.BaseX;
    e.Y = e.BaseY;
    e.CycleStart = frame.now;
    e.Frame = 0;
    e.Density = static_cast<std::uint8_t>(density);
    // Density 1 keeps to the two slowest Variants. Kind 10 makes this draw too and then replaces
    // it, so a scripted source must supply both values.
    e.Variant = density == 1 ? Random(2) : Random(5);
    if (k == 10) e.Variant = Random(7);
    e.Row = static_cast<std::uint8_t>(e.Variant);
    if (k == 10) {
      // Variant reaches 6 in kind 10, past the five-entry tables, so Swing is drawn on its own and
      // Fall is fixed.
      e.Swing = kVariantSwing[static_cast<std::size_t>(Random(5))];
      e.Fall = kPieceFall;
    } else {
      e.Swing = kVariantSwing[static_cast<std::size_t>(e.Variant)];
      e.Fall = kVariantFall[static_cast<std::size_t>(e.Variant)];
    }
    switch (k) {
      case 1:
      case 2:
        e.CycleTime = 3000 + Random(500);
        e.FramePeriod = 1000 + Random(500);
        break;
      case 4:
      case 5:
      case 6:
      case 9:
        e.CycleTime = 600 + Random(4000);
        e.FramePeriod = 1500 + Random(800);
        break;
      case 10:
        e.CycleTime = 600 + Random(1000);
        e.FramePeriod = 1500 + Random(800);
        break;
      default:
        e.CycleTime = 50 + Random(150);
        e.FramePeriod = 200 + Random(300);
        break;
    }
  }
}

// Group 1 is elements 0..99 and group 2 is 100..199; the size test makes a higher group do
// nothing. A group still in flight starts over.
void TB_WeatherManager::Burst(std::uint8_t group, std::int32_t x, std::int32_t y) {
  if (kind_ != 10 || group == 0) return;
  const std::uint32_t now = buildFrameSet_ ? buildFrame_.now : FrameClock;
  const std::size_t first = kBurstGroup * (group - 1u);
  for (std::size_t i = first; i < first + kBurstGroup && i < elements_.size(); ++i) {
    TB_WeatherElement& e = elements_[i];
    e.Active = 1;
    e.CycleStart = now;
    e.Frame = 0;
    e.BaseX = x + Random(150);
    e.BaseY = y - Random(70);
  }
}

// Starts and stops just kind 1, so another weather runs on untouched. In a mini game, snow already
// falling is not stopped.
void TB_WeatherManager::ControlSnow(const SceneSnowState& scene) {
  if (scene.battleWeather) return;
  const bool snowing = scene.weatherEnabled && scene.hourAllowed && HasWeather != 0;
  if (kind_ == 0 && snowing)
    SetWeather(1, MapWeatherDensity(scene.mapId));
  else if (kind_ == 1 && !snowing && !scene.miniGame)
    SetWeather(0, 2);
}

// Steps through the pictures over FramePeriod, then recycles the particle. UpdateOne has already
// turned away a now before CycleStart, so the unsigned difference cannot wrap.
void TB_WeatherManager::Animate(TB_WeatherElement& e, const WeatherFrame& frame) {
  const double s = static_cast<double>(frame.now - e.CycleStart) / (e.FramePeriod > 0 ? e.FramePeriod : 1);
  if (s > 1.0) {
    e.CycleStart = frame.now;
    e.Landed = 0;
    if (e.Kind == 10) {
      e.Active = 0;
    } else {
      // Puts the particle 0 to 199 pixels above the present view's top, so it falls in from
      // outside the screen.
      e.BaseX = Random(kSpread) + frame.viewX - kMargin;
      e.BaseY = frame.viewY - Random(kMargin);
    }
    e.X = e.BaseX;
    e.Y = e.BaseY;
    e.Frame = 0;
    return;
  }
  // s ends at 1, so kind 10 reaches 11 / 2 = 5, the last of its six frames; the other kinds stop
  // at frame 3.
  if (e.Kind == 10)
    e.Frame = static_cast<std::uint8_t>(RoundWeather(s * 11) / 2);
  else
    e.Frame = static_cast<std::uint8_t>(RoundWeather(s * 10) / 3 > 3 ? 3 : RoundWeather(s * 10) / 3);
}

// CycleStart serves two clocks: the fall while a particle is in the air and the pictures once it
// has landed. Kind 10 runs both from the same start.
void TB_WeatherManager::UpdateOne(TB_WeatherElement& e, const WeatherFrame& frame) {
  if (e.Kind < 1 || e.Kind > 10 || frame.now < e.CycleStart) return;
  if (e.Landed) {
    Animate(e, frame);
    return;
  }
  if (e.Kind == 10) Animate(e, frame);
  // The cut stays in the element: 3499 becomes 499 and is then left alone. A cycle of exactly 3000
  // is not cut, so this cannot bring CycleTime to 0.
  if (frame.hastenedBattle && e.CycleTime > static_cast<std::int32_t>(kHastenedCycleMs))
    e.CycleTime -= static_cast<std::int32_t>(kHastenedCycleMs);
  double t = static_cast<double>(frame.now - e.CycleStart) / (e.CycleTime > 0 ? e.CycleTime : 1);
  // The next stretch starts where the last one ended; without the new BaseY the particle would
  // jump back up as t returns to 0.
  if (t > 1.0) {
    e.CycleStart = frame.now;
    e.BaseY = e.Y;
    t = 0;
  }
  // Wraps the base to follow a scrolling view: with viewX = 1000, a BaseX of 2001 becomes 801 and
  // 799 becomes 1999. It shifts once per update, so after a long jump particles catch up over
  // several frames.
  if (e.Kind <= 9) {
    if (e.BaseX > frame.viewX + kViewWidth + kMargin)
      e.BaseX -= kSpread;
    else if (e.BaseX < frame.viewX - kMargin)
      e.BaseX += kSpread;
    if (e.BaseY < frame.viewY - kMargin) e.BaseY += 800;
  }
  // t is 0..1 here, so phase fits the 1001 entries. At t = 0.25 a sine kind is a full Swing to the
  // right and, with Fall 60, 15 pixels down.
  const std::size_t phase = static_cast<std::size_t>(RoundWeather(t * 1000));
  const double wave = phase < wave_.size() ? wave_[phase] : 1.0;
  e.X = e.BaseX + RoundWeather(wave * e.Swing);
  e.Y = e.BaseY + RoundWeather(e.Fall * t);
  if (e.Kind == 10) {
    if (e.Y > kViewHeight) e.Active = 0;
    return;
  }
  const std::int32_t landing = e.Density == 1 ? kThinLanding : kVariantLanding[static_cast<std::size_t>(e.Variant)];
  // Past its landing line a particle settles with a chance of 1 in 50 per update, which scatters
  // the resting heights. The new CycleStart begins the picture clock, and X and Y stay put until
  // Animate recycles it.
  if (e.Y - frame.viewY > landing && Random(50) == 0) {
    e.Landed = 1;
    e.CycleStart = frame.now;
  }
}

void TB_WeatherManager::Update(const WeatherFrame& frame) {
  for (TB_WeatherElement& e : elements_)
    if (e.Kind != 10 || e.Active) UpdateOne(e, frame);
}

// Positions come from the last Update, so pass the view origin that Update was given, or the field
// shifts against the map.
void TB_WeatherManager::Paint(Tqe_PlainPic& target, std::int32_t viewX, std::int32_t viewY) const {
  if (kind_ < 1 || kind_ > 10 || !target.Allocated()) return;
  for (const TB_WeatherElement& e : elements_) {
    if (kind_ == 10 && !e.Active) continue;
    // Testing Frame against pictureFrames_ keeps a large frame from reading into the next row.
    const std::size_t at = static_cast<std::size_t>(e.Row) * pictureFrames_ + e.Frame;
    if (e.Frame >= pictureFrames_ || at >= pictures_.size() || !pictures_[at] || !pictures_[at]->Allocated()) continue;
    if (kind_ == 10)
      target.DrawTo(e.X, e.Y, *pictures_[at], 1);
    else
      target.DrawTo(e.X - viewX, e.Y - viewY, *pictures_[at], 1);
  }
}

// Snow control comes first, so newly built particles are moved and drawn in the same frame.
void TB_WeatherManager::Draw() {
  ++drawnFrames_;
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) {
    ControlSnow(SceneSnowState{scene->BattleWeather != 0, scene->WeatherEnabled != 0, SnowHour(scene->DoubleHour),
                               scene->SceneKind == kSceneMiniGame, scene->MapId});
  }
  const WeatherFrame frame = CurrentFrame();
  Update(frame);
  if (ScreenPicturesExist()) Paint(ScreenPic(), frame.viewX, frame.viewY);
}

TB_WeatherManager* WeatherManager() { return WeatherManagerInstance().get(); }

TB_WeatherManager& CreateWeatherManager() {
  auto& manager = WeatherManagerInstance();
  if (!manager) manager = std::make_unique<TB_WeatherManager>();
  return *manager;
}

void FreeWeatherManager() { WeatherManagerInstance().reset(); }

TB_WeatherManager* BallWeatherManager() { return BallWeatherInstance().get(); }

TB_WeatherManager& CreateBallWeatherManager() {
  auto& manager = BallWeatherInstance();
  if (!manager) manager = std::make_unique<TB_WeatherManager>();
  return *manager;
}

void FreeBallWeatherManager() { BallWeatherInstance().reset(); }

bool MapHasWeather(std::uint16_t m) { return InWeatherRanges(kSnowMaps, m); }

// Map 1400 gives 3, map 1305 gives 2, map 1306 gives 1, and map 22007, outside the snow table,
// gives 0.
std::uint8_t MapWeatherDensity(std::uint16_t m) {
  if (!MapHasWeather(m)) return 0;
  if (InWeatherRanges(kDenseSnowMaps, m)) return 3;
  if (InWeatherRanges(kMiddleSnowMaps, m)) return 2;
  return 1;
}

bool WeatherAllowedOnMap(std::uint16_t m, std::uint8_t kind) {
  if (InWeatherRanges(kEveryWeatherMaps, m)) return true;
  return kind != 2 && InWeatherRanges(kOutdoorWeatherMaps, m);
}

bool WeatherAllowedHere(std::uint8_t kind) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && WeatherAllowedOnMap(scene->MapId, kind);
}

bool SnowHour(std::uint8_t h) { return h == 0 || h == 1 || h == 5 || h == 6 || h == 7 || h == 11; }

bool WeatherHourAllowed() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && SnowHour(scene->DoubleHour);
}

void UpdateSceneWeather(std::uint16_t m) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const bool enabled = scene != nullptr && scene->WeatherEnabled != 0;
  if (WeatherHourAllowed() && enabled && MapHasWeather(m)) {
    CreateWeatherManager().SetWeather(1, MapWeatherDensity(m));
    return;
  }
  if (TB_WeatherManager* weather = WeatherManager()) {
    // With the switch on, the manager goes when the hour or map rules snow out; with it off it
    // stays, emptied.
    if (enabled)
      FreeWeatherManager();
    else
      weather->SetWeather(0, 2);
  }
}

void ChangeSceneWeather(std::uint16_t m) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  TB_WeatherManager* weather = WeatherManager();
  if (scene == nullptr || scene->BattleWeather != 0 || weather == nullptr) return;
  if (weather->Kind() == 1) {
    UpdateSceneWeather(m);
    // Fetched again because UpdateSceneWeather may have freed the manager. ControlSnow stops snow
    // whose HasWeather is 0, so the record must follow the new map.
    if (TB_WeatherManager* still = WeatherManager()) still->HasWeather = MapHasWeather(m) ? 1 : 0;
    return;
  }
  const ServerWeather announced = AnnouncedWeather();
  if (WeatherAllowedOnMap(m, announced.kind)) {
    weather->SetWeather(announced.kind, announced.intensity);
    if (scene->ThunderOn) scene->ThunderTick = FrameClock;
  } else {
    weather->SetWeather(0, 2);
    scene->ThunderTick = 0;
  }
}

void LoadSceneWeather(std::uint16_t ownMap, bool holdsSnowCharm) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  if (ownMap >= 10804 && ownMap <= 10852 && holdsSnowCharm) {
    // Saves the switch before forcing it on: 1 means it was on, 2 that it was off. Being nonzero,
    // the value also keeps ControlSnow and ChangeSceneWeather away from this snow.
    scene->BattleWeather = scene->WeatherEnabled ? 1 : 2;
    scene->WeatherEnabled = 1;
    CreateWeatherManager().SetWeather(1, 3);
  } else if (scene->BattleWeather == 1 || scene->BattleWeather == 2) {
    // The switch must be restored before UpdateSceneWeather, which reads it to choose between
    // snowing, freeing and emptying.
    scene->WeatherEnabled = scene->BattleWeather == 1 ? 1 : 0;
    UpdateSceneWeather(ownMap);
    scene->BattleWeather = 0;
  }
}

ServerWeather& AnnouncedWeather() {
  static ServerWeather weather;
  return weather;
}

WeatherPorts& WeatherPortSet() {
  static WeatherPorts ports;
  return ports;
}

void ResetWeatherForTests() {
  FreeWeatherManager();
  AnnouncedWeather() = ServerWeather{};
  WeatherPortSet() = WeatherPorts{};
}

}  // namespace xv
