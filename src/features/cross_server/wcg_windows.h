// The cross-server battle windows: the lobby of game tables (TRov_WCGForm), the seat window of
// the own table (TRov_WCGSelParty) and the rankings and records (TRov_WCGHistoryForm). Each is
// one instance held by the window registry, made on first use.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Editor;
class Tqe_ScrollButton;
struct CrossServerGame;

// One row of the lobby's list, in table order.
struct LobbyRow {
  Bytes player;
  Bytes server;
  Bytes name;
  std::uint8_t players = 0;
  std::uint8_t mostPlayers = 0;
  std::int32_t creatorId = 0;
};

class TRov_WCGForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kPageRows = 14;
  static constexpr std::int32_t kThumbTop = 42, kThumbBottom = 345;

  // 280, 40, 500 x 450 on "cser_1": join, create and close buttons, the list's scroll parts.
  TRov_WCGForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void FillGames();
  void UpdateRowCounts();
  // FillGames, then shown in front (not modal).
  void ShowGames();
  void CloseLobby();
  void JoinSelected();
  void AskGameName();
  void GameNameEntered(bool ok, const Bytes& text);
  void GameNameConfirmed(bool ok, const Bytes& name);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The entry index of the shown row at the point, -1 for none.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::vector<LobbyRow> Rows;
  std::int32_t FirstRow = 0;
  std::int32_t ShownRows = 0;
  std::int32_t Selected = -1;
  Tqe_Button* JoinButton = nullptr;
  Tqe_Button* CreateButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

// A seat of the table window: filled only for players on the current map.
struct TableSeat {
  Bytes name;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t rank = 0;
  Bytes server;
  std::uint8_t closed = 0;
};

class TRov_WCGSelParty : public Tqe_Form {
 public:
  static constexpr int kSeats = 16;

  // 280, 40, 500 x 450 on "cser_1": the leave, start and map-size buttons.
  TRov_WCGSelParty();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void PaintHover(std::int32_t x, std::int32_t y);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The own game taken, the host's buttons placed, shown in front (not modal).
  void SetUpTable();
  void FillSeats();
  // Seat 1..16 from the man of this id on the current map; nothing for another seat.
  void FillSeat(int seat, std::int32_t playerId);
  // The seat emptied (its closed flag stays); its name before.
  Bytes ClearSeat(int seat);
  void CopyClosedFlags();
  void CloseTable();
  void CycleMapSize();
  void LeaveTable();
  void StartBattle();
  // The game the window shows, none when it is gone from the table.
  const CrossServerGame* Game() const;
  // The seat 1..16 whose box of the kind holds the point (0 none): plates, camp boxes,
  // confirmation boxes.
  enum class SeatBox : std::uint8_t { Plate, Camp, Confirm };
  int SeatAt(SeatBox box, std::int32_t x, std::int32_t y) const;

  std::int32_t GameIndex = 0;
  bool Host = false;
  std::uint8_t Setting = 0;
  std::vector<TableSeat> Seats = std::vector<TableSeat>(kSeats);
  Tqe_Button* LeaveButton = nullptr;
  Tqe_Button* StartButton = nullptr;
  Tqe_Button* MapSizeButton = nullptr;
};

// A row of the record window's lists.
struct RecordRow {
  Bytes text;
  Bytes server;
  std::int32_t rank = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
};

class TRov_WCGHistoryForm : public Tqe_Form {
 public:
  // The views: the ranking board, the search by server and name, the record list.
  static constexpr int kRankingBoard = 0, kSearch = 1, kRecordList = 2;
  static constexpr std::int32_t kNoSearch = -2, kNotFound = -1;

  // 280, 80, 300 x 400 on "ash004": the scroll parts, close and search buttons, the name editor.
  TRov_WCGHistoryForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // View 0 or 1 from the stored records.
  void ShowStored(int view, int limit);
  // View 2 from `count` records at the front of `records`.
  void ShowRecords(std::uint16_t count, std::string_view records);
  void Search();
  void CloseHistory();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  void LoadServerNames();
  std::int32_t Total() const;

  int View = kRankingBoard;
  std::vector<RecordRow> Rows;
  std::vector<Bytes> ServerNames;
  std::int32_t FirstRow = 0;
  std::int32_t PageRows = 14;
  std::int32_t ShownRows = 0;
  std::int32_t ThumbTop = 84;
  std::int32_t ThumbBottom = 320;
  std::int32_t SelectedServer = -1;
  std::int32_t SearchResult = kNoSearch;
  Tqe_Button* SearchButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Editor* NameEditor = nullptr;

 private:
  void FinishView();
};

// The server names of the search from a "server.ini" text: per line the text before the first
// "*" (empty without one), cut to 5 bytes.
std::vector<Bytes> ServerNamesOf(std::string_view serverIni);

TRov_WCGForm* CrossServerLobby();
TRov_WCGSelParty* CrossServerTable();
TRov_WCGHistoryForm* CrossServerHistory();
// Made and registered with the window manager when missing (the table cancels the cursor's
// action first).
TRov_WCGSelParty* EnsureCrossServerTable();
TRov_WCGHistoryForm* EnsureCrossServerHistory();

// The registry's three makers and openers (kept when registered already).
void RegisterCrossServerWindowKinds();
// The kinds, the message ports, the NPC click on the battle maps and the battle start's close.
void RegisterCrossServerWindows();

}  // namespace xv
