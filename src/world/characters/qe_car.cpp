/*
 * Runs the followers that trail a man, from their type number to what they look like, where they
 * walk and what they say. SetType turns the type into a Kind, and nearly every later decision
 * branches on that Kind. FollowTo starts a walk to a place behind the owner, FrameUpdate then
 * moves X and Y along it and advances the animation, and the draw methods read the result. Talk
 * picks a line and hands it to Say, whose bubble FrameUpdate takes down again. The owner is held
 * by plain pointer and used throughout, so he must outlive the follower.
 */
#include "world/characters/qe_car.h"

#include <algorithm>
#include <array>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/text_tables_places.h"
#include "ui/game_clock.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_utils.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

using namespace xv::literals;

// Kinds 1 to 6 are written as plain numbers below: 1 and 2 for carts, 3 to 6 for passengers. Their
// order matters, since the drawing code tests ranges such as Kind <= 2 and Kind >= 3.
constexpr std::int32_t kConvoy = 0, kMercenary = 7, kHiredNpc = 8, kEventCompanion = 9;

// Both ends belong to the range.
bool In(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

struct Route {
  int origin, destination;
};

// Where an escorted passenger comes from and goes to (places 0 西夏 .. 4 京城).
Route PassengerRoute(std::int32_t type) {
  // The 36 types repeat the same twelve routes three times, with three destinations for each
  // origin. Type 51024 gives k 5, so it goes from place 1 to place 3.
  if (In(type, 51019, 51054)) {
    static constexpr std::array<int, 12> kTo = {1, 2, 3, 0, 2, 3, 1, 0, 3, 1, 0, 2};
    const std::int32_t k = (type - 51019) % 12;
    return {k / 3, kTo[static_cast<std::size_t>(k)]};
  }
  // Eight routes, each with place 4 at one end. Type 51501 lies outside the range and borrows
  // column 4, from place 2 to place 4.
  if (In(type, 51297, 51320) || type == 51501) {
    static constexpr std::array<int, 8> kFrom = {4, 4, 4, 4, 2, 3, 0, 1}, kTo = {2, 3, 0, 1, 4, 4, 4, 4};
    const std::size_t k = type == 51501 ? 4 : static_cast<std::size_t>((type - 51297) % 8);
    return {kFrom[k], kTo[k]};
  }
  // The first three types start at place 0 and the last three at place 1: 51208 gives k 4, from 1
  // to 3.
  if (In(type, 51204, 51209)) {
    static constexpr std::array<int, 6> kTo = {1, 2, 3, 2, 3, 0};
    const std::int32_t k = (type - 51204) % 6;
    return {k >= 3 ? 1 : 0, kTo[static_cast<std::size_t>(k)]};
  }
  // The first eight columns equal the routes of the block above; the last six lead from places 2
  // and 3 to the other places below 4. Type 51293 gives k 10, from 2 to 3.
  if (In(type, 51283, 51296)) {
    static constexpr std::array<int, 14> kFrom = {4, 4, 4, 4, 2, 3, 0, 1, 2, 2, 2, 3, 3, 3};
    static constexpr std::array<int, 14> kTo = {2, 3, 0, 1, 4, 4, 4, 4, 0, 1, 3, 0, 1, 2};
    const std::size_t k = static_cast<std::size_t>((type - 51283) % 14);
    return {kFrom[k], kTo[k]};
  }
  // The fallback for a type outside these ranges, not a real route.
  return {0, 0};
}

// Months count from 0 and three of them share a row, so month 7 reads row 2. The clamp keeps an
// odd month inside the table.
Bytes SeasonLine(int month, int index) { return Bytes(SeasonLines.At(std::clamp(month, 0, 11) / 3, index)); }

// The index is not checked. PassengerLine uses 0 to 4 by origin, 5 to 9 by destination, 10 to 24
// by wear level and destination, and from 25 on for general talk.
Bytes PassengerText(int i) { return Bytes(PassengerLines.Entries()[static_cast<std::size_t>(i)]); }

}  // namespace

// One object for all followers, made on first use. A hook may be empty, so it is tested before
// each call.
FollowerHooks& TheFollowerHooks() {
  static FollowerHooks hooks;
  return hooks;
}

Tqe_Car::Tqe_Car(Tqe_Man& owner, std::int32_t type) : Owner(&owner) { SetType(type); }

void Tqe_Car::SetType(std::int32_t type) {
  Type = type;
  // Back to white, because DrawName may have left a wear colour from the former type.
  NameColour = 0xFFFF;
  const auto set = [this](std::int32_t kind, std::int32_t figure, Bytes name) {
    Kind = kind;
    FigureCode = figure;
    Name = std::move(name);
  };
  // Looks the type up through the slot index. A slot at or beyond kNpcTableRoom means no entry:
  // the kind is still set, with figure 0 and an empty name.
  const auto fromNpcTable = [&](std::int32_t kind) {
    const std::uint16_t slot = NpcSlotIndex[static_cast<std::uint16_t>(type)];
    if (slot >= kNpcTableRoom) return set(kind, 0, {});
    set(kind, NpcTable[slot].figure, NpcTable[slot].name.Text());
  };
  if (In(type, 47085, 47090)) return set(kConvoy, 42101, Bytes(EscortCaravanNames[type - 47085]));
  // The second block of types goes on in the same name list after the first six, so 47147 reads
  // name 6.
  if (In(type, 47147, 47160)) return set(kConvoy, 42101, Bytes(EscortCaravanNames[6 + type - 47147]));
  if (In(type, 47037, 47060)) return set(1, 42101, Bytes(EscortCartNames[type - 47037]));
  if (In(type, 47115, 47130)) return set(1, 42101, Bytes(EscortCartNames2[type - 47115]));
  // The index still counts from 47037, where the kind 1 block starts, so 47061 reads name 24 of
  // the shared list.
  if (In(type, 47061, 47072)) return set(2, 42102, Bytes(EscortCartNames[type - 47037]));
  if (In(type, 47131, 47138)) return set(2, 42102, Bytes(EscortCartNames2[type - 47115]));
  // Stands outside the ranges and shares name 21 with type 47136.
  if (type == 47161) return set(2, 42102, Bytes(EscortCartNames2[21]));
  // Two type blocks feed each passenger kind, and they run in opposite order: the lowest block
  // from 51019 is kind 3, while the lowest from 51297 is kind 5.
  if (In(type, 51019, 51030) || In(type, 51313, 51320)) return set(3, 10517, Bytes(PassengerKindNames[0]));
  if (In(type, 51031, 51042) || In(type, 51305, 51312)) return set(4, 10382, Bytes(PassengerKindNames[1]));
  if (In(type, 51043, 51054) || In(type, 51297, 51304) || type == 51501) return set(5, 10398, Bytes(PassengerKindNames[2]));
  if (In(type, 51204, 51209) || In(type, 51283, 51296)) return set(6, 10398, Bytes(PassengerKindNames[3]));
  if (In(type, 43001, 43010)) {
    static constexpr std::array<std::int32_t, 10> kFigures = {10136, 10020, 10215, 10317, 10320,
                                                              10238, 10291, 10078, 10386, 10058};
    // Kind and figure are set directly rather than through set, so a mercenary keeps the name he
    // has; SetName gives him one.
    Kind = kMercenary;
    FigureCode = kFigures[static_cast<std::size_t>(type - 43001)];
    return;
  }
  static constexpr std::array<std::int32_t, 11> kHired = {10119, 27018, 38041, 38050, 38083, 38374,
                                                          38458, 38554, 56011, 56323, 56410};
  if (std::find(kHired.begin(), kHired.end(), type) != kHired.end()) return fromNpcTable(kHiredNpc);
  if (In(type, 59000, 59100)) return fromNpcTable(kEventCompanion);
}

void Tqe_Car::PlaceAt(std::int32_t x, std::int32_t y) {
  X = Walk.X = x;
  Y = Walk.Y = y;
  // Stopping the walk keeps a former target from drawing the follower away from the new place.
  Walk.Stop(FrameClock);
}

void Tqe_Car::FollowTo(std::int32_t ox, std::int32_t oy) {
  // The chain behind the man counts followers 1 and 2, the horse and follower 3 (the fourth
  // follower counts itself too); the kind tells the follower's place in it.
  const Tqe_Man& o = *Owner;
  // With followers 1 and 3 and a horse, n is 3. The fourth follower is counted only when it asks
  // for itself, so its presence does not shift the others.
  const int n = (o.Follower1 ? 1 : 0) + (o.Follower2 ? 1 : 0) + (o.Horse ? 1 : 0) + (o.Follower3 ? 1 : 0) +
                (o.Follower4.get() == this ? 1 : 0);
  const int p = Kind == kMercenary ? o.FollowerPlace2()
                : Kind == kHiredNpc ? o.FollowerPlace3()
                : Kind == kEventCompanion ? o.FollowerPlace4()
                                          : o.FollowerPlace1();
  const auto [tx, ty] = FormationPlace(*Owner, ox, oy, std::min(n, 3), std::min(p, 2));
  // X and Y are the real position; the walker's copy is brought in line before a walk begins.
  Walk.X = X;
  Walk.Y = Y;
  Walk.Begin(tx, ty, FrameClock);
  Facing = DirectionOfVector(X, Y, tx, ty);
  MotionState = 1;
}

void Tqe_Car::Halt() {
  Walk.X = X;
  Walk.Y = Y;
  Walk.Stop(FrameClock);
  MotionState = 0;
}

void Tqe_Car::FrameUpdate() {
  const std::uint32_t now = FrameClock;
  // A little faster than the owner, so that the follower can catch up.
  const std::int32_t v = Owner->WalkSpeed() + 20;
  if (MotionState == 1) {
    Walk.X = X;
    Walk.Y = Y;
    // A Step that returns false ends the walk. The position is copied back after it, so the last
    // step counts too.
    if (!Walk.Step(v, now)) MotionState = 0;
    X = Walk.X;
    Y = Walk.Y;
  }
  // A walking follower's legs keep pace with its speed: at v 260 a frame lasts 100 ms. Testing v
  // first avoids a division by zero or a negative interval.
  const std::int32_t interval = MotionState == 1 && v > 0 ? 26000 / v : FrameInterval;
  // A FrameInterval of 0 stops the animation, walking or not. The unsigned difference stays right
  // when the clock wraps.
  if (FrameInterval != 0 && now - FrameTime > static_cast<std::uint32_t>(interval)) {
    FrameTime = now;
    Frame = static_cast<std::uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
  }
  if (BubbleShown && now - BubbleTime > 2000) {
    BubbleShown = 0;
    BubbleText.clear();
  }
}

bool Tqe_Car::OwnedByOwnMan() const {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan == Owner;
}

void Tqe_Car::DrawAt(std::int32_t cameraX, std::int32_t cameraY) {
  const std::uint32_t now = FrameClock;
  // Another man's follower stays hidden for 2000 ms after its owner's HiddenSince; the own man's
  // followers are exempt.
  if (!OwnedByOwnMan() && Owner->HiddenAfterRemap == 1 && now < Owner->HiddenSince + 2000) return;
  const Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr && In(men->OwnMan->MapId, 17011, 17090)) return;
  // Only the low six bits are compared, so a StatusKind of 74 counts as 10 as well.
  if ((Owner->StatusKind & 0x3F) == 10) return;
  if (Kind == kMercenary && Owner->CartId != 0) return;
  if (Kind == kEventCompanion && (Owner->CartId != 0 || Owner->BoatId != 0)) return;
  const std::int32_t part = MotionState == 1 ? 1 : 2;
  const std::int32_t x = X - cameraX, y = Y - cameraY;
  ManPainter& painter = TheManPainter();
  using Size = ManPainter::FigureSize;
  const auto draw = [&](Size size) {
    painter.SizedFigure(static_cast<HitObject*>(this), x, y, FigureCode, part, Facing, Frame, size);
  };
  const std::uint8_t scene = TheSceneLink().SceneKind();
  if (scene == 0) {
    if (Kind <= 2 && TheSceneLink().MapId() > 8999) return;
    // On the roads the carts take the three-quarter dithered drawing (4 px higher, the small
    // ground shadow under the 1xxxx figures); the convoys alternate it with the plain one.
    if (Kind == 1 || Kind == 2) return draw(Size::SmallDithered);
    // The whole seconds of the clock choose the drawing: at 3500 ms it is the plain one, at 4200
    // ms the dithered one. Kind 6 passengers alternate just as convoys do.
    if (Kind == 0 || Kind == 6) return draw((now / 1000) % 2 == 1 ? Size::Small : Size::SmallDithered);
    if (Kind >= 3) draw(Size::Small);
  } else if ((scene == 1 || scene == 6 || scene == 8) && Kind >= 3) {
    // Carts and convoys are not drawn in these scenes; for the others the map decides the size.
    const std::uint16_t map = TheSceneLink().MapId();
    draw(SmallFiguresOnMap(map) ? Size::Small : Size::Full);
  }
}

void Tqe_Car::DrawName(std::int32_t cameraX, std::int32_t cameraY) {
  if (Kind >= 0 && Kind <= 2) {
    const auto& wear = TheFollowerHooks().itemWearLevel;
    // The follower's type doubles as the item id. With no hook, or a level outside 0 to 2, the
    // colour of the last call stays.
    switch (wear ? wear(Type) : -1) {
      case 0: NameColour = 0x07E0; break;
      case 1: NameColour = 0xFFE0; break;
      case 2: NameColour = 0xF800; break;
      default: break;
    }
  }
  // Centres the name by taking 4 pixels off for each byte: three Chinese characters are 6 bytes in
  // GBK and start 24 pixels left of X.
  TheManPainter().Text(X - cameraX - 4 * static_cast<std::int32_t>(Name.size()), Y - cameraY - 118, 0, NameColour, 0,
                       200, 15, Name);
}

void Tqe_Car::Say(std::string_view text) {
  BubbleDx = -83;
  BubbleDy = -118;
  // A new line replaces the old one and starts its display time afresh.
  BubbleShown = 1;
  BubbleTime = FrameClock;
  BubbleText = Bytes(text);
}

void Tqe_Car::DrawBubble(std::int32_t cameraX, std::int32_t cameraY) {
  // The text alone decides, not BubbleShown; FrameUpdate clears both together.
  if (BubbleText.empty()) return;
  const std::int32_t bx = X + BubbleDx - cameraX, by = Y + BubbleDy - cameraY;
  ManPainter& painter = TheManPainter();
  painter.Text(bx + 10, by + 8, 0, 0x07FF, 0, 128, 18, Name);
  painter.Text(bx + 6, by + 26, 0, 0xFFFF, 0, 168, 18, BubbleText);
}

// Draws 0 to 2 speak of the journey, 3 of the origin and the rest of general matters. Only rule 1
// changes anything, by staying silent on an 8, so rules 2 and 3 act alike.
Bytes Tqe_Car::PassengerLine(int rule) {
  const Route route = PassengerRoute(Type);
  const auto line = [](int i) { return PassengerText(i); };
  const std::string_view yangzhou = "我来自扬州"_gbk;
  const int r = NpcRandom(9);
  if (r <= 2) {
    if (!OwnedByOwnMan()) return line(5 + route.destination);
    const auto& wear = TheFollowerHooks().itemWearLevel;
    const int w = wear ? wear(Type) : -1;
    // Also covers an unset hook. The test comes before the one for 51501, so that type needs a
    // valid level here too.
    if (w < 0 || w > 2) return {};
    if (Type == 51501) return Bytes(yangzhou);
    return line(10 + 5 * w + route.destination);
  }
  if (r == 3) return Type == 51501 ? Bytes(yangzhou) : line(route.origin);
  if (rule == 1 && r == 8) return {};
  return line(21 + r);
}

Bytes Tqe_Car::MercenaryLine() {
  // The smaller range keeps the own mercenary from reaching the last line, which names his owner;
  // only other men's mercenaries say it.
  const int r = NpcRandom(OwnedByOwnMan() ? 7 : 9);
  const int m = TheSceneLink().GameMonth(), d = TheSceneLink().GameDay();
  const auto festival = [](int i) { return Bytes(FestivalLines[i]); };
  if (r <= 2) return SeasonLine(m, NpcRandom(4));
  if (r <= 4) {
    const int j = NpcRandom(3);
    switch (m) {
      case 0:
        if (d == 0) return SeasonLine(m, j);
        if (d == 1) return festival(1);
        if (d <= 8) return festival(2);
        if (d <= 14) return festival(3);
        return festival(d == 15 ? 4 : 5);
      case 3: return d <= 5 ? SeasonLine(m, j) : festival(6);
      case 4: return festival(d <= 3 ? 6 : d == 4 ? 7 : 8);
      case 7: return festival(d <= 13 ? 9 : d == 14 ? 10 : 11);
      case 11: return festival(0);
      default: {
        // Four of the five draws give a season line and the fifth a line borrowed from the
        // passengers.
        const int k = NpcRandom(5);
        return k == 4 ? PassengerText(25) : SeasonLine(m, k);
      }
    }
  }
  if (r <= 6) return Bytes(LoreLines[NpcRandom(4)]);
  return Bytes("我是"_gbk) + Owner->GetName() + Bytes("的"_gbk) + Bytes("保镖"_gbk);
}

Bytes Tqe_Car::ChooseLine() {
  if (Kind >= 3 && Kind <= 5) return PassengerLine(In(Type, 51019, 51054) ? 1 : 3);
  // The type is tested besides the kind because SetType keeps the old kind for a type it does not
  // know.
  if (Kind == 6 && (In(Type, 51204, 51209) || In(Type, 51283, 51296))) return PassengerLine(2);
  if (Kind == kMercenary) return MercenaryLine();
  return {};
}

void Tqe_Car::Talk() {
  if (Kind == kMercenary && Owner->CartId != 0) return;
  const Bytes line = ChooseLine();
  // With no line to say, a bubble already on show is left alone.
  if (!line.empty()) Say(line);
}

void Tqe_Car::OpenMercenaryWindow() {
  if (Kind != kMercenary || !OwnedByOwnMan() || Owner->CartId != 0) return;
  const auto& open = TheFollowerHooks().openMercenaryWindow;
  // The note appears both when the hook is unset and when it reports that there is no mercenary.
  if (!open || !open()) AddStageNote("目前无佣兵跟随,无法使用此指令"_gbk, 0);
}

bool Tqe_Car::IsValuableEscort() const {
  // These ranges are not the kinds of SetType: 47161 is a kind 2 cart, and 51051 is a single
  // passenger out of kind 5.
  return In(Type, 47085, 47090) || In(Type, 47147, 47161) || Type == 51051 || In(Type, 51283, 51296);
}

}  // namespace xv
