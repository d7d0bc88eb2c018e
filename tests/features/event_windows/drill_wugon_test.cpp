// The martial-art point window: the caps of 50/23, the limit a pick offers, the points a
// repeated pick gives back, the arts a type lists, and the request each type sends.
#include "features/event_windows/rov_drill_wugon.h"

#include <gtest/gtest.h>

#include "event_window_scope.h"

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "platform/cursor.h"
#include "screens/qe_note_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// One cap record of 50/23: art id, level cap, value cap.
Bytes CapRecord(std::uint16_t art, std::uint16_t levelCap, std::int32_t valueCap) {
  // Two 16-bit words and one 32-bit value make 8 bytes, the record size by which TakeCaps divides
  // its data.
  fixture::BodyWriter w;
  w.U16(art).U16(levelCap).I32(valueCap);
  return w.Body();
}

// Gives the role three arts, with slot 1 left empty, and drives the point window through picks and
// number prompts. Rows follow the filled slots, so row 0 is art 1040, row 1 is art 2000 from slot
// 2 and row 2 is art 1001 wherever a type lists all three. Assignments go by that row and not by
// the role's slot.
class DrillWugonTest : public ::testing::Test {
 protected:
  DrillWugonTest() {
    Role()->MartialArts[0] = {0, 199, 1000, 1040};
    Role()->MartialArts[2] = {0, 50, 7, 2000};
    Role()->MartialArts[3] = {0, 10, 0, 1001};
  }
  ~DrillWugonTest() override {
    if (DrillWugonWindow() != nullptr) DrillWugonWindow()->Close();
    MenuHandler()->ProcessQueues();
  }
  Trov_DrillWugon& Open(int type) {
    OpenDrillWugon(type);
    Trov_DrillWugon& window = *DrillWugonWindow();
    // Against the role's levels these caps leave art 1040 at 199 of 200 and art 2000 at 50 of 51,
    // while art 1001 already stands at its cap of 10 and is refused when picked.
    window.TakeCaps(CapRecord(1040, 200, 5000) + CapRecord(2000, 51, 100) + CapRecord(1001, 10, 1));
    // Throws away the caps request that opening sends, so a test sees just the requests it causes
    // itself.
    Sent();
    return window;
  }
  std::vector<Bytes> Sent() { return scope.Sent(); }
  std::vector<Bytes> Notes() { return scope.Notes(); }
  // Picks the row and answers the number prompt.
  void Give(Trov_DrillWugon& window, int row, std::int32_t n) {
    window.PickArt(row);
    TextInputForm()->Answer(true, std::to_string(n));
  }

  test::EventWindowScope scope;
};

TEST_F(DrillWugonTest, OpeningAsksForTheCapsAndListsTheTypesArts) {
  OpenDrillWugon(3);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x10", 2)});
  // The reference stays in use across the later openings: opening while the window exists refills
  // the same object.
  Trov_DrillWugon& window = *DrillWugonWindow();
  EXPECT_EQ(window.Pool, 50000);
  EXPECT_EQ(window.Rows.size(), 3u);
  OpenDrillWugon(9);
  ASSERT_EQ(window.Rows.size(), 1u) << "type 9 lists only its own arts";
  EXPECT_EQ(window.Rows[0].artId, 1040);
  Role()->MartialArts[0].Id = 1041;
  OpenDrillWugon(9);
  EXPECT_TRUE(window.Rows.empty());
  // An unknown type leaves the window as it was, here on type 9.
  OpenDrillWugon(11);
  EXPECT_EQ(window.Type, 9) << "no eleventh type";
  // The caps: whole 8-byte records, at most 50.
  Bytes many;
  for (int i = 0; i < 60; ++i) many += CapRecord(static_cast<std::uint16_t>(i + 1), 5, 5);
  // Sixty whole records and two stray bytes: the list stops at fifty, and the incomplete tail adds
  // no entry.
  window.TakeCaps(many + "\x01\x02");
  EXPECT_EQ(window.Caps.size(), 50u);
}

TEST_F(DrillWugonTest, TheLastLevelLimitsThePick) {
  struct Case {
    int type;
    std::int32_t limit;
  };
  // Level 199 of cap 200, proficiency 1000 of 5000; type 9 keeps its whole pool.
  for (const Case& c : {Case{3, 4001}, Case{0, 41}, Case{8, 4001}, Case{9, 2000000}, Case{10, 0}}) {
    Trov_DrillWugon& window = Open(c.type);
    Notes();
    if (c.type == 10) {
      // Type 10's only listed art stands at its level cap.
      window.PickArt(0);
      EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("该武功等级已达上限.."_gbk)});
      continue;
    }
    window.PickArt(0);
    EXPECT_EQ(window.Limit, c.limit) << "type " << c.type;
    EXPECT_FALSE(window.Visible) << "hidden behind the prompt";
    // Cancelling closes the prompt before the next type is opened.
    TextInputForm()->Answer(false, "");
  }
  Trov_DrillWugon& window = Open(8);
  window.PickArt(1);
  // Row 0 got 4001 with this same type, so the limit depends on the art too. The value cap of 100
  // for art 2000 does not narrow this pick.
  EXPECT_EQ(window.Limit, 6500) << "below the last level the pool is the limit";
}

TEST_F(DrillWugonTest, APickGivesBackItsEarlierPointsAndChecksTheAnswer) {
  Trov_DrillWugon& window = Open(3);
  Give(window, 1, 300);
  EXPECT_EQ(window.Pool, 49700);
  EXPECT_EQ(window.Assignments[1].points, 300);
  window.PickArt(1);
  EXPECT_EQ(window.Pool, 50000) << "the 300 are back before the prompt";
  EXPECT_EQ(window.Assignments[1].artId, 0);
  TextInputForm()->Answer(false, "");
  EXPECT_EQ(window.Assignments[1].artId, 0) << "cancelled: unassigned";
  EXPECT_TRUE(window.Visible);
  Notes();
  // One above the limit of 4001, so the answer is refused with a notice and the pool stays whole.
  Give(window, 0, 4002);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("请输入正确数量"_gbk)});
  EXPECT_EQ(window.Pool, 50000);
  Role()->Castration = 1;
  window.PickArt(0);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("自宫者不能再自修此武功"_gbk)});
  EXPECT_FALSE(ArtBarredAfterCastration(1003));
  EXPECT_TRUE(ArtBarredAfterCastration(2305));
}

TEST_F(DrillWugonTest, EachTypeSendsItsCodeAndPointWidth) {
  struct Case {
    int type;
    Bytes expected;
  };
  // Low byte first: 2000 is 0x07D0 and becomes D0 07. In the cases below type 0 sends its points
  // as one such word, while types 3 and 10 send four bytes, hence the extra zero word.
  const auto word = [](std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  for (const Case& c : {Case{0, Bytes("\x31\x0E", 2) + word(2000) + word(7)},
                        Case{3, Bytes("\x31\x9E", 2) + word(2000) + word(7) + word(0)},
                        Case{10, Bytes("\x31\xC7", 2) + word(1001) + word(7) + word(0)}}) {
    Trov_DrillWugon& window = Open(c.type);
    // Art 1001 is at level 10, so its cap is raised to 11; with the cap from Open the pick would
    // be refused and no prompt would appear.
    if (c.type == 10) window.Caps = {{1001, 11, 1}};
    Give(window, c.type == 10 ? 0 : 1, 7);
    // With points left in the pool SendAssignments would ask first; an empty pool makes it send at
    // once.
    window.Pool = 0;
    window.SendAssignments();
    EXPECT_EQ(Sent(), std::vector<Bytes>{c.expected}) << "type " << c.type;
    EXPECT_EQ(DrillWugonWindow(), nullptr) << "sending closes";
    // Lets the menu handler finish with the closed window before the next type opens a new one.
    MenuHandler()->ProcessQueues();
  }
  EXPECT_EQ(PointRequestCode(6), 0xA1);
  EXPECT_EQ(PointRequestCode(7), 0xA7);
}

TEST_F(DrillWugonTest, PointsLeftAskFirstAndNoKeepsTheWindow) {
  Trov_DrillWugon& window = Open(3);
  window.SendAssignments();
  EXPECT_TRUE(Sent().empty()) << "nothing assigned: nothing happens";
  Give(window, 1, 5);
  window.SendAssignments();
  EXPECT_FALSE(window.Visible);
  // Answering no discards nothing: the same window returns with its 5 points still assigned, so
  // the second attempt can send them.
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(DrillWugonWindow(), &window);
  EXPECT_TRUE(window.Visible);
  EXPECT_EQ(window.Assignments[1].points, 5);
  window.SendAssignments();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Notes().back(), Bytes("使用「武曲周天丹(小)」"_gbk));
}

TEST_F(DrillWugonTest, TheThumbDragsTheListAndTheButtonsMoveTheThumb) {
  // Nine more arts make twelve rows. The last scroll position is 3, so nine rows fit on a page.
  for (std::size_t slot = 4; slot < 13; ++slot)
    Role()->MartialArts[slot] = {0, 1, 0, static_cast<std::uint16_t>(3000 + slot)};
  Trov_DrillWugon& window = Open(3);
  ASSERT_EQ(window.Rows.size(), 12u);
  Tqe_ScrollButton& thumb = *window.Thumb;
  EXPECT_EQ(thumb.Top, 78);
  // Grabbed at its middle and pulled far below the track: the last page, the thumb at the bottom.
  thumb.MouseLeftDown({}, 0, thumb.Top + 5);
  thumb.MouseDrag({}, 0, 599);
  EXPECT_EQ(thumb.Top, 250);
  EXPECT_EQ(window.ScrollPosition, 3);
  // The drag is ended first, so the move that follows comes from ScrollBy alone.
  thumb.MouseLeftUp({}, 0, 599);
  window.ScrollBy(-1);
  EXPECT_EQ(window.ScrollPosition, 2);
  // The thumb travels 172 pixels, from 78 to 250, over three scroll steps. Position 2 gives 344 /
  // 3 = 114 in whole numbers, which puts the top at 192.
  EXPECT_EQ(thumb.Top, 78 + 172 * 2 / 3);
  // Halfway down the track: the middle row of the three.
  thumb.MouseLeftDown({}, 0, thumb.Top);
  // Grabbed at its very top, the thumb follows the pointer without an offset. 86 of 172 pixels is
  // 1.5 steps, and the position is cut down to 1.
  thumb.MouseDrag({}, 0, 78 + 86);
  EXPECT_EQ(window.ScrollPosition, 1);
}

}  // namespace
}  // namespace xv
