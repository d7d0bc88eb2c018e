/*
 * Raises the money, announces a period and then answers ticket requests. AnswerRequest takes the
 * first byte as the kind of request and demands an exact length for the rest before reading it. No
 * purchase is stored: amounts are worked out from kMoney each time, so buying twice reports the
 * same balance twice.
 */
#include "test_server/scene_lottery.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/lottery_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_lottery.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::lottery_scene {
namespace {

constexpr std::uint8_t kLottery = 151, kOwnAttributes = 123, kMoneyCode = 60;
constexpr std::uint8_t kOwnPick = 0x15, kComputerPicks = 0x16, kFullPackage = 0x17, kNumberQuery = 0x1B;
constexpr fixture::LotteryDraw kDraw = {3, 11, 18, 25, 36, 49, 7};

// Joins the byte values with commas and leaves zero bytes out, so 3, 0, 11 gives "3,11". The cast
// keeps values above 127 from turning negative where char is signed.
std::string Numbers(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    if (c == '\0') continue;
    out += (out.empty() ? "" : ",") + std::to_string(static_cast<std::uint8_t>(c));
  }
  return out;
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kOwnAttributes, fixture::BodyWriter().U8(kMoneyCode).Flagged(kMoney).Body(),
                         "lottery: the own money raised (123)"});
  scene.steps.push_back({150, kLottery, fixture::PeriodDetail(1, fixture::BodyWriter().U16(kPeriod).Body()),
                         "lottery: the current period (151/37/1)"});
  return scene;
}

// Only the sample woodcutter's event on the sample map gets the effect; for other talks the list
// is empty.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter()
                                          .U32(event)
                                          .U16(static_cast<std::uint16_t>(sample::kSampleLotteryEffect))
                                          .Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  constexpr std::uint8_t kLotteryRequest = 0xA2;
  if (code != kLotteryRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string_view body = b.substr(1);
  Answer a;
  switch (sub) {
    case kOwnPick: {
      // The exact length also guards the copy below, which takes six bytes without a check of its
      // own.
      if (body.size() != 6) return std::nullopt;
      fixture::LotteryNumbers n{};
      std::copy_n(body.begin(), 6, n.begin());
      a.note = "lottery: own pick " + Numbers(body) + " (0x15)";
      a.steps.push_back({0, kLottery, fixture::OwnPickBought(1, kMoney - 2000, n), "lottery: the own pick bought (151/31)"});
      return a;
    }
    case kComputerPicks: {
      if (body.size() != 2) return std::nullopt;
      // Low byte first: 03 00 asks for three picks.
      const auto count = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[0]) | static_cast<std::uint8_t>(body[1]) << 8);
      std::vector<fixture::LotteryNumbers> groups;
      // At most ten groups are listed, though the reply and the note carry the full count: 12
      // asked gives ten groups. The first number runs from 1 to 10, which keeps each group
      // ascending and different from the others.
      for (std::uint16_t i = 0; i < count && i < 10; ++i)
        groups.push_back({static_cast<std::uint8_t>(1 + i), 12, 19, 26, 33, 40});
      a.note = "lottery: " + std::to_string(count) + " computer picks (0x16)";
      // The sum starts from the 4,998,000 an own pick leaves and takes 2000 more for each computer
      // pick, so three picks leave 4,992,000.
      a.steps.push_back({0, kLottery, fixture::ComputerPicksBought(count, kMoney - 2000 - 2000u * count, groups),
                         "lottery: the computer picks bought (151/32)"});
      return a;
    }
    case kFullPackage: {
      // One byte for each of 49 places; the note lists just the places that are not zero.
      if (body.size() != 49) return std::nullopt;
      a.note = "lottery: full package " + Numbers(body) + " (0x17)";
      a.steps.push_back({0, kLottery, fixture::PackageBought(33, 1, kMoney / 2), "lottery: the full package bought (151/33)"});
      // The delay counts from the request, so the draw follows the purchase reply, which has delay
      // 0, by 200 ms.
      a.steps.push_back({kDrawAfterMs, kLottery, fixture::DrawResult(kPeriod, kDraw), "lottery: the period drawn (151/37/4)"});
      return a;
    }
    case kNumberQuery: {
      if (body.size() != 2) return std::nullopt;
      a.note = "lottery: purchases of period " + std::to_string(static_cast<std::uint8_t>(body[0])) + " asked (0x1B)";
      // The reply is for kPeriod whichever period was asked. Its ticket shares the first five
      // numbers with kDraw and differs in the sixth, 48 against 49.
      a.steps.push_back({0, kLottery,
                         fixture::Purchases(kPeriod, 1, 1, fixture::TicketRecord({3, 11, 18, 25, 36, 48})),
                         "lottery: the own picks of the period (151/38)"});
      return a;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::lottery_scene
