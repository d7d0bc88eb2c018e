/*
 * Relays a pet trade between two connections. Entered records each side and starts the trade once
 * both are known; Request turns one side's message into relays for both, the sender included;
 * Closed frees a side's place. The desk holds only the connections, the ids and the two
 * confirmations, and it keeps no record of offers or money.
 */
#include "test_server/scene_pet_trade.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/pet_bodies.h"
#include "make_sample_data/sample_pets.h"

namespace xv::test_server::pet_trade_scene {
namespace {

constexpr std::uint8_t kCompanions = 183, kStep = 0x16, kOffer = 0x17, kMoney = 0x18;
constexpr std::size_t kOfferBytes = 6;

// The static keeps the converted name alive after the return, which matters if gbkName only refers
// to the bytes.
fixture::PetFields TradedPet() {
  fixture::PetFields pet;
  pet.kind = sample::kSamplePetKind;
  static const Bytes name = fixture::Gbk("小黄");
  pet.gbkName = name;
  return pet;
}

// Reads four bytes, lowest first: 88 13 00 00 gives 0x1388 = 5000. The inner cast to an unsigned
// byte prevents sign extension from 0x80 up. The caller must make sure that at + 4 bytes exist.
std::uint32_t DWordFrom(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::vector<items_scene::WorldItem> OwnerItems() { return {}; }
std::vector<items_scene::WorldItem> PartnerItems() {
  return {{sample::kSamplePetFood, 1, 0}};
}

// Connection 0 stands for an empty place and is skipped, so after one side has closed the other
// still gets its relays. Real connection numbers must therefore not be 0.
std::vector<Relay> PetTradeDesk::ToBoth(int afterMs, const Bytes& body, const std::string& note) const {
  std::vector<Relay> out;
  for (int to : {owner_, partner_})
    if (to != 0) out.push_back({to, {afterMs, kCompanions, body, note}});
  return out;
}

std::vector<Relay> PetTradeDesk::Entered(int connection, std::uint32_t ownId, bool owner) {
  (owner ? owner_ : partner_) = connection;
  (owner ? ownerId_ : partnerId_) = ownId;
  // The first arrival gets no relays; the second one starts the trade, whichever side it is. Both
  // ids are set by then, as the start body needs them.
  if (owner_ == 0 || partner_ == 0) return {};
  confirmed_[0] = confirmed_[1] = false;
  const fixture::PetFields pet = TradedPet();
  // Only the owner is sent the pet slots and the choice, at 2500 and 2520 ms. The start follows on
  // both sides at 2600 ms, when the owner already has the pet chosen.
  std::vector<Relay> out = {
      {owner_, {kStartMs, kCompanions, fixture::PetSlotsBody({pet}), "pettrade: the owner's pet (183/22)"}},
      {owner_, {kStartMs + 20, kCompanions, fixture::BodyWriter().U8(14).U8(1).Body(), "pettrade: the pet chosen (183/14)"}}};
  const Bytes start = fixture::PetTradeStartBody(static_cast<std::int32_t>(ownerId_), static_cast<std::int32_t>(partnerId_), pet);
  const std::vector<Relay> both = ToBoth(kStartMs + 100, start, "pettrade: the trade starts (183/27)");
  out.insert(out.end(), both.begin(), both.end());
  return out;
}

std::vector<Relay> PetTradeDesk::Request(int connection, std::string_view b) {
  if (b.empty() || (connection != owner_ && connection != partner_)) return {};
  // The side is also the index into confirmed_: 0 for the owner, 1 for the partner.
  const int side = connection == owner_ ? 0 : 1;
  const std::uint32_t who = side == 0 ? ownerId_ : partnerId_;
  const std::string name = side == 0 ? "the owner" : "the partner";
  const auto sub = static_cast<std::uint8_t>(b[0]);
  if (sub == kOffer && b.size() >= 2) {
    const auto kind = static_cast<std::uint8_t>(b[1]);
    std::vector<fixture::PetItem> entries;
    std::string ids;
    // Entries of six bytes follow the subcode and the kind; the sixth byte is not read. A body of
    // 14 bytes gives entries at 2 and 8, and a cut-off entry at the end is ignored.
    for (std::size_t at = 2; at + kOfferBytes <= b.size(); at += kOfferBytes) {
      const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(b[at + i]); };
      const fixture::PetItem e{static_cast<std::uint16_t>(byte(0) | byte(1) << 8), static_cast<std::uint16_t>(byte(2) | byte(3) << 8), byte(4)};
      if (e.id == 0) continue;  // an empty place of the chooser
      entries.push_back(e);
      ids += (ids.empty() ? "" : " ") + std::to_string(e.id);
    }
    // Kind 1 is reported as an offer and any other kind as a withdrawal; the kind itself is passed
    // on unchanged. The body names the sender's id so that both clients can tell whose entries
    // these are.
    return ToBoth(0, fixture::PetTradeEntriesBody(static_cast<std::int32_t>(who), kind, entries), "pettrade: " + name + (kind == 1 ? " offers " : " withdraws ") + ids + " (0x97 0x17, 183/28)");
  }
  if (sub == kMoney && b.size() == 5) {
    const std::uint32_t amount = DWordFrom(b, 1);
    return ToBoth(0, fixture::PetTradeMoneyBody(static_cast<std::int32_t>(who), amount),
                  "pettrade: " + name + " offers " + std::to_string(amount) + " (0x97 0x18, 183/29)");
  }
  if (sub != kStep || b.size() != 2) return {};
  const auto step = static_cast<std::uint8_t>(b[1]);
  if (step == 1) {
    confirmed_[side] = true;
    std::vector<Relay> out = ToBoth(0, fixture::PetTradeStateBody(1, static_cast<std::int32_t>(who)), "pettrade: " + name + " confirms (183/31 1)");
    // Completion needs both flags, so the first confirmation is only told to both. It is timed 20
    // ms after the state, which lets the clients see the second confirmation first.
    if (confirmed_[0] && confirmed_[1]) {
      const std::vector<Relay> done = ToBoth(20, fixture::BodyWriter().U8(30).Body(), "pettrade: completed (183/30)");
      out.insert(out.end(), done.begin(), done.end());
    }
    return out;
  }
  // Any step other than 1 ends here as a cancel and clears both flags: a side that had confirmed
  // must confirm again.
  confirmed_[0] = confirmed_[1] = false;
  return ToBoth(0, fixture::PetTradeStateBody(step, static_cast<std::int32_t>(who)),
                "pettrade: " + name + " cancels (183/31 " + std::to_string(step) + ")");
}

// Only the connection is cleared. A side that returns goes through Entered again, which sets its
// id anew and restarts the trade when the other side is still there.
void PetTradeDesk::Closed(int connection) {
  if (connection == owner_) owner_ = 0;
  if (connection == partner_) partner_ = 0;
}

}  // namespace xv::test_server::pet_trade_scene
