/*
 * Answers the strongbox dialogue from fixed data and keeps no state between requests. TalkAnswer
 * opens the application window, and AnswerRequest then handles the application and the withdrawal,
 * which share one message code and differ in the first byte of the body. Both carry a code of
 * variable length, of which only the length is used.
 */
#include "test_server/scene_strongbox.h"

#include "fixture_writers/service_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/server_wire.h"

namespace xv::test_server::strongbox_scene {
namespace {

constexpr std::uint8_t kService = 185, kCharacterService = 153;
constexpr std::uint8_t kApplySubCode = 36, kWithdrawSubCode = 38, kListSubCode = 36, kWithdrawnSubCode = 38, kApplyWindow = 34;

// Built once at the first call and never changed: a withdrawal does not shorten the list that the
// next application gets.
const std::vector<fixture::StrongboxItem>& Stored() {
  static const std::vector<fixture::StrongboxItem> items{
      {sample::kSampleStallGoods, 0, sample::kSampleStallFullValue, 3},
      {sample::kSampleStallPriceItem, 0, sample::kSampleStallFullValue, 2}};
  return items;
}

std::uint16_t StrongboxWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The money record goes out before the one that opens the window.
  return {ServerRecord(kService, fixture::StoredItemsBody(kStrongboxMoney, {})),
          ServerRecord(kService, fixture::ServiceSubCodeBody(kApplyWindow))};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kCharacterService || b.empty()) return std::nullopt;
  Answer a;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  if (sub == kApplySubCode && b.size() >= 2) {
    const auto length = static_cast<std::uint8_t>(b[1]);
    a.note = "strongbox: applied with a code of " + std::to_string(length) + " (153/36)";
    a.steps.push_back({0, kService, fixture::StrongboxItemsBody(kListSubCode, Stored()), "strongbox: the list of two (185/36)"});
    return a;
  }
  if (sub == kWithdrawSubCode && b.size() >= 2) {
    // The item fields follow the code, so their place depends on its length: a code of 4 bytes
    // puts them at 6, and the body must then hold at least 12 bytes. Unlike in the stalls scene, b
    // still includes the sub-code.
    const std::size_t at = 2 + static_cast<std::uint8_t>(b[1]);
    if (b.size() < at + 6) return std::nullopt;
    const std::uint16_t id = StrongboxWordAt(b, at), value = StrongboxWordAt(b, at + 2);
    const auto itemSub = static_cast<std::uint8_t>(b[at + 4]);
    const auto amount = static_cast<std::uint8_t>(b[at + 5]);
    a.note = "strongbox: " + std::to_string(amount) + " of " + std::to_string(id) + " taken (153/38)";
    // The answer gives back the item and amount of the request, without looking them up in
    // Stored().
    a.steps.push_back({0, kService, fixture::StrongboxItemsBody(kWithdrawnSubCode, {{id, value, itemSub, amount}}),
                       "strongbox: given (185/38)"});
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::strongbox_scene
