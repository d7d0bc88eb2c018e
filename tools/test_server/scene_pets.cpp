/*
 * Serves three pet scenes: a pet sent on an errand, a pet that exchanges items and money with its
 * owner, and a keeper who hands out pets. In the first two, Scene queues the pet's starting state
 * and AnswerRequest replies to the pet family's subcodes; the keeper's scene starts empty and
 * waits for the talk. Replies are built from constants and the request alone, so nothing carries
 * over from one request to the next.
 */
#include "test_server/scene_pets.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/pet_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_pets.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/server_wire.h"

namespace xv::test_server::pets_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kCompanions = 183, kPetFamily = 0x97;
constexpr std::uint8_t kChoosePet = 14, kCarried = 35, kLeaves = 40, kReturns = 41, kFed = 17, kHealed = 25;
constexpr std::uint8_t kStateRequest = 0x19, kFeed = 0x0D, kHeal = 0x13, kErrandDone = 0x22;
constexpr std::uint8_t kSelling = 1, kSuccess = 1;
constexpr std::int32_t kLongAway = 600000;
constexpr std::uint16_t kCarriedMedicine = 10004;

fixture::PetFields SamplePet() {
  fixture::PetFields pet;
  pet.kind = sample::kSamplePetKind;
  static const Bytes name = fixture::Gbk("小黄");
  pet.gbkName = name;
  return pet;
}

// Little-endian word: 14 27 gives 0x2714 = 10004. It does not check the size; the feeding branch
// admits only bodies of three bytes before it reads at 1.
std::uint16_t PetWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

// The pet has to be known and chosen before its money and items are told, hence the steps 20 ms
// apart. No step here brings the pet back: that happens only when the client asks for the errand's
// end.
ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  const std::vector<fixture::PetItem> carried = {{kCarriedMedicine, 1, 0}, {sample::kSampleStallGoods, 5, 0}};
  scene.steps.push_back({kPetMs, kCompanions, fixture::PetSlotsBody({SamplePet()}), "pets: the kept pet (183/22)"});
  scene.steps.push_back({kPetMs + 20, kCompanions, BodyWriter().U8(kChoosePet).U8(1).Body(), "pets: the pet chosen (183/14)"});
  scene.steps.push_back({kPetMs + 40, kCompanions, fixture::PetMoneyBody(5000, kPetMoneyBefore), "pets: the pet's money (183/39)"});
  scene.steps.push_back({kPetMs + 60, kCompanions, fixture::PetItemsBody(kCarried, carried), "pets: two carried items (183/35)"});
  scene.steps.push_back({kErrandMs, kCompanions, fixture::PetErrandStartBody(kLongAway, kSelling), "pets: a selling errand (183/33)"});
  scene.steps.push_back({kErrandMs + 20, kCompanions, fixture::PetTripBody(kLeaves, static_cast<std::int32_t>(ownId), 1),
                         "pets: the pet leaves (183/40)"});
  return scene;
}

std::vector<items_scene::WorldItem> Items() {
  return {{sample::kSamplePetFood, 1, 0},
          {sample::kSamplePetKindFood, 1, 0},
          {sample::kSampleWrongFood, 1, 0},
          {sample::kSamplePetScroll, sample::kSamplePetScrollUses, sample::kSamplePetScrollUses}};
}

// Each branch tests the subcode together with the exact body size, so a known subcode with a wrong
// length falls through to none. Feeding and healing are answered with success whatever the food or
// the pet's state.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kPetFamily || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  if (sub == kStateRequest && b.size() == 1)
    return Answer{"pets: the pet's state asked (0x97 0x19)",
                  {{0, kCompanions, fixture::PetStateBody(SamplePet()), "pets: the pet's state (183/24)"}}};
  if (sub == kFeed && b.size() == 3)
    return Answer{"pets: food " + std::to_string(PetWordAt(b, 1)) + " given (0x97 0x0D)",
                  {{0, kCompanions, BodyWriter().U8(kFed).U8(kSuccess).Body(), "pets: fed (183/17)"}}};
  if (sub == kHeal && b.size() == 1)
    return Answer{"pets: the pet healed (0x97 0x13)",
                  {{0, kCompanions, BodyWriter().U8(kHealed).U8(kSuccess).Body(), "pets: healed (183/25)"}}};
  // The sale is told at once and the return 20 ms later, so the result is there before the pet is.
  // The sale lists the medicine alone, not the second item that the scene lets the pet carry.
  if (sub == kErrandDone && b.size() == 1)
    return Answer{"pets: the errand's end asked (0x97 0x22)",
                  {{0, kCompanions, fixture::PetErrandDoneBody(kSelling, kPetMoneyAfter, {{kCarriedMedicine, 1, 0}}),
                    "pets: the medicine sold (183/38)"},
                   {20, kCompanions, fixture::PetTripBody(kReturns, static_cast<std::int32_t>(ownId), 1),
                    "pets: the pet comes back (183/41)"}}};
  return std::nullopt;
}

}  // namespace xv::test_server::pets_scene

namespace xv::test_server::pet_bank_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kBankCompanions = 183, kBankPetFamily = 0x97;
constexpr std::uint8_t kPutOn = 28, kTakeOff = 29, kErrand = 0x1E, kSellErrand = 1, kPutAnswer = 36, kTakeAnswer = 37;
constexpr std::uint8_t kMoneyOnto = 31, kMoneyOff = 32, kGrowthPoints = 0x12;
constexpr std::int32_t kBankOwnMoney = 5000;
constexpr std::uint16_t kBankMedicine = 10004;
// Entries here have five bytes, one fewer than the offers of the pet trade scene.
constexpr std::size_t kEntryBytes = 5;

// Differs from the errand scene's pet by its selling skill. The state request must be answered
// with this same pet, or the client would be told of another skill level than at the start.
fixture::PetFields BankPet() {
  fixture::PetFields pet;
  pet.kind = sample::kSamplePetKind;
  static const Bytes name = fixture::Gbk("小黄");
  pet.gbkName = name;
  pet.skillExps[1] = 5;  // the selling skill, level 5
  return pet;
}

// Takes the bytes after the subcodes: two little-endian words and a byte for each entry. Eleven
// bytes give entries at 0 and 5 and leave the last byte unread; fewer than five give an empty
// list.
std::vector<fixture::PetItem> EntriesOf(std::string_view b) {
  std::vector<fixture::PetItem> items;
  for (std::size_t at = 0; at + kEntryBytes <= b.size(); at += kEntryBytes) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(b[at + i]); };
    items.push_back({static_cast<std::uint16_t>(byte(0) | byte(1) << 8), static_cast<std::uint16_t>(byte(2) | byte(3) << 8), byte(4)});
  }
  return items;
}

// Joins the ids with single spaces for the report; an empty list gives an empty text.
std::string IdsOf(const std::vector<fixture::PetItem>& items) {
  std::string ids;
  for (const fixture::PetItem& item : items) ids += (ids.empty() ? "" : " ") + std::to_string(item.id);
  return ids;
}

}  // namespace

// The same opening as the errand scene, from the same start time, but the pet stays at home and
// carries only the medicine.
ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  constexpr int kAt = pets_scene::kPetMs;
  scene.steps.push_back({kAt, kBankCompanions, fixture::PetSlotsBody({BankPet()}), "petbank: the kept pet (183/22)"});
  scene.steps.push_back({kAt + 20, kBankCompanions, BodyWriter().U8(14).U8(1).Body(), "petbank: the pet chosen (183/14)"});
  scene.steps.push_back({kAt + 40, kBankCompanions, fixture::PetMoneyBody(kBankOwnMoney, pets_scene::kPetMoneyBefore),
                         "petbank: the pet's money (183/39)"});
  scene.steps.push_back({kAt + 60, kBankCompanions, fixture::PetItemsBody(35, {{kBankMedicine, 1, 0}}),
                         "petbank: the medicine carried (183/35)"});
  return scene;
}

std::vector<items_scene::WorldItem> Items() { return {{sample::kSamplePetFood, 1, 0}, {sample::kSamplePetKindFood, 1, 0}}; }

// Subcodes are tried one after another and each branch returns. Bodies of variable length need at
// least one byte after their subcodes, while those of fixed length must match exactly.
std::optional<pets_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kBankPetFamily || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  if (sub == 0x19 && b.size() == 1)
    return pets_scene::Answer{"petbank: the pet's state asked (0x97 0x19)",
                              {{0, kBankCompanions, fixture::PetStateBody(BankPet()), "petbank: the pet's state (183/24)"}}};
  // Both directions share one path: the entries start at byte 1 and are sent back as they came,
  // with answer 36 for putting on and 37 for taking off. Whether the pet or the owner really has
  // the items is not checked.
  if ((sub == kPutOn || sub == kTakeOff) && b.size() > 1) {
    const std::vector<fixture::PetItem> items = EntriesOf(b.substr(1));
    const bool on = sub == kPutOn;
    const std::string what = (on ? "items put on " : "items taken off ") + IdsOf(items);
    return pets_scene::Answer{"petbank: " + what + (on ? " (0x97 28)" : " (0x97 29)"),
                              {{0, kBankCompanions, fixture::PetItemsBody(on ? kPutAnswer : kTakeAnswer, items),
                                "petbank: " + what + (on ? " settled (183/36)" : " settled (183/37)")}}};
  }
  // Growth points are only reported, with no steps in reply. Each byte after the subcode is
  // written as a number, so 12 01 03 is reported as "1 3".
  if (sub == kGrowthPoints && b.size() > 1) {
    std::string pairs;
    for (std::size_t i = 1; i < b.size(); ++i) pairs += (i == 1 ? "" : " ") + std::to_string(static_cast<std::uint8_t>(b[i]));
    return pets_scene::Answer{"petbank: growth points " + pairs + " (0x97 0x12)", {}};
  }
  // Money moves: the purses after the move, counted from the sale's pet money.
  if ((sub == kMoneyOnto || sub == kMoneyOff) && b.size() == 5) {
    // The amount is little-endian in bytes 1 to 4, so the loop starts at the highest: E8 03 00 00
    // gives 3 * 256 + 232 = 1000.
    std::int32_t amount = 0;
    for (int i = 4; i >= 1; --i) amount = amount << 8 | static_cast<std::uint8_t>(b[static_cast<std::size_t>(i)]);
    // The sign gives the direction, and one formula serves both. Moving 1000 onto the pet leaves
    // the owner 5000 - 1000 = 4000 and the pet 1000 more; moving it off gives 6000 and 1000 less.
    // The sum stays the same, and every move is counted from the same starting purses.
    const std::int32_t moved = sub == kMoneyOnto ? amount : -amount;
    const std::string what = std::to_string(amount) + (sub == kMoneyOnto ? " onto the pet (0x97 31)" : " off the pet (0x97 32)");
    return pets_scene::Answer{"petbank: money " + what,
                              {{0, kBankCompanions, fixture::PetMoneyBody(kBankOwnMoney - moved, kPetMoneyAfterSale + moved),
                                "petbank: the purses after the move (183/39)"}}};
  }
  // The errand's type sits in byte 1, so the entries start at byte 2. The sale is settled at once,
  // without a trip, and the pet's money after it is fixed whatever was sold.
  if (sub == kErrand && b.size() > 2 && static_cast<std::uint8_t>(b[1]) == kSellErrand) {
    const std::vector<fixture::PetItem> items = EntriesOf(b.substr(2));
    return pets_scene::Answer{"petbank: selling " + IdsOf(items) + " (0x97 0x1E 1)",
                              {{0, kBankCompanions, fixture::PetErrandDoneBody(kSellErrand, kPetMoneyAfterSale, items),
                                "petbank: sold (183/38)"}}};
  }
  return std::nullopt;
}

}  // namespace xv::test_server::pet_bank_scene

namespace xv::test_server::pet_keeper_scene {

// No timed steps: the pets are first told when the keeper's event is fired.
ServerScene Scene() { return ServerScene{std::string(kName), {}}; }

// Offers two pets of one kind that differ in name and tameness, so that the client's list has
// distinct rows. The names are static for the same reason as in the pets above, and the last
// argument marks this list apart from the kept-pet lists, which leave it out.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  static const Bytes first = fixture::Gbk("小黄"), second = fixture::Gbk("小白");
  fixture::PetFields a, b;
  a.kind = b.kind = sample::kSamplePetKind;
  a.gbkName = first;
  b.gbkName = second;
  b.tameness = 20;
  return {ServerRecord(183, fixture::PetSlotsBody({a, b}, true))};
}

// The fetch names the pet by its second byte, which goes into the report as it is. No steps are
// returned, so the client is told nothing further.
std::optional<pets_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  constexpr std::uint8_t kFetch = 0x0B;
  if (code != 0x97 || b.size() != 2 || static_cast<std::uint8_t>(b[0]) != kFetch) return std::nullopt;
  return pets_scene::Answer{"pet-keeper: pet " + std::to_string(static_cast<std::uint8_t>(b[1])) + " fetched (0x97 0x0B)", {}};
}

}  // namespace xv::test_server::pet_keeper_scene
