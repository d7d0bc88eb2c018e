// The clock and key games' registration with the mini-game host.
#include <memory>

#include "features/minigames/catch_man.h"
#include "features/minigames/fast_blade.h"
#include "features/minigames/minigame_registry.h"

namespace xv {

void RegisterClockGames() {
  RegisterCatchGames();
  auto blade = std::make_shared<MiniGameFactory>();
  blade->create = [](const MiniGameStart&) -> std::unique_ptr<IMiniGame> { return std::make_unique<TOma_FastBlade>(); };
  RegisterMiniGame(28, blade);
}

}  // namespace xv
