// The question and core window: the quiz question's texts and countdown, the prize groups, the
// inner core's lines and its buttons with their refusals and requests.
#include "features/economy/orb_normal_form.h"

#include <memory>
#include <tuple>

#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "screens/small_buttons.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

// Exercises one window class in its several uses: quiz question, prize group, inner core and text
// panel. Each Open function replaces the current window, so tests fetch it again through
// OrbNormalForm() and must not use an older reference afterwards. Core tests write the shared
// InnerCore record first and then open, refill or click; quiz tests move FrameClock and paint. The
// code exchange and bead tests feed message bodies straight to their handlers and look at the
// shared state, the notices and the requests.
class OrbNormalFormTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The core record is global, so it is cleared here and again in TearDown to keep one test's
    // core out of the next.
    InnerCore() = {};
    FrameClock = 100000;
    NameItem(TOrb_NormalForm::kSettlingBead, 60, "定性珠");
    NameItem(TOrb_NormalForm::kBodhiBead, 61, "菩提珠");
    ItemTable[60].kind = ItemTable[61].kind = 20;
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    TOrb_NormalForm::CloseInstance();
    CloseCodeExchangeWindow();
    InnerCore() = {};
    FamilyTest::TearDown();
  }
  // Writes the core fields at their byte offsets in the record, the wider ones low byte first.
  // Level 1234 is 0x04D2, giving D2 in byte 5 and 04 in byte 6; a stored value of 456789 is
  // 0x0006F855, giving 55 F8 06 00 in bytes 8 to 11. Bytes not named here keep what they held, so
  // a test that needs a blank record must clear it itself.
  static void SetCore(std::uint8_t element, std::uint16_t level, std::uint8_t effect, std::int32_t stored, std::uint8_t gathered,
                      std::uint8_t strengthening) {
    auto& b = InnerCore().Bytes;
    b[4] = element;
    b[5] = static_cast<std::uint8_t>(level & 0xFF);
    b[6] = static_cast<std::uint8_t>(level >> 8);
    b[7] = effect;
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(stored) >> (8 * i));
    b[12] = gathered;
    b[17] = strengthening;
  }
  static std::string Utf8(const Bytes& text) { return platform::GbkToUtf8(text); }
  // Paints the one window as the frame at `tick` would.
  void PaintAt(std::uint32_t tick) {
    FrameClock = tick;
    if (TOrb_NormalForm* window = OrbNormalForm()) window->PaintAndHitTest(*MenuHandler());
  }

  // The core buttons' pictures, so that each button shows the picture of its own name.
  static std::vector<MrgEntrySpec> CoreButtonPictures() {
    std::vector<MrgEntrySpec> pictures;
    std::uint16_t seed = 100;
    for (const char* name : {"Btn201", "Btn202", "Btn203", "Btn204", "Btn209", "Btn210", "Btn29"}) {
      pictures.push_back({name, SeededMenuPicture(77, 29, seed)});
      // Seeds lie 100 apart so that the pictures differ from one another.
      seed = static_cast<std::uint16_t>(seed + 100);
    }
    return pictures;
  }
  // Being a member, the toolkit with its pictures exists before SetUp creates the UI system and is
  // destroyed only after TearDown has closed the windows.
  ToolkitScope toolkit{CoreButtonPictures()};
};

// The expected lines fit bytes x character width / wrap width + 1, with 12 pixels a byte for font
// 2 and 8 for font 0. Ten bytes in font 2 make exactly 120 pixels and already count as two lines,
// while nine make 108 and stay at one. The spacing is 24 or 16 for one line, half of that for two
// and 0 from three on. A wrap width of 0 gives one line and must not be divided by.
TEST_F(OrbNormalFormTest, TheSpacingFollowsTheEstimatedLines) {
  // (font, bytes, wrap width) → lines, spacing; four lines and more run on without a gap.
  for (const auto& [font, bytes, wrap, lines, spacing] :
       {std::tuple{2, 10, 120, 2, 12}, std::tuple{2, 9, 120, 1, 24}, std::tuple{2, 20, 120, 3, 0}, std::tuple{2, 30, 120, 4, 0},
        std::tuple{0, 14, 120, 1, 16}, std::tuple{0, 15, 120, 2, 8}, std::tuple{0, 30, 120, 3, 0}, std::tuple{0, 60, 120, 5, 0},
        std::tuple{0, 5, 0, 1, 16}}) {
    OrbTextRecord record;
    TOrb_NormalForm::SetTextRecord(record, Bytes(static_cast<std::size_t>(bytes), 'a'), static_cast<std::uint8_t>(font), 31, 20,
                                   wrap, 0, 0);
    EXPECT_EQ(record.Lines, lines) << font << " " << bytes;
    EXPECT_EQ(record.Spacing, spacing) << font << " " << bytes;
  }
}

TEST_F(OrbNormalFormTest, QuizQuestionsTheirRewardsAndCountdown) {
  OpenQuizQuestion(26, true, fixture::Gbk("谁是武林盟主?"));
  TOrb_NormalForm* quiz = OrbNormalForm();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->WindowMode, TOrb_NormalForm::kQuiz);
  EXPECT_EQ(Utf8(quiz->Title.Text), "第26题");
  // The text is held in GBK, two bytes for each Chinese character: 2 + 2 digits + 2 = 6. Positions
  // computed from text sizes count these bytes, not characters.
  EXPECT_EQ(quiz->Title.Text.size(), 6u);
  EXPECT_EQ(quiz->Doubled, 1);
  EXPECT_EQ(quiz->DoubledMark.X, 65);
  EXPECT_EQ(Utf8(quiz->Reward.Text), "名声:100 江湖历练:100");
  // The reward is right-aligned at x 470 with 8 pixels a byte: its 21 bytes take 168 pixels, so it
  // starts at 302.
  EXPECT_EQ(quiz->Reward.X, 470 - 8 * static_cast<std::int32_t>(quiz->Reward.Text.size()));
  EXPECT_EQ(Utf8(quiz->MainText.Text), "Q:谁是武林盟主?");
  EXPECT_EQ(Utf8(quiz->Countdown.Text), "倒数5");
  EXPECT_FALSE(quiz->CloseButton->Visible);
  // The quiz is not modal.
  EXPECT_NE(MenuHandler()->ModalWindow, quiz);

  // The countdown steps only after more than a second.
  PaintAt(101000);
  EXPECT_EQ(quiz->CountdownSeconds, 5);
  PaintAt(101001);
  EXPECT_EQ(quiz->CountdownSeconds, 4);
  // One paint can take several steps: 2499 ms after the last one, two whole seconds are taken off,
  // 4 to 2.
  PaintAt(103500);
  EXPECT_EQ(quiz->CountdownSeconds, 2);

  // A second question replaces the window and starts again at 5; 31 has no reward.
  OpenQuizQuestion(31, false, fixture::Gbk("下一题"));
  TOrb_NormalForm* second = OrbNormalForm();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->CountdownSeconds, 5);
  EXPECT_EQ(second->Doubled, 0);
  EXPECT_TRUE(second->Reward.Text.empty());
  // At 0 the window closes itself.
  PaintAt(103500 + 6000);
  EXPECT_EQ(OrbNormalForm(), nullptr);

  // One number from each reward step; 0, like 31 above, lies outside the rewarded questions and
  // gives an empty text.
  for (const auto& [number, reward] : {std::pair{1, "名声:20 江湖历练:20"}, std::pair{20, "名声:40 江湖历练:40"},
                                       std::pair{25, "名声:60 江湖历练:60"}, std::pair{30, "名声:200 江湖历练:200"},
                                       std::pair{0, ""}}) {
    OpenQuizQuestion(number, false, "q");
    EXPECT_EQ(Utf8(OrbNormalForm()->Reward.Text), reward) << number;
  }
}

TEST_F(OrbNormalFormTest, PrizeGroupsOfTheTitleNpcs) {
  ItemTable[50].id = 34744;
  ItemTable[50].fullValue = 7;
  ItemIndexMap[34744] = 50;
  // Map, id, number and figure must all fit, otherwise the group is 0. Figures 41379 and 41390 are
  // still accepted and 41391 is not. The last three rows use 41388, which lies between accepted
  // figures, so they are refused for the number 37, the id 41287 and the map 2801.
  for (const auto& [map, id, number, figure, group] :
       {std::tuple{2800, 41288, 36, 41379, 1}, std::tuple{2800, 41288, 38, 41380, 2}, std::tuple{2800, 41288, 39, 41390, 3},
        std::tuple{2800, 41288, 36, 41391, 0}, std::tuple{2800, 41288, 37, 41388, 0}, std::tuple{2800, 41287, 36, 41388, 0},
        std::tuple{2801, 41288, 36, 41388, 0}})
    EXPECT_EQ(PrizeGroupOfNpc(static_cast<std::uint16_t>(map), static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(number), figure),
              group)
        << number << " " << figure;
  OpenPrizeGroup(2);
  TOrb_NormalForm& window = *OrbNormalForm();
  EXPECT_EQ(MenuHandler()->ModalWindow, &window);
  EXPECT_EQ(window.Cells[0]->Picture, 34744);
  // The cell's sub-value comes from the item table's fullValue, found through ItemIndexMap;
  // without the three lines of set-up above there would be no 7 to find.
  EXPECT_EQ(window.Cells[0]->SubValue, 7);
  EXPECT_EQ(window.Cells[7]->Picture, 34804);
  // A set number without prizes leaves the cells as they were.
  window.ShowItemSet(4);
  EXPECT_EQ(window.Cells[0]->Picture, 34744);
  // The prize window has no core buttons.
  window.CoreButtonClick(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(OrbNormalForm(), &window);
}

TEST_F(OrbNormalFormTest, CoreLinesSmallAndLarge) {
  // Element 3 with level 1234, which the text splits into 1234 / 100 = 12 levels and the remainder
  // 34 as a percentage. The strengthening of 9 shows only in the large window, as the attack line
  // and the bracketed percentage.
  SetCore(3, 1234, 17, 456789, 0, 9);
  OpenInnerCore(false);
  TOrb_NormalForm& small = *OrbNormalForm();
  EXPECT_EQ(small.Buttons.size(), 4u);
  // RefillCore builds the lines from the record as it is now; a later change of the record shows
  // only after another refill.
  RefillCore();
  ASSERT_EQ(small.CoreLines.size(), 4u);
  EXPECT_EQ(Utf8(small.CoreLines[0].Text), "内丹属性:土");
  EXPECT_EQ(Utf8(small.CoreLines[1].Text), "内丹等级:12级34%");
  EXPECT_EQ(Utf8(small.CoreLines[2].Text), "内丹效果:增加攻击威力17%");
  EXPECT_EQ(Utf8(small.CoreLines[3].Text), "内丹值:456789");
  EXPECT_EQ(small.CoreLines[3].Y, 190 + 55 + 90);
  EXPECT_EQ(small.CoreLines[0].X, 199 + 164);
  EXPECT_EQ(small.Cells[0]->Picture, 37311);

  OpenInnerCore(true);
  TOrb_NormalForm& large = *OrbNormalForm();
  EXPECT_EQ(large.Buttons.size(), 6u);
  EXPECT_EQ(Utf8(large.Buttons[4]->Hint), "使用定性珠强化");
  RefillCore();
  ASSERT_EQ(large.CoreLines.size(), 6u);
  EXPECT_EQ(Utf8(large.CoreLines[3].Text), "增加攻130");
  EXPECT_EQ(large.CoreLines[3].X, 149 + 236);
  EXPECT_EQ(Utf8(large.CoreLines[4].Text), "内丹值:456789");
  EXPECT_EQ(Utf8(large.CoreLines[5].Text), "(+12%)");
  // The bracketed percentage is no line of its own: it continues the effect line, starting where
  // that text ends at 8 pixels a byte. A longer effect text pushes it to the right.
  EXPECT_EQ(large.CoreLines[5].X, 149 + 164 + 8 * static_cast<std::int32_t>(large.CoreLines[2].Text.size()));
  EXPECT_EQ(large.CoreLines[5].Y, 150 + 97);
  EXPECT_EQ(large.CoreLines[5].Colour, 0xFFE0);
  // No element shows no core item; a hidden window is not refilled.
  SetCore(0, 0, 0, 0, 0, 0);
  large.SetVisible(false);
  RefillCore();
  EXPECT_EQ(Utf8(large.CoreLines[3].Text), "增加攻130");
  large.SetVisible(true);
  RefillCore();
  EXPECT_EQ(Utf8(large.CoreLines[0].Text), "内丹属性:无");
  EXPECT_EQ(large.Cells[0]->Picture, 0);
}

TEST_F(OrbNormalFormTest, TheCoreButtonsShowTheirPictures) {
  OpenInnerCore(true);
  const TOrb_NormalForm& large = *OrbNormalForm();
  ASSERT_EQ(large.Buttons.size(), 6u);
  const char* names[] = {"Btn201", "Btn202", "Btn203", "Btn204", "Btn209", "Btn210"};
  for (std::size_t i = 0; i < 6; ++i) {
    // This comes before the comparison because two failed lookups could both give the same
    // negative number and pass as equal.
    EXPECT_GE(large.Buttons[i]->Picture, 0) << names[i];
    EXPECT_EQ(large.Buttons[i]->Picture, MenuPicture(names[i])) << names[i];
  }
  OpenInnerCore(false);
  const TOrb_NormalForm& small = *OrbNormalForm();
  ASSERT_EQ(small.Buttons.size(), 4u);
  // The small window has the first four buttons of the same list, in the same order.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(small.Buttons[i]->Picture, MenuPicture(names[i])) << names[i];
}

// Training spends the knowledge points (学识点数, the sheet's value), storing the study points
// (学点, attribute 40): each button asks while its own pool is above 0 and refuses more than that
// pool holds, whatever the other one holds.
TEST_F(OrbNormalFormTest, TrainingAndStoringAreCutAtTheirTops) {
  Role()->Sheet.KnowledgePoints = 100;
  Role()->SetAttribute(40, 200);
  // One level below the top of 1000 and 10 below the stored top of 5000000. Both pools hold more
  // than is asked for, so only the tops can cut the answers: 5 becomes 1, sent as 0100, and 100
  // becomes 10, sent as 0a00.
  SetCore(1, 999, 0, 4999990, 0, 0);
  OpenInnerCore(false);
  TOrb_NormalForm& window = *OrbNormalForm();
  window.CoreButtonClick(1);
  EXPECT_EQ(Utf8(TextInputForm()->Prompt()), "请输入要修炼的学识点数");
  TextInputForm()->Answer(true, "5");
  window.CoreButtonClick(2);
  EXPECT_EQ(Utf8(TextInputForm()->Prompt()), "请输入要转换的学点数");
  TextInputForm()->Answer(true, "100");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31af030100", "31af040a00"}));
  // More points than the pool holds; a cancelled prompt sends nothing.
  Ctrl().Commute().ClearSendQueues();
  // The answer handlers are called directly, one point above the pools of 100 and 200. They check
  // again by themselves because the amount is known only after the prompt.
  window.OnTrainPoints(true, 101);
  window.OnStorePoints(true, 201);
  window.OnTrainPoints(false, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"学识点数不足", "学点不足"}));
  // At the tops, and with an empty pool, the buttons refuse before asking.
  services.Notes.clear();
  // Exactly at both tops the buttons give the notice of the top, although the pools are still
  // full.
  SetCore(1, 1000, 0, 5000000, 0, 0);
  window.CoreButtonClick(1);
  window.CoreButtonClick(2);
  // Well below the tops, so only the pools can refuse now. They are emptied one at a time: while
  // one is 0 the other still holds points, which shows that neither button looks at the wrong
  // pool.
  SetCore(1, 10, 0, 10, 0, 0);
  Role()->Sheet.KnowledgePoints = 0;
  window.CoreButtonClick(1);
  Role()->Sheet.KnowledgePoints = 100;
  Role()->SetAttribute(40, 0);
  window.CoreButtonClick(2);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"等级已达上限", "内丹值已满", "学识点数不足", "学点不足"}));
  EXPECT_TRUE(Sent().empty());
  // Knowledge points alone are enough to train.
  services.Notes.clear();
  window.CoreButtonClick(1);
  EXPECT_EQ(Utf8(TextInputForm()->Prompt()), "请输入要修炼的学识点数");
  TextInputForm()->Answer(true, "7");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31af030700"}));
  EXPECT_TRUE(Notes().empty());
}

TEST_F(OrbNormalFormTest, GatherReleaseAndBeads) {
  // (gathered, strengthening, beads held, button) → notice or question.
  for (const auto& [gathered, level, held, button, note] :
       {std::tuple{1, 3, 1, 5, "卸劲状态下才可强化"}, std::tuple{1, 12, 1, 6, "卸劲状态下才可强化"},
        std::tuple{0, 12, 1, 5, "已达最大上限"}, std::tuple{0, 12, 1, 6, "已达最大上限"}, std::tuple{0, 3, 0, 5, "无足够定性珠"},
        std::tuple{0, 3, 0, 6, "无足够菩提珠"}}) {
    services.Notes.clear();
    // Beads from an earlier row would satisfy the rows that hold none, so the four item lists are
    // emptied each time.
    for (int list = 1; list <= 4; ++list) Role()->ItemList(list) = {};
    if (held != 0) Role()->AddItem({button == 5 ? TOrb_NormalForm::kSettlingBead : TOrb_NormalForm::kBodhiBead, 0, 1}, ItemState::Ready);
    SetCore(1, 10, 0, 10, static_cast<std::uint8_t>(gathered), static_cast<std::uint8_t>(level));
    OpenInnerCore(true);
    OrbNormalForm()->CoreButtonClick(button);
    EXPECT_EQ(Notes(), std::vector<std::string>{note}) << gathered << " " << level << " " << button;
  }
  Role()->AddItem({TOrb_NormalForm::kBodhiBead, 0, 1}, ItemState::Ready);
  // 11 is the last strengthening below the top of 12. The large window from the last row is still
  // open and reads the new record on the click.
  SetCore(1, 10, 0, 10, 0, 11);
  OrbNormalForm()->CoreButtonClick(6);
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "是否要用菩提珠精化");
  // The question carries the button's number as its tag, and the request goes out only once the
  // question is answered with yes.
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 6);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31af089f92"});
  // Gather only when released, release only when gathered; both close the window.
  Ctrl().Commute().ClearSendQueues();
  // Four clicks but two requests: button 3 sends 05 only for gathered 0 and button 4 sends 06 only
  // for gathered 1. The two mismatched clicks close the window and send nothing.
  for (const auto& [gathered, button] : {std::pair{0, 3}, std::pair{1, 3}, std::pair{1, 4}, std::pair{0, 4}}) {
    SetCore(1, 10, 0, 10, static_cast<std::uint8_t>(gathered), 0);
    OpenInnerCore(false);
    OrbNormalForm()->CoreButtonClick(button);
    EXPECT_EQ(OrbNormalForm(), nullptr);
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31af05", "31af06"}));
}

TEST_F(OrbNormalFormTest, TheTextPanelAndTheCodeExchangeWindow) {
  OpenTextPanel(fixture::Gbk("说明"));
  TOrb_NormalForm& panel = *OrbNormalForm();
  EXPECT_EQ(panel.Left, 280);
  EXPECT_EQ(panel.MainText.Spacing, 10);
  EXPECT_EQ(panel.MainText.LineHeight, 15);
  EXPECT_EQ(panel.MainText.WrapWidth, 292 - 10);
  EXPECT_EQ(MenuHandler()->ModalWindow, &panel);
  // Closing must also release the modal state, or the handler would keep pointing at a window that
  // is gone.
  panel.CloseButton->OnClick();
  EXPECT_EQ(OrbNormalForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);

  CodeExchangeWindow() = std::make_unique<TOrb_CodeEntryForm>();
  // The handler gets a plain pointer while the unique_ptr keeps ownership, so the window has to be
  // closed through CloseCodeExchangeWindow and not just dropped.
  MenuHandler()->AddWindow(CodeExchangeWindow().get());
  CloseCodeExchangeWindow();
  EXPECT_EQ(CodeExchangeWindow(), nullptr);
  // A second close with no window open must do nothing; TearDown relies on this after every test.
  CloseCodeExchangeWindow();
}

// 189/68 for the own character: the counters only while the exchange window shows, the coins'
// notice, and an exchange's result closing the entry window or counting a wrong code up to its
// limit; another player's results and a cut body change nothing.
TEST_F(OrbNormalFormTest, TheCodeExchangeResults) {
  constexpr std::uint32_t kOwn = 10001;
  using fixture::BodyWriter;
  const auto exchanged = [](std::uint32_t who, std::uint8_t result) {
    // Kind 2, the player, two numbers, a text with its length in front, two counters and the
    // result as the very last byte, 24 bytes in all.
    return BodyWriter().U8(2).U32(who).U32(7).U16(8).U8(3).Raw("abc").U32(500).U32(600).U8(result).Body();
  };
  const auto openEntry = [](std::int32_t limit) {
    CodeExchangeWindow() = std::make_unique<TOrb_CodeEntryForm>();
    CodeExchangeWindow()->TryLimit = limit;
    CodeExchangeWindow()->SetVisible(true);
    MenuHandler()->AddWindow(CodeExchangeWindow().get());
  };
  CodeExchange() = {};
  // With Shown still false the counters are ignored and First stays 0.
  HandleExchangeResult(BodyWriter().U8(1).U32(kOwn).U32(11).U32(12).Body(), kOwn);
  EXPECT_EQ(CodeExchange().First, 0u);
  CodeExchange().Shown = true;
  // A value other than 0, so that the zero expected in the loop has to be written by the handler.
  CodeExchange().Third = 9;
  HandleExchangeResult(BodyWriter().U8(1).U32(kOwn).U32(11).U32(12).Body(), kOwn);
  EXPECT_EQ(CodeExchange().Second, 12u);
  HandleExchangeResult(BodyWriter().U8(3).U32(kOwn).U32(0).U16(0).U32(250).Body(), kOwn);
  EXPECT_EQ(Notes().back(), "获得酷币250");

  struct Case {
    std::uint8_t result;
    std::int32_t limit;
    bool entryLeft;
    const char* note;
  };
  const Case cases[] = {{1, 3, false, "兑换成功！"},
                        {0, 3, false, "兑换失败！"},
                        {2, 2, true, " 验证码错误！ 请至挖宝馆手机WAP网页进行确认。"},
                        {2, 1, false, " 验证码错误！ 请至挖宝馆手机WAP网页进行确认。"},
                        {5, 3, true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + " " + std::to_string(c.limit));
    openEntry(c.limit);
    services.Notes.clear();
    HandleExchangeResult(exchanged(kOwn, c.result), kOwn);
    EXPECT_EQ(CodeExchangeWindow() != nullptr, c.entryLeft);
    EXPECT_EQ(Notes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    EXPECT_EQ(CodeExchange().First, 500u);
    EXPECT_EQ(CodeExchange().Third, 0);
    CloseCodeExchangeWindow();
  }
  // A limit of 1 makes this strict: a single counted wrong code would close the window. The body
  // cut to 20 bytes ends inside the second counter, so reading throws before the result is
  // reached.
  openEntry(1);
  services.Notes.clear();
  HandleExchangeResult(exchanged(kOwn + 1, 2), kOwn);
  EXPECT_THROW(HandleExchangeResult(exchanged(kOwn, 2).substr(0, 20), kOwn), RangeError);
  EXPECT_NE(CodeExchangeWindow(), nullptr);
  EXPECT_TRUE(Notes().empty());
  CodeExchange() = {};
}

// 189/69: the core record whole and in parts (the derived byte only while the window shows), the
// results' notices and the conversion's answer, the bead marks of men on the map.
TEST_F(OrbNormalFormTest, TheBeadMessageKeepsTheCoreAndTheMarks) {
  Bytes block(InnerCoreRecord::kSize, '\0');
  block[4] = 3;
  // The first byte is the kind; for kind 2 the rest replaces the whole core record, with the
  // element in byte 4.
  HandleBeadMessage(Bytes(1, '\x02') + block);
  EXPECT_EQ(InnerCore().Element(), 3);
  HandleBeadMessage(fixture::BodyWriter().U8(3).U16(250).Body());
  EXPECT_EQ(InnerCore().Level(), 250);
  EXPECT_EQ(InnerCore().Effect(), 0) << "no window shown";
  OpenInnerCore(false);
  // The same level is sent again with the window open, and now the effect of 17 is derived from
  // level 250.
  HandleBeadMessage(fixture::BodyWriter().U8(3).U16(250).Body());
  EXPECT_EQ(InnerCore().Effect(), 17);
  HandleBeadMessage(fixture::BodyWriter().U8(4).U32(123456).Body());
  EXPECT_EQ(InnerCore().Stored(), 123456);
  // 243 leaves the strengthening at 0, while the 12 sent next is kept. The second byte is the
  // outcome, 1 for success and 2 for failure, and the strengthening is updated after a failure
  // too.
  HandleBeadMessage(fixture::BodyWriter().U8(8).U8(1).U8(243).Body());
  EXPECT_EQ(InnerCore().Strengthening(), 0);
  HandleBeadMessage(fixture::BodyWriter().U8(8).U8(2).U8(12).Body());
  EXPECT_EQ(InnerCore().Strengthening(), 12);
  HandleBeadMessage(fixture::BodyWriter().U8(1).U8(1).Body());
  HandleBeadMessage(fixture::BodyWriter().U8(6).U8(1).Body());
  HandleBeadMessage(fixture::BodyWriter().U8(6).U8(0).Body());
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"强化成功", "强化失败", "获得一颗五行内丹", "转换成功", "转换失败"}));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"31af02"});
  EXPECT_THROW(HandleBeadMessage(fixture::BodyWriter().U8(1).U8(3).Body()), RangeError);

  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  // Two records of man, slot and value. The value 9 is kept as 1, since a mark is only on or off,
  // and the man 9999, who was never added, is passed over without an error.
  HandleBeadMessage(fixture::BodyWriter().U8(5).I32(500).U8(6).U8(9).I32(9999).U8(2).U8(1).Body());
  EXPECT_EQ(other.ExtraMarks[6], 1);
  HandleBeadMessage(fixture::BodyWriter().U8(7).I32(500).Body());
  EXPECT_EQ(other.ExtraMarks[0], 1);
  // Slot 6 is accepted and slot 7 is out of range. Records are applied while reading, so the throw
  // does not undo the first one.
  EXPECT_THROW(HandleBeadMessage(fixture::BodyWriter().U8(5).I32(500).U8(6).U8(0).I32(500).U8(7).U8(0).Body()), RangeError);
  EXPECT_EQ(other.ExtraMarks[6], 0) << "the record before the bad slot stays";
  EXPECT_THROW(HandleBeadMessage(fixture::BodyWriter().U8(7).I32(-1).Body()), RangeError);
}

}  // namespace
}  // namespace xv::test
