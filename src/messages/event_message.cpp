/*
 * Takes message 169 apart and drives the tournament and prize windows through the event ports. The
 * inlay records are stored directly; other sub-codes in range go to a shared table that
 * RegisterEventSubCodes fills with the handlers here and those of the neighbouring features. The
 * contest handlers read their leading fields with a cursor, answer refusals with a notice and pass
 * the unread rest of the body on to a window port.
 */
#include "messages/event_message.h"

#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "messages/contest_standing_rows.h"
#include "messages/event_rewards.h"
#include "messages/event_window_rows.h"
#include "messages/duel_challenges.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "messages/flag_sets.h"
#include "messages/holy_beast_rows.h"
#include "messages/horse_race_rows.h"
#include "messages/map_event_npcs.h"
#include "messages/npc_tournament_answers.h"
#include "messages/ring_summons_rows.h"
#include "messages/stage_operations.h"

namespace xv {
namespace {

constexpr std::uint8_t kSignUp = 3, kCancelSignUp = 4, kWugonView = 5, kWugonHistory = 6, kPrize = 7,
                       kFactionView = 8, kFactionHistory = 9;
constexpr std::size_t kPrizeRoom = 8;
constexpr std::string_view kNoContest = "目前未办比赛或报名结束"_gbk;
constexpr std::string_view kEditionNotHeld = "欲查询届数尚未举办"_gbk;

// One table for the whole program, built on first use; EventRouter hands out the same one, so
// other layers can add their sub-codes.
SubCodeRouter& EventTable() {
  static SubCodeRouter router;
  return router;
}

// A notice by result code; codes outside the table show nothing.
void NoticeByResult(std::uint8_t result, std::initializer_list<std::pair<std::uint8_t, std::string_view>> texts) {
  for (const auto& [code, text] : texts)
    if (code == result) Notice(text);
}

void HandleSignUp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The first byte is read past unused; the result code is the second.
  in.Byte();
  NoticeByResult(in.Byte(), {{0, "您的实战不满足要求, 报名失败"_gbk},
                             {1, kNoContest},
                             {2, "报名成功"_gbk},
                             {3, "参赛名额已满"_gbk},
                             {4, "已经报名过"_gbk}});
}

void HandleCancelSignUp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  NoticeByResult(in.Byte(), {{1, kNoContest}, {2, "取消报名成功"_gbk}, {3, "你未参加比赛"_gbk}});
}

void HandleWugonView(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  const std::uint8_t view = in.Byte();
  if (view == 0) {
    Notice(kNoContest);
    return;
  }
  // Checked before the cast, so the port receives one of the four RaceView values: 4 is still
  // Results, 5 is dropped.
  if (view > static_cast<std::uint8_t>(RaceView::Results)) return;
  // Calling an empty std::function throws, so the port is tested first; left empty, the message
  // has no effect.
  if (EventPortSet().showWugonRace) EventPortSet().showWugonRace(static_cast<RaceView>(view), in.Rest());
}

// Held 0 or an edition not yet held is answered by a notice; else the history is shown.
bool HistoryAvailable(std::uint16_t held, std::uint16_t asked) {
  // The order matters: with nothing held, an asked edition of 1 would otherwise get the second
  // notice. With 3 held, asking for 3 passes and asking for 5 is refused.
  if (held == 0) {
    Notice(kNoContest);
    return false;
  }
  if (held < asked) {
    Notice(kEditionNotHeld);
    return false;
  }
  return true;
}

void HandleWugonHistory(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t held = in.Word();
  const std::uint16_t asked = in.Word();
  if (!HistoryAvailable(held, asked)) return;
  if (EventPortSet().showWugonHistory) EventPortSet().showWugonHistory(held, asked, in.Rest());
}

// Status 9 and 10 are refusals and return before the ids are read; with other values the rest of
// the body is a list of item words, shown in the order received.
void HandlePrize(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t place = in.Byte();
  const std::uint8_t status = in.Byte();
  if (status == 9) return Notice("选择奖品之时限已过"_gbk);
  if (status == 10) return Notice("你不是前三名"_gbk);
  std::vector<std::uint16_t> ids;
  while (in.Remaining() > 0) {
    // The test comes before the read, so eight ids are accepted and further bytes raise RangeError
    // before the window is shown.
    if (ids.size() == kPrizeRoom) throw RangeError("message 169/7: more than 8 prize ids");
    ids.push_back(in.Word());
  }
  if (EventPortSet().showPrizeChoice) EventPortSet().showPrizeChoice(place, ids);
}

// The contest number must equal the one the open window shows; without a window the port returns
// an empty optional, which differs from every number, so the message is dropped. Views 1 and 2
// match RaceView directly, while view 3 is mapped to Results (4), since RaceView's own 3 is
// TopEight.
void HandleFactionView(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t contest = in.Word();
  const std::uint8_t view = in.Byte();
  if (view == 0) return Notice("未有比赛或查无此人"_gbk);
  if (view > 3) return;
  const EventPorts& ports = EventPortSet();
  if (!ports.factionRaceContest || ports.factionRaceContest() != contest) return;
  // The sect window's third view is its results.
  const RaceView shown = view == 3 ? RaceView::Results : static_cast<RaceView>(view);
  if (ports.showFactionRace) ports.showFactionRace(shown, in.Rest());
}

void HandleFactionHistory(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t contest = in.Word();
  const std::uint16_t held = in.Word();
  const std::uint16_t asked = in.Word();
  if (!HistoryAvailable(held, asked)) return;
  if (EventPortSet().showFactionHistory) EventPortSet().showFactionHistory(contest, held, asked, in.Rest());
}

}  // namespace

SubCodeRouter& EventRouter() { return EventTable(); }

void RegisterEventSubCodes() {
  SubCodeRouter& table = EventTable();
  table.Register(kSignUp, HandleSignUp);
  table.Register(kCancelSignUp, HandleCancelSignUp);
  table.Register(kWugonView, HandleWugonView);
  table.Register(kWugonHistory, HandleWugonHistory);
  table.Register(kPrize, HandlePrize);
  table.Register(kFactionView, HandleFactionView);
  table.Register(kFactionHistory, HandleFactionHistory);
  RegisterFlagSubCodes(table);
  RegisterStageOperationSubCodes(table);
  RegisterMapEventSubCodes(table);
  RegisterDuelChallengeSubCodes(table);
  RegisterNpcTournamentSubCodes(table);
  RegisterHolyBeastSubCodes(table);
  RegisterRingSummonsSubCodes(table);
  RegisterEventRewardSubCodes(table);
  RegisterContestSubCodes(table);
  RegisterEventWindowSubCodes(table);
  RegisterHorseRaceSubCodes(table);
}

void HandleEventMessage(std::string_view body) {
  if (body.empty()) throw RangeError("message 169 without a sub-code");
  const auto subCode = static_cast<unsigned char>(body[0]);
  body.remove_prefix(1);
  // Handled ahead of the table because 209 lies within the routed range, and because storing the
  // records needs no stage controller.
  if (subCode == kEventInlayRecords) {
    // A 501st entry ends the message: it and the records behind it are not stored.
    if (const int dropped = StoreInlayRecords(body))
      throw RangeError("message 169/209: inlay table full, " + std::to_string(dropped) + " records not stored");
    return;
  }
  if (subCode > kLastEventSubCode) return;
  // The handlers take the controller by reference, so without one the message is dropped.
  if (Tqe_StageCtrl* ctrl = StageCtrl()) EventTable().Route(*ctrl, subCode, body);
}

}  // namespace xv
