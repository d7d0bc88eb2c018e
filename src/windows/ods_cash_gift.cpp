/*
 * Turns a batch of byte records into falling gifts and runs them frame by frame until they lie on
 * the ground. StartCashGift parses the records into one thrower held in a single slot;
 * TickAndDrawCashGift then advances, draws and finally frees it. A gift's position is recomputed
 * from its start point and the elapsed milliseconds, so the frame rate does not change its path
 * and rounding does not build up. Throw and Tick must be fed the same clock, since the gifts store
 * its tick values.
 */
#include "windows/ods_cash_gift.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

#include "core/code_convert.h"
#include "core/qe_util.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "world/characters/ground_items.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr double kIsoScale = 3.7418, kHeightScale = 3.94;
// Per millisecond: the flight's height is 0.05 l - 0.00003 l * l, back at zero after 0.05 /
// 0.00003 = 1667 ms and highest, about 20.8 units, at half that time.
constexpr double kGravity = 0.00003, kVerticalSpeed = 0.05, kGroundStep = 0.01;
constexpr std::int32_t kStartHeight = 600, kRedPacketNear = 100;
constexpr std::uint8_t kGroundItemSub = 200;

struct GiftKind {
  const char* picture;
  int lowSpeed;
  std::int32_t width, height;  // 0: the whole picture
};
constexpr GiftKind kKinds[] = {{"rmo001", 70, 35, 25},  {"rmo003", 70, 75, 30},  {"rmo002", 70, 100, 65},
                               {"wpa001", 300, 20, 24}, {"wpa002", 300, 23, 20}, {"wpa003", 300, 23, 20},
                               {"ThreeF", 150, 0, 0}};

const GiftKind& GiftKindOf(std::uint8_t kind) { return kKinds[std::clamp<int>(kind, 1, 7) - 1]; }

// A bound of zero or less and an empty source both give 0. The shuffle uses the result as an
// index, so a replaced source must keep within 0 .. bound-1.
int GiftDraw(int bound) {
  const auto& random = CashGiftRandom();
  return bound <= 0 || !random ? 0 : random(bound);
}

std::unique_ptr<TOds_LetCashGift>& CashThrowSlot() {
  static std::unique_ptr<TOds_LetCashGift> thrower;
  return thrower;
}

// The straight move's position: along the line at the speed, stopping at the goal per axis.
void GiftStepTowards(std::int32_t& x, std::int32_t& y, std::int32_t ox, std::int32_t oy, std::int32_t gx, std::int32_t gy,
                 std::int32_t speed, std::uint32_t elapsed) {
  // The distance covered is speed * elapsed / 2000 pixels: speed 100 moves 50 pixels in a second.
  // Start and goal must differ, as a zero distance cannot be divided by; Update tests that first.
  const std::int64_t dx = gx - ox, dy = gy - oy;
  const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  const double divisor = static_cast<double>(distance) * 2000.0;
  x = ox + static_cast<std::int32_t>(static_cast<double>(dx * speed * static_cast<std::int64_t>(elapsed)) / divisor);
  y = oy + static_cast<std::int32_t>(static_cast<double>(dy * speed * static_cast<std::int64_t>(elapsed)) / divisor);
  // Keeps x + y even on the way. The clamp comes after it, so the goal is reached even when its
  // own sum is odd.
  if ((x + y) % 2 != 0) ++x;
  const auto clampAxis = [](std::int32_t& v, std::int32_t start, std::int32_t goal) {
    if ((goal >= start && v >= goal) || (goal <= start && v <= goal)) v = goal;
  };
  clampAxis(x, ox, gx);
  clampAxis(y, oy, gy);
}

}  // namespace

std::int32_t IsoOffsetX(double u, double v, double) { return FastRound(kIsoScale * u - kIsoScale * v); }
std::int32_t IsoOffsetY(double u, double v, double h) { return FastRound(kIsoScale * u + kIsoScale * v - kHeightScale * h); }

TOds_CashGift::TOds_CashGift(std::uint8_t kind, const std::function<int(int)>& random) {
  Kind = static_cast<std::uint8_t>(std::clamp<int>(kind, 1, 7));
  const GiftKind& k = GiftKindOf(Kind);
  LandedPicture = MenuPicture("rmo001");
  Picture = MenuPicture(k.picture);
  // The speed is drawn before the angle; without a source the gift gets its kind's lowest speed
  // and angle 0.
  Speed = k.lowSpeed + (random ? random(50) : 0);
  const double theta = static_cast<double>(random ? random(360) : 0) * std::numbers::pi / 180.0;
  StepU = std::cos(theta) * kGroundStep;
  StepV = std::sin(theta) * kGroundStep;
  VerticalSpeed = kVerticalSpeed;
}

void TOds_CashGift::SetFlightTarget(std::uint16_t x, std::uint16_t y) {
  // The flight's own time (the height is back at zero): its ground offset is where it starts.
  const double t = VerticalSpeed / kGravity;
  // Example: at angle 0, u is 16.67 and v is 0, so both offsets round to 62. A landing at (500,
  // 400) then puts the goal at (438, 338), and the arc ends on the landing.
  const double u = StepU * t, v = StepV * t;
  GoalX = x - IsoOffsetX(u, v, 0);
  GoalY = y - IsoOffsetY(u, v, 0);
  LandingX = x;
  LandingY = y;
}

void TOds_CashGift::Update(std::uint32_t now) {
  if (State == kMoving) {
    // Catches a start equal to the goal, which would divide by zero below; such a gift rests
    // without a flight.
    if (GoalX == OriginX && GoalY == OriginY) {
      State = kResting;
    } else {
      GiftStepTowards(X, Y, OriginX, OriginY, GoalX, GoalY, Speed, now - MoveTick);
      if (X == GoalX && Y == GoalY) {
        if (Kind >= 4 && Kind <= 6) {
          State = kFlying;
          FlightTick = now;
        } else {
          State = kResting;
        }
      }
    }
  } else if (State == kFlying) {
    const double l = static_cast<double>(now - FlightTick);
    const double u = StepU * l, v = StepV * l, height = VerticalSpeed * l - kGravity * l * l;
    X = GoalX + IsoOffsetX(u, v, height);
    Y = GoalY + IsoOffsetY(u, v, height);
    // The frame that finds the height below zero has gone past the end of the arc, so the exact
    // landing point is set.
    if (height < 0) {
      State = kResting;
      X = LandingX;
      Y = LandingY;
    }
  }
  // Less than 100 pixels above its goal a red packet becomes kind 1 for good: with a goal of 500,
  // once Y passes 400. This precedes the cut below, so the frame size already fits the new
  // picture.
  if (Kind >= 1 && Kind <= 3 && GoalY - Y < kRedPacketNear) {
    Kind = 1;
    Picture = LandedPicture;
  }
  if (FrameInterval > 0) {
    if (now - AnimationTick > FrameInterval) {
      AnimationTick = now;
      if (++Frame >= FrameCount) Frame = 0;
    }
    const GiftKind& k = GiftKindOf(Kind);
    if (Kind != 7 && k.width > 0) {
      SourceLeft = Frame * k.width;
      SourceTop = 0;
      SourceRight = (Frame + 1) * k.width;
      SourceBottom = k.height;
    }
  }
}

void TOds_CashGift::Draw(std::int32_t viewX, std::int32_t viewY) const {
  if (Kind == 7) {
    DrawMenuPicture(Picture, X - viewX, Y - viewY, true);
    return;
  }
  // The cut is empty until the first Update has run, and nothing is drawn before that.
  if (SourceRight > SourceLeft)
    DrawMenuPictureClipped(Picture, PixelRect{SourceLeft, SourceTop, SourceRight, SourceBottom}, X - viewX, Y - viewY, true);
}

void TOds_LetCashGift::Throw(std::uint8_t mode, std::string_view records, std::uint32_t now) {
  struct Record {
    std::uint16_t id, x, y;
  };
  std::vector<Record> list;
  // An incomplete record at the end is ignored: 20 bytes give three records.
  for (std::size_t at = 0; at + kRecordBytes <= records.size() && list.size() < kMostRecords; at += kRecordBytes) {
    const std::string_view r = records.substr(at, kRecordBytes);
    list.push_back({WordOf(r.substr(0, 2)), WordOf(r.substr(2, 2)), WordOf(r.substr(4, 2))});
  }
  const int count = static_cast<int>(list.size());
  GiftCount = count;
  Gifts.clear();
  Gifts.resize(list.size());
  // A random order of the places the gifts show up above (Fisher-Yates over the throw's draws).
  std::vector<int> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  for (int i = count - 1; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(GiftDraw(i + 1))]);
  if (mode == 0 || mode > 3) mode = 1;
  const std::function<int(int)> random = [](int bound) { return GiftDraw(bound); };
  for (int i = 0; i < count; ++i) {
    const std::uint8_t kind = mode == 1 ? static_cast<std::uint8_t>(1 + i % 3) : mode == 2 ? static_cast<std::uint8_t>(4 + i % 3) : 7;
    auto gift = std::make_unique<TOds_CashGift>(kind, random);
    // A gift starts above a shuffled place but takes its item and its goal from its own record.
    const Record& above = list[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    const Record& own = list[static_cast<std::size_t>(i)];
    gift->X = above.x;
    gift->Y = std::max<std::int32_t>(above.y - kStartHeight, 0);
    gift->ItemId = own.id;
    if (mode == 2) {
      gift->SetFlightTarget(own.x, own.y);
    } else {
      gift->GoalX = own.x;
      gift->GoalY = own.y;
    }
    gift->State = TOds_CashGift::kMoving;
    gift->OriginX = gift->X;
    gift->OriginY = gift->Y;
    gift->Frame = 0;
    gift->FrameCount = 5;
    gift->FrameInterval = 60;
    gift->AnimationTick = gift->MoveTick = now;
    Gifts[static_cast<std::size_t>(i)] = std::move(gift);
  }
}

bool TOds_LetCashGift::Tick(std::uint32_t now) {
  // Tested before the gifts move, so Done comes one tick after the last gift has landed; an empty
  // throw is done at its first tick.
  const bool none = std::none_of(Gifts.begin(), Gifts.end(), [](const auto& g) { return g != nullptr; });
  if (none) {
    FreeAll();
    Done = true;
    return true;
  }
  for (std::size_t i = 0; i < Gifts.size(); ++i) {
    TOds_CashGift* gift = Gifts[i].get();
    if (gift == nullptr) continue;
    gift->Update(now);
    if (gift->State != TOds_CashGift::kResting) continue;
    // Without a ground item manager the gift is still freed and no item appears. The place is
    // clamped because the item takes 16-bit coordinates.
    if (Tqe_GdItemManager* items = GroundItems())
      items->AddItem({{gift->ItemId, 0, kGroundItemSub},
                      static_cast<std::uint16_t>(std::clamp(gift->X, 0, 0xFFFF)),
                      static_cast<std::uint16_t>(std::clamp(gift->Y, 0, 0xFFFF))});
    FreeGift(i);
  }
  return false;
}

void TOds_LetCashGift::Draw(std::int32_t viewX, std::int32_t viewY) const {
  for (const auto& gift : Gifts)
    if (gift) gift->Draw(viewX, viewY);
}

TOds_LetCashGift* CashGiftThrow() { return CashThrowSlot().get(); }

void StartCashGift(std::uint8_t mode, std::string_view records) {
  if (CashThrowSlot()) return;
  CashThrowSlot() = std::make_unique<TOds_LetCashGift>();
  CashThrowSlot()->Throw(mode, records, FrameClock);
}

void TickAndDrawCashGift(std::int32_t viewX, std::int32_t viewY) {
  TOds_LetCashGift* thrower = CashThrowSlot().get();
  if (thrower == nullptr) return;
  thrower->Tick(FrameClock);
  thrower->Draw(viewX, viewY);
  if (thrower->Done) CashThrowSlot().reset();
}

void FreeCashGift() { CashThrowSlot().reset(); }

std::function<int(int bound)>& CashGiftRandom() {
  static std::function<int(int)> random = [](int bound) {
    static std::mt19937 engine{std::random_device{}()};
    // The distribution includes both ends, hence bound - 1; the bound must be at least 1, which
    // GiftDraw ensures.
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
  };
  return random;
}

}  // namespace xv
