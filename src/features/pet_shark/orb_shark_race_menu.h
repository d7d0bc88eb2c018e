// The fish-fight arena: TOrb_SharkRaceMenu lists the five match rooms (host, stake, players) and
// opens a match in a free room (player limit, stake currency and stake asked in turn) or joins an
// open one; TOrb_SmallMenu is the room of one match with its five seats, where the players mark
// themselves ready and the host starts the race, kicks a player or closes the room. The server
// drives both through message 172; the race itself is mini-game 59.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

inline constexpr int kArenaRooms = 5;
inline constexpr std::size_t kMatchRecordBytes = 14;
inline constexpr std::size_t kRoomSeatBytes = 26;
inline constexpr std::size_t kRoomBlockBytes = kMatchRecordBytes + kArenaRooms * kRoomSeatBytes;  // 144

// One match as the server lists it.
struct SharkMatch {
  std::uint16_t Room = 0;  // 1..5; 0 an empty slot
  std::uint8_t Status = 0;  // 1: its race runs
  std::int32_t Host = 0;    // 0: the match is gone
  std::uint8_t Players = 0;
  std::uint8_t Limit = 0;
  std::uint8_t Currency = 0;  // 1 money, 2 entertainment chips, 0 none
  std::int32_t Stake = 0;
};
// The record at the front of `bytes`; none when it is shorter than 14 bytes.
std::optional<SharkMatch> ReadSharkMatch(std::string_view bytes);

struct SharkSeat {
  std::int32_t Id = 0;  // 0: free
  Bytes SharkName;      // at most 16 bytes
  std::uint16_t Wins = 0, Losses = 0;
  std::uint8_t Ready = 0;
};

struct SharkRoomBlock {
  SharkMatch Match;
  std::array<SharkSeat, kArenaRooms> Seats{};
};
// The block at the front of `bytes`; none when it is shorter than 144 bytes.
std::optional<SharkRoomBlock> ReadSharkRoomBlock(std::string_view bytes);

// A seat's player as the race names him: id and name (empty when the map does not know him).
struct SharkRoomPlayer {
  std::int32_t Id = 0;
  Bytes Name;
};

class TOrb_SmallMenu : public Tqe_Form {
 public:
  TOrb_SmallMenu();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ShowRoom(std::string_view block);
  void LeaveRoom();
  void RoomButton();
  // The host's question to kick the player of seat 1..4.
  void AskKick(int seat);
  // The seat row under the window point (seats 1..RowCount-1), else -1.
  int SeatAt(std::int32_t x, std::int32_t y) const;
  std::uint16_t RoomNumber() const { return Block.Match.Room; }

  SharkRoomBlock Block;
  std::array<SharkRoomPlayer, kArenaRooms> Players{};
  std::array<std::array<Bytes, 3>, kArenaRooms> Texts{};
  int RowCount = 0;
  int HoveredSeat = -1;
  int KickSeat = -1;
  std::uint8_t Host = 0;
  std::uint8_t AllReady = 0;
  std::uint8_t NotReady = 0;
  std::uint8_t ClosedByServer = 0;
  std::uint8_t BlinkPhase = 0;
  std::uint32_t BlinkTick = 0;
  Tqe_Button* ActionButton = nullptr;

 private:
  void ResetTexts();
  void ShowActionPicture();
};

class TOrb_SharkRaceMenu : public Tqe_Form {
 public:
  TOrb_SharkRaceMenu();
  ~TOrb_SharkRaceMenu() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Shows the menu with the list `body` (u16 count, then the records); empty: no match.
  void ShowMatchList(std::string_view body);
  // Message 172's arena sub-codes (23..27, 29, 30, 34, 35), the sub-code byte taken off.
  void OnArenaMessage(std::uint8_t subCode, std::string_view body);
  void CloseMenu();
  // The row under the window point (1..5), else 0.
  int RowAt(std::int32_t x, std::int32_t y) const;
  void SelectRow();
  void ConfirmRow();
  void UpdateMatch(const SharkMatch& match);
  // The table index of the match of that room with a host, or -1.
  int IndexOfRoom(std::uint16_t room) const;
  // The room window, made and registered on first use.
  TOrb_SmallMenu& EnsureMatchMenu();
  bool MatchMenuShown() const;

  std::vector<SharkMatch> Matches;  // at most five
  // Row 0 the header, rows 1..5 the rooms; columns: room, host, stake, players.
  std::array<std::array<Bytes, 4>, kArenaRooms + 1> Grid{};
  std::array<std::uint8_t, kArenaRooms + 1> StakeShifted{};  // column 2 drawn 8 further right
  int HoveredRow = 0;
  int SelectedRow = 0;
  std::uint8_t ReadyFlag = 0;
  int JoinSlot = -1;
  std::uint16_t PendingRoom = 0;
  std::uint8_t PendingLimit = 0;
  std::uint8_t PendingCurrency = 0;
  std::uint32_t PendingStake = 0;
  std::uint8_t LeftByServer = 0;
  std::uint8_t BlinkPhase = 0;
  std::uint32_t BlinkTick = 0;
  Tqe_Button* ConfirmButton = nullptr;
  std::unique_ptr<TOrb_SmallMenu> MatchMenu;

 private:
  void ResetRow(int row);
  void WriteRow(const SharkMatch& match, bool single);
  void AskLimit();
  void AskCurrency();
  void AskStake();
  void Join(const SharkMatch& match);
};

// The arena menu, null before it is made.
TOrb_SharkRaceMenu* SharkRaceMenu();
// The arena menu or its room window on show (the control bar, hot keys and duels hold still).
bool SharkArenaShown();
// The arena menu registered with the window registry (the NPC service's opener), message 172's
// arena ports filled and the arena closed on the way out of the arena map.
void RegisterSharkArena();

}  // namespace xv
