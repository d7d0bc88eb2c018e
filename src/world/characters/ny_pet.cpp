/*
 * Moves, animates and draws a pet that keeps a place beside its owner. SetKind stores offsets for
 * the current scene kind, FollowTo turns them into a target by the owner's direction, and WalkTo
 * starts the walk that FrameUpdate advances. While the pet is out, FrameUpdate sends it on through
 * RoamStep, and both RoamStep and Draw can set Far, which ends the roaming and hides the pet. Draw
 * also changes state: it times the end of an errand and brings a returning pet back beside its
 * owner. The own pet's needs are read and written through the shared hooks, which may be unset.
 */
#include "world/characters/ny_pet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_life.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/game_clock.h"
#include "world/characters/follower_walk.h"
#include "world/characters/man_painter.h"
#include "world/characters/man_utils.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_path_finders.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

struct Point {
  std::int8_t dx, dy;
};

// One kind's figure and its places beside the owner: side 0 on tile maps and on scenes (kinds 1,
// 6, 8), side 1 on tile maps, on scene kinds 1 and 6 and on kind 8; the lift on tile maps and on
// scenes; kind 52019 keeps side 0.
struct PetKindRow {
  std::uint16_t kind;
  std::int32_t figure;
  Point side0Tile, side0Scene, side1Tile, side1Scene, side1Home;
  std::int8_t liftTile, liftScene;
};

// SetKind searches by kind, so the order of rows is free. The array size must match the rows: a
// spare entry would be zero-filled and answer to kind 0.
constexpr std::array<PetKindRow, 19> kPetKinds{{
    {52001, 20504, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -17}, 10, 10},
    {52002, 20502, {18, 10}, {18, 10}, {-18, -45}, {-18, -17}, {-18, -17}, 10, 10},
    {52003, 20500, {15, 5}, {15, 5}, {-15, -50}, {-15, -15}, {-15, -15}, 15, 15},
    {52004, 20501, {15, -25}, {15, 5}, {-15, -75}, {-15, -15}, {-15, -15}, 40, 25},
    {52005, 20503, {18, 5}, {18, 5}, {-18, -45}, {-18, -17}, {-18, -17}, 20, 20},
    {52006, 20505, {25, 15}, {25, 15}, {-25, -60}, {-25, -20}, {-25, -20}, 25, 25},
    {52007, 20506, {15, -26}, {15, 5}, {-15, -80}, {-15, -20}, {-15, -20}, 40, 25},
    {52008, 20511, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -17}, 10, 10},
    {52009, 20507, {20, 5}, {20, 5}, {-20, -50}, {-20, -17}, {-20, -50}, 10, 10},
    {52010, 20508, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, 10, 10},
    {52011, 20509, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, 10, 10},
    {52012, 20510, {30, -30}, {30, -30}, {-30, -30}, {-25, -17}, {-25, -45}, -10, -10},
    {52013, 20512, {23, -35}, {23, -35}, {-25, -35}, {-20, -35}, {-20, -35}, 20, 20},
    {52014, 20513, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, 10, 10},
    {52015, 20514, {20, 10}, {20, 10}, {-20, -18}, {-20, -17}, {-20, -18}, 10, 10},
    {52016, 20515, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, 10, 10},
    {52017, 20516, {20, 10}, {20, 10}, {-20, -58}, {-20, -30}, {-20, -45}, 10, 10},
    {52018, 20517, {20, 10}, {20, 10}, {-20, -45}, {-20, -17}, {-20, -45}, 10, 10},
    {52019, 20518, {15, -25}, {30, 20}, {15, -25}, {30, 20}, {30, 20}, 40, 25},
}};

bool SceneMap(std::uint8_t kind) { return kind == 1 || kind == 6 || kind == 8; }

// The kind indexes the table unchecked and must be 0 to 2; the needs messages pass 1 for a warning
// and 2 for the worst state.
void PostQMessage(std::string_view text, int kind) {
  static constexpr std::array<std::int32_t, 3> kChatKinds = {11, 14, 10};
  AddStageChatLine(Bytes("<Q宝讯息>"_gbk) + Bytes(text), kChatKinds[static_cast<std::size_t>(kind)], 1, -1);
}

}  // namespace

PetHooks& ThePetHooks() {
  static PetHooks hooks;
  return hooks;
}

// Starting the needs clock now gives a new pet a full interval before its first loss.
Tny_Pet::Tny_Pet(Tqe_Man& owner) : Owner(&owner), LastNeedsTick(FrameClock) {}

// Compares the owner's address with the own man's, so a pet without an owner, or a world without a
// manager, counts as someone else's.
bool Tny_Pet::OwnPet() const {
  const Tqe_ManManager* men = ManManager();
  return Owner != nullptr && men != nullptr && men->OwnMan == Owner;
}

// Offsets are picked for the scene kind of this moment; a move between a tile map and a scene
// needs another call to refresh them.
void Tny_Pet::SetKind(std::uint16_t kind) {
  Kind = kind;
  const auto row = std::find_if(kPetKinds.begin(), kPetKinds.end(), [kind](const PetKindRow& r) { return r.kind == kind; });
  if (row == kPetKinds.end()) return;
  const std::uint8_t scene = TheSceneLink().SceneKind();
  const bool sceneMap = SceneMap(scene);
  const bool side1 = kind != 52019 && NpcRandom(2) == 1;
  Point p = sceneMap ? row->side0Scene : row->side0Tile;
  // Side 1 has three places. Kind 52012 stands at (-30, -30) on a tile map, (-25, -17) on scene
  // kinds 1 and 6, and (-25, -45) on kind 8.
  if (side1) p = scene == 8 ? row->side1Home : scene == 1 || scene == 6 ? row->side1Scene : row->side1Tile;
  Figure = row->figure;
  FollowDx = p.dx;
  FollowDy = p.dy;
  FollowLift = sceneMap ? row->liftScene : row->liftTile;
}

// In the step table of FrameUpdate 0 is up, 2 left, 4 down and 6 right. Facing up or down puts the
// pet sideways by a multiple of FollowDx and raised by the lift; facing left or right shifts it in
// y alone; diagonals use both offsets. With offsets (20, 10), lift 10, a tile map and direction 0,
// an owner target of (500, 300) sends the pet to (460, 285).
void Tny_Pet::FollowTo(std::int32_t x, std::int32_t y) {
  const std::uint8_t scene = TheSceneLink().SceneKind();
  const std::uint8_t d = Owner != nullptr ? Owner->Direction : 0;
  const std::int32_t a = FollowDx, b = FollowDy, c = FollowLift;
  const bool tile = scene == 0;
  if (!tile && !SceneMap(scene)) return WalkTo(x, y);
  switch (d) {
    case 0: return WalkTo(x - (tile ? 2 : 3) * a, y - 3 * c / 2);
    case 1:
    case 5: return WalkTo(x - (tile ? 1 : 2) * a, y + (tile ? 1 : 2) * b);
    case 2:
    case 6: return WalkTo(x, y + (tile ? 1 : 3) * b);
    case 3:
    case 7: return WalkTo(x + (tile ? 1 : 2) * a, y + (tile ? 1 : 2) * b);
    default: return WalkTo(x - (tile ? 2 : 3) * a, y - c);
  }
}

void Tny_Pet::WalkTo(std::int32_t x, std::int32_t y) {
  auto tx = static_cast<std::uint16_t>(std::clamp(x, 0, 0xFFFF)), ty = static_cast<std::uint16_t>(std::clamp(y, 0, 0xFFFF));
  const std::uint8_t scene = TheSceneLink().SceneKind();
  // Kinds 0 and 1 look for a free spot near the target. Kinds 6 and 8 snap it to a cell when it
  // cannot be reached; in other cases the clamped target stands.
  if (Tqe_MapCtrl* view = MapView()) {
    if (scene == 0 || scene == 1) {
      view->FindFreeSpot(tx, ty, 50);
    } else if (const Tqe_ManManager* men = ManManager();
               (scene == 6 || scene == 8) && men != nullptr && men->OwnMan != nullptr &&
               !view->ZoneReachable(tx, ty, men->OwnMan->GetX(), men->OwnMan->GetY())) {
      // Reachability is asked from the own man, whosever pet it is.
      const auto [sx, sy] = view->SnapToCell(tx, ty);
      tx = static_cast<std::uint16_t>(std::clamp(sx, 0, 0xFFFF));
      ty = static_cast<std::uint16_t>(std::clamp(sy, 0, 0xFFFF));
    }
  }
  // The walk keeps its own position, which must be copied from X and Y first, because Draw can
  // move the pet without telling the walk.
  Walk.X = X;
  Walk.Y = Y;
  Walk.Begin(tx, ty, FrameClock);
  Direction = DirectionOfVector(X, Y, tx, ty);
  Moving = true;
}

void Tny_Pet::FrameUpdate() {
  const std::uint32_t now = FrameClock;
  UpdateNeeds();
  // Being 40 faster than its owner lets the pet catch up.
  const std::int32_t speed = (Owner != nullptr ? Owner->WalkSpeed() : 0) + 40;
  if (Moving) {
    Walk.X = X;
    Walk.Y = Y;
    Moving = Walk.Step(speed, now);
    X = Walk.X;
    Y = Walk.Y;
  }
  // A moving pet steps its frames faster the faster it walks: at speed 200 a frame lasts 26000 /
  // 200 = 130 ms. The speed test keeps the division from zero.
  const std::int32_t interval = Moving && speed > 0 ? 26000 / speed : FrameInterval;
  if (now - LastFrameTick > static_cast<std::uint32_t>(interval)) {
    Frame = static_cast<std::uint8_t>(Frame + 1 >= FrameCount ? 0 : Frame + 1);
    LastFrameTick = now;
  }
  if (Talking && now - TalkStart > 2000) {
    Talking = false;
    TalkText.clear();
  }
  const std::uint8_t scene = TheSceneLink().SceneKind();
  // Runs in every frame while the pet is out and in view. WalkTo updates Direction, so each step
  // carries on along the last heading.
  if ((scene == 0 || scene == 1) && Out && !Far) {
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kRoamSteps{
        {{0, -30}, {-40, -30}, {-40, 0}, {-40, 30}, {0, 30}, {40, 30}, {40, 0}, {40, -30}}};
    // The mask keeps the index inside the eight entries whatever Direction holds.
    const auto [dx, dy] = kRoamSteps[Direction & 7];
    RoamStep(X + dx, Y + dy, scene == 0);
  }
}

void Tny_Pet::RoamStep(std::int32_t targetX, std::int32_t targetY, bool tileMap) {
  const std::int32_t cell = tileMap ? 16 : 20, cols = tileMap ? 51 : 41, rows = tileMap ? 39 : 31;
  const std::int32_t innerEnd = tileMap ? 20 : 16, innerStart = 3;
  Tqe_FindPath* finder = PathFinder(tileMap ? WorldPathFinder::ManPathTile : WorldPathFinder::ManPathScene);
  const Tqe_MapCtrl* view = MapView();
  if (finder == nullptr || view == nullptr) return;
  // Cells are counted from the view's top left one. On a tile map with OriginX 1600, left is 100,
  // and a pet at X 1800 is in column 112 - 100 = 12.
  const std::int32_t left = view->OriginX / cell, top = view->OriginY / cell;
  const std::int32_t pc = X / cell - left, pr = Y / cell - top, tc = targetX / cell - left, tr = targetY / cell - top;
  if (pc == tc && pr == tr) return WalkTo(targetX, targetY);
  const TVex_Draw* tiles = TileMap();
  // The two lookups take their arguments in opposite order: row first for a scene, column first
  // for a tile map. Without a tile map every cell counts as blocked.
  const auto blocked = [&](std::int32_t c, std::int32_t r) {
    if (!tileMap) return TheSceneLink().IsBlockedCell(r + top, c + left);
    return tiles == nullptr || tiles->IsBlocked16(c + left, r + top);
  };
  // Free cells are written too, so nothing from an earlier search stays in the finder.
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) finder->SetCell(c, r, blocked(c, r) ? Tqe_FindPath::kBlocked : 0);
  // Tests the pet's own cell, not the target's: 3 to 19 on a tile map and 3 to 15 on a scene, in
  // both axes.
  if (pc < innerStart || pc >= innerEnd || pr < innerStart || pr >= innerEnd) {
    Far = true;
    return;
  }
  // A target beyond the grid is traced to the nearest edge cell. The next test compares with the
  // unclamped cell, so such a trace never counts as having arrived.
  const std::int32_t toC = std::clamp(tc, 0, cols - 1), toR = std::clamp(tr, 0, rows - 1);
  finder->TraceLine(pc, pr, toC, toR);
  const bool lineMoves = finder->Count() > 1;
  if (lineMoves && finder->Points().back().Col == tc && finder->Points().back().Row == tr) return WalkTo(targetX, targetY);
  // A blocked target ends the roaming through Far, yet the pet still sets off if the line got
  // anywhere.
  if (blocked(toC, toR)) {
    Far = true;
    if (lineMoves) WalkTo(targetX, targetY);
    return;
  }
  const bool found = finder->Find(pc, pr, toC, toR);
  if (found) finder->MakeCorners();
  // When neither line nor path leads on, Far stays false and the next frame tries again.
  if (found || lineMoves) WalkTo(targetX, targetY);
}

// Tested from the highest threshold down, so the first match wins. Levels do not rise with growth:
// 10000 gives 1, 40000 gives 4, 80000 gives 3 and 100000 gives 2.
int Tny_Pet::GlowLevel(std::int32_t growth) {
  if (growth >= 100000) return 2;
  if (growth >= 80000) return 3;
  if (growth >= 40000) return 4;
  if (growth >= 10000) return 1;
  return 0;
}

// These four double hours are consecutive, as the count wraps from 11 to 0.
bool Tny_Pet::GlowHour(std::uint8_t doubleHour) {
  return doubleHour == 0 || doubleHour == 1 || doubleHour == 10 || doubleHour == 11;
}

void Tny_Pet::UpdateNeeds() {
  if (!OwnPet()) return;
  const PetHooks& hooks = ThePetHooks();
  if (!hooks.ownPet) return;
  const std::uint32_t now = FrameClock;
  // However late the call, one pass costs one step, because the clock restarts from now and not
  // from the missed tick.
  if (now - LastNeedsTick > NeedsInterval) {
    // This is a copy. Satiety lowered below is written back through the hook, and the tests that
    // follow use the lowered value.
    PetHooks::OwnPetState pet = hooks.ownPet();
    if (!LongErrand) {
      pet.satiety = std::max(0, pet.satiety - 2);
      if (hooks.setSatiety) hooks.setSatiety(pet.satiety);
    }
    // Stands outside the errand test: a pet already at 0 goes on losing mood and tameness during a
    // long errand, though its satiety holds still.
    if (pet.satiety == 0) {
      if (hooks.setMood) hooks.setMood(std::max(0, pet.mood - 1));
      if (hooks.setTameness) hooks.setTameness(std::max(0, pet.tameness - 1));
    }
    if (!LongErrand) {
      if (pet.satiety < 31) {
        AddStageNote(Name + Bytes("需要喂食......"_gbk), 0);
        if (pet.satiety == 0) PostQMessage(Name + Bytes("饿到快生病了!"_gbk), 2);
      } else if (pet.satiety <= 50) {
        PostQMessage(Name + Bytes("肚子饿了......"_gbk), 1);
      }
      // Fatigue becomes a percentage of 200, so 120 gives 60 and the first warning, and 200 gives
      // 100 and the last.
      const std::int32_t f = pet.fatigue * 100 / 200;
      if (f >= 60 && f <= 89) {
        PostQMessage(Name + Bytes("宠物看起来有点疲倦!"_gbk), 1);
      } else if (f >= 90 && f <= 99) {
        PostQMessage(Name + Bytes("宠物看起来很累的样子"_gbk), 1);
        AddStageNote("宠物需要休息........  宠物需要休息........"_gbk, 0);
      } else if (f == 100) {
        PostQMessage(Name + Bytes("宠物累到快要生病!"_gbk), 2);
      }
    }
    LastNeedsTick = now;
  }
  // Read afresh on every call, not once per interval, so the mood kind follows changes made
  // elsewhere. A mood of 30 gives kind 4, 60 gives 0 and 80 gives 2; above 100 nothing is set.
  const std::int32_t mood = hooks.ownPet().mood;
  const std::int32_t kind = mood < 25 ? 3 : mood < 50 ? 4 : mood <= 75 ? 0 : mood <= 100 ? 2 : -1;
  if (kind >= 0 && hooks.setMoodKind) hooks.setMoodKind(kind);
}

// Time already spent shortens the wait. An outing takes 22000 ms, so with 5000 done it ends once
// more than 17000 have passed since the start. The min calls keep the unsigned subtraction from
// wrapping.
bool Tny_Pet::ErrandDone(std::uint32_t start) const {
  const std::uint32_t done = static_cast<std::uint32_t>(std::max(0, WorkDoneBefore));
  const std::uint32_t now = FrameClock;
  if (Playing) {
    if (!PlayAllowed) return false;
    return done > 22000 || now - start > 22000 - std::min<std::uint32_t>(done, 22000);
  }
  std::int32_t t = 10;
  if (std::any_of(WorkFlags.begin(), WorkFlags.end(), [](bool f) { return f; })) {
    const auto& own = ThePetHooks().ownPet;
    const PetHooks::OwnPetState pet = own ? own() : PetHooks::OwnPetState{};
    const std::int32_t level = pet.workSkillLevel + pet.speed;
    // A level of 0 waits the longest.
    t = level <= 0 ? 278 : std::clamp(static_cast<std::int32_t>(std::lround(2500.0 / level)), 10, 278);
  }
  const std::uint32_t duration = static_cast<std::uint32_t>(t) * 1000 + 2000;
  return duration < done || now - start > duration - std::min(done, duration);
}

void Tny_Pet::Draw(std::int32_t viewX, std::int32_t viewY) {
  const std::uint32_t now = FrameClock;
  const auto& errandStart = ThePetHooks().errandStart;
  const std::uint32_t start = errandStart ? errandStart() : 0;
  const bool errand = std::any_of(WorkFlags.begin(), WorkFlags.end(), [](bool f) { return f; }) || Playing;
  // The end of an errand starts a 3 s wait, after which the command is sent and the watch is armed
  // again. While the errand stays set, this repeats. It comes before the returns below so that a
  // pet out of view is still timed.
  if (errand && start != 0 && ErrandDone(start) && WatchIdle) {
    WatchIdle = false;
    ErrandWatchStart = now;
  }
  if (Out && !LongErrand && start != 0 && !WatchIdle && OwnPet() && now - ErrandWatchStart >= 3000) {
    ErrandWatchStart = now;
    WatchIdle = true;
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr) stage->MsgSender()->SendPetCmd34();
  }
  const std::int32_t rx = X - viewX, ry = Y - viewY;
  // Only a pet that is out can become far by leaving the view; ending the outing clears the mark.
  if (Out && (rx < -100 || rx > 900 || ry < 0 || ry > 600)) Far = true;
  if (!Out) Far = false;
  if ((Out && Far) || LongErrand) return;
  // The pet is put 250 px right of and below its owner and trots in from there. The return tick
  // starts the face and its line.
  if (ComingBack && Owner != nullptr) {
    X = Owner->GetX() + 250;
    Y = Owner->GetY() + 250;
    ComingBack = false;
    ShowReturnFace = true;
    ReturnTick = now;
    FollowTo(Owner->GetX(), Owner->GetY());
  }
  if (Owner == nullptr || (Owner->StatusKind & 0x3F) == 10 || Owner->CartId != 0) return;
  // Another man's pet stays hidden for 2 s after its owner's HiddenSince; the own pet is exempt.
  if (!OwnPet() && Owner->HiddenAfterRemap == 1 && now < Owner->HiddenSince + 2000) return;
  const Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr && men->OwnMan->MapId >= 17011 && men->OwnMan->MapId <= 17090) return;
  const std::uint8_t scene = TheSceneLink().SceneKind();
  if (scene != 0 && !SceneMap(scene)) return;
  const auto& small = ThePetHooks().smallFigures;
  const bool drawSmall = scene == 0 || (small && small());
  // Passing the pet itself makes the figure a pick target, unlike the lantern, which passes null.
  TheManPainter().Figure(static_cast<HitObject*>(this), rx, ry, Figure, Moving ? 1 : 2, Direction, Frame, drawSmall);
  if ((Figure != 20507 && Figure != 20508) || (scene != 0 && scene != 1) || !GlowHour(TheSceneLink().DoubleHour())) return;
  const auto& own = ThePetHooks().ownPet;
  const int level = GlowLevel(own ? own().growth : 0);
  if (level == 0 || men == nullptr || men->OwnMan == nullptr || TheSceneLink().MapId() != men->OwnMan->MapId) return;
  TheManPainter().Glow(level, Frame, rx, ry - (scene == 0 ? 20 : 50));
}

void Tny_Pet::DrawTalk(std::int32_t viewX, std::int32_t viewY) {
  if (!Talking) return;
  ManPainter& painter = TheManPainter();
  const std::int32_t x = X + TalkDx - viewX, y = Y + TalkDy - viewY;
  painter.Text(x + 10, y + 8, 1, 0x07FF, 0, 128, 18, Name);
  painter.Text(x + 6, y + 26, 1, 0xFFFF, 0, 168, 18, TalkText);
}

void Tny_Pet::DrawTalkAndFace(std::int32_t viewX, std::int32_t viewY) {
  DrawTalk(viewX, viewY);
  if (OwnPet()) DrawReturnFace(viewX, viewY);
}

void Tny_Pet::DrawReturnFace(std::int32_t viewX, std::int32_t viewY) {
  constexpr std::uint32_t kShownMs = 15000, kFrameMs = 200;
  constexpr std::int32_t kCell = 88, kFrames = 4;
  if (!ShowReturnFace) return;
  const std::uint32_t since = FrameClock - ReturnTick;
  if (since >= kShownMs) {
    ShowReturnFace = false;
    return;
  }
  // Without the picture database the index is -1, and the line of text is drawn without a face.
  const std::int32_t picture = CachePicDBExists() ? CachePicDB().PictureByName(GoodSpirits ? "ptface1" : "ptface2") : -1;
  // Four frames of 200 ms repeat every 800 ms: at 1000 ms the count is 5 and frame 1 shows.
  const std::int32_t frame = static_cast<std::int32_t>(since / kFrameMs) % kFrames;
  const std::int32_t x = X - viewX - 50, y = Y - viewY - 125;
  ManPainter& painter = TheManPainter();
  if (picture >= 0)
    painter.CacheStretched(picture, PixelRect{frame * kCell, 0, (frame + 1) * kCell, kCell}, PixelRect{x, y, x + kCell, y + kCell});
  // Drawn on even milliseconds alone, which makes the line flicker.
  if (since % 2 == 0)
    painter.Text(x - 15, y - 20, 1, 0xFFFF, 0, 128, 18,
                 GoodSpirits ? "Q宝回来了精神看起来很不错"_gbk : "Q宝回来了精神看起来不是很好!"_gbk);
}

void Tny_Pet::DrawHoverLabel(std::int32_t viewX, std::int32_t viewY) {
  const bool own = OwnPet();
  const auto& hook = ThePetHooks().ownPet;
  const PetHooks::OwnPetState pet = own && hook ? hook() : PetHooks::OwnPetState{};
  // The needs of another man's pet are not known here, so it gets the colour of a full one and no
  // figures under its name.
  const std::int32_t satiety = own ? pet.satiety : 100;
  LabelColour = satiety <= 30 ? 0xF800 : satiety <= 50 ? 0xFFE0 : 0x07E0;
  // Shifts left by 4 px per byte of the name to centre it over the pet.
  const std::int32_t x = X - viewX - 4 * static_cast<std::int32_t>(Name.size()), y = Y - viewY - 68;
  ManPainter& painter = TheManPainter();
  painter.Text(x, y, 0, LabelColour, 0, 200, 15, Name);
  if (!own) return;
  painter.Text(x, y - 40, 0, 0xFFE0, 0, 200, 15, Bytes("饱食度"_gbk) + std::to_string(pet.satiety));
  painter.Text(x, y - 20, 0, 0xFFE0, 0, 200, 15, Bytes("疲劳值"_gbk) + std::to_string(pet.fatigue));
}

Bytes Tny_Pet::ChoosePhrase() const {
  if (OwnPet()) {
    const auto& hook = ThePetHooks().ownPet;
    const PetHooks::OwnPetState pet = hook ? hook() : PetHooks::OwnPetState{};
    std::size_t row = 1;
    // Sickness outranks hunger, and hunger outranks mood; mood kind 0 keeps row 1.
    if (pet.sick) row = 4;
    else if (pet.satiety < 50) row = 5;
    else if (pet.moodKind == 2) row = 0;
    else if (pet.moodKind == 4) row = 2;
    else if (pet.moodKind == 3) row = 3;
    return Bytes(PetTalkLines.At(static_cast<int>(row), NpcRandom(7)));
  }
  // Other men's pets have one fixed phrase per kind: 52003 takes column 2 of row 6, and 52011
  // takes sound text 10. Kinds 52008 to 52010 get an empty phrase, which TalkOnClick does not say.
  if (Kind >= 52001 && Kind <= 52007) return Bytes(PetTalkLines.At(6, Kind - 52001));
  if (Kind >= 52011 && Kind <= 52019) return Bytes(PetSoundTexts[Kind - 52011 + 10]);
  return {};
}

void Tny_Pet::Say(std::string_view phrase) {
  static constexpr std::array<std::pair<std::uint16_t, std::int32_t>, 10> kTalkHeights{
      {{52001, -110}, {52002, -108}, {52003, -88}, {52004, -55}, {52005, -108}, {52006, -98}, {52007, -78},
       {52011, -130}, {52014, -88}, {52019, -78}}};
  // The default height is set first, so a kind missing from the table does not keep an earlier
  // value. A new phrase replaces the old one and restarts its 2 s.
  TalkDx = -53;
  TalkDy = -110;
  for (const auto& [kind, dy] : kTalkHeights)
    if (kind == Kind) TalkDy = dy;
  Talking = true;
  TalkStart = FrameClock;
  TalkText = Bytes(phrase);
}

void Tny_Pet::TalkOnClick() {
  if (Owner != nullptr && Owner->CartId != 0) return;
  const Bytes phrase = ChoosePhrase();
  if (!phrase.empty()) Say(phrase);
}

}  // namespace xv
