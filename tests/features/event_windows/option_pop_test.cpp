// The option pop-up: its click geometry, each kind's request and whether it stays open, the
// task countdown, the edition prompt, the tournament results of message 50/86 and its closers.
#include "features/event_windows/rov_pop5.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "platform/cursor.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// A paint handler whose mouse stays outside the screen.
class NoMouse : public PaintHandler {
 public:
  // Minus one lies outside the screen, so painting with this handler finds no line under the
  // mouse.
  std::int32_t PaintMouseX() const override { return -1; }
  std::int32_t PaintMouseY() const override { return -1; }
  void ClaimHit(HitObject*) override {}
};

// Fixture that builds a bare toolkit, a sender writing into its own comm object and a role,
// without the wider event window world. Tests open a pop-up by count and kind, press lines or
// paint it, and read the requests back from comm. The destructor closes the pop-up and runs the
// queues before the registry, the role and the hooks go.
class OptionPopTest : public ::testing::Test {
 protected:
  OptionPopTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterOptionPop();
    // The hook hands out a pointer to a member of this object, so it has to be cleared before the
    // fixture dies.
    ServerListHooks().sender = [this] { return &sender; };
    // A fixed 0 in place of a random number keeps the requests the same on each run.
    OptionPopPortSet().random = [](std::uint32_t) { return 0u; };
    CreateRole();
  }
  ~OptionPopTest() override {
    CloseOptionPop();
    MenuHandler()->ProcessQueues();
    ClearRegisteredWindows();
    DestroyRole();
    ServerListHooks() = {};
    OptionPopPortSet() = {};
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }
  // A press on line k (1-based) of the open pop-up, a few pixels into its text.
  void PressLine(std::int32_t k) {
    Trov_Pop_5& pop = *OptionPop();
    pop.MouseLeftDown({}, pop.Left + 24, pop.Top + 45 + 25 * (k - 1) + 5);
  }

  test::ToolkitScope scope;
  // The sender keeps hold of this object, so it is declared first and destroyed last of the two.
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(OptionPopTest, AClickOutsideTheLinesChoosesNothing) {
  Trov_Pop_5& pop = OpenOptionPop(5, 255);
  EXPECT_EQ(MenuHandler()->ModalWindow, &pop);
  // The size is in bytes, and each byte is 12 pixels wide, so a two-byte GBK character takes 24.
  const std::int32_t firstTop = pop.Top + 45, n = static_cast<std::int32_t>(pop.Lines()[0].size());
  EXPECT_EQ(pop.ChoiceAt(pop.Left + 20, firstTop + 18), 0);  // between lines 1 and 2
  EXPECT_EQ(pop.ChoiceAt(pop.Left + 12 * n + 1, firstTop + 5), 0);  // right of the first line
  // The right edge belongs to the line: 12 * n still hits, and one pixel further, as checked
  // above, does not.
  EXPECT_EQ(pop.ChoiceAt(pop.Left + 12 * n, firstTop + 5), 1);
  pop.MouseLeftDown({}, pop.Left + 20, firstTop + 18);
  EXPECT_EQ(OptionPop(), &pop);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OptionPopTest, EachKindSendsItsRequestAndClosesOrStays) {
  struct Case {
    std::uint8_t count, kind;
    std::int32_t line;
    std::vector<Bytes> sent;
    // Kinds 3 and 29 answer with the same request and differ in the last byte, 01 against 0A. Kind
    // 255's fifth line sends the edition query of the last test with edition 0. Kind 252 opened
    // with no lines takes the press without sending or closing.
    bool staysOpen;
  } const cases[] = {
      {3, 0, 2, {Bytes("\x9B\x04\x00\x00\x02", 5)}, false},
      {3, 2, 3, {Bytes("\x9B\x05\x03", 3)}, false},
      {2, 251, 1, {Bytes("\x31\x43", 2)}, true},
      {2, 251, 2, {}, false},
      {2, 3, 2, {Bytes("\x9B\x1C\x02\x01", 4)}, false},
      {2, 29, 2, {Bytes("\x9B\x1C\x02\x0A", 4)}, false},
      {5, 255, 1, {Bytes("\x31\x2B\x64", 3)}, false},
      {5, 255, 5, {Bytes("\x31\x5A\x03\x00\x00", 5)}, false},
      {0, 252, 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    OpenOptionPop(c.count, c.kind);
    PressLine(c.line);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(OptionPop() != nullptr, c.staysOpen);
    // Closes what a row left open so that the next one starts with a new pop-up; after rows that
    // closed by themselves nothing is open.
    CloseOptionPop();
  }
  // The choice is stored in the role and so outlives the pop-ups, which are closed by now.
  EXPECT_EQ(Role()->OptionPop.HeroBoardChoice, 2);
}

TEST_F(OptionPopTest, TaskContinuationAsksForItsBattleAndSiegeCartsChooseTheirWay) {
  OpenOptionPop(2, 19);
  PressLine(1);
  std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes("\x9B\x1C\x01\x07", 4));
  // Bytes 11 to 14 hold the battle number, low byte first: F8 24 1A 00 is 0x1A24F8, or 1713400.
  EXPECT_EQ(sent[1].substr(11, 4), Bytes("\xF8\x24\x1A\x00", 4));  // battle number 1713400
  // The crossbow cart is way 3 (choice - 1 = 2 in the request), and the pop-up stays.
  OpenOptionPop(2, 13);
  PressLine(2);
  sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().substr(21, 2), Bytes("\x02\x00", 2));
  EXPECT_NE(OptionPop(), nullptr);
  // A status in force refuses the carts but not the direct way.
  Role()->Status[4] = 1;
  // The pop-up opened for the cart is still there, so the lines can be pressed again without
  // opening it anew.
  PressLine(2);
  EXPECT_TRUE(Sent().empty());
  PressLine(1);
  sent = Sent();
  ASSERT_FALSE(sent.empty());
  // The direct way is way 1 and goes out as 0, by the same choice minus one.
  EXPECT_EQ(sent.back().substr(21, 2), Bytes("\x00\x00", 2));
}

TEST_F(OptionPopTest, TheCountdownStartsFromTheTalkAndEndsTheTask) {
  FrameClock = 200000;
  // The talk lies 100000 ms back and 80 seconds are left, so the whole allowance is 180 seconds
  // counted from the talk, not from the opening.
  OpenTaskContinuation(17, FrameClock - 100000);
  Trov_Pop_5* pop = OptionPop();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->Kind, 3);
  EXPECT_EQ(pop->RemainingSeconds, 80);
  NoMouse mouse;
  FrameClock += 79000;
  // Painting is what moves the countdown on: the clock alone changes nothing until the pop-up is
  // drawn.
  pop->PaintAndHitTest(mouse);
  EXPECT_EQ(pop->RemainingSeconds, 1);
  EXPECT_TRUE(Sent().empty());
  FrameClock += 1000;
  pop->PaintAndHitTest(mouse);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x1C\x02\x01", 4)}));
  EXPECT_EQ(OptionPop(), nullptr);
  // Talk kind 27 answers its task at once; the talk kinds map onto the pop-up's kinds.
  OpenTaskContinuation(27, FrameClock);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x1C\x02\x05", 4)}));
  EXPECT_EQ(OptionPop(), nullptr);
  // The pop-up's kind is not the talk's number less a constant: 24 gives 10 but 25 gives 14.
  for (const auto& [talk, kind] : {std::pair{24, 10}, std::pair{25, 14}, std::pair{26, 15}, std::pair{28, 17}, std::pair{40, 29}}) {
    OpenTaskContinuation(static_cast<std::uint8_t>(talk), FrameClock);
    ASSERT_NE(OptionPop(), nullptr);
    EXPECT_EQ(OptionPop()->Kind, kind) << talk;
    CloseOptionPop();
  }
}

TEST_F(OptionPopTest, SceneEffectsAndTheExchangeNpcOpenOnlyWhileNoneExists) {
  for (const auto& [effect, kind] : {std::pair{51, 1}, std::pair{52, 0}, std::pair{53, 2}}) {
    OpenOptionPopForSceneEffect(static_cast<std::uint8_t>(effect));
    ASSERT_NE(OptionPop(), nullptr);
    EXPECT_EQ(OptionPop()->Kind, kind) << effect;
    EXPECT_EQ(OptionPop()->Count, 3);
    // With a pop-up open, neither a scene effect nor the exchange confirmation may replace it.
    OpenOptionPopForSceneEffect(53);
    OpenExchangeConfirmation();
    EXPECT_EQ(OptionPop()->Kind, kind) << effect;
    CloseOptionPop();
  }
  // The siege entry shows its ways on an open pop-up too.
  OpenExchangeConfirmation();
  OpenOptionPop(3, 11);
  EXPECT_EQ(OptionPop()->Kind, 11);
  EXPECT_EQ(OptionPop()->Count, 3);
  OpenOptionPop(2, 13);
  EXPECT_EQ(OptionPop()->Kind, 13);
}

TEST_F(OptionPopTest, MapChangeClosesOnlyTheFirstTaskKinds) {
  for (const auto& [kind, closes] : {std::pair{3, true}, std::pair{4, true}, std::pair{5, false}, std::pair{255, false}}) {
    OpenOptionPop(2, static_cast<std::uint8_t>(kind));
    // Kinds 3 and 4 belong to tasks that a map change ends; 5 and 255 have to survive it.
    CloseTaskOptionPopOnMapChange();
    EXPECT_EQ(OptionPop() == nullptr, closes) << kind;
    CloseOptionPop();
  }
}

// Each text is preceded by one length byte, so it may have at most 255 bytes. "A" and "BB" become
// 01 41 02 42 42.
Bytes Counted(std::initializer_list<std::string_view> texts) {
  fixture::BodyWriter w;
  for (std::string_view t : texts) w.U8(static_cast<std::uint8_t>(t.size())).Raw(t);
  return w.Body();
}

// Copies the eight bytes as the host stores them, which is also how the expected wire format is
// produced here.
Bytes DoubleBytes(double value) {
  Bytes bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

TEST_F(OptionPopTest, TournamentResultsFillTheirKinds) {
  // 2026-12-15 20:30:05 is day 46371 and 0.854224... of the next.
  HandleTournamentResults("\x01" + DoubleBytes(46371.0 + (20 * 3600 + 30 * 60 + 5) / 86400.0) + "Li");
  Trov_Pop_5* pop = OptionPop();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->Kind, 252);
  // 250 plus half of 300 is 400, the middle of the 800-pixel screen.
  EXPECT_EQ(pop->Left, 250);
  EXPECT_EQ(pop->Width, 300);
  EXPECT_EQ(pop->NextMatchText, "2026/12/15 , 20:30:05");
  EXPECT_EQ(pop->ResultLines, (std::vector<Bytes>{"Li"}));
  // A value that is no date leaves the text empty; the existing pop-up is reused.
  HandleTournamentResults("\x01" + DoubleBytes(std::numeric_limits<double>::quiet_NaN()) + "Wu");
  EXPECT_EQ(OptionPop(), pop);
  EXPECT_TRUE(pop->NextMatchText.empty());
  HandleTournamentResults("\x01" + DoubleBytes(1e300));
  EXPECT_TRUE(pop->NextMatchText.empty());
  HandleTournamentResults("\x02" + Counted({"A", "BB"}));
  EXPECT_EQ(pop->Kind, 253);
  EXPECT_EQ(pop->ResultLines, (std::vector<Bytes>{"A", "BB"}));
  HandleTournamentResults(fixture::BodyWriter().U8(3).U16(7).U16(5).Body() + Counted({"X", "Y"}));
  EXPECT_EQ(pop->Kind, 254);
  // The two numbers are the editions held, 7, and the edition shown, 5. They become two heading
  // lines, and the names after them are numbered from 1.
  EXPECT_EQ(pop->ResultLines, (std::vector<Bytes>{Bytes("比赛已举办 7 届"_gbk), Bytes(" 第 5 届 比赛成绩"_gbk), "   1 X", "   2 Y"}));
  // Cut short: refused, the pop-up as it was.
  for (const Bytes& bad : {Bytes("\x02\x05" "ab", 4), Bytes("\x01\x00", 2), Bytes()}) {
    EXPECT_THROW(HandleTournamentResults(bad), RangeError);
    EXPECT_EQ(pop->Kind, 254);
  }
  // A kind without results brings up the layout of its number (kind - 5 in a byte) and reads
  // nothing more.
  for (const auto& [kind, layout] : {std::pair<std::uint8_t, int>{6, 1}, {4, 255}, {0, 251}}) {
    HandleTournamentResults(Bytes(1, static_cast<char>(kind)) + "rest");
    ASSERT_NE(OptionPop(), nullptr);
    EXPECT_EQ(OptionPop()->Kind, layout) << int(kind);
  }
}

TEST_F(OptionPopTest, TheEditionPromptHidesThePopUpUntilAnswered) {
  HandleTournamentResults(fixture::BodyWriter().U8(3).U16(7).U16(5).Body());
  Trov_Pop_5& pop = *OptionPop();
  pop.MouseLeftDown({}, pop.Left + 65, pop.Top + 85);
  EXPECT_EQ(pop.PaintSwitch, 0);
  Tqe_TextInputForm& prompt = *TextInputForm();
  EXPECT_EQ(prompt.Prompt(), "请输入查询届数"_gbk);
  // The answer 12 goes out as 0C 00. It is sent although only 7 editions were held, so the limit
  // is not checked here.
  prompt.Answer(true, "12");
  EXPECT_EQ(pop.PaintSwitch, 1);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x5A\x03\x0C\x00", 5)}));
  pop.MouseLeftDown({}, pop.Left + 65, pop.Top + 85);
  // Edition 0 is dropped without a request.
  prompt.Answer(true, "0");
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv
