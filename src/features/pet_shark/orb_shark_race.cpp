/*
 * Plays the shark race on the client: the server decides speeds, distances and places, and this
 * code turns its reports into sharks swimming leftwards over a track. A start message builds the
 * racers, the countdown sets them swimming, the first position report opens the race proper, and
 * the result message shows the places until the race asks the scene to end it. Message handlers
 * set aims and speeds, Tick moves the units and advances the states, and Draw paints what the
 * state calls for. Racers, RacerUnits and JumpAnis share one index, so they have to be filled
 * together and in the same order.
 */
#include "features/pet_shark/orb_shark_race.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_general.h"
#include "features/pet_shark/orb_shark_race_menu.h"
#include "messages/pet_shark_record.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kSharkRaceGame = 59;
// Bytes per racer in each message. Start: lane 1, id 4, colour 1, speed 8, making 14. Position: id
// 4, speed 8, section 1, distance 2, making 15. Result: id 4, wins 2, losses 2, making 8. These
// must change together with the reads in Begin, Positions and Result.
constexpr std::size_t kStartBlock = 14, kPositionBlock = 15, kResultBlock = 8;
constexpr std::int32_t kSharkWidth = 123, kSharkHeight = 50;
constexpr std::uint32_t kResultShownMs = 7000;
constexpr std::size_t kNamePadding = 17;

struct TerrainLook {
  std::string_view entry;
  std::uint8_t kind;
};
// Indexed by the Terrain value, so the order matters: SpawnBranches runs only on terrain 1, and
// Result switches to 4 for the finish. The constructor reads one entry for each track unit, so the
// table may not be shorter than TrackUnits.
constexpr TerrainLook kTerrains[] = {{"F_S_Threshold", TOrb_GameUnit::kStill},
                                     {"F_S_Deep", TOrb_GameUnit::kScrolling},
                                     {"F_S_Deep", TOrb_GameUnit::kScrolling},
                                     {"F_S_Shoal", TOrb_GameUnit::kScrolling},
                                     {"F_S_destination", TOrb_GameUnit::kStill}};

// The name the arena's room gave the player of that id; empty when none did.
Bytes RacerName(std::int32_t id) {
  // Without an arena window or its room list the race still runs, only with empty names. Id 0
  // matches nobody.
  const TOrb_SharkRaceMenu* menu = SharkRaceMenu();
  if (menu == nullptr || !menu->MatchMenu) return {};
  for (const SharkRoomPlayer& p : menu->MatchMenu->Players)
    if (p.Id == id && id != 0) return p.Name;
  return {};
}

void RaceNote(std::string_view text) { AddStageNote(text, 0); }

}  // namespace

TOrb_SharkRace::TOrb_SharkRace()
    : BorderPic(LoadArchivePicture(kOrbGameArchive, "F_S_BF")),
      AttackBorderPic(LoadArchivePicture(kOrbGameArchive, "F_S_AniF")),
      Gate("A_S_Paling", 8, &Owner),
      AttackAni(SharkAnimation("A_S_Atk", 16)),
      Countdown(0) {
  Gate.Place(407, 95, 148, 296, 0, TOrb_GameUnit::kGate);
  for (std::size_t i = 0; i < EndPosts.size(); ++i) {
    auto& post = EndPosts[i];
    post = std::make_unique<TOrb_GameUnit>("A_S_EndBall", 8, &Owner);
    // Posts are stacked 65 apart and are 61 high, which leaves 4 between them: offsets 95, 160,
    // 225 and so on.
    post->Place(OriginX + 70, OriginY + 95 + 65 * static_cast<std::int32_t>(i), 62, 61, 0, TOrb_GameUnit::kPost);
    // A random part in the interval keeps the posts from animating in step.
    post->FrameInterval = 300 + static_cast<std::int32_t>(MiniGameRandom(200));
    post->Speed = 200;
  }
  AttackAni->EndMode = 2;
  for (std::size_t t = 0; t < TrackUnits.size(); ++t) {
    TrackUnits[t] = std::make_unique<TOrb_GameUnit>(kTerrains[t].entry, 3, &Owner);
    TrackUnits[t]->Place(OriginX, OriginY, Width, Height, 1, kTerrains[t].kind);
    TrackUnits[t]->Speed = 6;
  }
  // The branches start hidden and without a size; SpawnBranches gives a hidden one its place, size
  // and picture when it launches it.
  for (auto& branch : Branches) {
    branch = std::make_unique<TOrb_GameUnit>("F_S_Branch1", 1, &Owner);
    branch->Place(0, 0, 0, 0, 1, TOrb_GameUnit::kCrossing);
    branch->Speed = 5;
    branch->Visible = 0;
  }
  Countdown.SetBounds(OriginX + 315, OriginY + 235, 55, 55);
  // Tick runs the countdown only in kCountdown, so a position report that arrives early and moves
  // the state on also keeps this callback from firing.
  Countdown.OnZero = [this] { StartRace(); };
  Countdown.Start(5);
}

// Spreads n lanes evenly by dividing the height into n + 1 steps, which also keeps the divisor
// above zero for an empty race. With five racers while racing, the step is 290 / 6 = 48 and lane 2
// lies at 90 + 96 - 12 = 174. The result depends on State, so callers set the state first.
std::int32_t TOrb_SharkRace::LaneY(std::int32_t lane, std::int32_t n) const {
  if (State == kStartRun) return -12;
  const std::int32_t step = (State == kRacing ? 290 : 270) / (n + 1);
  return 90 + lane * step - 12;
}

// Returns -1 for an id that is not racing; callers must test this before indexing.
int TOrb_SharkRace::IndexOfId(std::int32_t id) const {
  for (int i = 0; i < RacerCount(); ++i)
    if (Racers[static_cast<std::size_t>(i)].Id == id) return i;
  return -1;
}

void TOrb_SharkRace::PauseRacers() {
  for (auto& unit : RacerUnits) unit->Paused = 1;
}

void TOrb_SharkRace::StartRace() {
  State = kStartRun;
  for (auto& unit : RacerUnits) {
    unit->FrameInterval = 650;
    unit->SpeedPercent = 200;
  }
}

void TOrb_SharkRace::OnRaceMessage(std::uint8_t subCode, std::string_view body) {
  switch (subCode) {
    case 28: return Begin(body);
    case 31: {
      if (body.size() < 4) return;
      const int i = IndexOfId(static_cast<std::int32_t>(BodyCursor(body).DWord()));
      if (i < 0) return;
      Racers[static_cast<std::size_t>(i)].GaveUp = 1;
      return RaceNote(Racers[static_cast<std::size_t>(i)].Name + Bytes("放弃比赛！"_gbk));
    }
    case 32: return Positions(body);
    case 33: return Result(body);
    case 36: {
      if (body.size() < 4) return;
      const int i = IndexOfId(static_cast<std::int32_t>(BodyCursor(body).DWord()));
      // Only remembered here: Tick plays the leap once that shark is far enough into the picture.
      // A second attack arriving before then replaces the first.
      if (i >= 0) PendingAttack = i;
      return;
    }
    case 37: return Bite(body);
    default: return;
  }
}

// The body is one terrain byte per section followed by the racer blocks. The old racers are
// cleared before the length check, so a body that is too short leaves an empty race.
void TOrb_SharkRace::Begin(std::string_view body) {
  Racers = {};
  RacerUnits.clear();
  JumpAnis.clear();
  if (body.size() < TerrainOf.size()) return;
  for (std::size_t t = 0; t < TerrainOf.size(); ++t) TerrainOf[t] = static_cast<std::uint8_t>(body[t]);
  body.remove_prefix(TerrainOf.size());
  State = kCountdown;
  const std::int32_t own = Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0;
  // Whole blocks only, five racers at most.
  std::size_t n = 0;
  for (; n < Racers.size() && (n + 1) * kStartBlock <= body.size(); ++n) {
    BodyCursor in(body.substr(n * kStartBlock, kStartBlock));
    TShark_Data& r = Racers[n];
    r.Section = static_cast<std::uint8_t>(TerrainOf[0]);
    r.Lane = in.Byte();
    r.Id = static_cast<std::int32_t>(in.DWord());
    r.Colour = in.Byte();
    r.Speed = DoubleOf(in.Bytes(8));
    // An infinite or NaN speed would spread into the movement sums, so it counts as standing
    // still.
    if (!std::isfinite(r.Speed)) r.Speed = 0;
    r.Name = RacerName(r.Id);
    r.GaveUp = 0;
    if (r.Id == own && own != 0) OwnIndex = static_cast<std::uint8_t>(n);
  }
  const auto count = static_cast<std::int32_t>(n);
  // A second pass, because LaneY needs the final number of racers.
  for (std::size_t i = 0; i < n; ++i) {
    const TShark_Data& r = Racers[i];
    const std::string_view picture = SharkPictureName(r.Colour);
    auto unit = std::make_unique<TOrb_GameUnit>(picture, 8, &Owner);
    unit->Place(580, LaneY(r.Lane, count), kSharkWidth, kSharkHeight, 0, TOrb_GameUnit::kRacing);
    unit->SpeedPercent = 100;
    unit->RaceSpeed = 2 * r.Speed;
    // Aiming at its own height keeps the shark in its lane until something steers it.
    unit->AimY = unit->PosY;
    RacerUnits.push_back(std::move(unit));
    // The leap sheet is named after the shark's picture with a J added; an unknown colour with no
    // picture name asks for an empty name and not for a bare J.
    auto leap = SharkAnimation(picture.empty() ? std::string() : std::string(picture) + "J", 16);
    leap->EndMode = 2;
    JumpAnis.push_back(std::move(leap));
  }
}

void TOrb_SharkRace::Positions(std::string_view body) {
  // A trailing partial block is ignored. Blocks ahead of an unknown id have already been stored
  // when the return is taken, but ranks, terrain and aims then wait for the next report.
  for (std::size_t at = 0; at + kPositionBlock <= body.size(); at += kPositionBlock) {
    BodyCursor in(body.substr(at, kPositionBlock));
    const int i = IndexOfId(static_cast<std::int32_t>(in.DWord()));
    // An unknown racer: the rest of the report is not to be trusted.
    if (i < 0) return;
    TShark_Data& r = Racers[static_cast<std::size_t>(i)];
    r.Speed = DoubleOf(in.Bytes(8));
    if (!std::isfinite(r.Speed)) r.Speed = 0;
    r.Section = in.Byte();
    r.Distance = in.Word();
    TOrb_GameUnit& unit = *RacerUnits[static_cast<std::size_t>(i)];
    unit.RaceSpeed = r.Speed;
    // Faster sharks get a shorter frame interval: speed 45 gives 150, less a random part that
    // keeps sharks of like speed out of step.
    const std::int32_t interval = r.Speed < 30 ? 200 : r.Speed < 40 ? 175 : r.Speed < 50 ? 150 : r.Speed < 60 ? 125 : 100;
    unit.FrameInterval = interval - static_cast<std::int32_t>(MiniGameRandom(25));
  }
  const std::int32_t n = RacerCount();
  if (n == 0 || OwnIndex >= n) return;
  const std::size_t o = OwnIndex;
  const TShark_Data& own = Racers[o];
  const std::int32_t e = RightEdge();
  // Each section counts as 1000, and a distance of 600 makes up one. The next line goes up to the
  // next multiple of 500, a full step even from an exact one: section 2 at distance 120 gives 2000
  // - 200 = 1800, shown as 2000, while 1500 also becomes 2000.
  Remaining = (4 - own.Section) * 1000 - static_cast<std::int32_t>(std::lround(own.Distance * 5.0 / 3.0));
  Remaining = Remaining - Remaining % 500 + 500;
  for (std::int32_t i = 0; i < n; ++i) {
    TShark_Data& r = Racers[static_cast<std::size_t>(i)];
    std::uint8_t ahead = 0;
    for (std::int32_t j = 0; j < n; ++j) {
      const TShark_Data& other = Racers[static_cast<std::size_t>(j)];
      if (j == i || other.GaveUp != 0) continue;
      // Section decides first and distance only within the same section. Racers level with each
      // other share a rank, and those who gave up are not counted as ahead.
      if (other.Section > r.Section || (other.Section == r.Section && other.Distance > r.Distance)) ++ahead;
    }
    r.Rank = static_cast<std::uint8_t>(1 + ahead);
  }
  OwnRank = own.Rank;
  TOrb_GameUnit& ownUnit = *RacerUnits[o];
  if (State == kCountdown || State == kStartRun) {
    // Set before the Start calls below, since LaneY gives the same height for every lane while the
    // state is still kStartRun.
    State = kRacing;
    ownUnit.Paused = 0;
    for (std::int32_t i = 0; i < n; ++i)
      RacerUnits[static_cast<std::size_t>(i)]->Start(e, LaneY(Racers[static_cast<std::size_t>(i)].Lane, n), 0);
  }
  // Sections count from 1, so section 1 reads TerrainOf[0]. A section or terrain out of range
  // leaves the present track in place.
  if (own.Section >= 1 && own.Section <= TerrainOf.size()) {
    const std::int32_t terrain = TerrainOf[own.Section - 1u];
    if (terrain >= 0 && terrain < static_cast<std::int32_t>(TrackUnits.size()) && terrain != Terrain) {
      Terrain = static_cast<std::uint8_t>(terrain);
      ownUnit.Paused = 0;
      for (std::int32_t i = 0; i < n; ++i) {
        const TShark_Data& r = Racers[static_cast<std::size_t>(i)];
        // On a new terrain the sharks are set out afresh around the own shark at the right edge.
        // One 30 ahead in the same section starts 30 to its left; those in later sections start
        // beyond the left edge, those in earlier ones beyond the right.
        const std::int32_t x = r.Section == own.Section ? e + (own.Distance - r.Distance)
                               : r.Section > own.Section ? OriginX - kSharkWidth
                                                          : e + kSharkWidth;
        RacerUnits[static_cast<std::size_t>(i)]->Start(x, LaneY(r.Lane, n), 0);
      }
      if (Terrain != 1)
        for (auto& branch : Branches) branch->Visible = 0;
    }
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const TShark_Data& r = Racers[static_cast<std::size_t>(i)];
    TOrb_GameUnit& unit = *RacerUnits[static_cast<std::size_t>(i)];
    // Tick pauses the own shark near the middle, and from then on the others move relative to it.
    // With the own shark at PosX 400 and distance 200, one at distance 260 aims for 340, at the
    // difference of the two speeds. A difference of 20 gives 10000 / 20 = 500 percent; 10 or less
    // takes the fixed 10000, which also avoids dividing by zero.
    if (ownUnit.Paused != 0) {
      if (static_cast<std::size_t>(i) == o) continue;
      unit.AimX = ownUnit.PosX - (r.Distance - own.Distance);
      unit.RaceSpeed = std::fabs(r.Speed - own.Speed);
      unit.SpeedPercent = unit.RaceSpeed > 10 ? static_cast<std::int32_t>(10000 / unit.RaceSpeed) : 10000;
    } else {
      // Before that pause the right edge stands for distance 0 of the section, and a shark that
      // gave up drifts out past it.
      unit.AimX = r.GaveUp != 0 ? e + kSharkWidth : e - r.Distance;
      unit.RaceSpeed = r.Speed;
      unit.SpeedPercent = 90;
    }
  }
  // Must follow the loop above, whose aims it overwrites: distances compare only within one
  // section, so sharks in other sections are sent off the side they belong to.
  for (std::int32_t i = 0; i < n; ++i) {
    const TShark_Data& r = Racers[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) == o || r.Section == own.Section) continue;
    TOrb_GameUnit& unit = *RacerUnits[static_cast<std::size_t>(i)];
    unit.AimX = r.Section < own.Section ? e + kSharkWidth : OriginX - kSharkWidth;
    unit.RaceSpeed = r.Speed;
    unit.SpeedPercent = 90;
  }
}

void TOrb_SharkRace::Result(std::string_view body) {
  State = kFinished;
  const std::int32_t n = RacerCount();
  for (std::int32_t i = 0; i < n; ++i) {
    const TShark_Data& r = Racers[static_cast<std::size_t>(i)];
    TOrb_GameUnit& unit = *RacerUnits[static_cast<std::size_t>(i)];
    unit.Start(RightEdge(), LaneY(r.Lane, n), 0);
    unit.SpeedPercent = 100;
    unit.RaceSpeed = 5 * r.Speed;
  }
  Terrain = 4;
  FinishTick = FrameClock;
  // One line per racer, one left blank, and the last for the prize: five racers make seven lines,
  // with the prize at index 6.
  ResultLines.assign(static_cast<std::size_t>(n) + 2, Bytes());
  std::size_t k = 0;
  // Blocks come in finishing order, and the place is k + 1. A block with an unknown id is skipped
  // without using up a place.
  for (std::size_t at = 0; at + kResultBlock <= body.size() && k < static_cast<std::size_t>(n); at += kResultBlock) {
    BodyCursor in(body.substr(at, kResultBlock));
    const int i = IndexOfId(static_cast<std::int32_t>(in.DWord()));
    const std::uint16_t wins = in.Word(), losses = in.Word();
    if (i < 0) continue;
    const TShark_Data& r = Racers[static_cast<std::size_t>(i)];
    // The winner gets a little extra speed, so that it leads the swim to the finish.
    if (k == 0) RacerUnits[static_cast<std::size_t>(i)]->RaceSpeed += 20;
    Bytes name = r.Name;
    // Padding counts bytes and lines up the win and loss columns; longer names are kept whole.
    if (name.size() < kNamePadding) name.append(kNamePadding - name.size(), ' ');
    ResultLines[k] = Bytes("第"_gbk) + Bytes(ChineseNumerals[static_cast<int>(k) + 1]) + Bytes("名"_gbk) + "  " + name + "  " +
                     std::to_string(wins) + Bytes("胜"_gbk) + std::to_string(losses) + Bytes("负"_gbk);
    ++k;
  }
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr || scene->SharkBetKind == 0) return;
  const Bytes label = scene->SharkBetKind == 1 ? Bytes("岱川币"_gbk) : scene->SharkBetKind == 2 ? Bytes("娱乐币"_gbk) : Bytes();
  // The prize is the stake times the racers listed, so a stake of 1000 with five places shows
  // 5000. The product is taken in 64 bits because a large stake times the racers could overflow
  // 32.
  ResultLines.back() = Bytes("恭喜第一名获得"_gbk) + label + "  " +
                       std::to_string(static_cast<std::int64_t>(scene->SharkBetAmount) * static_cast<std::int64_t>(k)) +
                       Bytes("两"_gbk);
}

void TOrb_SharkRace::Bite(std::string_view body) {
  if (body.size() < 8) return;
  BodyCursor in(body);
  const int biter = IndexOfId(static_cast<std::int32_t>(in.DWord()));
  const int bitten = IndexOfId(static_cast<std::int32_t>(in.DWord()));
  // Played before the ids are checked, so the bite shows even when a racer is unknown and only the
  // note is left out.
  AttackAni->Play(OriginX + 145, OriginY + 75, 100, 0);
  if (biter < 0 || bitten < 0) return;
  RaceNote(Racers[static_cast<std::size_t>(bitten)].Name + Bytes(" 遭 "_gbk) + Racers[static_cast<std::size_t>(biter)].Name +
           Bytes("咬伤速度减慢"_gbk));
}

// One step of the swim used after the start and at the finish. Each shark's aim moves 5 further
// left, and while it is right of the threshold its height closes by 1 on OriginY + 210, so the
// lanes draw together. The first shark to reach the left edge pauses them all.
void TOrb_SharkRace::SwimOn(std::int32_t threshold) {
  for (auto& unit : RacerUnits) {
    unit->AimX -= 5;
    if (unit->X > threshold) unit->AimY = unit->PosY < OriginY + 210 ? unit->PosY + 1 : unit->PosY - 1;
    unit->Move();
    if (unit->X < OriginX + 12) PauseRacers();
  }
}

void TOrb_SharkRace::SpawnBranches() {
  for (auto& branch : Branches) {
    if (branch->Visible != 0 || MiniGameRandom(6) != 0) continue;
    const std::uint32_t k = MiniGameRandom(12) + 1;
    if (k == 7 || k == 9) {
      // The two shapes share a lower limit: 315 + 40 and 242 + 113 both make 355.
      branch->Launch(OriginX + 12, 45 + static_cast<std::int32_t>(MiniGameRandom(315)), 113, 40, 1, "F_S_Branch2");
      branch->ItemType = 2;
    } else if (k == 8 || k == 10) {
      branch->Launch(OriginX + 12, 45 + static_cast<std::int32_t>(MiniGameRandom(242)), 40, 113, 1, "F_S_Branch3");
      branch->ItemType = 3;
    } else {
      // Any other roll ends the pass for the remaining branches too, which keeps launches sparse;
      // they get another chance on a later tick.
      break;
    }
  }
  for (auto& branch : Branches) branch->Move();
}

void TOrb_SharkRace::Tick() {
  if (Terrain != 0) TrackUnits[Terrain]->Move();
  switch (State) {
    case kCountdown:
      Countdown.Tick();
      for (auto& unit : RacerUnits) unit->Move();
      return;
    case kStartRun:
      SwimOn(OriginX + 300);
      Gate.Move();
      return;
    case kRacing: {
      if (RacerUnits.empty()) return;
      // The clamp covers an OwnIndex beyond the racers present.
      TOrb_GameUnit& ownUnit = *RacerUnits[std::min<std::size_t>(OwnIndex, RacerUnits.size() - 1)];
      // Holds the own shark once it passes the middle. Positions reads this flag to choose how the
      // others are aimed, and clears it when the terrain changes.
      if (ownUnit.X < OriginX + (Width - kSharkWidth) / 2) ownUnit.Paused = 1;
      if (PendingAttack >= 0 && PendingAttack < RacerCount()) {
        const TOrb_GameUnit& unit = *RacerUnits[static_cast<std::size_t>(PendingAttack)];
        // The leap waits until the attacker is more than 340 left of the right edge. Clearing
        // PendingAttack makes it play once per message.
        if (unit.X < RightEdge() - 340) {
          TOrb_Ani& leap = *JumpAnis[static_cast<std::size_t>(PendingAttack)];
          leap.Play(unit.X - leap.FrameWidth / 2, unit.Y - leap.FrameHeight / 2, 100, 0);
          PendingAttack = -1;
        }
      }
      for (auto& unit : RacerUnits) unit->Move();
      if (Terrain == 1) SpawnBranches();
      return;
    }
    case kFinished: {
      if (FrameClock - FinishTick > kResultShownMs) {
        // The host frees the race once this call has returned.
        if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
        return;
      }
      SwimOn(OriginX + 100);
      const TOrb_GameUnit& first = *EndPosts[0];
      // Once set, the flag stays set, so the posts keep drifting after the first shark has reached
      // them.
      if (EndPostsMoving == 0)
        for (const auto& unit : RacerUnits)
          if (unit->X < first.X + first.Width) EndPostsMoving = 1;
      for (std::size_t p = 0; p < EndPosts.size(); ++p) {
        TOrb_GameUnit& post = *EndPosts[p];
        // Posts 0 and 3 move by 1 and the rest by 2, so the line of posts breaks up as it drifts.
        if (EndPostsMoving != 0) post.AimX = post.PosX - (p == 0 || p == 3 ? 1 : 2);
        post.Move();
      }
      return;
    }
    default: return;
  }
}

void TOrb_SharkRace::Draw() {
  // The track goes first and the border last, so the border covers whatever reaches over the edges
  // of the picture.
  TrackUnits[Terrain]->Paint();
  switch (State) {
    case kCountdown:
      Countdown.Draw();
      for (const auto& unit : RacerUnits) unit->Paint();
      Gate.Paint();
      break;
    case kStartRun:
      for (const auto& unit : RacerUnits) unit->Paint();
      Gate.Paint();
      break;
    case kRacing: {
      for (std::int32_t i = 0; i < RacerCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const TOrb_GameUnit& unit = *RacerUnits[k];
        // While the leap plays it takes the shark's place; painting both would show the shark
        // twice.
        if (JumpAnis[k]->Playing != 0 && unit.Visible != 0) JumpAnis[k]->Step();
        else unit.Paint();
        const std::int32_t x = unit.PosX - 24, y = unit.PosY - 12;
        // The rank number is drawn only when its corner lies inside the owner's area, as sharks
        // may be waiting off either side.
        if (x >= Owner.area.left && x < Owner.area.right && y >= Owner.area.top && y < Owner.area.bottom)
          DrawSharkText(x, y, 0, k == OwnIndex ? 0xF800 : 0xFE04, 640, 20, std::to_string(Racers[k].Rank));
      }
      if (Terrain == 1)
        for (const auto& branch : Branches) branch->Paint();
      // A rank outside 1 to 10 shows no numeral and never indexes the table.
      const std::string_view rank = OwnRank >= 1 && OwnRank <= 10 ? ChineseNumerals[OwnRank] : std::string_view{};
      DrawSharkText(OriginX + 123, OriginY + 420, 0, 0xF800, 640, 20,
                    Bytes("目前名次："_gbk) + Bytes("第"_gbk) + Bytes(rank) + Bytes("名"_gbk) + "  " + Bytes("距离终点："_gbk) +
                        std::to_string(Remaining));
      if (AttackAni->Playing != 0) {
        AttackAni->Step();
        DrawSharkSheet(AttackBorderPic.get(), OriginX + 140, OriginY + 70);
      }
      break;
    }
    case kFinished:
      for (std::int32_t i = 0; i < RacerCount(); ++i)
        if (Racers[static_cast<std::size_t>(i)].GaveUp == 0) RacerUnits[static_cast<std::size_t>(i)]->Paint();
      for (const auto& post : EndPosts) post->Paint();
      for (std::size_t b = 0; b < ResultLines.size(); ++b)
        DrawSharkText(OriginX + 79, OriginY + 90 + 30 * static_cast<std::int32_t>(b), 0, 0x07FF, 512, 20, ResultLines[b]);
      break;
    default: break;
  }
  DrawSharkSheet(BorderPic.get(), OriginX, OriginY);
}

// Null both when no game runs and when the running one is not a shark race.
TOrb_SharkRace* RunningSharkRace() { return dynamic_cast<TOrb_SharkRace*>(RunningMiniGame()); }

void RegisterSharkRace() {
  auto race = std::make_shared<MiniGameFactory>();
  race->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<TOrb_SharkRace>(); };
  // A start while a race runs keeps it.
  race->reuse = [](IMiniGame&, const MiniGameStart&) {};
  RegisterMiniGame(kSharkRaceGame, race);
  SharkMessagePorts& ports = SharkMessagePortSet();
  ports.raceRunning = [] { return RunningSharkRace() != nullptr; };
  ports.raceMessage = [](std::uint8_t subCode, std::string_view body) {
    // The race is looked up anew for each message, so one that arrives after the race has ended is
    // dropped and no stale pointer is kept.
    if (TOrb_SharkRace* race = RunningSharkRace()) race->OnRaceMessage(subCode, body);
  };
}

}  // namespace xv
