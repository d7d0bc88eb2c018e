/*
 * Simulates firework rockets and their sparks in one list and draws them. Burst queues rockets
 * with staggered launch times; Update takes a rocket from waiting through rising to a source at
 * its top, which emits sparks several times and is then removed. Sparks carry their burst kind, 1
 * to 4, as their state. Positions follow from the start point and the time since T0, so Update
 * must run before Draw shows any movement. LiveCount has to match the list's length.
 */
#include "world/view/particle_system.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "core/single_instance.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "world/view/ods_fire.h"

namespace xv {
namespace {

// Negative z is up. At -10 per time unit a rocket passes -250 just after 25 units.
constexpr float kRocketSpeed = -10.0f, kTopZ = -250.0f, kGravity = 0.008f;
constexpr float kEmitEvery = 20.0f, kSourceLife = 400.0f, kSparkFrames = 20.0f;
constexpr int kSparksPerEmission = 50;
constexpr float kLaunchGap = 200.0f;
constexpr const char* kSparkNames[] = {"cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};
constexpr const char* kRocketName = "cfb002";

}  // namespace

TParticleSystem::TParticleSystem() {
  for (std::size_t i = 0; i < CosSin.size(); ++i) {
    // One entry per whole degree; Emit indexes it with 0..359.
    const double a = static_cast<double>(i) * std::numbers::pi / 180.0;
    CosSin[i] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
  }
  SparkPictures.fill(-1);
  RocketPictures.fill(-1);
  RandomInt = [](int bound) { return FireworkRandom(bound); };
  // Gives multiples of 1/1048576 from 0 up to but not including 1.
  RandomReal = [] { return FireworkRandom(1 << 20) / static_cast<double>(1 << 20); };
}

// One time unit is ten ticks of FrameClock; the speeds and lifetimes above are in these units.
float TParticleSystem::Now() const { return static_cast<float>(FrameClock / 10); }

// Looks at the scene from a slant: y counts half and height 0.866. With origin 0, y 200 and z -100
// give 100 - 86.6, rounded to 13.
std::pair<std::int32_t, std::int32_t> TParticleSystem::ScreenPoint(const Vec& p, std::int32_t originX,
                                                                   std::int32_t originY) {
  return {static_cast<std::int32_t>(std::nearbyint(p.x)) - originX,
          static_cast<std::int32_t>(std::nearbyint(0.5f * p.y + 0.866f * p.z)) - originY};
}

void TParticleSystem::Clear() {
  List.clear();
  LiveCount = 0;
}

void TParticleSystem::AddParticle(std::uint16_t colour, std::uint16_t burstKind, const Vec& position, float launchTime,
                                  float topZ) {
  // A full list drops the rocket silently; waiting rockets count towards the limit too.
  if (LiveCount >= MaxCount) return;
  Particle p;
  p.Colour = colour;
  p.BurstKind = burstKind;
  p.State = kWaiting;
  p.Pos = p.Start = position;
  p.Vel.z = kRocketSpeed;
  p.T0 = launchTime;
  p.TopZ = topZ;
  List.push_back(p);
  ++LiveCount;
}

void TParticleSystem::Burst(std::int32_t x, std::int32_t y, std::int32_t area, std::int32_t count) {
  if (area != 0 && area != 1) return;
  const float width = area == 0 ? 400.0f : 800.0f, height = area == 0 ? 150.0f : 400.0f;
  // y is doubled because ScreenPoint halves it again, which centres the area on the given point.
  const float cx = static_cast<float>(x) - width / 2, cy = 2.0f * static_cast<float>(y) - height / 2;
  const float now = Now();
  for (std::int32_t n = 1; n <= count; ++n) {
    // Picks one of 18 cells, six across and three down: 14 means column 2, row 2. The random reals
    // then shift the point by less than 10.
    const int d = RandomInt(18);
    const float sx = cx + static_cast<float>(d % 6) * width / 6 + static_cast<float>(RandomReal() * 10);
    const float sy = cy + static_cast<float>(d / 6) * height / 3 + static_cast<float>(RandomReal() * 10);
    // The remainders keep colours in 1..5 and kinds in 1..4: the fifth rocket gets colour 1, kind
    // 2, and starts 800 units after the first.
    AddParticle(static_cast<std::uint16_t>(n % 5 + 1), static_cast<std::uint16_t>(n % 4 + 1), {sx, sy, 0},
                now + static_cast<float>(n - 1) * kLaunchGap, kTopZ);
  }
}

// Adds up to 50 sparks at the source's top, fewer when MaxCount is reached.
void TParticleSystem::Emit(std::list<Particle>::iterator source) {
  constexpr float kSpeeds[] = {0.5f, 0.6f, 0.7f, 0.8f};
  if (source->BurstKind < 1 || source->BurstKind > 4) return;
  const float s = kSpeeds[source->BurstKind - 1];
  const float now = Now();
  // Sparks go right behind their source, so the running Update pass visits them next. List
  // insertion leaves the source's iterator valid.
  auto at = std::next(source);
  for (int i = 1; i <= kSparksPerEmission && LiveCount < MaxCount; ++i) {
    Particle p;
    p.State = source->BurstKind;
    p.T0 = now;
    p.Start = {source->Start.x, source->Start.y, source->TopZ};
    p.Pos = p.Start;
    // Spreads the sparks over picture rows 0 to 12.
    p.Row = static_cast<std::uint16_t>(i / 4);
    p.Colour = source->Colour;
    const auto& [c, sn] = CosSin[static_cast<std::size_t>(RandomInt(360))];
    p.Vel = {s * c, s * sn, -s};
    List.insert(at, p);
    ++LiveCount;
  }
}

// Advances one particle and moves the iterator on. The branches that erase set it themselves and
// return, since p is gone and a further step would skip a particle.
void TParticleSystem::UpdateOne(std::list<Particle>::iterator& at, float now) {
  Particle& p = *at;
  const float dt = now - p.T0;
  switch (p.State) {
    case kWaiting:
      if (now > p.T0) {
        p.State = kRising;
        p.T0 = now;
      }
      break;
    case kRising:
      p.Pos.z = p.Start.z + p.Vel.z * dt;
      if (p.Pos.z >= p.TopZ) break;
      p.State = kSource;
      // For a source T0 is the time of its last emission and Frame the time it became a source,
      // not a picture index.
      p.T0 = p.Frame = now;
      p.Pos = {p.Start.x, p.Start.y, p.TopZ};
      Emit(at);
      break;
    case kSource:
      if (dt > kEmitEvery) {
        p.T0 = now;
        Emit(at);
        if (now - p.Frame > kSourceLife) {
          // The source goes after its last emission.
          const auto next = std::next(at);
          List.erase(at);
          --LiveCount;
          at = next;
          return;
        }
      }
      break;
    case 1:
    case 2:
    case 3:
    case 4: {
      p.Frame = dt * 0.1f;
      // Gravity overtakes the upward speed: at 0.5 a spark is 10 above its start after 100 units
      // and 60 below it after 200.
      p.Pos = {p.Start.x + p.Vel.x * dt, p.Start.y + p.Vel.y * dt, p.Start.z + p.Vel.z * dt + 0.5f * kGravity * dt * dt};
      if (p.Pos.z > FloorZ || p.Frame > kSparkFrames) {
        at = List.erase(at);
        --LiveCount;
        return;
      }
      break;
    }
    default: break;
  }
  ++at;
}

void TParticleSystem::Update() {
  try {
    const float now = Now();
    for (auto at = List.begin(); at != List.end();) UpdateOne(at, now);
  } catch (const std::exception&) {
    // An exception, such as a failed allocation in Emit, drops the whole show instead of leaving
    // the caller to handle it.
    Clear();
  }
}

void TParticleSystem::LoadPictures() {
  if (picturesLoaded_) return;
  // Set before loading, so the names are looked up once even if a picture is not found.
  picturesLoaded_ = true;
  for (std::size_t i = 0; i < SparkPictures.size(); ++i) {
    SparkPictures[i] = MenuPicture(kSparkNames[i]);
    RocketPictures[i] = MenuPicture(kRocketName);
  }
}

void TParticleSystem::Draw(std::int32_t originX, std::int32_t originY) {
  if (!List.empty()) {
    LoadPictures();
    const float now = Now();
    try {
      for (const Particle& p : List) {
        const auto [sx, sy] = ScreenPoint(p.Pos, originX, originY);
        if (p.State >= 1 && p.State <= 4 && p.Colour >= 1 && p.Colour <= 5) {
          // A spark lives until Frame exceeds 20, so the clamp keeps the exact value 20 within
          // columns 0..19.
          const std::int32_t c = std::min(static_cast<std::int32_t>(p.Frame), 19);
          const std::int32_t h = p.Colour == 3 || p.Colour == 5 ? 14 : 12;
          DrawMenuPictureClipped(SparkPictures[p.Colour - 1u], PixelRect{12 * c, h * p.Row, 12 * c + 12, h * p.Row + h},
                                 sx - 6, sy - 6, true);
        } else if (p.State == kRising && p.Colour >= 1 && p.Colour <= 5) {
          // Eight frames, about 15 units apiece; T0 was reset at launch, so the count starts at 0.
          const std::int32_t f = static_cast<std::int32_t>(std::nearbyint((now - p.T0) / 15.0f)) % 8;
          DrawMenuPictureClipped(RocketPictures[p.Colour - 1u], PixelRect{36 * f, 0, 36 * f + 36, 36}, sx - 18, sy - 18,
                                 true);
        }
      }
    } catch (const std::exception&) {
      Clear();
    }
  }
  // Runs even with an empty list, because the hook does not depend on these particles.
  TickCharFires(originX, originY);
}

void TParticleSystem::TickCharFires(std::int32_t originX, std::int32_t originY) {
  if (const auto& tick = CharFireTickHook()) tick(originX, originY);
}

std::function<void(std::int32_t, std::int32_t)>& CharFireTickHook() {
  static std::function<void(std::int32_t, std::int32_t)> hook;
  return hook;
}

TParticleSystem* Particles() { return GlobalInstance<TParticleSystem>::Get(); }
TParticleSystem& CreateParticles() { return GlobalInstance<TParticleSystem>::Create(); }
void DestroyParticles() { GlobalInstance<TParticleSystem>::Destroy(); }

}  // namespace xv
