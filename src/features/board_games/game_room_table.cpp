/*
 * Resolves the own character's id, takes that character out of a game-room table, and words the
 * notice when a player leaves one. Leaving has a fixed order: the two messages first, then the end
 * of the running mini game. The notice reads its body, picks a name and calls back to the game
 * last.
 */
#include "features/board_games/game_room_table.h"

#include <functional>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kLeaveTable = 0xBE, kLeaveRoom = 0x16;

}  // namespace

std::uint32_t OwnCharacterId() {
  if (const Tqe_Role* role = Role()) return role->OwnId;
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->OwnId : 0;
}

// With no stage or no sender nothing is sent. With no scene the table number goes out as 0.
void SendTableLeaveMessages() {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const char table = static_cast<char>(scene != nullptr ? scene->RoomTable : 0);
  sender->SendTableGameCommand(kLeaveTable, Bytes{table, 3});
  sender->SendTableGameCommand(kLeaveRoom, Bytes{5, 0});
}

void LeaveGameTable() {
  SendTableLeaveMessages();
  // The end frees the game once the call that got here returns; nothing is touched after it.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TablePlayerLeftNotice(std::string_view body, const Bytes* ownName, const Bytes* otherName,
                           const std::function<void()>& leave) {
  BodyCursor in(body);
  in.Byte();
  const auto id = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t reason = in.Byte();
  Bytes line;
  const bool own = static_cast<std::uint32_t>(id) == OwnCharacterId();
  if (const Bytes* known = own ? ownName : otherName) line = *known;
  // A null or empty name falls through to the player table, and an id unknown there leaves just
  // the reason's text.
  if (line.empty()) line = KnownPlayerName(id).value_or(Bytes());
  if (reason == 1) line += "筹码不足，无法进行游戏..."_gbk;
  if (reason == 2) line += "离开游戏"_gbk;
  Notice(line);
  if (leave) leave();
}

}  // namespace xv
