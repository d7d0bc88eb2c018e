/*
 * Keeps one trade between two seats, the sample's (side 0) and the trader's (side 1), and returns
 * the messages to send with their delays instead of sending them itself. A trade first begins in
 * Entered once both seats are taken, or in ScriptedInvite, which gives the second seat to a
 * partner without a client. Request checks the sender and hands the body to Answer, which keeps
 * the confirmation and yes flags; for a scripted partner it then plays his side through Answer as
 * well.
 */
#include "test_server/scene_trade.h"

#include <string>

#include "fixture_writers/economy_bodies.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::trade_scene {
namespace {

constexpr std::uint8_t kStart = 31, kItem = 32, kMoney = 33, kDone = 34, kState = 35;
// The second byte of a request. In a status row the third byte is 0 for cancel, 1 for confirm and
// 3 for yes.
constexpr std::uint8_t kStatusRow = 2, kItemRow = 3, kMoneyRow = 4;

// Low byte first: 34 12 reads as 0x1234. The length is not checked here, so callers test the
// body's size first.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t DWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(WordAt(b, at)) | static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16;
}

}  // namespace

std::vector<items_scene::WorldItem> SampleItems() {
  return {{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue}, {sample::kSampleStallGoods, 0, sample::kSampleStallFullValue}};
}

std::vector<items_scene::WorldItem> TraderItems() {
  return {{sample::kSampleStallPriceItem, 0, sample::kSampleStallFullValue}};
}

// The scripted partner's connection: nothing is sent to it.
constexpr int kScriptedConnection = -1;

// Only positive connections get a message: 0 is an empty seat and -1 the scripted partner, so a
// scripted trade yields one relay, to the sample.
std::vector<Relay> TradeDesk::ToBoth(int afterMs, std::uint8_t code, const Bytes& body, const std::string& note) const {
  std::vector<Relay> out;
  for (int to : {sample_, trader_})
    if (to > 0) out.push_back({to, {afterMs, code, body, note}});
  return out;
}

// The flags must be cleared here, or confirmations from a cancelled trade would count in the next
// one.
std::vector<Relay> TradeDesk::StartTrade(int afterMs) {
  confirmed_[0] = confirmed_[1] = yes_[0] = yes_[1] = false;
  return ToBoth(afterMs, kStart, fixture::TradeStartBody(traderId_, sampleId_), "trade: the trader asks for a trade (31)");
}

std::vector<Relay> TradeDesk::Entered(int connection, std::uint32_t ownId, bool sample) {
  (sample ? sample_ : trader_) = connection;
  (sample ? sampleId_ : traderId_) = ownId;
  if (sample_ == 0 || trader_ == 0) return {};
  return StartTrade(kStartMs);
}

std::vector<Relay> TradeDesk::ScriptedInvite(int connection, std::uint32_t ownId, std::uint32_t partnerId,
                                              std::string_view body) {
  // Six bytes: the family, the invite row and the partner's id as a little-endian DWORD.
  if (body.size() != 6 || body[0] != 1 || body[1] != kInvite || DWordAt(body, 2) != partnerId) return {};
  if (trader_ > 0) return {};
  // The seats and ids must be set before ToBoth and TradeStartBody read them.
  sample_ = connection;
  sampleId_ = ownId;
  trader_ = kScriptedConnection;
  traderId_ = partnerId;
  scripted_ = true;
  std::vector<Relay> out = ToBoth(0, kStart, fixture::TradeStartBody(sampleId_, traderId_), "trade: the partner takes up the invite (31)");
  confirmed_[0] = confirmed_[1] = yes_[0] = yes_[1] = false;
  for (const items_scene::WorldItem& item : TraderItems())
    out.push_back({sample_, {kScriptedOfferMs, kItem, fixture::TradeItemBody(traderId_, 1, item.id, item.value, item.sub),
                             "trade: the partner offers " + std::to_string(item.id) + " (32)"}});
  return out;
}

std::vector<Relay> TradeDesk::Request(int connection, std::string_view body) {
  if (body.size() < 3 || body[0] != 1 || (connection != sample_ && connection != trader_)) return {};
  std::vector<Relay> out = Answer(connection == sample_ ? 0 : 1, body);
  // Only a status row moves the partner; the sample's item and money offers get no reaction from
  // him.
  if (!scripted_ || body[1] != kStatusRow) return out;
  // The partner follows the sample: his confirmation and his yes, or the trade's end.
  const auto status = static_cast<std::uint8_t>(body[2]);
  const std::string partner(1, 1);
  std::vector<Relay> follow;
  // The flag test keeps a repeated confirmation from being answered twice. On the first, Answer(1)
  // finds both sides confirmed, so the sample gets 35/1 and then the final question 35/4.
  if (status == 1 && !confirmed_[1]) follow = Answer(1, partner + static_cast<char>(kStatusRow) + '\x01');
  if (status == 3 && !yes_[1]) follow = Answer(1, partner + static_cast<char>(kStatusRow) + '\x03');
  out.insert(out.end(), follow.begin(), follow.end());
  // The seats are freed only now because both Answer calls need them to address their relays.
  // Afterwards a new invite can set up the next trade.
  if (status == 0 || (yes_[0] && yes_[1])) {
    sample_ = trader_ = 0;
    scripted_ = false;
    confirmed_[0] = confirmed_[1] = yes_[0] = yes_[1] = false;
  }
  return out;
}

std::vector<Relay> TradeDesk::Answer(int side, std::string_view body) {
  const std::uint32_t owner = side == 0 ? sampleId_ : traderId_;
  const auto row = static_cast<std::uint8_t>(body[1]);
  const std::string who = side == 0 ? "the sample" : "the trader";
  // Bytes 3 and 4 are not read; the id is at 5, the value at 7 and the last field at 9, hence the
  // ten bytes. A shorter item row falls through to the status test and gets no answer.
  if (row == kItemRow && body.size() >= 10) {
    const auto action = static_cast<std::uint8_t>(body[2]);
    const std::uint16_t id = WordAt(body, 5), value = WordAt(body, 7);
    return ToBoth(0, kItem, fixture::TradeItemBody(owner, action, id, value, static_cast<std::uint8_t>(body[9])),
                  "trade: " + who + (action == 1 ? " offers " : " takes back ") + std::to_string(id) + " (32)");
  }
  if (row == kMoneyRow && body.size() >= 6) {
    const std::uint32_t amount = DWordAt(body, 2);
    return ToBoth(0, kMoney, fixture::TradeMoneyBody(owner, amount), "trade: " + who + " offers " + std::to_string(amount) + " (33)");
  }
  if (row != kStatusRow) return {};
  const auto status = static_cast<std::uint8_t>(body[2]);
  std::vector<Relay> out;
  if (status == 0) {
    out = ToBoth(0, kState, fixture::TradeStateBody(0, owner), "trade: " + who + " cancels (35/0)");
    // Two clients start over 200 ms after the cancel; a scripted trade does not, since Request
    // empties its seats.
    const std::vector<Relay> again = scripted_ ? std::vector<Relay>{} : StartTrade(kStartMs);
    out.insert(out.end(), again.begin(), again.end());
  } else if (status == 1) {
    confirmed_[side] = true;
    if (const int other = side == 0 ? trader_ : sample_; other > 0)
      out.push_back({other, {0, kState, fixture::TradeStateBody(1, owner), "trade: " + who + " confirms (35/1)"}});
    if (confirmed_[0] && confirmed_[1]) {
      // Appended after 35/1, so the side that confirmed first hears of the other's confirmation
      // before it is asked.
      const std::vector<Relay> ask = ToBoth(0, kState, fixture::TradeStateBody(4), "trade: the final question (35/4)");
      out.insert(out.end(), ask.begin(), ask.end());
    }
  } else if (status == 3) {
    yes_[side] = true;
    // The first yes sends nothing; the second completes the trade for both.
    if (yes_[0] && yes_[1]) out = ToBoth(0, kDone, {}, "trade: completed (34)");
  }
  return out;
}

void TradeDesk::Closed(int connection) {
  // Zero marks the seat as free. The ids and flags stay, and the flags are cleared when the next
  // trade starts.
  if (connection == sample_) sample_ = 0;
  if (connection == trader_) trader_ = 0;
}

}  // namespace xv::test_server::trade_scene
