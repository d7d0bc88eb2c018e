/*
 * Turns the quiz event's sub-codes into window texts, score values, notices and role fields. The
 * windows belong to other code: they are fetched through the hooks of QuizPortSet for each message
 * that needs them, and the content is dropped when there is none. Prizes and sign-up results
 * appear as notices instead. The arena sub-code sets or clears the role's event flag and
 * interrupts the running activities.
 */
#include "messages/quiz_messages.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/quiz_event_data.h"
#include "core/xv_log.h"
#include "messages/activity_message.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kQuizQuestionSub = 12, kQuizVerdictSub = 13, kQuizTotalsSub = 14, kQuizScoreSub = 15, kQuizPrizesSub = 16, kQuizSignUpSub = 17,
                       kQuizArenaSub = 45;
constexpr std::size_t kQuizSummaryBytes = 30;
// Two words and two bytes, as HandleQuizPrizes reads them; its loop relies on this size to stop
// before an incomplete entry.
constexpr std::size_t kQuizPrizeEntryBytes = 6;
constexpr std::size_t kQuizPrizeSlots = 6;
// Limits only the part before the number, so a long item name cannot push out the count or the
// closing bracket.
constexpr std::size_t kQuizPrizeHeadBytes = 80;

// Room is counted in bytes, not characters: a Chinese character takes two bytes in GBK, so 30
// bytes hold 15 of them.
Bytes CutQuizText(std::string_view text, std::size_t room) { return Bytes(text.substr(0, std::min(text.size(), room))); }

// The hook also makes the window visible, so calling this is more than a lookup.
QuizQuestionTexts* QuizQuestionPort() {
  const auto& port = QuizPortSet().showQuestionWindow;
  return port ? port() : nullptr;
}

// Each text is a length byte and its bytes; a field cut short ends the message with what came
// before it stored.
void HandleQuizQuestion(Tqe_StageCtrl&, std::string_view body) {
  QuizQuestionTexts* window = QuizQuestionPort();
  // Comes before the window test, so the own character stops even when there is no window to fill.
  if (Tqe_Man* own = OwnMan()) own->Halt();
  if (window == nullptr) return;
  // The old texts go first, so a body that is cut short leaves blanks and not answers to the
  // previous question.
  window->Question.clear();
  for (Bytes& answer : window->Answers) answer.clear();
  BodyCursor in(body);
  // The cursor moves over the full sent length even when less is kept, so the next field is still
  // found: a length of 120 reads 120 bytes and stores 100.
  window->Question = CutQuizText(in.Bytes(in.Byte()), kQuizQuestionBytes);
  for (Bytes& answer : window->Answers) answer = CutQuizText(in.Bytes(in.Byte()), kQuizAnswerBytes);
}

// Verdicts 1 and 2 only show a notice, while 3 answers the server with the quiz's character
// action. Other values do nothing.
void HandleQuizVerdict(Tqe_StageCtrl& ctrl, std::string_view body) {
  const std::uint8_t verdict = BodyCursor(body).Byte();
  if (verdict == 1) Notice("答对了"_gbk);
  if (verdict == 2) Notice("答错了"_gbk);
  if (verdict == 3 && ctrl.MsgSender() != nullptr)
    ctrl.MsgSender()->SendCharacterAction(quiz::kActionTarget, quiz::kActionByte, {}, 0);
}

void HandleQuizTotals(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t right = in.Word();
  const std::uint16_t wrong = in.Word();
  const std::uint32_t total = in.DWord();
  in.DWord();
  QuizQuestionTexts* window = QuizQuestionPort();
  if (window == nullptr) return;
  const unsigned answered = right + wrong;
  // A whole percentage, rounded down: 2 right and 1 wrong give 200 / 3 = 66. With nothing answered
  // the divisor becomes 1 and the rate 0, which avoids a division by zero.
  const unsigned rate = right * 100u / (answered == 0 ? 1u : answered);
  window->Finished = true;
  window->Question = Bytes("「智力大挑战活动结束」"_gbk);
  window->Answers = {CutQuizText(Bytes("累计答对"_gbk) + std::to_string(total) + Bytes("题"_gbk), kQuizSummaryBytes),
                     CutQuizText(Bytes("本次活动一共答对"_gbk) + std::to_string(right) + Bytes("题"_gbk), kQuizSummaryBytes),
                     CutQuizText(Bytes("本次活动一共答错"_gbk) + std::to_string(wrong) + Bytes("题"_gbk), kQuizSummaryBytes),
                     CutQuizText(Bytes("本次活动答对率"_gbk) + std::to_string(rate) + "_", kQuizSummaryBytes)};
}

void HandleQuizScore(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto right = static_cast<std::int32_t>(in.DWord());
  const auto points = static_cast<std::int32_t>(in.DWord());
  const auto& port = QuizPortSet().scoreWindow;
  if (QuizScoreValues* score = port ? port() : nullptr) *score = {right, points};
}

// Counts of the same item add up in one slot; a seventh distinct item is dropped, and so is a
// trailing piece shorter than an entry.
void HandleQuizPrizes(Tqe_StageCtrl&, std::string_view body) {
  // Kept in the order the items first appear, which is also the order of the notices.
  std::vector<std::pair<std::uint16_t, unsigned>> slots;
  BodyCursor in(body);
  while (in.Remaining() >= kQuizPrizeEntryBytes) {
    const std::uint16_t item = in.Word();
    in.Word();
    in.Byte();
    const std::uint8_t count = in.Byte();
    // The sums are wider than the count byte, so 200 and 100 of one item show as 300.
    auto slot = std::find_if(slots.begin(), slots.end(), [item](const auto& s) { return s.first == item; });
    if (slot != slots.end())
      slot->second += count;
    else if (slots.size() < kQuizPrizeSlots)
      slots.emplace_back(item, count);
  }
  for (const auto& [item, count] : slots)
    Notice(CutQuizText(Bytes("恭喜你兑换到『"_gbk) + ItemName(item) + " X", kQuizPrizeHeadBytes) + std::to_string(count) +
           Bytes("』！"_gbk));
}

void HandleQuizSignUp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == 1) Notice("「智力大挑战活动」，报名成功"_gbk);
  if (result == 2) Notice("非报名时间！"_gbk);
  if (result == 3) Notice("已经报名..."_gbk);
  // The body may end after the result byte, and the role's money then stays as it is. When
  // present, the value is the new total and replaces the old one, whatever the result was.
  if (in.Remaining() == 0) return;
  const std::uint32_t money = in.DWord();
  if (Tqe_Role* role = Role()) role->Money = money;
}

// The event keeps running even when one of the interrupted activities fails to stop.
void HandleQuizArena(Tqe_StageCtrl&, std::string_view body) {
  // State 2 clears the flag on whatever map the role is. State 1 sets it only while the scene
  // shows an arena map, and other states do nothing.
  const std::uint8_t state = BodyCursor(body).Byte();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (state == 2) role->EventMapFlag = 0;
  if (state != 1) return;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr || !quiz::IsArenaMap(scene->MapId)) return;
  // Set before the activities are interrupted, so an exception there cannot leave it unset.
  role->EventMapFlag = 1;
  try {
    InterruptActivities();
  } catch (const std::exception& e) {
    LogError(std::string("quiz arena: interrupting the activities failed: ") + e.what());
  }
}

}  // namespace

void RegisterQuizSubCodes(SubCodeRouter& router) {
  router.Register(kQuizQuestionSub, HandleQuizQuestion);
  router.Register(kQuizVerdictSub, HandleQuizVerdict);
  router.Register(kQuizTotalsSub, HandleQuizTotals);
  router.Register(kQuizScoreSub, HandleQuizScore);
  router.Register(kQuizPrizesSub, HandleQuizPrizes);
  router.Register(kQuizSignUpSub, HandleQuizSignUp);
  router.Register(kQuizArenaSub, HandleQuizArena);
}

// The set is created on the first call and shared from then on, so hooks can be filled in during
// start-up whatever the order of the source files.
QuizPorts& QuizPortSet() {
  static QuizPorts ports;
  return ports;
}

}  // namespace xv
