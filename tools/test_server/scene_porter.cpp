/*
 * Reports the porter's hire and cancel notices and answers the fee query and the bank loads, each
 * from the bytes of that request alone. Items fills the bag before play and Scene sends nothing by
 * itself. How many teas remain is not tracked here.
 */
#include "test_server/scene_porter.h"

#include "fixture_writers/bank_bodies.h"
#include "fixture_writers/service_bodies.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::porter_scene {
namespace {

constexpr std::uint8_t kService = 185, kCharacterService = 153, kHomeCommand = 158, kBankDeposit = 0x22;
constexpr std::uint8_t kItemResult = 39, kFeeQuery = 39, kHire = 37, kCancel = 38;
constexpr std::uint32_t kFeePerItem = 1;

std::uint16_t PorterWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<items_scene::WorldItem> Items() {
  // Makes kTeas equal entries, one for each tea, instead of one entry with a count.
  return std::vector<items_scene::WorldItem>(kTeas, {sample::kSampleStallGoods, 0, sample::kSampleStallFullValue});
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  Answer a;
  // The notice is the sub-code alone, so a longer home command is not taken for a hire.
  if (code == kHomeCommand && b.size() == 1 && static_cast<std::uint8_t>(b[0]) == kHire) {
    a.note = "porter: hired (158/37)";
    return a;
  }
  if (code == kHomeCommand && b.size() == 1 && static_cast<std::uint8_t>(b[0]) == kCancel) {
    a.note = "porter: cancelled (158/38)";
    return a;
  }
  // Six bytes are required, though only the item id at 1 is read; the reply repeats it beside the
  // fee.
  if (code == kCharacterService && b.size() >= 6 && static_cast<std::uint8_t>(b[0]) == kFeeQuery) {
    const std::uint16_t id = PorterWordAt(b, 1);
    a.note = "porter: the fee of " + std::to_string(id) + " asked (153/39)";
    a.steps.push_back({0, kService, fixture::StoreOfferBody(id, kFeePerItem), "porter: the fee (185/37)"});
    return a;
  }
  // The body holds a zero, the id (1), the value (3), a sub-value byte (5) and the count (6), so
  // 0x78 0x00 at the end means 120 pieces. The reply repeats these fields, and its money is the
  // same kPorterMoney for every load.
  if (code == kBankDeposit && b.size() >= 8 && b[0] == 0) {
    const std::uint16_t id = PorterWordAt(b, 1), value = PorterWordAt(b, 3), count = PorterWordAt(b, 6);
    const auto sub = static_cast<std::uint8_t>(b[5]);
    a.note = "porter: " + std::to_string(count) + " of " + std::to_string(id) + " carried to the bank (0x22)";
    a.steps.push_back({0, kItemResult, fixture::BankItemBody(0, id, value, count, kPorterMoney, sub), "porter: stored (39)"});
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::porter_scene
