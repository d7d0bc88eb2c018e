// TOds_Casino: the game-room lobby of one game kind: its tables eight to a page, who sits at
// them, the players present in the room and the table the player picked; from it the player
// opens an empty table with the settings the game-room menu collected, joins a table, leaves it
// and, as owner, starts the game, which the scene controller then runs as a mini-game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "windows/ods_scroll_form.h"

namespace xv {

class Tqe_Button;

inline constexpr int kCasinoTableRecords = 96;
inline constexpr int kCasinoSlots = 8;

// One row of the game kinds: title, seats, tables and the mini-game it starts.
struct CasinoKind {
  std::string_view title;
  std::uint8_t seats;
  std::uint8_t tables;
  std::int32_t miniGame;
};
// Kinds 1..6; any other kind has no seats and 16 tables.
CasinoKind CasinoKindOf(int kind);
// The stake text of a chess-mahjong (5) or card-game (6) table by currency 1..2 and row 1..4;
// empty for any other.
std::string_view CasinoStakeText(int kind, int currency, int row);
// The currency names of bytes 1 and 2 (empty otherwise).
std::string_view CasinoCurrencyName(int currency);
// A look byte as the figures are drawn: 11..18 and 138..145 taken 10 lower.
std::uint8_t CasinoLookOf(std::uint8_t appearance);

struct CasinoTable {
  std::uint8_t State = 0;
  std::uint8_t SeatCount = 0;
  Bytes OwnerName;
  std::array<std::int32_t, 4> SeatIds{};
  std::uint8_t MoveTime = 0;
  std::uint8_t Currency = 0;
  Bytes Description;
};

struct CasinoSeatBlink {
  std::uint32_t LastTick = 0;
  std::uint8_t Frame = 0;
  std::uint16_t Interval = 0;
};

struct CasinoSlot {
  std::uint8_t State = 0, SeatCount = 0;
  std::array<Bytes, 4> SeatNames{};
  std::array<std::int32_t, 4> SeatIds{};
  std::array<std::uint8_t, 4> SeatLooks{};
  std::array<CasinoSeatBlink, 4> SeatBlinks{};
};

// The table settings the game-room menu fills and the lobby sends.
struct CasinoTableSettings {
  std::uint8_t PrivateChoice = 1;
  Bytes Password;  // 6 bytes once chosen; kept only until sub-code 25 or 26 is sent
  std::uint8_t MoveTimeChoice = 0;
  std::int32_t StakeValue = 0;
  Bytes TableMessage;
};

// What the lobby reaches outside the window layer. Empty ports fall back on the game's own
// systems (message builder, player table, scene controller, message window, shared dialogs).
struct CasinoPorts {
  std::function<void(int subCode, std::string_view body)> send;
  std::function<std::uint32_t()> ownId;
  // A known player's name and appearance byte; none for an unknown id.
  std::function<std::optional<std::pair<Bytes, std::uint8_t>>(std::int32_t id)> player;
  std::function<std::optional<std::int32_t>(std::string_view name)> playerNamed;
  std::function<void(std::int32_t id)> setTalkTarget;
  std::function<void(std::string_view text)> note;
  // The scene controller takes the table and starts the mini-game.
  std::function<void(std::uint8_t table, const std::vector<std::int32_t>& players, std::uint8_t moveTime,
                     std::uint8_t currency, std::int32_t miniGame)>
      startGame;
  std::function<void(std::string_view question, std::function<void(bool yes)> answer)> askYesNo;
  // A masked password question.
  std::function<void(std::string_view prompt, std::function<void(bool ok, const Bytes& text)> answer)> askPassword;
  // The game-room menu at a step (the public/private step 2 from the lobby).
  std::function<void(int step)> openMenu;
  std::function<bool()> menuOpen;
  // The cursor mode the command menu suspended when the room was entered, restored.
  std::function<void(bool fromMenu)> restoreCursor;
  std::function<void()> hideDrillWindow;
  std::function<bool()> simplified;
};
CasinoPorts& CasinoPortSet();
// Message 152 of the game room and a notice line, through the ports or the game's own.
void SendGameRoomCommand(int subCode, std::string_view body);
void GameRoomNote(std::string_view text);

class TOds_Casino : public TOds_ScrollForm {
 public:
  TOds_Casino();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void CloseWindow() override;

  // The kind the menu left in the command menu's pending value (then cleared).
  void OpenForGameKind(int kind);
  // Sub-code 32: the entries to the end of the body; each entry is read whole before a table
  // number outside 1..TableCount drops it. A cut entry raises RangeError.
  void FillTablePage(std::string_view body);
  void CopyPageToSlots();
  void TableOpened(std::string_view body);          // 35 after its result byte
  void PlayerSeated(int kind, int table, std::int32_t id);
  void PlayerLeftSeat(int kind, int table, std::int32_t id);
  void StartTableGame(int kind, int table);
  void TableClosed(int kind, int table);
  void AddLobbyPlayers(int kind, std::string_view ids);
  void RemoveLobbyPlayer(int kind, std::string_view body);
  void RecountPlayers();

  void PreviousPage();
  void NextPage();
  // Asks for the tables of the page shown.
  void RequestPage();
  CasinoTable& TakeTableEntry(int table, const CasinoTable& entry);
  void JoinSelectedTable();
  void JoinWithPassword(bool ok, const Bytes& text);
  void LeaveTable();
  void StartGame();
  void SendTableSettings();
  void ConfirmOpenTable(bool yes);
  // The table of the window point (relative), 0 none.
  int TableAt(std::int32_t x, std::int32_t y) const;
  void PickTable(int table);
  bool HasFreeSeat() const;
  void SelectSlot(int slot);
  void ClearOwnSeat();
  void SitAsOwner(int table);
  void Animate(std::uint32_t now);
  // Frees the lobby without a message (the game started or the room was left).
  static void FreeLobby();

  bool OwnsTable(int table) const;
  bool OnPage(int table) const { return table >= 8 * Page - 7 && table <= 8 * Page; }
  static int SlotOf(int table) { return table % 8 == 0 ? 8 : table % 8; }
  CasinoTable& Record(int table) { return Records[static_cast<std::size_t>(table - 1)]; }
  const CasinoTable& Record(int table) const { return Records[static_cast<std::size_t>(table - 1)]; }
  CasinoSlot& Slot(int k) { return Slots[static_cast<std::size_t>(k - 1)]; }
  bool ValidTable(int table) const { return table >= 1 && table <= TableCount; }

  std::uint8_t GameKind = 0;
  std::uint8_t TableCount = 16;
  std::uint8_t Page = 1;
  std::uint8_t SelectedTable = 0;
  std::array<Bytes, 3> SelectedSeatNames{};
  std::uint16_t GameTable = 0;
  bool Browsing = true;
  bool JoinEnabled = false, StartEnabled = false;
  bool SettingsChosen = false;
  std::uint8_t CurrencyInUse = 0;
  // The seat the server's join answer names (its result byte).
  std::uint8_t JoinedSeat = 0;
  std::uint8_t BlinkPhase = 0;
  std::uint32_t JoinBlinkTick = 0, StartBlinkTick = 0;
  Bytes Title;
  std::vector<Bytes> LobbyPlayers;
  std::int32_t MarkedPlayer = -1;
  CasinoTableSettings Settings;
  std::array<CasinoTable, kCasinoTableRecords> Records{};
  std::array<CasinoSlot, kCasinoSlots> Slots{};
  std::int32_t TablePicture = 0;
  Tqe_Button* PreviousButton = nullptr;
  Tqe_Button* NextButton = nullptr;
  Tqe_Button* JoinButton = nullptr;
  Tqe_Button* LeaveButton = nullptr;
  Tqe_Button* StartButton = nullptr;
  std::minstd_rand Random{20260515u};

 private:
  void Send(int subCode, std::string_view body) const;
  void ReadEntry(class BodyCursor& in, bool ownerOnly, int& table, CasinoTable& entry);
  void FreshSeat(CasinoSlot& slot, int seat, std::int32_t id);
  void ButtonPictures();
};

// The one lobby, null while none exists.
TOds_Casino* Casino();
// Makes, registers and opens the lobby for the kind.
TOds_Casino& CreateCasino(int kind);

}  // namespace xv
