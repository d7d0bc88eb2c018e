/*
 * Answers auction requests for two separate scenes, each with its own request function. Opening,
 * bidding and listing are each answered from the request's bytes and fixed sample goods, with no
 * auction state kept between calls. Later events, such as being outbid, are queued as delayed
 * steps in the same answer. Requests that are too short or belong elsewhere give nullopt.
 */
#include "test_server/scene_auction.h"

#include "fixture_writers/auction_bodies.h"
#include "fixture_writers/service_bodies.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::auction_scene {
namespace {

constexpr std::uint8_t kOffer = 55, kResult = 56, kBid = 58;
constexpr std::int32_t kStartPrice = 200;
constexpr std::uint32_t kRival = 4242;
// Both delays belong to the answer to one bid and must stay in this order, so that the rival's bid
// shows before the sale.
constexpr int kOutbidMs = 300, kSoldMs = 600;

std::uint32_t AuctionDWordAt(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

// The offer and the final result share this batch, so the goods sold are the goods that were
// shown.
const fixture::AuctionBatch kTea{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue, 1};

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  Answer a;
  switch (code) {
    case 0x34:
      a.note = "auction: opened (0x34)";
      a.steps.push_back({0, kOffer, fixture::AuctionOfferBody(1, kTea, 0, 0, kStartPrice), "auction: a tea on offer in channel 1 (55)"});
      return a;
    case 0x36: {
      // One channel byte and a four-byte price, low byte first, make the 5 bytes needed.
      if (b.size() < 5) return std::nullopt;
      const std::uint32_t bid = AuctionDWordAt(b, 1);
      a.note = "auction: bid " + std::to_string(bid) + " in channel " + std::to_string(static_cast<int>(b[0])) + " (0x36)";
      a.steps.push_back({0, kBid, fixture::AuctionBidBody(ownId, static_cast<std::uint8_t>(b[0]), static_cast<std::int32_t>(bid)),
                         "auction: the highest bid (58)"});
      a.steps.push_back({kOutbidMs, kBid,
                         fixture::AuctionBidBody(kRival, static_cast<std::uint8_t>(b[0]), static_cast<std::int32_t>(bid + 50)),
                         "auction: outbid (58)"});
      // The sale goes through at the player's own bid, not the rival's. A bid of 250 is outbid at
      // 300, yet the money sent is 1000 - 250 = 750. The sum starts from kStartMoney for each bid,
      // as no balance is kept.
      a.steps.push_back({kSoldMs, kResult,
                         fixture::AuctionResultBody(9, static_cast<std::uint8_t>(b[0]), kTea, static_cast<std::int32_t>(kStartMoney - bid)),
                         "auction: bought after all (56/9)"});
      return a;
    }
    // Closing is only reported: the answer has a note and no steps. Any other body under this code
    // is left unanswered.
    case 0x24:
      if (b.size() != 1 || b[0] != 2) return std::nullopt;
      a.note = "auction: closed (0x24 02)";
      return a;
    default:
      return std::nullopt;
  }
}

ServerScene WindowScene() { return {std::string(kWindowName), {}}; }

// The parentheses build kWindowTeas equal entries, one per tea, instead of one entry with a count.
std::vector<items_scene::WorldItem> WindowItems() {
  return std::vector<items_scene::WorldItem>(kWindowTeas, {sample::kSampleStallGoods, 0, sample::kSampleStallFullValue});
}

std::optional<Answer> AnswerWindowRequest(std::uint8_t code, std::string_view b) {
  constexpr std::uint8_t kActivity = 181, kOwnQuery = 148, kQuerySub = 19;
  const fixture::AuctionBatch jade{sample::kSampleStallPriceItem, 0, sample::kSampleStallFullValue, 2};
  Answer a;
  switch (code) {
    case 0x34:
      a.note = "auction-window: opened (0x34)";
      a.steps.push_back({0, kOffer, fixture::AuctionOfferBody(1, jade, 0, 0, kStartPrice), "auction-window: a jade on offer (55)"});
      return a;
    case 0x35: {
      // The fields end at byte 10: channel at 0, id at 1, value at 3, two single bytes at 5 and 6
      // (the latter the count), price at 7. Words are low byte first, so 34 12 is 0x1234.
      if (b.size() < 11) return std::nullopt;
      const auto channel = static_cast<std::uint8_t>(b[0]);
      const fixture::AuctionBatch batch{static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8),
                                        static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[3]) | static_cast<std::uint8_t>(b[4]) << 8),
                                        static_cast<std::uint8_t>(b[5]), static_cast<std::uint8_t>(b[6])};
      a.note = "auction-window: " + std::to_string(batch.count) + " of " + std::to_string(batch.id) + " put up in channel " +
               std::to_string(channel) + " at " + std::to_string(AuctionDWordAt(b, 7)) + " (0x35)";
      a.steps.push_back({0, kResult, fixture::AuctionResultBody(1, channel, batch, 0), "auction-window: listed (56/1)"});
      // The jade stays at the head of the queue and the new batch follows it, which makes the
      // batch second. The position answer below states that same place 2.
      a.steps.push_back({0, kOffer, fixture::AuctionOfferBody(channel, jade, 0, 0, kStartPrice, {jade, batch}),
                         "auction-window: the batch in the queue (55)"});
      return a;
    }
    // The reply is fixed to the sample tea at place 2 of channel 1, whatever was put up before, so
    // it agrees with the queue when a tea was listed in channel 1.
    case kOwnQuery:
      if (b.empty() || static_cast<std::uint8_t>(b[0]) != kQuerySub) return std::nullopt;
      a.note = "auction-window: the own positions asked (148/19)";
      a.steps.push_back({0, kActivity, fixture::OwnSellPositionsBody({{1, sample::kSampleStallGoods, 2}}),
                         "auction-window: the batch's place (181/32)"});
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::auction_scene
