// Message 50's games of chance and their windows: the result notices, the random prize layouts,
// the slot machine with its prize choice and bet, the poke board, the treasure-box picture, the
// on-line slot machine, the treasure boxes' buttons and the box ranking.
#include <map>
#include <tuple>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "features/lottery/chance_messages.h"
#include "features/lottery/dru_laba.h"
#include "features/lottery/lottery_test_support.h"
#include "features/lottery/rov_happy_poke.h"
#include "features/lottery/rov_laba.h"
#include "features/lottery/treasure_box.h"
#include "fixture_writers/lottery_bodies.h"
#include "messages/activity_message.h"
#include "messages/family_ports.h"
#include "resources/qe_sound.h"
#include "screens/qe_ok_cancel_form.h"
#include "support/ui/fake_paint.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using test::Numbers;
namespace fx = fixture;

class ChanceTest : public test::LotteryTest {
 protected:
  void SetUp() override {
    test::LotteryTest::SetUp();
    RegisterChanceSubCodes(ActivityRouter());
    RegisterSlotPrizeChoiceWindow();
    FrameClock = 100000;
  }
  void TearDown() override {
    FreeChanceWindows();
    Ports().random = nullptr;
    test::LotteryTest::TearDown();
  }
  void Activity(const Bytes& body) { RecvActivityMessage(body); }
  // Frames every 10 ms until `until`.
  template <class W>
  void RunFrames(W& window, std::uint32_t until) {
    while (FrameClock < until) {
      FrameClock += 10;
      window.Step(FrameClock);
    }
  }
  // Items of a carried kind (list 3) in the bag.
  static void Carry(std::uint16_t id, int entries) {
    NameItem(id, 900, "宝盒");
    ItemTable[900].kind = 20;
    RoleItemList& list = Role()->ItemList(3);
    for (int i = 0; i < entries; ++i) list.Entries[static_cast<std::size_t>(list.Length++)] = {id, 0, 0, 1, 0, 0};
  }
};

TEST_F(ChanceTest, ResultNoticesByValue) {
  const struct {
    std::uint8_t subCode, result;
    std::vector<std::string> notes;
  } cases[] = {
      {95, 1, {"购买成功"}},        {95, 5, {"商城购买人数太拥挤了，请等待"}}, {95, 8, {"物品信息有误"}}, {95, 9, {}},
      {96, 3, {"资格不符"}},        {99, 4, {"物品种类不对"}},                {125, 0, {"兑换成功！"}},   {125, 2, {"物品信息有误"}},
      {125, 3, {}},
  };
  for (const auto& c : cases) {
    Activity(fx::ChanceBody(c.subCode, Numbers({c.result})));
    EXPECT_EQ(TakeNotes(), c.notes) << int(c.subCode) << "/" << int(c.result);
  }
  EXPECT_EQ(SlotMachineBoard(), nullptr);
  EXPECT_THROW(Activity(fx::ChanceBody(95)), RangeError);
}

TEST_F(ChanceTest, PrizeListsKeepTheirRoomAndShuffle) {
  std::vector<fx::ChancePrize> thirty;
  for (std::uint16_t i = 1; i <= 30; ++i) thirty.push_back({1, static_cast<std::uint16_t>(1000 + i), 1});
  Activity(fx::ChancePrizes(112, thirty));
  ASSERT_NE(OnlineSlotMachine(), nullptr);
  EXPECT_EQ(Role()->OnlineLabaCells[21].Item, 1022);  // no random source: the order as read
  Activity(fx::ChancePrizes(112, std::vector<fx::ChancePrize>(thirty.begin(), thirty.begin() + 10)));
  EXPECT_EQ(Role()->OnlineLabaCells[9].Item, 1010);
  EXPECT_EQ(Role()->OnlineLabaCells[10], RolePrizeSlot{});
  // Reversed: every draw takes the last number left.
  Ports().random = [](int bound) { return bound - 1; };
  Activity(fx::ChancePrizes(115, std::vector<fx::ChancePrize>(thirty.begin(), thirty.begin() + 19)));
  EXPECT_EQ(Role()->BoxPrizes[0].Item, 1018);
  EXPECT_EQ(Role()->BoxPrizes[17].Item, 1001);
  ASSERT_NE(TreasureBoxWindow(), nullptr);
}

TEST_F(ChanceTest, PrizeChoiceSendsNinePicksAndLaysOutTheCells) {
  EnsureWindow(RegisteredWindow::SlotPrizeChoice);
  OpenWindow(RegisteredWindow::SlotPrizeChoice);
  TRov_Laba_Select2* choice = SlotPrizeChoiceWindow();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->Groups[2].visibleRows, 14);
  choice->Toggle(0, 0);
  choice->Toggle(0, 1);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"A:组选项上限已满"});
  choice->Toggle(0, 0);  // unselecting is always allowed
  choice->Toggle(0, 1);
  for (std::size_t k : {0, 1, 2}) choice->Toggle(1, k);
  choice->Toggle(1, 3);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"B:组选项上限已满"});
  for (std::size_t k : {0, 1, 2, 3}) choice->Toggle(2, k);
  choice->Confirm();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"尚未完成,各组选项"});
  // Group C: rows past 14 by scrolling only, the position stopping at 18.
  for (int i = 0; i < 30; ++i) choice->ScrollDown(2);
  EXPECT_EQ(choice->Groups[2].firstRow, 18);
  const std::int32_t lastRow = choice->RowAt(2, choice->Left + 20 + 400, choice->Top + 80 + 21 * 13 + 2);
  EXPECT_EQ(lastRow, 13);
  choice->MouseLeftDown({}, choice->Left + 20 + 400, choice->Top + 80 + 21 * 13 + 2);  // entry 32: 28173
  choice->ShowPrizeLists();
  EXPECT_TRUE(choice->Groups[2].selected[31]);
  choice->Confirm();
  EXPECT_EQ(SlotPrizeChoiceWindow(), nullptr);
  // "1?", the A pick, three B picks, five C picks.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"313f" "6685" "2e86" "0686" "1a86" "45e3" "0a6e" "2d6e" "086e" "0d6e"});
  std::map<std::uint16_t, int> times;
  for (std::uint16_t id : Role()->SlotMachineCells) ++times[id];
  EXPECT_EQ(times[34150], 1);
  EXPECT_EQ(times[34310], 2);
  EXPECT_EQ(times[28173], 3);
  EXPECT_EQ(times.size(), 9U);
}

TEST_F(ChanceTest, SlotMachineSpinsToTheDrawnCellAndBets) {
  Role()->SlotMachineCells = {};
  Role()->SlotMachineCells[0] = 28307;
  Role()->SlotMachineCells[5] = 45421;
  Activity(fx::ChanceBody(96, Numbers({1})));
  TRov_Laba* board = SlotMachineBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(LabaCellPicture(28307), "Lab28202");
  EXPECT_EQ(LabaCellPicture(34422), "Lab34170");
  EXPECT_EQ(LabaCellPicture(0), "Lab0");
  board->PressSpin();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3140"});
  Activity(fx::ChanceBody(97, Numbers({0x99, 0x99})));  // in no cell: idle
  EXPECT_EQ(board->State, TRov_Laba::kIdle);
  // The target is the current cell: the light still runs 3.4 s and stops on its next pass.
  Activity(fx::ChanceBody(97, Numbers({0x93, 0x6E})));
  EXPECT_EQ(board->Light.Target, 1);
  board->PressSpin();
  EXPECT_TRUE(TakeSent().empty());
  const std::uint32_t start = FrameClock;
  RunFrames(*board, start + 3400);
  EXPECT_EQ(board->State, TRov_Laba::kSpinning);
  RunFrames(*board, start + 20000);
  EXPECT_EQ(board->State, TRov_Laba::kStopped);
  EXPECT_EQ(board->Light.Current, 1);
  // Two won bets: 4.
  for (int bet = 0; bet < 2; ++bet) {
    board->MouseLeftDown({}, 400, 150);
    EXPECT_EQ(board->Choice, 1);
    Activity(fx::ChanceBody(98, Numbers({0, 0, 1})));
    RunFrames(*board, FrameClock + 3600);
    EXPECT_EQ(board->State, TRov_Laba::kStopped);
  }
  EXPECT_EQ(board->Multiplier, 4);
  EXPECT_EQ(Utf8(board->PrizeText()).substr(Utf8(board->PrizeText()).size() - 4), " X 4");
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"赌倍成功", "赌倍成功"}));
  // A bet with no side marked keeps the marker going.
  Activity(fx::ChanceBody(98, Numbers({0, 0, 1})));
  RunFrames(*board, FrameClock + 5000);
  EXPECT_EQ(board->State, TRov_Laba::kBetting);
  board->State = TRov_Laba::kStopped;
  board->Multiplier = 128;
  board->Choice = 2;
  board->StartBet(1, FrameClock);
  RunFrames(*board, FrameClock + 3600);
  EXPECT_EQ(board->Multiplier, 128);  // no doubling past one byte
  TakeNotes();
  board->MouseLeftDown({}, 480, 300);  // collect
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"314103", "3142"}));
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(SlotMachineBoard(), nullptr);
}

TEST_F(ChanceTest, PokeBoardAsksPokesAndFollowsItsKey) {
  Bytes cells(100, '\0');
  cells[2 * 10 + 4] = 1;  // the board comes column by column: column 3, row 5
  Activity(fx::PokeBoardBody(7, 0xA1B2C3D4, cells));
  TRov_HappyPoke* board = PokeBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Cell(5, 3), 1);
  EXPECT_EQ(board->Cell(3, 5), 0);
  EXPECT_EQ(TRov_HappyPoke::CellAt(75 + 65 * 3 + 10, 56 + 40 * 5 + 10), (std::array<int, 2>{5, 3}));
  // An opened cell does nothing; a covered one hides the board and asks.
  board->MouseLeftDown({}, 75 + 65 * 3 + 10, 56 + 40 * 5 + 10);
  EXPECT_TRUE(board->Visible);
  board->MouseLeftDown({}, 75 + 65 * 2 + 10, 56 + 40 * 4 + 10);
  EXPECT_FALSE(board->Visible);
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(board->Visible);
  EXPECT_TRUE(board->PokeAllowed);
  EXPECT_TRUE(TakeSent().empty());
  board->MouseLeftDown({}, 75 + 65 * 2 + 10, 56 + 40 * 4 + 10);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"314607" "00d4c3b2a1" "0204"});
  EXPECT_FALSE(board->PokeAllowed);
  board->MouseLeftDown({}, 75 + 65 * 7 + 10, 56 + 40 * 7 + 10);  // waiting: nothing
  EXPECT_TRUE(board->Visible);
  // Updates for another key are ignored; the board's own open the poked cell (column, then row)
  // and set the counters.
  Activity(fx::PokeUpdateBody(1, 2, 4, {39, 54, 4}));
  EXPECT_EQ(board->Cell(4, 2), 0);
  Activity(fx::PokeUpdateBody(0xA1B2C3D4, 2, 4, {39, 54, 4}));
  EXPECT_EQ(board->Cell(4, 2), 1);
  EXPECT_EQ(board->Cell(2, 4), 0);
  EXPECT_EQ(board->FirstPrizesLeft, 4);
  Activity(fx::PokeResultBody(0xA1B2C3D4, 6, 7, 2, 0, 0));
  EXPECT_EQ(board->Cell(7, 6), 1);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"铭谢惠顾.."});
  EXPECT_TRUE(board->PokeAllowed);
  // A second 101 replaces the cells and keeps the counters.
  Activity(fx::PokeBoardBody(7, 0xA1B2C3D4, {}));
  EXPECT_EQ(board->Cell(5, 3), 0);
  EXPECT_EQ(board->ConsolationLeft, 54);
  // Closed while the question is open: the answer reaches nothing.
  board->MouseLeftDown({}, 75 + 65 * 1 + 10, 56 + 40 * 1 + 10);
  Activity(fx::PokeResultBody(5, 1, 1, 1, 0, 0));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3147"});
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(PokeBoard(), nullptr);
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(TakeSent().empty());
}

// The update's first cell byte (the column) decides whether a cell opens; a cell off the board
// opens nothing but the counters and the poke's end still take effect.
TEST_F(ChanceTest, PokeBoardUpdatesAndResultsOffTheBoard) {
  Activity(fx::PokeBoardBody(7, 0xA1B2C3D4, {}));
  TRov_HappyPoke* board = PokeBoard();
  ASSERT_NE(board, nullptr);
  const struct {
    const char* name;
    std::uint8_t column, row;
  } updates[] = {{"no column", 0, 5}, {"column past the board", 11, 5}, {"row past the board", 3, 12}};
  for (const auto& u : updates) {
    board->BlanksLeft = board->ConsolationLeft = board->FirstPrizesLeft = 0;
    Activity(fx::PokeUpdateBody(0xA1B2C3D4, u.column, u.row, {30, 50, 3}));
    for (int r = 1; r <= TRov_HappyPoke::kSide; ++r)
      for (int c = 1; c <= TRov_HappyPoke::kSide; ++c) EXPECT_EQ(board->Cell(r, c), 0) << u.name;
    EXPECT_EQ(board->BlanksLeft, 30) << u.name;
    EXPECT_EQ(board->ConsolationLeft, 50) << u.name;
    EXPECT_EQ(board->FirstPrizesLeft, 3) << u.name;
  }
  // A result naming a cell off the board still ends the poke with its notices.
  board->PokeAllowed = false;
  Activity(fx::PokeResultBody(0xA1B2C3D4, 11, 4, 3, 0, 0));
  EXPECT_EQ(board->Cell(4, 10), 0);
  EXPECT_TRUE(board->PokeAllowed);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"安慰奖.."});
}

TEST_F(ChanceTest, TreasureBoxPictureAcknowledgesItsKind) {
  const struct {
    int kind;
    std::vector<std::string> sent;
  } cases[] = {{0, {"317f"}}, {1, {"3199"}}, {2, {"3183"}}, {3, {"31b1"}}, {5, {}}};
  for (const auto& c : cases) {
    const std::uint32_t start = FrameClock;
    ShowTreasureBox(c.kind);
    ASSERT_NE(TreasureBoxPicture(), nullptr);
    FrameClock = start + 2400;
    TreasureBoxPicture()->Step(FrameClock);
    EXPECT_NE(TreasureBoxPicture(), nullptr) << c.kind;
    ShowTreasureBox(c.kind);  // a second start keeps the time
    FrameClock = start + 2410;
    TreasureBoxPicture()->Step(FrameClock);
    EXPECT_EQ(TreasureBoxPicture(), nullptr) << c.kind;
    EXPECT_EQ(TakeSent(), c.sent) << c.kind;
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(ChanceTest, OnlineSlotMachinePlaysOnceMore) {
  Activity(fx::ChancePrizes(112, {{1, 28205, 2}, {2, 28205, 2}, {1, 31081, 1}}));
  TMQ_Online_Laba* machine = OnlineSlotMachine();
  ASSERT_NE(machine, nullptr);
  machine->Play();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3180"});
  Activity(fx::ChancePrizes(113, {{2, 28205, 2}}));
  EXPECT_EQ(machine->Light.Target, 2);
  const std::uint32_t start = FrameClock;
  RunFrames(*machine, start + 3400);
  EXPECT_EQ(machine->State, TMQ_Online_Laba::kRunning);  // it passed the target, but too early
  RunFrames(*machine, start + 20000);
  EXPECT_EQ(machine->State, TMQ_Online_Laba::kStopped);
  machine->Play();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3181"});
  Activity(fx::ChancePrizes(113, {{1, 31081, 1}}));
  RunFrames(*machine, FrameClock + 20000);
  EXPECT_EQ(machine->Runs, 2);
  machine->Play();
  EXPECT_TRUE(TakeSent().empty());
  // The tooltip stays while the same cell is hovered; another cell rebuilds it.
  std::vector<std::uint16_t> tips;
  SetItemInfoHook([&tips](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t) { tips.push_back(id); });
  SetItemInfoVisibleHook([&tips] { return !tips.empty(); });
  machine->ShowCellInfo(1);
  machine->LastHovered = 1;
  machine->ShowCellInfo(1);
  machine->ShowCellInfo(3);
  EXPECT_EQ(tips, (std::vector<std::uint16_t>{28205, 31081}));
  SetItemInfoHook({});
  SetItemInfoVisibleHook({});
  machine->MouseLeftDown({}, machine->Left + 130, machine->Top + 180);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3182"});
}

TEST_F(ChanceTest, OnlineSlotMachineIgnoresAnUnknownDrawAndLeavesWhileRunning) {
  Activity(fx::ChancePrizes(112, {{1, 28205, 2}, {2, 28205, 2}}));
  TMQ_Online_Laba* machine = OnlineSlotMachine();
  ASSERT_NE(machine, nullptr);
  Activity(fx::ChancePrizes(113, {{2, 28205, 3}}));  // the count differs from every cell's
  EXPECT_EQ(std::tuple(machine->State, machine->Light.Target, machine->Runs), std::tuple(TMQ_Online_Laba::kWaiting, 0, 0));
  // A refill keeps the state and runs; the collect face answers only after a stop.
  Activity(fx::ChancePrizes(113, {{1, 28205, 2}}));
  Activity(fx::ChancePrizes(112, {{1, 28205, 2}}));
  EXPECT_EQ(std::tuple(machine->State, machine->Runs), std::tuple(TMQ_Online_Laba::kRunning, 1));
  machine->MouseLeftDown({}, machine->Left + 130, machine->Top + 180);
  EXPECT_TRUE(TakeSent().empty());
  TMQ_Online_Laba::Close();  // the close button, the light still running
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"3182"});
  EXPECT_EQ(OnlineSlotMachine(), nullptr);
}

class TreasureBoxTest : public ChanceTest {
 protected:
  TDRU_Laba& Open(std::uint16_t boxKey, const std::vector<fx::ChancePrize>& prizes) {
    Role()->BoxKey = boxKey;
    Activity(fx::ChancePrizes(115, prizes));
    return *TreasureBoxWindow();
  }
  void Stop(TDRU_Laba& box) { RunFrames(box, FrameClock + 20000); }
};

TEST_F(TreasureBoxTest, ResultTargetsTheFirstMatchingSlot) {
  TDRU_Laba& box = Open(0, {{1, 100, 1}, {1, 200, 1}, {1, 200, 1}, {1, 37276, 1}});
  Activity(fx::ChancePrizes(116, {{1, 200, 1}}));
  EXPECT_EQ(box.Light.Target, 2);
  EXPECT_EQ(box.SpinState, TDRU_Laba::kRunning);
  Stop(box);
  EXPECT_EQ(box.SpinState, TDRU_Laba::kStopped);
  Activity(fx::ChancePrizes(116, {{1, 999, 1}}));  // in no slot
  EXPECT_EQ(box.SpinState, TDRU_Laba::kStopped);
  // The special box: count 10 is item 37276, matched with count 1.
  TreasureBoxTest::Open(kSpecialBoxItem, {{1, 100, 1}, {1, 37276, 1}});
  Activity(fx::ChancePrizes(116, {{1, 5, 10}}));
  EXPECT_EQ(box.Light.Target, 2);
  EXPECT_NE(Utf8(box.Congratulation).find("恭喜获得"), std::string::npos);
}

TEST_F(TreasureBoxTest, AResultWithin720MsOfTheLastDoesNotStartTheRunSoundAgain) {
  ResetSoundForTests();
  CreateSoundForm({}, nullptr, {.frameTick = [] { return FrameClock; }});
  SoundForm()->ToggleSound();
  TDRU_Laba& box = Open(0, {{1, 100, 1}, {1, 200, 1}});
  const std::uint32_t first = FrameClock;
  Activity(fx::ChancePrizes(116, {{1, 200, 1}}));
  EXPECT_EQ(LastSoundName(), "LABARUN");
  EXPECT_EQ(LastSoundTick(), first);
  FrameClock += 700;
  Activity(fx::ChancePrizes(116, {{1, 100, 1}}));
  EXPECT_EQ(box.Light.Target, 1) << "the run starts anew";
  EXPECT_EQ(LastSoundTick(), first) << "the sound is not started again";
  FrameClock += 21;
  Activity(fx::ChancePrizes(116, {{1, 200, 1}}));
  EXPECT_EQ(LastSoundTick(), first + 721);
  ResetSoundForTests();
}

TEST_F(TreasureBoxTest, ButtonsFollowModeAndState) {
  TDRU_Laba& box = Open(0, {{1, 100, 1}, {1, 200, 1}});
  box.SilverKeys = 2;
  EXPECT_EQ(TDRU_Laba::ButtonAt(450, 400), 6);
  box.PressButton(3);  // no result yet
  box.PressButton(1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"31a3"});
  Activity(fx::ChancePrizes(116, {{1, 200, 1}}));
  Stop(box);
  box.PressButton(3);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319b"});
  box.PressButton(6);
  EXPECT_TRUE(box.Flags[5]);
  TakeNotes();
  // Automatic opening with keys but no box: 156, then the refusal, and automatic opening off.
  box.PressButton(5);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319c"});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"没有足够的宝盒,取消自动开启"});
  EXPECT_FALSE(box.Flags[5]);
  // With a box it moves on: 156, 153, and button 3 waits for the next result.
  Carry(kTreasureBoxItem, 1);
  box.PressButton(6);
  box.PressButton(5);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"319c", "3199"}));
  EXPECT_EQ(box.Light.Target, 0);
  Activity(fx::ChancePrizes(116, {{1, 100, 1}}));
  Stop(box);
  box.PressButton(3);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319b"});
  // The golden-key box refuses buttons 4 and 6 and closes with button 5.
  Role()->BoxKey = kGoldenKeyBoxItem;
  TakeNotes();
  box.Light.Target = 0;
  box.SpinState = TDRU_Laba::kIdle;
  box.Flags = {};
  box.PressButton(4);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"「黄金钥匙」不能使用此功能!"});
  EXPECT_TRUE(TakeSent().empty());
  Activity(fx::ChancePrizes(116, {{1, 100, 1}}));
  Stop(box);
  box.PressButton(5);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319c"});
  EXPECT_EQ(TreasureBoxWindow(), nullptr);
  EXPECT_EQ(Role()->BoxKey, 0);
}

TEST_F(TreasureBoxTest, KeysAndBoxesLackingAreToldAndEndAutomaticOpening) {
  TDRU_Laba& box = Open(0, {{1, 100, 1}});
  box.SilverKeys = box.GoldenKeys = 0;
  box.PressButton(4);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"没有钥矢可加码"});
  box.PressButton(6);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」"});
  box.PressButton(6);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"取消自动开启"});
  box.PressButton(6);
  TakeNotes();
  Activity(fx::ChancePrizes(116, {{1, 100, 1}}));
  Stop(box);
  // Neither keys nor boxes: both are told (after 156) and every flag is cleared.
  box.PressButton(5);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319c"});
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"没有足够的钥矢,取消自动开启", "没有足够的宝盒,取消自动开启"}));
  EXPECT_EQ(box.Flags, (std::array<bool, TDRU_Laba::kButtons>{}));
  EXPECT_EQ(TreasureBoxWindow(), &box);
  // Automatic opening off: button 5 closes as the close button does.
  box.PressButton(5);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319c"});
  EXPECT_EQ(TreasureBoxWindow(), nullptr);
  // The golden-key box has no automatic opening.
  TDRU_Laba& golden = Open(kGoldenKeyBoxItem, {{1, 100, 1}});
  golden.PressButton(6);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"「黄金钥匙」不能使用此功能!"});
  EXPECT_FALSE(golden.Flags[5]);
}

TEST_F(ChanceTest, RankingKeepsTwentyRecordsAndItsOwnCount) {
  std::vector<fx::BoxRankEntry> entries(21, {7, "甲", "一服"});
  entries[0] = {99, "一二三四五六七八九十", "服", 40, 30};  // lengths past the fields
  Activity(fx::BoxRankingBody(12, entries));
  const auto& table = Ctrl().Families.BoxRanking;
  EXPECT_EQ(table[0].Player.size(), 16U);
  EXPECT_EQ(table[0].Server.size(), 12U);
  EXPECT_EQ(table[19].Boxes, 7);
  TDRU_KeyKing* ranking = BoxRankingWindow();
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->OwnCount, 12);
  for (int i = 0; i < 10; ++i) ranking->ScrollDown();
  EXPECT_EQ(ranking->FirstRow, 6);
  EXPECT_EQ(ranking->Thumb->Top, 345);
  for (int i = 0; i < 10; ++i) ranking->ScrollUp();
  EXPECT_EQ(ranking->Thumb->Top, 42);
  // Again, cut inside the second record: one record, the window's count kept.
  Activity(fx::BoxRankingBody(30, {{5, "乙", "二服"}, {6, "丙", "三服"}}).substr(0, 3 + 42 + 20));
  EXPECT_EQ(table[0].Boxes, 5);
  EXPECT_TRUE(table[1].Player.empty());
  EXPECT_EQ(ranking->OwnCount, 12);
}

TEST_F(ChanceTest, RankingPlacesStandEightPixelsADigitLeftOfTheirColumn) {
  Activity(fx::BoxRankingBody(1, std::vector<fx::BoxRankEntry>(20, {7, "甲", "一服"})));
  TDRU_KeyKing& ranking = *BoxRankingWindow();
  test::FakePaint away;
  ranking.PaintAndHitTest(away);
  // The leftmost ink of a row's place ("1.", "10."), left + 72 less 8 pixels for each digit.
  const auto firstInk = [&](std::int32_t row) {
    const std::int32_t y = ranking.Top + 80 + 21 * row;
    for (std::int32_t x = ranking.Left; x < ranking.Left + 90; ++x)
      for (std::int32_t dy = 0; dy < 16; ++dy)
        if (scope.canvas().Pixel(x, y + dy) != 0) return x - ranking.Left;
    return -1;
  };
  EXPECT_EQ(firstInk(0), 72 - 8);
  ranking.FirstRow = 6;
  ranking.PaintAndHitTest(away);
  EXPECT_EQ(firstInk(3), 72 - 16) << "place 10";
}

}  // namespace
}  // namespace xv
