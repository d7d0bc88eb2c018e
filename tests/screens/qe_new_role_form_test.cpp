#include "screens/qe_new_role_form.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "screen_fixtures.h"
#include "screens/qe_birthday_pops.h"
#include "support/ui/golden_image.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// The tests show simplified characters: pictures with lettering are their "s" variants.
const std::vector<test::PictureSpec> kNewRolePictures = {
    {"frm016", 707, 579},  {"map006s", 800, 600}, {"map008", 60, 40},    {"map009", 60, 40},
    {"map007", 120, 90},   {"home18", 120, 60},   {"new005", 45, 15},    {"new006", 45, 15},
    {"new001s", 80, 40},   {"new002s", 80, 40},   {"new003s", 104, 28},  {"new004s", 160, 28},
    {"new007", 40, 18},   {"new008", 40, 18},   {"new009", 24, 20},  {"new010", 36, 20},
    {"new011", 40, 220},  {"new012", 130, 150},
};

struct Recorded {
  int rerolls = 0;
  std::vector<Bytes> namesAsked;
  std::vector<std::tuple<int, int, int>> previews;  // body, frame, pose
};

NewRoleFormHooks RecordingHooks(Recorded& r, std::array<std::uint8_t, 4> flags = {0, 0, 0, 0}) {
  NewRoleFormHooks h;
  h.baseAttributes = [] { return std::array<std::uint8_t, 7>{10, 11, 12, 13, 14, 15, 29}; };
  h.serverKindFlags = [flags] { return flags; };
  h.requestReroll = [&r] { ++r.rerolls; };
  h.askNameFree = [&r](std::string_view name) { r.namesAsked.emplace_back(name); };
  h.containsDirtyWord = [](std::string_view text) { return text.find("BAD") != std::string_view::npos; };
  h.drawFigurePreview = [&r](std::uint8_t body, int, int, int frame, int, int pose) {
    r.previews.emplace_back(body, frame, pose);
  };
  return h;
}

class NewRoleFormTest : public ::testing::Test {
 protected:
  test::ScreensScope scope_{kNewRolePictures};
  Recorded recorded_;
};

TEST_F(NewRoleFormTest, StartMapPageEndsWithAnyClick) {
  Tqe_NewRoleForm outside(RecordingHooks(recorded_));
  outside.MouseLeftDown({}, 400, 300);
  EXPECT_FALSE(outside.StartMapPage);
  EXPECT_EQ(outside.StartMap, 1305);
  outside.MouseLeftDown({}, 742, 87);  // the page never returns
  EXPECT_EQ(outside.StartMap, 1305);

  Tqe_NewRoleForm onSpot(RecordingHooks(recorded_));
  MenuHandler()->SetMousePos(742, 87);
  EXPECT_EQ(onSpot.GetCursor(), 4);
  MenuHandler()->SetMousePos(10, 590);
  EXPECT_EQ(onSpot.GetCursor(), 0);
  onSpot.MouseLeftDown({}, 742 + 49, 87);
  EXPECT_EQ(onSpot.StartMap, 2802);
  EXPECT_EQ(onSpot.GetCursor(), 0);
}

TEST_F(NewRoleFormTest, AttributeButtonsFollowThePoints) {
  Tqe_NewRoleForm form(RecordingHooks(recorded_));  // no server kind: 5 free points
  EXPECT_EQ(form.Attributes.FreePoints, 5);
  EXPECT_EQ(form.MinusButtons[0]->State, 2);  // disabled look
  form.PlusButtons[6]->MouseLeftDown({}, 0, 0);  // row 7: 29 -> 30
  EXPECT_EQ(form.Attributes.Values[6], 30);
  EXPECT_EQ(form.PlusButtons[6]->State, 2);
  EXPECT_TRUE(form.MinusButtons[6]->Enabled);
  for (int i = 0; i < 4; ++i) {
    form.PlusButtons[0]->Enabled = true;  // the pressed look would block a second press
    form.PlusButtons[0]->MouseLeftDown({}, 0, 0);
  }
  EXPECT_EQ(form.Attributes.FreePoints, 0);
  for (auto* plus : form.PlusButtons) EXPECT_FALSE(plus->Enabled);
  form.MinusButtons[0]->MouseLeftDown({}, 0, 0);
  for (int r = 0; r < 6; ++r) EXPECT_TRUE(form.PlusButtons[r]->Enabled) << r;
  EXPECT_FALSE(form.PlusButtons[6]->Enabled);

  Tqe_NewRoleForm kind3(RecordingHooks(recorded_, {0, 0, 1, 0}));
  EXPECT_EQ(kind3.Attributes.FreePoints, 32);
}

TEST_F(NewRoleFormTest, RerollAsksOnceUntilNewValuesArrive) {
  Tqe_NewRoleForm form(RecordingHooks(recorded_));
  form.RequestReroll();
  form.RequestReroll();
  EXPECT_EQ(recorded_.rerolls, 1);
  form.ResetAttributes();
  form.RequestReroll();
  EXPECT_EQ(recorded_.rerolls, 2);
}

TEST_F(NewRoleFormTest, FigureButtonsAndThumbs) {
  Tqe_NewRoleForm form(RecordingHooks(recorded_));
  EXPECT_FALSE(form.BodyMinus->Enabled);
  EXPECT_FALSE(form.FaceMinus->Enabled);
  form.BodyUp();
  form.BodyUp();
  form.BodyUp();
  form.BodyUp();
  EXPECT_EQ(form.Figure.Body.Value, 6);
  EXPECT_EQ(form.BodyThumb->Left, 499 + 52 * 5 / 7);
  // Dragging the thumb by the mouse: the value follows, the release puts the thumb in place.
  const int grab = 46 + form.BodyThumb->Left + 5;
  form.BodyThumb->MouseLeftDown({}, grab, 10 + 380);
  form.BodyThumb->MouseDrag({}, grab - 20, 10 + 380);
  EXPECT_EQ(form.BodyThumb->Left, 516);
  EXPECT_EQ(form.Figure.Body.Value, 1 + (516 - 499) * 7 / 52);
  form.BodyThumb->MouseLeftUp({}, 0, 0);
  EXPECT_EQ(form.BodyThumb->Left, 499 + 52 * (form.Figure.Body.Value - 1) / 7);
  form.SelectSecondGroup();
  EXPECT_EQ(form.Figure.Face.Value, 128);
  EXPECT_FALSE(form.FaceMinus->Enabled);
  EXPECT_TRUE(form.FacePlus->Enabled);
  form.SelectFirstGroup();
  EXPECT_EQ(form.Figure.Body.Value, 3);
}

TEST_F(NewRoleFormTest, CreateRefusesWithoutAskingAndRecordCarriesTheChoices) {
  Tqe_NewRoleForm form(RecordingHooks(recorded_));
  form.SubmitCreate();  // no name typed
  EXPECT_TRUE(recorded_.namesAsked.empty());
  EXPECT_FALSE(form.Busy);
  EXPECT_EQ(MessageForm()->Text(), Bytes("请输入正确玩家姓名及外号"_gbk));

  Tqe_MonthPop month;
  Tqe_DatePop day;
  form.SetBirthdayPops(&month, &day);
  month.MouseLeftDown({}, 194 + 15, 187 + 4 + 18 * 2);
  day.MouseLeftDown({}, 313 + 15 + 20, 187 + 17);
  form.MouseLeftDown({}, 120, 522);  // the second town
  form.FaceUp();
  Bytes record;
  form.BuildCreateRecord(record);
  ASSERT_EQ(record.size(), 15u);
  EXPECT_EQ(record.substr(0, 2), Bytes("\xE8\x0C", 2));  // 3304
  EXPECT_EQ(record.substr(4, 7), Bytes("\x0A\x0B\x0C\x0D\x0E\x0F\x1D", 7));
  EXPECT_EQ(record.substr(11), Bytes("\x02\x01\x03\x02", 4));
}

TEST_F(NewRoleFormTest, PreviewAnimates) {
  Tqe_NewRoleForm form(RecordingHooks(recorded_));
  form.MouseLeftDown({}, 400, 300);
  form.Visible = true;
  form.BodyUp();
  form.BodyUp();  // body 3 animates in the short cycle
  for (int i = 1; i <= 8; ++i) {
    FrameClock += 101;
    form.Paint();
  }
  ASSERT_FALSE(recorded_.previews.empty());
  EXPECT_EQ(std::get<0>(recorded_.previews.back()), 3);
  EXPECT_EQ(form.Pose, 4);  // 2 became 4 once the counter passed 6
}

TEST_F(NewRoleFormTest, GoldenStartMapAndForm) {
  Tqe_MenuHandler& handler = *MenuHandler();
  Tqe_NewRoleForm form(RecordingHooks(recorded_));
  Tqe_MonthPop month;
  Tqe_DatePop day;
  form.SetBirthdayPops(&month, &day);
  handler.AddWindow(&form);
  handler.AddWindow(&month);
  handler.AddWindow(&day);
  handler.SetFocusControl(&form);
  handler.SetMousePos(125, 121);
  handler.PaintWindows();
  EXPECT_EQ(handler.Hit, &form);
  EXPECT_EQ(test::CompareWithGolden(scope_.canvas(), test::ScreensGoldenFolder() / "new_role_map.ppm"), "");

  form.MouseLeftDown({}, 125, 121);
  form.RaiseAttribute(1);
  form.RaiseAttribute(1);
  form.BodyUp();
  month.MouseLeftDown({}, 194 + 15, 187 + 4 + 18 * 6);
  form.OpenDayPop();
  handler.ProcessQueues();
  handler.SetMousePos(313 + 15 + 20 * 2 + 3, 187 + 17 + 20 + 3);  // over day 8
  handler.PaintWindows();
  EXPECT_EQ(handler.Hit, &day);
  EXPECT_EQ(test::CompareWithGolden(scope_.canvas(), test::ScreensGoldenFolder() / "new_role_form.ppm"), "");
  handler.RemoveWindow(&day);
  handler.RemoveWindow(&month);
  handler.RemoveWindow(&form);
}

}  // namespace
}  // namespace xv
