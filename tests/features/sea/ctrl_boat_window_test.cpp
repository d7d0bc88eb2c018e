/*
 * Checks the visible side of the ship window: hover texts, the crew list that pops up over the
 * duty icons, the chat line and channel button shared with the control bar, and what the start of
 * a voyage sets off. Tests replace hooks in TheSeaLinks() with small recorders, open the window
 * through Aboard and then call its mouse, key or update methods directly. Values the window copies
 * when it opens, such as the script type and the bar's channel, must be set before Aboard.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "core/gbk_text.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_ship_windows.h"
#include "features/sea/sea_test_links.h"
#include "fixture_writers/ship_records.h"
#include "screens/control_bar_widgets.h"
#include "resources/script_setting.h"
#include "support/ui/menu_archive_writer.h"
#include "ui/picture_names.h"
#include "ui/qe_editor.h"
#include "support/ui/toolkit_scope.h"

namespace xv {
namespace {

using namespace xv::literals;
namespace body = fixture::ship_body;

struct HoverLine {
  Bytes text;
  std::int32_t x, y, width;
  bool operator==(const HoverLine&) const = default;
};

// The vector is static because the hook writes to it long after this function has returned. Every
// caller shares it, so it is emptied here, and a reference taken earlier sees the new lines.
std::vector<HoverLine>& RecordHovers() {
  static std::vector<HoverLine> drawn;
  drawn.clear();
  TheSeaLinks().drawHoverText = [](std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width) {
    drawn.push_back({Bytes(text), x, y, width});
  };
  return drawn;
}

// The aim button's lettered picture has its simplified-script variant.
TEST(CtrlBoatWindow, TheAimButtonTakesTheSimplifiedPictureInTheSimplifiedScript) {
  const auto picture = [](const char* name) { return test::MrgEntrySpec{name, test::MenuPictureEntry(35, 17, test::SeededPixels(35, 17, 1))}; };
  // Both pictures have to be in the toolkit before the window is built, since the button gets its
  // picture at that time.
  test::ToolkitScope toolkit({picture("seaf47"), picture("seaf47s")});
  for (const auto& [type, name] : std::vector<std::pair<int, const char*>>{{0, "seaf47s"}, {1, "seaf47"}}) {
    SetChineseType(type);
    test::SeaTestLinks links;
    TOds_CtrlBoat& w = links.Aboard(1);
    ASSERT_NE(w.CannonButtons[0], nullptr);
    EXPECT_EQ(w.CannonButtons[0]->Picture, MenuPicture(name)) << type;
    // Guards the comparison above: if neither side had a picture, they could still be equal.
    EXPECT_GE(MenuPicture(name), 0);
  }
  // The script type is global, so it is put back for the tests that follow.
  SetChineseType(0);
}

TEST(CtrlBoatWindow, HoverTextsFollowTheMouseAndTheDuty) {
  test::SeaTestLinks links;
  std::vector<HoverLine>& drawn = RecordHovers();
  TOds_CtrlBoat& w = links.Aboard(1);
  w.Power = 12;
  w.MaxPower = 80;
  w.ShownDurability = 30;
  w.MaxDurability = 46;
  w.SelectedAmmunition = 2;
  enum Duty { None, Battery, Mast };
  struct Case {
    std::int32_t x, y;
    Duty duty;
    std::string_view text;  // empty: nothing shown
    std::int32_t tx = 0, ty = 0, width = 148;
  };
  // Each row gives a mouse point, the player's duty, and the expected text with its place. The key
  // hints depend on the duty: (80, 485) answers at a battery and stays silent at a mast, and (310,
  // 530) does the reverse. The gauges and the command buttons answer without a duty, the gauges
  // with a width of 300 instead of 148.
  const Case cases[]{
      {600, 585, None, "动力值 12/80"_gbk, 572, 561, 300},
      {703, 581, None, "耐久度 30/46"_gbk, 647, 561, 300},
      {787, 594, None, ""},  // right and bottom edges are outside
      {40, 560, None, "迅雷弹"_gbk, 26, 532},
      {80, 485, Battery, "按W→加,按S→减"_gbk, 126, 482},
      {80, 485, Mast, ""},
      {10, 515, Battery, "快键按'C'"_gbk, 45, 511},
      {70, 515, Battery, "快键按空白键"_gbk, 105, 511},
      {310, 530, Mast, "快键按'A'"_gbk, 332, 529},
      {310, 530, Battery, ""},
      {470, 535, Mast, "快键按'D'"_gbk, 486, 531},
      {290, 560, Mast, "快键按Enter"_gbk, 306, 552},
      {140, 525, None, "肉搏"_gbk, 138, 522},
      {545, 555, None, "援助"_gbk, 540, 522},
      {185, 480, None, "修复"_gbk, 182, 504},
      {215, 502, None, "登岸"_gbk, 212, 504},
  };
  for (const Case& c : cases) {
    w.OwnAtBattery = c.duty == Battery;
    w.OwnAtMast = c.duty == Mast;
    drawn.clear();
    // Both drawing methods run for every point, so a row fails if their areas overlap and two
    // texts appear.
    w.DrawGaugeHovers(c.x, c.y);
    w.DrawHoverTexts(c.x, c.y);
    if (!c.text.empty()) {
      ASSERT_EQ(drawn.size(), 1u) << c.x << "," << c.y;
      EXPECT_EQ(drawn[0], (HoverLine{Bytes(c.text), c.tx, c.ty, c.width})) << c.x << "," << c.y;
    } else {
      EXPECT_TRUE(drawn.empty()) << c.x << "," << c.y;
    }
  }
  // The hint follows the toggled sails.
  w.Command(3);
  drawn.clear();
  w.DrawHoverTexts(220, 530);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, Bytes("收帆"_gbk));
}

TEST(CtrlBoatWindow, DutyIconsPopTheCrewListAfterTheirDelay) {
  test::SeaTestLinks links;
  std::vector<HoverLine>& drawn = RecordHovers();
  TOds_CtrlBoat& w = links.Aboard(1);
  // The left edge belongs to the icon (245 is inside, 244 is not), and the lower one does not: 494
  // is the last row.
  EXPECT_EQ(TOds_CtrlBoat::DutyIconAt(244, 480), -1);
  EXPECT_EQ(TOds_CtrlBoat::DutyIconAt(245, 494), 0);
  EXPECT_EQ(TOds_CtrlBoat::DutyIconAt(245, 495), -1);
  links.now = 1000;
  w.HoverDutyIcons(250, 480);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], (HoverLine{Bytes("桅杆"_gbk), 244, 497, 148}));
  EXPECT_FALSE(w.CrewPop->Shown);
  links.now = 1400;  // exactly 400 ms: not yet
  // Moving to another icon changes the list's mode at once but does not restart the clock, which
  // still counts from 1000. The delay has to be exceeded: at 1400 the list is hidden, and at 1401
  // it opens, by now over a third icon.
  w.HoverDutyIcons(290, 480);
  EXPECT_EQ(w.CrewPop->Mode, 2);
  EXPECT_FALSE(w.CrewPop->Shown);
  EXPECT_EQ(drawn.back().text, Bytes("修复室"_gbk));
  links.now = 1401;
  w.HoverDutyIcons(505, 480);
  EXPECT_TRUE(w.CrewPop->Shown);
  EXPECT_EQ(w.CrewPop->Mode, 4);
  EXPECT_EQ(drawn.back(), (HoverLine{Bytes("位置"_gbk), 504, 497, 148}));
  // Closed with the mouse elsewhere, the clock ends; the next icon starts it afresh.
  w.CrewPop->Hide();
  links.now = 1500;
  // Leaving the icons stops the clock because the list is closed. Without this, the hover at 1600
  // would count from 1000 and open the list immediately.
  w.HoverDutyIcons(0, 0);
  EXPECT_FALSE(w.HoverClockRunning);
  links.now = 1600;
  w.HoverDutyIcons(485, 480);
  EXPECT_TRUE(w.HoverClockRunning);
  EXPECT_EQ(w.HoverStart, 1600u);
  EXPECT_FALSE(w.CrewPop->Shown);
}

TEST(CtrlBoatWindow, ChatLinesGoThroughTheControlBar) {
  test::SeaTestLinks links;
  // Captured by reference, so the test can change the answer after the hook has been installed.
  bool sendable = true;
  TheSeaLinks().sendChat = [&sendable](std::string_view) { return sendable; };
  std::vector<int> steps;
  TheSeaLinks().chatHistoryLine = [&steps](int step) {
    steps.push_back(step);
    return Bytes(step < 0 ? "older" : "newer");
  };
  TOds_CtrlBoat& w = links.Aboard(1);
  w.ChatInput->SetText("hi");
  w.ChatEnter();
  EXPECT_TRUE(w.ChatInput->Text.empty());
  sendable = false;  // held back (too soon, or refused): the line stays for another try
  w.ChatInput->SetText("again");
  w.ChatEnter();
  EXPECT_EQ(w.ChatInput->Text, "again");
  std::uint16_t key = 33;
  // Page up asks the history for step -1 and page down for +1; the returned line replaces the
  // draft, here the \"again\" that was held back.
  w.ChatInput->OnPageUp(key, ShiftState{});
  EXPECT_EQ(w.ChatInput->Text, "older");
  key = 34;
  w.ChatInput->OnPageDown(key, ShiftState{});
  EXPECT_EQ(w.ChatInput->Text, "newer");
  EXPECT_EQ(steps, (std::vector<int>{-1, 1}));
}

TEST(CtrlBoatWindow, ChannelsStayInStepWithTheControlBar) {
  test::SeaTestLinks links;
  // The bar's button is set to channel 3 before the window opens, to show that the new window
  // takes over the bar's channel and not a default. It is declared ahead of the window, because
  // the hooks keep a reference to it.
  Tqe_DlgButton bar(false, false);
  bar.SetChannelIndex(3);
  int resets = 0, added = 0, removed = 0;
  SeaLinks& l = TheSeaLinks();
  l.controlChannelButton = [&bar] { return &bar; };
  l.setChatChannel = [&bar](int channel) { bar.SetChannelIndex(channel); };
  l.resetTalkerInput = [&resets] { ++resets; };
  // Opening registers the pop-up and closing has to remove it again, or a form that no longer
  // exists would stay registered; the counters check one call of each.
  l.registerPopup = [&added, &removed](Tqe_Form&, bool add) { ++(add ? added : removed); };
  TOds_CtrlBoat& w = links.Aboard(1);
  ASSERT_NE(w.ChannelButton, nullptr);
  ASSERT_NE(w.ChannelPop, nullptr);
  EXPECT_EQ(w.ChannelButton->ChannelIndex, 3);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(w.ChannelPop->Left, 140);
  EXPECT_EQ(w.ChannelPop->Top, 406);
  // A row of the pop-up selects its channel; row 1 (whisper) also clears the target's input.
  struct Case {
    int row, resetsAfter;
  };
  // Row 1 appears twice with another row in between, to show that each choice of it clears the
  // input, and that rows 4 and 0 leave the count alone.
  for (const Case c : {Case{1, 1}, Case{4, 1}, Case{1, 2}, Case{0, 2}}) {
    w.ChannelPop->onChoose(c.row);
    EXPECT_EQ(w.ChannelButton->ChannelIndex, c.row);
    EXPECT_EQ(bar.ChannelIndex, c.row);
    EXPECT_EQ(resets, c.resetsAfter) << c.row;
  }
  // The ship's own channel button steps on and the bar's follows.
  w.ChannelButton->MouseLeftDown(ShiftState{}, 0, 0);
  EXPECT_EQ(w.ChannelButton->ChannelIndex, 1);
  EXPECT_EQ(bar.ChannelIndex, 1);
  w.SetChannel(5);
  EXPECT_EQ(bar.ChannelIndex, 5);
  // Still 2, although the button has just stepped onto channel 1: clearing the input belongs to
  // the choice in the pop-up, not to the channel itself.
  EXPECT_EQ(resets, 2);
  CloseShipWindow();
  EXPECT_EQ(removed, 1);
}

TEST(CtrlBoatState, SailingStartLoadsBattlePicturesAndAutomaticWork) {
  struct Case {
    std::optional<std::uint16_t> tool;
    const char* cursorFile;
  };
  // Without a tool the voyage starts in the normal view. With one, the player goes on deck and
  // automatic work starts in mode 2; tool 45003 has its own cursor file, and the other three share
  // one.
  for (const Case& c : {Case{std::nullopt, nullptr}, Case{45002, "cursor\\cur14_02.ani"},
                        Case{45405, "cursor\\cur14_02.ani"}, Case{45425, "cursor\\cur14_02.ani"},
                        Case{45003, "cursor\\cur43_01.ani"}}) {
    test::SeaTestLinks links;
    int pictures = 0, mode = 0;
    std::vector<std::pair<std::int32_t, Bytes>> cursors;
    std::vector<std::pair<std::int32_t, bool>> aboard;
    SeaLinks& l = TheSeaLinks();
    l.loadBattlePictures = [&pictures] { ++pictures; };
    l.seaAutoWorkTool = [&c] { return c.tool; };
    l.startAutoWork = [&mode](int m) { mode = m; };
    l.loadCursor = [&cursors](std::int32_t slot, std::string_view path) { cursors.emplace_back(slot, Bytes(path)); };
    l.setManAboard = [&aboard](std::int32_t id, bool on) { aboard.emplace_back(id, on); };
    TOds_CtrlBoat& w = links.Aboard(1);
    w.HandleShipUpdate(body::Sailing(1));
    EXPECT_EQ(pictures, 1);
    // The own ship carries the player's id 1001, so as captain he is marked aboard by the window
    // itself.
    EXPECT_EQ(aboard, (std::vector<std::pair<std::int32_t, bool>>{{1001, true}}));
    if (c.tool) {
      EXPECT_EQ(BoatManager()->OnDeck, 1);
      EXPECT_EQ(mode, 2);
      // The file is loaded into slot 22 and that slot is then selected, so the cursor number is
      // the same for every tool.
      EXPECT_EQ(cursors, (std::vector<std::pair<std::int32_t, Bytes>>{{22, c.cursorFile}}));
      EXPECT_EQ(links.cursor, 22);
    } else {
      EXPECT_EQ(BoatManager()->OnDeck, 0);
      EXPECT_EQ(mode, 0);
      EXPECT_TRUE(cursors.empty());
      EXPECT_EQ(links.cursor, 11);
    }
  }
}

TEST(CtrlBoatState, CrewSailingStartLeavesTheAboardMarkToTheServer) {
  test::SeaTestLinks links;
  std::vector<std::pair<std::int32_t, bool>> aboard;
  TheSeaLinks().setManAboard = [&aboard](std::int32_t id, bool on) { aboard.emplace_back(id, on); };
  TOds_CtrlBoat& w = links.Aboard(1);
  // Set before the message, because whose ship it is decides when the voyage starts whether the
  // window sets the mark itself.
  BoatManager()->OwnShipId = 2002;  // another's ship: the player is crew
  w.HandleShipUpdate(body::Sailing(1));
  EXPECT_TRUE(aboard.empty());
}

}  // namespace
}  // namespace xv
