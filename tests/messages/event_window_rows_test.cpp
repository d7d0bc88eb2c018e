// Message 169's rows that set single values of other subsystems: card trade results, character
// marks, server names, the bar's art slots, the zodiac guess and small states.
#include "messages/event_window_rows.h"

#include <memory>

#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "screens/qe_control_form.h"
#include "support/core/kf_file_writer.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// The tests send one row each and read the state it changed. The control form is created once and
// kept, so its art slots are emptied before each test; the four art names loaded here are what the
// slots look up by id.
class EventWindowRowsTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    if (ControlForm() == nullptr) CreateControlForm();
    ControlForm()->BarArts = {};
    SetKFManager(std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes({{1001, "AA"}, {1002, "BB"}, {1003, "CC"}, {1004, "DD"}})),
                                                 std::vector<KFLearnRecord>{}, std::vector<KFAttrRecord>{}));
  }
  void TearDown() override {
    DestroyKFManager();
    EventFamilyTest::TearDown();
  }
  void Event(std::uint8_t sub, const BodyWriter& rest) { HandleEventMessage(Bytes(1, static_cast<char>(sub)) + rest.Body()); }
};

TEST_F(EventWindowRowsTest, CardTradeResults) {
  struct Case {
    std::uint8_t sub, result;
    std::vector<std::string> notes;
  } cases[] = {{106, 1, {"储值卡贩卖成功"}}, {106, 5, {"卖卡数量超过1张"}}, {107, 2, {"取消贩卖储值卡失败"}},
               {108, 1, {"购买储值卡成功"}}};
  for (const Case& c : cases) {
    Event(c.sub, BodyWriter().U8(c.result));
    EXPECT_EQ(TakeNotes(), c.notes) << int(c.sub) << "/" << int(c.result);
  }
  // Each sub-code has its own range of results: 5 is good for 106, while 3 is already too high for
  // 107. A result outside the range throws before a notice is shown.
  for (auto [sub, result] : {std::pair<int, int>{106, 0}, {106, 6}, {107, 3}, {108, 0}}) {
    EXPECT_THROW(Event(static_cast<std::uint8_t>(sub), BodyWriter().U8(static_cast<std::uint8_t>(result))), RangeError);
    EXPECT_TRUE(TakeNotes().empty());
  }
}

TEST_F(EventWindowRowsTest, MarksReachOnlyCharactersOnTheMap) {
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  // Records of id and mark are applied one by one. Nobody on the map has id 9999, so that record
  // is passed over and the one behind it still reaches the own man, 77.
  Event(109, BodyWriter().I32(500).U8(4).I32(9999).U8(7).I32(77).U8(2));
  Event(187, BodyWriter().I32(500).U8(5));
  Event(188, BodyWriter().I32(500).U8(6));
  // Each sub-code owns one mark: 109 writes the first, 187 the second and 188 the third, leaving
  // the others as they are.
  EXPECT_EQ(other.EventMarks, (std::array<std::uint8_t, 3>{4, 5, 6}));
  EXPECT_EQ(Own().EventMarks[0], 2);
  // A negative id or a cut record ends the list; the records before it stay.
  EXPECT_THROW(Event(109, BodyWriter().I32(77).U8(9).I32(-5).U8(1)), RangeError);
  EXPECT_THROW(Event(188, BodyWriter().I32(500).U8(8).I32(77)), RangeError);
  EXPECT_EQ(Own().EventMarks[0], 9);
  EXPECT_EQ(other.EventMarks[2], 8);
}

TEST_F(EventWindowRowsTest, ServerNamesOfKnownPlayers) {
  AddPlayer(1001, "甲");
  Event(193, BodyWriter().I32(1001).FixedName("east", 15).I32(4242).FixedName("west", 15));
  EXPECT_EQ(PlayerOfId(1001)->ServerName, "east");
  // The manager keeps a server name too, and the record of the unknown player 4242 does not
  // replace it with "west".
  EXPECT_EQ(PlayerManager()->ServerName, "east");
  // The four letters are all there, but the fixed field is shorter than its full width, so the
  // record is refused and the old name stays.
  EXPECT_THROW(Event(193, BodyWriter().I32(1001).U8(4).Raw("nort")), RangeError);
  EXPECT_EQ(PlayerOfId(1001)->ServerName, "east");
}

TEST_F(EventWindowRowsTest, BarArtSlotsKeepTheirArtsAndDropAFourth) {
  Event(194, BodyWriter().I32(1001).U16(1).I32(10).I32(1002).U16(2).I32(20).I32(1003).U16(3).I32(30));
  // All three slots are taken, so 1004 finds no place and is dropped without an error. 1002
  // already has a slot and gets its new values there, 7 and 70.
  Event(194, BodyWriter().I32(1004).U16(4).I32(40).I32(1002).U16(7).I32(70));
  // A reference, so the checks after the next message see the changed slots.
  const auto& slots = ControlForm()->BarArts;
  EXPECT_EQ(slots[0].ArtId, 1001);
  EXPECT_EQ(slots[1].Value, 7);
  EXPECT_EQ(slots[1].Value2, 70);
  EXPECT_EQ(slots[1].Name, "BB");
  EXPECT_EQ(slots[2].ArtId, 1003);
  // A freed slot takes the next new art.
  ControlForm()->BarArts[0] = {};
  Event(194, BodyWriter().I32(1004).U16(4).I32(40));
  EXPECT_EQ(slots[0].ArtId, 1004);
  EXPECT_EQ(slots[0].Name, "DD");
}

TEST_F(EventWindowRowsTest, ZodiacGuess) {
  std::vector<int> draws;
  EventPortSet().showZodiacDraw = [&draws](std::uint8_t sign) { draws.push_back(sign); };
  Event(212, BodyWriter().U8(1).U8(0));
  Event(212, BodyWriter().U8(1).U8(5));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"签注失败或没有签注", "签注:祥『龙』献瑞"}));
  EXPECT_THROW(Event(212, BodyWriter().U8(1).U8(13)), RangeError);
  // The same 13 that throws as a guess is passed over without an error as a draw; only 12 reaches
  // the port.
  Event(212, BodyWriter().U8(2).U8(13));
  Event(212, BodyWriter().U8(2).U8(12));
  EXPECT_EQ(draws, std::vector<int>{12});
  Event(212, BodyWriter().U8(3));
  Event(212, BodyWriter().U8(4).U8(1));
  EXPECT_EQ(Role()->Events.OwnFlags, 1);
  EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(EventWindowRowsTest, SmallStates) {
  Event(195, BodyWriter());
  EXPECT_EQ(Ctrl().Commute().ModeFlag, 1);
  // SetUp destroyed the command form, so this call makes one exist before 116 fills its values.
  CommandForm();
  Event(116, BodyWriter().U16(3).U16(4).U16(5));
  EXPECT_EQ(CommandForm().ThreeTurnValues, (std::array<std::uint16_t, 3>{3, 4, 5}));
  // Set to 1 first, so that the 0 checked below can only come from the message.
  SceneCtrl()->EffectRunning = 1;
  Event(113, BodyWriter());
  EXPECT_EQ(SceneCtrl()->EffectRunning, 0);
}

}  // namespace
}  // namespace xv::test
