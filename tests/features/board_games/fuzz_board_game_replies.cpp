// Arbitrary replies of message 184's table game sub-codes (51..206) to a running game:
// the first byte picks the table game (or none), then each reply is a sub-code byte, a length
// byte and that many body bytes, the game drawn after each. A reply is applied or refused with
// the game's error; nothing reads past a body or indexes outside a board, a seat or a piece. The
// game is freed after each input, so nothing of a game outlives the run's end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "features/board_games/board_game_messages.h"
#include "messages/family_common.h"
#include "messages/handler_fuzz_world.h"
#include "support/client/recording_stage_services.h"
#include "support/fuzz_target.h"
#include "ui/game_clock.h"
#include "ui/tb_sgame_kit.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"

namespace {

constexpr std::uint32_t kBoardFuzzOwnId = 77;
constexpr std::int32_t kBoardFuzzGames[] = {0, 36, 37, 38, 39, 55, 56};
constexpr std::uint8_t kFirstSubCode = 51, kSubCodes = 206 - 51 + 1;

xv::SubCodeRouter& BoardWorld() {
  static xv::SubCodeRouter router;
  static const bool made = [] {
    xv::fuzz::MakeLoginStageWorld(kBoardFuzzOwnId);
    xv::RegisterBoardGames();
    xv::RegisterBoardGameSubCodes(router);
    return true;
  }();
  (void)made;
  return router;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_board_game_replies) {
  if (size < 1) return 0;
  xv::SubCodeRouter& router = BoardWorld();
  xv::Tqe_SceneCtrl& scene = *xv::SceneCtrl();
  xv::StageCtrl()->Commute().ClearSendQueues();
  scene.RoomTable = 1;
  scene.RoomPlayers = {static_cast<std::int32_t>(kBoardFuzzOwnId), 20031};
  scene.RoomMoveMinutes = static_cast<std::uint8_t>(data[0] >> 3);
  scene.RoomStakeKind = 1;
  const std::int32_t game = kBoardFuzzGames[data[0] % std::size(kBoardFuzzGames)];
  if (game != 0) scene.StartMiniGame(game);
  std::size_t at = 1;
  while (at + 2 <= size) {
    const auto sub = static_cast<std::uint8_t>(kFirstSubCode + data[at] % kSubCodes);
    const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
    const std::string body(reinterpret_cast<const char*>(data) + at + 2, length);
    at += 2 + length;
    try {
      router.Route(*xv::StageCtrl(), sub, body);
    } catch (const xv::GameError&) {
      // A refused body is the expected end of a bad reply.
    }
    xv::FrameClock += 700;
    scene.MiniGameDraw();
  }
  xv::FreeRunningMiniGame();
  xv::FreeSGameMsgForm();
  scene.SceneKind = scene.SavedSceneKind;
  return 0;
}
