// Message 190's own rows: guns, the affection request and poses, the child question, the person
// search and the item notices.
#include "windows/misc_feature_rows.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "messages/misc_feature_message.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_cursor.h"
#include "ui/game_clock.h"
#include "windows/vex_map_form.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Feeds hand-built bodies of message 190 to HandleMiscFeature and checks what comes out: notices,
// reply bytes, the shared question dialog, the command form's guns and the scene's record of a
// person found. The rows have to be registered on a cleared router before a body is sent. Pose
// calls go through a global link set whose recorders write into the fixture, so their order can be
// compared as one list. The map tests read the same person record through the map form's ports.
constexpr std::int32_t kSpouse = 501;

class MiscFeatureRowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    MiscFeatureRouter().Clear();
    RegisterMiscFeatureRows();
    AddPlayer(kSpouse, "阿花");
    // The link set is global: it is emptied first, so links not named here stay unset, and then
    // filled with recorders. They capture this fixture, so TearDown has to empty the set again
    // before the fixture is gone.
    MiscFeatureLinkSet() = {};
    MiscFeatureLinkSet().startPairPose = [this](std::int32_t a, std::int32_t b) { poses.push_back("pose " + Ids(a, b)); };
    MiscFeatureLinkSet().endPairPose = [this](std::int32_t a, std::int32_t b) { poses.push_back("end " + Ids(a, b)); };
    MiscFeatureLinkSet().showHeart = [this](std::int32_t a) { poses.push_back("heart " + std::to_string(a)); };
    MiscFeatureLinkSet().armAffectionTarget = [this] { poses.push_back("armed"); };
    // The flag is global as well and would otherwise carry a pose over from an earlier test.
    AffectionPoseFlag() = false;
  }
  void TearDown() override {
    MiscFeatureLinkSet() = {};
    MapFormPortSet() = {};
    MiscFeatureRouter().Clear();
    FamilyTest::TearDown();
  }
  static std::string Ids(std::int32_t a, std::int32_t b) { return std::to_string(a) + "," + std::to_string(b); }
  // The sub code travels as one byte in front of the row's own fields, so the rest holds the
  // fields only.
  void Misc(std::uint8_t sub, const BodyWriter& rest) { HandleMiscFeature(Ctrl(), Bytes(1, static_cast<char>(sub)) + rest.Body()); }

  ToolkitScope toolkit;
  std::vector<std::string> poses;
};

// The word 0x1C14 has the bytes 0x1C = 28 and 0x14 = 20; a quarter of each gives the 7 loaded and
// the 5 left. In the same way 0x0404 gives 1 and 1.
TEST_F(MiscFeatureRowsTest, GunLoadedReadsBothCountsFromTheValue) {
  Tqe_CommandForm& menu = CommandForm();
  menu.Guns = {{58100, 0, 1, 10, 0, 10, {}, {}}};
  // CurrentGun counts from 1, so 1 means Guns[0] and 0 means that no gun is in use.
  menu.CurrentGun = 1;
  Misc(9, BodyWriter().U16(58101).U16(0x1C14).U8(3));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"装弹成功 目前剩余弹发5 已装过弹发7"});
  const Tqe_CommandForm::CommandGun& gun = menu.Guns[0];
  EXPECT_EQ(gun.ItemId, 58101);
  EXPECT_EQ(gun.Value, 0x1C14);
  EXPECT_EQ(gun.SubValue, 3);
  EXPECT_EQ(gun.ShotsLeft, 5);
  EXPECT_EQ(gun.FreeRoom, 3);
  // Without a current gun only the notice.
  menu.CurrentGun = 0;
  Misc(10, BodyWriter().U16(58102).U16(0x0404).U8(3));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"取弹成功 目前剩余弹发1 已装过弹发1"});
  EXPECT_EQ(menu.Guns[0].ItemId, 58101);
}

TEST_F(MiscFeatureRowsTest, AffectionRequestIsRefusedAtOnceOnACartOrInComa) {
  const struct {
    std::int32_t cart;
    std::int16_t coma;
    const char* notice;
  } cases[] = {
      {7, 0, "阿花邀你恩爱，但你在马车上"},
      {0, 31, "阿花邀你恩爱，但你昏迷中"},
  };
  for (const auto& c : cases) {
    // Both fields are set in each row; the second puts the cart back to 0, so only the coma can
    // cause its refusal.
    Role()->CartId = c.cart;
    Role()->Status[9] = c.coma;
    Misc(kAffectionRequestSubCode, BodyWriter().U32(kSpouse));
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{c.notice});
    // The last byte is the answer: 02 refuses, 01 accepts. The refusal goes out without the dialog
    // being shown.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"a30a02"});
    EXPECT_FALSE(OdsOKCancelForm()->Visible);
  }
}

TEST_F(MiscFeatureRowsTest, AffectionIsAskedForTenSecondsAndAnswered) {
  Misc(kAffectionRequestSubCode, BodyWriter().U32(kSpouse));
  TOds_OKCancelForm& dialog = *OdsOKCancelForm();
  ASSERT_TRUE(dialog.Visible);
  EXPECT_EQ(platform::GbkToUtf8(dialog.Caption), "是否答应阿花恩爱请求");
  // The tag holds the requester's id while the question is open.
  EXPECT_EQ(dialog.Tag(), kSpouse);
  EXPECT_FALSE(dialog.ShowCountdown);
  dialog.Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a30a01"});
  // The requester ending his request answers the open question "no".
  Misc(kAffectionRequestSubCode, BodyWriter().U32(kSpouse));
  // A pose record is two ids and a state byte. State 3 from the requester closes the question he
  // opened, so the refusal is sent without a press.
  Misc(kAffectionPoseSubCode, BodyWriter().U32(kSpouse).U32(kOwnId).U8(3));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a30a02"});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"对方结束爱的请求"});
  // The child question: tag 0, its own reply.
  Misc(13, BodyWriter());
  EXPECT_EQ(platform::GbkToUtf8(dialog.Caption), "是否要小孩？");
  dialog.Answer(false);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"a30c02"});
  // Here the incoming byte is 1 for yes and 0 for no, unlike the replies sent out, where no is 02.
  Misc(14, BodyWriter().U32(kSpouse).U8(1));
  Misc(14, BodyWriter().U32(kSpouse).U8(0));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"阿花回答要小孩", "阿花回答不要小孩"}));
}

TEST_F(MiscFeatureRowsTest, AnswersAndPoses) {
  Misc(kAffectionAnswerSubCode, BodyWriter().U32(kSpouse).U8(0));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"阿花感到很抱歉，无法接受你的请求"});
  Misc(kAffectionAnswerSubCode, BodyWriter().U32(kSpouse).U8(1));
  EXPECT_TRUE(GameCursor()->TargetMode);
  // Two nine-byte records in one body: the handler reads on after the first, or "pose 501,77" from
  // the second would be absent.
  Misc(kAffectionPoseSubCode, BodyWriter().U32(kOwnId).U32(0).U8(1).U32(kSpouse).U32(kOwnId).U8(2));
  EXPECT_TRUE(AffectionPoseFlag());
  Misc(kAffectionPoseSubCode, BodyWriter().U32(kSpouse).U32(kOwnId).U8(3));
  EXPECT_FALSE(AffectionPoseFlag());
  EXPECT_EQ(poses, (std::vector<std::string>{"pose 77,501", "heart 77", "armed", "pose 501,77", "end 501,77"}));
  // On a cart every record is ignored; a negative id ends the message.
  Role()->CartId = 3;
  Misc(kAffectionPoseSubCode, BodyWriter().U32(kOwnId).U32(0).U8(1));
  // Off the cart again, so that the negative id is really reached and not skipped with the record.
  Role()->CartId = 0;
  EXPECT_THROW(Misc(kAffectionAnswerSubCode, BodyWriter().I32(-1).U8(1)), RangeError);
  // Still the five calls from before: neither the ignored record nor the message that threw added
  // one.
  EXPECT_EQ(poses.size(), 5u);
}

TEST_F(MiscFeatureRowsTest, PersonSearch) {
  const struct {
    std::uint16_t map;
    std::int32_t x;
    const char* notice;
  } cases[] = {
      {9805, -2000, "你已成功找到阿花行踪  但此人正在海外 位置将不会显示于地图"},
      {1000, 120, "你已成功找到阿花行踪  位置将显示于地图(用绿点表示)"},
  };
  for (const auto& c : cases) {
    // Both rows send x = 120, so the stored -2000 comes from the map number alone.
    Misc(17, BodyWriter().U32(kSpouse).U16(c.map).U32(120).U32(340));
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{c.notice});
    EXPECT_EQ(SceneCtrl()->TracedMap, c.map);
    EXPECT_EQ(SceneCtrl()->TracedX, c.x);
  }
  // Id 0 means nobody was found, and the body ends there: the handler must not read a map or a
  // point after it.
  Misc(17, BodyWriter().U32(0));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"搜寻不到此人的下落"});
}

// The map windows mark the person found from the scene controller's record: none before a
// reply, the reply's map, point and time after it; a reply for a map beyond the seas or with no
// place on the area map gives no point on it; the area map's minute ends with the arrival cleared.
TEST_F(MiscFeatureRowsTest, TheMapWindowsReadTheLastPersonFound) {
  const MapFormPorts& ports = MapFormPortSet();
  ASSERT_TRUE(ports.foundPlayer);
  EXPECT_EQ(ports.foundPlayer(), std::nullopt);
  // The y is left out. The record must be written only once the whole body is read, or half a
  // reply would show up as a person found.
  EXPECT_THROW(Misc(17, BodyWriter().U32(kSpouse).U16(1000).U32(10000)), RangeError) << "a short body";
  EXPECT_EQ(ports.foundPlayer(), std::nullopt);
  TVex_MapForm map;
  Misc(17, BodyWriter().U32(kSpouse).U16(1000).U32(10000).U32(0));
  std::optional<FoundPlayerRecord> found = ports.foundPlayer();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->mapId, 1000);
  EXPECT_EQ(found->x, 10000);
  EXPECT_EQ(found->arrivalTick, FrameClock);
  EXPECT_EQ(map.FoundPoint(*found, 1000), (CanvasPoint{708, -6}));
  // For these maps either no point or the off-map x of -2000 is accepted; both keep the mark off
  // the area map.
  for (const std::uint16_t elsewhere : {9805, 23000}) {
    Misc(17, BodyWriter().U32(kSpouse).U16(elsewhere).U32(100).U32(100));
    const std::optional<CanvasPoint> point = map.FoundPoint(*ports.foundPlayer(), 1000);
    EXPECT_TRUE(!point || point->x == -2000) << elsewhere;
  }
  // Only the time is cleared. The map stays 23000, from the last reply of the loop, so the person
  // is still known after the minute is over.
  ports.clearFoundArrival();
  EXPECT_EQ(ports.foundPlayer()->arrivalTick, 0u);
  EXPECT_EQ(ports.foundPlayer()->mapId, 23000);
}

}  // namespace
}  // namespace xv::test
