/*
 * Takes the character into the sea zone, opens the layout editor there and reports what the player
 * does in it. EditorSteps serves both the opening and a later request for the layout, with its
 * times shifted for the latter. AnswerRequest accepts two message codes: raw material orders are
 * reported, while headquarters requests are told apart by their first byte and some are answered.
 * A confirmed layout is not remembered, so the list sent back does not depend on it.
 */
#include "test_server/scene_sea_zone.h"

#include <array>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/fort_records.h"
#include "fixture_writers/ship_records.h"
#include "make_sample_data/sample_fort.h"
#include "test_server/play_mode.h"

namespace xv::test_server::sea_zone_scene {
namespace {

namespace fort = fixture::fort_body;
using fixture::BodyWriter;

constexpr std::uint8_t kHeadquartersMessage = 194, kHeadquartersRequest = 0xA6, kHallRequest = 0x93, kRawMaterialOrder = 15;
constexpr std::uint8_t kLayout = 1, kLayoutAsked = 2, kUnchanged = 3, kBeastAsked = 4, kFed = 5, kFeedingReward = 7;
constexpr std::uint8_t kBeastState = 4, kBeastLevel = 1;
constexpr std::uint32_t kBeastValue = 750;
constexpr std::size_t kRecordBytes = 9, kStockBytes = 7;

Bytes Sub(std::uint8_t sub, const Bytes& body) { return Bytes(1, static_cast<char>(sub)) + body; }

std::uint16_t Word(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// "stone 10000 wood 20000": the order's materials by their codes, as the store lists them.
std::optional<std::string> RawMaterialOrder(std::string_view b) {
  // The material code is the index, so 1 is wood and 4 charcoal; code 0 and codes from 5 up are
  // shown as a question mark.
  constexpr std::array<const char*, 5> kMaterialNames{"?", "wood", "stone", "steel", "charcoal"};
  constexpr std::size_t kEntryBytes = 5;
  // An order must be a whole number of entries and hold at least one; otherwise none of it is
  // reported.
  if (b.empty() || b.size() % kEntryBytes != 0) return std::nullopt;
  std::string order;
  for (std::size_t at = 0; at < b.size(); at += kEntryBytes) {
    const auto material = static_cast<std::uint8_t>(b[at]);
    // A four-byte amount, low word first, follows the code: 02 10 27 00 00 reads as stone 0x2710,
    // which is 10000.
    const std::uint32_t amount = Word(b, at + 1) | static_cast<std::uint32_t>(Word(b, at + 3)) << 16;
    order += std::string(order.empty() ? "" : " ") + (material < kMaterialNames.size() ? kMaterialNames[material] : "?") + " " + std::to_string(amount);
  }
  return order;
}

// The editor's opening: the list, the stock and the editor, from the scene's opening time.
std::vector<SceneStep> EditorSteps() {
  // List and stock go out before the editor opens on them. AnswerRequest subtracts kOpenMs from
  // these times, so none may be earlier than kOpenMs.
  return {{kOpenMs, kHeadquartersMessage, Sub(1, fort::Records({})), "seazone: the zone's facilities, none"},
          {kOpenMs + 10, kHeadquartersMessage,
           Sub(2, fort::Stock({{49053, kStockEach}, {49054, kStockEach}, {49055, kStockEach}, {49056, kStockEach},
                               {49057, kStockEach}})),
           "seazone: the stock"},
          {kOpenMs + 20, kHeadquartersMessage, Sub(3, Bytes(1, '\x01')), "seazone: the layout editor opens"}};
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  constexpr std::uint8_t kShipMessage = 186, kShipKind = 3, kEast = 4;
  constexpr std::uint16_t kLandingX = 1200, kLandingY = 900;
  ServerScene scene{std::string(kName), {}};
  // Zone, ready and ship come at 20, 70 and 100 ms and must stay ahead of kOpenMs, when the
  // facility list follows.
  scene.steps.push_back({20, play::kOwnMapChange,
                         BodyWriter().U16(sample::kSampleSeaZoneMap).U16(kLandingX).U16(kLandingY).U8(kEast).Body(),
                         "seazone: the own character goes into the sea zone 9857"});
  scene.steps.push_back({70, play::kSceneReady, {}, "seazone: sea zone ready"});
  scene.steps.push_back({100, kShipMessage, fixture::ship_body::PutsToSea(ownId, kShipKind, "海龙"), "seazone: the own ship is at sea"});
  const std::vector<SceneStep> editor = EditorSteps();
  scene.steps.insert(scene.steps.end(), editor.begin(), editor.end());
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code == kHallRequest && !b.empty() && static_cast<std::uint8_t>(b[0]) == kRawMaterialOrder) {
    const std::optional<std::string> order = RawMaterialOrder(b.substr(1));
    if (!order) return std::nullopt;
    Answer a;
    a.note = "seazone: raw materials bought: " + *order + " (0x93 15)";
    return a;
  }
  if (code != kHeadquartersRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string_view rest = b.substr(1);
  Answer a;
  if (sub == kUnchanged) {
    a.note = "seazone: the edit ended unchanged";
    return a;
  }
  // The length belongs to the condition: a reward of another size matches no later branch and is
  // turned away by the layout test at the end. The same holds for a feeding.
  if (sub == kFeedingReward && rest.size() == 4) {
    a.note = "seazone: a feeding reward of " + std::to_string(Word(rest, 0) | static_cast<std::uint32_t>(Word(rest, 2)) << 16) +
             " (0xA6 7)";
    return a;
  }
  if (sub == kBeastAsked) {
    a.note = "seazone: the holy beast asked for (0xA6 4)";
    a.steps.push_back({0, kHeadquartersMessage, Sub(kBeastState, BodyWriter().U8(kBeastLevel).U32(kBeastValue).U32(0).Body()),
                       "seazone: the holy beast's level and feed (194/4)"});
    return a;
  }
  if (sub == kFed && rest.size() == 4) {
    // The words are reported in reverse: a body holding 100 and then 3 reads as 3 of 100 fed.
    a.note = "seazone: " + std::to_string(Word(rest, 2)) + " of " + std::to_string(Word(rest, 0)) + " fed to the beast (0xA6 5)";
    return a;
  }
  if (sub == kLayoutAsked) {
    a.note = "seazone: the layout asked for (0xA6 2)";
    // Each step is a copy, so its time can be changed: 300, 310 and 320 become 0, 10 and 20 after
    // the request.
    for (SceneStep step : EditorSteps()) {
      step.afterMs -= kOpenMs;
      a.steps.push_back(std::move(step));
    }
    return a;
  }
  // Whatever is not a layout ends here, and the count below needs its two bytes.
  if (sub != kLayout || rest.size() < 2) return std::nullopt;
  const std::uint16_t count = Word(rest, 0);
  // Count word, object records and five stock entries must fill the body exactly: one object makes
  // 2 + 9 + 35 = 46 bytes. This keeps the slices and reads below inside the body whatever count
  // the client sends.
  if (rest.size() != 2 + count * kRecordBytes + 5 * kStockBytes) return std::nullopt;
  a.note = "seazone: layout of " + std::to_string(count) + " objects:";
  for (std::size_t i = 0; i < count; ++i) {
    // The object's code is at 0, x at 1 and y at 3; the last four bytes of the record are not
    // reported.
    const std::string_view r = rest.substr(2 + i * kRecordBytes, kRecordBytes);
    a.note += " " + std::to_string(static_cast<std::uint8_t>(r[0])) + "@" + std::to_string(Word(r, 1)) + "," +
              std::to_string(Word(r, 3));
  }
  a.note += "; stock";
  const std::string_view stock = rest.substr(2 + count * kRecordBytes);
  // The reported word is the last two bytes of each seven-byte entry, at 5, 12, 19, 26 and 33.
  for (std::size_t i = 0; i < 5; ++i) a.note += " " + std::to_string(Word(stock, i * kStockBytes + 5));
  a.steps.push_back({0, kHeadquartersMessage, Sub(3, Bytes(1, '\x04')), "seazone: the layout succeeds"});
  // Follows the success by 10 ms and holds the one gate whatever objects were confirmed.
  a.steps.push_back({10, kHeadquartersMessage, Sub(1, fort::Records({{20, 5344, 5584, 10000}})),
                     "seazone: the new list with the first gate"});
  return a;
}

}  // namespace xv::test_server::sea_zone_scene
