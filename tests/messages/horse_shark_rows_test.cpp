// Message 172's horse, shark, arena and race rows: the own horse's food and its notices, other
// riders' horses by record, the shark record and its changes, and the routing of the arena and
// race rows by whether a race runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "family_test_support.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "messages/horse_shark_message.h"
#include "messages/pet_shark_record.h"
#include "world/characters/qe_horse.h"
#include "world/characters/qe_man_manager.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
using fixture::HorseSharkBody;

class HorseSharkRowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    HorseSharkRouter().Clear();
    RegisterHorseSharkRows();
    PetShark().Clear();
  }
  void TearDown() override {
    HorseSharkRouter().Clear();
    ResetSharkMessagePorts();
    PetShark().Clear();
    FamilyTest::TearDown();
  }
  void Row(std::uint8_t sub, const Bytes& fields) { HandleHorseAndSharkMessage(Ctrl(), HorseSharkBody(sub, fields)); }
  Tqe_Man& Rider(std::int32_t id) { return *ManManager()->ManAt(ManManager()->AddMan(id)); }
  // The own man on a horse whose record has this kind byte and maximum food.
  void OwnHorse(std::uint8_t kindByte, std::uint16_t maxFood) {
    OwnRole().RideRecord.KindByte = kindByte;
    OwnRole().RideRecord.ValueB = maxFood;
    Own().AttachHorse(static_cast<std::uint8_t>(kindByte - 1));
  }
};

TEST_F(HorseSharkRowsTest, OwnHorseFood) {
  struct Case {
    std::uint8_t kindByte;
    std::uint16_t food;
    const char* note;  // none: ""
    bool keepsHorse;
  };
  for (const Case c : {Case{2, 9, "马儿快饿死了", true}, Case{2, 10, "", true}, Case{5, 0, "马儿回马厩", false},
                       Case{2, 0, "马儿死亡", false}}) {
    SCOPED_TRACE(c.food);
    services.Notes.clear();
    OwnHorse(c.kindByte, 100);
    Row(4, BodyWriter().U16(c.food).Body());
    EXPECT_EQ(Notes(), c.note[0] ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    EXPECT_EQ(static_cast<bool>(Own().Horse), c.keepsHorse);
    EXPECT_EQ(OwnRole().RideRecord.ValueA, c.food);
  }
}

TEST_F(HorseSharkRowsTest, HorseRecordsSkipRidersNotOnTheMapAndCutRecords) {
  Tqe_Man& first = Rider(601);
  Tqe_Man& last = Rider(603);
  const Bytes records = fixture::HorseRecords({{601, 0, 3, "Bay"}, {602, 0, 2, "Gone"}, {603, 2, 0, ""}});
  last.AttachHorse(1);
  Row(7, records + records.substr(0, 9));
  ASSERT_TRUE(first.Horse);
  EXPECT_EQ(first.Horse->Name, "Bay");
  EXPECT_FALSE(last.Horse);
  EXPECT_THROW(Row(6, BodyWriter().U32(601).Body()), RangeError);
  Row(6, BodyWriter().U32(601).U8(0).Body());
  EXPECT_FALSE(first.Horse);
}

TEST_F(HorseSharkRowsTest, StableNoticesAndTheOwnJump) {
  Row(10, Bytes("Bay"));
  Row(12, BodyWriter().U8(30).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"马厩中的马儿 Bay 老死", "马儿正在休息，需30秒才能领"}));
  // Another rider's jump carries no value; the own one's sets attribute 27.
  Rider(601);
  Row(11, BodyWriter().U32(601).U16(10).U16(10).U16(20).U16(20).Body());
  Row(11, BodyWriter().U32(kOwnId).U16(10).U16(10).U16(20).U16(20).U32(345).Body());
  EXPECT_EQ(OwnRole().InnerForce, 345);
}

TEST_F(HorseSharkRowsTest, SharkRecordAndItsChanges) {
  EXPECT_FALSE(PetShark().Owned());
  EXPECT_THROW(Row(14, fixture::SharkRecord({.name = "Fin"}).substr(0, 73)), RangeError);
  EXPECT_FALSE(PetShark().Owned());
  Row(14, fixture::SharkRecord({.name = "Fin", .satiety = 9, .training = 100, .points = 1}));
  EXPECT_TRUE(PetShark().Owned());
  EXPECT_EQ(PetShark().Name(), "Fin");
  int refreshed = 0;
  SharkMessagePortSet().refreshSharkWindow = [&refreshed] { ++refreshed; };
  // The same training: no notice, the counts still taken; a rise over the 16-bit edge.
  Row(15, BodyWriter().U16(100).U8(3).U8(2).Body());
  Row(19, BodyWriter().U16(5).U8(4).U8(6).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"训练度上升65441"});
  EXPECT_EQ(PetShark().TrainingsToday(), 3);
  EXPECT_EQ(PetShark().GamesToday(), 4);
  EXPECT_EQ(PetShark().Points(), 6);
  Row(20, Bytes("ABCDEFGHIJKLMNOPQRS"));
  EXPECT_EQ(PetShark().Name(), "ABCDEFGHIJKLMNOP");
  Row(22, BodyWriter().U8(1).U8(2).U8(3).U8(4).U8(9).Body());
  EXPECT_EQ(PetShark().Attribute(3), 4);
  Row(18, BodyWriter().U8(40).Raw(Bytes(8, '\x01')).Body());
  EXPECT_EQ(PetShark().Satiety(), 40);
  EXPECT_EQ(refreshed, 4);
  int closed = 0;
  SharkMessagePortSet().closeSharkWindow = [&closed] { ++closed; };
  Row(21, {});
  EXPECT_FALSE(PetShark().Owned());
  EXPECT_EQ(closed, 1);
}

TEST_F(HorseSharkRowsTest, ArenaAndRaceRowsFollowTheRace) {
  bool running = true;
  std::vector<std::string> calls;
  SharkMessagePorts& ports = SharkMessagePortSet();
  ports.raceRunning = [&running] { return running; };
  ports.arenaMessage = [&calls](std::uint8_t sub, std::string_view) { calls.push_back("arena " + std::to_string(sub)); };
  ports.raceMessage = [&calls](std::uint8_t sub, std::string_view rest) {
    calls.push_back("race " + std::to_string(sub) + " " + std::to_string(rest.size()));
  };
  ports.closeArenaForRace = [&calls] { calls.push_back("close arena"); };
  Row(23, Bytes("x"));
  Row(28, Bytes("ab"));
  running = false;
  Row(31, Bytes("x"));
  Row(23, Bytes("x"));
  Row(28, Bytes("abc"));
  EXPECT_EQ(calls, (std::vector<std::string>{"race 28 2", "arena 23", "close arena", "race 28 3"}));
}

TEST_F(HorseSharkRowsTest, MoneyAndAHandedItem) {
  NameItem(40001, 40, "石头");
  ItemTable[40].kind = 20;
  Row(50, BodyWriter().U32(7000).Body());
  Row(53, BodyWriter().U16(40001).U16(2).U8(1).Body());
  EXPECT_EQ(OwnRole().TradeableMoney, 7000);
  EXPECT_EQ(OwnRole().ItemList(3).Count, 1);
}

// A body that ends inside a 16- or 32-bit field takes the bytes present with the missing high
// bytes 0; only a field with no byte left ends the message.
TEST_F(HorseSharkRowsTest, AFieldCutShortTakesItsMissingHighBytesAsZero) {
  OwnHorse(2, 100);
  Row(4, BodyWriter().U8(9).Body());  // the food's high byte is missing
  EXPECT_EQ(Notes(), (std::vector<std::string>{"马儿快饿死了"}));
  EXPECT_EQ(OwnRole().RideRecord.ValueA, 9);
  // 601 fits the two bytes present.
  Tqe_Man& rider = Rider(601);
  rider.AttachHorse(1);
  rider.Horse->Name = "Bay";
  Row(2, BodyWriter().U16(601).Body());
  ASSERT_TRUE(rider.Horse);
  EXPECT_TRUE(rider.Horse->Name.empty());
  Row(5, BodyWriter().U16(601).U8(0).Body());
  EXPECT_FALSE(rider.Horse);
  Row(11, BodyWriter().U32(kOwnId).U16(10).U16(10).U16(20).U16(20).U16(345).Body());
  EXPECT_EQ(OwnRole().InnerForce, 345);
  Row(50, BodyWriter().U16(7000).Body());
  EXPECT_EQ(OwnRole().TradeableMoney, 7000);
  // The training value cut: its daily count has no byte left, so nothing changes.
  EXPECT_THROW(Row(15, BodyWriter().U8(100).Body()), RangeError);
  EXPECT_EQ(PetShark().Training(), 0);
}

}  // namespace
}  // namespace xv::test
