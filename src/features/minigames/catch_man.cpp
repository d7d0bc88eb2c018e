/*
 * Runs the catching games, in which people fall from the top and a catcher walks below to meet
 * them. Draw drives it all: it spawns on a timer, paints the catcher, then lets StepPeople draw,
 * move and test each person before StepCatcher walks towards TargetX. Mouse and keys change only
 * TargetX. The variant chosen by the factory sets the pictures, the allowed misses and whether the
 * count is reported to the server. Once Finished is set, the result stays on screen for three
 * seconds before the scene is told.
 */
#include "features/minigames/catch_man.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"

namespace xv {
namespace {

constexpr std::string_view kCatchBackgroundArchive = "pic\\CatchMan.mrg";
constexpr std::string_view kCatcherArchive = "pic\\CatchMp.mrg";
constexpr std::int32_t kCatchLeft = 80, kCatchRight = 720, kCatchGroundTop = 350, kCatchBottom = 480;
constexpr std::int32_t kCatchGroundY = 450;
constexpr std::int32_t kCatchStep = 16, kCatchStopWithin = 9, kCatchKeyStep = 50;
constexpr std::uint32_t kCatchEndShownMs = 3000;
constexpr std::uint16_t kCatchKeyLeft = 37, kCatchKeyRight = 39;

struct CatchPictures {
  std::string_view archive;
  // Indexed by a person's Frame: 0 to 3 while falling, 4 when caught, 5 on the ground.
  std::array<std::string_view, 6> entries;
};

const CatchPictures& PicturesOfVariant(std::uint8_t variant) {
  static const std::array<CatchPictures, 5> kRows{{
      {"pic\\CatchMp.mrg", {"00", "01", "02", "03", "Safe", "Dead"}},
      {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}},
      {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}},
      {"pic\\KongFu9.mrg", {"951", "951", "951", "951", "952", "953"}},
      {"pic\\ItemNpc2.mrg", {"sdown2", "sdown2", "sdown2", "sdown2", "sbubble", "kbroken1"}},
  }};
  // A variant beyond the table uses the last row.
  return kRows[std::min<std::size_t>(variant, kRows.size() - 1)];
}

void DrawSheet(const Tqe_Mem8bit& sheet, std::int32_t x, std::int32_t y) {
  DrawSheetPart(sheet, PixelRect{0, 0, sheet.Width(), sheet.Height()}, x, y);
}

void CatchText(std::int32_t x, std::int32_t y, const std::string& text) { DrawGameText(true, x, y, 1, 0xFFE0, 200, 30, text); }

// These variants show the number caught in place of success or failure, and send it when the game
// ends.
bool ReportsCount(std::uint8_t variant) { return variant == 1 || variant == 4; }

}  // namespace

TLF_CatchManHandle::TLF_CatchManHandle(std::uint8_t variant) : Variant(variant) {
  MissLimit = variant == 1 ? 1 : variant <= 4 ? 3 : 0;
  LoadGameJpeg(kCatchBackgroundArchive, "CatchMan", 640, 480, Background, DecodeBuffer);
  for (std::size_t i = 0; i < CatcherPics.size(); ++i) {
    // Builds three-digit names that count from 1: index 0 gives "001", index 9 gives "010".
    char name[4] = {'0', static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10), 0};
    LoadGameSprite(kCatcherArchive, name, CatcherPics[i]);
  }
  const CatchPictures& pictures = PicturesOfVariant(variant);
  for (std::size_t i = 0; i < PersonPics.size(); ++i) LoadGameSprite(pictures.archive, pictures.entries[i], PersonPics[i]);
  if (variant == 1) CreateWeatherManager().SetWeather(1, 2);
  CatcherW = CatcherPics[0].Width();
  CatcherH = CatcherPics[0].Height();
  PersonW = PersonPics[0].Width();
  PersonH = PersonPics[0].Height();
  TargetX = CatcherW + 300;
}

void TLF_CatchManHandle::BoundTarget() {
  // TargetX is where the catcher's middle should go, so half its width is kept from each side: a
  // width of 100 allows 130 to 670. The max keeps the upper bound from falling below the lower
  // one, which std::clamp does not allow.
  TargetX = std::clamp(TargetX, CatcherW / 2 + kCatchLeft, std::max(CatcherW / 2 + kCatchLeft, kCatchRight - CatcherW / 2));
}

void TLF_CatchManHandle::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (x < kCatchLeft || x >= kCatchRight || y < kCatchGroundTop || y >= kCatchBottom) return;
  TargetX = x;
  BoundTarget();
}

void TLF_CatchManHandle::KeyDown(std::uint16_t& key, platform::ShiftState) {
  // Keys shift the target, not the catcher, so quick presses add up: three move it 150 before the
  // bound applies.
  if (key == kCatchKeyRight) TargetX += kCatchKeyStep;
  if (key == kCatchKeyLeft) TargetX -= kCatchKeyStep;
  BoundTarget();
}

void TLF_CatchManHandle::Spawn() {
  if (Spawned >= kPeople || Misses > 2) {
    // Refreshed on each spawn tick until the last person is down, so the closing three seconds
    // count from the tick that sets Finished.
    if (!Finished) FinishTime = FrameClock;
    if (Spawned >= kPeople && Person(kPeople).PersonState >= TCatchPerson::kOnGround) Finished = true;
    return;
  }
  ++Spawned;
  TCatchPerson& p = Person(Spawned);
  p = TCatchPerson{};
  p.Kind = static_cast<std::uint8_t>(MiniGameRandom(5) + 1);
  // The speed of 1 to 3 becomes 2 to 6 pixels per drawn frame. At 3, a person starting at Y 30
  // passes the ground line at 450 on the 71st step.
  p.FallSpeed = static_cast<std::uint8_t>(MiniGameRandom(3) + 1);
  p.X = DebugFlag != 0 ? 500 : 100 * p.Kind;  // the client's debug switch drops everyone at x 500
  p.Y = 30;
}

void TLF_CatchManHandle::StepPeople() {
  for (std::int32_t n = 1; n <= Spawned; ++n) {
    TCatchPerson& p = Person(n);
    if (p.PersonState == TCatchPerson::kGone) continue;
    DrawSheet(PersonPics[static_cast<std::size_t>(std::clamp(p.Frame, 0, 5))], p.X, p.Y);
    if (p.PersonState == TCatchPerson::kFalling) p.Y += 2 * p.FallSpeed;
    if (WatchExpires(p.FrameWatch, 100)) {
      ++p.Frame;
      if (p.PersonState == TCatchPerson::kFalling && p.Frame > 3) p.Frame = 0;
      if (p.PersonState == TCatchPerson::kCaught) p.Frame = 4;
      if (p.PersonState == TCatchPerson::kOnGround) p.Frame = 5;
    }
    if (p.Y > kCatchGroundY) {
      // Only a person still falling counts as a miss. Y is then held at 451, so later calls come
      // back into this block without counting again, until GroundWatch removes the person.
      if (p.PersonState == TCatchPerson::kFalling && Misses <= 3) ++Misses;
      p.Y = kCatchGroundY + 1;
      p.PersonState = TCatchPerson::kOnGround;
      p.Frame = 5;
      if (WatchExpires(p.GroundWatch, 2000)) p.PersonState = TCatchPerson::kGone;
    }
    if (p.PersonState == TCatchPerson::kFalling) {
      // Moving the box left by half a person's width makes the test of p.X equal to testing the
      // person's middle. With PersonW 60, CatcherW 100 and CatcherX 300, p.X from 270 to 370
      // matches a middle from 300 to 400.
      const std::int32_t left = CatcherX - PersonW / 2;
      if (PointInRect(p.X, p.Y + PersonH, left, CatcherY, left + CatcherW, CatcherY + 2 * CatcherH / 3)) {
        p.PersonState = TCatchPerson::kCaught;
        p.Frame = 4;
        CatcherState = kCatching;
        CatcherFrame = 0;
        ++Caught;
        const Tqe_Role* role = Role();
        // In variant 1 each catch counts as one unit of load, and a full load ends the game. With
        // a maximum of 50 and 47 carried, the third catch does it.
        if (Variant == 1 && role != nullptr && role->MaxLoad() <= role->CurrentLoad() + Caught) {
          Finished = true;
          FinishTime = FrameClock;
        }
      }
    }
    if (p.PersonState == TCatchPerson::kCaught) {
      // The side never changes on the way out: above 300 X only grows, otherwise it only shrinks.
      // A person caught at exactly 300 leaves to the left.
      p.X += p.X > 300 ? 3 : -3;
      p.Y += 1;
      if (p.X > 800 || p.X < 0) p.PersonState = TCatchPerson::kGone;
    }
  }
}

void TLF_CatchManHandle::StepCatcher() {
  // The catcher stands still while the catching pose is shown.
  if (CatcherState != kCatching && WatchExpires(MoveWatch, 10)) {
    const std::int32_t middle = CatcherX + CatcherW / 2;
    // The tolerance must be at least half the step of 16, or the catcher could swing around the
    // target for ever. From 10 away one step lands 6 past it, from 25 away 9 short, and both stop.
    if (std::abs(TargetX - middle) <= kCatchStopWithin) {
      CatcherState = kStanding;
      CatcherY = 320;
    } else if (middle < TargetX) {
      CatcherState = kWalkRight;
      CatcherX += kCatchStep;
      CatcherY = 330;
    } else {
      CatcherState = kWalkLeft;
      CatcherX -= kCatchStep;
      CatcherY = 330;
    }
  }
  CatcherX = std::min(std::max(CatcherX, kCatchLeft), kCatchRight - CatcherW);
  if (WatchExpires(FrameWatch, 100)) {
    ++CatcherFrame;
    if (CatcherFrame > (CatcherState == kStanding ? 1 : 3)) CatcherFrame = 0;
  }
}

void TLF_CatchManHandle::Draw() {
  if (Ended) return;
  if (Misses < MissLimit && WatchExpires(SpawnWatch, 2000)) Spawn();
  if (Misses >= MissLimit && !Finished) {
    FinishTime = FrameClock;
    Finished = true;
  }
  if (ScreenPicturesExist()) DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, kCatchLeft, 10);
  // The pictures lie in one row: standing from 0, walking right from 2, walking left from 6, and
  // catching at 10. Walking left at frame 3 gives picture 9.
  std::int32_t picture = CatcherFrame;
  if (CatcherState == kWalkLeft) picture = 6 + CatcherFrame;
  if (CatcherState == kWalkRight) picture = 2 + CatcherFrame;
  if (CatcherState == kCatching) picture = 10;
  DrawSheet(CatcherPics[static_cast<std::size_t>(std::clamp(picture, 0, 10))], CatcherX, CatcherY);
  if (CatcherState == kCatching) {
    if (WatchExpires(PoseWatch, 100)) CatcherState = kStanding;
    CatcherFrame = 0;
  }
  // People are tested before the catcher moves, so a catch is judged against the place where the
  // catcher was just drawn.
  StepPeople();
  StepCatcher();
  const std::string count = std::string(Variant == 0 ? "已死 "_gbk : "漏接 "_gbk) + std::to_string(Misses) + " " + std::string("个"_gbk);
  CatchText(644, 130, count);
  if (Finished) {
    // People who never dropped count as missed too, so a game cut short by misses is measured
    // against the full kPeople.
    const bool won = kPeople - Caught <= kMostMissedToWin;
    if (ReportsCount(Variant))
      CatchText(300, 200, std::string("共接到"_gbk) + std::to_string(Caught) + std::string("个"_gbk));
    else
      CatchText(300, 200, std::string(won ? "闯关成功"_gbk : "闯关失败"_gbk));
    if (FrameClock - FinishTime > kCatchEndShownMs) {
      Ended = true;
      MiniGameResult = won ? 1 : 0;
      if (ReportsCount(Variant))
        if (Tqe_MsgSender* sender = GameSender()) {
          const Tqe_Role* role = Role();
          sender->SendCatchScore(Caught, role ? role->TotalBattles : 0, role ? role->Wins : 0);
        }
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      return;
    }
  }
  // Drawn last, so the weather lies over the people and the texts.
  if (TB_WeatherManager* weather = WeatherManager()) weather->Draw();
}

void RegisterCatchGames() {
  auto factory = std::make_shared<MiniGameFactory>();
  factory->create = [](const MiniGameStart& start) -> std::unique_ptr<IMiniGame> {
    // Any number without its own case becomes variant 4, which is how game 60 gets it. A number
    // added to the registration below needs a case here unless it should play that variant.
    const std::uint8_t variant = start.number == 14   ? 0
                                 : start.number == 47 ? 1
                                 : start.number == 48 ? 2
                                 : start.number == 52 ? 3
                                                      : 4;
    return std::make_unique<TLF_CatchManHandle>(variant);
  };
  RegisterMiniGame({14, 47, 48, 52, 60}, factory);
}

}  // namespace xv
