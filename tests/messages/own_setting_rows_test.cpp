// Message 50's single-value rows: the art slots, the fixed replies, the item-in-use flag, the
// bar's settings, player marks and the notices of arts gained.
#include "messages/own_setting_rows.h"

#include <cstring>
#include <memory>

#include "core/errors.h"
#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"
#include "messages/activity_message.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "screens/qe_control_form.h"
#include "support/core/kf_file_writer.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Sends rows through the real message entry point, so a test covers both the lookup of the
// sub-code and its handler. The router is cleared before the rows are registered and again
// afterwards, which keeps registrations from piling up between tests.
class OwnSettingRowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
    // The rows that write the bar's settings need this form. An existing one is kept, so tests
    // should set what they check rather than rely on fresh fields.
    if (ControlForm() == nullptr) CreateControlForm();
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    ActivityRouter().Clear();
    DestroyKFManager();
    FamilyTest::TearDown();
  }
  // Puts the sub-code in front as one byte; the rest is the row's own body.
  void Activity(std::uint8_t sub, const BodyWriter& rest) {
    RecvActivityMessage(Bytes(1, static_cast<char>(sub)) + rest.Body());
  }
};

TEST_F(OwnSettingRowsTest, ArtSlotsComeWholeTheirMissingBytesAsZero) {
  BodyWriter slots;
  // A slot takes nine bytes: one leading byte, the level, the proficiency and the id. For k = 49
  // that gives level 49, proficiency 1049 and id 4049.
  for (int k = 0; k < Tqe_Role::kMartialArts; ++k)
    slots.U8(1).U16(static_cast<std::uint16_t>(k)).I32(1000 + k).U16(static_cast<std::uint16_t>(4000 + k));
  Activity(24, slots);
  EXPECT_EQ(Role()->MartialArts[49].Id, 4049);
  EXPECT_EQ(Role()->MartialArts[49].Proficiency, 1049);
  EXPECT_EQ(Role()->MartialArts[3].Level, 3);
  // An empty block is refused before any slot changes; a short one replaces every slot, its
  // missing bytes read as 0.
  EXPECT_THROW(RecvActivityMessage(Bytes(1, '\x18')), RangeError);
  EXPECT_EQ(Role()->MartialArts[0].Id, 4000);
  // Nine bytes fill slot 0 and nothing more, so slot 1 loses its 4001 and reads as empty.
  Activity(24, BodyWriter().U8(1).U16(9).I32(8).U16(4321));
  EXPECT_EQ(Role()->MartialArts[0].Id, 4321);
  EXPECT_EQ(Role()->MartialArts[1].Id, 0);
  EXPECT_EQ(Role()->MartialArts[49].Level, 0);
}

TEST_F(OwnSettingRowsTest, FixedRepliesAndTheItemInUseFlag) {
  for (std::uint8_t sub : {26, 27, 28, 29}) Activity(sub, BodyWriter());
  Activity(82, BodyWriter().U8(2));
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 5u);
  const std::vector<std::size_t> sizes{2, 2, 9, 2, 5};
  // Sent messages are kept as hex text with two digits to the byte, hence the factor 2. The fifth
  // reply, of five bytes, belongs to row 82 with value 2.
  for (std::size_t k = 0; k < sent.size(); ++k) EXPECT_EQ(sent[k].size(), 2 * sizes[k]) << k;
  // The first two replies have the same length, so their sizes alone could not show a mix-up.
  EXPECT_NE(sent[0], sent[1]);
  EXPECT_EQ(ActivityFixedReply(30), "");

  // Any value but 1 and 2 also cancels what the window manager holds pending.
  struct Case {
    std::int32_t online;
    std::uint8_t before, value, after;
    // Value 1 sets the flag at a HunterValue of 1200 but not at 1199. Values 7 and 0 clear the
    // flag and cancel once, even with a HunterValue of 0.
    int cancels;
  } cases[] = {{1199, 0, 1, 0, 0}, {1200, 0, 1, 1, 0}, {1200, 1, 7, 0, 1}, {0, 1, 0, 0, 1}};
  for (const Case& c : cases) {
    Ctrl().HunterValue = c.online;
    Role()->ItemInUse = c.before;
    // The log is emptied so that the cancel count belongs to this case alone.
    ports.Log.clear();
    Activity(82, BodyWriter().U8(c.value));
    EXPECT_EQ(Role()->ItemInUse, c.after) << c.online << "/" << int(c.value);
    EXPECT_EQ(ports.Calls("cancelPending"), c.cancels) << c.online << "/" << int(c.value);
  }
  EXPECT_THROW(Activity(82, BodyWriter()), RangeError);
}

TEST_F(OwnSettingRowsTest, SmallValues) {
  Activity(25, BodyWriter().U16(77));
  // This row has no body; its arrival is enough to set the battle rule flag.
  Activity(42, BodyWriter());
  Activity(43, BodyWriter().U8(1).U8(2).U8(3).U8(4).U8(80));
  Activity(44, BodyWriter().U16(9));
  Activity(70, BodyWriter().U16(24));
  Activity(121, BodyWriter().U8(2));
  EXPECT_EQ(Role()->BattleValue, 77);
  EXPECT_EQ(Role()->BattleRuleFlag, 1);
  EXPECT_EQ(Role()->Techniques.Values, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 80}));
  EXPECT_EQ(Role()->Techniques.RemainingPoints, 9);
  EXPECT_EQ(ControlForm()->ArtCapacity, 24);
  EXPECT_EQ(Ctrl().CombatExpHigh, 2);
  Bytes block(80, '\0');
  block[79] = 'z';
  Activity(93, BodyWriter().Raw(block));
  EXPECT_EQ(ControlForm()->SettingsBlock[79], 'z');
  EXPECT_THROW(Activity(93, BodyWriter()), RangeError);
  // Two bytes replace the whole 80-byte block, so the z stored above must be gone. An empty body
  // is refused instead.
  Activity(93, BodyWriter().Raw("ab"));
  EXPECT_EQ(ControlForm()->SettingsBlock[1], 'b');
  EXPECT_EQ(ControlForm()->SettingsBlock[79], '\0') << "a short block's missing bytes are 0";
  // The unique-skill values are taken one by one until the body ends.
  EXPECT_THROW(Activity(43, BodyWriter().U8(7)), RangeError);
  // The first value was written before the body ran out, so 7 replaces 1 while the other four
  // stay. Unlike the settings block, missing values are not filled with 0.
  EXPECT_EQ(Role()->Techniques.Values, (std::array<std::uint8_t, 5>{7, 2, 3, 4, 80}));
}

TEST_F(OwnSettingRowsTest, PlayerMarksAndArtNotices) {
  AddPlayer(1001, "甲");
  AddPlayer(1002, "乙");
  // Entries are five bytes, an id and a mark. The unknown id 9999 must still have its mark byte
  // consumed, or the entry for 1002 would be read from the wrong place.
  Activity(109, BodyWriter().I32(1001).U8(4).I32(9999).U8(5).I32(1002).U8(6));
  EXPECT_EQ(PlayerOfId(1001)->MarkByte, 4);
  EXPECT_EQ(PlayerOfId(1002)->MarkByte, 6);
  Activity(110, BodyWriter().I32(1001).U8(7));
  EXPECT_EQ(PlayerOfId(1001)->MarkByte, 7);
  // The entry for 1002 is whole and is applied; the second stops after its id and raises the
  // exception.
  EXPECT_THROW(Activity(109, BodyWriter().I32(1002).U8(1).I32(1001)), RangeError);
  EXPECT_EQ(PlayerOfId(1002)->MarkByte, 1);

  // The two notices take the art's name from this manager. Here 1001 is an art id, unrelated to
  // the player of the same number above. TearDown destroys the manager.
  SetKFManager(std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes({{1001, "AA"}})), std::vector<KFLearnRecord>{},
                                               std::vector<KFAttrRecord>{}));
  Activity(117, BodyWriter().U16(1001));
  Activity(118, BodyWriter().U16(1001).U32(350));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"获得武功:AA", "得到:AA  经验值:350"}));
}

TEST_F(OwnSettingRowsTest, GamePointsGoToTheChatLine) {
  // The chat line reads the points through this service, so the role has to be updated before the
  // text is built.
  Services().ownGamePoints = [] { return Role()->GamePoints; };
  Activity(111, BodyWriter().U32(3500));
  EXPECT_EQ(Role()->GamePoints, 3500u);
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(platform::GbkToUtf8(services.ChatLines[0].text), "系统讯息: 剩下点数:3500    可玩期限：永久免费");
  EXPECT_EQ(services.ChatLines[0].kind, 12);
  // Two bytes cannot fill the four-byte value, and the old points must survive the attempt.
  EXPECT_THROW(Activity(111, BodyWriter().U16(1)), RangeError);
  EXPECT_EQ(Role()->GamePoints, 3500u);
}

// The flash-picture rows reach the man of the id; a cut body ends the message.
TEST_F(OwnSettingRowsTest, FlashPictureBodiesAreReadWhole) {
  Activity(130, BodyWriter().U8(0));
  Activity(130, BodyWriter().U8(2).I32(4242).U16(7).U32(100));  // no such man: skipped
  // The cuts are an empty body, one that stops after a further two-byte value, and one that ends
  // right after the id.
  for (const BodyWriter& cut : {BodyWriter(), BodyWriter().U8(1).I32(static_cast<std::int32_t>(kOwnId)).U16(7).U32(1).U16(8),
                                BodyWriter().U8(3).I32(static_cast<std::int32_t>(kOwnId))})
    EXPECT_THROW(Activity(130, cut), RangeError);
  EXPECT_TRUE(TakeNotes().empty());
}

// Adds the dialogs and the interface system that the deletion list is drawn with. The base SetUp
// runs first, since it registers the rows that open the list.
class RoleDeletionListTest : public OwnSettingRowsTest {
 protected:
  void SetUp() override {
    OwnSettingRowsTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  // As a member it exists before SetUp runs and is destroyed after TearDown, so it spans the whole
  // life of the forms used in a test.
  ToolkitScope toolkit;
};

TEST_F(RoleDeletionListTest, TheDateOpensTheListWhoseFourthRowCancels) {
  Activity(123, BodyWriter().U64(0));
  EXPECT_EQ(CommandForm().DeletionDate, 0);
  EXPECT_FALSE(OdsForm()->Shown) << "date 0 is stored and shows nothing";

  const double date = 46000.5;  // 2025-12-09 12:00
  Bytes raw(8, '\0');
  // The date travels as the raw eight bytes of a double, so it is copied bit by bit and not
  // converted to an integer.
  std::memcpy(raw.data(), &date, sizeof date);
  Activity(123, BodyWriter().Raw(raw));
  EXPECT_EQ(CommandForm().DeletionDate, date);
  const TOds_Form& list = *OdsForm();
  ASSERT_TRUE(list.Shown);
  EXPECT_EQ(platform::GbkToUtf8(list.Header1), "您的角色将于下列时间被删除");
  EXPECT_EQ(platform::GbkToUtf8(list.Header2), "2025-12-9 12:00:00");
  // The date text has 18 characters. Four units for each half-character pair move the left edge
  // back by 72 from the middle of 326: 163 - 72 = 91, which centres the line.
  EXPECT_EQ(list.HeaderLeft2, 326 / 2 - 4 * 18);
  std::vector<std::string> rows;
  for (const OdsRow& r : list.Rows) rows.push_back(platform::GbkToUtf8(r.text));
  EXPECT_EQ(rows, (std::vector<std::string>{"", "", "1.我已了解角色即将被删除", "2.我要取消删角设定", "", ""}));

  struct Case {
    std::int32_t row;
    std::vector<std::string> sent;
  } cases[] = {{1, {}}, {2, {}}, {3, {}}, {4, {"31c3"}}, {5, {}}};
  for (const Case& c : cases) {
    list.OnRowChosen(c.row);
    EXPECT_EQ(TakeSent(), c.sent) << c.row;
  }
  // Four bytes are half a date and must be refused.
  EXPECT_THROW(Activity(123, BodyWriter().U32(1)), RangeError);
}

}  // namespace
}  // namespace xv::test
