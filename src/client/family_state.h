// What the server's message families keep between messages: the stage controller embeds one
// block. A new login clears the own character's part; the run's flags stay until the program
// ends (the free-PK warning is asked at most once a run).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// The consecutive-login gift: the gift word (low byte the day of the series, high byte non-zero
// once today's gift was taken), the day number of the last claim, and whether the gift window
// was offered since the login.
struct DailyGiftState {
  std::uint16_t GiftWord = 0;
  std::uint32_t ClaimDate = 0;
  bool WindowOffered = false;
};

// The kill board of one battle kind: the own score and five player and five school slots.
struct KillBoard {
  struct PlayerEntry {
    Bytes Name;
    std::uint16_t Score = 0;
  };
  struct SchoolEntry {
    std::uint8_t School = 0;
    std::uint16_t Score = 0;
  };
  static constexpr int kSlots = 5;
  std::uint16_t OwnScore = 0;
  std::array<PlayerEntry, kSlots> Players{};
  std::array<SchoolEntry, kSlots> Schools{};
};

// The own character's five-minute timed state, and the own fighter's step value it saved.
struct TimedState {
  std::uint32_t StartMs = 0;
  std::uint32_t DurationMs = 0;
  bool Running = false;
  bool Active = false;
  std::int32_t SavedStep = 1;
};

// The server's flag sets (numbered from 1; flag n in byte (n - 1) div 8 at bit n mod 8), the
// 7-byte block and the five kind counters of 3 bytes (kind, then a little-endian count), all as
// the event message sends them.
struct EventFlagState {
  static constexpr int kTinyFlags = 40;
  static constexpr int kCardFlags = 6400;
  static constexpr int kRewardFlags = 400;
  static constexpr int kKindCounters = 5;
  std::array<std::uint8_t, kTinyFlags / 8> Tiny{};
  std::array<std::uint8_t, kCardFlags / 8> Card{};
  std::array<std::uint8_t, kRewardFlags / 8> Reward{};
  std::array<std::uint8_t, 7> Block{};
  std::array<std::uint8_t, 3 * kKindCounters> KindCounters{};
};

// The ids whose titles are hidden (event sub-code 208); the list only grows.
struct TitleHiddenIds {
  std::array<std::uint32_t, 200> Ids{};
  std::size_t Count = 0;
  bool Holds(std::int32_t id) const {
    for (std::size_t i = 0; i < Count && i < Ids.size(); ++i)
      if (Ids[i] == static_cast<std::uint32_t>(id)) return true;
    return false;
  }
};

// The strongbox's items as 185/36 lists them (records beyond a shorter list keep their old
// contents), the row the list window chose (1-based) and the amount asked for it.
struct StrongboxRecord {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint16_t Count = 0;
  Bytes Name;  // at most 20 bytes, cut on a character boundary
};
struct StrongboxState {
  static constexpr std::size_t kRecords = 5000;
  // Sized to kRecords on the first list.
  std::vector<StrongboxRecord> Records;
  std::int32_t ChosenRow = 0;
  std::int32_t ChosenAmount = 0;
};

// What the own current Q-pet carries, in the two views the pet bank and the errand window show:
// the bag view of 4 pages of 25 cells (scanned cell by cell across the pages) and the errand view
// of 3 columns of 34 cells (scanned row by row across the columns); the carried weight; the
// request lists the message builder remembers (put, take, errand: 5-byte item records); and the
// items the errand window lists.
struct QPetItemCell {
  std::uint16_t Id = 0;
  std::uint16_t Value = 0;
  std::uint8_t Extra = 0;
  bool operator==(const QPetItemCell&) const = default;
};
struct QPetCarriedState {
  static constexpr int kBagPages = 4, kBagCells = 25, kErrandColumns = 3, kErrandRows = 34;
  enum Remembered : std::size_t { kPut = 0, kTake = 1, kErrand = 2 };
  std::array<std::array<QPetItemCell, kBagCells>, kBagPages> Bag{};
  std::array<std::array<QPetItemCell, kErrandRows>, kErrandColumns> Errand{};
  std::int32_t Weight = 0;
  std::array<Bytes, 3> RememberedLists;
  std::vector<QPetItemCell> ErrandItems;
};

// A participant of the kind-28 battle events: character id, name (at most 16 bytes), value.
struct EventParticipant {
  std::int32_t Id = 0;
  Bytes Name;
  std::uint16_t Value = 0;
};

// A record of the treasure-box ranking: two values not shown, the boxes opened, the player's
// name (at most 16 bytes) and the server's (at most 12).
struct BoxRankRecord {
  std::uint32_t First = 0, Second = 0;
  std::int32_t Boxes = 0;
  Bytes Player, Server;
};

struct MessageFamilyState {
  // ---- kept for the whole run ----
  bool PkWarningShown = false;
  // Set while a duel question waits for its answer (the duel's later messages clear it).
  bool DuelWaiting = false;
  // Set when the chat-line pop-up sent a duel invitation.
  bool DuelInvitationSent = false;
  // The main window's rule flag, read by the character-creation, study and furnace windows.
  std::uint8_t RuleFlag = 0;
  // Set when an interruption closed the auction window.
  bool AuctionClosing = false;
  EventFlagState Flags;
  TitleHiddenIds TitleHidden;
  // The interior scene of the house in view and the furniture slot (1..120) in use (message 187).
  std::int32_t HouseInteriorScene = 0;
  std::int32_t FurnitureSlotInUse = 0;
  // The kind-28 battle events' participants, entries 1..4 (1..3 the others, 4 the own character).
  std::array<EventParticipant, 5> Participants{};
  // The battle's marked cells (event message 169/25): entries 1..12, item 0 = none.
  struct MarkedCell {
    std::int32_t Item = 0;
    std::uint16_t X = 0, Y = 0;
  };
  std::array<MarkedCell, 13> MarkedCells{};
  static constexpr std::size_t kBoxRankRecords = 20;

  // ---- the own character's, cleared by a new login ----
  DailyGiftState DailyGift;
  std::uint32_t EffectFlags = 0;
  KillBoard Kills;
  TimedState Timed;
  // The automatic battle, and its lock against the battle start's choice by battle kind.
  std::uint8_t AutoBattle = 0;
  std::uint8_t AutoBattleLock = 0;
  // The own notices: the last tool use failed (message 106), and the inviter whose pairing
  // question waits for its answer (message 179 kind 1).
  std::uint8_t ToolFailed = 0;
  std::int32_t PairInviterId = 0;
  // The own value that message 111 may carry after its three values.
  std::uint16_t InnerForceValue = 0;
  StrongboxState Strongbox;
  QPetCarriedState QPet;
  // The treasure-box ranking, records 1..20 at 0..19 (empty names: no record).
  std::array<BoxRankRecord, kBoxRankRecords> BoxRanking{};

  void resetOnLogin() {
    DailyGift = {};
    EffectFlags = 0;
    Kills = {};
    Timed = {};
    AutoBattle = 0;
    AutoBattleLock = 0;
    ToolFailed = 0;
    PairInviterId = 0;
    InnerForceValue = 0;
    Strongbox = {};
    QPet = {};
    BoxRanking = {};
  }
};

}  // namespace xv
