// The clock and key games' shared texts and their registration with the mini-game host.
#include "features/minigames/clock_games.h"

#include <memory>

#include "features/minigames/bee_game.h"
#include "features/minigames/catch_fish.h"
#include "features/minigames/catch_man.h"
#include "features/minigames/fast_blade.h"
#include "features/minigames/fire_toad.h"
#include "features/minigames/flap_fly.h"
#include "features/minigames/fruit_game.h"
#include "features/minigames/minigame_registry.h"
#include "core/lf_time.h"
#include "platform/clock.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"

namespace xv {

// Nothing is drawn until both the screen pictures and the glyphs exist, since ScreenPic() and
// Chinese() are used here without a further test.
void DrawGameText(bool large, std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour,
                  std::int32_t wrapWidth, std::int32_t lineStep, std::string_view text) {
  if (!ScreenPicturesExist() || !ChineseExists()) return;
  if (large)
    Chinese().DrawStringLargeToPic(x, y, style, colour, 0, wrapWidth, lineStep, text, ScreenPic(), 1);
  else
    Chinese().DrawStringToPic(x, y, style, colour, 0, wrapWidth, lineStep, text, ScreenPic(), 1);
}

bool WatchExpires(TlfTime& watch, std::uint32_t ms) {
  watch.Start();
  return watch.Expired(ms);
}

// Built on the first call and handed out by reference, so a step taken through ClockStepDue is
// written straight into the shared clocks.
ClockGameSteps& ClockSteps() {
  static ClockGameSteps steps;
  return steps;
}

void ResetClockStepsForTests() { ClockSteps() = {}; }

std::uint32_t ClockGameNow() { return static_cast<std::uint32_t>(platform::MonotonicMs()); }

// The comparison is strict: with the clock at 1000 and ms 100, 1100 is still early and 1101 is
// due. The clock then takes the present, not 1100, so a call at 1350 gives one step, not three.
// Unsigned subtraction keeps the difference right when the 32-bit time wraps: from 4294967290 to
// 10 is 16 ms.
bool ClockStepDue(std::uint32_t& clock, std::uint32_t ms) {
  const std::uint32_t now = ClockGameNow();
  if (now - clock <= ms) return false;
  clock = now;
  return true;
}

// Each factory below ignores its MiniGameStart and builds a fresh object on every call, so nothing
// carries over between two games except what ClockSteps holds.
void RegisterClockGames() {
  RegisterCatchGames();
  auto blade = std::make_shared<MiniGameFactory>();
  blade->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<TOma_FastBlade>(); };
  RegisterMiniGame(28, blade);
  auto flies = std::make_shared<MiniGameFactory>();
  flies->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<Trx_FlapFly>(); };
  RegisterMiniGame(27, flies);
  auto fruit = std::make_shared<MiniGameFactory>();
  fruit->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<CFruit>(); };
  // Both numbers get the same factory, so CFruit is not told which of them was started.
  RegisterMiniGame({12, 54}, fruit);
  auto bees = std::make_shared<MiniGameFactory>();
  bees->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<CBee>(); };
  RegisterMiniGame(13, bees);
  auto toad = std::make_shared<MiniGameFactory>();
  toad->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<TLF_FireToadHandle>(); };
  RegisterMiniGame(15, toad);
  auto fishing = std::make_shared<MiniGameFactory>();
  fishing->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<TLF_CatchFishHandle>(); };
  RegisterMiniGame({11, 53}, fishing);
}

}  // namespace xv
