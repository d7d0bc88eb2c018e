/*
 * Runs a quiz from the server's opening data to the reply that normally ends it. OpenStitchQA
 * makes the window in a static slot, and StartQuiz turns the code bytes into right places, reads
 * and unscrambles the question file, picks questions and reorders their answers. From then on the
 * paint drives the countdown through Tick, while clicks set ChosenAnswer and the OK button submits
 * it. Replies are built from QuizType, CurrentQuestion, ChosenAnswer and RightPositions, so they
 * must go out before CloseQuiz, which clears the places and gives the window up for freeing.
 */
#include "windows/ods_stitch_qa.h"

#include <algorithm>
#include <memory>
#include <random>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/quiz_constants.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "resources/resource_root.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "windows/guess_light.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// The read limit: the 4-byte count and at most 100000 records of 225 bytes.
constexpr std::size_t kQaMostQuestionFileBytes = 4 + 225 * 100000;
constexpr int kQaType1Questions = 10, kQaType1Numbers = 60;
constexpr std::uint8_t kQaType1Reply = 14, kQaRiddleReply = 16;
constexpr std::uint8_t kQaGiveUpByte = 5, kQaNoChoiceByte = 11;
constexpr std::int32_t kQaRowLeft = 38, kQaRowRight = 550, kQaRowTop = 150, kQaRowStep = 35, kQaRowHeight = 32;

std::unique_ptr<TOds_StitchQA>& StitchSlot() {
  static std::unique_ptr<TOds_StitchQA> quiz;
  return quiz;
}

std::string QuizUnscramble(std::string_view text, std::uint8_t key) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
  return out;
}

// A length byte and its room of bytes at `at`.
std::string ReadQuizText(std::string_view record, std::size_t at, std::size_t room, std::uint8_t key) {
  // The furthest text starts at 194 with room 30, so its bytes end at 194 + 1 + 30 = 225, just
  // inside the record.
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(record[at]), room);
  return QuizUnscramble(record.substr(at + 1, n), key);
}

std::string_view QuizTrimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

Tqe_MsgSender* StitchSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// The reply message (0x98) sub-code of quiz types 3..7.
std::uint8_t QuizReplySubCode(int quizType) {
  constexpr std::uint8_t kQaCodes[] = {93, 171, 172, 178, 180};
  return quizType >= 3 && quizType <= 7 ? kQaCodes[quizType - 3] : 0;
}

}  // namespace

std::optional<std::vector<QuizQuestion>> ReadQuestionFile(std::string_view bytes, std::uint8_t key) {
  if (bytes.size() < 4) return std::nullopt;
  std::int64_t count = 0;
  // The count is stored low byte first: 2C 01 00 00 reads as 300. Gathering it in 64 bits keeps a
  // set top bit from making it negative before the next check.
  for (int i = 0; i < 4; ++i) count |= static_cast<std::int64_t>(static_cast<std::uint8_t>(bytes[i])) << (8 * i);
  if (count >= 0x80000000LL) return std::nullopt;
  // An exact match is required, so no record below can run past the end: 2 records need a file of
  // 4 + 450 = 454 bytes.
  if (static_cast<std::uint64_t>(count) * QuizQuestion::kRecordBytes != bytes.size() - 4) return std::nullopt;
  std::vector<QuizQuestion> out(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::string_view r = bytes.substr(4 + i * QuizQuestion::kRecordBytes, QuizQuestion::kRecordBytes);
    out[i].question = ReadQuizText(r, 0, QuizQuestion::kQuestionRoom, key);
    // The question takes 1 + 100 bytes and an answer 1 + 30, which puts the answers at 101, 132,
    // 163 and 194.
    for (std::size_t a = 0; a < 4; ++a) out[i].answers[a] = ReadQuizText(r, 101 + 31 * a, QuizQuestion::kAnswerRoom, key);
  }
  return out;
}

std::string_view QuizFileName(int quizType) {
  constexpr std::string_view kFiles[] = {"dat\\stitch.dat",    "dat\\lightQAs.dat", "dat\\PumpkinQA.dat", "dat\\HappyYear.dat",
                                         "dat\\LoverQA.dat",   "dat\\MedFall.dat",  "dat\\Lorna.dat"};
  return quizType >= 1 && quizType <= 7 ? kFiles[quizType - 1] : std::string_view{};
}

bool IsLastPlaceAnswer(std::string_view answer) {
  const std::string_view t = QuizTrimmed(answer);
  return t == "以上皆非"_gbk || t == "以上皆是"_gbk;
}

TOds_StitchQA::TOds_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("ash006");
  RowPicture = MenuPicture("ash009");
  SelectedPicture = MenuPicture("ash010");
  OkButton = &AddPictureButton(*this, 110, 315, 56, 30, MenuPicture("Buy002"));
  OkButton->OnClick = [this] { SubmitAnswer(); };
  GiveUpButton = &AddPictureButton(*this, 300, 315, 56, 30, MenuPicture("Buy003"));
  GiveUpButton->OnClick = [this] { GiveUp(); };
  // The game's random source (a scripted run fixes it), else one of the window's own.
  Random = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int n) {
    if (n <= 1) return 0;
    // The double remainder folds a negative number into range: for n = 4, -1 becomes -1 + 4 = 3.
    if (const auto& shared = Ports().random) return ((shared(n) % n) + n) % n;
    return std::uniform_int_distribution<int>(0, n - 1)(*engine);
  };
  SetVisible(false);
}

int TOds_StitchQA::SecondsPerQuestion() const {
  switch (QuizType) {
    case 1: return 15;
    case 2: return 10;
    case 4: return 30;
    default: return 20;
  }
}

int TOds_StitchQA::AnswerPosition(std::uint8_t code) const {
  const Tqe_Role* role = Role();
  std::int64_t n = 0;
  if (role != nullptr) {
    // The first operand is widened so that the sum is taken in 64 bits. Without a role the place
    // is worked out from 0.
    n = static_cast<std::int64_t>(role->MaxJing) + role->MaxQi + role->MaxShen;
    if (QuizType != 2 && QuizType != 5) n += role->Money;
  }
  return QuizAnswerPosition(n, code);
}

std::vector<int> TOds_StitchQA::DrawQuestionNumbers(const std::vector<QuizQuestion>& records) const {
  // The numbers 1..60 are drawn in random order and each is taken at most once: a record with a
  // last-place answer as its right one serves only a question answered at place 4, one with it
  // as answer 4 only a question answered elsewhere. A number that does not fit one question stays
  // in the draw for the later ones; when none left fits a question, no quiz is drawn.
  std::vector<int> pool(kQaType1Numbers);
  for (int i = 0; i < kQaType1Numbers; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
  // A Fisher-Yates shuffle: from the last slot down, each is swapped with a random slot at or
  // before it.
  for (int i = kQaType1Numbers - 1; i > 0; --i) std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(Random(i + 1))]);
  std::vector<int> taken;
  for (std::size_t k = 0; k < kQaType1Questions; ++k) {
    const int p = RightPositions[k];
    const auto fits = [&records, p](int number) {
      const QuizQuestion& q = records[static_cast<std::size_t>(number - 1)];
      return !(IsLastPlaceAnswer(q.answers[0]) && p != 4) && !(IsLastPlaceAnswer(q.answers[3]) && p == 4);
    };
    const auto it = std::find_if(pool.begin(), pool.end(), fits);
    if (it == pool.end()) return {};
    taken.push_back(*it);
    pool.erase(it);
  }
  return taken;
}

bool TOds_StitchQA::StartQuiz(std::uint8_t quizType, std::string_view data) {
  QuizType = quizType;
  // Set before anything can fail; the failure path in OpenStitchQA ends in CloseQuiz, which clears
  // it again.
  if (quizType == 2)
    if (TOds_GuessLightHandler* lights = GuessLights()) lights->QuizOpen = true;
  RightPositions.clear();
  Questions.clear();
  int number = 0;
  if (quizType == 1 || quizType == 2) {
    for (char c : data) RightPositions.push_back(AnswerPosition(static_cast<std::uint8_t>(c)));
  } else if (quizType >= 3 && quizType <= 7 && data.size() >= 3) {
    // Low byte first, so 2C 01 names question 300; the third byte is the code.
    number = static_cast<std::uint8_t>(data[0]) | static_cast<std::uint8_t>(data[1]) << 8;
    const auto code = static_cast<std::uint8_t>(data[2]);
    // Type 5 carries the place itself rather than a code to derive it from; anything outside 1..4
    // becomes 0.
    RightPositions.push_back(quizType == 5 ? (code >= 1 && code <= 4 ? code : 0) : AnswerPosition(code));
  }
  std::vector<QuizQuestion> records;
  if (auto bytes = ResourceFiles().ReadWholeFile(QuizFileName(quizType), kQaMostQuestionFileBytes))
    if (auto read = ReadQuestionFile(*bytes, QuizFileKey(quizType))) records = std::move(*read);
  std::vector<int> chosen;
  if (quizType == 1) {
    // DrawQuestionNumbers indexes ten places and records 1..60 unchecked, so both sizes are tested
    // here.
    if (RightPositions.size() == kQaType1Questions && records.size() >= kQaType1Numbers) chosen = DrawQuestionNumbers(records);
  } else if (RightPositions.size() == 1) {
    // A riddle's number comes from the lantern the player clicked, since the data gives just the
    // code; no lantern gives 0, which the range check turns down.
    if (quizType == 2) {
      const TOds_GuessLightHandler* lights = GuessLights();
      const TOds_GuessLight* lantern = lights != nullptr ? lights->Lantern(lights->ClickedLantern) : nullptr;
      number = lantern != nullptr ? lantern->RiddleNumber : 0;
    }
    if (number >= 1 && static_cast<std::size_t>(number) <= records.size()) chosen.push_back(number);
  }
  if (chosen.empty()) {
    SendReply(true);
    return false;
  }
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    // Question numbers count from 1. The record is copied, as SetUpQuestion reorders the answers
    // in place.
    Questions.push_back(records[static_cast<std::size_t>(chosen[k] - 1)]);
    SetUpQuestion(k, RightPositions[k]);
  }
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(OkButton);
    handler->SetModal(true, this);
  }
  return true;
}

// Puts stored answer 1 at rightPosition and fills the other places, from 1 up, with the wrong
// answers in the sequence held by order. StartQuiz runs this for every question up front, so the
// seconds and clock set here count for the first one; SubmitAnswer sets them again for the later
// ones.
void TOds_StitchQA::SetUpQuestion(std::size_t index, int rightPosition) {
  SecondsLeft = static_cast<std::uint8_t>(SecondsPerQuestion());
  QuizQuestion& q = Questions[index];
  std::array<int, 3> order{};
  // Answer 4 stays last whenever the right place is 1..3: with place 2, places 1, 3 and 4 take
  // answers 3, 2 and 4.
  if (IsLastPlaceAnswer(q.answers[3])) {
    order = {3, 2, 4};
  } else if (QuizType == 5) {
    // Type 5 turns the stored answers as a ring, without chance: right place 3 gives order 3, 4, 2
    // and so the layout 3, 4, 1, 2. Row 0 serves a place outside 1..4.
    constexpr std::array<std::array<int, 3>, 5> kRotations = {{{2, 3, 4}, {2, 3, 4}, {4, 2, 3}, {3, 4, 2}, {2, 3, 4}}};
    order = kRotations[static_cast<std::size_t>(rightPosition >= 1 && rightPosition <= 4 ? rightPosition : 0)];
  } else {
    // Draws from 2..4 until three differ; a source that keeps repeating itself (a fixed one)
    // leaves the rest in their stored order.
    std::size_t n = 0;
    const auto taken = [&order, &n](int a) { return std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), a) != order.begin() + static_cast<std::ptrdiff_t>(n); };
    for (int tries = 0; n < 3 && tries < 64; ++tries)
      if (const int a = 2 + Random(3); !taken(a)) order[n++] = a;
    for (int a = 2; n < 3; ++a)
      if (!taken(a)) order[n++] = a;
  }
  const std::array<std::string, 4> stored = q.answers;
  std::size_t next = 0;
  for (int place = 1; place <= 4; ++place) {
    // With place 0 nothing matches and next reaches 3; the remainder keeps that fourth read inside
    // order.
    const int answer = place == rightPosition ? 1 : order[next++ % 3];
    q.answers[static_cast<std::size_t>(place - 1)] = stored[static_cast<std::size_t>(answer - 1)];
  }
  QuestionClock = FrameClock;
}

void TOds_StitchQA::SendReply(bool gaveUp) {
  Tqe_MsgSender* sender = StitchSender();
  if (sender == nullptr) return;
  if (QuizType == 1) {
    // Ten bytes, one per question, 0 where no right answer was given. Answering question 3 wrongly
    // sends the first two places and eight zeros.
    std::string positions(kQaType1Questions, '\0');
    if (!gaveUp)
      for (std::size_t k = 0; k < positions.size() && k < RightPositions.size(); ++k)
        if (k < CurrentQuestion || (k == CurrentQuestion && ChosenAnswer + 1 == RightPositions[k]))
          positions[k] = static_cast<char>(RightPositions[k]);
    sender->SendCmd148(kQaType1Reply, 0, positions, 0);
  } else if (QuizType == 2) {
    const char answer = gaveUp ? '\0' : static_cast<char>(ChosenAnswer + 1);
    sender->SendCmd148(kQaRiddleReply, 0, std::string(1, answer), Lantern);
  } else if (const std::uint8_t sub = QuizReplySubCode(QuizType)) {
    const std::uint8_t answer = gaveUp ? kQaGiveUpByte : ChosenAnswer == kNoChoice ? kQaNoChoiceByte : static_cast<std::uint8_t>(ChosenAnswer + 1);
    sender->SendTableGameCommand(sub, std::string(1, static_cast<char>(answer)));
  }
}

void TOds_StitchQA::SubmitAnswer() {
  if (Closed) return;
  // Only type 1 goes on to another question, and only after a right answer; kNoChoice + 1 is 11
  // and matches no place.
  if (QuizType == 1 && CurrentQuestion < RightPositions.size() && ChosenAnswer + 1 == RightPositions[CurrentQuestion]) {
    if (CurrentQuestion + 1u >= Questions.size()) {
      SendReply(false);
      return CloseQuiz();
    }
    ++CurrentQuestion;
    ChosenAnswer = kNoChoice;
    SecondsLeft = static_cast<std::uint8_t>(SecondsPerQuestion());
    QuestionClock = FrameClock;
    return;
  }
  SendReply(false);
  CloseQuiz();
}

void TOds_StitchQA::GiveUp() {
  if (Closed) return;
  SendReply(true);
  CloseQuiz();
}

void TOds_StitchQA::CloseQuiz() {
  if (Closed) return;
  // Set first, so that a second close, submit, give-up or tick returns at once and StitchQA no
  // longer finds this quiz.
  Closed = true;
  if (QuizType == 2)
    if (TOds_GuessLightHandler* lights = GuessLights()) lights->QuizOpen = false;
  RightPositions.clear();
  SetVisible(false);
  // Ownership leaves the slot here, since a click handler of this very window may be running:
  // QueueFree takes the window instead of it being destroyed under its caller.
  std::unique_ptr<TOds_StitchQA> self = StitchSlot().get() == this ? std::move(StitchSlot()) : nullptr;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    if (self) handler->QueueFree(std::move(self));
  }
}

void TOds_StitchQA::Tick(std::uint32_t now) {
  // A clock behind QuestionClock would wrap the unsigned difference below to a huge number and
  // cost a second.
  if (Closed || now < QuestionClock) return;
  // At most one second goes per call, however late: the clock moves to now, not by 1000, so a gap
  // of 5000 still takes one.
  if (now - QuestionClock > 1000 && SecondsLeft > 0) {
    --SecondsLeft;
    QuestionClock = now;
  }
  if (SecondsLeft == 0) {
    GiveUp();
    Notice("时间到！请多加练习..."_gbk);
  }
}

void TOds_StitchQA::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  for (int i = 0; i < 4; ++i)
    DrawMenuPicture(i == ChosenAnswer ? SelectedPicture : RowPicture, Left + kQaRowLeft, Top + 155 + kQaRowStep * i, true);
  if (CurrentQuestion < Questions.size()) {
    const QuizQuestion& q = Questions[CurrentQuestion];
    DrawLargeText(Left + 25, Top + 40, std::to_string(CurrentQuestion + 1) + "." + q.question, LineLook(0x0841, 476, 0, 32));
    constexpr std::int32_t kAnswerY[] = {150, 185, 220, 258};
    for (std::size_t a = 0; a < 4; ++a) DrawLargeText(Left + 76, Top + kAnswerY[a], q.answers[a], LineLook(0x0841, 476, 0, 18));
  }
  // Taken before Tick, which may close the quiz; this frame therefore shows the value from before
  // its own step, or 0 once closed.
  const std::uint8_t shown = SecondsLeft;
  Tick(FrameClock);
  DrawSmallText(Left + 430, Top + 20, std::to_string(Closed ? 0 : shown), LineLook(0xF800, 348, 0, 18));
}

void TOds_StitchQA::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

void TOds_StitchQA::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (int i = 0; i < 4; ++i) {
    const std::int32_t top = Top + kQaRowTop + kQaRowStep * i;
    if (x >= Left + kQaRowLeft && x <= Left + kQaRowRight && y >= top && y <= top + kQaRowHeight) {
      ChosenAnswer = i;
      return;
    }
  }
}

TOds_StitchQA* StitchQA() {
  TOds_StitchQA* quiz = StitchSlot().get();
  return quiz != nullptr && !quiz->Closed ? quiz : nullptr;
}

bool OpenStitchQA(std::uint8_t quizType, std::string_view data, std::uint8_t lantern) {
  // A start that finds a quiz running is ignored, whatever its type.
  if (StitchQA() != nullptr) return false;
  StitchSlot() = std::make_unique<TOds_StitchQA>();
  TOds_StitchQA& quiz = *StitchSlot();
  // Set before StartQuiz, because a failed start already sends a reply with it.
  quiz.Lantern = lantern;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&quiz);
  if (quiz.StartQuiz(quizType, data)) return true;
  quiz.CloseQuiz();
  StitchSlot().reset();
  return false;
}

void CloseStitchQA() {
  if (TOds_StitchQA* quiz = StitchQA()) quiz->CloseQuiz();
}

}  // namespace xv
