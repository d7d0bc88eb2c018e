/*
 * Runs a cake-guessing game from its frame step: the constructor loads the pictures and notes the
 * start time, then each Tick draws the scene and moves the game from intro to play to end.
 * MouseDown only changes state and flags, and the next Tick shows their effect. State, Playing,
 * Found and MissShown are what the two share. Once State is kEnded further presses are ignored,
 * and Tick holds the last scene for kCakeEndMs before asking the scene to end the game.
 */
#include "features/board_games/rov_want_cake.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "features/board_games/table_game_drawing.h"
#include "features/minigames/game_area.h"
#include "platform/clock.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kCakeBackArchive = "pic\\OdsGB3.mrg";
constexpr std::string_view kCakeArchive = "pic\\OdsGame4.mrg";
constexpr std::uint16_t kCakeRed = 0xF800, kCakeGreen = 0x07E0, kCakeBlue = 0x001F, kCakeYellow = 0xFFE0;
constexpr std::int32_t kCakeEndMs = 3000, kCakeBannerMs = 3000, kCakeIntroMs = 5000, kCakeMissMs = 400;
constexpr std::int32_t kCakeColumns = 6, kCakeRows = 4;
// The token hidden under a cake is the game's namesake, the dark-iron token of its title "找玄铁令".
constexpr std::string_view kTokenName = "玄铁令"_gbk;

void DrawCakeSprite(const Tqe_Mem8bit& pic, std::int32_t x, std::int32_t y) {
  if (pic.Width() > 0) DrawGameSprite(pic, x, y);
}

}  // namespace

TROV_WantCake::TROV_WantCake() {
  // The host hid the head-up windows and the important-message window when it started the game.
  LoadGameJpeg(kCakeBackArchive, "cakebg", 640, 480, Background, DecodeBuffer);
  for (std::size_t k = 0; k < CakePics.size(); ++k) LoadGameSprite(kCakeArchive, "cake" + std::to_string(k + 1), CakePics[k]);
  LoadGameSprite(kCakeArchive, "cakeopen", OpenPic);
  LoadGameSprite(kCakeArchive, "未命中"_gbk, MissPic);
  LoadGameSprite(kCakeArchive, "start", StartPic);
  LoadGameSprite(kCakeArchive, IsSimplifiedMode(false) ? "tokenGB" : "token", TokenPic);
  StartTick = platform::MonotonicMs();
}

// Cells are numbered down each column, and the gaps between the hit rectangles belong to none. The
// point (250, 200) lies in column 1 (235 to 299) and row 1 (185 to 229), so it gives 4 * 1 + 1 + 1
// = 6.
std::int32_t TROV_WantCake::CellAt(std::int32_t x, std::int32_t y) {
  for (std::int32_t c = 0; c < kCakeColumns; ++c)
    for (std::int32_t r = 0; r < kCakeRows; ++r)
      if (RectHolds(PixelRect{135 + 100 * c, 85 + 100 * r, 200 + 100 * c, 130 + 100 * r}, x, y)) return 4 * c + r + 1;
  return 0;
}

// Draw k wins when the cell equals k times a number from 1 to 5. Cell 6 can win on k = 2 with a 3
// or on k = 3 with a 2. Draws that cannot match are still taken, so they advance the shared
// generator too.
bool TROV_WantCake::FindsToken(std::int32_t cell) {
  for (std::int32_t k = 1; k <= 4; ++k)
    if (cell == k * (static_cast<std::int32_t>(MiniGameRandom(5)) + 1)) return true;
  return false;
}

Bytes TROV_WantCake::FoundMessage() { return Bytes("找到了"_gbk) + Bytes(kTokenName); }

std::int32_t TROV_WantCake::SecondsLeft() const {
  return kLimitSeconds - static_cast<std::int32_t>((platform::MonotonicMs() - StartTick) / 1000);
}

void TROV_WantCake::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (!Playing || State != kRunning || button != platform::MouseButton::mbLeft) return;
  const std::int32_t cell = CellAt(x, y);
  if (cell == 0) return;
  MissShown = true;
  // A press on a cake costs a try even on a cell pressed before; a press in a gap has already
  // returned.
  if (Tries > 0) --Tries;
  if (Tries == 0) {
    MiniGameResult = 0;
    State = kEnded;
  }
  // The last try can still find it.
  if (FindsToken(cell)) {
    Found = true;
    MiniGameResult = 1;
    State = kEnded;
  }
}

void TROV_WantCake::Tick() {
  if (State == kEnded) {
    Ending = true;
    EndWatch.Start();
    if (EndWatch.Expired(kCakeEndMs)) {
      // The end frees the game: nothing of it is touched after.
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      return;
    }
  }
  if (ScreenPicturesExist()) {
    DrawGamePicture(Background, 100, 0);
    Flicker = Flicker >= 6 ? 1 : Flicker + 1;
    for (std::int32_t i = 0; i < kCakeColumns; ++i)
      for (std::int32_t j = 0; j < kCakeRows; ++j) {
        // A draw of 0 is raised to 1, which keeps k - 1 a valid index. With Flicker at 1 or 2 all
        // cakes show the first picture; higher values let more pictures appear.
        const auto k = std::max<std::uint32_t>(1, MiniGameRandom(static_cast<std::uint32_t>(Flicker)));
        DrawCakeSprite(CakePics[k - 1], 10 + 100 * i, 100 * j - 50);
      }
  }
  if (Ending) DrawGameText(351, 25, kCakeGreen, "游戏即将结束"_gbk, true);
  const std::int32_t left = SecondsLeft();
  if (Intro) {
    DrawCakeSprite(OpenPic, 300, 160);
    DrawGameText(361, 20, kCakeRed, "找烧饼:"_gbk, true);
    DrawGameText(271, 50, kCakeBlue, "玩家需于 20 秒内找到"_gbk, true);
    if (Banner && BannerWatch.Expired(kCakeBannerMs)) Banner = false;
    DrawCakeSprite(Banner ? TokenPic : StartPic, Banner ? 380 : 280, Banner ? 100 : 220);
    // The 105 seconds include the intro, so taking off 100 counts the intro down from 5.
    DrawGameText(591, 25, kCakeYellow, Bytes("倒数开始:"_gbk) + std::to_string(left - 100), true);
    IntroWatch.Start();
    if (IntroWatch.Expired(kCakeIntroMs)) {
      Intro = false;
      Playing = true;
    }
  } else if (State == kRunning) {
    // Time runs out on a running game only: a find in the last seconds keeps its result.
    if (left <= 0) {
      State = kEnded;
      MiniGameResult = 0;
      DrawGameText(351, 25, kCakeGreen, "游戏即将结束"_gbk, true);
      EndWatch.Start();
    } else {
      DrawGameText(591, 25, kCakeYellow, Bytes("剩余时间:"_gbk) + std::to_string(left), true);
      DrawGameText(351, 25, kCakeGreen, Bytes("剩余次数:"_gbk) + std::to_string(Tries), true);
    }
  }
  // MissShown is set by a winning press as well. The Found block comes after this one, so the
  // token is drawn over the miss picture.
  if (MissShown) {
    MissWatch.Start();
    DrawCakeSprite(OpenPic, 300, 160);
    DrawCakeSprite(MissPic, 300, 200);
    if (MissWatch.Expired(kCakeMissMs)) MissShown = false;
  }
  if (Found) {
    DrawCakeSprite(OpenPic, 300, 160);
    DrawCakeSprite(TokenPic, 380, 100);
    DrawGameText(351, 55, kCakeYellow, FoundMessage(), true);
  }
}

}  // namespace xv
