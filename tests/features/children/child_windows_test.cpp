// The child care lists and windows: the fetch list's text, the date texts, the affection, the
// midwife's refusals, the purchase limits, the carrying limits, the kids menu's busy rule, the
// keep list's ten marks, the profile list's records and the storage bag's room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

#include "core/item_table.h"
#include "core/single_instance.h"
#include "features/children/child_windows.h"
#include "features/children/rov_face_off_form.h"
#include "features/storage/ods_super_pi_li.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/ods_grid.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "screens/qe_command_form.h"
#include "windows/child_lists.h"
#include "windows/item_use.h"
#include "windows/server_list.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_group.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Item ids as the server knows them. They show up in the expected packets as little-endian 16-bit
// hex: 44001 is 0xabe1, so it reads "e1ab" there.
constexpr std::uint16_t kStone = 44001, kBigBag = 58413, kSmallBag = 58415, kHat = 30001;

// Puts the windows on top of FamilyTest, which supplies the own role, the notes and the sent
// packets. Tests compare Sent() and Notes() as whole lists, so a stray packet or note fails them
// too.
class ChildWindowsTest : public FamilyTest {
 protected:
  // The base comes first, then the dialogs and the UI system, since the windows opened by the
  // tests rest on both. The null cursor device stands in for a real mouse cursor.
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    TheChildHooks().itemListOfCategory = [](std::uint8_t c) { return ItemListOfCategory(c); };
    // The second argument is the item's row in ItemTable, so kind and weight are set on the same
    // row right after. Tests that need a heavier stone change ItemTable[40].
    NameItem(kStone, 40, "石头");
    ItemTable[40].kind = 20;
    ItemTable[40].weight = 1;
    NameItem(kBigBag, 41, "大袋");
    NameItem(kSmallBag, 42, "小袋");
    ItemTable[41].kind = ItemTable[42].kind = 20;
    RegisterChildLists();
    // Drops whatever the setup itself queued, so that Sent() starts empty for the test body.
    Ctrl().Commute().ClearSendQueues();
  }
  // The windows go before the base is torn down, because they work on the role and the child
  // table. The hooks are global and are emptied so that the next test does not inherit them.
  void TearDown() override {
    CloseChildMenu();
    CloseKidsMenu();
    CloseViewChild();
    CloseStorageBag();
    TheChildHooks() = {};
    FamilyTest::TearDown();
  }
  TOds_ChildManager& Table() { return *ChildManager(); }
  // The child's id is the own role's id plus kIdOffset. AddChild gives an index, and OwnChild has
  // to point at that entry before the child windows have a child to work on.
  TOds_ChildMan& GiveOwnChild() {
    const int index = Table().AddChild(static_cast<std::int32_t>(kOwnId) + TOds_ChildMan::kIdOffset);
    Table().OwnChild = Table().ChildAt(index);
    return *Table().OwnChild;
  }
  // Empties packets and notes together, so that the next checks see just what happens from here
  // on. Tests with several cases call it at the start of each one.
  void Clear() {
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
  }

  // As a member it is built before SetUp runs and destroyed after TearDown, so the toolkit
  // outlives the windows closed there.
  ToolkitScope toolkit;
};

TEST(ChildListTexts, TheFetchListEndsAtTheLastWholeEntry) {
  struct Case {
    std::string data;
    std::size_t entries;
  };
  // An entry is three fields, state, id and name, each led by "@#@". Parsing stops at the first
  // entry that is broken and keeps the ones before it, so the second case still gives one child.
  const Case cases[] = {
      {"@#@1@#@12@#@阿福@#@0@#@13@#@小妹", 2},
      {"@#@0@#@12@#@阿福@#@x@#@13@#@小妹", 1},   // a state that is not a number
      {"@#@0@#@12@#@阿福@#@0@#@13", 1},          // an entry without its name
      {"@#@0@#@1a@#@阿福", 0},                     // an id that is not a number
      {"ab", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFetchList(c.data).size(), c.entries) << c.data;
  // 65537 is 0x10001, so its low 16 bits leave 1. The separator at the end starts no second entry.
  const auto entries = ParseFetchList("@#@65537@#@12@#@A@#@");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].state, 1);  // the low 16 bits
  EXPECT_EQ(entries[0].id, 12);
  EXPECT_EQ(entries[0].name, "A");
}

TEST(ChildListTexts, DateTimesAndAffection) {
  // The value counts days, with the time of day as the fraction: 46042 is 20 January 2026 and .5
  // is noon.
  EXPECT_EQ(PregnancyDateText(46042.5), "2026/1/20 , 12:00:00");
  // A value that is no number, is infinite or lies too far out on either side gives an empty text
  // instead of a made-up date.
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e9, 1e9})
    EXPECT_EQ(PregnancyDateText(bad), "") << bad;
  // x 100 / 16 halves to even: 2 -> 12.5 -> 12, 6 -> 37.5 -> 38.
  const std::pair<int, const char*> affections[] = {{2, "12 %"}, {6, "38 %"}, {8, "50 %"}, {16, "100 %"}, {0, "0 %"}};
  for (const auto& [a, text] : affections) EXPECT_EQ(AffectionText(static_cast<std::uint8_t>(a)), text);
}

TEST(ChildListTexts, NurseryRecordsAreWholeAndNamesCut) {
  // A nursery record takes 63 bytes: the id at 0, the stage at 4, the child's name length at 10
  // with 16 bytes of text after it, and the two affections at 61 and 62.
  Bytes record(63, '\0');
  record[0] = 7;
  record[4] = 5;
  record[10] = 40;  // a length beyond 16
  record[61] = 16;
  record[62] = 15;
  // The count byte promises three records, but the third has just 30 of its 63 bytes. The reader
  // goes by the bytes present and returns two.
  const Bytes body = Bytes(1, '\x03') + record + record + record.substr(0, 30);
  const auto children = ReadNurseryChildren(body);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].id, 7);
  // The length byte says 40, yet the name field holds 16 bytes, so the name is cut there and does
  // not run into the next field.
  EXPECT_EQ(children[0].name.size(), 16u);
  // A visit record is 18 bytes, a 16-bit id and two 8-byte dates. The second one here is a byte
  // short and is left out, although the count says 2.
  EXPECT_EQ(ReadChildVisits(Bytes(1, '\x02') + Bytes(18, '\0') + Bytes(17, '\0')).size(), 1u);
}

TEST_F(ChildWindowsTest, TheMidwifeRefusesAManAndAWomanWhoIsNotPregnant) {
  BuildServerList(255, 110, {});
  // Four choices follow, each getting one step further: a man, a woman without a pregnancy, a
  // pregnant woman one coin short, and the same woman with service 4.
  OwnRole().Sex = 1;
  ChooseMidwifeService(*OdsForm(), 1);
  OwnRole().Sex = 2;
  ChooseMidwifeService(*OdsForm(), 4);
  OwnRole().Sheet.PregnancyStart = 46042.0;
  // One below the 500000 with which the delivery test gets through. Service 1 is refused for it,
  // while service 4 goes out with the same money.
  OwnRole().Money = 499999;
  ChooseMidwifeService(*OdsForm(), 1);
  ChooseMidwifeService(*OdsForm(), 4);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"别闹了！", "目前没有怀孕", "生育教养费用不足"}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"a403"});
}

// Delivery asks for the husband at the head of a party of two; a third companion is refused
// before the husband is looked at.
TEST_F(ChildWindowsTest, DeliveryWantsAPartyOfTwoLedByTheHusband) {
  constexpr std::int32_t kHusband = 4242, kFriend = 4343;
  struct Case {
    std::int32_t leader;  // 0: no party
    int companions;       // members besides the leader, the own man first
    const char* note;
    const char* sent;
  };
  // The last row has both faults, a friend as leader and one companion too many. It expects the
  // note about the crowd, which fixes the order of the two checks.
  const Case cases[] = {{0, 0, "必须跟老公一起组队陪产", nullptr},
                        {kFriend, 1, "必须跟老公一起组队陪产", nullptr},
                        {kHusband, 1, nullptr, "a401"},
                        {kHusband, 2, "太多人陪产", nullptr},
                        {kFriend, 2, "太多人陪产", nullptr}};
  // Sex, pregnancy and money all pass their own checks here, so the party alone decides each case.
  OwnRole().Sex = 2;
  OwnRole().Sheet.PregnancyStart = 46042.0;
  OwnRole().Money = 500000;
  OwnRole().Spouse = kHusband;
  Tqe_GroupManager& groups = *GroupManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.leader << " with " << c.companions);
    Clear();
    // The group manager is shared, so the party of the case before has to go first. OwnGroup 0
    // means that the own role is in no party.
    groups.Clear();
    groups.OwnGroup = 0;
    if (c.leader != 0) {
      // AddGroup takes the leader's id and returns an index. The own role joins as the first
      // companion, and kFriend + 1 is the extra one. OwnGroup then holds the leader's id, not the
      // index.
      Tqe_Group& group = *groups.GroupAt(groups.AddGroup(c.leader, "team"));
      group.AddMember(static_cast<std::int32_t>(kOwnId));
      if (c.companions > 1) group.AddMember(kFriend + 1);
      groups.OwnGroup = c.leader;
    }
    ChooseMidwifeService(*OdsForm(), 1);
    EXPECT_EQ(Notes(), c.note != nullptr ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    EXPECT_EQ(Sent(), c.sent != nullptr ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
  }
  // Leaves no party behind in the shared manager for the tests that follow.
  groups.Clear();
  groups.OwnGroup = 0;
}

TEST_F(ChildWindowsTest, TheGuardianChoiceCannotBeDismissedAndSendsTheRow) {
  BuildServerList(191, 64, {});
  TOds_Form& form = *OdsForm();
  ASSERT_TRUE(form.Shown);
  // Without a close button the player has to pick one of the three rows.
  EXPECT_FALSE(form.CloseButton->Visible);
  ASSERT_EQ(form.Rows.size(), 3u);
  ChooseGuardian(form, 2);
  // The last byte is the chosen row, so row 2 gives "02" after the a404 command.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a40402"});
}

TEST_F(ChildWindowsTest, ThePurchaseListKeepsTheLimitsAndOkWithNothingSendsNothing) {
  GiveOwnChild();
  TOds_Form& form = *OdsForm();
  BuildServerList(255, 111, {});
  form.AddLine(Bytes("石头"));
  // Values1 runs alongside the added lines and carries the item id for each, so a line and its id
  // have to be pushed together.
  form.Values1.push_back(kStone);
  // ChosenRow counts from 1, so the number of rows names the last one, the stone just added.
  form.ChosenRow = static_cast<std::int32_t>(form.Rows.size());
  // Without a bag the child's count limit is 58, as the carrying limits test shows. 60 is above it
  // and is turned down with a note, and 50 is then accepted.
  SetChildPurchaseAmount(form, true, 60);
  EXPECT_EQ(Notes(), std::vector<std::string>{"数量过多"});
  SetChildPurchaseAmount(form, true, 50);
  EXPECT_NE(form.Rows.back().text.find("50"), std::string::npos);
  ClearChildPurchase(form);
  EXPECT_EQ(form.Rows.back().text.find("50"), std::string::npos);
  EXPECT_TRUE(form.Shown);
  // OK with no amounts still closes the list, it just sends no request.
  SendChildShopping(form);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form.Shown);
}

// The list's own buttons: cancel sets every amount back to 0 and keeps the list open, OK sends the
// rows with an amount and closes it. A list shown before leaves its own button actions behind.
TEST_F(ChildWindowsTest, ThePurchaseListsButtonsClearTheAmountsAndSendTheShopping) {
  GiveOwnChild();
  TOds_Form& form = *OdsForm();
  // The form is reused from list to list. These actions fail the test when clicked, which proves
  // that building the purchase list replaced both of them.
  form.OkButton->OnClick = [] { ADD_FAILURE() << "the button of an earlier list"; };
  form.CancelButton->OnClick = [] { ADD_FAILURE() << "the button of an earlier list"; };
  BuildServerList(255, 111, {});
  form.AddLine(Bytes("石头"));
  form.Values1.push_back(kStone);
  form.ChosenRow = static_cast<std::int32_t>(form.Rows.size());
  SetChildPurchaseAmount(form, true, 3);
  ASSERT_TRUE(form.OkButton->Visible && form.CancelButton->Visible);
  ASSERT_TRUE(form.CancelButton->OnClick);
  form.CancelButton->OnClick();
  // From byte 20 on the row holds the amount, right-aligned to ten characters, so zero is nine
  // spaces and a 0.
  EXPECT_EQ(form.Rows.back().text.substr(20), "         0");
  EXPECT_TRUE(form.Shown);
  // Cancel has just zeroed the amount, so it is set again. The 3 in the packet below comes from
  // this call.
  SetChildPurchaseAmount(form, true, 3);
  ASSERT_TRUE(form.OkButton->OnClick);
  form.OkButton->OnClick();
  EXPECT_FALSE(form.Shown);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The packet is compared as hex, two characters a byte. The first four are the command. The next
  // four are not compared, and the item list starts at 8.
  EXPECT_EQ(sent[0].substr(0, 4), "a40e");
  EXPECT_EQ(sent[0].substr(8), "01" "e1ab" "0300");  // one item: 44001, 3 of it
}

TEST_F(ChildWindowsTest, TheCarryingLimitsFollowTheBagsOfSubValue200) {
  GiveOwnChild();
  // With no bag the count limit is 58. In the figures checked here it lies 8 above the shown
  // limit, and the giving limit lies 50 above it: 300 shown goes with 308 and 350.
  EXPECT_EQ(ChildLimitsNow().count, 58);
  // The same bag with sub value 100 leaves the shown limit at 50. The one with 200 added next is
  // what raises the limits.
  Table().AddChildItem(kSmallBag, 0, 100);
  EXPECT_EQ(ChildLimitsNow().shown, 50);
  Table().AddChildItem(kSmallBag, 0, 200);
  EXPECT_EQ(ChildLimitsNow().give, 250);
  Table().AddChildItem(kBigBag, 0, 200);
  const ChildLimits big = ChildLimitsNow();
  EXPECT_EQ(big.shown, 300);
  EXPECT_EQ(big.give, 350);
  EXPECT_EQ(big.count, 308);
  EXPECT_EQ(ChildCarryLimit(), 300);
}

TEST_F(ChildWindowsTest, TheProfileShowsThePortraitOfTheSexAndTheGuardianAmongTheParents) {
  TOds_ChildMan& child = GiveOwnChild();
  Table().ProfileD = 501;  // the mother
  Table().ProfileE = 502;  // the father
  Table().MotherName = "MA";
  Table().FatherName = "PA";
  struct Case {
    std::uint8_t look;
    std::uint32_t guardian;
    const char *portrait, *sex, *guardianText;
  } const cases[] = {{130, 501, "hgd103", "女", "MA"}, {2, 502, "hbd102", "男", "PA"}, {127, 999, "hbd10127", "男", ""}};
  for (const Case& c : cases) {
    child.Figure = c.look;
    // The guardian's name is found by comparing this id with ProfileD and ProfileE. 999 matches
    // neither parent, so the text stays empty.
    Table().GuardianId = c.guardian;
    ASSERT_NE(OpenChildMenu(TOds_ChildMenu::kProfilePage), nullptr);
    EXPECT_EQ(ChildMenu()->PortraitName, c.portrait);
    EXPECT_EQ(platform::GbkToUtf8(ChildMenu()->SexText), c.sex);
    EXPECT_EQ(ChildMenu()->GuardianText, c.guardianText);
    // OpenChildMenu gives null while a child window is open, so the window has to go before the
    // next case.
    CloseChildMenu();
  }
}

TEST_F(ChildWindowsTest, TheSkillsPageArrowsStopAtTheFirstAndThirdSubPage) {
  GiveOwnChild();
  TOds_ChildMenu* menu = OpenChildMenu(TOds_ChildMenu::kSkillsPage);
  ASSERT_NE(menu, nullptr);
  // Sub pages count from 1. Two steps forward reach the third, and at either end the arrow leading
  // further is hidden.
  EXPECT_EQ(menu->SubPage, 1);
  EXPECT_FALSE(menu->PreviousArrow->Visible);
  EXPECT_TRUE(menu->NextArrow->Visible);
  menu->NextSubPage();
  menu->NextSubPage();
  EXPECT_EQ(menu->SubPage, 3);
  EXPECT_TRUE(menu->PreviousArrow->Visible);
  EXPECT_FALSE(menu->NextArrow->Visible);
  menu->PreviousSubPage();
  menu->PreviousSubPage();
  EXPECT_EQ(menu->SubPage, 1);
  EXPECT_FALSE(menu->PreviousArrow->Visible);
  EXPECT_TRUE(menu->NextArrow->Visible);
}

TEST_F(ChildWindowsTest, AChildOnACartRefusesTheSellingTripButShowsItsProfile) {
  TOds_ChildMan& child = GiveOwnChild();
  child.CartId = 9;
  // Command 3 is the selling trip. The kids menu closes even though the command was refused, so it
  // is opened again for each command.
  OpenKidsMenu().RunCommand(3);
  EXPECT_EQ(KidsMenu(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"目前状态，无法使用此指令"});
  OpenKidsMenu().RunCommand(1);
  ASSERT_NE(ChildMenu(), nullptr);
  EXPECT_EQ(ChildMenu()->Kind, TOds_ChildMenu::kProfilePage);
  EXPECT_EQ(OpenChildMenu(TOds_ChildMenu::kSellPage), nullptr);  // one child window at a time
  CloseChildMenu();
  // Off the cart but busy with activity 7, the child meets a different refusal, the one asking to
  // stop its skill first.
  child.CartId = 0;
  child.Activity = 7;
  OpenKidsMenu().RunCommand(2);
  EXPECT_EQ(Notes().back(), "请先停止小孩做技能状态");
  OpenKidsMenu().RunCommand(7);
  // The whole list of packets holds the a40d of command 7 alone, so the commands before it,
  // refused or not, asked the server nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a40d"});
}

TEST_F(ChildWindowsTest, TheNannyIsTheSpouseWithinOneHundredAndFiftyPixels) {
  GiveOwnChild();
  OwnRole().Spouse = 5000;
  Own().PlaceAt(500, 500, 0);
  struct Case {
    std::int32_t id, dx, dy;
    std::vector<std::string> sent, notes;
  };
  // 90 and 120 make exactly 150 by Pythagoras, which is still near enough, and 151 is too far. The
  // third pick is close by but is not the spouse. 5000 is 0x1388, sent as four bytes "88130000".
  const Case cases[] = {{5000, 90, 120, {"a416" "88130000"}, {}},
                        {5000, 0, 151, {}, {"距离太远"}},
                        {5001, 0, 10, {}, {"对方不是你的配偶"}}};
  for (const Case& c : cases) {
    Clear();
    // The first case leaves its nanny behind. Without the reset the refused cases could not show
    // that they store none.
    Table().NannyId = 0;
    TOds_KidsMenu::NannyPicked(c.id, 500 + c.dx, 500 + c.dy);
    EXPECT_EQ(Sent(), c.sent) << c.id << " " << c.dy;
    EXPECT_EQ(Notes(), c.notes) << c.id << " " << c.dy;
    EXPECT_EQ(Table().NannyId, c.sent.empty() ? 0 : c.id);
  }
}

TEST_F(ChildWindowsTest, ARenameSendsAnAllowedNameAndClosesTheMenuInEveryCase) {
  GiveOwnChild();
  OpenKidsMenu().RunCommand(6);
  ASSERT_NE(KidsMenu(), nullptr);
  // The menu hides while the name is being asked for but stays alive, because it receives the
  // answer through NameEntered.
  EXPECT_FALSE(KidsMenu()->Visible);
  // The name goes out as plain bytes with no length in front: "AB" is 41 42. The menu is gone
  // after this call, so fetch it anew from KidsMenu() each time.
  KidsMenu()->NameEntered(true, Bytes("AB"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"a40c" "4142"});
  EXPECT_EQ(KidsMenu(), nullptr);
  Clear();
  OpenKidsMenu().RunCommand(6);
  KidsMenu()->NameEntered(false, Bytes("AB"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(KidsMenu(), nullptr);
}

TEST_F(ChildWindowsTest, TheVisitListPassesOverGrownUpsOfFullAffectionAndShowsAffectionAndVisits) {
  struct Record {
    std::uint16_t id;
    // Child 1 is a grown-up with 16 from both parents and drops out. Child 2 lacks one point from
    // the mother and stays, which leaves three children to page through.
    std::uint8_t stage, father, mother;
  } const records[] = {{1, 5, 16, 16}, {2, 5, 16, 15}, {3, 2, 2, 6}, {4, 1, 16, 0}};
  BodyWriter body;
  body.U8(4);
  for (const Record& r : records)
    body.U16(r.id).U8(1).U8(1).U8(r.stage).U8(0).U32(0).FixedName("C", 16).FixedName("F", 16).FixedName("M", 16).U8(r.father).U8(r.mother);
  TOds_ViewChild& view = OpenViewChild();
  view.ShowList(1, body.Body());
  ASSERT_EQ(view.Children.size(), 3u);
  EXPECT_EQ(view.Children[0].id, 2);
  EXPECT_EQ(view.Children[0].stage, 4);  // a grown-up short of full affection is shown as stage 4
  EXPECT_EQ(view.FatherAffection, "100 %");
  EXPECT_FALSE(view.PreviousButton->Visible);
  EXPECT_TRUE(view.NextButton->Visible);
  // On to child 3 with 2 and 6 points, 12.5 and 37.5 percent, which round to the even 12 and 38.
  view.Move(1);
  EXPECT_EQ(view.FatherAffection, "12 %");
  EXPECT_EQ(view.MotherAffection, "38 %");
  view.Move(1);
  EXPECT_TRUE(view.PreviousButton->Visible);
  EXPECT_FALSE(view.NextButton->Visible);
  // Child 4: the father never came; the mother's visit is a date; child 9 has no record.
  const double never = 0.0, visited = 45000.5;  // 2023-03-15 12:00
  BodyWriter visits;
  // One record for child 4: its id, then the father's visit and the mother's as raw 8-byte day
  // numbers. A zero stands for no visit.
  visits.U8(1).U16(4).Raw(std::string_view(reinterpret_cast<const char*>(&never), 8)).Raw(std::string_view(reinterpret_cast<const char*>(&visited), 8));
  view.SetVisits(visits.Body());
  EXPECT_EQ(platform::GbkToUtf8(view.FatherVisit), "没有探视过");
  EXPECT_EQ(view.MotherVisit, "2023/3/15,12:00");
  // A child without a visit record gets an empty text, which differs from the "never visited" text
  // that a zero date gives.
  EXPECT_TRUE(view.VisitText(true, 9).empty());
}

TEST_F(ChildWindowsTest, TheKeepListTakesTenMarksAcrossTabsAndSendsThemTabByTab) {
  GiveOwnChild();
  TOds_ChildMenu& menu = *OpenChildMenu(TOds_ChildMenu::kKeepPage);
  // Seven marks come from the first tab. The second tab then has room for three, so its fourth row
  // is refused and the total stays at 10.
  for (int row = 0; row < 7; ++row) menu.ToggleRow(row);
  // Setting the tab number alone does not change the rows. LoadResourceTab has to follow before
  // ToggleRow works on the second tab.
  menu.CurrentTab = 2;
  menu.LoadResourceTab();
  for (int row = 0; row < 4; ++row) menu.ToggleRow(row);
  EXPECT_EQ(menu.MarkedCount, 10);
  EXPECT_EQ(Notes(), std::vector<std::string>{"最多只能设定10项"});
  menu.ToggleRow(0);  // unmarking is always allowed
  EXPECT_EQ(menu.MarkedCount, 9);
  menu.SendKeepList();
  const std::vector<std::string> sent = Sent();
  // Two packets go out in this order. The second carries the nine marked ids as little-endian
  // words, 44151 being 0xac77, followed by a zero word.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "a41902");
  // 44151..44156, 44169, then tab 2's 44002, 44003.
  EXPECT_EQ(sent[1], "a412" "77ac" "78ac" "79ac" "7aac" "7bac" "7cac" "89ac" "e2ab" "e3ab" "0000");
  EXPECT_EQ(ChildMenu(), nullptr);
}

TEST_F(ChildWindowsTest, TheKeepListCountsItsFilledPositionsAsItOpens) {
  GiveOwnChild();
  // Nine ids of the first tab's rows and one id no row shows.
  const std::uint16_t kept[] = {44151, 44152, 44153, 44154, 44155, 44156, 44169, 44001, 44002, 12345};
  // The table has to be filled before the page opens, since the count is taken at that moment.
  std::copy(std::begin(kept), std::end(kept), Table().KeptResources.begin());
  TOds_ChildMenu& menu = *OpenChildMenu(TOds_ChildMenu::kKeepPage);
  EXPECT_EQ(menu.MarkedCount, 10);
  menu.CurrentTab = 2;
  menu.LoadResourceTab();
  // The id that no row shows still uses up one of the ten places, so this mark is refused although
  // fewer than ten rows look marked.
  menu.ToggleRow(2);  // 44003, unmarked
  EXPECT_EQ(Notes(), std::vector<std::string>{"最多只能设定10项"});
  // Marks counts tabs from 0 while CurrentTab counts from 1, so this is row 2 of the second tab.
  EXPECT_EQ(menu.Marks[1][2], 0);
}

TEST_F(ChildWindowsTest, ThePickListShowsAnUnlistedIdMarkedOnTop) {
  GiveOwnChild().Activity = 0;
  Table().PickUpItems[0] = kStone;
  Table().PickUpItems[1] = 33002;
  TOds_ChildMenu& menu = *OpenChildMenu(TOds_ChildMenu::kPickPage);
  // The stone is not in the pick-up table and gets a row of its own above it, which moves each
  // table row down by one.
  ASSERT_EQ(menu.Ids[0].size(), TOds_ChildMenu::PickUpTable().size() + 1);
  EXPECT_EQ(menu.Ids[0][0], kStone);
  EXPECT_EQ(menu.Marks[0][0], 1);
  EXPECT_EQ(menu.Marks[0][1], 1);  // 33002, the table's first
  // The pick page marks rows without using the keep list's counter, so it stays 0 with two rows
  // marked.
  EXPECT_EQ(menu.MarkedCount, 0);
}

TEST_F(ChildWindowsTest, TheStorageBagTakesThreeMoreAfterNinetySevenAndRefusesTheFourth) {
  BodyWriter records;
  // A stored item is five bytes: id, sub value and amount. The bag has 100 places, so 97 records
  // leave 3 free.
  for (int i = 0; i < 97; ++i) records.U16(kStone).U16(static_cast<std::uint16_t>(i)).U8(1);
  // Sub values 100 to 103 keep the four carried stones apart from the 0 to 96 already in the bag.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(OwnRole().AddItem({kStone, static_cast<std::uint16_t>(100 + i), 1}, ItemState::Ready));
  TOds_SuperPiLi& bag = *OpenStorageBag(TOds_SuperPiLi::kStoreMode, records.Body());
  EXPECT_EQ(bag.FreeSpace, 3);
  for (int i = 0; i < 4; ++i) bag.PickStoreItem(kStone, static_cast<std::uint16_t>(100 + i), 1, 0);
  // Pending items already take up places before the confirm. The fourth pick therefore finds no
  // room and leaves the list as it was.
  EXPECT_EQ(bag.PendingCount(), 3);
  EXPECT_EQ(bag.FreeSpace, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"数量过多"});
  EXPECT_FALSE(TOds_SuperPiLi::IsUnstorable(58405));
  bag.Confirm();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 4), "98ad");
  EXPECT_EQ(StorageBag(), nullptr);
}

TEST_F(ChildWindowsTest, TheGivingCountPromptTakesThreeCharactersUntilItIsAnswered) {
  GiveOwnChild();
  for (std::uint16_t v = 1; v <= 2; ++v) ASSERT_TRUE(OwnRole().AddItem({kStone, v, 1}, ItemState::Ready));
  struct Case {
    bool ok;
    std::int32_t number;
    std::size_t listed;
    const char* note;
  };
  // Two stones are carried, so the limit is 2: that number is listed, while 3 lists nothing.
  // Cancelling gives the same note, and its -1 just labels the case.
  const Case cases[] = {{true, 2, 2, nullptr}, {true, 3, 0, "请输入正确数量"}, {false, -1, 0, "请输入正确数量"}};
  for (const Case& c : cases) {
    Clear();
    TOds_ChildMenu& menu = *OpenChildMenu(TOds_ChildMenu::kGivePage);
    // The prompt's edit field is shared with other questions. Its length limit drops to 3 for the
    // count and has to return to 16 on every way out, or later names would be cut short.
    Tqe_Editor& input = *TextInputForm()->PlainEditor;
    for (std::uint16_t v = 1; v <= 2; ++v) menu.Source->AddItemToPage(1, kStone, v, 1, 1);  // the own bag's view
    menu.PickTransferItem(kStone, 1, 1, 0);
    EXPECT_EQ(menu.TransferLimit, 2);
    EXPECT_EQ(input.MaxLength, 3);
    if (c.ok)
      TextInputForm()->Answer(true, std::to_string(c.number));
    else
      TextInputForm()->Cancel();
    EXPECT_EQ(input.MaxLength, 16) << c.number;
    EXPECT_EQ(menu.CountListed(kStone, 1), static_cast<int>(c.listed)) << c.number;
    EXPECT_EQ(Notes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.number;
    CloseChildMenu();
  }
}

TEST_F(ChildWindowsTest, ADropOnASlotAsksTheServerAndRemembersTheDraggedCell) {
  GiveOwnChild();
  NameItem(kHat, 43, "帽子");
  ItemTable[43].equipSlot = 1;
  struct Case {
    std::size_t slotGrid;  // 0 takes slot code 1
    std::uint32_t afterMs;  // added to the clock
    bool sent;
  };
  // The hat fits slot code 1, so the second slot grid refuses it. The last case comes 100 ms after
  // an accepted drop's clock and still goes out, so a drop does not start the waiting gap.
  const Case cases[] = {{0, 0, true}, {0, 600, true}, {1, 0, false}, {0, 100, true}};
  TOds_ChildMenu& menu = *OpenChildMenu(TOds_ChildMenu::kEquipmentPage);
  TOds_Grid& dragged = menu.NewChild<TOds_Grid>();
  dragged.Setup(1, 3, 0, 1);
  std::uint32_t clock = 10000;
  for (const Case& c : cases) {
    Clear();
    clock += c.afterMs;
    FrameClock = clock;
    // -1 means that no answer is awaited. A refused drop has to leave it that way.
    menu.PendingEquipCell = -1;
    dragged.PutItemAt(kHat, 7, 2, 0, 1, 2, true);
    TOds_Grid& slot = *menu.SlotGrids[c.slotGrid];
    slot.CellAt(0, 0)->Paint();  // an empty cell paints itself inactive
    dragged.DropCell(*dragged.CellAt(2, 0), slot.CellAt(0, 0));
    // The request holds the id 30001 (0x7531), sub value 7, the dragged cell 2 and the slot code
    // 1.
    EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{"a40a" "3175" "0700" "02" "01"} : std::vector<std::string>{})
        << c.slotGrid << " " << c.afterMs;
    EXPECT_EQ(menu.PendingEquipCell, c.sent ? 2 : -1);
    // Refused: the item stays where it was until the server's answer moves it.
    EXPECT_EQ(dragged.RecordAt(0, 2)->ItemId, kHat);
    EXPECT_EQ(slot.RecordAt(0, 0)->ItemId, 0);
  }
  // A right-click equip starts the gap: a drop 100 ms later is refused without a request.
  menu.EquipItem(kHat, 7, 2, 0);
  // Discards whatever the right-click itself sent, so that the empty list below speaks for the
  // drop alone.
  Clear();
  FrameClock = clock + 100;
  dragged.PutItemAt(kHat, 7, 2, 0, 1, 2, true);
  dragged.DropCell(*dragged.CellAt(2, 0), menu.SlotGrids[0]->CellAt(0, 0));
  EXPECT_TRUE(Sent().empty());
}

// The appearance-change item is not worn: it shows the look chooser with the child's face and
// figure (child purpose) in the child window's place, and asks the server nothing.
TEST_F(ChildWindowsTest, TheLookItemOpensTheChooserWithTheChildsFaceAndFigure) {
  TOds_ChildMan& child = GiveOwnChild();
  child.Face = 3;
  child.Figure = 130;
  TOds_ChildMenu& menu = *OpenChildMenu(TOds_ChildMenu::kEquipmentPage);
  Clear();
  // This closes the child window, so menu must not be used after this line.
  menu.EquipItem(40759, 0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ChildMenu(), nullptr);
  const TRov_FaceOffForm* chooser = ChildFaceChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->Visible);
  EXPECT_EQ(chooser->Face, 3);
  EXPECT_EQ(chooser->Figure, 130);
  EXPECT_EQ(chooser->Purpose, 2);
  // The fixture's TearDown does not close the chooser, so the test does it itself.
  DestroyChildFaceChooser();
}

TEST_F(ChildWindowsTest, ADisguiseItemOfTheChildOpensTheDisguiseListForTheChild) {
  GiveOwnChild();
  std::vector<std::pair<int, int>> shown;
  // The hook holds a reference to the local list. It is taken out at the end of the test, because
  // TearDown empties just the child hooks.
  ItemUsePortSet().showDisguise = [&shown](int kind, int origin) { shown.emplace_back(kind, origin); };
  FrameClock = 20000;
  ASSERT_NE(OpenChildMenu(TOds_ChildMenu::kEquipmentPage), nullptr);
  ChildMenu()->EquipItem(58014, 0, 200, 3);
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{3, 10}}));
  EXPECT_EQ(CommandForm().RememberedSubValue, 200);
  EXPECT_TRUE(Sent().empty()) << "the list sends, once confirmed";
  // Closing the window may wait in the menu handler's queue, so the queue is run before the check,
  // which accepts a window that is gone or merely hidden.
  MenuHandler()->ProcessQueues();
  EXPECT_TRUE(ChildMenu() == nullptr || !ChildMenu()->Visible);
  ItemUsePortSet().showDisguise = {};
}

TEST_F(ChildWindowsTest, AWorkChoiceLetsTheMapViewPickThePlaceForTheClick) {
  RegisterChildWindows();
  TOds_ChildMan& child = GiveOwnChild();
  TVex_Draw& tiles = CreateTileMap();
  BuildServerList(255, 112, {});
  // With activity 3 the choice is dropped before anything is armed, so the map view does not start
  // looking for a place.
  child.Activity = 3;  // working: nothing is armed
  ChooseChildWork(*OdsForm(), 2);
  EXPECT_FALSE(tiles.ChildWorkTest);
  child.Activity = 7;
  ChooseChildWork(*OdsForm(), 2);
  EXPECT_TRUE(tiles.ChildWorkTest);
  EXPECT_EQ(tiles.ChildWorkKind, -1);
  // The stored kind is one above the chosen row: row 2 gives 3, and 0 is left for no work.
  EXPECT_EQ(Table().WorkKind, 3);
  Tqe_Cursor& cursor = *GameCursor();
  ASSERT_TRUE(cursor.OnArmedAction);
  cursor.OnArmedAction(1, {});  // a click beside any work place keeps the pick
  EXPECT_TRUE(tiles.ChildWorkTest);
  EXPECT_TRUE(Notes().empty());
  // Set by hand in place of the map view. The next click then ends the pick, and as the child
  // carries no tool, the stored kind falls back to 0.
  tiles.ChildWorkHit = true;  // the view found a place under the mouse
  cursor.OnArmedAction(1, {});
  EXPECT_FALSE(tiles.ChildWorkTest);
  EXPECT_FALSE(tiles.ChildWorkHit);
  EXPECT_EQ(Notes(), std::vector<std::string>{"小孩身上没有此技能的工具"});
  EXPECT_EQ(Table().WorkKind, 0);
  DestroyTileMap();
}

TEST_F(ChildWindowsTest, TakingFromTheBagWeighsThePendingItemsAndTheLastTakeClearsTheFlag) {
  // Each stone weighs 3 and there is room for 5, so one fits and a second would make 6.
  ItemTable[40].weight = 3;
  OwnRole().Strength = 1;
  OwnRole().Constitution = 0;  // room for 5
  OwnRole().BagFlag = 1;
  BodyWriter records;
  records.U16(kStone).U16(1).U8(1).U16(kStone).U16(2).U8(1);
  TOds_SuperPiLi& bag = *OpenStorageBag(TOds_SuperPiLi::kTakeMode, records.Body());
  bag.PickTakeItem(kStone, 1, 1, 0);
  EXPECT_EQ(bag.PendingCount(), 1);
  bag.PickTakeItem(kStone, 2, 1, 1);  // 3 pending + 3 is above 5
  EXPECT_EQ(Notes(), std::vector<std::string>{"身上负重已满"});
  // Putting the first stone back frees its weight, so the second one can now be taken and it is
  // the first that gets refused.
  bag.ReturnTakeItem(kStone, 1, 1, 0);
  Clear();
  bag.PickTakeItem(kStone, 2, 1, 1);  // only what is still pending counts
  bag.PickTakeItem(kStone, 1, 1, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"身上负重已满"});
  EXPECT_EQ(bag.PendingCount(), 1);
  bag.Confirm();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(OwnRole().BagFlag, 1);  // one item is still in the bag
  Clear();
  // More strength makes room for both stones. Taking everything the bag holds is what clears
  // BagFlag on confirm, and with one stone left it stayed 1.
  OwnRole().Strength = 2;
  TOds_SuperPiLi& last = *OpenStorageBag(TOds_SuperPiLi::kTakeMode, records.Body());
  last.PickTakeItem(kStone, 1, 1, 0);
  last.PickTakeItem(kStone, 2, 1, 1);
  EXPECT_EQ(last.PendingCount(), 2);
  last.Confirm();
  EXPECT_EQ(OwnRole().BagFlag, 0);
}

TEST_F(ChildWindowsTest, AnEmptyBagConfirmSendsNothingAndCloses) {
  // The bag is gone once Confirm returns, so its pointer is used within this one expression and
  // not kept.
  OpenStorageBag(TOds_SuperPiLi::kTakeMode, {})->Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(StorageBag(), nullptr);
}

}  // namespace
}  // namespace xv::test
