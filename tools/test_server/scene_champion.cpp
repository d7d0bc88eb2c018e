/*
 * Brings the own character's party onto the map, opens a contest sign-up board and answers what
 * the player then does. Scene() lists the timed opening steps, AnswerRequest replies to the
 * founding of a team and logs a prize claim, and TalkAnswer with TalkNote gives the records and
 * the report line of one talk. Nothing is remembered between calls: the own id, the own name and
 * the talk number come from the caller, which must pass the same number to both talk functions.
 */
#include "test_server/scene_champion.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/contest_bodies.h"
#include "fixture_writers/standing_bodies.h"
#include "make_sample_data/sample_champion.h"
#include "make_sample_data/sample_chance.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_point_items.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::champion_scene {
namespace {

constexpr std::uint8_t kPlayerRecord = 64, kManEnters = 2, kOwnAttributes = 123, kPartyRecords = 69;
constexpr std::uint8_t kPartyCode = 75, kContestRequest = 0x31;
constexpr std::uint8_t kAllTeams = 170, kOneTeam = 171, kPrizes = 175;
constexpr std::uint8_t kSetArt = 128, kMiniGameFeatures = 184, kArtRecords = 5, kRingOffer = 90, kSummons = 92;
constexpr std::uint16_t kRecordedLevel = 40, kLostArt = 2699, kPairRing = 23045;
constexpr std::uint8_t kEstate = 188, kThirdTurn = 96;
// Pairs of art and level; talk turn 4 sends each as a kSetArt record of its own.
constexpr std::pair<std::uint16_t, std::uint16_t> kThirdTurnArts[] = {{5500, 350}, {5501, 500}, {4023, 200}, {3827, 300}};
constexpr const char* kMemberNames[kMembers] = {"剑客甲", "剑客乙", "剑客丙", "剑客丁"};

// Builds the record with an empty password and then writes the password over the blank field, so
// the record's length stays as it was. "7777" sets byte 0 to 4 and fills bytes 1 to 4. A password
// above 8 bytes would run into the member slots, which start at byte 9.
Bytes TeamRecord(std::string_view password, std::initializer_list<std::string_view> members) {
  Bytes record = fixture::ChampionTeamRecord({}, members);
  // The password field: its length byte and the room of 8 bytes.
  record[0] = static_cast<char>(password.size());
  record.replace(1, password.size(), password);
  return record;
}

// The talk's event ended without an effect.
Bytes Done(std::uint16_t event) { return ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).Body()); }

// Reads a little-endian word, 0x8B 0x0A giving 2699. The caller must have checked that at + 1 lies
// inside b.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  // Members get the ids 20061 to 20064 and stand in one row at x 1000, 1040, 1080 and 1120. Each
  // has a player record 50 ms before entering the map, and both records carry the party id that
  // the own character receives at 200 ms.
  for (int k = 0; k < kMembers; ++k) {
    const std::uint32_t id = kFirstMemberId + static_cast<std::uint32_t>(k);
    fixture::PlayerFields player;
    player.name = fixture::Gbk(kMemberNames[k]);
    player.party = kPartyId;
    fixture::ManFields man;
    man.x = static_cast<std::uint16_t>(1000 + 40 * k);
    man.y = 980;
    man.direction = 6;
    man.name = player.name;
    man.party = kPartyId;
    scene.steps.push_back({100, kPlayerRecord, fixture::BodyWriter().U32(id).Raw(fixture::PlayerRecord(player)).Body(),
                           "champion: a party member's player record"});
    scene.steps.push_back({150, kManEnters, fixture::BodyWriter().U32(id).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
                           "champion: a party member comes onto the map"});
  }
  scene.steps.push_back({200, kOwnAttributes, fixture::BodyWriter().U8(kPartyCode).Flagged(kPartyId).Body(),
                         "champion: the own party set"});
  scene.steps.push_back({250, kPartyRecords, fixture::BodyWriter().U16(kPartyId).U32(ownId).Text8("擂台").Body(),
                         "champion: the party led by the own character"});
  Bytes teams = TeamRecord({}, {"擂主", "门客"}) + TeamRecord("7777", {"铁拳", "快刀", "飞燕"}) + TeamRecord({}, {"独行"});
  // Slots 4 to 20 are 17 empty records, which makes 20 with the three teams above. Slot 4 is
  // therefore the first free one and must agree with kOwnTeam.
  for (int n = 4; n <= 20; ++n) teams += TeamRecord({}, {});
  scene.steps.push_back({kBoardMs, fixture::kEventMessage, Bytes(1, static_cast<char>(kAllTeams)) + teams,
                         "champion: the sign-up board with three teams (169/170)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::string_view ownName, std::uint8_t code, std::string_view b) {
  if (code != kContestRequest || b.empty()) return std::nullopt;
  Answer a;
  // The rest of the message is the password, so a lone 'f' founds a team with a password of 0
  // bytes.
  if (b[0] == 'f') {
    a.note = "champion: a team founded with a password of " + std::to_string(b.size() - 1) + " bytes (0x31 'f')";
    Bytes team = fixture::ChampionTeamRecord({}, {});
    // The own team: its password kept as a mark only, the leader and his four.
    team[0] = b.size() > 1 ? '\1' : '\0';
    Bytes leader = Bytes(1, static_cast<char>(ownName.size())) + Bytes(ownName);
    // Byte 9 follows the password's length byte and its 8 bytes. The slot there is a length byte
    // and room for 16, and a longer name would run into the next slot.
    team.replace(9, leader.size(), leader);
    for (int k = 0; k < kMembers; ++k) {
      const Bytes name = fixture::Gbk(kMemberNames[k]);
      // Slot 0 is the leader's, hence k + 1: the first member is written at 9 + 17 = 26 and the
      // fourth at 9 + 68 = 77. As many bytes are replaced as are written, so the later slots do
      // not shift.
      team.replace(9 + 17 * static_cast<std::size_t>(k + 1), 1 + name.size(), Bytes(1, static_cast<char>(name.size())) + name);
    }
    const Bytes prizes = fixture::BodyWriter().U8(kPrizes).U16(sample::kSampleTreasureBox).U16(3).U16(sample::kSampleSilverKey).U16(1).Body();
    a.steps = {{0, fixture::kEventMessage, Bytes(1, static_cast<char>(kOneTeam)) + Bytes(1, static_cast<char>(kOwnTeam)) + team,
                "champion: the own team in slot 4 (169/171)"},
               {kPrizesMs, fixture::kEventMessage, prizes, "champion: two prizes held for the player (169/175)"}};
    return a;
  }
  // The item is the word at byte 2 and the count the word at byte 4. The answer has no steps, so a
  // claim is reported but gets no reply, unlike the nullopt for a message that is not handled.
  if (b[0] == 'j' && b.size() == 6) {
    a.note = "champion: " + std::to_string(WordAt(b, 4)) + " of item " + std::to_string(WordAt(b, 2)) + " claimed (0x31 'j')";
    return a;
  }
  return std::nullopt;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks, std::uint32_t ownId) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // Turns repeat after five talks, so talk 5 is answered like talk 0. The count must not be
  // negative, since the remainder would be negative too.
  switch (talks % kTalkTurns) {
    case 0:
    case 1: {
      const std::int32_t effect = talks % kTalkTurns == 0 ? sample::kSampleNumberLotteryEffect : sample::kSampleGameBoardEffect;
      return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
    }
    case 2: {
      // The talk granted no effect; the eleven arts learnt, then their records and one of an art
      // the character lacks.
      std::vector<Bytes> records{Done(event)};
      fixture::BodyWriter list;
      list.U8(kArtRecords);
      for (std::size_t k = 0; k < sample::kSamplePointArts.size(); ++k) {
        const std::uint16_t art = sample::kSamplePointArts[k];
        records.push_back(ServerRecord(kSetArt, fixture::BodyWriter().U16(art).U16(kRecordedLevel).U32(0).Body()));
        // The learnt level is 40 for each art, while the level in the list rises by one per art:
        // 40 for the first, 42 for the third. This keeps the list's entries apart.
        list.U16(art).U16(static_cast<std::uint16_t>(kRecordedLevel + k));
      }
      list.U16(kLostArt).U16(kRecordedLevel);
      records.push_back(ServerRecord(kMiniGameFeatures, list.Body()));
      return records;
    }
    case 4: {
      // The own character through the third transformation (188/96), with an art of each kind
      // the practice choice lists, and a second of the first kind at its cap.
      std::vector<Bytes> records{Done(event), ServerRecord(kEstate, fixture::BodyWriter().U8(kThirdTurn).U32(ownId).Body())};
      for (const auto& [art, level] : kThirdTurnArts)
        records.push_back(ServerRecord(kSetArt, fixture::BodyWriter().U16(art).U16(level).U32(0).Body()));
      return records;
    }
    // Turn 3 for a count from 0 up. The offer and the summons come from members 20061 and 20062,
    // whom Scene() has already brought onto the map.
    default:
      return {Done(event),
              ServerRecord(fixture::kEventMessage, fixture::BodyWriter().U8(kRingOffer).U32(kFirstMemberId).U16(kPairRing).Body()),
              ServerRecord(fixture::kEventMessage, fixture::BodyWriter().U8(kSummons).U32(kFirstMemberId + 1).Body())};
  }
}

std::string TalkNote(int talks) {
  // The order must match the cases of TalkAnswer. If kTalkTurns grows without a new text here, the
  // last entry is a null pointer, from which no std::string may be built.
  static constexpr const char* kNotes[kTalkTurns] = {
      "champion: the talk opens the number lottery (125)", "champion: the talk opens the game board (125)",
      "champion: the talk gives eleven arts and their records (128, 184/5)",
      "champion: the talk brings a ring offer and a summons from the party (169/90, 169/92)",
      "champion: the talk gives the third transformation and four arts (188/96, 128)"};
  return kNotes[talks % kTalkTurns];
}

}  // namespace xv::test_server::champion_scene
