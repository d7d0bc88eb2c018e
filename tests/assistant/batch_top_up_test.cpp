/*
 * Runs the batch top-up from pasted text to the closing line of its results. Button1 reads and
 * checks the lines, then the panel's tick paces the form, which sends one card and waits until
 * TakeAnswer brings a result for that same card. Tests move time with Frames, collect requests
 * with SentCards and read the player's view from Memo2. Requests are drained when read, so an
 * empty Sent() means nothing new since the last look.
 */
#include <gtest/gtest.h>

#include <string>

#include "assistant_test_fixture.h"
#include "core/gbk_text.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class BatchTopUpTest : public AssistantTest {
 protected:
  void SetUp() override {
    // Has to run first: it resets the ports and sets the role that both forms then use.
    AssistantTest::SetUp();
    form = &CreateTopUpForm();
    panel = &Panel();
    // The form has no timer of its own here; without this link the ticks in Frames would not pace
    // it.
    panel->SetTopUpWindow(form);
    form->Window().Show();
  }
  void Paste(std::vector<std::string> lines) { form->Window().SetLines("Memo1", std::move(lines)); }
  // The card numbers sent so far (the first string16 of each 0x78 request).
  std::vector<std::string> SentCards() {
    std::vector<std::string> cards;
    for (const Bytes& m : Sent()) {
      EXPECT_EQ(static_cast<std::uint8_t>(m[0]), 0x78);
      // The length is a 16-bit number, low byte first: 0A 00 announces the ten digits of
      // "1234567890", which start at byte 3. The casts keep a byte above 127 from turning negative
      // where char is signed.
      const std::size_t n = static_cast<std::uint8_t>(m[1]) | static_cast<std::uint8_t>(m[2]) << 8;
      cards.push_back(m.substr(3, n));
      EXPECT_EQ(m.back(), '\x01');  // from the batch
    }
    return cards;
  }
  // The tick comes before the step of 20 ms, so the last of n ticks runs (n - 1) * 20 ms after the
  // start. Sixteen frames reach exactly 300 ms, the batch's interval; fifteen would stop at 280.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      panel->AssistantTick();
      Advance(20);
    }
  }
  const std::vector<std::string>& Results() { return form->Window().At("Memo2").lines; }

  TForm4* form = nullptr;
  TForm3* panel = nullptr;
};

TEST_F(BatchTopUpTest, LinesAreCheckedAndCardsLeaveOneAtATimeAfterEachAnswer) {
  Paste({"123456789 passwordpass",           // number of 9
         "123456789012345678901 password12",  // number of 21
         "1234567890 pass567890",             // 10 and 10: valid
         "12345678901234567890 p2345678901234567890",  // 20 and 20
         "1234567890 otherpassword",          // a number already listed
         "1111111111  password99",            // two blanks
         " 2222222222 password99",            // a leading blank
         "3333333333 password99 extra"});     // the rest ignored
  form->Window().Click("Button1");
  EXPECT_TRUE(form->Window().At("Memo1").lines.empty());  // wiped once read
  // Left are the 10-digit number, the 20-digit one and 3333333333. Lengths of 9 and 21, a repeated
  // number, a double blank and a leading blank each drop their line.
  EXPECT_EQ(form->CardCount(), 3);
  EXPECT_FALSE(form->Window().At("Button1").enabled);
  EXPECT_EQ(form->Window().At("Button1").caption, "正在冲卡"_gbk);
  Frames(16);  // 300 ms
  EXPECT_EQ(SentCards(), (std::vector<std::string>{"1234567890"}));
  // Twice the interval passes, yet an unanswered card holds back the next one.
  Frames(30);
  EXPECT_TRUE(Sent().empty());  // waiting for the answer
  ASSERT_TRUE(form->IsWaitingForResult());
  form->TakeAnswer("1234567890", 0);
  Frames(16);
  EXPECT_EQ(SentCards(), (std::vector<std::string>{"12345678901234567890"}));
  form->TakeAnswer("12345678901234567890", 8);  // repeat the card, write nothing
  Frames(16);
  EXPECT_EQ(SentCards(), (std::vector<std::string>{"12345678901234567890"}));
  // Code 9 moves on to the next card, and its result line has nothing after the number.
  form->TakeAnswer("12345678901234567890", 9);
  Frames(16);
  EXPECT_EQ(SentCards(), (std::vector<std::string>{"3333333333"}));
  form->TakeAnswer("3333333333", 2);
  Frames(30);
  // All but the last four digits are starred, so ten digits give six stars and twenty give
  // sixteen. The repeat asked for by code 8 left no line.
  EXPECT_EQ(Results(), (std::vector<std::string>{GbkString<"冲卡开始">(), GbkString<"******7890 成功">(), "****************7890 ",
                                                 GbkString<"******3333 卡号或密码错误">(), GbkString<"冲卡完毕！">()}));
  EXPECT_TRUE(form->Window().At("Button1").enabled);
  EXPECT_EQ(form->Window().At("Button1").caption, "冲卡"_gbk);
  EXPECT_EQ(form->CardCount(), 0);  // the card table is wiped at the end
}

TEST_F(BatchTopUpTest, AForeignOrStaleAnswerNeitherAdvancesNorRewinds) {
  Paste({"1234567890 pass567890", "2234567890 pass567890"});
  form->Window().Click("Button1");
  Frames(16);
  EXPECT_EQ(SentCards().size(), 1u);
  // Code 8 would repeat a card and code 0 would move on. Neither happens, because the number is
  // not that of the card in flight.
  form->TakeAnswer("9999999999", 8);
  form->TakeAnswer("9999999999", 0);
  EXPECT_TRUE(form->IsWaitingForResult());
  EXPECT_EQ(form->CurrentIndex(), 1);
  Frames(30);
  EXPECT_TRUE(Sent().empty());
  // Only the opening line is there.
  EXPECT_EQ(Results().size(), 1u);
}

TEST_F(BatchTopUpTest, StopWhileWaitingEndsTheBatchAndFreesTheButton) {
  Paste({"1234567890 pass567890", "2234567890 pass567890"});
  form->Window().Click("Button1");
  Frames(16);
  // Drains the first card's request, so that the check at the end sees only what was sent after
  // the stop.
  Sent();
  form->Window().Click("Button2");
  EXPECT_EQ(Results().back(), "冲卡中断！"_gbk);
  EXPECT_FALSE(form->IsWaitingForResult());
  EXPECT_EQ(form->CardCount(), 0);
  // The button is checked after one more tick.
  Frames(1);
  EXPECT_TRUE(form->Window().At("Button1").enabled);
  form->TakeAnswer("1234567890", 0);  // the card in flight is no longer the batch's
  Frames(30);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BatchTopUpTest, EmptyOrInvalidListsAndMoreThanFiftyCardsStartNothing) {
  form->Window().Click("Button1");
  EXPECT_EQ(Results(), (std::vector<std::string>{GbkString<"无卡号信息">()}));
  Paste({"short pw", "x"});
  form->Window().Click("Button1");
  EXPECT_EQ(Results().back(), "无卡号信息"_gbk);
  EXPECT_TRUE(form->Window().At("Button1").enabled);
  std::vector<std::string> many;
  // The numbers differ and have ten digits each, so every line is valid by itself and only the
  // count of 51 is refused.
  for (int i = 0; i < 51; ++i) many.push_back(std::to_string(1000000000 + i) + " pass567890");
  Paste(many);
  form->Window().Click("Button1");
  EXPECT_EQ(form->CardCount(), 0);
  // The pasted cards are wiped even when the batch is refused.
  EXPECT_TRUE(form->Window().At("Memo1").lines.empty());
  Frames(30);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BatchTopUpTest, TheBatchWaitsWhileTheAssistantIsOff) {
  Paste({"1234567890 pass567890"});
  form->Window().Click("Button1");
  // Set after the batch has started, so it is the tick that holds the card back and not the
  // button.
  role.EntryValues.AssistantSwitch = 0;
  Frames(30);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv::test
