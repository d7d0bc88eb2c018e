// Message 181's windows and the quiz, riddle, bonus and treasure windows against a small world:
// question files read and laid out, the quiz replies by type, the countdown, the booking and
// view windows, the rest results, the riddle lanterns and page 4 of the bonus window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/card_secret.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/quiz_constants.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/quiz_files.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "resources/resource_root.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/resources/resource_scope.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/activity_rows.h"
#include "windows/guess_light.h"
#include "windows/ods_bonus.h"
#include "windows/ods_stitch_qa.h"
#include "windows/ods_treasure.h"
#include "windows/org_fight_day.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;

// Drives the windows as the server would: Send routes a message body by its sub code, the test
// then works the opened window through its global accessor, and Sent and Notes give the replies
// and the texts shown.
class HallTalkTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterActivityRows(router);
    // The three maxima differ, so a mixed-up field shows in the tests, and their sum of 600 with
    // the money of 1000 is the number the quiz codes in Code are worked out from.
    OwnRole().MaxJing = 100;
    OwnRole().MaxQi = 200;
    OwnRole().MaxShen = 300;
    OwnRole().Money = 1000;
  }
  // Windows are reached through globals and would carry over into the next test. They are closed
  // first and the menu queues run after that, while the base fixture's world still stands.
  void TearDown() override {
    CloseStitchQA();
    ClearGuessLights();
    if (TOds_Bonus* bonus = Bonus()) bonus->Close();
    if (TOds_Treasure* treasure = Treasure()) treasure->Close();
    CloseHallWindowsForTests();
    MenuHandler()->ProcessQueues();
    FamilyTest::TearDown();
  }
  void Send(const Bytes& body) { router.RouteBody(Ctrl(), body); }
  // What was queued since the last call, each message in hex.
  std::vector<std::string> Sent() {
    std::vector<std::string> out = FamilyTest::Sent();
    // Clearing the queue also lets a test call Sent() and ignore the result to throw away replies
    // from earlier steps.
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  void WriteQuizFile(int type, const std::vector<fixture::QuizRecordSpec>& records) {
    // The name's fourth character is replaced by "/" to give a path with a folder in the temporary
    // directory. The file is written with the key of its own type, so a reader asking for that
    // type can decode it.
    resources.dir().Write(std::string(QuizFileName(type)).replace(3, 1, "/"), fixture::QuizFile(records, QuizFileKey(type)));
    ResolveResourceRoot(resources.dir().path().string());
  }
  static std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }
  // The code byte that puts a quiz's right answer at `place` for the own character.
  static std::uint8_t Code(int place, bool money = true) {
    // The number is 1600 with money and 600 without. Lantern riddles are built with the second
    // form, so a code made with the wrong flag may point to another place.
    return static_cast<std::uint8_t>(QuizCodeForPosition(600 + (money ? 1000 : 0), place));
  }
  // One code byte a question, in the order the questions are asked.
  static Bytes Codes(const std::vector<int>& places) {
    Bytes out;
    for (int p : places) out += static_cast<char>(Code(p));
    return out;
  }

  ResourceScope resources;
  ToolkitScope toolkit;
  SubCodeRouter router;
};

// The optional third argument of QuizFile writes a count that differs from the records really
// present.
TEST(QuestionFile, CountMustMatchTheSizeAndTextsAreCutToTheirRoom) {
  const std::vector<fixture::QuizRecordSpec> records = {{"问一", {"甲", "乙", "丙", "丁"}}, {"问二", {"子", "丑", "寅", "卯"}}};
  const auto read = ReadQuestionFile(fixture::QuizFile(records, 0x5A), 0x5A);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ(platform::GbkToUtf8((*read)[1].question), "问二");
  EXPECT_EQ(platform::GbkToUtf8((*read)[1].answers[3]), "卯");
  EXPECT_FALSE(ReadQuestionFile(fixture::QuizFile(records, 0x5A, 3), 0x5A)) << "a count beyond the records";
  // 0xFFFFFFFF is -1 when the count is read as a signed 32-bit value.
  EXPECT_FALSE(ReadQuestionFile(fixture::QuizFile(records, 0x5A, 0xFFFFFFFFLL), 0x5A)) << "a negative count";
  // Key 0 is used for writing and reading alike, so the byte patched at offset 4 reaches the
  // reader as the length 200.
  Bytes longText = fixture::QuizFile({records[0]}, 0);
  longText[4] = static_cast<char>(200);  // a question length beyond its 100 bytes
  const auto cut = ReadQuestionFile(longText, 0);
  ASSERT_TRUE(cut);
  EXPECT_EQ((*cut)[0].question.size(), 100u);
}

TEST(QuizAnswerPosition, FirstAddendThenTheSecondForPlaceFive) {
  for (int code = 1; code <= 10; ++code)
    for (std::int64_t n : {0, 1, 7, 1600, 123456}) {
      // The first rule gives 1 to 5, but a question has only four places. A 5 therefore goes to
      // the second rule, which gives 2 to 4: a remainder of 4 makes first 5, and a second
      // remainder of 0 then gives place 2.
      const int first = static_cast<int>((n + QuizAddendA(code)) % 5) + 1;
      const int expected = first != 5 ? first : static_cast<int>((n + QuizAddendB(code)) % 3) + 2;
      EXPECT_EQ(QuizAnswerPosition(n, code), expected) << code << " " << n;
    }
  // Codes run from 1 to 10; both neighbours of that range give 0, which is no place.
  EXPECT_EQ(QuizAnswerPosition(1600, 0), 0);
  EXPECT_EQ(QuizAnswerPosition(1600, 11), 0);
  // QuizCodeForPosition must undo QuizAnswerPosition for every place, since the other tests build
  // their message bodies with it.
  for (int place = 1; place <= 4; ++place) EXPECT_EQ(QuizAnswerPosition(1600, QuizCodeForPosition(1600, place)), place);
}

// Plays the quiz to its end three ways. Right answers are reported by their place, and the first
// wrong one ends the quiz with zeros from there on.
TEST_F(HallTalkTest, TheTenQuestionQuizRepliesWithThePlacesAnsweredRight) {
  WriteQuizFile(1, fixture::SampleStitchQuestions());
  const std::vector<int> places = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
  struct Case {
    const char* name;
    int rightAnswers;  // then a wrong one, unless all ten
    std::string reply;
  };
  // After the bytes 94 0e come ten result bytes. A wrong tenth answer keeps nine places and ends
  // in 00, a wrong first one leaves all ten at 00.
  for (const Case& c : {Case{"all right", 10, "940e01020304010203040102"}, Case{"wrong tenth", 9, "940e01020304010203040100"},
                        Case{"wrong first", 0, "940e00000000000000000000"}}) {
    Sent();
    // Bytes(1, 15) is one byte of value 15, the sub code, not two bytes; the ten question codes
    // follow it.
    Send(Bytes(1, 15) + Codes(places));
    TOds_StitchQA* quiz = StitchQA();
    ASSERT_NE(quiz, nullptr) << c.name;
    for (int k = 0; k < c.rightAnswers; ++k) {
      // Places count from 1 and ChosenAnswer from 0.
      quiz->ChosenAnswer = places[static_cast<std::size_t>(k)] - 1;
      quiz->SubmitAnswer();
    }
    if (c.rightAnswers < 10) {
      // The place modulo 4 is the index after the right one, so it is a wrong choice for every
      // place: place 2 is index 1 and picks 2, place 4 is index 3 and picks 0.
      quiz->ChosenAnswer = places[static_cast<std::size_t>(c.rightAnswers)] % 4;
      quiz->SubmitAnswer();
    }
    EXPECT_EQ(StitchQA(), nullptr) << c.name;
    EXPECT_EQ(Sent(), std::vector<std::string>{c.reply}) << c.name;
    // The finished window is already gone from StitchQA(); the queues are run so the next case
    // starts without leftovers.
    MenuHandler()->ProcessQueues();
  }
}

// The draw is random, so five rounds are played and the checks hold for whichever questions turn
// up.
TEST_F(HallTalkTest, TheDrawKeepsTheLastPlaceAnswersInTheirPlaceAndTheRightAnswerWhereTheCodeSays) {
  WriteQuizFile(1, fixture::SampleStitchQuestions());
  for (int round = 0; round < 5; ++round) {
    // Every second question has its right answer at place 4, which gives the "以上皆是" question
    // several chances to be drawn.
    Send(Bytes(1, 15) + Codes({4, 1, 4, 2, 4, 3, 4, 1, 4, 2}));
    TOds_StitchQA* quiz = StitchQA();
    ASSERT_NE(quiz, nullptr);
    for (std::size_t k = 0; k < quiz->Questions.size(); ++k) {
      const QuizQuestion& q = quiz->Questions[k];
      const int place = quiz->RightPositions[k];
      // Wherever the code puts it, the text at the right place must still be the right answer:
      // either one starting with "答案" or "以上皆是".
      EXPECT_EQ(Utf8(q.answers[static_cast<std::size_t>(place - 1)]).rfind("答案", 0) == 0 ||
                    Utf8(q.answers[static_cast<std::size_t>(place - 1)]) == "以上皆是",
                true);
      if (Utf8(q.question).rfind("第7题", 0) == 0) {
        EXPECT_EQ(place, 4) << "以上皆是 is right only at place 4";
      }
      if (Utf8(q.question).rfind("第8题", 0) == 0) {
        // Its last answer is "以上皆非", which may not move, so place 4 is taken and the right answer
        // has to stand elsewhere.
        EXPECT_NE(place, 4);
        EXPECT_EQ(Utf8(q.answers[3]), "以上皆非") << "以上皆非 stays last";
      }
    }
    quiz->GiveUp();
    Sent();
  }
}

// Questions 1..9 answered at place 1 can use only the ten plain records, the tenth at place 4
// also the fifty whose right answer is "以上皆是": a number passed over for an earlier question
// is still drawn for a later one.
TEST_F(HallTalkTest, ANumberPassedOverStaysInTheDrawForLaterQuestions) {
  std::vector<fixture::QuizRecordSpec> records = fixture::SampleStitchQuestions();
  // Records 2 to 51 get "以上皆是" as their right answer and fit place 4 only. Record 1 and records 52
  // to 60 stay usable at place 1.
  for (int n = 2; n <= 51; ++n) records[static_cast<std::size_t>(n - 1)].answers[0] = "以上皆是";
  records[0].answers[3] = "以上皆非";
  WriteQuizFile(1, records);
  Ports().random = [](int) { return 0; };  // draws in the order 2, 3, .., 60, 1
  // The first question passes over 2 to 51 and takes 52, the next eight take 53 to 60. The tenth
  // wants place 4 and starts again at 2, the first number passed over.
  Send(Bytes(1, 15) + Codes({1, 1, 1, 1, 1, 1, 1, 1, 1, 4}));
  // The questions are drawn during the Send above, so the fixed random source can be taken away
  // again here.
  Ports().random = nullptr;
  ASSERT_NE(StitchQA(), nullptr);
  ASSERT_EQ(StitchQA()->Questions.size(), 10u);
  EXPECT_EQ(Utf8(StitchQA()->Questions[0].question).rfind("第52题", 0), 0u);
  EXPECT_EQ(Utf8(StitchQA()->Questions[9].question).rfind("第2题", 0), 0u);
}

// A start of any type that finds a quiz open leaves that quiz as it is.
TEST_F(HallTalkTest, AStartWhileAQuizIsOpenIsIgnored) {
  WriteQuizFile(5, fixture::SampleStitchQuestions());
  WriteQuizFile(3, fixture::SampleStitchQuestions());
  ASSERT_TRUE(OpenStitchQA(5, BodyWriter().U16(2).U8(3).Body()));
  TOds_StitchQA* open = StitchQA();
  // The file for type 3 exists and the body is well formed, so the refusal can come only from the
  // quiz already open. No giving-up reply is sent either.
  EXPECT_FALSE(OpenStitchQA(3, BodyWriter().U16(60).U8(Code(2)).Body()));
  EXPECT_EQ(StitchQA(), open);
  EXPECT_EQ(StitchQA()->QuizType, 5);
  EXPECT_TRUE(Sent().empty());
}

// The ten-question start of the hall's activity message meets the same rule.
TEST_F(HallTalkTest, TheActivityQuizStartLeavesAnOpenQuizAsItIs) {
  WriteQuizFile(5, fixture::SampleStitchQuestions());
  WriteQuizFile(1, fixture::SampleStitchQuestions());
  ASSERT_TRUE(OpenStitchQA(5, BodyWriter().U16(2).U8(3).Body()));
  TOds_StitchQA* open = StitchQA();
  Send(Bytes(1, 15) + Codes({1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
  // Routing a message returns nothing, so the unchanged pointer and type are what show that the
  // start was ignored.
  EXPECT_EQ(StitchQA(), open);
  EXPECT_EQ(StitchQA()->QuizType, 5);
}

// A start that cannot fill its questions still answers with ten zeros, the same reply as a quiz
// given up at the first question.
TEST_F(HallTalkTest, AQuizWithoutQuestionsIsNotShownAndGivesUp) {
  struct Case {
    const char* name;
    bool file;
    Bytes body;
  };
  // The missing-file case has to come first, because the second case writes the file and it stays
  // for the rest of the test.
  for (const Case& c : {Case{"missing file", false, Bytes(1, 15) + Codes({1, 2, 3, 4, 1, 2, 3, 4, 1, 2})},
                        Case{"nine codes", true, Bytes(1, 15) + Codes({1, 2, 3, 4, 1, 2, 3, 4, 1})}}) {
    if (c.file) WriteQuizFile(1, fixture::SampleStitchQuestions());
    Send(c.body);
    EXPECT_EQ(StitchQA(), nullptr) << c.name;
    EXPECT_EQ(Sent(), std::vector<std::string>{"940e00000000000000000000"}) << c.name;
    MenuHandler()->ProcessQueues();
  }
  // One record short of the 60 the quiz needs, with a body that is otherwise good.
  WriteQuizFile(1, std::vector<fixture::QuizRecordSpec>(59, fixture::SampleStitchQuestions()[0]));
  Send(Bytes(1, 15) + Codes({1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
  EXPECT_EQ(StitchQA(), nullptr) << "fewer than 60 questions";
}

TEST_F(HallTalkTest, TypeFiveKeepsTheCyclicOrderAndTypesThreeToSevenReplyByTheirSubCode) {
  WriteQuizFile(5, fixture::SampleStitchQuestions());
  ASSERT_TRUE(OpenStitchQA(5, BodyWriter().U16(2).U8(3).Body()));
  std::vector<std::string> shown;
  for (const std::string& a : StitchQA()->Questions[0].answers) shown.push_back(Utf8(a));
  // The answers keep their round order of 答案2, 甲, 乙, 丙 and only the starting point moves. Starting
  // at 乙 puts the right answer third.
  EXPECT_EQ(shown, (std::vector<std::string>{"错2乙", "错2丙", "答案2", "错2甲"}));
  StitchQA()->SubmitAnswer();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98ac0b"}) << "no choice: 11";
  MenuHandler()->ProcessQueues();
  WriteQuizFile(3, fixture::SampleStitchQuestions());
  // Question 60 is the last one in the file; the same body with 61 is refused below.
  ASSERT_TRUE(OpenStitchQA(3, BodyWriter().U16(60).U8(Code(2)).Body()));
  StitchQA()->GiveUp();
  EXPECT_EQ(Sent(), std::vector<std::string>{"985d05"}) << "giving up: 5";
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(OpenStitchQA(3, BodyWriter().U16(61).U8(Code(2)).Body())) << "a question beyond the file";
}

TEST_F(HallTalkTest, TheCountdownStepsAfterMoreThanASecondAndGivesUpAtZero) {
  WriteQuizFile(1, fixture::SampleStitchQuestions());
  // Set before the quiz opens, because the countdown is measured from the frame clock at that
  // moment: 11000 is then exactly one second later.
  FrameClock = 10000;
  Send(Bytes(1, 15) + Codes({1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
  TOds_StitchQA* quiz = StitchQA();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->SecondsLeft, 15);
  quiz->Tick(11000);
  EXPECT_EQ(quiz->SecondsLeft, 15) << "exactly one second is not more";
  std::uint32_t now = 10000;
  for (int s = 14; s >= 1; --s) {
    // Each step is measured from the one before, so 1001 ms is the smallest advance that takes off
    // a second every time.
    now += 1001;
    quiz->Tick(now);
    ASSERT_EQ(quiz->SecondsLeft, s);
  }
  Sent();
  // The fifteenth step reaches 0 and closes the quiz, so the quiz pointer must not be used after
  // this call.
  quiz->Tick(now + 1001);
  EXPECT_EQ(StitchQA(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"940e00000000000000000000"});
  EXPECT_EQ(Notes().back(), "时间到！请多加练习...");
}

TEST_F(HallTalkTest, BookingShowsBookedSlotsAndSendsTheChosenCode) {
  // The body holds the first day, 40299 (2010/05/01), and then pairs of slot and hall. Here slot 3
  // is booked twice, by hall 2 and by hall 5.
  Send(BodyWriter().U8(11).U16(40299).U8(3).U8(2).U8(3).U8(5).Body());
  TOds_SetOrgFightDay* booking = OrgFightDayBooking();
  ASSERT_NE(booking, nullptr);
  booking->OpenFirstDayList();
  EXPECT_EQ(booking->Pop->Lines[0], "14:00?5:30");
  // IsSlotBooked and BookedByText count slots from 0, so index 2 is slot 3 of the message. Chosen
  // and the sent code count from 1.
  EXPECT_TRUE(booking->IsSlotBooked(2));
  EXPECT_FALSE(booking->IsSlotBooked(1));
  EXPECT_EQ(Utf8(booking->BookedByText(2)), "巽风城已预定") << "the last hall booking the slot";
  // The popup stands at (402, 280) with its lines from 10 pixels down, 18 pixels each. This press
  // hits the third line, the booked slot 3.
  booking->Pop->MouseLeftDown({}, 402 + 20, 280 + 10 + 18 * 2 + 5);
  EXPECT_EQ(booking->Pop->Chosen, -1) << "a booked line cannot be chosen";
  booking->Pop->MouseLeftDown({}, 402 + 20, 280 + 10 + 18 + 5);
  EXPECT_EQ(booking->Pop->Chosen, 2);
  booking->ConfirmClicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{"940a02"});
  EXPECT_EQ(OrgFightDayBooking(), nullptr);
  // No pairs follow the day, so every slot is free; the OK below is refused a message only for
  // want of a choice.
  Send(BodyWriter().U8(11).U16(40299).Body());
  OrgFightDayBooking()->ConfirmClicked();
  EXPECT_TRUE(Sent().empty()) << "OK with nothing chosen";
  for (const auto& [slot, result, note] : {std::tuple{7, 1, "16:00～17:30  预定成功"}, std::tuple{1, 0, "00:00～01:30  不能预定"}}) {
    Send(BodyWriter().U8(12).U8(static_cast<std::uint8_t>(slot)).U8(static_cast<std::uint8_t>(result)).Body());
    EXPECT_EQ(Notes().back(), note);
  }
  const std::size_t notes = Notes().size();
  Send(BodyWriter().U8(12).U8(11).U8(1).Body());
  EXPECT_EQ(Notes().size(), notes) << "slot 11 is dropped";
}

// The own booking shows only for the hall whose keeper was asked, and only when the own
// organisation holds it; a click takes the whole 18-pixel step of its line.
TEST_F(HallTalkTest, TheOwnBookingIsTheAskedHallsWhenTheOwnOrganisationHoldsIt) {
  if (Own().Player() == nullptr) AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  Own().Player()->OrgId = 44;
  OrgManager()->PlaceOwners[4] = 44;
  // Slot 2 belongs to hall 3 and slot 3 to hall 5. Only the second pair can become the own
  // booking, as PlaceOwners[4] is hall 5's entry.
  const Bytes body = BodyWriter().U8(11).U16(40299).U8(2).U8(3).U8(3).U8(5).Body();
  // The cases in turn: the asked hall held by the own organisation 44, another hall asked, the
  // hall held by organisation 45, and no hall asked.
  for (const auto& [asked, owner, shown] : {std::tuple{5, 44, "2010/05/01  18:00～19:30"}, std::tuple{3, 44, ""},
                                            std::tuple{5, 45, ""}, std::tuple{0, 44, ""}}) {
    OrgManager()->BidSlot = static_cast<std::uint8_t>(asked);
    OrgManager()->PlaceOwners[4] = static_cast<std::uint16_t>(owner);
    Send(body);
    ASSERT_NE(OrgFightDayBooking(), nullptr);
    EXPECT_EQ(Utf8(OrgFightDayBooking()->OwnBooking), shown) << "asked hall " << asked << ", owner " << owner;
    OrgFightDayBooking()->CancelClicked();
    MenuHandler()->ProcessQueues();
  }
  Send(body);
  TOds_SetOrgFightDay* booking = OrgFightDayBooking();
  booking->OpenFirstDayList();
  booking->Pop->MouseLeftDown({}, 402 + 20, 280 + 10 + 18 * 3 + 17);
  EXPECT_EQ(booking->Pop->Chosen, 4) << "the two pixels under line 4's text";
  booking->Pop->MouseLeftDown({}, 402 + 97, 280 + 10 + 5);
  EXPECT_EQ(booking->Pop->Chosen, 1);
  // Slot 5 is free, so only the horizontal position refuses this press: 97 pixels in is inside, 98
  // is outside. The earlier choice stays.
  booking->Pop->MouseLeftDown({}, 402 + 98, 280 + 10 + 18 * 4 + 5);
  EXPECT_EQ(booking->Pop->Chosen, 1) << "past the click area's right edge";
}

TEST_F(HallTalkTest, TheViewListsTheHallsWithTimesAndTheRankingItsRecords) {
  BodyWriter view;
  view.U8(9);
  for (int hall = 1; hall <= 8; ++hall) {
    // Times are day numbers with the hour as a fraction: 40299 + 20/24 is 20:00 on 2010/05/01.
    // Hall 5 gets a number far beyond any date, the other halls 0.
    const double when = hall == 2 ? 40299.0 + 20.0 / 24 : hall == 5 ? 1e300 : 0;
    Bytes d(8, '\0');
    // The message carries the raw 8 bytes of the double, so they are copied without conversion.
    std::memcpy(d.data(), &when, 8);
    view.U8(0).Raw(d);
  }
  Send(view.Body());
  ASSERT_NE(OrgFightDayView(), nullptr) << "no leader: the view itself";
  EXPECT_EQ(OrgFightDayView()->Times[1], "2010/05/01 , 20:00:00");
  EXPECT_EQ(OrgFightDayView()->Times[4], "") << "an undecodable time shows no row";
  // Pairs of organisation id and points, 4 bytes each. Three pairs are sent, so the fourth row
  // keeps its 0.
  Send(BodyWriter().U8(34).U32(3).U32(500).U32(4).U32(400).U32(9).U32(10).Body());
  ASSERT_NE(HallRanking(), nullptr);
  EXPECT_EQ(HallRanking()->OrgIds[2], 9);
  EXPECT_EQ(HallRanking()->Points[2], 10);
  EXPECT_EQ(HallRanking()->OrgIds[3], 0);
}

TEST_F(HallTalkTest, TheRestEndTellsOfPoisonOrComaOnly) {
  struct Case {
    std::uint16_t poison, coma;
    std::vector<std::string> extra;
    std::int16_t poisonStatus, comaStatus;  // a zero leaves the value before
  };
  OwnRole().Status[14] = 7;
  OwnRole().Status[9] = 8;
  // Poison travels with 20000 added: 20005 means 5, 19990 means -10 and 20000 means none. Coma is
  // sent as it is. The status values carry over between cases, which is why the third still
  // expects poison 5.
  for (const Case& c : {Case{20000, 0, {}, 7, 8}, Case{20005, 0, {"因为被小毒虫咬到以致中毒"}, 5, 8},
                        Case{20000, 3, {"刚刚睡觉时受到风寒现在昏迷中"}, 5, 3}, Case{19990, 31, {}, -10, 31}}) {
    // Notes pile up over the cases, so only those added after this count belong to the current
    // one.
    const std::size_t before = Notes().size();
    Send(BodyWriter().U8(6).U16(50).U32(60).U16(70).U16(c.poison).U16(c.coma).Body());
    const std::vector<std::string> all = Notes();
    const std::vector<std::string> notes(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0], "休息结束，目前的精：50  气：60  神：70");
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 1, notes.end()), c.extra);
    EXPECT_EQ(OwnRole().Status[14], c.poisonStatus) << c.poison;
    EXPECT_EQ(OwnRole().Status[9], c.comaStatus) << c.coma;
  }
  EXPECT_EQ(OwnRole().Qi, 60);
  EXPECT_EQ(OwnRole().FaintValue(), 31) << "coma 31: fainted";
}

// The rest's fields are applied in their order: a field missing, or a poison or coma value that
// a signed 16-bit value cannot hold, ends the message with what came before it kept.
TEST_F(HallTalkTest, TheRestEndStopsAtItsFirstBadField) {
  struct Case {
    Bytes body;
    std::int16_t poisonStatus, comaStatus;
  };
  const Bytes values = BodyWriter().U8(6).U16(50).U32(60).U16(70).Body();
  // First the coma field is missing. Then poison 60000 gives 40000, above 32767, and stops before
  // the coma of 3 is applied. Last, a good poison is kept although the coma of 40000 does not fit.
  for (const Case& c : {Case{values + BodyWriter().U16(20005).Body(), 5, 8},
                        Case{values + BodyWriter().U16(60000).U16(3).Body(), 7, 8},
                        Case{values + BodyWriter().U16(20005).U16(40000).Body(), 5, 8}}) {
    OwnRole().Jing = OwnRole().Qi = OwnRole().Shen = 0;
    OwnRole().Status[14] = 7;
    OwnRole().Status[9] = 8;
    const std::size_t notes = Notes().size();
    // A whole body is 13 bytes. A shorter one throws RangeError, while a value out of range ends
    // the message without throwing.
    if (c.body.size() < 13) {
      EXPECT_THROW(Send(c.body), RangeError);
    } else {
      Send(c.body);
    }
    EXPECT_EQ(OwnRole().Jing, 50);
    EXPECT_EQ(OwnRole().Qi, 60);
    EXPECT_EQ(OwnRole().Shen, 70);
    EXPECT_EQ(OwnRole().Status[14], c.poisonStatus);
    EXPECT_EQ(OwnRole().Status[9], c.comaStatus);
    EXPECT_EQ(Notes().size(), notes) << "no notice after a bad field";
  }
}

// The rests and the small replies of message 181: cursors, notices and the values they set.
TEST_F(HallTalkTest, RestsAndSmallRepliesShowTheirTexts) {
  struct Case {
    Bytes body;
    std::vector<std::string> notes;
    std::int32_t cursor;  // the cursor kind after, 0 = unchanged
  };
  for (const Case& c : {Case{Bytes{5, 1}, {"休息中..."}, 66}, Case{Bytes{5, 2}, {"要隔30分钟"}, 0},
                        Case{Bytes{7, 1}, {"过夜休息..."}, 60}, Case{Bytes{7, 2}, {"休息失败"}, 0},
                        Case{Bytes{2}, {}, 78}, Case{Bytes{8, 2}, {"休息失败"}, 0},
                        Case{Bytes{24, 0}, {"你猜错了！"}, 0}, Case{Bytes{28}, {"更名成功"}, 0},
                        Case{Bytes{27, 2}, {"设定查询拍卖物品失败"}, 0}, Case{Bytes{16, 1}, {"成功"}, 0}}) {
    // The cursor is reset for each case so that a kind or target mode left by the case before
    // cannot pass the check.
    GameCursor()->SetKind(0);
    GameCursor()->SetTargetMode(false);
    TakeNotes();
    Send(c.body);
    EXPECT_EQ(TakeNotes(), c.notes) << int(c.body[0]);
    if (c.cursor != 0) {
      EXPECT_EQ(GameCursor()->Kind, c.cursor) << int(c.body[0]);
      EXPECT_TRUE(GameCursor()->TargetMode) << int(c.body[0]);
    }
  }
  // The night's rest starts the scene's refill, both flags set from this frame on, and its end
  // ends the resting.
  RestActive = RestRecovering = 0;
  Send(Bytes{7, 1});
  TakeNotes();
  EXPECT_EQ(RestActive, 1);
  EXPECT_EQ(RestRecovering, 1);
  EXPECT_EQ(Scene().RestTick, FrameClock);
  // The night's rest fills the three values to their maxima.
  OwnRole().Jing = OwnRole().Qi = OwnRole().Shen = 1;
  Send(Bytes{8, 1});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"结束休息,你感到精神饱满."});
  EXPECT_EQ(RestActive, 0);
  RestRecovering = 0;
  EXPECT_EQ(OwnRole().Jing, 100);
  EXPECT_EQ(OwnRole().Qi, 200);
  EXPECT_EQ(OwnRole().Shen, 300);
  // The auction watch keeps its value as attribute 60; a success without the value is dropped.
  Send(BodyWriter().U8(27).U8(1).U32(7500).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"设定查询拍卖物品成功，等候系统佳音"});
  EXPECT_EQ(OwnRole().Money, 7500u);
  // Only two of the value's four bytes are there. The read fails before the success note is shown.
  EXPECT_THROW(Send(Bytes{27, 1, 0, 0}), RangeError);
  EXPECT_TRUE(TakeNotes().empty());
  // The auction search's answer is a chat line naming the channel; channel 11 is dropped.
  services.ChatLines.clear();
  // Channel 3 appears in the text as 第三频道. The second message differs only in its channel, so the
  // single chat line shows it was dropped.
  Send(Bytes{26, 3} + fixture::Gbk("宝剑"));
  Send(Bytes{26, 11} + fixture::Gbk("宝剑"));
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(Utf8(services.ChatLines[0].text), "拍卖讯息：你所查询的「宝剑」物品，目前在第三频道拍卖");
  EXPECT_EQ(services.ChatLines[0].kind, 14);
  EXPECT_EQ(services.ChatLines[0].linkFlag, 1);
  EXPECT_EQ(services.ChatLines[0].senderId, -1);
}

TEST_F(HallTalkTest, LanternsTakeRiddlesClicksAndTheWinner) {
  WriteQuizFile(2, fixture::SampleLanternRiddles());
  Send(Bytes(1, 17));
  TOds_GuessLightHandler* lights = GuessLights();
  ASSERT_NE(lights, nullptr);
  ASSERT_EQ(lights->Riddles.size(), 20u);
  // One 16-bit riddle number a lantern, starting at lantern 1: riddle 4, then 0 for one already
  // answered, then 99, which is beyond the 20 riddles read.
  Send(BodyWriter().U8(19).U16(4).U16(0).U16(99).Body());
  EXPECT_EQ(Utf8(lights->Lantern(2)->RiddleText), "已被答过！");
  EXPECT_FALSE(lights->Lantern(2)->Answerable);
  EXPECT_EQ(lights->Lantern(3)->RiddleText, "") << "a riddle beyond the table";
  lights->Lantern(2)->Click();
  EXPECT_TRUE(Sent().empty()) << "an answered lantern";
  lights->Lantern(1)->Click();
  EXPECT_EQ(Sent(), std::vector<std::string>{"940f01"});
  // The click asked for lantern 1, so a riddle arriving for lantern 2 must not open the quiz.
  Send(BodyWriter().U8(22).U8(2).U8(Code(1, false)).Body());
  EXPECT_EQ(StitchQA(), nullptr) << "another lantern's riddle";
  Send(BodyWriter().U8(22).U8(1).U8(Code(3, false)).Body());
  ASSERT_NE(StitchQA(), nullptr);
  EXPECT_TRUE(lights->QuizOpen);
  lights->Lantern(1)->Click();
  EXPECT_TRUE(Sent().empty()) << "clicks wait while the riddle is asked";
  // Index 2 is place 3, the place the code was made for. The reply names lantern 1 and then place
  // 3.
  StitchQA()->ChosenAnswer = 2;
  StitchQA()->SubmitAnswer();
  EXPECT_EQ(Sent(), std::vector<std::string>{"941001" "03"});
  EXPECT_FALSE(lights->QuizOpen);
  lights->Lantern(1)->WinnerName = "earlier";
  // Player 555 is not known here, so the winner's name stays as it was, but the answer text is
  // still filled in.
  Send(BodyWriter().U8(23).U8(1).U32(555).U16(1).Body());
  EXPECT_EQ(lights->Lantern(1)->WinnerName, "earlier") << "an unknown winner";
  EXPECT_EQ(Utf8(lights->Lantern(1)->AnswerText), "坐") << "lantern 1 holds riddle 4";
  Send(Bytes(1, 18));
  EXPECT_EQ(GuessLights(), nullptr);
}

// Opens page 4 of the bonus window over a prepared item list, without the clicks that would
// normally select the item.
class BonusTest : public HallTalkTest {
 protected:
  // Page 4 over item 1234 of list 1: `held` entries of it, values as given.
  TOds_Bonus& ItemActions(const std::vector<std::uint16_t>& values, int heldShown) {
    RoleItemList& list = OwnRole().ItemList(1);
    list = {};
    for (std::size_t i = 0; i < values.size(); ++i) list.Entries[i] = {kItem, values[i], 0, 1, 0, 0};
    list.Length = list.Count = static_cast<std::int32_t>(values.size());
    // The held count the window shows comes from the "(1..n)" in this text and is given apart from
    // the entries in the role's list; callers should keep the two in agreement.
    OpenBonus(4, "item#@#(1.." + std::to_string(heldShown) + ")");
    TOds_Bonus& bonus = *Bonus();
    // The selection is set by hand and takes the first entry's value, so a test that changes the
    // list's ids or values must also set Selected.key.
    bonus.Selected = {{kItem, values.empty() ? std::uint16_t{0} : values[0], 0}, 1};
    return bonus;
  }
  static constexpr std::uint16_t kItem = 1234;
};

TEST_F(BonusTest, DroppingIsCappedAtFiftyAndCutToTheHeldCount) {
  TOds_Bonus& first = ItemActions({7, 7, 7}, 3);
  EXPECT_EQ(first.HeldCount, "3");
  first.ChosenRow = 2;
  // 51 is one above the cap. The whole request is refused with a note and the window closes,
  // nothing is cut down to 50.
  first.AmountEntered(true, 51);
  EXPECT_EQ(Notes().back(), "一次最多只能丢弃50个");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Bonus(), nullptr);
  MenuHandler()->ProcessQueues();
  TOds_Bonus& second = ItemActions({7, 7, 7}, 3);
  second.ChosenRow = 2;
  second.AmountEntered(true, 9);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "0d");
  // Sizes are in hex digits: 2 for the leading 0d and 2 for each of the 27 record bytes. Nine were
  // asked for, but only three are held.
  EXPECT_EQ(sent[0].size(), 2u + 2u * 3u * 9u) << "three 9-byte records, the held count";
}

TEST_F(BonusTest, RecyclingGivesOneRecordPerKindInKeyOrder) {
  TOds_Bonus& bonus = ItemActions({9, 2, 9, 2, 2}, 5);
  bonus.Selected.key.id = 11180;  // an id whose value counts: only value 9's entries
  RoleItemList& list = OwnRole().ItemList(1);
  for (std::int32_t i = 0; i < list.Length; ++i) list.Entries[static_cast<std::size_t>(i)].ItemId = 11180;
  // A 7-byte record: id AC 2B (11180), value 9, a zero byte and the count 2. Five were asked for,
  // but only the two entries of value 9 may go.
  EXPECT_EQ(HexDump(bonus.BuildRecycleRecords(5)), HexDump(Bytes("\xac\x2b\x09\x00\x00\x02\x00", 7)));
  // Even places get value 9 and odd ones value 2, so the list now holds three 9s and two 2s of
  // item 1234.
  for (std::int32_t i = 0; i < list.Length; ++i) list.Entries[static_cast<std::size_t>(i)] = {kItem, static_cast<std::uint16_t>(i % 2 ? 2 : 9), 0, 1, 0, 0};
  list.Length = list.Count = 5;
  bonus.Selected.key = {kItem, 9, 0};
  // The lower value is used up first: both 2s, then two of the three 9s to reach 4.
  const Bytes records = bonus.BuildRecycleRecords(4);
  EXPECT_EQ(HexDump(records), HexDump(Bytes("\xd2\x04\x02\x00\x00\x02\x00" "\xd2\x04\x09\x00\x00\x02\x00", 14)))
      << "values 2 then 9, counts adding up to 4";
}

TEST_F(BonusTest, TheIntroducerAccountTakesAPrefixInAnyCase) {
  struct Case {
    const char* typed;
    const char* note;
    bool sent;
  };
  // The digits after the prefix go out as a little-endian 32-bit number: 12345678 is 4e 61 bc 00.
  // The refused cases are nine characters, a wrong prefix and the own account.
  for (const Case& c : {Case{"td12345678", nullptr, true}, Case{"TD1234567", "请填完整十码", false},
                        Case{"XX12345678", "请正确输入帐号", false}, Case{"TD00000077", "介绍人不能是自己", false}}) {
    OpenBonus(1);
    const std::size_t notes = Notes().size();
    Bonus()->CheckIntroducerAccount(true, c.typed);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(!sent.empty(), c.sent) << c.typed;
    if (c.sent) { EXPECT_EQ(sent[0], "8a104e61bc00") << c.typed; }
    if (c.note != nullptr) { EXPECT_EQ(Notes().back(), c.note) << c.typed; }
    if (c.note == nullptr) { EXPECT_EQ(Notes().size(), notes); }
    // The window closes whether the account was accepted or refused, so each case has to open it
    // again.
    EXPECT_EQ(Bonus(), nullptr);
    MenuHandler()->ProcessQueues();
  }
  EXPECT_TRUE(CarriesCardSecret(184, Bytes(1, 13) + "code"));
}

TEST_F(HallTalkTest, TheTreasureOffersToDigWithin200PixelsOnItsMap) {
  struct Case {
    std::int32_t dx, dy;
    bool canAct;
  };
  // The limit is inclusive and applies to each axis on its own: (200, 200) is allowed although it
  // is about 283 pixels away in a straight line.
  for (const Case& c : {Case{200, 200, true}, Case{201, 0, false}, Case{0, -201, false}}) {
    Own().MapId = 9806;
    Own().SetX(1000 + c.dx);
    Own().SetY(2000 + c.dy);
    OpenTreasure(BodyWriter().U16(9806).U16(1000).U16(2000).Body(), 0);
    ASSERT_NE(Treasure(), nullptr);
    EXPECT_EQ(Treasure()->CanAct, c.canAct) << c.dx << "," << c.dy;
    // The map's name must follow directly after the opening words, so its position equals their
    // length in UTF-8 bytes.
    EXPECT_EQ(Utf8(Treasure()->Text).find("第6海域"), std::string("宝藏深藏于「").size());
    EXPECT_EQ(Utf8(Treasure()->Text).find("挖宝") != std::string::npos, c.canAct);
    Treasure()->Close();
    MenuHandler()->ProcessQueues();
  }
}

}  // namespace
}  // namespace xv::test
