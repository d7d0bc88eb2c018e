/*
 * Applies the server's activity messages to the running battle and sends the player's answers to
 * duel invitations. RecvBattleActivityMessage takes its sub-code from the front of the body, while
 * the three Handle functions are reached through a router. Skill timers find their fighter by
 * character id, marks and special states by Number, and records not in use are skipped. State that
 * must exist without a battle is kept in the controller's Families. After a change to the battle,
 * BattleViewChanged is called so that the display can follow.
 */
#include "messages/battle_activity.h"

#include <algorithm>
#include <array>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kGaugeSet = 3;
constexpr std::uint8_t kSkillTimerStart = 4;
constexpr std::uint8_t kSkillTimerEnd = 5;
constexpr std::uint8_t kAutoGatherStop = 6;
constexpr std::uint8_t kTimedStateBegin = 7;
constexpr std::uint8_t kTimedStateEnd = 8;
constexpr std::uint8_t kAutoBattleOn = 10;
constexpr std::uint8_t kRuleFlagOn = 11;
constexpr std::uint8_t kFighterMarks = 84;
constexpr std::uint8_t kFighterStates = 87;
constexpr std::uint8_t kSleepDisplay = 88;

// 300 * 1000 ms, so the timed state lasts five minutes.
constexpr std::uint32_t kTimedStateMs = 300 * 1000;
constexpr int kHighlighted = 2;
constexpr std::uint8_t kSingleDuel = 0;
constexpr std::uint8_t kTeamDuel = 1;
constexpr int kSingleDuelAnswerSub = 21;
constexpr int kTeamDuelAnswerSub = 24;
constexpr int kAccept = 1;
constexpr int kRefuse = 2;

// Maps on which a duel may never be accepted.
constexpr std::array<std::uint16_t, 15> kNoDuelMaps = {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                                       4385, 5102, 5202, 6460, 6461, 6462, 17108};

// The first fighter in use with the character id among side-1 records 0..count; the scan never
// passes the table's last record.
BattleFighterView* FighterOfCharacter(BattleActivityView& battle, std::int32_t characterId) {
  // The pointer returned leads into the battle's own table, so what a caller writes through it
  // changes the battle. With 10 records and a count of 12, last becomes 9.
  const int last = std::min(battle.Side1Count, static_cast<int>(battle.Side1.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    BattleFighterView& f = battle.Side1[static_cast<std::size_t>(i)];
    if (f.InUse && f.CharacterId == characterId) return &f;
  }
  return nullptr;
}

// Side-1 records 0..limit-1, within the table.
int ScanLimit(const BattleActivityView& battle) {
  // The clamp lets callers index Side1 without a check of their own: a negative limit gives 0 and
  // no pass, one beyond the table gives the table's size.
  return std::clamp(battle.FighterLimit, 0, static_cast<int>(battle.Side1.size()));
}

// Two separate grounds turn a yes into a no: the tag is the player's own id and he is a merchant,
// or the current map is on the no-duel list. Without a scene the map test cannot refuse.
bool SentAsRefusal(std::int32_t tag) {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl != nullptr && static_cast<std::uint32_t>(tag) == ctrl->OwnId && IsMerchantProfession(OwnProfession()))
    return true;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr && std::find(kNoDuelMaps.begin(), kNoDuelMaps.end(), scene->MapId) != kNoDuelMaps.end();
}

Tqe_MsgSender* ActivitySender() { return StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr; }

}  // namespace

void RecvBattleActivityMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t subCode = in.Byte();
  // May be null, as some sub-codes matter outside a battle too; each case that touches the battle
  // tests it first.
  BattleActivityView* battle = RunningBattle();
  MessageFamilyState& state = ctrl.Families;
  switch (subCode) {
    case kGaugeSet: {
      const std::uint8_t gauge = in.Byte();
      if (battle != nullptr) battle->OwnGauge = gauge;
      break;
    }
    case kSkillTimerStart: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      // One byte lies between the id and the seconds. It has to be read, though unused, or it
      // would be taken for the seconds.
      in.Byte();
      const std::uint8_t seconds = in.Byte();
      if (battle == nullptr) break;
      if (BattleFighterView* f = FighterOfCharacter(*battle, id)) {
        // The start is the local time of arrival, so a second start for the same fighter begins
        // his timer anew.
        f->SkillTimerStart = FamilyNowMs();
        f->SkillTimerSeconds = seconds;
        f->SkillTimerRunning = true;
      }
      break;
    }
    case kSkillTimerEnd: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      if (battle == nullptr) break;
      if (BattleFighterView* f = FighterOfCharacter(*battle, id)) {
        // Only the running flag is cleared; the start time and the seconds keep their last values.
        f->SkillTimerRunning = false;
        Notice(f->Name + Bytes("门派技能结束"_gbk), kHighlighted);
      }
      break;
    }
    case kAutoGatherStop:
      Notice("门技自动集气(停止)"_gbk, kHighlighted);
      if (battle != nullptr) battle->OwnAutoGather = 0;
      break;
    case kTimedStateBegin:
      // The timer is recorded even when no battle runs; only the step needs one.
      state.Timed.StartMs = FamilyNowMs();
      state.Timed.DurationMs = kTimedStateMs;
      state.Timed.Running = true;
      state.Timed.Active = true;
      if (battle != nullptr) {
        // The step has to be saved before it is set to 1, since the end of the state puts the
        // saved value back.
        state.Timed.SavedStep = battle->OwnStep;
        battle->OwnStep = 1;
      }
      break;
    case kTimedStateEnd:
      state.Timed.Running = false;
      state.Timed.Active = false;
      // The restore comes before SavedStep returns to 1; the other way round the old step would be
      // lost. A repeated end therefore sets the step to 1.
      if (battle != nullptr) battle->OwnStep = state.Timed.SavedStep;
      state.Timed.StartMs = 0;
      state.Timed.SavedStep = 1;
      break;
    case kAutoBattleOn:
      state.AutoBattle = 1;
      state.AutoBattleLock = 1;
      break;
    case kRuleFlagOn:
      state.RuleFlag = 1;
      break;
    default:
      break;
  }
  // One refresh serves all sub-codes, including those that changed nothing in the battle.
  if (battle != nullptr) BattleViewChanged(*battle);
}

void HandleFighterMarks(Tqe_StageCtrl&, std::string_view body) {
  BattleActivityView* battle = RunningBattle();
  if (battle == nullptr) return;
  BodyCursor in(body);
  const auto a = static_cast<std::int32_t>(in.DWord());
  const auto b = static_cast<std::int32_t>(in.DWord());
  const auto value = static_cast<std::int32_t>(in.DWord());
  // One pass looks for both numbers, marks the first fighter in use for each and stops when both
  // are found. If a equals b, the same fighter meets both tests.
  bool foundA = false, foundB = false;
  const int limit = ScanLimit(*battle);
  for (int i = 0; i < limit && !(foundA && foundB); ++i) {
    BattleFighterView& f = battle->Side1[static_cast<std::size_t>(i)];
    if (!f.InUse) continue;
    if (!foundA && f.Number == a) {
      f.Mark = 1;
      foundA = true;
    }
    if (!foundB && f.Number == b) {
      f.Mark = 1;
      // Only the second fighter receives the value; the first one's MarkValue stays as it was.
      f.MarkValue = value;
      foundB = true;
    }
  }
  BattleViewChanged(*battle);
}

void HandleFighterStates(Tqe_StageCtrl&, std::string_view body) {
  BattleActivityView* battle = RunningBattle();
  if (battle == nullptr) return;
  BodyCursor in(body);
  const int limit = ScanLimit(*battle);
  // The body is a run of 5-byte entries, a number and a state, so 10 bytes change up to two
  // fighters. Both fields are read before the search, so an unknown number does not shift the next
  // entry.
  while (in.Remaining() > 0) {
    const auto number = static_cast<std::int32_t>(in.DWord());
    const std::uint8_t special = in.Byte();
    for (int i = 0; i < limit; ++i) {
      BattleFighterView& f = battle->Side1[static_cast<std::size_t>(i)];
      if (f.InUse && f.Number == number) {
        f.SpecialState = special;
        break;
      }
    }
  }
  BattleViewChanged(*battle);
}

void HandleSleepDisplay(Tqe_StageCtrl&, std::string_view body) {
  BattleActivityView* battle = RunningBattle();
  if (battle == nullptr) return;
  BodyCursor in(body);
  battle->Sleep = in.Byte();
  BattleViewChanged(*battle);
}

void RegisterBattleActivitySubCodes(SubCodeRouter& router) {
  router.Register(kFighterMarks, HandleFighterMarks);
  router.Register(kFighterStates, HandleFighterStates);
  router.Register(kSleepDisplay, HandleSleepDisplay);
}

void AnswerDuelInvitation(bool answer, std::int32_t tag) {
  // The refusal rules are consulted only for a yes; a no goes out as it is.
  const bool accept = answer && !SentAsRefusal(tag);
  int subCode = 0;
  // The kind is read when the answer is given, not when the invitation came. For other kinds
  // nothing is sent, not even a refusal.
  switch (CommandForm().DuelKind) {
    case kSingleDuel: subCode = kSingleDuelAnswerSub; break;
    case kTeamDuel: subCode = kTeamDuelAnswerSub; break;
    default: return;
  }
  Tqe_MsgSender* sender = ActivitySender();
  if (sender == nullptr) return;
  // The body is the tag's characters followed by a single byte, 1 for yes or 2 for no.
  Bytes body = sender->IntToChars(tag);
  body += static_cast<char>(accept ? kAccept : kRefuse);
  sender->SendContestCommand(subCode, body);
}

void AnswerSingleDuelInvitation(bool answer, std::int32_t tag) {
  const bool accept = answer && !SentAsRefusal(tag);
  // This reply does not depend on the command form's duel kind and passes tag and answer as
  // arguments instead of a built body.
  if (Tqe_MsgSender* sender = ActivitySender()) sender->SendDuelReply(static_cast<std::uint32_t>(tag), accept ? kAccept : kRefuse);
}

}  // namespace xv
