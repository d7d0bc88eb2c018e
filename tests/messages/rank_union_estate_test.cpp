// The union rank record of message 181/35 and the estate family's router with its probe answer and
// the martial-art burst.
#include <gtest/gtest.h>

#include <array>

#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/protocol_constants.h"
#include "family_test_support.h"
#include "messages/estate_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "messages/rank_union.h"
#include "support/common/test_paths.h"
#include "support/ui/golden_image.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/recording_man_painter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Drives two message families with bodies made by BodyWriter. The rank tests send a record
// straight to ReadRankUnion or through HandleActivityMessage181 with sub-code 35, then check the
// stored record, the statue's figure, the hooks characters and statues read it through, and the
// label painted over the statues. The estate tests go through HandleEstateMessage and check the
// man, the sent bytes or the router's limits. Routers, hooks and the rank record are shared state,
// so handlers must be registered before a body is routed and cleared afterwards.
class RankUnionTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResetEventPorts();
    CreateRankUnion();
    // Number 37 is one of the three union statues, so reading a record changes its figure.
    statue = NpcManager()->NpcAt(NpcManager()->AddNPC(37, 41288, "statue"));
    // The organisation manager may already exist from the base fixture; a second one is not
    // created.
    if (OrgManager() == nullptr) CreateOrgManager();
    Tqe_OrgManager& orgs = *OrgManager();
    // Organisation 300 is the one the tests can look up; 301 stands for an unknown one.
    orgs.OrgAt(orgs.AddOrg(300))->Name = "Org300";
  }
  void TearDown() override {
    DestroyRankUnion();
    ResetEventPorts();
    FamilyTest::TearDown();
  }
  // Usable only while the record exists, so not between DestroyRankUnion and the next
  // CreateRankUnion.
  Tqe_RankUnion& R() { return *RankUnion(); }
  // The union statue's look, which every read record re-applies.
  std::uint16_t StatueLook() const { return statue->AlternativeFigure; }
  Tqe_NPC* statue = nullptr;
};

TEST_F(RankUnionTest, HolderNameCutAndOrganisationLookedUp) {
  // A body holds organisation id, holder id, side, then a 16-bit name length and the name. The
  // twenty letters sent are kept to the first sixteen, A to P.
  ReadRankUnion(BodyWriter().I32(300).I32(4001).U8(2).U16(20).Raw("ABCDEFGHIJKLMNOPQRST").Body());
  EXPECT_EQ(R().OrgId, 300);
  EXPECT_EQ(R().HolderId, 4001);
  EXPECT_EQ(R().Side, 2);
  EXPECT_EQ(R().HolderName, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(R().OrgName, "Org300");
  EXPECT_EQ(StatueLook(), 41390);
  EXPECT_EQ(R().StatueLooks[0], 41390);

  // A holder of 0 leaves the organisation name empty; an unknown organisation too.
  ReadRankUnion(BodyWriter().I32(300).I32(0).U8(1).U16(1).Raw("x").Body());
  EXPECT_EQ(R().OrgName, "");
  // The body ends right after the side; the absent length and name are accepted rather than thrown
  // on.
  ReadRankUnion(BodyWriter().I32(301).I32(5).U8(1).Body());
  EXPECT_EQ(R().OrgName, "");
  EXPECT_EQ(R().HolderName, "") << "a missing name reads as empty";

  // Four zero bytes clear the record and still re-apply the statue.
  ReadRankUnion(BodyWriter().I32(300).I32(4001).U8(2).U16(1).Raw("A").Body());
  EXPECT_EQ(StatueLook(), 41390);
  ReadRankUnion(BodyWriter().I32(0).Body());
  EXPECT_EQ(R().HolderId, 0);
  EXPECT_EQ(R().Side, 0);
  EXPECT_EQ(R().HolderName, "");
  EXPECT_EQ(R().OrgName, "");
  EXPECT_EQ(StatueLook(), 41378) << "the lost rank shows the empty pedestal";
  // The record stores 0 for a lost rank, while the statue itself is given figure 41378.
  EXPECT_EQ(R().StatueLooks[0], 0);
}

TEST_F(RankUnionTest, TheCharactersAndTheStatueReadTheRecord) {
  Activity181Router().Clear();
  // Registering also installs the hooks. They read the record at the time of the call, so the
  // cleared record further down shows through without registering again.
  RegisterRankUnionHandler();
  ReadRankUnion(BodyWriter().I32(300).I32(4001).U8(2).U16(1).Raw("A").Body());
  EXPECT_EQ(TheCharacterHooks().unionPosition(), 300);
  EXPECT_EQ(TheCharacterHooks().unionLeaderId(), 4001);
  EXPECT_EQ(TheNpcHooks().unionRank(), 2);
  // The look is passed last but stored first, followed by the other two numbers: 120, 340, 41390
  // becomes 41390, 120, 340.
  TheNpcHooks().keepUnionFlag(120, 340, 41390);
  EXPECT_EQ(R().StatueLooks, (std::array<std::int32_t, 3>{41390, 120, 340}));
  ReadRankUnion(BodyWriter().I32(0).Body());
  EXPECT_EQ(TheCharacterHooks().unionPosition(), 0);
  EXPECT_EQ(TheCharacterHooks().unionLeaderId(), 0);
  EXPECT_EQ(TheNpcHooks().unionRank(), 0);
  // The hooks stay installed while the record is gone, so they have to cope with its absence.
  DestroyRankUnion();
  EXPECT_EQ(TheNpcHooks().unionRank(), 0) << "no record, no rank";
  CreateRankUnion();
  // The router and both hook sets outlive the test; left as they are, they would still answer in
  // the next one.
  Activity181Router().Clear();
  ResetCharacterHooks();
  ResetNpcHooks();
}

// 181/35 labels the union's statues (numbers 13, 14, 37) with the organisation, "-" and the
// holder, 300 wide with lines of 50, and the next line moves 36 down; a record without an
// organisation, a known organisation name or a holder's name labels nothing, nor do other statues.
TEST_F(RankUnionTest, TheUnionStatuesCarryTheOrganisationAndTheHolder) {
  Activity181Router().Clear();
  RegisterRankUnionHandler();
  RecordingManPainter painter;
  // Number 13 is a union statue like 37 and must get the same label; number 12 is the
  // counterexample.
  Tqe_NPC* second = NpcManager()->NpcAt(NpcManager()->AddNPC(13, 41288, "statue"));
  Tqe_NPC* other = NpcManager()->NpcAt(NpcManager()->AddNPC(12, 41288, "statue"));
  for (Tqe_NPC* npc : {statue, second, other}) {
    npc->X = 500;
    npc->Y = 400;
  }
  // Draws one statue with the view at 100, 100 and returns the painted texts other than its own
  // name. The recorder is emptied first, so calls from the previous statue are not counted.
  const auto labels = [&](Tqe_NPC* npc) {
    painter.calls.clear();
    npc->DrawName(100, 100);
    std::vector<PaintedCall> found;
    for (const PaintedCall& c : painter.Of("text"))
      if (c.text != "statue") found.push_back(c);
    return found;
  };
  struct Case {
    Bytes body;
    // Empty means that no label may be painted.
    std::string label;
  } cases[] = {
      {BodyWriter().U8(35).I32(300).I32(4001).U8(1).U16(4).Raw("Hero").Body(), "Org300-Hero"},
      {BodyWriter().U8(35).I32(300).I32(4001).U8(1).U16(0).Body(), ""},      // no holder's name
      {BodyWriter().U8(35).I32(301).I32(4001).U8(1).U16(4).Raw("Hero").Body(), ""},  // organisation unknown
      {BodyWriter().U8(35).I32(300).I32(0).U8(1).U16(4).Raw("Hero").Body(), ""},     // no holder
      {BodyWriter().U8(35).I32(0).Body(), ""},
      {BodyWriter().U8(35).I32(300).Body(), ""},  // a short body reads as no holder
  };
  // Each body replaces the record the previous one left, so the label of the first case must
  // vanish for the cases after it.
  for (const Case& c : cases) {
    HandleActivityMessage181(Ctrl(), c.body);
    for (Tqe_NPC* npc : {statue, second}) {
      const std::vector<PaintedCall> shown = labels(npc);
      if (c.label.empty()) {
        EXPECT_TRUE(shown.empty()) << npc->Number;
        continue;
      }
      // Stops the test here on a wrong count, because the next lines index the first element.
      ASSERT_EQ(shown.size(), 1u) << npc->Number;
      EXPECT_EQ(shown[0].text, c.label);
      // The statue at 500 stands at 400 in the view, and the label starts 40 to its left, at 360.
      EXPECT_EQ(shown[0].x, 500 - 100 - 40);
      // The statue's 400 becomes 300 in the view; going up 100 and down 18 gives 218.
      EXPECT_EQ(shown[0].y, 400 - 100 - 100 + 18);
    }
    EXPECT_TRUE(labels(other).empty()) << "statue 12 is no union statue";
  }
  Activity181Router().Clear();
  ResetNpcHooks();
  ResetCharacterHooks();
}

// The golden frame of the union statue's label as the screen draws it on the statue's name line
// (the statue itself carries no name).
TEST_F(RankUnionTest, GoldenTheUnionStatuesLabel) {
  Activity181Router().Clear();
  RegisterRankUnionHandler();
  // Here the label is drawn to a real canvas, not to a recorder, so its pixels can be compared.
  ToolkitScope toolkit;
  statue->X = 400;
  statue->Y = 300;
  statue->Name.clear();
  HandleActivityMessage181(Ctrl(), BodyWriter().U8(35).I32(300).I32(4001).U8(1).U16(4).Raw("Hero").Body());
  statue->DrawName(0, 0);
  // An empty result from the comparison means the frames match.
  EXPECT_EQ(CompareWithGolden(toolkit.canvas(), GoldenFolder("messages") / "union_statue_label.ppm"), "");
  Activity181Router().Clear();
  ResetNpcHooks();
  ResetCharacterHooks();
}

TEST_F(RankUnionTest, AnOrganisationIdBeyondSixteenBitsEndsAfterTheName) {
  // A complete record comes first, so that the failing one below shows which fields it reached and
  // which still hold the old values.
  ReadRankUnion(BodyWriter().I32(300).I32(4001).U8(2).U16(1).Raw("A").Body());
  // 70000 does not fit in sixteen bits. It is refused rather than wrapped to 4464, which could
  // name another organisation, but only after the holder's name was stored, so the record is left
  // half updated.
  EXPECT_THROW(ReadRankUnion(BodyWriter().I32(70000).I32(9).U8(1).U16(1).Raw("B").Body()), RangeError);
  EXPECT_EQ(R().HolderName, "B");
  EXPECT_EQ(R().OrgName, "Org300") << "the organisation name keeps its text";
  EXPECT_EQ(StatueLook(), 41390) << "the statue keeps the side-2 look (side 1 was not applied)";
}

TEST_F(RankUnionTest, MessageOneEightyOneRoutesSubCodeThirtyFive) {
  Activity181Router().Clear();
  RegisterRankUnionHandler();
  HandleActivityMessage181(Ctrl(), BodyWriter().U8(35).I32(300).I32(7).U8(1).U16(0).Body());
  EXPECT_EQ(R().HolderId, 7);
  // Sub-code 34 has no handler and is ignored. Had it reached the rank reader, the zero id would
  // have cleared holder 7.
  HandleActivityMessage181(Ctrl(), BodyWriter().U8(34).I32(0).Body());
  EXPECT_EQ(R().HolderId, 7);
  // Without a first byte there is no sub-code to route by.
  EXPECT_THROW(HandleActivityMessage181(Ctrl(), ""), RangeError);
  Activity181Router().Clear();
}

class EstateTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Starting from an empty router leaves the family's own handlers as the only ones.
    EstateRouter().Clear();
    RegisterEstateHandlers();
  }
  void TearDown() override {
    EstateRouter().Clear();
    FamilyTest::TearDown();
  }
  // Writes the value as Sent() shows it, lowest byte first: 0x12345678 becomes 78563412.
  static std::string HexValue(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, v >> 24);
    return text;
  }
};

// Sub-code 65: the martial-art burst starts on the man of the id, if he is on the map.
TEST_F(EstateTest, TheBurstStartsOnTheManOfTheId) {
  Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(4100));
  HandleEstateMessage(Ctrl(), BodyWriter().U8(65).U32(4100).Body());
  EXPECT_EQ(man.ActivityShown, 1);
  EXPECT_NE(man.BurstPictures, nullptr);
  EXPECT_EQ(man.BurstTick, FrameClock);
  HandleEstateMessage(Ctrl(), BodyWriter().U8(65).U32(4101).Body());
  EXPECT_EQ(Own().ActivityShown, 0) << "no man of that id";
  // Two bytes are too few for the 32-bit id.
  EXPECT_THROW(HandleEstateMessage(Ctrl(), BodyWriter().U8(65).U16(1).Body()), RangeError);
}

TEST_F(EstateTest, TheProbeIsAnsweredWithTheConfiguredValueOnce) {
  // The five bytes after the sub-code do not affect the answer; the second probe below leaves them
  // out and is answered just the same.
  HandleEstateMessage(Ctrl(), BodyWriter().U8(97).U8(1).U32(2).Body());
  EXPECT_EQ(Sent(), std::vector<std::string>{"25" + HexValue(EstateProbeReply())});

  SetConstant("protocol.estate_probe_reply", "305419896");  // 0x12345678
  // The changed constant takes effect once the protocol constants are reloaded.
  ReloadProtocolConstants();
  HandleEstateMessage(Ctrl(), BodyWriter().U8(97).Body());
  // Two probes, two sends in all: a probe is answered exactly once.
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], "2578563412");
  // Clearing alone would leave the loaded override in use for later tests, hence the second
  // reload.
  ClearConstants();
  ReloadProtocolConstants();
}

TEST_F(EstateTest, IgnoredSubCodesAndTheEmptyBody) {
  int seen = 0;
  // The handlers refer to a local counter, so they must not be called after this test; TearDown's
  // Clear drops them.
  for (std::uint8_t sub : {99, 100, 255}) EstateRouter().Register(sub, [&](Tqe_StageCtrl&, std::string_view) { ++seen; });
  // Only 99 is counted, although 100 and 255 have handlers too. Sub-codes 0, 33 and 69 pass with
  // nothing after them, without an answer or an exception.
  for (std::uint8_t sub : {0, 33, 69, 99, 100, 255}) HandleEstateMessage(Ctrl(), Bytes(1, static_cast<char>(sub)));
  EXPECT_EQ(seen, 1) << "sub-codes above 99 reach no handler";
  EXPECT_TRUE(Sent().empty());
  EXPECT_THROW(HandleEstateMessage(Ctrl(), ""), RangeError);
  EXPECT_TRUE(HasServerMessageHandler(kEstateMessageCode));
}

}  // namespace
}  // namespace xv::test
