/*
 * Runs a game of six stages in which the player must click every doll scattered over a background
 * before time runs out. MouseDown counts the catches and NextStage moves on when a stage is
 * complete, while Draw handles the passing of time: it ends the intro, allows clicks, declares
 * failure and leaves the table. StageFlags holds the progress, and Stage works out the current
 * stage from it. The timers share FrameClock, with StageStart and IntroStart marking where they
 * begin.
 */
#include "features/board_games/dirt_doll_game.h"

#include <string>

#include "core/gbk_text.h"
#include "features/board_games/table_game_drawing.h"
#include "features/board_games/game_room_table.h"
#include "features/minigames/game_area.h"
#include "messages/family_common.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kDollBackArchive = "pic\\OdsGB3.mrg";
constexpr std::string_view kDollArchive = "pic\\OdsGame4.mrg";
constexpr std::uint16_t kDollText = 0xFFE0;
constexpr std::uint32_t kIntroMs = 10000, kWinShownMs = 5000;
constexpr int kWonFlag = 6;

// Number of dolls, time limit and leaving time of a stage. Both times run from the stage's start
// and include the 10 second intro, so the first stage leaves 30 seconds for clicking and shows a
// failure for 5 seconds.
constexpr std::array<DirtDollStage, 6> kDollStages{{{3, 40000, 45000},
                                                    {6, 40000, 45000},
                                                    {9, 40000, 45000},
                                                    {12, 50000, 55000},
                                                    {15, 60000, 65000},
                                                    {18, 70000, 75000}}};

}  // namespace

// Valid for stages 1 to 6; the callers rule out the value 7 that Stage returns after a win.
const DirtDollStage& DirtDollStageOf(int stage) { return kDollStages[static_cast<std::size_t>(stage - 1)]; }

Tmir_FindDirtDollGame::Tmir_FindDirtDollGame() {
  // The backgrounds of all stages are drawn by lot here; LoadBackground adds 1, so a choice of 4
  // loads DDBG5.
  for (std::uint8_t& choice : BgChoice) choice = static_cast<std::uint8_t>(MiniGameRandom(18));
  LoadBackground(1);
  for (std::size_t i = 0; i < DollPics.size(); ++i) LoadGameSprite(kDollArchive, "DDoll" + std::to_string(i + 1), DollPics[i]);
  StageFlags[0] = 1;
  Intro = 1;
  StageStart = IntroStart = FrameClock;
  PlaceDolls(DirtDollStageOf(1).dolls);
}

void Tmir_FindDirtDollGame::LoadBackground(int stage) {
  LoadGameJpeg(kDollBackArchive, "DDBG" + std::to_string(BgChoice[static_cast<std::size_t>(stage - 1)] + 1), 640, 480,
               Background, DecodeBuffer);
}

void Tmir_FindDirtDollGame::PlaceDolls(int count) {
  for (int i = 0; i < count; ++i) {
    Doll& doll = Dolls[static_cast<std::size_t>(i)];
    doll.Kind = static_cast<std::uint8_t>(MiniGameRandom(3));
    // The background starts at x 80, so the offset of 92 keeps dolls at least 12 pixels from its
    // left edge.
    doll.X = static_cast<std::int32_t>(MiniGameRandom(580)) + 92;
    doll.Y = static_cast<std::int32_t>(MiniGameRandom(430)) + 25;
    // Only the top left 6 x 10 pixels of a doll catch it.
    doll.HitRect = {doll.X, doll.Y, doll.X + 6, doll.Y + 10};
  }
}

// Starts one below the full second count: in stage 1, 10500 ms after the start, it gives 40 - 1 -
// 10 = 29.
std::int32_t Tmir_FindDirtDollGame::SecondsLeft(int stage, std::uint32_t sinceIntro) {
  return static_cast<std::int32_t>(DirtDollStageOf(stage).limitMs / 1000) - 1 - static_cast<std::int32_t>(sinceIntro / 1000);
}

// Flags of earlier stages stay set, so the highest one decides. Stage k has flag k - 1, and 7
// stands for a game that is won.
int Tmir_FindDirtDollGame::Stage() const {
  if (StageFlags[kWonFlag] != 0) return 7;
  for (int k = 6; k >= 1; --k)
    if (StageFlags[static_cast<std::size_t>(k - 1)] != 0) return k;
  return 1;
}

void Tmir_FindDirtDollGame::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  const int k = Stage();
  if (k > 6) return;
  if (CanClick != 0) {
    for (int i = 0; i < DirtDollStageOf(k).dolls; ++i) {
      Doll& doll = Dolls[static_cast<std::size_t>(i)];
      if (!RectHolds(doll.HitRect, x, y)) continue;
      // An emptied rectangle and the break below make one click catch one doll, even where several
      // overlap; the lowest index wins.
      doll.HitRect = {};
      doll.Caught = 1;
      ++CaughtInStage;
      ++CaughtTotal;
      break;
    }
  }
  NextStage(k);
}

// Called after each click during the six stages, and does nothing until the catches equal the
// stage's dolls.
void Tmir_FindDirtDollGame::NextStage(int k) {
  if (k < 1 || k > 6 || CaughtInStage != DirtDollStageOf(k).dolls) return;
  if (k == 6) {
    StageFlags[kWonFlag] = 1;
    // IntroStart is reused as the start of the winning message, which Draw times before leaving.
    IntroStart = FrameClock;
    WinTimerOn = 1;
    return;
  }
  CanClick = 0;
  LoadBackground(k + 1);
  CaughtInStage = 0;
  // PlaceDolls does not reset Caught, so without this the dolls caught earlier would stay
  // invisible in the new stage.
  for (Doll& doll : Dolls) doll.Kind = doll.Caught = 0;
  // Index k is the flag of stage k + 1, so Stage reports the new stage from here on.
  StageFlags[static_cast<std::size_t>(k)] = 1;
  Intro = 1;
  IntroStart = StageStart = FrameClock;
  PlaceDolls(DirtDollStageOf(k + 1).dolls);
}

void Tmir_FindDirtDollGame::AddLightSpot(std::int32_t kind, std::int32_t x, std::int32_t y) {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const Tqe_Man* own = OwnMan();
  // The light is added just while the own character is on the map the scene shows.
  if (scene == nullptr || own == nullptr || own->MapId != scene->MapId || !ScreenPicturesExist()) return;
  MergeLightMaskDoubled(ScreenPic2(), kind, 0, x, y);
}

void Tmir_FindDirtDollGame::Draw() {
  const int k = Stage();
  if (k > 6) {
    MiniGameResult = 1;
    DrawGameText(250, 250, kDollText, "终 于 过 关 了!"_gbk, true);
    // The leave frees the game: nothing of it is touched after.
    if (WinTimerOn != 0 && FrameClock - IntroStart > kWinShownMs) LeaveGameTable();
    return;
  }
  const DirtDollStage& stage = DirtDollStageOf(k);
  const std::uint32_t e1 = FrameClock - IntroStart, e0 = FrameClock - StageStart, s = e1 / 1000;
  DrawGamePicture(Background, 80, 0);
  for (int i = 0; i < stage.dolls; ++i) {
    const Doll& doll = Dolls[static_cast<std::size_t>(i)];
    if (doll.Caught == 0) DrawGameSprite(DollPics[doll.Kind], doll.X, doll.Y);
  }
  if (Intro != 0) {
    if (k == 1) {
      DrawGameText(240, 180, kDollText, "游 戏 即 将 开 始 了!"_gbk, true);
    } else {
      DrawGameText(240, 150, kDollText, "眼睛累了吗? 休息一下吧!"_gbk, true);
      DrawGameText(240, 180, kDollText, "下 一 关 即 将 开 始 了"_gbk, true);
    }
    // At 3200 ms, s is 3 and the countdown shows 6. Below 10000 ms s is at most 9, so the unsigned
    // difference cannot wrap.
    if (e1 < kIntroMs) DrawGameText(360, 250, kDollText, std::to_string(9 - s), true);
  }
  // This sets CanClick again on every call after the intro, so the failure part further down has
  // to come later to switch it off.
  if (e1 > kIntroMs) {
    Intro = 0;
    CanClick = 1;
  }
  if (e0 > kIntroMs && e1 < stage.limitMs) {
    DrawGameText(380, 2, kDollText, std::to_string(SecondsLeft(k, e1)), true);
    DrawGameText(550, 2, kDollText, Bytes("还剩"_gbk) + std::to_string(stage.dolls - CaughtInStage) + Bytes("只小泥偶"_gbk),
                 false);
  }
  if (e0 <= stage.limitMs) return;
  CanClick = 0;
  MiniGameResult = 0;
  DrawGameText(250, 250, kDollText, "找 泥 偶 失 败"_gbk, true);
  for (int i = 0; i < stage.dolls; ++i) {
    const Doll& doll = Dolls[static_cast<std::size_t>(i)];
    if (doll.Caught != 0) continue;
    AddLightSpot(1, doll.X, doll.Y);
    // The missed dolls blink as dark shapes, a second on and a second off.
    const Tqe_Mem8bit& pic = DollPics[doll.Kind];
    if (e0 / 1000 % 2 == 0 && pic.Width() > 0 && ScreenPicturesExist()) ScreenPic().DrawScaled(doll.X, doll.Y, pic, 1, 1);
  }
  // Has to stay the last step, because leaving frees the game.
  if (e0 > stage.leaveMs) LeaveGameTable();
}

}  // namespace xv
