// Message 50's cross-server battle rows: the lobby's game tables and their seats, the players'
// lobby values, the battle records, the hand-over to the battle host, the lobby chat and the
// home servers' sect names and self-made arts. The lobby, table and record windows lie above;
// they are reached through the ports below.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;
struct CrossServerGame;

struct CrossServerPorts {
  // The lobby (TRov_WCGForm): hidden while the own character sits at a table; shown again and
  // refilled when he leaves it; refilled while it exists and is visible.
  std::function<void()> hideLobby;
  std::function<void()> showLobby;
  std::function<void()> refillLobby;
  // The table window (TRov_WCGSelParty): whether it exists; made when missing and set up from
  // the own game (its closed flags copied, SetUpTable, FillSeats); closed.
  std::function<bool()> tableOpen;
  std::function<void()> openTable;
  std::function<void()> closeTable;
  // The window's seat filled from the man of this id; emptied (its name returned); the closed
  // flag it shows, and set; the setting byte it shows.
  std::function<void(int seat, std::int32_t playerId)> fillTableSeat;
  std::function<Bytes(int seat)> clearTableSeat;
  std::function<bool(int seat)> tableSeatShownClosed;
  std::function<void(int seat, bool closed)> setTableSeatClosed;
  std::function<void(std::uint8_t setting)> setTableSetting;
  // The record window (TRov_WCGHistoryForm), made and registered when missing: the stored
  // records as view 0 or 1 with a row limit; the records of a message as view 2.
  std::function<void(int view, int limit)> showStoredRecords;
  std::function<void(std::uint16_t count, std::string_view records)> showRecords;
};

CrossServerPorts& CrossServerPortSet();
void ResetCrossServerPorts();

// The own game (the table the own man sits at), none while he sits at none.
CrossServerGame* OwnCrossServerGame();
// Whether the own character created the own game.
bool OwnsCrossServerGame();

void RegisterCrossServerSubCodes(SubCodeRouter& router);

}  // namespace xv
