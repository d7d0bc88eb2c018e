// The ticket office and the timetable board: lines by station, destinations, prices and the
// purchase request; the timetable's rows, departures, the own station in red and scrolling.
#include <memory>
#include <string>
#include <vector>

#include "core/item_table.h"
#include "features/travel/cart_lines.h"
#include "features/travel/ods_cart_goal.h"
#include "features/travel/ods_cart_manager.h"
#include "features/travel/ods_cart_schedule.h"
#include "features/travel/ods_cart_ticket.h"
#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

class CartWindowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterCartTicketWindow();
    RegisterCartScheduleWindow();
    for (int line = 1; line <= 6; ++line) {
      const auto id = static_cast<std::uint16_t>(kCartTicketBase + line);
      NameItem(id, static_cast<std::uint16_t>(400 + line), "车票");
      ItemTable[static_cast<std::size_t>(400 + line)].price = 100;
    }
    Role()->Money = 100000;
  }
  void TearDown() override {
    ClearRegisteredWindows();
    FamilyTest::TearDown();
  }
  ToolkitScope toolkit;
  static TOds_CartTicket& OpenTicket(int station) {
    EnsureWindow(RegisteredWindow::CartTicket);
    OpenWindow(RegisteredWindow::CartTicket, station);
    return *CartTicket();
  }
  static TOds_CartSchedule& OpenSchedule(int station) {
    EnsureWindow(RegisteredWindow::CartSchedule);
    OpenWindow(RegisteredWindow::CartSchedule, station);
    return *CartSchedule();
  }
  // Chooses the route entry, the destination and the kind as the lists' presses do.
  static void Choose(TOds_CartTicket& w, int entry, int destination, int kind) {
    w.RouteChosen(entry);
    auto press = [](Tqe_GrBasic& list, int x, int row) { list.MouseLeftDown({}, list.Left + x, list.Top + 12 + 20 * row); };
    if (destination >= 0) press(*w.DestinationList, 30, destination);
    if (kind >= 0) press(*w.KindList, 30, kind);
  }
};

TEST_F(CartWindowsTest, LinesOfTheTableFollowTheirStations) {
  EXPECT_EQ(PositionOnLine(1, 1), 1);
  EXPECT_EQ(PositionOnLine(3, 4), 1);
  EXPECT_EQ(PositionOnLine(4, 17), 0);
  EXPECT_EQ(Utf8(LineStopName(1, 4)), "大 理 站");
  EXPECT_EQ(Utf8(LineStopName(6, 2)), "赤嵌港");
  EXPECT_EQ(LineStopName(5, 4), "");
  EXPECT_EQ(Utf8(CartLineName(3)), "西雁下行线");
}

TEST_F(CartWindowsTest, PurchasesByStationLineDestinationAndKind) {
  struct Case {
    int station, entry, destination, kind;
    std::int64_t price;
    std::string sent;  // 153's body in hex; empty when nothing goes out
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      // Station 1, line 1, the fourth destination: single and group.
      {1, 0, 3, 0, 400, "9905010105" "01", {}},
      {1, 0, 3, 1, 2800, "9905010105" "07", {}},
      // Port 15: line 6 only, one destination.
      {15, 0, 0, 0, 100, "9905060203" "01", {}},
      // Port 14's second line; the last position.
      {14, 1, 1, 0, 200, "9905060103" "01", {}},
      // Line 3 at market 17 has no destinations: the buy asks for one.
      {17, 2, -1, 0, 0, "", {"请选择讫站"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.station) + "/" + std::to_string(c.entry) + "/" + std::to_string(c.destination));
    services.Notes.clear();
    Ctrl().Commute().ClearSendQueues();
    TOds_CartTicket& w = OpenTicket(c.station);
    Choose(w, c.entry, c.destination, c.kind);
    EXPECT_EQ(w.Price, c.price);
    w.BuyTicket();
    EXPECT_EQ(CartTicket(), nullptr);
    const std::vector<std::string> sent = Sent();
    if (c.sent.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_NE(sent[0].find(c.sent), std::string::npos) << sent[0];
    }
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(CartWindowsTest, TicketOfficeRefusals) {
  // Line 1 offered at cave station 7 keeps the earlier line 3.
  TOds_CartTicket& w = OpenTicket(7);
  w.RouteChosen(2);
  w.RouteChosen(0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"本站无售此路线的票"});
  EXPECT_EQ(w.RouteList->Choice, 2);
  EXPECT_EQ(w.Destinations.size(), 9u);
  // Port 14 sells singles only; station 1's line 1 lists nine later stations ending at station 1.
  TOds_CartTicket& port = OpenTicket(14);
  port.RouteChosen(0);
  EXPECT_EQ(port.KindList->Entries.size(), 1u);
  TOds_CartTicket& capital = OpenTicket(1);
  capital.RouteChosen(0);
  ASSERT_EQ(capital.Destinations.size(), 9u);
  EXPECT_EQ(Utf8(capital.Destinations.back()), "京 城 站");
  // Not enough money, and the buy without choices.
  services.Notes.clear();
  Role()->Money = 50;
  Choose(capital, 0, 0, 0);
  capital.BuyTicket();
  OpenTicket(1).BuyTicket();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"钱不够", "请选择路线"}));
  EXPECT_TRUE(Sent().empty());
  // A unit price of 0 is always affordable.
  ItemTable[401].price = 0;
  TOds_CartTicket& free = OpenTicket(1);
  Choose(free, 0, 2, 1);
  free.BuyTicket();
  EXPECT_EQ(Sent().size(), 1u);
}

// A member of a party rides alone on the group ticket; only the leader boards the whole party.
TEST_F(CartWindowsTest, OnlyThePartysLeaderBoardsForTheParty) {
  // A group ticket of line 1 from position 1 to 10.
  OwnRole().ItemList(3).Entries[0] = {38001, (1 << 3) | (7 << 8) | (10 << 11), 0, 1, 0, 0};
  OwnRole().ItemList(3).Length = 1;
  CartWorld().ownId = [] { return static_cast<std::int32_t>(kOwnId); };
  CartWorld().partyMembers = [] { return std::vector<std::int32_t>{2, 3}; };
  for (const auto& [leads, sent] : {std::pair{false, "99012d010171940857" "00"},
                                    std::pair{true, "99032d010171940857" "00" "4d000000" "02000000" "03000000"}}) {
    CartWorld().leadsParty = [leads = leads] { return leads; };
    OpenCartGoal(301, 1, 1);
    ASSERT_NE(CartGoal(), nullptr);
    CartGoal()->DestinationList->Choice = 1;
    CartGoal()->Confirm();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{sent}) << (leads ? "leader" : "member");
    MenuHandler()->ProcessQueues();
  }
  CartWorld() = {};
}

TEST_F(CartWindowsTest, PurchaseResultsAreNoticed) {
  TOds_CartManager carts;
  carts.BoardingPending = true;
  for (std::string_view body : {std::string_view("\x0b\x01", 2), std::string_view("\x0b\x02", 2),
                                std::string_view("\x0b\x03", 2), std::string_view("\x0b", 1), std::string_view("\x08", 1),
                                std::string_view("\x09", 1), std::string_view("\x0a", 1)})
    carts.HandleCartReply(body);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"买票成功", "买票失败", "马车空位不足", "上车失败", "下车失败"}));
  EXPECT_FALSE(carts.BoardingPending);
}

TEST_F(CartWindowsTest, TimetableRowsAndTheOwnStation) {
  // Station 10, choice 3: line 1 leaving at 辰; row 2 is the own station.
  TOds_CartSchedule& board = OpenSchedule(10);
  EXPECT_EQ(board.ChoiceList->Choices.size(), 20u);
  board.ChoiceMade(3);
  EXPECT_EQ(Utf8(board.LineTitle), "京华上行(辰)");
  EXPECT_EQ(board.CurrentPosition, 2);
  ASSERT_EQ(board.Times.size(), 10u);
  EXPECT_EQ(Utf8(board.Times[1]), "约 辰时 1 刻");
  EXPECT_EQ(Utf8(board.Times[8]), "约 午时 0 刻");
  EXPECT_EQ(Utf8(board.Times[9]), "约 午时 1 刻");
  EXPECT_EQ(Utf8(board.Labels[1]), "2.扬 州 站");
  // Departures of lines 3 and 4.
  EXPECT_EQ(CartLineDeparture(4, 6, 11), 10);
  EXPECT_EQ(CartLineDeparture(3, 1, 0), 1);
  const std::vector<ScheduleRow> line4 = CartLineTimes(4, 10);
  EXPECT_EQ(Utf8(line4[4].time), "约 戌时 7 刻");
  EXPECT_EQ(Utf8(line4[5].time), "约 亥时 0 刻");
  // Port 14 at 戌.
  const std::vector<ScheduleRow> ferry = FerryLineTimes(14, 5, 10);
  EXPECT_EQ(Utf8(ferry[0].time), "约 戌时0刻");
  EXPECT_EQ(Utf8(ferry[1].time), "约 戌时3刻");
  EXPECT_EQ(ferry[2].time, "");
  EXPECT_EQ(Utf8(FerryLineTimes(14, 6, 4)[1].time), "约 辰时3,7刻");
}

TEST_F(CartWindowsTest, TimetableScrollsTwelveRowsByFive) {
  TOds_CartSchedule& board = OpenSchedule(6);
  board.ChoiceMade(18);
  ASSERT_EQ(board.RowCount, 12);
  for (int i = 0; i < 8; ++i) board.ScrollDown();
  EXPECT_EQ(board.FirstShownRow, 5);
  EXPECT_EQ(board.Thumb->Top, 158 + 142);
  board.ScrollUp();
  EXPECT_EQ(board.FirstShownRow, 4);
  TOds_CartSchedule& port = OpenSchedule(14);
  EXPECT_EQ(port.RowCount, 3);
  EXPECT_EQ(port.CurrentPosition, 1);
  port.ScrollDown();
  EXPECT_EQ(port.FirstShownRow, 0);
  EXPECT_EQ(port.Thumb->Top, 158);
  // The choice list pages by ten.
  TOds_CartSchedulePop& list = *OpenSchedule(1).ChoiceList;
  list.PageDown();
  list.PageDown();
  EXPECT_EQ(list.Page, 1);
  list.PageUp();
  list.PageUp();
  EXPECT_EQ(list.Page, 0);
}

}  // namespace
}  // namespace xv::test
