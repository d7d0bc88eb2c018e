/*
 * Plays a sword fight on the run through flags that MouseDown sets and Draw works off each frame.
 * An assassin walks through steps 1 to 5, waits 500 ms, strikes, and is gone 1500 ms after
 * arriving unless killed before; a second later the next kind is picked at random. The runner is
 * drawn after the assassin and before the hit is judged, because a landing clears the hit. Either
 * outcome sets Ended, and three seconds later Finish reports or leaves, which ends the game.
 */
#include "features/board_games/kill_assassin.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/board_games/table_game_drawing.h"
#include "features/board_games/game_room_table.h"
#include "features/minigames/game_area.h"
#include "screens/qe_control_form.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kAssassinBackArchive = "pic\\OdsGB3.mrg";
constexpr std::string_view kAssassinArchive = "pic\\OdsGame4.mrg";
constexpr std::uint16_t kAssassinText = 0xFFE0, kAssassinPrompt = 0xF81F;
constexpr std::uint32_t kStepMs = 300, kReadyMs = 500, kLeaveMs = 1500, kNextMs = 1000;
constexpr std::uint32_t kPlayMs = 60000, kEndShownMs = 3000;
constexpr std::uint16_t kKillsToWin = 10;
constexpr std::uint8_t kEventKindResult = 3;
// Fifteen rises of 200 from the ground: 217 - 3000 = -2783. Three falls of 1000 lead back to 217.
// The jump tests both heights for equality, so a changed step size must still land on them
// exactly.
constexpr std::int32_t kJumpTop = -2783;
constexpr std::int32_t kGroundY = 217;

// Per kind: the sprite's letter, the five positions of its approach, the size of one half of the
// fifth sheet, the insets of its hit box, and where blood is drawn from the frame's corner.
struct AssassinLook {
  char letter;
  std::array<std::pair<std::int32_t, std::int32_t>, 5> at;
  std::int32_t halfWidth, height;
  std::int32_t hitLeft, hitTop, rightInset;
  std::pair<std::int32_t, std::int32_t> bloodOffset;
};
constexpr std::array<AssassinLook, 3> kAssassinLooks{{
    {'a', {{{280, 80}, {380, 110}, {280, 140}, {340, 160}, {170, 160}}}, 421, 215, 245, 40, 45, {300, 0}},
    {'b', {{{380, 80}, {300, 110}, {380, 140}, {360, 170}, {290, 225}}}, 404, 266, 245, 80, 45, {250, 25}},
    {'c', {{{340, 80}, {420, 110}, {340, 140}, {410, 170}, {425, 175}}}, 323, 264, 60, 80, 60, {200, 25}},
}};

// The runner's slash by assassin kind: picture index, part and offset from the runner.
struct SlashPicture {
  int picture;
  PixelRect part;
  std::int32_t dy;
};
// Indexed by the assassin's kind, in the order of kAssassinLooks. Each part starts at half its own
// right edge, such as 488 to 976.
constexpr std::array<SlashPicture, 3> kSlashes{{{2, {488, 0, 976, 478}, -250},
                                             {4, {618, 0, 1236, 228}, 45},
                                             {3, {588, 0, 1176, 350}, -80}}};

}  // namespace

Tmir_KillAssassin::Tmir_KillAssassin() {
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg(kAssassinBackArchive, "KABG", 800, 600, Background, buffer);
  for (int i = 0; i < 3; ++i)
    LoadGameJpeg(kAssassinBackArchive, "BGMove" + std::to_string(i + 1), 800, 600, RoadPics[static_cast<std::size_t>(i)],
                 buffer);
  for (std::size_t k = 0; k < 3; ++k) {
    const AssassinLook& look = kAssassinLooks[k];
    Rmir_AssassinKind& kind = Assassins[k];
    for (std::size_t f = 0; f < 5; ++f) {
      kind.Frames[f].X = look.at[f].first;
      kind.Frames[f].Y = look.at[f].second;
      LoadGameSprite(kAssassinArchive, std::string("Ass") + look.letter + std::to_string(f + 1), kind.Frames[f].Picture);
    }
    kind.HalfWidth = look.halfWidth;
    kind.Height = look.height;
    const std::int32_t x5 = look.at[4].first, y5 = look.at[4].second;
    // For the first kind: left 170 + 245 = 415, top 160 + 40 = 200, right 170 + 421 - 45 = 546,
    // bottom 160 + 215 - 60 = 315. The box is fixed to the fifth position, as only an arrived
    // assassin can be hit.
    kind.HitRect = {x5 + look.hitLeft, y5 + look.hitTop, x5 + look.halfWidth - look.rightInset, y5 + look.height - 60};
  }
  for (std::size_t n = 0; n < 5; ++n) LoadGameSprite(kAssassinArchive, "Killer" + std::to_string(n + 1), KillerPics[n]);
  LoadGameSprite(kAssassinArchive, "HideW", DartPic);
  LoadGameSprite(kAssassinArchive, "Blooding", BloodPic);
  Kind = static_cast<std::uint8_t>(MiniGameRandom(3));
  PlayStart = FrameClock;
}

void Tmir_KillAssassin::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  // Only the press that starts the game and one more act during an assassin; the count stops
  // at 2, so a long run of presses cannot wrap it round.
  if (Started != 0 && Presses < 2) ++Presses;
  // The starting press leaves Presses at 0, so it may slash or jump as well. The next press makes
  // it 1 and acts; the one after makes it 2 and is dropped, until Draw brings the next assassin
  // and clears the count.
  if (Presses >= 2) return;
  Started = 1;
  if (Ended != 0) return;
  // A runner already hit can neither slash nor begin a jump, so the jump must start before the
  // strike.
  if (PlayerHit == 0) {
    Slashing = 1;
    SlashTick = FrameClock;
    if (RectHolds(kPlayerRect, x, y)) {
      JumpWatch.Start();
      Jumping = 1;
    }
  }
  // A kill counts between arrival and strike, and kind 2 cannot be killed at all: its dart has to
  // be jumped.
  if (Step == 5 && Struck == 0 && Kind != 2 && RectHolds(Assassins[Kind].HitRect, x, y)) {
    ++Kills;
    AssassinGone = 1;
    GoneTick = FrameClock;
    Bleeding = 1;
    BloodWatch.Start();
  }
}

void Tmir_KillAssassin::DrawAssassin() {
  const Rmir_AssassinKind& kind = Assassins[Kind];
  // ArriveTick follows the clock until step 5 sets Arrived, so from then on it holds the arrival
  // time.
  if (Arrived == 0) {
    ArriveTick = FrameClock;
    StepWatch.Start();
    if (StepWatch.Expired(kStepMs)) ++Step;
  }
  if (Step == 5) {
    Arrived = 1;
    const std::uint32_t since = FrameClock - ArriveTick;
    // On this last frame the strike is still drawn; the flag stops the calls from the next frame
    // on.
    if (since > kLeaveMs) {
      AssassinGone = 1;
      GoneTick = FrameClock;
    }
    const Rmir_AssassinKind::Frame& sheet = kind.Frames[4];
    if (since <= kReadyMs) {
      DrawGameSpritePart(sheet.Picture, sheet.X, sheet.Y, {0, 0, kind.HalfWidth, kind.Height});
      return;
    }
    Struck = 1;
    PlayerHit = 1;
    HitWatch.Start();
    DrawGameSpritePart(sheet.Picture, sheet.X, sheet.Y, {kind.HalfWidth, 0, 2 * kind.HalfWidth, kind.Height});
    if (Kind == 2) {
      DartWatch.Start();
      DartFlying = 1;
    }
    return;
  }
  // Step 0 is shown as step 1, which keeps the index Step - 1 in range.
  if (Step == 0) Step = 1;
  const Rmir_AssassinKind::Frame& frame = kind.Frames[static_cast<std::size_t>(Step - 1)];
  DrawGameSprite(frame.Picture, frame.X, frame.Y);
}

void Tmir_KillAssassin::DrawRunner() {
  if (Jumping != 0) {
    DrawGameSprite(KillerPics[1], PlayerX, PlayerY);
    if (JumpFalling == 0) {
      JumpWatch.Start();
      if (JumpWatch.Expired(20)) PlayerY -= 200;
      if (PlayerY == kJumpTop) JumpFalling = 1;
    }
    if (JumpFalling != 0) {
      JumpWatch.Start();
      if (JumpWatch.Expired(260)) PlayerY += 1000;
      // Landing drops a hit taken in the air, which is how a jump escapes a strike.
      if (PlayerY == kGroundY) Jumping = JumpFalling = PlayerHit = 0;
    }
    return;
  }
  if (Slashing != 0) {
    const SlashPicture& slash = kSlashes[Kind];
    DrawGameSpritePart(KillerPics[static_cast<std::size_t>(slash.picture)], PlayerX, PlayerY + slash.dy, slash.part);
    if (FrameClock - SlashTick > kReadyMs) Slashing = 0;
    return;
  }
  RunWatch.Start();
  const PixelRect part = RunWatch.Expired(130) ? PixelRect{0, 0, 264, 265} : PixelRect{264, 0, 528, 265};
  DrawGameSpritePart(KillerPics[0], PlayerX, PlayerY, part);
}

void Tmir_KillAssassin::Draw() {
  DrawGamePicture(Background, 80, 0);
  if (Started == 0) {
    DrawGameText(240, 200, kAssassinText,
                 "奔跑的路上会有数量众多的刺客过来袭击，要看准时机挥剑攻击才可以打倒刺客，遇到射暗器的刺客，点选自己则可以跳跃闪开"_gbk,
                 false, 330);
    DrawGameText(280, 330, kAssassinPrompt, "请点选滑鼠开始游戏……"_gbk, false);
    PlayStart = FrameClock;
    Presses = 0;
    return;
  }
  RoadWatch.Start();
  if (RoadWatch.Expired(60)) RoadFrame = static_cast<std::uint8_t>((RoadFrame + 1) % 3);
  DrawGamePicture(RoadPics[RoadFrame], 80, 259);
  if (BloodWatch.Expired(200)) Bleeding = 0;
  if (Bleeding != 0 && Step >= 1) {
    const Rmir_AssassinKind::Frame& at = Assassins[Kind].Frames[static_cast<std::size_t>(Step - 1)];
    const auto [dx, dy] = kAssassinLooks[Kind].bloodOffset;
    DrawGameSpritePart(BloodPic, at.X + dx, at.Y + dy, {0, 0, 144, 94});
  }
  if (Ended == 0 && AssassinGone == 0) DrawAssassin();
  // GoneTick 0 means nobody has left, so it is cleared together with the step flags.
  if (GoneTick != 0 && FrameClock - GoneTick > kNextMs) {
    Presses = 0;
    AssassinGone = Arrived = Step = Struck = 0;
    Kind = static_cast<std::uint8_t>(MiniGameRandom(3));
    GoneTick = 0;
  }
  if (DartFlying != 0) {
    if (DartWatch.Expired(100)) {
      DartX -= 52;
      DartY += 20;
    }
    DrawGameSpritePart(DartPic, DartX, DartY, FrameClock % 2 != 0 ? PixelRect{66, 0, 132, 32} : PixelRect{0, 0, 66, 32});
    if (DartWatch.Expired(500)) {
      DartX = 292;
      DartY = 255;
      DartFlying = 0;
    }
  }
  DrawRunner();
  if (PlayerHit != 0 && Jumping == 0) {
    const PixelRect part = HitWatch.Expired(20) ? PixelRect{0, 0, 144, 94} : PixelRect{144, 0, 288, 94};
    DrawGameSpritePart(BloodPic, PlayerX + 200, PlayerY + 25, part);
    if (HitWatch.Expired(300)) {
      PlayerHit = 0;
      Ended = Lost = 1;
      EndTick = FrameClock;
      MiniGameResult = 0;
    }
  }
  // The hit was judged above, so on a frame with both the tenth kill and a lost hit the loss
  // stands.
  if (Ended == 0 && Kills >= kKillsToWin) {
    Ended = 1;
    EndTick = FrameClock;
    Lost = 0;
    MiniGameResult = 1;
  }
  DrawGameText(100, 15, kAssassinText, Bytes("砍杀人数: "_gbk) + std::to_string(Kills), false);
  const std::uint32_t played = FrameClock - PlayStart;
  if (Ended == 0 && played > kPlayMs && Kills < kKillsToWin) {
    Ended = Lost = 1;
    EndTick = FrameClock;
    MiniGameResult = 0;
  }
  DrawGameText(380, 10, kAssassinText, std::to_string(60 - std::min<std::uint32_t>(played / 1000, 60)), true);
  if (Ended == 0) return;
  DrawGameText(325, 250, kAssassinText, Lost != 0 ? "闯关失败"_gbk : "闯关成功"_gbk, true);
  if (FrameClock - EndTick > kEndShownMs) Finish();
}

void Tmir_KillAssassin::Finish() {
  Tqe_SceneCtrl* scene = SceneCtrl();
  const Tqe_ControlForm* bar = ControlForm();
  if (scene != nullptr && scene->MiniGameId == kKillAssassinEventGame && bar != nullptr &&
      bar->EventKind == kEventKindResult) {
    Tqe_StageCtrl* stage = StageCtrl();
    // With no sender the report is skipped, but the game still ends.
    if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr)
      sender->SendEventGameResult(bar->EventState.MiniGameValues, Lost != 0);
    // The end frees the game: nothing of it is touched after.
    scene->EndMiniGame();
    return;
  }
  LeaveGameTable();
}

}  // namespace xv
