/*
 * Connects the cross-server windows to the rest of the client through callbacks, so that message
 * code can drive them without holding pointers to them. The message ports look up their window at
 * the moment they are called, and a missing window turns the call into a no-op or a neutral
 * answer. Window kinds are registered with a factory and a show function before the ports are
 * connected. The NPC click hook and the battle cleanup ports are filled in last.
 */
#include <memory>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "features/cross_server/wcg_windows.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/cross_server_messages.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_npc.h"

namespace xv {
namespace {

void ConnectMessagePorts() {
  CrossServerPorts& ports = CrossServerPortSet();
  ports.hideLobby = [] {
    if (TRov_WCGForm* lobby = CrossServerLobby()) lobby->SetVisible(false);
  };
  ports.showLobby = [] {
    if (TRov_WCGForm* lobby = CrossServerLobby()) lobby->ShowGames();
  };
  ports.refillLobby = [] {
    if (TRov_WCGForm* lobby = CrossServerLobby(); lobby != nullptr && lobby->Visible) lobby->FillGames();
  };
  ports.tableOpen = [] { return CrossServerTable() != nullptr; };
  // SetUpTable has to run before FillSeats: it picks the GameIndex whose record the seats are read
  // from.
  ports.openTable = [] {
    TRov_WCGSelParty* table = EnsureCrossServerTable();
    if (table == nullptr) return;
    table->CopyClosedFlags();
    table->SetUpTable();
    table->FillSeats();
  };
  ports.closeTable = [] {
    if (TRov_WCGSelParty* table = CrossServerTable()) table->CloseTable();
  };
  ports.fillTableSeat = [](int seat, std::int32_t id) {
    if (TRov_WCGSelParty* table = CrossServerTable()) table->FillSeat(seat, id);
  };
  // Returns the name the seat showed before it was cleared, or empty bytes when no table is open.
  ports.clearTableSeat = [](int seat) {
    TRov_WCGSelParty* table = CrossServerTable();
    return table != nullptr ? table->ClearSeat(seat) : Bytes();
  };
  // Seats count from 1 while the array counts from 0, so seat 1 reads Seats[0]. The range test
  // must come before the index.
  ports.tableSeatShownClosed = [](int seat) {
    const TRov_WCGSelParty* table = CrossServerTable();
    return table != nullptr && seat >= 1 && seat <= TRov_WCGSelParty::kSeats &&
           table->Seats[static_cast<std::size_t>(seat - 1)].closed != 0;
  };
  // Changes only the window's own flag; the game record is left as it is.
  ports.setTableSeatClosed = [](int seat, bool closed) {
    if (TRov_WCGSelParty* table = CrossServerTable(); table != nullptr && seat >= 1 && seat <= TRov_WCGSelParty::kSeats)
      table->Seats[static_cast<std::size_t>(seat - 1)].closed = closed ? 1 : 0;
  };
  ports.setTableSetting = [](std::uint8_t setting) {
    if (TRov_WCGSelParty* table = CrossServerTable()) table->Setting = setting;
  };
  ports.showStoredRecords = [](int view, int limit) {
    if (TRov_WCGHistoryForm* history = EnsureCrossServerHistory()) history->ShowStored(view, limit);
  };
  ports.showRecords = [](std::uint16_t count, std::string_view records) {
    if (TRov_WCGHistoryForm* history = EnsureCrossServerHistory()) history->ShowRecords(count, records);
  };
}

}  // namespace

// May run repeatedly, since a kind already registered is skipped; EnsureCrossServerTable relies on
// that. The static_casts hold because the factory beside each of them builds exactly that type.
void RegisterCrossServerWindowKinds() {
  if (!WindowKindRegistered(RegisteredWindow::CrossServerBattle))
    RegisterWindowKind(RegisteredWindow::CrossServerBattle,
                       {[] { return std::make_unique<TRov_WCGForm>(); },
                        [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<TRov_WCGForm&>(window).ShowGames(); }});
  if (!WindowKindRegistered(RegisteredWindow::CrossServerPartySelect))
    RegisterWindowKind(RegisteredWindow::CrossServerPartySelect,
                       {[] { return std::make_unique<TRov_WCGSelParty>(); },
                        [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                          auto& table = static_cast<TRov_WCGSelParty&>(window);
                          table.SetUpTable();
                          table.FillSeats();
                        }});
  if (!WindowKindRegistered(RegisteredWindow::CrossServerHistory))
    RegisterWindowKind(RegisteredWindow::CrossServerHistory,
                       {[] { return std::make_unique<TRov_WCGHistoryForm>(); },
                        [](Tqe_GrBasic& window, std::int32_t view, std::int32_t limit) {
                          // The history is the one kind here that uses the two numbers passed on
                          // opening.
                          static_cast<TRov_WCGHistoryForm&>(window).ShowStored(view, limit);
                        }});
}

void RegisterCrossServerWindows() {
  RegisterCrossServerWindowKinds();
  ConnectMessagePorts();
  // In cross-server mode the NPCs of the arena maps answer a left click with the battle windows.
  TheNpcHooks().specialAction = [previous = TheNpcHooks().specialAction](Tqe_NPC& npc) {
    // The earlier hook is asked first and ends the click by returning true. It was copied before
    // the assignment replaced it and may be empty, hence the test.
    if (previous && previous(npc)) return true;
    Tqe_MenuHandler* handler = MenuHandler();
    return handler != nullptr && handler->ArenaNpcClick(npc.Id);
  };
  BattleCleanupPorts& cleanup = CleanupPorts();
  cleanup.transferMode = [] { return StageCtrl() != nullptr && StageCtrl()->Commute().TransferMode; };
  cleanup.closeCrossServerWindows = [] {
    if (TRov_WCGSelParty* table = CrossServerTable()) table->CloseTable();
    if (TRov_WCGForm* lobby = CrossServerLobby()) lobby->CloseLobby();
  };
}

}  // namespace xv
