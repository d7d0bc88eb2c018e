/*
 * Decodes the server's replies with a BodyCursor and hands the values to the lobby window, looked
 * up through Casino() in each message because it may have been closed meanwhile. Of these
 * handlers, the table page's is the one that creates a missing lobby; the others skip their lobby
 * work without one, though their notices still appear. Refused reservations, openings and joins
 * turn Browsing back on, so that another table can be picked.
 */
#include "features/game_room/game_room_messages.h"

#include <algorithm>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/game_room/ods_casino.h"
#include "features/game_room/ods_casino_menu.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// The mini-game ids of kinds 1 to 5 in the lobby's kind table. Id 56, kind 6, is not listed, so a
// departure does not end that game here.
constexpr std::int32_t kBoardGames[] = {36, 37, 38, 39, 55};

// An id the message declares not negative.
std::int32_t PlayerId(BodyCursor& in) {
  // The wire value is unsigned: 0x80000000 and above turn negative here and are refused before a
  // handler can use them.
  const std::int32_t id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("game room: negative player id");
  return id;
}

std::uint32_t OwnIdOf(const Tqe_StageCtrl& ctrl) {
  if (CasinoPortSet().ownId) return CasinoPortSet().ownId();
  return ctrl.OwnId;
}

struct KindTableId {
  int kind, table;
  std::int32_t id;
};
// The two bytes are read in a declaration of their own, so the cursor already stands at the id
// when PlayerId runs.
KindTableId ReadKindTableId(std::string_view body) {
  BodyCursor in(body);
  const int kind = in.Byte(), table = in.Byte();
  return {kind, table, PlayerId(in)};
}

}  // namespace

void HandleTablePage(Tqe_StageCtrl&, std::string_view body) {
  TOds_Casino* lobby = Casino();
  if (lobby == nullptr) {
    // Kind 0 stands when no choice is pending. The pending value is used up here, and the lobby
    // must have its kind before FillTablePage, because the kind decides how an entry is laid out.
    int kind = 0;
    if (Tqe_CommandForm* commands = CommandFormIfMade()) {
      kind = commands->PendingValueOf(PendingFeature::GameRoom).value_or(0);
      commands->SetPendingValue(PendingFeature::GameRoom, 0);
    }
    lobby = &CreateCasino(kind);
  }
  lobby->FillTablePage(body);
}

void HandleTableReservation(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  in.Bytes(2);
  const std::int32_t owner = PlayerId(in);
  const std::uint8_t result = in.Byte();
  // A refusal is noticed whichever player the message names; a success concerns only the named
  // player, whose client opens the menu.
  if (result != 1) {
    if (TOds_Casino* lobby = Casino()) lobby->Browsing = true;
    Notice("此桌已经有人开局"_gbk);
  } else if (static_cast<std::uint32_t>(owner) == OwnIdOf(ctrl)) {
    OpenCasinoMenu(2);
  }
}

void HandleTableOpening(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  TOds_Casino* lobby = Casino();
  if (result != 1) {
    if (lobby != nullptr) lobby->Browsing = true;
    Notice("开桌失败"_gbk);
    return;
  }
  if (lobby != nullptr) lobby->TableOpened(in.Rest());
}

void HandleJoinResult(Tqe_StageCtrl&, std::string_view body) {
  // Zero is a refusal; a nonzero value is at the same time the seat that was joined.
  const std::uint8_t result = BodyCursor(body).Byte();
  TOds_Casino* lobby = Casino();
  if (result != 0) {
    Notice("加入成功"_gbk);
    if (lobby != nullptr) {
      lobby->JoinedSeat = result;
      lobby->JoinEnabled = false;
    }
    return;
  }
  Notice("加入失败"_gbk);
  if (lobby != nullptr) {
    lobby->Browsing = true;
    lobby->GameTable = 0;
  }
}

void HandleSeatTaken(Tqe_StageCtrl&, std::string_view body) {
  const KindTableId m = ReadKindTableId(body);
  if (TOds_Casino* lobby = Casino()) lobby->PlayerSeated(m.kind, m.table, m.id);
}

void HandleSeatLeft(Tqe_StageCtrl& ctrl, std::string_view body) {
  const KindTableId m = ReadKindTableId(body);
  if (TOds_Casino* lobby = Casino()) lobby->PlayerLeftSeat(m.kind, m.table, m.id);
  Tqe_SceneCtrl* scene = SceneCtrl();
  // A running game does not depend on the lobby, which StartTableGame releases before the game
  // starts, so the scene is checked on its own.
  if (scene == nullptr || scene->SceneKind != kSceneMiniGame || scene->RoomPlayers.empty()) return;
  if (static_cast<std::uint32_t>(m.id) == OwnIdOf(ctrl)) return;
  // The table number is not compared: the leaving id must be among the players stored for the
  // running game.
  if (std::find(scene->RoomPlayers.begin(), scene->RoomPlayers.end(), m.id) == scene->RoomPlayers.end()) return;
  if (std::find(std::begin(kBoardGames), std::end(kBoardGames), scene->MiniGameId) == std::end(kBoardGames)) return;
  scene->EndMiniGame();
  Notice("对方已离开此局"_gbk);
}

void HandleTableStart(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int kind = in.Byte(), table = in.Byte();
  if (TOds_Casino* lobby = Casino()) lobby->StartTableGame(kind, table);
}

void HandleTableClosing(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int kind = in.Byte(), table = in.Byte();
  if (TOds_Casino* lobby = Casino()) lobby->TableClosed(kind, table);
}

void HandleRoomPlayers(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int kind = in.Byte();
  if (TOds_Casino* lobby = Casino()) lobby->AddLobbyPlayers(kind, in.Rest());
}

void HandleRoomPlayerChange(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int kind = in.Byte();
  if (TOds_Casino* lobby = Casino()) lobby->RemoveLobbyPlayer(kind, in.Rest());
}

void RegisterGameRoomSubCodes(SubCodeRouter& router) {
  router.Register(32, HandleTablePage);
  router.Register(33, HandleTableReservation);
  router.Register(35, HandleTableOpening);
  router.Register(36, HandleJoinResult);
  router.Register(37, HandleSeatTaken);
  router.Register(38, HandleSeatLeft);
  router.Register(39, HandleTableStart);
  router.Register(40, HandleTableClosing);
  router.Register(41, HandleRoomPlayers);
  router.Register(42, HandleRoomPlayerChange);
}

}  // namespace xv
