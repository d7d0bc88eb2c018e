// The placed objects' and the barbecue's 184 sub-codes: campfire records, the cooked food's
// notice once, the grill notice, the barbecue's foods, sand castles, wish objects and bad ids.
#include "features/placed_objects/placed_object_messages.h"

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "features/placed_objects/ods_barbecue.h"
#include "features/stalls/stall_objects.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::test {
namespace {

// Feeds message bodies to the placed objects' handlers through a router of its own and reads the
// outcome from the global managers, the notices and the chat lines.
class PlacedObjectsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterPlacedObjectSubCodes(router);
    // Each test starts without a manager, so a test that reads ItemNpcManager() after its first
    // Send also depends on the handler having made one.
    FreeItemNpcManager();
  }
  // The test's own globals go first and the base fixture last, the reverse of SetUp. The
  // organisation manager is destroyed here even though a single test creates it.
  void TearDown() override {
    FreeItemNpcManager();
    DestroyOrgManager();
    ClearRegisteredWindows();
    FamilyTest::TearDown();
  }
  // The handler runs inside this call, so the RangeError of a bad body reaches the test directly.
  void Send(std::uint8_t sub, const Bytes& body) { router.Route(Ctrl(), sub, body); }

  SubCodeRouter router;
  ToolkitScope toolkit;
};

TEST_F(PlacedObjectsTest, CampfiresAreAddedOnceWithTheirGrillItem) {
  // A record is ten bytes: id, x, y, grill item and fire size. The first has grill item 0 and size
  // 1, which gives SubKind 255 and Grade 3.
  Send(20, fixture::BodyWriter().U32(5).U16(100).U16(200).U8(0).U8(1).U32(6).U16(1).U16(2).U8(4).U8(0).Body());
  // Id 5 is already there, so the record changes nothing: the count stays 2 and X stays 100, not
  // 999.
  Send(20, fixture::BodyWriter().U32(5).U16(999).U16(999).U8(9).U8(0).Body());
  const TOds_ItemNpcManager& m = *ItemNpcManager();
  ASSERT_EQ(static_cast<std::size_t>(m.Count()), 2u);
  EXPECT_EQ(m.ItemNpcAt(0)->SubKind, 255);  // kind 0 stored as 255
  EXPECT_EQ(m.ItemNpcAt(0)->X, 100);
  EXPECT_EQ(m.ItemNpcAt(0)->Grade, 3);
  Send(23, fixture::BodyWriter().U32(6).U8(1).Body());
  EXPECT_EQ(m.ItemNpcAt(1)->Grade, 3);
  // Grill item 0 takes the food off: SubKind goes from 4 to 255, the same stored value as for a
  // fire that came without one.
  Send(24, fixture::BodyWriter().U32(6).U8(0).Body());
  EXPECT_EQ(m.ItemNpcAt(1)->SubKind, 255);
  Send(25, fixture::BodyWriter().U32(5).Body());
  EXPECT_EQ(static_cast<std::size_t>(m.Count()), 1u);
  // Ids past the signed 32-bit range are refused with an exception. The next body breaks off after
  // x, six of a record's ten bytes, and throws as well.
  EXPECT_THROW(Send(23, fixture::BodyWriter().U32(0x80000000u).U8(1).Body()), RangeError);
  EXPECT_THROW(Send(20, fixture::BodyWriter().U32(7).U16(1).Body()), RangeError);
}

// Fire sizes and grill items without pictures are refused (logged); the known ones pass.
TEST_F(PlacedObjectsTest, CampfiresWithUnknownFireSizesOrGrillItemsAreRefused) {
  // Id 1 fails on size 3, id 2 on grill item 6 and id 4 on grill item 254. Id 3 passes with grill
  // item 5 and size 255, and a refused record does not stop those after it.
  Send(20, fixture::BodyWriter().U32(1).U16(10).U16(10).U8(0).U8(3).U32(2).U16(10).U16(10).U8(6).U8(0)
               .U32(3).U16(10).U16(10).U8(5).U8(255).U32(4).U16(10).U16(10).U8(254).U8(2).Body());
  const TOds_ItemNpcManager& m = *ItemNpcManager();
  ASSERT_EQ(static_cast<std::size_t>(m.Count()), 1u);
  EXPECT_EQ(m.ItemNpcAt(0)->Id, 3u);
  // An unknown value in a change is dropped and the old one stays: State keeps 255 here, and
  // SubKind keeps 5 when 6 is sent below.
  Send(23, fixture::BodyWriter().U32(3).U8(254).Body());
  EXPECT_EQ(m.ItemNpcAt(0)->State, 255);
  Send(24, fixture::BodyWriter().U32(3).U8(6).Body());
  EXPECT_EQ(m.ItemNpcAt(0)->SubKind, 5);
  Send(23, fixture::BodyWriter().U32(3).U8(2).Body());
  EXPECT_EQ(m.ItemNpcAt(0)->State, 2);
}

TEST_F(PlacedObjectsTest, ACookedFoodIsAnnouncedOnceAndTheGrillNoticeKeepsWholeCharacters) {
  NameItem(40001, 301, "烤鸡腿");
  Send(30, fixture::BodyWriter().U16(40001).U16(3).U8(1).Body());
  // The same body again must add no second notice, so Notes() still holds one line.
  Send(30, fixture::BodyWriter().U16(40001).U16(3).U8(1).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"香喷喷，热腾腾的烤鸡腿，好烫哦！趁热吃吧！"});
  EXPECT_EQ(Role()->CompareItemCount(40001, 0, 2), true);
  // The longest name (64 bytes) fills the grill notice's 78 bytes exactly.
  NameItem(40002, 302, std::string(64, 'a'));
  // The seven characters after the name take two bytes each in GBK, so 64 + 14 = 78. One byte less
  // room would cut the last character in half.
  Send(29, fixture::BodyWriter().U16(40002).U16(0).U8(0).Body());
  EXPECT_EQ(Notes().back(), std::string(64, 'a') + "已经置入烤肉架");
}

TEST_F(PlacedObjectsTest, TheBarbecueOpensWithItsFoodsAndFollowsTheirChanges) {
  // The opening message carries foods but no campfire, so the fire's id has to be waiting in the
  // command form before it arrives.
  CommandForm().SetPendingValue(PendingFeature::Campfire, 5);
  Send(26, fixture::BodyWriter().U16(40001).U16(40002).Body());
  ASSERT_NE(Barbecue(), nullptr);
  EXPECT_EQ(Barbecue()->Campfire, 5);
  Send(27, fixture::BodyWriter().U16(40003).Body());
  // Taking out 40001 moves 40002 to the front, with 40003 behind it: two foods remain.
  Send(28, fixture::BodyWriter().U16(40001).Body());
  ASSERT_EQ(Barbecue()->Foods.size(), 2u);
  EXPECT_EQ(Barbecue()->Foods[0].first, 40002);
}

TEST_F(PlacedObjectsTest, SandCastlesAndWishObjects) {
  // The body holds id, x, y and variant but no state. The castle starts at 15, so the change to 60
  // floats 60 - 15 = 45.
  Send(92, fixture::BodyWriter().U32(500).U16(40).U16(50).U8(2).Body());
  Send(91, fixture::BodyWriter().U32(500).U8(60).Body());
  const TOds_ItemNpcManager& m = *ItemNpcManager();
  ASSERT_EQ(static_cast<std::size_t>(m.Count()), 1u);
  EXPECT_EQ(m.ItemNpcAt(0)->State, 60);
  EXPECT_EQ(m.ItemNpcAt(0)->FloatNumber, 45);  // built at 15, the change floats
  Send(94, {0});
  EXPECT_EQ(Notes(), std::vector<std::string>{"堆沙堡失败"});
  Send(93, fixture::BodyWriter().U32(500).Body());
  EXPECT_EQ(m.Count(), 0);
  Send(162, fixture::BodyWriter().U16(9).U16(300).U16(400).U16(300).Body());
  ASSERT_EQ(static_cast<std::size_t>(m.Count()), 1u);
  // The object stands at the sent point less (110, 290): 300 - 110 = 190 and 400 - 290 = 110.
  EXPECT_EQ(m.ItemNpcAt(0)->X, 190);
  EXPECT_EQ(m.ItemNpcAt(0)->Y, 110);
  EXPECT_EQ(m.ItemNpcAt(0)->Variant, 45);
}

// The object's fourth word picks its picture, never its lights: every object starts dark.
TEST_F(PlacedObjectsTest, AWishObjectsLastWordPicksItsPictureAndKind) {
  struct Case {
    std::uint16_t word, variant;
    std::uint8_t kind;
  };
  // Words 256 and 300 give the variant as the word less 255, so 1 and 45, with SubKind 255. Words
  // 1 and 255 give variant 0 and keep the word as SubKind. Word 0 is a case of its own: variant
  // 46, SubKind 255.
  for (const Case c : {Case{0, 46, 255}, Case{1, 0, 1}, Case{255, 0, 255}, Case{256, 1, 255}, Case{300, 45, 255}}) {
    SCOPED_TRACE(c.word);
    // Starting without objects keeps the count at 1 and the new object at index 0 in each case.
    FreeItemNpcManager();
    Send(162, fixture::BodyWriter().U16(9).U16(300).U16(400).U16(c.word).Body());
    const TOds_ItemNpcManager& m = *ItemNpcManager();
    ASSERT_EQ(m.Count(), 1);
    EXPECT_EQ(m.ItemNpcAt(0)->Kind, kWishTreeKind);
    EXPECT_EQ(m.ItemNpcAt(0)->Variant, c.variant);
    EXPECT_EQ(m.ItemNpcAt(0)->SubKind, c.kind);
    EXPECT_EQ(m.ItemNpcAt(0)->FloatNumber, 301);
    EXPECT_EQ(m.ItemNpcAt(0)->State, 0);
  }
}

TEST_F(PlacedObjectsTest, TheCastleAndWishLogLinesReadTheirItemLinksAndComeFromNoSender) {
  AddPlayer(700, "堡主");
  // The line shows the sent number divided by 100 and rounded down: 1250 becomes 12.
  Send(95, fixture::BodyWriter().U32(700).U32(1250).Body());
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, fixture::Gbk("<沙堡讯息>堡主堆好沙堡，目前组织累计沙堡数为12个"));
  EXPECT_EQ(services.ChatLines[0].kind, 14);
  EXPECT_EQ(services.ChatLines[0].linkFlag, 1);
  EXPECT_EQ(services.ChatLines[0].senderId, -1);
  // The wish object is put on the scene's own map, unlike the fixed map 9 of the tests above,
  // before the wish line is sent.
  const std::uint16_t map = SceneCtrl()->MapId;
  Send(162, fixture::BodyWriter().U16(map).U16(300).U16(400).U16(0).Body());
  // The wish has no length byte; it is the rest of the body after the player's id.
  Send(163, fixture::BodyWriter().U32(700).Body() + "wish");
  ASSERT_EQ(services.ChatLines.size(), 2u);
  EXPECT_EQ(services.ChatLines[1].text, fixture::Gbk("<圣诞心愿>堡主:wish"));
  EXPECT_EQ(services.ChatLines[1].kind, 14);
  EXPECT_EQ(services.ChatLines[1].linkFlag, 1);
  EXPECT_EQ(services.ChatLines[1].senderId, -1);
}

TEST_F(PlacedObjectsTest, TheCastleListAddsEachCastleOnceNamedAfterItsBuildersOrganisation) {
  CreateOrgManager();
  Tqe_OrgManager& orgs = *OrgManager();
  // AddOrg returns an index for OrgAt, not the organisation's id. The name and the builder's OrgId
  // are set before the list arrives, because the castle takes its name from them.
  orgs.OrgAt(orgs.AddOrg(12))->Name = "Org12";
  AddPlayer(700, "堡主");
  PlayerOfId(700)->OrgId = 12;
  // A record is ten bytes: builder's id, x, y, variant and state. The castle is filed under its
  // builder's id, which leads to the player and from there to the organisation.
  const Bytes list = fixture::BodyWriter().U32(700).U16(40).U16(50).U8(2).U8(30).U32(701).U16(60).U16(70).U8(1).U8(0).Body();
  Send(90, list);
  Send(90, list);
  const TOds_ItemNpcManager& m = *ItemNpcManager();
  ASSERT_EQ(static_cast<std::size_t>(m.Count()), 2u);
  EXPECT_EQ(m.ItemNpcAt(0)->Kind, 6);
  EXPECT_EQ(m.ItemNpcAt(0)->SubKind, 2);
  EXPECT_EQ(m.ItemNpcAt(0)->State, 30);
  EXPECT_EQ(m.ItemNpcAt(0)->Name, "Org12");
  EXPECT_TRUE(m.ItemNpcAt(1)->Name.empty());  // the builder is not on line
  EXPECT_TRUE(m.KindLoaded(6));
  // A cut record ends the list; the whole records before it stay.
  EXPECT_THROW(Send(90, fixture::BodyWriter().U32(702).U16(1).U16(2).U8(1).U8(0).U32(703).U16(1).Body()), RangeError);
  // Castle 702 was complete and is kept; 703 broke off after x. That makes 2 + 1 = 3.
  EXPECT_EQ(static_cast<std::size_t>(m.Count()), 3u);
  // Variants outside 1..3 have no picture: refused, the list goes on.
  Send(90, fixture::BodyWriter().U32(704).U16(1).U16(2).U8(0).U8(0).U32(705).U16(1).U16(2).U8(4).U8(0)
               .U32(706).U16(1).U16(2).U8(3).U8(0).Body());
  EXPECT_EQ(m.IndexOfItemNpc(704, 6), -1);
  EXPECT_EQ(m.IndexOfItemNpc(705, 6), -1);
  EXPECT_GE(m.IndexOfItemNpc(706, 6), 0);
  // Variant 0 alone would just be skipped, as for 704. The exception shows that the id's range is
  // checked before the variant.
  EXPECT_THROW(Send(90, fixture::BodyWriter().U32(0x80000001u).U16(1).U16(2).U8(0).U8(0).Body()), RangeError);
}

}  // namespace
}  // namespace xv::test
