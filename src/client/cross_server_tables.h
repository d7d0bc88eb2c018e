// The cross-server battles' tables the stage controller keeps from one login to the next: the
// lobby's 500 game tables with their seats, the 1,000 battle records, and what the players of up
// to 200 home servers bring along (their sects' names and their self-made martial arts).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/byte_string.h"

namespace xv {

// One seat of a game table: the player (0 empty), camp 1 or 2, confirmed, closed by the host.
struct CrossServerSeat {
  std::int32_t PlayerId = 0;
  std::uint8_t Camp = 0;
  std::uint8_t Confirmed = 0;
  std::uint8_t Closed = 0;
};

// A game table, as the server sends it in 153 bytes: a spare byte, the battle setting (map size
// in the units digit, 10 added while the status-exempt switch is on), the creator's id (the key;
// 0 free), the creator's server name (15 bytes at most), the game name (16), the players and the
// most players, and 16 seats of 7 bytes from offset 41.
struct CrossServerGame {
  static constexpr std::size_t kBytes = 153;
  static constexpr std::size_t kSeats = 16;
  static constexpr std::size_t kServerNameRoom = 15;
  static constexpr std::size_t kNameRoom = 16;
  std::uint8_t Spare = 0;
  std::uint8_t Setting = 0;
  std::int32_t CreatorId = 0;
  Bytes CreatorServer;
  Bytes Name;
  std::uint8_t Players = 0;
  std::uint8_t MostPlayers = 0;
  std::array<CrossServerSeat, kSeats> Seats{};

  // The record's 153 bytes (RangeError when shorter); names are cut on a character boundary.
  static CrossServerGame Read(std::string_view record);
  // Seat 1..16; none outside.
  CrossServerSeat* Seat(int seat);
  const CrossServerSeat* Seat(int seat) const;
};

// A battle record of 59 bytes: its key (0 free), the player's server name (15), the ranking
// position (below 1 not ranked), the player's name (16), wins and losses.
struct CrossServerRecord {
  static constexpr std::size_t kBytes = 59;
  std::int32_t Key = 0;
  Bytes ServerName;
  std::int32_t Rank = 0;
  Bytes PlayerName;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;

  static CrossServerRecord Read(std::string_view record);
};

// A self-made martial art of another server's player: 24 bytes (word art id, seven attribute
// bytes, the name as a counted text of 14 at offset 9), kept as sent.
using HomeServerArt = std::array<std::uint8_t, 24>;

struct CrossServerTables {
  static constexpr int kGames = 500;
  static constexpr int kRecords = 1000;
  static constexpr int kServers = 200;
  static constexpr int kFirstSect = 101;
  static constexpr int kSectSlots = 140;
  static constexpr std::size_t kSectNameRoom = 8;
  static constexpr int kFirstArt = 10001;
  static constexpr int kLastArt = 12400;

  std::array<CrossServerGame, kGames> Games{};
  std::array<CrossServerRecord, kRecords> Records{};

  // Game 1..500; none outside.
  CrossServerGame* Game(int index);
  const CrossServerGame* Game(int index) const;
  // The first game 1..500 with this creator (0 never matches), or 0.
  int FindGame(std::int32_t creatorId) const;
  // The first free game 1..500, or 0.
  int FreeGame() const;

  // Home server 1..200 and sect index 101..240; other numbers keep nothing and find nothing.
  bool SetSectName(int server, int sectIndex, std::string_view name);
  std::optional<Bytes> SectName(int server, int sectIndex) const;
  // Home server 1..200 and art id 10001..12400 (the record's own word); others keep nothing.
  bool SetArt(int server, const HomeServerArt& art);
  const HomeServerArt* Art(int server, int artId) const;

  // A successful login starts every table anew.
  void Clear();

 private:
  // Held sparsely by (server, number): a full table of every server's arts would take 11.5 MB.
  std::unordered_map<std::uint32_t, Bytes> sectNames_;
  std::unordered_map<std::uint32_t, HomeServerArt> arts_;
};

}  // namespace xv
