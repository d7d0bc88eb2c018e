/*
 * Ties mini-game numbers to the factories that build the puzzle and duel games.
 * RegisterPuzzleGames wraps small lambdas through PuzzleFactory and passes the results to
 * RegisterMiniGame; where one factory serves several numbers, it reads the started number to pick
 * the variant. The duel and tattoo factories also carry a reuse handler for a start that meets
 * their game already running.
 */
#include "features/minigames/puzzle_games.h"

#include <memory>

#include "features/minigames/carve_bee.h"
#include "features/minigames/drink_wine.h"
#include "features/minigames/find_error.h"
#include "features/minigames/heal_patients.h"
#include "features/minigames/hit_light.h"
#include "features/minigames/magic_ball.h"
#include "world/scene/mini_game_host.h"

namespace xv {
namespace {

constexpr std::int32_t kTattooCreatureGame = 19;
constexpr std::int32_t kAcupointFactionGame = 2, kAcupointLevelGame = 18, kAcupointShortGame = 46;

// Takes a plain function pointer, so a lambda passed here must not capture anything. A caller that
// needs reuse sets it on the returned factory before registering it.
std::shared_ptr<MiniGameFactory> PuzzleFactory(std::unique_ptr<IMiniGame> (*make)(const MiniGameStart&)) {
  auto f = std::make_shared<MiniGameFactory>();
  f->create = make;
  return f;
}

}  // namespace

void RegisterPuzzleGames() {
  RegisterMiniGame({1, kDrinkEventGame}, PuzzleFactory([](const MiniGameStart& s) -> std::unique_ptr<IMiniGame> {
                     return std::make_unique<TVex_DrinkWine>(s.number);
                   }));
  RegisterMiniGame({kAcupointFactionGame, kAcupointLevelGame, kAcupointShortGame},
                   PuzzleFactory([](const MiniGameStart& s) -> std::unique_ptr<IMiniGame> {
                     // Only game 18 takes its level from the start; 2 and 46 use level 0, and 46
                     // alone has kind 1. Game 18 with lightLevel 3 gives THitLight(3, 0).
                     const auto level = static_cast<std::uint8_t>(s.number == kAcupointLevelGame ? s.lightLevel : 0);
                     const std::uint8_t kind = s.number == kAcupointShortGame ? 1 : 0;
                     return std::make_unique<THitLight>(level, kind);
                   }));
  RegisterMiniGame(32, PuzzleFactory([](const MiniGameStart&) -> std::unique_ptr<IMiniGame> {
                     return std::make_unique<TEbaro_FindError>();
                   }));
  // A start while the duel runs keeps it.
  auto duel = PuzzleFactory([](const MiniGameStart&) -> std::unique_ptr<IMiniGame> {
    auto game = std::make_unique<Tny_MagicBall>(0);
    game->ComputerPlays = true;
    return game;
  });
  duel->reuse = [](IMiniGame&, const MiniGameStart&) {};
  RegisterMiniGame(20, duel);
  // Game 19 started while the tattoo runs turns the running one to the creatures.
  auto tattoo = PuzzleFactory([](const MiniGameStart& s) -> std::unique_ptr<IMiniGame> {
    auto game = std::make_unique<Tny_CarveBee>();
    game->InsectMode = s.number == kTattooCreatureGame;
    return game;
  });
  tattoo->reuse = [](IMiniGame& game, const MiniGameStart& s) {
    // The switch goes one way: a start of 9 leaves InsectMode as it is.
    if (auto* carve = dynamic_cast<Tny_CarveBee*>(&game); carve != nullptr && s.number == kTattooCreatureGame)
      carve->InsectMode = true;
  };
  RegisterMiniGame({9, kTattooCreatureGame}, tattoo);
  MiniGameHostPortSet().raiseNeedleCounter = [] {
    // With another game or none running the cast gives null and nothing happens.
    if (auto* carve = dynamic_cast<Tny_CarveBee*>(RunningMiniGame())) carve->RaiseLives();
  };
  RegisterMiniGame(16, PuzzleFactory([](const MiniGameStart&) -> std::unique_ptr<IMiniGame> {
                     return std::make_unique<TVex_Hos>();
                   }));
}

}  // namespace xv
