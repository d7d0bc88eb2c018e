/*
 * Runs a one-minute clicking game off the frame clock. The first press starts it; after that each
 * Draw moves the people's hit boxes, judges their drain counts and calls DrainStep, while
 * MouseDown takes one off the count of the person pressed. A loss, once set, limits later frames
 * to the falling figures until the table is left. LeaveGameTable frees the object, so it is the
 * last act wherever it is called.
 */
#include "features/board_games/inner_force.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "features/board_games/table_game_drawing.h"
#include "features/board_games/game_room_table.h"
#include "features/minigames/game_area.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kForceBackArchive = "pic\\OdsGB3.mrg";
constexpr std::string_view kForceArchive = "pic\\OdsGame4.mrg";
constexpr std::uint16_t kForceText = 0xFFE0, kForcePrompt = 0xF81F;
// The last count that still stands: the loss test is a strict greater-than, so 16 loses.
constexpr std::uint8_t kMaxDrain = 15;
constexpr std::uint32_t kDrainUnitMs = 60, kForcePlayMs = 60000, kForceEndMs = 6000;
constexpr std::int32_t kRing = 35;

}  // namespace

Tmir_InterForce::Tmir_InterForce() {
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg(kForceBackArchive, "IFBG", 800, 600, Background, buffer);
  for (std::size_t i = 0; i < Men.size(); ++i) {
    Rmir_ForceMan& man = Men[i];
    man.X = 250 + 70 * static_cast<std::int32_t>(i);
    man.Y = 255;
    LoadGameSprite(kForceArchive, "IFMana" + std::to_string(i + 1), man.StandPic);
    LoadGameSprite(kForceArchive, "IFManb" + std::to_string(i + 1), man.FallPic);
    LoadGameSprite(kForceArchive, "IFLife", man.RingPic);
  }
  LoadGameSprite(kForceArchive, "IFMan", PlayerPic);
  LoadGameSprite(kForceArchive, "IFRound", RoundPic);
  PlayStart = FrameClock;
}

void Tmir_InterForce::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  // The drain clock starts with the first press, so time spent reading the rules costs nothing.
  // That press refills nothing either, since all counts are still 0.
  if (Started == 0) DrainTick = FrameClock;
  Started = 1;
  if (Won != 0) return;
  for (Rmir_ForceMan& man : Men)
    if (RectHolds(man.HitRect, x, y) && man.Drain > 0) --man.Drain;
}

void Tmir_InterForce::DrainStep() {
  const auto p = MiniGameRandom(6);
  const std::uint32_t since = FrameClock - DrainTick;
  if (since <= kDrainUnitMs) return;
  // Example: 150 ms gives q = 2 and one step; 200 ms gives q = 3 and four steps. The cap is 60000
  // / 60 + 1 = 1001 steps, and each count stops at 255, since wrapping to 0 would look like a full
  // ring.
  const std::uint32_t q = since / kDrainUnitMs;
  // A late frame catches up with one step a unit, spread at random; the count stays bounded
  // by the 60 s a game lasts, however late the frame.
  if (q <= 2) {
    Men[p].Drain = static_cast<std::uint8_t>(std::min<int>(Men[p].Drain + 1, 255));
  } else {
    const std::uint32_t steps = std::min<std::uint32_t>(q + 1, kForcePlayMs / kDrainUnitMs + 1);
    for (std::uint32_t i = 0; i < steps; ++i) {
      Rmir_ForceMan& man = Men[MiniGameRandom(6)];
      man.Drain = static_cast<std::uint8_t>(std::min<int>(man.Drain + 1, 255));
    }
  }
  DrainTick = FrameClock;
}

void Tmir_InterForce::Draw() {
  DrawGamePicture(Background, 80, 0);
  if (Started == 0) {
    DrawGameText(240, 200, kForceText,
                 "在每个人头上都会有一个内力圆圈，内力圆圈会随着时间渐渐减少，用滑鼠左键点击可以补充内力，在时间内没被打倒者算赢。"_gbk,
                 false, 330);
    DrawGameText(280, 330, kForcePrompt, "请点选滑鼠开始游戏……"_gbk, false);
    PlayStart = FrameClock;
    return;
  }
  DrawGameSprite(PlayerPic, 90, 255);
  if (Lost != 0) {
    for (const Rmir_ForceMan& man : Men) {
      DrawGameSprite(man.FallPic, man.X + FlyX, man.Y + FlyY);
      // The offset moves on per person, not per frame: the first lost frame draws at (+15, +10),
      // (+16, +2), (+17, -6) and so on, which spreads the six apart.
      ++FlyX;
      FlyY -= 8;
    }
    DrawGameText(325, 250, kForceText, "闯关失败"_gbk, true);
    // The leave frees the game: nothing of it is touched after.
    if (FrameClock - LostTick > kForceEndMs) return LeaveGameTable();
  }
  const std::uint32_t played = FrameClock - PlayStart;
  if (Won == 0) DrawGameText(380, 10, kForceText, std::to_string(60 - std::min<std::uint32_t>(played / 1000, 60)), true);
  if (Lost != 0) return;
  const bool odd = FrameClock % 2 != 0;
  DrawGameSpritePart(RoundPic, 192, 259, odd ? PixelRect{63, 0, 128, 63} : PixelRect{0, 0, 63, 63});
  for (Rmir_ForceMan& man : Men) {
    // The people tremble by 3 pixels from frame to frame, and their hit boxes with them.
    const std::int32_t shift = odd ? 0 : 3;
    DrawGameSprite(man.StandPic, man.X + shift, man.Y);
    man.HitRect = {man.X + 22 + shift, man.Y, man.X + 86, man.Y + 150};
    // The count picks a 35-pixel cell of the strip: a drain of 4 shows x 140 to 175.
    DrawGameSpritePart(man.RingPic, man.X + 42 + shift, man.Y - 45, {kRing * man.Drain, 0, kRing * man.Drain + kRing, kRing});
    if (man.Drain > kMaxDrain) {
      LostTick = FrameClock;
      Lost = 1;
      MiniGameResult = 0;
      break;
    }
  }
  if (Won == 0) DrainStep();
  if (played > kForcePlayMs) {
    Won = 1;
    MiniGameResult = 1;
    DrawGameText(325, 250, kForceText, "闯关成功"_gbk, true);
    WinWatch.Start();
    if (WinWatch.Expired(kForceEndMs)) return LeaveGameTable();
  }
}

}  // namespace xv
