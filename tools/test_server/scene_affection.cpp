/*
 * Pairs two connections, one flagged as the sample character and the other as his spouse, and
 * turns what either sends into messages for one or both. Entered fills one side's slot per call,
 * and the call that finds both filled introduces each player to the other. From then on Request
 * picks the receivers by who sent the sub-code: his go to her or to both, while her answer goes to
 * him first. The desk keeps only connections and character ids, so each request is judged by its
 * sender and its bytes.
 */
#include "test_server/scene_affection.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "test_server/play_mode.h"

namespace xv::test_server::affection_scene {
namespace {

constexpr std::uint8_t kMiscFeature = 190, kKnownPlayer = 64, kComesOntoMap = 2;
constexpr std::uint8_t kAsked = 11, kAnswered = 12, kPoses = 15;
constexpr std::uint8_t kCommand = 13, kPick = 9, kAnswer = 10;
constexpr std::uint8_t kHeart = 1, kSharedPose = 2, kYes = 1;
constexpr std::uint8_t kHusbandProfession = 1;

// Reads four bytes, low byte first: 2A 01 00 00 gives 298. The inner cast to unsigned keeps a byte
// of 0x80 or more from spreading its sign over the higher bits. The caller checks that at + 4
// bytes exist.
std::uint32_t AffectionDWord(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

// The other one: known by name, then on the map at `x` on the start row.
std::vector<SceneStep> Partner(std::uint32_t id, std::string_view utf8, std::uint8_t profession, int x,
                               const std::string& who) {
  fixture::PlayerFields player;
  player.name = fixture::Gbk(utf8);
  player.profession = profession;
  fixture::ManFields man;
  man.x = static_cast<std::uint16_t>(x);
  man.y = play::kStartY;
  // The two stand on opposite sides of the start column, so she (x above kStartX) gets 6 and he
  // gets 2.
  man.direction = x > play::kStartX ? 6 : 2;
  man.name = player.name;
  man.profession = profession;
  // The name record goes out 10 ms before the figure, so the client already knows the player when
  // the figure comes onto the map.
  return {{kStartMs, kKnownPlayer, fixture::BodyWriter().U32(id).Raw(fixture::PlayerRecord(player)).Body(),
           "affection: " + who + " is known (64)"},
          {kStartMs + 10, kComesOntoMap, fixture::BodyWriter().U32(id).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body(),
           "affection: " + who + " comes onto the map (2)"}};
}

}  // namespace

// Puts the sub-code in front of the body, so callers pass only what follows it. A slot of 0 means
// nobody is there and is skipped.
std::vector<Relay> AffectionDesk::ToBoth(std::uint8_t sub, const Bytes& body, const std::string& note) const {
  std::vector<Relay> out;
  for (int to : {husband_, wife_})
    if (to != 0) out.push_back({to, {0, kMiscFeature, Bytes(1, static_cast<char>(sub)) + body, note}});
  return out;
}

std::vector<Relay> AffectionDesk::Entered(int connection, std::uint32_t ownId, bool sample) {
  (sample ? husband_ : wife_) = connection;
  (sample ? husbandId_ : wifeId_) = ownId;
  // The first arrival gets nothing yet, because its partner's id is still unknown. A side that
  // enters again while the other is present makes both introductions go out anew.
  if (husband_ == 0 || wife_ == 0) return {};
  std::vector<Relay> out;
  for (SceneStep& step : Partner(wifeId_, "示例侠女", kWifeProfession, play::kStartX + kSpouseOffsetX, "she"))
    out.push_back({husband_, std::move(step)});
  for (SceneStep& step : Partner(husbandId_, "示例侠客", kHusbandProfession, play::kStartX - kSpouseOffsetX, "he"))
    out.push_back({wife_, std::move(step)});
  return out;
}

std::vector<Relay> AffectionDesk::Request(int connection, std::string_view b) {
  if (b.empty() || (connection != husband_ && connection != wife_)) return {};
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const bool his = connection == husband_;
  // The heart involves him alone, so the second id is 0; the shared pose below puts her id there.
  if (sub == kCommand && his)
    return ToBoth(kPoses, fixture::BodyWriter().U32(husbandId_).U32(0).U8(kHeart).Body(),
                  "affection: his heart shows (0xA3 13, 190/15 action 1)");
  // Sub-code plus a four-byte id makes exactly 5 bytes; the size test comes first because the id
  // read reaches b[4]. A pick of anyone but her falls through to the next test, which drops it as
  // his.
  if (sub == kPick && his && b.size() == 5 && AffectionDWord(b, 1) == wifeId_)
    return {{wife_, {0, kMiscFeature, fixture::BodyWriter().U8(kAsked).U32(husbandId_).Body(),
                     "affection: he picks her, she is asked (0xA3 9, 190/11)"}}};
  if (sub != kAnswer || his || b.size() != 2) return {};
  // Only 1 counts as yes; any other value is passed on to him as 0.
  const bool yes = b[1] == kYes;
  std::vector<Relay> out{{husband_, {0, kMiscFeature, fixture::BodyWriter().U8(kAnswered).U32(wifeId_).U8(yes ? 1 : 0).Body(),
                                     std::string("affection: she answers ") + (yes ? "yes" : "no") + " (0xA3 10, 190/12)"}}};
  if (!yes) return out;
  const std::vector<Relay> pose = ToBoth(kPoses, fixture::BodyWriter().U32(husbandId_).U32(wifeId_).U8(kSharedPose).Body(),
                                         "affection: both take the shared pose (190/15 action 2)");
  out.insert(out.end(), pose.begin(), pose.end());
  return out;
}

// Only the connection is cleared. The id stays until the next Entered for that side overwrites it.
void AffectionDesk::Closed(int connection) {
  if (connection == husband_) husband_ = 0;
  if (connection == wife_) wife_ = 0;
}

}  // namespace xv::test_server::affection_scene
