/*
 * Moves and draws single firework particles and supplies the random numbers for fireworks. The
 * constructor copies a parameter row into the particle and draws its start, angle and speed. Step
 * then picks a frame, moves the particle and sets the source rectangle, which Draw uses. Movement
 * is computed from the distance travelled since the last landing, and a landing starts a new
 * flight from that point.
 */
#include "world/view/ods_fire.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "screens/screen_drawing.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

constexpr std::uint32_t kStepMs = 30;
constexpr int kLastFrame = 15;

struct FireRow {
  std::uint8_t spread, motion, gravity;
  std::int32_t landOffset;
  std::uint8_t divisor;
  std::int16_t lift, drag;
};
constexpr FireRow kRows[] = {{5, 0, 0, 400, 2, 1, 1},
                             {20, 1, 1, 300, 2, 1, 1},
                             {20, 0, 1, 200, 2, 1, 1},
                             {1, 0, 1, 200, 2, 15, 1},
                             {1, 0, 0, 400, 2, 5, 5}};

struct FireLook {
  const char* picture;
  std::int32_t width, height;
};
constexpr FireLook kLooks[] = {{"fre012", 36, 35}, {"fre013", 20, 22}, {"fre015", 20, 20}, {"fre014", 20, 30}, {"fre011", 42, 41}};

const FireLook& LookOf(int kind) { return kLooks[std::clamp(kind, 1, 5) - 1]; }

}  // namespace

std::function<int(int bound)>& FireworkRandomSource() {
  static std::function<int(int)> source;
  return source;
}

// A bound below 1 returns before the source is asked, so it uses up no draw of a fixed sequence.
int FireworkRandom(int bound) {
  if (bound <= 0) return 0;
  if (const auto& source = FireworkRandomSource()) return source(bound);
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

const char* FirePictureName(int kind) { return LookOf(kind).picture; }

void FireFrameSize(int kind, std::int32_t& width, std::int32_t& height) {
  width = LookOf(kind).width;
  height = LookOf(kind).height;
}

TOds_Fire::TOds_Fire(int kind, std::int32_t x, std::int32_t y, int row, const Random& random) {
  Kind = static_cast<std::uint8_t>(std::clamp(kind, 1, 5));
  Row = static_cast<std::uint8_t>(std::clamp(row, 1, 5));
  Picture = MenuPicture(LookOf(Kind).picture);
  // The order of the draws matters: with a source of fixed seed, swapping them changes the whole
  // show.
  X0 = x + random(2);
  Y0 = y + random(10);
  Z0 = random(10);
  Angle = static_cast<std::uint16_t>(random(360));
  const FireRow& r = kRows[Row - 1];
  Spread = r.spread;
  Motion = r.motion;
  Gravity = r.gravity;
  LandOffset = r.landOffset;
  Divisor = r.divisor;
  Lift = r.lift;
  Drag = r.drag;
  Speed = random(Spread);
}

void TOds_Fire::Step(int burstStep, std::uint32_t now, const Random& random) {
  // The unsigned difference stays right when the millisecond counter wraps around.
  if (now - LastStep <= kStepMs) return;
  PickFrame(burstStep, random);
  Move(random);
  SetFrameRect();
  LastStep = now;
}

void TOds_Fire::PickFrame(int burstStep, const Random& random) {
  Frame = static_cast<std::uint8_t>(random(kLastFrame));
  // The last frame becomes possible at step 75 (75 + 16 = 91) and certain from step 91.
  if (burstStep + random(17) > 90) Frame = kLastFrame;
}

void TOds_Fire::SetFrameRect() {
  std::int32_t w = 0, h = 0;
  FireFrameSize(Kind, w, h);
  FrameRect = {Frame * w, 0, (Frame + 1) * w, h};
}

void TOds_Fire::Move(const Random& random) {
  // Guards the divisions by Speed below. Halving at landings ends here: 5, 2, 1, 0, and the
  // particle rests where it landed.
  if (Speed == 0) return;
  Travel += Speed;
  X = X0 + static_cast<std::int32_t>(std::cos(static_cast<double>(Angle)) * Travel);
  Side = Z0 + static_cast<std::int32_t>(std::sin(static_cast<double>(Angle)) * Travel);
  const double b = static_cast<double>(Side - Z0) / Divisor;
  const double rise = Travel * (static_cast<double>(Drag) / Speed + 1.0);
  std::int32_t level = 0;
  bool landed = false;
  if (Motion == 1) {
    // The divisor is negative, so subtracting fall moves the particle down. With Speed 10, Drag 1,
    // Gravity 1 and Travel 100, rise is 110 and fall is -50, which leaves Y 60 above Y0 before b
    // is added.
    const std::int64_t fall = static_cast<std::int64_t>(Travel) * Travel * Gravity / (-2LL * Speed * Speed);
    Y = static_cast<std::int32_t>(Y0 - rise - static_cast<double>(fall) + b);
    level = static_cast<std::int32_t>(FirstFlight ? Y0 + b + LandOffset : Y0 + b);
    landed = FirstFlight ? Y >= level : Y > level;
  } else {
    const double fall = static_cast<double>(Travel) * Travel * Gravity / (-2.0 * Speed * Speed);
    Y = static_cast<std::int32_t>(Y0 - rise - fall + b);
    Angle = static_cast<std::uint16_t>(Angle + 5);
    level = static_cast<std::int32_t>(Y0 + b);
    // With Gravity 0 there is no fall, so a particle of such a row keeps rising and does not land.
    landed = Y > level;
  }
  if (!landed) return;
  Y = level;
  Y0 = Y;
  X0 = X;
  Travel = 0;
  Angle = static_cast<std::uint16_t>(random(360));
  Speed /= 2;
  Drag = static_cast<std::int16_t>(Drag / 2);
  if (Motion == 1) FirstFlight = false;
}

void TOds_Fire::Draw(std::int32_t viewX, std::int32_t viewY) const {
  // The rectangle is empty until the first effective Step, so a new particle is not drawn at an
  // unset position.
  if (FrameRect.right <= FrameRect.left) return;
  DrawMenuPictureClipped(Picture, PixelRect{FrameRect.left, FrameRect.top, FrameRect.right, FrameRect.bottom}, X - viewX,
                         Y - viewY, true);
}

}  // namespace xv
