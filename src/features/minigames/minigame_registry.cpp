/*
 * Ties game numbers to factories from which the mini-game host builds a game for a start request.
 * RegisterMiniGames registers the jigsaw itself and then calls the shark, mover, puzzle and clock
 * registrations. Numbers registered in one call share one factory, and the start data tells their
 * variants apart where the game needs it. RegisterMiniGameItemUse is not called from there.
 */
#include "features/minigames/minigame_registry.h"

#include <array>
#include <memory>

#include "features/minigames/big_eagle.h"
#include "features/minigames/dodge_arrows.h"
#include "features/minigames/grab_birds.h"
#include "features/minigames/light_jump.h"
#include "features/minigames/ods_jigsaw.h"
#include "features/minigames/ods_paper.h"
#include "features/minigames/poison_game.h"
#include "features/minigames/orb_shark_games.h"
#include "features/minigames/puzzle_games.h"
#include "screens/qe_command_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use.h"
#include "windows/qe_item_form.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// Nothing here uses up the item: TOds_Jigsaw::Draw calls UseItem for it only once the game is won.
UseOutcome UseJigsawItem(const ItemUse& use) {
  if (Tqe_MenuHandler* m = MenuHandler(); m != nullptr && use.form != nullptr) m->QueueHide(use.form);
  CommandForm().ItemGameActive = 1;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->StartMiniGame(kItemJigsawGame);
  return UseOutcome::Done;
}

}  // namespace

void RegisterMiniGames() {
  auto jigsaw = std::make_shared<MiniGameFactory>();
  jigsaw->create = [](const MiniGameStart& start) -> std::unique_ptr<IMiniGame> {
    auto game = std::make_unique<TOds_Jigsaw>(JigsawLevelOf(start.number), start.number, MiniGameRandom);
    // The constructor picks and loads the pictures but deals no pieces; without this call the tray
    // and board would stay empty.
    game->SetupStage();
    return game;
  };
  RegisterMiniGame({24, 33, 34, 35, kItemJigsawGame}, jigsaw);
  RegisterSharkGames();
  RegisterMoverGames();
  RegisterPuzzleGames();
  RegisterClockGames();
}

void RegisterMoverGames() {
  // The maker is copied into the closure, so it outlives this function along with the registered
  // factory.
  const auto factory = [](auto make) {
    auto f = std::make_shared<MiniGameFactory>();
    f->create = [make](const MiniGameStart& start) -> std::unique_ptr<IMiniGame> { return make(start); };
    return f;
  };
  RegisterMiniGame(3, factory([](const MiniGameStart&) { return std::make_unique<TDodgeGame>(); }));
  RegisterMiniGame(4, factory([](const MiniGameStart&) { return std::make_unique<TLightJumpGame>(); }));
  RegisterMiniGame({5, 25, 64}, factory([](const MiniGameStart& s) {
                     return std::make_unique<TBird>(s.birdCount, BirdLevelOf(s.number, s.birdCount), s.number);
                   }));
  RegisterMiniGame({6, 26, 51, 63},
                   factory([](const MiniGameStart& s) { return std::make_unique<TOds_Paper>(s.paperValue, s.number); }));
  RegisterMiniGame({7, 49}, factory([](const MiniGameStart&) { return std::make_unique<TPoison>(); }));
  RegisterMiniGame(8, factory([](const MiniGameStart&) { return std::make_unique<TBigEagle>(); }));
}

void RegisterMiniGameItemUse() {
  // Static storage keeps the rows valid after this function returns.
  static constexpr std::array<ItemUseRow, 1> kRows{{{kJigsawItem, kJigsawItem, UseJigsawItem, "mini-games"}}};
  AddItemUseRows(kRows);
}

}  // namespace xv
