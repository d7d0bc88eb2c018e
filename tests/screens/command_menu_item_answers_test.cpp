// The command menu's answers to item uses and NPC questions: the firework items (the sky show,
// the character firework with the menu's text and the ground firework at the mouse, each told to
// the men around the own man in message 142), the ring question's pick, the divorce and the end
// of the command cursor mode.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "screen_fixtures.h"
#include "screens/qe_command_form.h"
#include "ui/qe_cursor.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"

namespace xv {
namespace {

using fixture::BodyWriter;

using namespace xv::literals;

// Drives the command form through its public calls while lambdas stand in for the menu's ports,
// recording what the form asks for and returning fixed answers. A test calls the form, then
// compares the log, the notes and the records taken from the stage control's connection. The form,
// the stage control, the game set and the ports are global, so each test builds them and tears
// them down again. Tests steer the answers by changing members or by replacing a port.
class CommandMenuFireworksTest : public ::testing::Test {
 protected:
  CommandMenuFireworksTest() {
    CommandMenuPortSet() = {};
    CommandMenuPorts& p = CommandMenuPortSet();
    // The expected messages and the search rectangle are worked out from this point: 1000 - 500 =
    // 500 on the left, 2000 + 400 = 2400 at the bottom.
    p.ownPosition = [] { return std::pair<std::int32_t, std::int32_t>{1000, 2000}; };
    p.manIdsIn = [this](std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
      rects.push_back({left, top, right, bottom});
      // The second id has four different bytes, so a wrong byte order in message 142 shows up in
      // the comparison.
      return std::vector<std::uint32_t>{7, 0x01020304};
    };
    p.random = [this](int bound) {
      bounds.push_back(bound);
      // With the draw fixed at 2, the random byte of a sky or ground firework is 1 + 2 = 3.
      return 2;
    };
    p.startSkyFirework = [this](int kind) { log.push_back("sky " + std::to_string(kind)); };
    p.startGroundFirework = [this](int kind, int style) {
      log.push_back("ground " + std::to_string(kind) + " " + std::to_string(style));
      // The ground firework's message carries this returned point and not the own man's position.
      return groundPoint;
    };
    p.launchCharacterFirework = [this](std::int32_t x, std::int32_t y, std::string_view text) {
      log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
      // This result fills the place that the draw fills for the other fireworks, hence 4 and not 3
      // in the character's message; 0 stops the message.
      return textStyle;
    };
    CreateGameSet();
    ctrl = &CreateStageCtrl({});
    ctrl->EnterStage(kStageLogin);
    form = &CommandForm();
    form->FireworkText = "Hi";
  }
  ~CommandMenuFireworksTest() override {
    // Teardown runs in the reverse order of creation. The ports are cleared as well because their
    // lambdas hold this fixture's address, which is dead once the test ends.
    DestroyCommandForm();
    DestroyStageCtrl();
    DestroyGameSet();
    CommandMenuPortSet() = {};
  }
  // Taking empties the list, so each comparison sees just what was sent since the last call.
  std::vector<Bytes> TakeSent() { return test::TakeSent(ctrl->Commute()); }
  // Message 142 as the use sends it: the ids 7 and 0x01020304 around the own man.
  static Bytes Firework(int kind, int itemId, int x, int y, int random, int effect, std::string_view text = {}) {
    // 0x0506 and 9 repeat the item values that the tests pass to UseFireworkItem, in bytes 4 to 6.
    // The 2 before the ids matches the two men the port returns, and the text follows at the end
    // with no length of its own.
    return BodyWriter()
        .U8(0x8E)
        .U8(static_cast<std::uint8_t>(kind))
        .U16(static_cast<std::uint16_t>(itemId))
        .U16(0x0506)
        .U8(9)
        .I32(x)
        .I32(y)
        .U8(static_cast<std::uint8_t>(random))
        .U8(static_cast<std::uint8_t>(effect))
        .U8(2)
        .I32(7)
        .I32(0x01020304)
        .Raw(text)
        .Body();
  }

  // Declared first, so it is destroyed last, after the services and the recorded data.
  test::ScreensScope scope;
  test::RecordingStageServices services;
  Tqe_StageCtrl* ctrl = nullptr;
  Tqe_CommandForm* form = nullptr;
  std::vector<std::array<std::int32_t, 4>> rects;
  std::vector<int> bounds;
  std::vector<std::string> log;
  std::pair<std::int32_t, std::int32_t> groundPoint{300, 400};
  std::int32_t textStyle = 4;
};

// Covers both ends of the item range 37006 to 37015 and the ids just outside it. The ground kind
// is the id less 37006 (37011 gives 5) and the sky kind is the id less 37012 (37015 gives 3). The
// message's kind byte is 5 for the sky, 2 for the character and 1 for the ground.
TEST_F(CommandMenuFireworksTest, EachItemRangeStartsItsShowAndTellsTheMenAround) {
  struct Case {
    const char* what;
    std::uint16_t itemId;
    std::vector<std::string> log;
    std::vector<Bytes> sent;
  };
  // c = 1 + the draw 2; the sky kind 1..3, the ground kind 0..5 and the character kind 6.
  const Case cases[] = {
      {"sky 37013", 37013, {"sky 1"}, {Firework(5, 37013, 1000, 2000, 3, 1)}},
      {"sky 37015", 37015, {"sky 3"}, {Firework(5, 37015, 1000, 2000, 3, 3)}},
      {"character", 37012, {"text 1000,2000 Hi"}, {Firework(2, 37012, 1000, 2000, 4, 6, "Hi")}},
      {"ground 37006", 37006, {"ground 0 3"}, {Firework(1, 37006, 300, 400, 3, 0)}},
      {"ground 37011", 37011, {"ground 5 3"}, {Firework(1, 37011, 300, 400, 3, 5)}},
      {"below the range", 37005, {}, {}},
      {"above the range", 37016, {}, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    form->UseFireworkItem(c.itemId, 0x0506, 9);
    EXPECT_EQ(log, c.log) << c.what;
    EXPECT_EQ(TakeSent(), c.sent) << c.what;
  }
  // Stops the test here if no search was made, since back() on an empty vector is undefined.
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back(), (std::array<std::int32_t, 4>{500, 1600, 1500, 2400})) << "500 across, 400 down either side";
  EXPECT_EQ(bounds.back(), 5) << "c is 1 + a draw of 0..4";
}

// The message depends on what the start of the firework returns. A style of 0 stops the
// character's message, and a ground point with x or y at 0 or below stops the ground's, though
// that firework has already started by then.
TEST_F(CommandMenuFireworksTest, BusySlotsOrAPointOutsideTheMapSendNothing) {
  textStyle = 0;  // the eleventh character firework
  form->UseFireworkItem(37012, 0x0506, 9);
  EXPECT_TRUE(TakeSent().empty());

  const std::pair<std::int32_t, std::int32_t> outside[] = {{0, 400}, {300, 0}, {-5, 10}};
  for (const auto& point : outside) {
    groundPoint = point;
    log.clear();
    form->UseFireworkItem(37008, 0x0506, 9);
    EXPECT_EQ(log, std::vector<std::string>{"ground 2 3"}) << "the firework is shown all the same";
    EXPECT_TRUE(TakeSent().empty()) << point.first << "," << point.second;
  }
  // The smallest point that is still told to others; the effect is 37008 - 37006 = 2.
  groundPoint = {1, 1};
  form->UseFireworkItem(37008, 0x0506, 9);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Firework(1, 37008, 1, 1, 3, 2)});
}

// The ring question: the pick must be another character on the map closer than 110; the own ring
// slot must not hold a summoning ring, and only a carried summoning ring asks. Message 155 goes
// out raw; the cursor's action ends in every case.
TEST_F(CommandMenuFireworksTest, TheRingQuestionAsksANearbyCharacterForTheCarriedRing) {
  constexpr std::int64_t kOwn = 5000, kOther = 0x01020304;
  // The ports below capture these locals by reference, so each case changes the answers by
  // assignment without installing the ports again.
  std::int64_t under = kOther;
  std::pair<std::int32_t, std::int32_t> otherAt{1109, 2000};
  bool otherOnMap = true;
  std::uint16_t worn = 0;
  CommandMenuPorts& p = CommandMenuPortSet();
  p.ownCharacterId = [] { return kOwn; };
  p.characterUnderMouse = [&under] { return under; };
  p.manPosition = [&](std::int64_t id) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    if (id == kOwn) return std::pair<std::int32_t, std::int32_t>{1000, 2000};
    if (id == kOther && otherOnMap) return otherAt;
    return std::nullopt;
  };
  p.ownRingItem = [&worn] { return worn; };
  // One expected message serves all sending cases because each of them carries item 23046 and
  // picks the same character.
  const Bytes asked = BodyWriter().U8(155).U8(51).I32(kOther).U16(23046).Body();
  const std::string_view sentNote = "询问讯息已送出，请耐心等候"_gbk, farNote = "距离太远"_gbk;
  struct Case {
    const char* what;
    std::int64_t under;
    std::pair<std::int32_t, std::int32_t> otherAt;
    bool onMap;
    std::uint16_t worn, carried;
    bool sent;
    std::string_view note;
  };
  // The distance is a straight line: 66 and 88 give the square root of 4356 + 7744 = 12100, which
  // is 110 and refused, though each axis alone is below the limit. 1000 - 891 = 109 shows that the
  // sign does not matter. Distance is the one refusal with a note; the others are silent.
  const Case cases[] = {
      {"dx 109 asks", kOther, {1109, 2000}, true, 0, 23046, true, sentNote},
      {"dx 110 is too far", kOther, {1110, 2000}, true, 0, 23046, false, farNote},
      {"dx 66, dy 88: 110 again", kOther, {1066, 2088}, true, 0, 23046, false, farNote},
      {"left and up", kOther, {891, 2000}, true, 0, 23046, true, sentNote},
      {"no one picked", 0, {1000, 2000}, true, 0, 23046, false, {}},
      {"the own man", kOwn, {1000, 2000}, true, 0, 23046, false, {}},
      {"not on the map", kOther, {1000, 2000}, false, 0, 23046, false, {}},
      {"a summoning ring worn", kOther, {1050, 2000}, true, 23045, 23046, false, {}},
      {"no summoning ring carried", kOther, {1050, 2000}, true, 0, 23047, false, {}},
  };
  for (const Case& c : cases) {
    under = c.under;
    otherAt = c.otherAt;
    otherOnMap = c.onMap;
    worn = c.worn;
    services.Notes.clear();
    Tqe_Cursor& cursor = *GameCursor();
    cursor.SetKind(0);
    // The carried item reaches the form through the cursor's arguments, so they must be set before
    // the answer is called.
    cursor.SetCommandArgs(static_cast<std::int16_t>(c.carried), 0, 200);
    cursor.SetKind(41);
    form->OnRingQuestionTarget();
    EXPECT_EQ(TakeSent(), c.sent ? std::vector<Bytes>{asked} : std::vector<Bytes>{}) << c.what;
    EXPECT_EQ(services.NoteTexts(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)}) << c.what;
    EXPECT_EQ(cursor.Kind, 0) << c.what << ": the action ends";
  }
}

// The spouse is looked up by name at the moment of the answer, and the id found goes into the
// message. The notes are not cleared between steps, so the second failure is seen as a count of
// two.
TEST_F(CommandMenuFireworksTest, TheDivorceGoesToTheSpouseOnLineByName) {
  Bytes spouse = "Ann";
  CommandMenuPortSet().ownSpouseName = [&spouse] { return spouse; };
  bool online = false;
  CommandMenuPortSet().knownPlayerNamed = [&online](std::string_view name) -> std::optional<SectMember> {
    if (online && name == "Ann") return SectMember{0x0A0B0C0D, 0};
    // This port does find someone for an empty name, so the form itself has to stop when there is
    // no spouse name; otherwise the divorce would go to this player.
    if (name.empty()) return SectMember{0x0E0E0E0E, 0};  // a player whose name has not come yet
    return std::nullopt;
  };
  form->OnDivorceConfirmed(true);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("此人目前不在线上"_gbk)});
  EXPECT_TRUE(TakeSent().empty());
  spouse.clear();
  form->OnDivorceConfirmed(true);
  EXPECT_EQ(services.NoteTexts().size(), 2u) << "no spouse name: nobody on line";
  EXPECT_TRUE(TakeSent().empty());
  spouse = "Ann";
  online = true;
  // The spouse is on line now, so the refusal alone explains why nothing is sent.
  form->OnDivorceConfirmed(false);
  EXPECT_TRUE(TakeSent().empty());
  form->OnDivorceConfirmed(true);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{BodyWriter().U8(0x8A).U8(11).I32(0x0A0B0C0D).Body()});
}

TEST_F(CommandMenuFireworksTest, TheTypedFireworkTextLaunchesOrGoesBackToItsSlot) {
  // Collects each record the form puts back, with its slot.
  std::vector<std::pair<int, HotKeyRecord>> put;
  CommandMenuPortSet().putOwnHotKeySlot = [&put](int slot, const HotKeyRecord& r) { put.push_back({slot, r}); };
  form->OnFireworkTextAnswer(true, "Yo");
  EXPECT_EQ(form->FireworkText, "Yo");
  Bytes launched = Firework(2, 37012, 1000, 2000, 4, 6, "Yo");
  // The explicit length 3 is needed because the bytes start with zeros, which would end a plain
  // string; 0xC8 is 200.
  launched.replace(4, 3, Bytes("\0\0\xC8", 3));  // the item's values 0 and 200
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{launched});
  Tqe_Cursor& cursor = *GameCursor();
  // 255 stands for no hot-key slot. Two slots with two answers make four calls, and a confirmed
  // empty text neither launches nor gives anything back.
  for (const std::uint8_t slot : {std::uint8_t{255}, std::uint8_t{3}}) {
    cursor.HotKeySlot = slot;
    form->OnFireworkTextAnswer(false, {});
    form->OnFireworkTextAnswer(true, {});
  }
  EXPECT_TRUE(TakeSent().empty());
  ASSERT_EQ(put.size(), 1u) << "only a cancel from a hot-key slot gives the firework back";
  EXPECT_EQ(put[0].first, 3);
  // The returned record has the same values 0 and 200 that the launched message carried, with an
  // amount of one.
  EXPECT_EQ(std::make_tuple(put[0].second.ItemId, put[0].second.Value, put[0].second.SubValue, put[0].second.Amount),
            std::make_tuple(std::uint16_t{37012}, std::uint16_t{0}, std::uint8_t{200}, std::uint8_t{1}));
}

// The own name is refused with a notice and a cancelled answer is silent, so one note remains
// after both calls. An accepted name follows its two leading bytes without a length.
TEST_F(CommandMenuFireworksTest, TheMergeNameRefusesTheOwnOrganisation) {
  CommandMenuPortSet().ownOrgName = [] { return "Dragons"; };
  form->OnMergeNameAnswer(true, "Dragons");
  form->OnMergeNameAnswer(false, "Tigers");
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("你耍我呀,自己的组织怎么合并?!"_gbk)});
  EXPECT_TRUE(TakeSent().empty());
  form->OnMergeNameAnswer(true, "Tigers");
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Bytes("\x4F\x04Tigers")});
}

// The command cursor mode is the target picks' cursor kinds; only those count.
TEST_F(CommandMenuFireworksTest, TheCommandCursorModeIsATargetPickKind) {
  Tqe_Cursor& cursor = *GameCursor();
  // Kinds 44 and 47 lie between active ones, so a check for a kind above 0 would not pass.
  const std::pair<std::int32_t, bool> kinds[] = {{0, false}, {1, true}, {12, true}, {44, false}, {47, false}, {65, true}};
  for (const auto& [kind, active] : kinds) {
    // Going back to kind 0 first gives each case the same starting point.
    cursor.SetKind(0);
    cursor.SetKind(kind);
    EXPECT_EQ(CommandCursorActive(), active) << kind;
  }
}

}  // namespace
}  // namespace xv
