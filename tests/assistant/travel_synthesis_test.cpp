/*
 * Covers two pages of the panel: the travel tree, filled from a table file, and item synthesis
 * with its donation buttons. Travel tests write the table before Panel(), since the tree is filled
 * while the panel is made ready, and then compare the bytes of the request that a double click
 * sends. Synthesis tests check chk1 and let ticks send requests at the pace in edt1. On both pages
 * time comes from Advance, which decides when a lock ends or a request is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "assistant_test_fixture.h"
#include "core/gbk_text.h"
#include "core/map_travel_key.h"
#include "core/move_map_table.h"
#include "core/qe_util.h"
#include "support/core/counted_file_writer.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class TravelTest : public AssistantTest {
 protected:
  // A given count replaces the real number of records in the file, so a test can write a table
  // whose count and contents disagree.
  void WriteTable(const std::vector<MoveMapRecord>& records, std::optional<std::int32_t> count = std::nullopt) {
    dir.Write("dat/PlugIn_MoveMap.dat", CountedFileBytes(records, count));
  }
};

TEST_F(TravelTest, HeadingsHoldTheirPlacesAndADoubleClickSendsThePlace) {
  // A first argument of 1 makes a heading at level 0, and 0 makes a place under the heading before
  // it.
  WriteTable({MoveMapEntry(1, "A", 0, 0, 0), MoveMapEntry(0, "a1", 1, 2, 3), MoveMapEntry(0, "a2", 4, 5, 6),
              MoveMapEntry(1, "B", 0, 0, 0), MoveMapEntry(0, "b1", 1305, 40, 50)});
  TForm3& f = Panel();
  const platform::SideControl& tree = f.Window().At("TreeView1");
  EXPECT_EQ(tree.lines, (std::vector<std::string>{"A", "a1", "a2", "B", "b1"}));
  EXPECT_EQ(tree.levels, (std::vector<std::uint8_t>{0, 1, 1, 0, 1}));
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageTravel);
  f.Window().Select("TreeView1", 3);
  f.Window().DoubleClick("TreeView1");  // a heading: nothing
  f.Window().Select("TreeView1", 4);
  f.Window().DoubleClick("TreeView1");
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], FromHex("C1 03 02") + PackDWord(MapTravelFixedValue()) +
                         FromHex("04000000 1905 28000000 32000000"));
  EXPECT_FALSE(f.Window().At("TreeView1").enabled);
}

// The page's own place controls stand there with their design texts and do nothing.
TEST_F(TravelTest, ThePlaceRecordControlsShowButSendNothing) {
  // No table is written here, and the panel is made all the same.
  TForm3& f = Panel();
  const platform::SideWindow& w = f.Window();
  EXPECT_EQ(w.At("Edit12").caption, "地点说明"_gbk);
  EXPECT_EQ(w.At("Button3").caption, "记录此地点"_gbk);
  for (const char* field : {"Edit13", "Edit14", "Edit15"}) EXPECT_EQ(w.At(field).caption, "0") << field;
  EXPECT_FALSE(w.At("Button4").enabled);
  EXPECT_FALSE(w.At("Button5").visible);
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageTravel);
  f.Window().Click("Button3");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TravelTest, TheTreeStaysLockedForThreeSecondsAfterARequest) {
  WriteTable({MoveMapEntry(1, "A", 0, 0, 0), MoveMapEntry(0, "a1", 1, 2, 3), MoveMapEntry(0, "a2", 4, 5, 6)});
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageTravel);
  f.Window().Select("TreeView1", 1);
  f.Window().DoubleClick("TreeView1");
  // Enabling the tree by hand leaves the time since the last request as the only thing that can
  // stop the second one.
  f.Window().SetEnabled("TreeView1", true);  // even a usable tree takes no second request so soon
  Advance(1000);
  f.Window().Select("TreeView1", 2);
  f.Window().DoubleClick("TreeView1");
  EXPECT_EQ(Sent().size(), 1u);
  f.Window().SetEnabled("TreeView1", false);
  // 1000 + 1999 ms is one short of the three seconds. The last millisecond lets the tick enable
  // the tree again.
  Advance(1999);
  f.AssistantTick();
  EXPECT_FALSE(f.Window().At("TreeView1").enabled);
  Advance(1);
  f.AssistantTick();
  EXPECT_TRUE(f.Window().At("TreeView1").enabled);
}

TEST_F(TravelTest, OddTablesGiveAnEmptyTreeOrTopLevelPlacesAndUnsendablePlacesSendNothing) {
  // The count of 0 is believed over the one record that follows it.
  WriteTable({MoveMapEntry(0, "x", 1, 2, 3)}, 0);
  EXPECT_TRUE(Panel().Window().At("TreeView1").lines.empty());
  DestroyAssistantForm();
  // "early" has no heading before it and so stands at the top level. Map 70000 does not fit the
  // request's 16-bit field, whose largest value is 65535, and "wide" has a negative coordinate.
  WriteTable({MoveMapEntry(0, "early", 1, 2, 3), MoveMapEntry(1, "A", 0, 0, 0), MoveMapEntry(0, "far", 70000, 1, 1),
              MoveMapEntry(0, "wide", 1, -1, 1)});
  TForm3& f = Panel();
  EXPECT_EQ(f.Window().At("TreeView1").levels, (std::vector<std::uint8_t>{0, 0, 1, 1}));
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageTravel);
  for (int line : {2, 3}) {
    f.Window().Select("TreeView1", line);
    f.Window().DoubleClick("TreeView1");
    // Waits out the three seconds, so that a lock from the first line cannot be what stops the
    // second.
    Advance(3000);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(f.Window().At("TreeView1").enabled);
}

class SynthesisTest : public AssistantTest {
 protected:
  // The panel with chk1 checked on the product at `position` and the pace in edt1.
  TForm3& Synthesising(int position, std::string_view pace) {
    TForm3& f = Panel();
    f.Window().SetSelection("cbb1", position);
    f.Window().SetText("edt1", pace);
    // Checked last, because picking another product in the list takes the check away.
    f.Window().SetChecked("chk1", true);
    return f;
  }
};

// With a pace of 500 nothing goes out even after 2000 ms. With 1500 nothing goes out at 1000 or
// 1499, and the two requests leave at 1500 and 3000.
TEST_F(SynthesisTest, ThePaceIsEdt1ButNeverBelowOneSecond) {
  recipes[49009] = {321, 0};
  struct Case {
    const char* pace;
    std::vector<std::uint64_t> steps;
    std::size_t sent;
  };
  const std::vector<Case> cases = {
      {"500", {999, 1, 1000}, 0},
      {"1500", {999, 1, 499, 1, 1500}, 2},
  };
  for (const Case& c : cases) {
    TForm3& f = Synthesising(11, c.pace);
    f.AssistantTick();  // the first toggle restarted the watch: nothing yet
    for (std::uint64_t step : c.steps) {
      Advance(step);
      f.AssistantTick();
    }
    EXPECT_EQ(Sent().size(), c.sent) << c.pace;
    DestroyAssistantForm();
  }
}

// A lower number is a higher rank, and the role's own number must not be above the recipe's: seat
// 3 may make rank 3 but not rank 2. Without a seat rank 5 is still allowed and rank 4 is not. A
// refused rank keeps the box checked, while a missing recipe unchecks it.
TEST_F(SynthesisTest, UnmadeProductsRanksAndMissingRecipes) {
  recipes[49009] = {321, 5};
  recipes[49010] = {322, 4};
  recipes[49011] = {323, 2};
  recipes[49012] = {324, 3};
  struct Case {
    const char* name;
    int position;
    std::int32_t rank;
    bool sent;
    std::vector<std::string> notes;
    bool checked;
  };
  const std::vector<Case> cases = {
      {"first product", 0, -1, false, {}, true},
      {"rank 5, no seat", 11, -1, true, {}, true},
      {"rank 4, no seat", 12, -1, false, {GbkString<"组织位阶不够">()}, true},
      {"rank 2, seat 3", 13, 3, false, {GbkString<"组织位阶不够">()}, true},
      {"rank 3, seat 3", 14, 3, true, {}, true},
      {"no recipe", 15, 3, false, {GbkString<"此物品没有合成配方">()}, false},
  };
  for (const Case& c : cases) {
    ownRank = c.rank;
    notes.clear();
    TForm3& f = Synthesising(c.position, "1000");
    Advance(1000);
    f.AssistantTick();
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << c.name;
    if (c.sent) {
      ASSERT_EQ(sent[0].size(), 13u);
      // The request carries the recipe's number as a word at byte 7, not the item's id: position
      // 11 is item 49009, whose recipe number here is 321.
      EXPECT_EQ(sent[0].substr(7, 2), PackWord(recipes[SynthesisProductAt(c.position)].number)) << c.name;
    }
    EXPECT_EQ(notes, c.notes) << c.name;
    EXPECT_EQ(f.Window().IsChecked("chk1"), c.checked) << c.name;
    DestroyAssistantForm();
  }
}

TEST_F(SynthesisTest, AnswersCountOnlyAfterTheFirstRequestAndAProductChangeClearsThem) {
  recipes[49009] = {321, 0};
  TForm3& f = Synthesising(11, "1000");
  // No request has been sent yet, so this answer is not counted.
  f.CountSynthesisSuccess();
  EXPECT_EQ(f.Window().At("lbl10").caption, "成功：0"_gbk);
  Advance(1000);
  f.AssistantTick();
  f.CountSynthesisSuccess();
  f.CountSynthesisFailure();
  EXPECT_EQ(f.Window().At("lbl10").caption, "成功：1"_gbk);
  EXPECT_EQ(f.Window().At("lbl11").caption, "失败：1"_gbk);
  f.StopSynthesis();
  EXPECT_FALSE(f.Window().IsChecked("chk1"));
  // Checked again so that the product change below has a check to take away.
  f.Window().SetChecked("chk1", true);
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageSynthesis);
  f.Window().Select("cbb1", 12);
  EXPECT_FALSE(f.Window().IsChecked("chk1"));
  EXPECT_EQ(f.Window().At("lbl10").caption, "成功：0"_gbk);
  EXPECT_EQ(f.SynthSuccessCount, 0);
  EXPECT_EQ(f.SynthItem, 49009u);  // never reset
}

// Ten are asked for and four are held, so four uses go out and the label ends at a red zero.
TEST_F(SynthesisTest, DonationsUseOnlyWhatIsHeldAndMoneyGoesAsAsked) {
  held = {{37152, 4}};
  TForm3& f = Panel();
  f.ToggleAssistant(true);
  f.Window().SetActivePage(kPageSynthesis);
  f.Window().Select("cbb2", 1);
  EXPECT_EQ(f.Window().At("lbl12").caption, "数量:4"_gbk);
  f.Window().SetText("Edit16", "10");
  f.Window().Click("btn1");
  EXPECT_EQ(uses, (std::vector<std::string>(4, "1:37152")));
  EXPECT_EQ(f.Window().At("lbl12").caption, "数量:0"_gbk);
  EXPECT_EQ(f.Window().At("lbl12").colour, kAssistantRed);
  f.Window().Click("btn2");  // empty amount: nothing
  // An amount of 0 is sent as it stands, unlike an empty field.
  f.Window().SetText("edt2", "0");
  f.Window().Click("btn2");
  f.Window().SetText("edt2", "258");
  f.Window().Click("btn3");
  // 258 is 0102 in hex and goes out low byte first as 02 01 00 00. btn2 sends kind 02 and btn3
  // kind 01.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("49 02 00000000"), FromHex("49 01 02010000")}));
}

}  // namespace
}  // namespace xv::test
