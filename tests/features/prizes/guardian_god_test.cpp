// The guardian god windows: the god records of 169/186, the effect texts, the actions' refusals
// and requests, and the point allocation with its confirmation.
#include "features/prizes/guardian_god_form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "screens/qe_ok_cancel_form.h"
#include "ui/qe_button.h"
#include "windows/choice_list_table.h"
#include "tests/features/prizes/prize_test_support.h"

namespace xv::test {
namespace {

// Opens god 2 over a record prepared at the edges of the rules. Gods are numbered from 1 and their
// records from 0, so god 2 is Hosting[1] throughout. Its kind, 3, differs from its number on
// purpose: a test can then tell which of the two a check or a request uses.
class GuardianGodTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    NameItem(37185, 5, "鲜花");
    Ctrl().Hosting[1].kind = 3;
    // One below the 80 that possession asks for.
    Ctrl().Hosting[1].devotion = 79;
    // Index 2 is attribute 3, and index 3 is attribute 4, whose 68 leaves room for a single point.
    Ctrl().Hosting[1].points = {0, 0, 7, 68, 0, 0};
    Ctrl().Hosting[1].freePoints = 5;
    OpenGuardianGod(2);
  }
  void TearDown() override {
    TRov_God_Angel_Point::Close();
    TRov_God_Angel::Close();
    Own().EventMarks = {};
    PrizeTest::TearDown();
  }
  TRov_God_Angel& God() { return *GodAngelWindow(); }
};

// The figures grow evenly with the points: 7 and 11 a point for the first two attributes, 0.4% and
// 0.3% for the third and fifth. No points read "0%", without a decimal place.
TEST(GuardianGodText, EffectsOfThePoints) {
  EXPECT_EQ(GodEffectText(1, 3), "21");
  EXPECT_EQ(GodEffectText(2, 3), "33");
  EXPECT_EQ(GodEffectText(3, 7), "2.8%");
  EXPECT_EQ(GodEffectText(4, 0), "0%");
  EXPECT_EQ(GodEffectText(5, 7), "2.1%");
}

TEST_F(GuardianGodTest, TheRecordsOfTheServer) {
  Bytes body;
  for (int r = 0; r < 2; ++r) {
    // A record is 24 bytes: these twelve, an eight byte time and a four byte possession. The kind
    // comes first, the six points stand at offsets 2 to 7, the devotion (90) at 9 and the free
    // points (4) at 10.
    body += Bytes{static_cast<char>(r + 1), 9, 1, 2, 3, 4, 5, 6, 50, 90, 4, 8};
    const double boarded = r == 0 ? 46372.5 : 0.0;
    body += Bytes(reinterpret_cast<const char*>(&boarded), 8);
    body += Bytes{static_cast<char>(r), 0, 0, 0};
  }
  ReadGuardianRecords(Ctrl(), body);
  EXPECT_EQ(Ctrl().Hosting[0].kind, 1);
  EXPECT_EQ(Ctrl().Hosting[0].points[5], 6);
  EXPECT_EQ(Ctrl().Hosting[0].freePoints, 4);
  EXPECT_EQ(Ctrl().Hosting[0].devotion, 90);
  EXPECT_EQ(Ctrl().Hosting[0].endTime, 46372.5);
  EXPECT_EQ(Ctrl().Hosting[1].possession, 1);
  // The first god's time of 46372.5 suffices; the second god's is 0.
  EXPECT_TRUE(GuardianSpiritHeld());
  // Only a positive enshrinement time counts as enshrined.
  Ctrl().Hosting[0].endTime = -1.0;
  EXPECT_FALSE(GuardianSpiritHeld());
  // Two records take 48 bytes, so 47 cut the last one short and the reader throws.
  EXPECT_THROW(ReadGuardianRecords(Ctrl(), body.substr(0, 47)), RangeError);
}

TEST_F(GuardianGodTest, PossessionFlowersAndFollowing) {
  God().Possess();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"虔诚度不足，神力附体失败。"});
  Ctrl().Hosting[1].devotion = 80;
  God().Possess();
  // The last byte is the god's number, 2, not its kind. Sending also closes the window, which is
  // why it is opened again below.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319102"});
  EXPECT_EQ(GodAngelWindow(), nullptr);
  // Nine flowers refuse before the item is looked for.
  OpenGuardianGod(2);
  Ctrl().Hosting[1].flowers = 9;
  God().OfferFlowers();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已超过供奉次数"});
  Ctrl().Hosting[1].flowers = 8;
  God().OfferFlowers();
  // Eight offerings pass the count, and the refusal now comes from the missing flowers.
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无物品可供花"});
  // Another god follows already (the own man's second mark).
  Own().EventMarks[1] = 1;
  God().Follow();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已有守护神跟随中"});
  Own().EventMarks[1] = 0;
  God().Follow();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"318f02"});
  // Ending: only the god of the mark; the possession's end also needs a possession in effect.
  const struct {
    // The second mark tells the following god and the third the possessing one. Both hold a kind,
    // so 3 matches god 2 and 1 does not. A wrong following mark gives a note, while a possession
    // that cannot be ended is passed over silently.
    std::array<std::uint8_t, 3> marks;
    std::int32_t possession;
    std::vector<std::string> sent, notes;
  } ends[] = {{{0, 1, 0}, 0, {}, {"非跟随之守护神"}},
              {{0, 3, 0}, 0, {"319002"}, {}},
              {{0, 0, 3}, 0, {}, {}},
              {{0, 0, 3}, 1, {"3192"}, {}},
              {{0, 0, 1}, 1, {}, {}}};
  for (const auto& c : ends) {
    Own().EventMarks = c.marks;
    Ctrl().Hosting[1].possession = c.possession;
    OpenGuardianGod(2);
    // A following mark selects the call to test; the rows without one test the possession's end.
    if (c.marks[1] != 0) God().Unfollow();
    else God().EndPossession();
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(TakeNotes(), c.notes);
  }
}

TEST_F(GuardianGodTest, AnOfferingNeedsOneOfTheTwoItemsAndOpensItsList) {
  std::vector<int> opened;
  // Stands in for the real list and records that kind 32 was asked for. It refers to the local
  // vector, so the kinds are cleared at the end of the test.
  RegisterWindowlessChoiceKind(32, [&opened](std::string_view) { opened.push_back(32); });
  God().Offer();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无物品可供奉"});
  EXPECT_NE(GodAngelWindow(), nullptr);
  NameItem(44091, 6, "香");
  Hold(44091, 1);
  God().Offer();
  EXPECT_EQ(opened, std::vector<int>{32});
  EXPECT_EQ(GodAngelWindow(), nullptr);
  EXPECT_TRUE(TakeSent().empty()) << "the list sends the offering";
  ClearChoiceListKinds();
}

TEST_F(GuardianGodTest, TheButtonsStayStillForAMarkerRecordOrNumber) {
  // Devotion, marks and possession are all set so that the buttons would have something to do.
  // Silence can then come only from the marker kind or number.
  Ctrl().Hosting[1].devotion = 80;
  Own().EventMarks = {0, 3, 3};
  Ctrl().Hosting[1].possession = 1;
  const struct {
    const char* what;
    std::uint8_t number, kind;
  } cases[] = {{"kind 249", 2, 249}, {"kind 254", 2, 254}, {"number 253", 253, 3}, {"number 254", 254, 3}};
  for (const auto& c : cases) {
    Ctrl().Hosting[1].kind = c.kind;
    Ctrl().CurrentHosting = c.number;
    for (Tqe_Button* button : God().Buttons) button->OnClick();
    EXPECT_TRUE(TakeNotes().empty()) << c.what;
    EXPECT_TRUE(TakeSent().empty()) << c.what;
    EXPECT_NE(GodAngelWindow(), nullptr) << c.what;
    EXPECT_EQ(GodPointWindow(), nullptr) << c.what;
  }
  // The god itself: the first of them (the offering) answers.
  Ctrl().Hosting[1].kind = 3;
  Ctrl().CurrentHosting = 2;
  God().Buttons[0]->OnClick();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无物品可供奉"});
}

TEST_F(GuardianGodTest, TheFigureTurnsItsFramesAndStandsByKind) {
  TRov_God_Angel& god = God();
  const std::uint32_t start = god.FigureStepTime;
  god.StepFigure(start + 150);
  EXPECT_EQ(god.FigureFrame, 0);
  std::vector<int> frames;
  for (int k = 1; k <= 8; ++k) {
    // Each call comes 151 after the last, just over the 150 that still left the frame alone. The
    // seven frames run from 0 to 6 and wrap.
    god.StepFigure(start + 151 * static_cast<std::uint32_t>(k));
    frames.push_back(god.FigureFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
  const struct {
    int kind;
    std::int32_t code, y;
  } cases[] = {{1, 10786, 245}, {2, 10789, 245}, {3, 10792, 245}, {4, 10787, 245}, {5, 10785, 245}, {6, 10793, 275}, {7, 0, 0}};
  // From the 250 and 60 passed in, the figure stands 130 further right and 185 further down, or
  // 215 for kind 6. Kind 7 has no figure, and its code of 0 ends the check.
  for (const auto& c : cases) {
    const FigureDraw d = GuardianFigure(c.kind, 250, 60, 3);
    EXPECT_EQ(d.code, c.code) << c.kind;
    if (c.code == 0) continue;
    EXPECT_EQ(std::tuple(d.x, d.y, d.direction, d.frameCounter), std::tuple(380, c.y, 4, 3)) << c.kind;
  }
}

TEST_F(GuardianGodTest, ThePointAllocation) {
  God().OpenPointAllocation();
  TRov_God_Angel_Point& points = *GodPointWindow();
  // The plus and minus buttons of attribute 2 act on every press, also while pressed.
  const auto button = [&points](std::int32_t left) -> Tqe_GrBasic& {
    // Finds a button by its place, 198 for plus and 236 for minus, in the row at 74 + 48 = 122. A
    // moved button throws here instead of leaving a null to follow.
    for (std::int32_t i = 0; i < points.Children.Count(); ++i)
      if (Tqe_GrBasic* child = points.Children.Items(i); child->Left == left && child->Top == 74 + 24 * 2) return *child;
    throw std::logic_error("no button");
  };
  button(198).MouseLeftDown({}, 0, 0);
  button(198).MouseLeftDown({}, 0, 0);
  EXPECT_EQ(std::tuple(points.Pending[1], points.FreePoints), std::tuple(2, 3));
  button(236).MouseLeftDown({}, 0, 0);
  button(236).MouseLeftDown({}, 0, 0);
  EXPECT_EQ(std::tuple(points.Pending[1], points.FreePoints), std::tuple(0, 5));
  // Opening the allocation has closed the god window.
  EXPECT_EQ(GodAngelWindow(), nullptr);
  EXPECT_EQ(points.FreePoints, 5);
  // Attribute 4 at 68 takes one more point, then no more.
  points.AddPoint(4);
  // The pending point counts towards the limit: 68 + 1 is full, so this one is refused and the
  // pending figure stays at 1.
  points.AddPoint(4);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已达投点上限.."});
  EXPECT_EQ(points.Pending[3], 1);
  points.RemovePoint(4);
  EXPECT_EQ(points.FreePoints, 5);
  // Nothing allotted: closed without a request.
  points.Confirm();
  // The reference points named the window just closed, so the rest fetches the new one by
  // GodPointWindow().
  EXPECT_EQ(GodPointWindow(), nullptr);
  EXPECT_TRUE(TakeSent().empty());
  // Two points to attribute 3 of god 2, confirmed.
  OpenGuardianGod(2);
  God().OpenPointAllocation();
  GodPointWindow()->AddPoint(3);
  GodPointWindow()->AddPoint(3);
  GodPointWindow()->Confirm();
  // Confirming only hides the window while the question is open; the answer sends the request and
  // closes it.
  EXPECT_FALSE(GodPointWindow()->Visible);
  ASSERT_NE(OKCancelForm(), nullptr);
  OKCancelForm()->Answer(true);
  // After the god's number come six bytes, one for each attribute. The third holds the 2 points
  // added, not the new total of 9.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319302000002000000"});
  EXPECT_EQ(GodPointWindow(), nullptr);
}

}  // namespace
}  // namespace xv::test
