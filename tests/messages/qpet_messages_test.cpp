// Message 183's Q-pet rows of the carried items (35..39) and of the trips (33, 34, 38, 40..44):
// the two views' scan orders and weights, the request lists replayed, the money, the errand
// results with their notices and flags, the finding marker, the other men's pets and the visits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_places.h"
#include "messages/companion_message.h"
#include "messages/qpet_carried_message.h"
#include "messages/qpet_errand_message.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_player.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Feeds hand-built message bodies through Run to HandleCompanionMessage and checks what they leave
// in the carried-item state, the role's pet record, the live pet, the scene and the notices. The
// first byte of a body picks the row, 0x21 to 0x2c here, and the numbers after it are
// little-endian. SetUp registers the rows and gives the player a pet before a body is run. Most
// tests chain several bodies, and a later step relies on the state the earlier ones left, so their
// order matters.
constexpr std::uint16_t kHeavy = 10001, kLight = 10002;

class QPetMessageTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterQPetItemRows();
    RegisterQPetErrandRows();
    // The two weights differ, so a total tells which item was counted.
    DefineItemRows({{.id = kHeavy, .kind = 20, .weight = 2}, {.id = kLight, .kind = 20, .weight = 1}});
    // The role's record and the live pet given below are separate objects that the rows change
    // separately, so both get the same kind and name.
    RolePetRecord& r = OwnRole().Pets.Records[0];
    r.Kind = 52003;
    r.Name = Bytes("Q");
    r.InUse = 1;
    OwnRole().Pets.CurrentSlot = 1;
    Own().GivePet(52003, "Q");
  }
  void TearDown() override {
    // The port set is shared, so a callback one test installs would still answer in the next.
    CompanionPortSet() = {};
    WorldTest::TearDown();
  }
  void Run(const std::string& body) { HandleCompanionMessage(*StageCtrl(), body); }
  // Five bytes: id, value, extra. Record(10001, 3, 0) gives 11 27 03 00 00, since 10001 is 0x2711.
  static std::string Record(std::uint16_t id, std::uint16_t value, std::uint8_t extra) {
    return std::string{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(value & 0xFF),
                       static_cast<char>(value >> 8), static_cast<char>(extra)};
  }
  static std::string Le32(std::int32_t v) {
    // Shifting the unsigned copy gives the two's-complement bytes of a negative number too: -1
    // becomes FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
  }
  // Hands over the texts without their colours and empties the store, so a check sees just what
  // was shown since the previous call.
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  QPetCarriedState& Carried() { return StageCtrl()->Families.QPet; }
  Tny_Pet& Pet() { return *Own().Pet; }
};

TEST_F(QPetMessageTest, AFullListFillsTheBagAcrossItsPagesAndTheErrandViewAcrossItsColumns) {
  std::string body = "\x23";
  // The value is the record's index i, which makes the scan orders readable: the bag puts it at
  // page i % 4, cell i / 4, and the errand view at column i % 3, row i / 3. Record 99 thus lands
  // in Bag[3][24] and record 100 in Errand[1][33], while the bag's 4 * 25 cells are already full.
  for (int i = 0; i < 101; ++i) body += Record(i == 0 ? 58205 : kHeavy, static_cast<std::uint16_t>(i), 0);
  Run(body);
  const QPetCarriedState& s = Carried();
  EXPECT_EQ(s.Bag[0][0].Id, 58205);
  EXPECT_EQ(s.Bag[1][0].Value, 1) << "cell 0 of every page before cell 1 of the first";
  EXPECT_EQ(s.Bag[0][1].Value, 4);
  EXPECT_EQ(s.Bag[3][24].Value, 99);
  EXPECT_EQ(s.Weight, 99 * 2) << "the 101st record found no bag cell; item 58205 has no row and weighs 0";
  EXPECT_EQ(s.Errand[1][0].Value, 1) << "row 0 of every column before row 1";
  EXPECT_EQ(s.Errand[1][33].Value, 100);
  EXPECT_TRUE(Pet().CarriesBackpack);
  EXPECT_TRUE(OwnRole().Pets.HasItems);
  // A list without records replaces the old one with nothing: both views, the weight and the
  // role's flag are reset.
  Run("\x23");
  EXPECT_EQ(Carried().Weight, 0);
  EXPECT_EQ(Carried().Bag[0][0].Id, 0);
  EXPECT_EQ(Carried().Errand[0][0].Id, 0);
  EXPECT_FALSE(OwnRole().Pets.HasItems);
  EXPECT_THROW(Run("\x23" + Record(kHeavy, 1, 0) + "\x01\x27"), RangeError);
  EXPECT_EQ(Carried().Bag[0][0].Id, kHeavy) << "the whole records before the cut one stay";
}

// An item sits in both views, and removing or marking must reach both. Removal needs id, value and
// extra to agree, so extra 2 misses the item stored with 1; marking finds it by id and value alone
// and writes 9, after which just a removal with 9 hits.
TEST_F(QPetMessageTest, RemovingMatchesTheExtraByteAndMarkingIgnoresIt) {
  AddQPetItem(Carried(), kHeavy, 5, 1);
  RemoveQPetItem(Carried(), kHeavy, 5, 2);
  EXPECT_EQ(Carried().Bag[0][0].Id, kHeavy);
  SetQPetItemState(Carried(), kHeavy, 5, 9);
  EXPECT_EQ(Carried().Bag[0][0].Extra, 9);
  EXPECT_EQ(Carried().Errand[0][0].Extra, 9);
  RemoveQPetItem(Carried(), kHeavy, 5, 9);
  EXPECT_EQ(Carried().Bag[0][0].Id, 0);
  EXPECT_EQ(Carried().Errand[0][0].Id, 0);
}

TEST_F(QPetMessageTest, PuttingAndTakingReplayTheRememberedListThenApplyTheAnswer) {
  // The remembered list names the light item and the answer the heavy one, so the checks can tell
  // which list feeds the role's items and which the pet's bag.
  Carried().RememberedLists[QPetCarriedState::kPut] = Record(kLight, 1, 0);
  // No records after the code means the request failed.
  Run("\x24");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("将物品放于宠物身上失败"_gbk)});
  EXPECT_FALSE(Carried().RememberedLists[QPetCarriedState::kPut].empty()) << "a failure keeps the list";
  Run("\x24" + Record(kHeavy, 3, 0));
  EXPECT_TRUE(Carried().RememberedLists[QPetCarriedState::kPut].empty());
  EXPECT_EQ(OwnRole().ItemList(3).Entries[0].ItemId, kLight) << "the remembered item given back";
  EXPECT_EQ(Carried().Bag[0][0].Id, kHeavy);
  // The weight is 2, the heavy item alone: replaying the remembered list adds nothing to the pet's
  // load.
  EXPECT_EQ(Carried().Weight, 2);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("已成功将物品放于宠物身上"_gbk)});
  Run("\x25" + Record(kHeavy, 3, 0));
  EXPECT_EQ(Carried().Bag[0][0].Id, 0);
  EXPECT_EQ(Carried().Weight, 0);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("已成功从宠物身上取回物品"_gbk)});
  Run("\x25");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("将宠物身上物品取回失败"_gbk)});
}

TEST_F(QPetMessageTest, MoneyMovedShowsItsNoticeOnlyWhileThePetBankExists) {
  // The role's own money comes first, the pet's second. Both are stored although no bank port is
  // installed yet.
  Run("\x27" + Le32(900) + Le32(100));
  EXPECT_EQ(OwnRole().Money, 900u);
  EXPECT_EQ(OwnRole().CurPetMoney(), 100);
  EXPECT_TRUE(Notes().empty());
  CompanionPortSet().petBankExists = [] { return true; };
  Run("\x27" + Le32(800) + Le32(200));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("宠物金额存取成功"_gbk)});
}

TEST_F(QPetMessageTest, TripsStartByKind) {
  const struct {
    std::uint8_t kind;
    std::string_view note;
  } cases[] = {{1, "你的宠物正在贩卖物品"_gbk}, {99, "你的宠物正在游玩"_gbk}, {150, "你的宠物正在修行"_gbk}, {98, {}}};
  // The body carries a 32-bit time and then the kind. Kind 98 starts none of the three trips, yet
  // the time and the scene's action tick are still set.
  for (const auto& c : cases) {
    // A fresh pet for each kind, so a flag raised by the previous trip cannot decide the next
    // check.
    Own().RemovePet();
    Own().GivePet(52003, "Q");
    Run("\x21" + Le32(5000) + std::string(1, static_cast<char>(c.kind)));
    const std::vector<Bytes> notes = Notes();
    // An empty note in the table means no notice at all, not one notice with empty text.
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)}) << int(c.kind);
    EXPECT_EQ(Pet().WorkDoneBefore, 5000);
    EXPECT_EQ(Pet().WorkFlags[0], c.kind == 1);
    EXPECT_EQ(Pet().PlayAllowed && Pet().Playing, c.kind == 99);
    EXPECT_EQ(Pet().LongErrand, c.kind == 150);
    EXPECT_EQ(OwnRole().Pets.Out, c.kind == 150);
    EXPECT_EQ(Scene().PetActionTick, FrameClock);
  }
}

TEST_F(QPetMessageTest, ErrandResultsChangeTheCarriedItemsAndMoneyAndClearTheTrip) {
  // The result carries the pet's new total, and the sale notice shows the difference: 1500 - 1000
  // = 500. The old total must therefore be known beforehand.
  OwnRole().SetCurPetMoney(1000);
  AddQPetItem(Carried(), kHeavy, 1, 0);
  // Trip flags are raised by hand so that their clearing by the result can be seen.
  Pet().WorkFlags[0] = true;
  Pet().PlayAllowed = Pet().Playing = true;
  // After the code come the errand number, the result (1 for success), the new money and the item
  // records. Errand 1 removes the listed items, errand 2 adds them and errand 4 rewrites their
  // extra byte.
  Run("\x26\x01\x01" + Le32(1500) + Record(kHeavy, 1, 0));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Q宝卖掉物品带回来"_gbk) + "500" + Bytes("元。"_gbk)});
  EXPECT_EQ(OwnRole().CurPetMoney(), 1500);
  EXPECT_EQ(Carried().Bag[0][0].Id, 0);
  EXPECT_TRUE(Pet().GoodSpirits);
  EXPECT_FALSE(Pet().WorkFlags[0] || Pet().PlayAllowed || Pet().Playing);
  Run("\x26\x02\x01" + Le32(1200) + Record(kLight, 4, 0));
  EXPECT_EQ(Carried().Bag[0][0].Id, kLight);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Q宝购买物品回来了。"_gbk)});
  Run("\x26\x04\x01" + Le32(1200) + Record(kLight, 4, 7));
  EXPECT_EQ(Carried().Bag[0][0].Extra, 7);
  Run("\x26\x05\x02");
  // The notices were not drained after errand 4, so only the last one is compared.
  EXPECT_EQ(Notes().back(), Bytes("Q宝送东西失败！"_gbk));
  EXPECT_FALSE(Pet().GoodSpirits);
  Pet().WorkFlags[3] = true;
  Run("\x26\x07");
  EXPECT_TRUE(Notes().empty()) << "an errand without a row shows nothing";
  EXPECT_FALSE(Pet().WorkFlags[3]) << "and still ends the trip";
  EXPECT_THROW(Run("\x26\x03\x01" + Le32(-1)), RangeError);
}

TEST_F(QPetMessageTest, FindingAPersonSetsTheMarkerUnlessAtSea) {
  // The notice takes the found person's name from the player manager by id, so player 321 must
  // exist before the first result arrives.
  Tqe_PlayerManager& players = CreatePlayerManager();
  players.PlayerAt(players.AddPlayer(321))->SetName("Ann");
  // The body after the id is a 16-bit map and two 32-bit coordinates; map 9122 goes out as A2 23.
  const auto find = [&](std::uint16_t map) {
    Run("\x26\x06\x01" + Le32(321) + std::string{static_cast<char>(map & 0xFF), static_cast<char>(map >> 8)} + Le32(40) +
        Le32(50));
  };
  find(9122);
  // At sea the sent 40 and 50 are dropped and the marker is put at -2000, -2000.
  EXPECT_EQ(std::pair(Scene().TracedX, Scene().TracedY), std::pair(-2000, -2000));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("你的宠物已成功找到"_gbk) + "Ann" +
                                        Bytes("行踪  但此人正在海外 位置将不会显示于地图"_gbk)});
  find(9519);
  EXPECT_EQ(std::pair(Scene().TracedX, Scene().TracedMap), std::pair(40, std::uint16_t{9519}));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("你的宠物已成功找到"_gbk) + "Ann" + Bytes("行踪  此人正在"_gbk) +
                                        Bytes(VillageNames[6]) + Bytes("的耕种区"_gbk)});
  // Result 3 needs no id or place: the notice is fixed text.
  Run("\x26\x06\x03");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("你要找的人跟你同场景"_gbk)});
  DestroyPlayerManager();
}

TEST_F(QPetMessageTest, OtherMensPetsLeaveAndReturnAndVisitsAreToldTwice) {
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  other.GivePet(52001, "B");
  // The work flag keeps the outing notice back at first; PlayAllowed stays set for the later step
  // that expects the pet to play.
  Pet().WorkFlags[2] = true;
  Pet().PlayAllowed = true;
  // The explicit length keeps the zero byte, at which a plain literal would end.
  Run("\x28" + Le32(500) + std::string("\x01\x00", 2));
  EXPECT_TRUE(Notes().empty()) << "the own pet is on an errand: no outing notice";
  EXPECT_TRUE(other.Pet->Out);
  Run("\x29" + Le32(500) + std::string("\x01\x00", 2));
  EXPECT_FALSE(other.Pet->Out);
  EXPECT_TRUE(other.Pet->ComingBack);
  Run(std::string("\x2a", 1) + Le32(500) + "\x01\x64");
  EXPECT_TRUE(other.Pet->Far && other.Pet->LongErrand);
  // With both bytes zero the pet is taken off the man instead of being marked as coming back.
  Run("\x29" + Le32(500) + std::string(2, '\0'));
  EXPECT_EQ(other.Pet, nullptr);
  Pet().WorkFlags = {};
  // Nobody has id 999, yet the notice appears: it concerns the player's own pet, which is free now
  // that its work flags are cleared.
  Run("\x28" + Le32(999) + std::string("\x01\x00", 2));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Q宝出去游玩了......."_gbk)});
  EXPECT_TRUE(Pet().Playing);
  Run("\x2c" + Le32(777) + "\x03");
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes(), Bytes()})) << "an unknown player and kind 3: the bare name twice";
  EXPECT_EQ(Own().FaceRequest, 1);
  Run("\x2b");
  EXPECT_TRUE(Pet().LongErrand);
  // Result 2 reports failed practice and ends the long errand that 0x2b had just begun.
  Run("\x22\x02");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Q宝修行失败"_gbk)});
  EXPECT_FALSE(Pet().LongErrand);
  // Success adds a second byte, the skill reached, whose name completes the notice.
  Run("\x22\x01\x02");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Q已成功修练到"_gbk) + Bytes("购买物品技能"_gbk)});
}

}  // namespace
}  // namespace xv::test
