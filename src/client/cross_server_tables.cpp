/*
 * Decodes the lobby's fixed-size records and keeps the tables filled from them. Games are found by
 * a 1-based number or by creator id, where id 0 marks a free table. Sect names and arts sit in
 * maps under a combined server and number key, and their setters refuse numbers out of range.
 */
#include "client/cross_server_tables.h"

#include <algorithm>

#include "core/body_cursor.h"
#include "core/qe_util.h"

namespace xv {
namespace {

// A counted text with room for `room` bytes: a damaged length never reaches past the room, and
// the text never ends inside a double-byte character.
Bytes CountedText(BodyCursor& in, std::size_t room) {
  // The whole room is consumed whatever the length says, so the next field keeps its offset. A
  // length of 200 with room 15 is read as 15.
  const std::size_t length = std::min<std::size_t>(in.Byte(), room);
  const std::string_view field = in.Bytes(room);
  return CutOnCharacter(field.substr(0, length), length);
}

std::uint32_t TableKey(int server, int number) {
  // Server 1 and sect 101 give 65536 + 101 = 65637. The listed ranges fit in 16 bits each, so two
  // pairs never share a key.
  return static_cast<std::uint32_t>(server) << 16 | static_cast<std::uint32_t>(number);
}

bool KnownServer(int server) { return server >= 1 && server <= CrossServerTables::kServers; }

}  // namespace

// The fields must be read in this order: 6 bytes, then 1 + 15 and 1 + 16 for the names, then 2
// counts, which puts the seats at offset 41; 16 seats of 7 bytes end at 153.
CrossServerGame CrossServerGame::Read(std::string_view record) {
  BodyCursor in(record);
  CrossServerGame game;
  game.Spare = in.Byte();
  game.Setting = in.Byte();
  game.CreatorId = static_cast<std::int32_t>(in.DWord());
  game.CreatorServer = CountedText(in, kServerNameRoom);
  game.Name = CountedText(in, kNameRoom);
  game.Players = in.Byte();
  game.MostPlayers = in.Byte();
  for (CrossServerSeat& seat : game.Seats) {
    seat.PlayerId = static_cast<std::int32_t>(in.DWord());
    seat.Camp = in.Byte();
    seat.Confirmed = in.Byte();
    seat.Closed = in.Byte();
  }
  return game;
}

CrossServerSeat* CrossServerGame::Seat(int seat) {
  return seat >= 1 && seat <= static_cast<int>(kSeats) ? &Seats[static_cast<std::size_t>(seat - 1)] : nullptr;
}

const CrossServerSeat* CrossServerGame::Seat(int seat) const {
  return seat >= 1 && seat <= static_cast<int>(kSeats) ? &Seats[static_cast<std::size_t>(seat - 1)] : nullptr;
}

CrossServerRecord CrossServerRecord::Read(std::string_view record) {
  BodyCursor in(record);
  CrossServerRecord r;
  r.Key = static_cast<std::int32_t>(in.DWord());
  // These 2 bytes and the 8 at the end are skipped, and count towards the 59.
  in.Bytes(2);
  r.ServerName = CountedText(in, 15);
  r.Rank = static_cast<std::int32_t>(in.DWord());
  r.PlayerName = CountedText(in, 16);
  r.Wins = static_cast<std::int32_t>(in.DWord());
  r.Losses = static_cast<std::int32_t>(in.DWord());
  in.Bytes(8);
  return r;
}

CrossServerGame* CrossServerTables::Game(int index) {
  return index >= 1 && index <= kGames ? &Games[static_cast<std::size_t>(index - 1)] : nullptr;
}

const CrossServerGame* CrossServerTables::Game(int index) const {
  return index >= 1 && index <= kGames ? &Games[static_cast<std::size_t>(index - 1)] : nullptr;
}

int CrossServerTables::FindGame(std::int32_t creatorId) const {
  // Without this test, id 0 would match the first free table.
  if (creatorId == 0) return 0;
  for (int i = 0; i < kGames; ++i)
    if (Games[static_cast<std::size_t>(i)].CreatorId == creatorId) return i + 1;
  return 0;
}

// The table found is not reserved: until its CreatorId is set, the next call returns it again.
int CrossServerTables::FreeGame() const {
  for (int i = 0; i < kGames; ++i)
    if (Games[static_cast<std::size_t>(i)].CreatorId == 0) return i + 1;
  return 0;
}

bool CrossServerTables::SetSectName(int server, int sectIndex, std::string_view name) {
  if (!KnownServer(server) || sectIndex < kFirstSect || sectIndex >= kFirstSect + kSectSlots) return false;
  sectNames_[TableKey(server, sectIndex)] = CutOnCharacter(name, kSectNameRoom);
  return true;
}

std::optional<Bytes> CrossServerTables::SectName(int server, int sectIndex) const {
  if (!KnownServer(server)) return std::nullopt;
  const auto found = sectNames_.find(TableKey(server, sectIndex));
  if (found == sectNames_.end()) return std::nullopt;
  return found->second;
}

bool CrossServerTables::SetArt(int server, const HomeServerArt& art) {
  // The id is stored low byte first: bytes 0x11 and 0x27 give 0x2711, which is 10001.
  const int artId = art[0] | art[1] << 8;
  if (!KnownServer(server) || artId < kFirstArt || artId > kLastArt) return false;
  arts_[TableKey(server, artId)] = art;
  return true;
}

// The pointer outlives later SetArt calls, as unordered_map keeps its elements in place, but Clear
// ends it.
const HomeServerArt* CrossServerTables::Art(int server, int artId) const {
  if (!KnownServer(server) || artId < kFirstArt || artId > kLastArt) return nullptr;
  const auto found = arts_.find(TableKey(server, artId));
  return found == arts_.end() ? nullptr : &found->second;
}

void CrossServerTables::Clear() {
  Games.fill({});
  Records.fill({});
  sectNames_.clear();
  arts_.clear();
}

}  // namespace xv
