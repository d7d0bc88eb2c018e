/*
 * Builds the timed messages of a battle between players of different servers and answers the
 * requests made there. Scene puts the own character, two NPCs and a rival on the battle map and
 * fills the lobby; after that AnswerRequest turns one request into a report line and delayed
 * replies. It keeps no state between calls, so a reply depends on the own id and the request's
 * bytes alone. EveryRow stands apart: it strings examples of the message 50 rows together without
 * delays. The rival's id, 20061, is the same in all three.
 */
#include "test_server/scene_cross_server.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/cross_server_bodies.h"
#include "make_sample_data/sample_cross_server.h"
#include "test_server/play_mode.h"

namespace xv::test_server::cross_server_scene {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

constexpr std::uint8_t kActivity = fixture::kActivityMessageCode;
constexpr std::uint8_t kRequestCode = 0x31;
// First body bytes of request 0x31. They are numbered apart from the sub-codes of message 50: a
// withdrawal is asked with 0x2D and comes back as 61.
constexpr std::uint8_t kCreateRequest = 0x27, kConfirmRequest = 0x2C, kWithdrawRequest = 0x2D, kStartRequest = 0x29,
                       kRankingRequest = 0x2B, kJoinRequest = 0x21, kArenaRequest = 0x61;
constexpr std::uint8_t kCrossServerSub = 66, kClosedSub = 55, kCampSub = 50;
constexpr std::uint8_t kServerObjects = 185, kPlaceNpc = 41, kFacing = 4;
// These two are message codes of their own; the 64 that EveryRow sends is a sub-code inside
// message 50.
constexpr std::uint8_t kKnownPlayers = 64, kManEnters = 2;
constexpr std::uint8_t kRivalSeat = 2;
constexpr std::uint16_t kOwnServerNo = 3, kRivalServerNo = 5;

// The name goes out in GBK and its length byte counts GBK bytes: a name of four Chinese characters
// gives 8, where its UTF-8 form has 12. One byte holds the length, so a name may have at most 255
// bytes. Positions are cells of 20 pixels: cell 45, 28 starts at pixel 900, 560, up and to the
// left of the own character at 1000, 620.
Bytes PlacedNpc(std::uint16_t id, std::uint16_t cellX, std::string_view nameUtf8) {
  const Bytes name = Gbk(nameUtf8);
  return BodyWriter()
      .U8(kPlaceNpc)
      .U8(0)
      .U16(0)
      .U16(id)
      .U16(cellX)
      .U16(kNpcCellY)
      .U8(kFacing)
      .U16(0)
      .U8(static_cast<std::uint8_t>(name.size()))
      .Raw(name)
      .U8(0)
      .Body();
}

// Callers rely on the order and the count: the ranking board sends all five, but the own-records
// reply takes entries 0 and 4 by index and EveryRow takes entry 0.
std::vector<fixture::BattleRecordSpec> RankingRecords() {
  return {{1, "北方大区", 1, "风云客", 30, 2},
          {2, "南方大区", 2, "独孤", 25, 5},
          {3, "东方大区", 3, "无名", 20, 7},
          {4, "西方大区", 4, "阿青", 18, 9},
          {5, "北方大区", 0, "小卒", 1, 1}};
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  // Round brackets matter here: they make one byte of value 66, while braces would make two bytes,
  // 1 and 66.
  scene.steps.push_back({kMovedMs, kActivity, Bytes(1, static_cast<char>(kCrossServerSub)),
                         "cross-server: the connection turns to cross-server mode (50/66)"});
  scene.steps.push_back({kMovedMs, play::kOwnMapChange,
                         BodyWriter().U16(sample::kSampleArenaMapId).U16(kOwnX).U16(kOwnY).U8(kFacing).Body(),
                         "cross-server: the own character goes to the battle map 15044"});
  // The ready time follows kMovedMs, but kPlacedMs below is a fixed 250 ms; a later move does not
  // push the NPCs and the rival back with it.
  scene.steps.push_back({kMovedMs + map_change_scenes::kReadyAfterMs, play::kSceneReady, {}, "cross-server: scene ready"});
  scene.steps.push_back({kPlacedMs, kServerObjects, PlacedNpc(sample::kSampleLobbyNpcId, kLobbyNpcCellX, "擂台执事"),
                         "cross-server: the lobby's NPC 41246 is placed (185/41)"});
  scene.steps.push_back({kPlacedMs, kServerObjects, PlacedNpc(sample::kSampleRankingNpcId, kRankingNpcCellX, "风云榜使"),
                         "cross-server: the rankings' NPC 41247 is placed (185/41)"});
  fixture::PlayerFields rival;
  rival.name = Gbk("对手");
  // The rival's player record is listed before his entry onto the map, and both carry the same id,
  // which links the two.
  scene.steps.push_back({kPlacedMs, kKnownPlayers, BodyWriter().U32(kRival).Raw(fixture::PlayerRecord(rival)).Body(),
                         "cross-server: the rival is known (64)"});
  fixture::ManFields man;
  // Puts the rival at 1120, 680, to the right of and below the own character.
  man.x = kOwnX + 120;
  man.y = kOwnY + 60;
  man.name = Gbk("对手");
  scene.steps.push_back({kPlacedMs, kManEnters, BodyWriter().U32(kRival).U16(sample::kSampleArenaMapId).Raw(fixture::ManRecordFull(man)).Body(),
                         "cross-server: the rival comes onto the map (2)"});
  // Player ids travel as signed 32-bit values in the lobby rows, hence the casts; an id above
  // 2147483647 would arrive negative.
  scene.steps.push_back({kPlacedMs, kActivity,
                         fixture::LobbyValuesBody({{static_cast<std::int32_t>(ownId), 12, 3, 7, kOwnServerNo, "北方大区(一)"},
                                                   {static_cast<std::int32_t>(kRival), 9, 4, 11, kRivalServerNo, "南方大区(二)"}}),
                         "cross-server: the lobby values (50/56)"});
  scene.steps.push_back({kPlacedMs, kActivity,
                         fixture::GameListBody({{.creator = 30001, .server = "东方大区(三)", .name = "东方擂台", .players = 3},
                                                {.creator = 30002, .server = "西方大区", .name = "决战", .players = 16}}),
                         "cross-server: two games of players elsewhere (50/57)"});
  return scene;
}

// Each step has time 0, so the list order is the only order. A game is listed, a table is created
// and sent, and then the seat rows change it, ending with the own player leaving. The 24 rows
// cover the 23 sub-codes from 47 to 69, as the chat (62) comes twice.
ServerScene EveryRow(std::uint32_t ownId) {
  const auto own = static_cast<std::int32_t>(ownId), rival = static_cast<std::int32_t>(kRival);
  ServerScene scene{std::string(kName) + "-rows", {}};
  const auto row = [&](Bytes body, std::string note) { scene.steps.push_back({0, kActivity, std::move(body), "cross-server rows: " + note}); };
  row(Bytes(1, static_cast<char>(kCrossServerSub)), "cross-server mode (66)");
  row(fixture::LobbyValuesBody({{own, 12, 3, 7, kOwnServerNo, "北方大区(一)"}, {rival, 9, 4, 11, kRivalServerNo, "南方"}}), "values (56)");
  row(fixture::LobbyScoresBody({{.player = own, .wins = 13, .losses = 3, .rank = 6}}), "scores (58)");
  row(fixture::GameListBody({{.creator = 30001, .server = "东方大区(三)", .name = "东方擂台", .players = 3}}), "list (57)");
  row(fixture::GameCreatedBody(own, 1, "Arena"), "created (54)");
  fixture::GameTableSpec table{.creator = own, .server = "北方大区(一)", .name = "Arena"};
  // The own player fills array entry 0, while the seat rows below call his seat 1 and the rival's
  // seat 2.
  table.seats[0] = {own, 1, 0, 0};
  row(fixture::GameTableBody(table), "table (47)");
  row(fixture::SeatBody(48, rival, 2), "joined (48)");
  // The first 2 is the rival's seat and the second his camp.
  row(BodyWriter().U8(kCampSub).I32(rival).U8(2).U8(2).Body(), "camp (50)");
  row(BodyWriter().U8(51).U8(3).U8(2).Body(), "seat closed (51)");
  row(BodyWriter().U8(53).U8(12).Body(), "setting (53)");
  row(fixture::SeatBody(60, own, 1), "confirmed (60)");
  row(fixture::SeatBody(61, own, 1), "withdrawn (61)");
  row(fixture::SeatBody(52, rival, 2), "expelled (52)");
  row(fixture::SeatBody(49, own, 1), "left (49)");
  // Refers to game 30001, listed above with three players; the row after it closes the same game.
  row(BodyWriter().U8(65).I32(30001).U8(4).U8(16).Body(), "counts (65)");
  row(BodyWriter().U8(kClosedSub).I32(30001).Body(), "closed (55)");
  row(fixture::BattleRecordsBody(59, RankingRecords()), "stored records (59)");
  row(fixture::BattleRecordsBody(68, {RankingRecords()[0]}), "records (68)");
  row(BodyWriter().U8(62).I32(400).U8(1).Raw("hello").Body(), "chat of a game master (62)");
  row(BodyWriter().U8(62).I32(kRival).U8(4).Raw("hi").Body(), "whisper (62)");
  row(BodyWriter().U8(63).U16(kRivalServerNo).U16(0).FixedName(Gbk("青龙帮"), 8).Body(), "sect names (63)");
  row(BodyWriter().U8(64).U16(kRivalServerNo).U16(0).Raw(fixture::HomeServerArtRecord(10001, 2, "掌")).Body(), "arts (64)");
  // Names under .invalid are reserved and never resolve, so this row cannot lead to a real host.
  row(BodyWriter().U8(67).U32(1).Raw("arena.invalid:80").Body(), "a hand-over to a refused host (67)");
  row(Bytes(1, 69), "hand-over done (69)");
  return scene;
}

// An empty result means the request is not one of this scene's. An answer with a note but no steps
// means it was recognised and gets no reply, as with the join and the arena.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kRequestCode || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const auto own = static_cast<std::int32_t>(ownId);
  // The second byte is a seat for confirm and withdraw, a selector for the ranking request and the
  // first name byte for a new game. When it is absent it reads as 0, so a bare 0x2B asks for the
  // own records.
  const auto seat = b.size() >= 2 ? static_cast<std::uint8_t>(b[1]) : std::uint8_t{0};
  Answer a;
  switch (sub) {
    case kCreateRequest: {
      const Bytes name(b.substr(1));
      a.note = "cross-server: a new game \"" + name + "\" asked (0x31 0x27)";
      // This row carries the whole name to the end of the body, without a length; the table below
      // holds at most 16 bytes of it.
      a.steps.push_back({0, kActivity, BodyWriter().U8(54).I32(own).U8(1).Raw(name).Body(), "cross-server: the game created (50/54)"});
      fixture::GameTableSpec table{.creator = own, .server = "北方大区(一)"};
      table.seats[0] = {own, 1, 0, 0};
      Bytes record = fixture::GameTableBody(table);
      // The name as the player typed it, whatever its bytes.
      const std::size_t n = std::min<std::size_t>(name.size(), 16);
      // Offsets count from the record, hence the 1 for the sub-code byte in front. "Arena" puts 5
      // into byte 23 and its letters into bytes 24 to 28; a name of 20 bytes is cut to 16. Equal
      // numbers of bytes are swapped, so the fields after the name stay in place.
      record[1 + 22] = static_cast<char>(n);
      record.replace(1 + 23, n, name.substr(0, n));
      a.steps.push_back({0, kActivity, record, "cross-server: the new table (50/47)"});
      return a;
    }
    case kConfirmRequest:
      a.note = "cross-server: seat " + std::to_string(seat) + " confirmed (0x31 0x2C)";
      a.steps.push_back({0, kActivity, fixture::SeatBody(60, own, seat), "cross-server: the confirmation (50/60)"});
      // The rival acts 200 ms after the own confirmation: he joins seat 2, takes camp two and
      // confirms, in that order. Each confirmation sets this off again, since nothing records that
      // he has already joined.
      a.steps.push_back({kRivalMs, kActivity, fixture::SeatBody(48, static_cast<std::int32_t>(kRival), kRivalSeat),
                         "cross-server: the rival joins (50/48)"});
      a.steps.push_back({kRivalMs, kActivity, BodyWriter().U8(kCampSub).U32(kRival).U8(kRivalSeat).U8(2).Body(),
                         "cross-server: the rival takes camp two (50/50)"});
      a.steps.push_back({kRivalMs, kActivity, fixture::SeatBody(60, static_cast<std::int32_t>(kRival), kRivalSeat),
                         "cross-server: the rival confirms (50/60)"});
      return a;
    case kWithdrawRequest:
      a.note = "cross-server: seat " + std::to_string(seat) + " withdrawn (0x31 0x2D)";
      a.steps.push_back({0, kActivity, fixture::SeatBody(61, own, seat), "cross-server: the withdrawal (50/61)"});
      return a;
    case kStartRequest:
      a.note = "cross-server: the battle start asked (0x31 0x29)";
      // A game is known by its creator's id, so the own id names the table to close.
      a.steps.push_back({0, kActivity, BodyWriter().U8(kClosedSub).I32(own).Body(), "cross-server: the table closes as the battle begins (50/55)"});
      return a;
    case kRankingRequest:
      if (seat == 0x64) {
        a.note = "cross-server: the ranking board asked (0x31 0x2B 0x64)";
        a.steps.push_back({0, kActivity, fixture::BattleRecordsBody(59, RankingRecords()), "cross-server: five stored records (50/59)"});
      } else {
        a.note = "cross-server: the own records asked (0x31 0x2B)";
        a.steps.push_back({0, kActivity, fixture::BattleRecordsBody(68, {RankingRecords()[0], RankingRecords()[4]}),
                           "cross-server: two records to show (50/68)"});
      }
      return a;
    case kJoinRequest:
      a.note = "cross-server: a join asked (0x31 0x21)";
      return a;
    case kArenaRequest:
      a.note = "cross-server: the arena asked (0x31 0x61)";
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::cross_server_scene
