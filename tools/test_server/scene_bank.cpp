/*
 * Runs a small bank whose balances and stored items persist from one request to the next. Talking
 * to the clerk steps through three services, and the requests that follow read or change one
 * account shared by the whole process. Each request is checked in full before the account changes,
 * so a refused one returns nullopt and leaves it as it was. Replies are built after the change and
 * therefore carry the new figures.
 */
#include "test_server/scene_bank.h"

#include "fixture_writers/bank_bodies.h"
#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_bank.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::bank_scene {
namespace {

constexpr std::uint8_t kMoneyResult = 38, kItemResult = 39, kBankList = 40, kFeeAnswer = 136;

std::uint16_t BankWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Joins two low-byte-first words, the lower one first: E8 03 00 00 gives 1000. At least four bytes
// must remain from at.
std::uint32_t BankDWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(BankWordAt(b, at)) | static_cast<std::uint32_t>(BankWordAt(b, at + 2)) << 16;
}

// What the bank holds for the sample character.
struct Account {
  // The money carried by the character, as opposed to saved, which lies in the bank.
  std::uint32_t money = kStartMoney;
  std::uint32_t saved = 0;
  std::vector<fixture::BankBodyRecord> stored;
  int talks = 0;
};

// Created with the start values at the first call and kept until the process ends, so a client
// that reconnects finds its earlier balance.
Account& TheAccount() {
  static Account account;
  return account;
}

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<items_scene::WorldItem> BankItems() { return {{sample::kSampleStallGoods, 0, sample::kSampleStallFullValue}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  Account& account = TheAccount();
  // Talks 0, 1, 2 and 3 give the base effect plus 0, 1, 2 and 0 again. Talks to other events
  // return earlier and do not advance the turn.
  const int effect = sample::kSampleBankEffect + account.talks % 3;
  ++account.talks;
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  Account& account = TheAccount();
  Answer a;
  switch (code) {
    case 0x21: {
      if (b.size() < 5 || (b[0] != 0 && b[0] != 1)) return std::nullopt;
      const bool deposit = b[0] == 0;
      const std::uint32_t amount = BankDWordAt(b, 1);
      // Both sums are unsigned, so taking out more than is there would wrap to a huge balance. The
      // exact full amount is allowed.
      if (deposit ? amount > account.money : amount > account.saved) return std::nullopt;
      // Depositing 300 at the start leaves 700 carried and 300 saved; withdrawing 100 then gives
      // 800 and 200.
      account.money = deposit ? account.money - amount : account.money + amount;
      account.saved = deposit ? account.saved + amount : account.saved - amount;
      a.note = std::string("bank: ") + (deposit ? "deposit " : "withdrawal ") + std::to_string(amount) + " (0x21)";
      a.steps.push_back({0, kMoneyResult, fixture::BankMoneyBody(deposit ? 0 : 1, amount, account.money),
                         "bank: the money result (38)"});
      return a;
    }
    case 0x23:
      a.note = "bank: opened (0x23)";
      a.steps.push_back({0, kBankList, fixture::BankListBody(static_cast<std::int32_t>(account.saved), account.stored),
                         "bank: the balance " + std::to_string(account.saved) + " (40)"});
      return a;
    // A question only: the account is untouched. The fee sent is the price for one unit, which the
    // storing below multiplies by the count.
    case 0x71:
      if (b.size() < 5) return std::nullopt;
      a.note = "bank: the fee of " + std::to_string(BankWordAt(b, 0)) + " asked (0x71)";
      a.steps.push_back({0, kFeeAnswer,
                         fixture::BankStoreFeeBody(BankWordAt(b, 0), BankWordAt(b, 2), static_cast<std::uint8_t>(b[4]),
                                                   static_cast<std::int32_t>(bank_scene::kStoreFee)),
                         "bank: the fee (136)"});
      return a;
    case 0x22: {
      // The leading byte must be 0. Id, value, a single byte and count follow at 1, 3, 5 and 6, so
      // the count ends at byte 7.
      if (b.size() < 8 || b[0] != 0) return std::nullopt;
      const std::uint16_t id = BankWordAt(b, 1), value = BankWordAt(b, 3), count = BankWordAt(b, 6);
      const auto sub = static_cast<std::uint8_t>(b[5]);
      // Three units cost 30, and the starting 1000 covers at most 100 units. The largest count,
      // 65535, gives 655350, which fits in 32 bits.
      const std::uint32_t fee = count * bank_scene::kStoreFee;
      if (fee > account.money) return std::nullopt;
      account.money -= fee;
      // Each storing adds its own record, even for an id already stored, and the next opening of
      // the bank lists them all.
      account.stored.push_back({id, value, sub, count});
      a.note = "bank: " + std::to_string(count) + " of " + std::to_string(id) + " stored (0x22)";
      a.steps.push_back({0, kItemResult, fixture::BankItemBody(0, id, value, count, account.money, sub), "bank: stored (39)"});
      return a;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::bank_scene
