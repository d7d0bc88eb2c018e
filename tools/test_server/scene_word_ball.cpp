/*
 * Passes the messages of a ball trade between two clients, the first (side 0) and the second (side
 * 1), and returns them as relays. Entered waits for both, shows each to the other and has the
 * second asked to trade; from then on Request turns each client's message into the matching reply.
 * Offers and money are handed on without being stored. The only progress kept is which sides have
 * traded, and the trade ends when both have.
 */
#include "test_server/scene_word_ball.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/lottery_bodies.h"
#include "test_server/play_mode.h"

namespace xv::test_server::word_ball_scene {
namespace {

constexpr std::uint8_t kLottery = 151, kComesOntoMap = 2;
// These are the sub-codes a client sends, and the next group those the server sends, all inside
// message 151.
constexpr std::uint8_t kCountRequest = 1, kTradeAnswer = 5, kOffer = 6, kConfirm = 7, kTrade = 8, kMoney = 11;
constexpr std::uint8_t kCounts = 11, kAsked = 15, kAnswered = 16, kPartnerOffer = 17, kPartnerTraded = 18, kEnded = 19,
                       kConfirmed = 20, kPartnerMoney = 22;

// Low byte first: 2C 01 00 00 reads as 300. Four bytes from `at` must exist, so callers check the
// size before calling.
std::uint32_t WordBallDWord(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

std::string WordBallHex(std::string_view b) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : b) {
    // The cast to unsigned matters: a byte above 0x7F in a signed char would give a negative
    // index.
    out += kDigits[static_cast<std::uint8_t>(c) >> 4];
    out += kDigits[static_cast<std::uint8_t>(c) & 15];
  }
  return out;
}

// The other character as he comes onto the map, a little off the start point.
Bytes ComesOntoMap(std::uint32_t id, std::string_view gbkName, std::uint16_t x) {
  // Both characters stand at y 900, and the callers' x values of 1100 and 1150 set them 50 apart.
  // The name must already be in GBK, as it is copied unchanged.
  fixture::ManFields man;
  man.x = x;
  man.y = 900;
  man.name = Bytes(gbkName);
  return fixture::BodyWriter().U32(id).U16(play::kStartMap).Raw(fixture::ManRecordFull(man)).Body();
}

}  // namespace

std::vector<Relay> WordBallDesk::ToBoth(const Bytes& body, const std::string& note) const {
  std::vector<Relay> out;
  for (int to : {sample_, partner_})
    if (to != 0) out.push_back({to, {0, kLottery, body, note}});
  return out;
}

std::vector<Relay> WordBallDesk::Entered(int connection, std::uint32_t ownId, bool sample) {
  (sample ? sample_ : partner_) = connection;
  (sample ? sampleId_ : partnerId_) = ownId;
  if (sample_ == 0 || partner_ == 0) return {};
  // Cleared at each new pairing, so a trade finished earlier cannot complete this one.
  traded_[0] = traded_[1] = false;
  // The question comes 100 ms after the characters, so that the asker is already on the second's
  // map when it arrives.
  return {{sample_, {kStartMs, kComesOntoMap, ComesOntoMap(partnerId_, fixture::Gbk("示例买家"), 1100),
                     "word-ball-trade: the second comes onto the first's map (2)"}},
          {partner_, {kStartMs, kComesOntoMap, ComesOntoMap(sampleId_, fixture::Gbk("示例侠客"), 1150),
                      "word-ball-trade: the first comes onto the second's map (2)"}},
          {partner_, {kStartMs + 100, kLottery, fixture::LotteryBody(kAsked, fixture::BodyWriter().U32(sampleId_).Body()),
                      "word-ball-trade: the second is asked to trade (151/15)"}}};
}

std::vector<Relay> WordBallDesk::Request(int connection, std::string_view b) {
  // A connection without a seat gets no answer, and the test for an empty body lets the sub-code
  // be read.
  if (b.empty() || (connection != sample_ && connection != partner_)) return {};
  const int side = connection == sample_ ? 0 : 1;
  const int other = side == 0 ? partner_ : sample_;
  const std::uint32_t who = side == 0 ? sampleId_ : partnerId_;
  const std::string name = side == 0 ? "the first" : "the second";
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string_view rest = b.substr(1);
  switch (sub) {
    case kTradeAnswer: {
      // Only the second side was asked, and his answer must name the first's id. The fifth byte is
      // passed on whatever its value.
      if (side != 1 || rest.size() != 5 || WordBallDWord(rest, 0) != sampleId_) return {};
      const auto answer = static_cast<std::uint8_t>(rest[4]);
      return {{sample_, {0, kLottery, fixture::LotteryBody(kAnswered, fixture::BodyWriter().U32(partnerId_).U8(answer).Body()),
                         "word-ball-trade: the second answers " + std::to_string(answer) + " (0xA2 5, 151/16)"}}};
    }
    // The counts go back to the asker alone and are fixed per side, so they are the same after a
    // trade as before it.
    case kCountRequest: {
      // The first holds three balls of kind 3, the second two of kind 5.
      const Bytes counts = side == 0 ? fixture::CardRecords({{3, 3}}) : fixture::CardRecords({{5, 2}});
      return {{connection, {0, kLottery, fixture::LotteryBody(kCounts, counts), "word-ball-trade: " + name + "'s balls (0xA2 1, 151/11)"}}};
    }
    // The offer's bytes are relayed without being interpreted; the hex is only for the note.
    case kOffer:
      return {{other, {0, kLottery, fixture::LotteryBody(kPartnerOffer, rest),
                       "word-ball-trade: " + name + " offers " + WordBallHex(rest) + " (0xA2 6, 151/17)"}}};
    case kMoney:
      if (rest.size() != 4) return {};
      return {{other, {0, kLottery, fixture::LotteryBody(kPartnerMoney, rest),
                       "word-ball-trade: " + name + " offers " + std::to_string(WordBallDWord(rest, 0)) + " (0xA2 11, 151/22)"}}};
    // Both sides are told, including the one that confirmed. Nothing is recorded, so the trade
    // request below does not depend on it.
    case kConfirm:
      return ToBoth(fixture::LotteryBody(kConfirmed, fixture::BodyWriter().U32(who).Body()),
                    "word-ball-trade: " + name + " confirms (0xA2 7, 151/20)");
    case kTrade: {
      traded_[side] = true;
      std::vector<Relay> out = {
          {other, {0, kLottery, fixture::LotteryBody(kPartnerTraded), "word-ball-trade: " + name + " trades (0xA2 8, 151/18)"}}};
      // The first side to trade causes only 151/18 to the other; the second causes 151/18 and then
      // 151/19 to both.
      if (traded_[0] && traded_[1]) {
        const std::vector<Relay> done = ToBoth(fixture::LotteryBody(kEnded, "\x01"), "word-ball-trade: traded (151/19 1)");
        out.insert(out.end(), done.begin(), done.end());
      }
      return out;
    }
    default:
      return {};
  }
}

// The other seat stays taken, so when this side enters again Entered runs the whole opening anew
// for both.
void WordBallDesk::Closed(int connection) {
  if (connection == sample_) sample_ = 0;
  if (connection == partner_) partner_ = 0;
}

}  // namespace xv::test_server::word_ball_scene
