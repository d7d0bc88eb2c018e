// Message 181's rows that reach the windows: rests and their results, the hall keeper's talk and
// the siege-time windows, bookings, quizzes and lantern riddles, the auction search replies,
// renamed players, the activity probe and the hall ranking.
#include "windows/activity_rows.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/quiz_constants.h"
#include "core/text_tables_places.h"
#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "windows/guess_light.h"
#include "windows/ods_drill_wugon.h"
#include "windows/ods_npc_talk.h"
#include "windows/ods_stitch_qa.h"
#include "windows/org_fight_day.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kActJointCursor = 78, kActRestCursor = 66, kActNightCursor = 60;
constexpr std::int32_t kActAuctionAttribute = 60;
constexpr std::int16_t kActFireworkShots = 70;
constexpr std::int32_t kActPoisonOffset = 20000;
constexpr std::size_t kActPoisonStatus = 14, kActComaStatus = 9;

void ActivityRestCursor(std::int32_t kind, std::string_view file) {
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->LoadCursorFile(kind, file);
    cursor->SetKind(kind);
    cursor->SetTargetMode(true);
  }
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->RestTick = FrameClock;
  RestRecovering = 1;
}

// The fields are taken in their order and applied as they come: a field past the body's end, or a
// poison or coma value its signed 16 bits cannot hold, ends the message with what came before it.
void ActivityRestEnded(std::string_view body) {
  RequireBodyBytes(body, 8, 181);
  const std::uint16_t jing = WordOf(body.substr(0, 2)), shen = WordOf(body.substr(6, 2));
  const std::int32_t qi = DWordOf(body.substr(2, 4));
  Tqe_Role* role = Role();
  if (role != nullptr) {
    role->Jing = jing;
    role->Qi = qi;
    role->Shen = shen;
  }
  RequireBodyBytes(body, 10, 181);
  const std::int32_t poison = static_cast<std::int32_t>(WordOf(body.substr(8, 2))) - kActPoisonOffset;
  if (poison > 32767) return;
  // The poison and coma values are the role's status values 14 and 9; a zero leaves them.
  if (role != nullptr && poison != 0) role->Status[kActPoisonStatus] = static_cast<std::int16_t>(poison);
  RequireBodyBytes(body, 12, 181);
  const std::uint16_t coma = WordOf(body.substr(10, 2));
  if (coma > 32767) return;
  if (role != nullptr) {
    if (coma != 0) role->Status[kActComaStatus] = static_cast<std::int16_t>(coma);
    role->UpdateStatusFlags();
  }
  Notice(std::string("休息结束，目前的精："_gbk) + std::to_string(jing) + std::string("  气："_gbk) + std::to_string(qi) +
         std::string("  神："_gbk) + std::to_string(shen));
  if (poison != 0 && coma == 0) Notice("因为被小毒虫咬到以致中毒"_gbk);
  if (poison == 0 && coma != 0) Notice("刚刚睡觉时受到风寒现在昏迷中"_gbk);
}

void ActivityNightRestEnded(std::uint8_t result) {
  if (result != 1) return Notice("休息失败"_gbk);
  RestActive = 0;
  if (Tqe_Role* role = Role()) {
    role->Jing = role->MaxJing;
    role->Qi = role->MaxQi;
    role->Shen = role->MaxShen;
    role->InnerForce = role->MaxInnerForce;
    role->Fullness = 100;
    role->Drink = 100;
  }
  Notice("结束休息,你感到精神饱满."_gbk);
}

std::uint8_t ActivityByte(std::string_view body) { return body.empty() ? 0 : static_cast<std::uint8_t>(body[0]); }

void ActivityBookingResult(std::string_view body) {
  RequireBodyBytes(body, 2, 181);
  const int slot = ActivityByte(body);
  if (slot < 1 || slot > 10) return;
  Notice(std::string(SiegeTimeSlots[slot < 6 ? slot : slot - 5]) + "  " +
         std::string(body[1] == 1 ? "预定成功"_gbk : "不能预定"_gbk));
}

void ActivityAuctionFound(std::string_view body) {
  static constexpr std::string_view kActNumerals[] = {"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk,
                                                   "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk, "十"_gbk};
  const int channel = ActivityByte(body);
  if (channel < 1 || channel > 10) return;
  AddStageChatLine(std::string("拍卖讯息：你所查询的「"_gbk) + std::string(body.substr(1)) + std::string("」物品，目前在第"_gbk) +
                       std::string(kActNumerals[channel - 1]) + std::string("频道拍卖"_gbk),
                   14, 1, -1);
}

void ActivityAuctionWatch(std::string_view body) {
  RequireBodyBytes(body, 1, 181);
  if (ActivityByte(body) == 1) {
    // The success carries the watch's value: without it the message ends, nothing told.
    RequireBodyBytes(body, 5, 181);
    if (Tqe_Role* role = Role()) role->SetAttribute(kActAuctionAttribute, static_cast<std::uint32_t>(DWordOf(body.substr(1, 4))));
    return Notice("设定查询拍卖物品成功，等候系统佳音"_gbk);
  }
  Notice("设定查询拍卖物品失败"_gbk);
}

void ActivityPlayerRenamed(std::string_view body) {
  RequireBodyBytes(body, 4, 181);
  const std::int32_t id = DWordOf(body.substr(0, 4));
  const std::string_view name = body.substr(4);
  if (Tqe_Player* player = PlayerOfId(id)) player->SetName(name);
  if (Tqe_Man* man = WorldManOfId(id)) man->SetName(name);
}

// The paired-art practice: another player's invitation (answered by the command menu) and his
// refusal of the own one; nothing for a player the table does not hold.
void ActivityPracticeInvited(std::string_view body) {
  RequireBodyBytes(body, 4, 181);
  const std::int32_t id = DWordOf(body.substr(0, 4));
  const auto name = KnownPlayerName(id);
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (!name || ask == nullptr) return;
  CommandForm().SetPendingValue(PendingFeature::PendingPartner, id);
  ask->AskWithTag(*name + std::string("邀你现在一起练习合体技武功，要一起练吗？"_gbk), id,
                  [](bool ok, std::int32_t tag) { CommandForm().AnswerPairPracticeRequest(ok, tag); });
}

void ActivityPracticeRefused(std::string_view body) {
  RequireBodyBytes(body, 4, 181);
  if (const auto name = KnownPlayerName(DWordOf(body.substr(0, 4)))) Notice(*name + std::string("拒绝与你一起练习合体技武功"_gbk));
}

void ActivityRiddleAsked(std::string_view body) {
  RequireBodyBytes(body, 1, 181);
  const TOds_GuessLightHandler* lights = GuessLights();
  if (lights == nullptr || ActivityByte(body) != lights->ClickedLantern) return;
  OpenStitchQA(2, body.substr(1), ActivityByte(body));
}

}  // namespace

void RegisterActivityRows(SubCodeRouter& router) {
  router.Register(1, [](Tqe_StageCtrl&, std::string_view body) { ActivityPracticeInvited(body); });
  router.Register(3, [](Tqe_StageCtrl&, std::string_view body) { ActivityPracticeRefused(body); });
  router.Register(2, [](Tqe_StageCtrl&, std::string_view) { ActivityRestCursor(kActJointCursor, "cursor\\cur31_02.ani"); });
  router.Register(4, [](Tqe_StageCtrl&, std::string_view) { CloseAndFreeDrillWindow(); });
  router.Register(5, [](Tqe_StageCtrl&, std::string_view body) {
    if (ActivityByte(body) == 1) {
      ActivityRestCursor(kActRestCursor, "cursor\\cur40_02.ani");
      Notice("休息中..."_gbk);
    } else if (ActivityByte(body) == 2) {
      Notice("要隔30分钟"_gbk);
    }
  });
  router.Register(6, [](Tqe_StageCtrl&, std::string_view body) { ActivityRestEnded(body); });
  router.Register(7, [](Tqe_StageCtrl&, std::string_view body) {
    if (ActivityByte(body) == 1) {
      ActivityRestCursor(kActNightCursor, "cursor\\cur40_02.ani");
      RestActive = 1;
      Notice("过夜休息..."_gbk);
    } else if (ActivityByte(body) == 2) {
      Notice("休息失败"_gbk);
    }
  });
  router.Register(8, [](Tqe_StageCtrl&, std::string_view body) { ActivityNightRestEnded(ActivityByte(body)); });
  router.Register(9, [](Tqe_StageCtrl&, std::string_view body) {
    const Tqe_OrgManager* orgs = OrgManager();
    if (orgs != nullptr && orgs->OwnMemberRank() == 1)
      OpenNpcTalk(TOds_NpcTalk::kKeeper, body, 0);
    else
      OpenOrgFightDayView(body);
  });
  router.Register(10, [](Tqe_StageCtrl&, std::string_view body) { OpenNpcTalk(TOds_NpcTalk::kSiegeKeeper, body, 0); });
  router.Register(11, [](Tqe_StageCtrl&, std::string_view body) { OpenOrgFightDayBooking(body); });
  router.Register(12, [](Tqe_StageCtrl&, std::string_view body) { ActivityBookingResult(body); });
  // A quiz already open stays as it is: the opening ignores the start.
  router.Register(15, [](Tqe_StageCtrl&, std::string_view body) { OpenStitchQA(1, body); });
  router.Register(16, [](Tqe_StageCtrl&, std::string_view body) {
    MiniGameResult = ActivityByte(body) == 1 ? 1 : 0;
    if (MiniGameResult == 1) Notice("成功"_gbk);
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
  });
  router.Register(17, [](Tqe_StageCtrl&, std::string_view) { CreateGuessLights(); });
  router.Register(18, [](Tqe_StageCtrl&, std::string_view) {
    CloseStitchQA();
    ClearGuessLights();
  });
  for (std::uint8_t riddles : {std::uint8_t{19}, std::uint8_t{25}})
    router.Register(riddles, [](Tqe_StageCtrl&, std::string_view body) {
      if (TOds_GuessLightHandler* lights = GuessLights()) lights->SetRiddles(body);
    });
  router.Register(20, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_GuessLightHandler* lights = GuessLights())
      for (char number : body) lights->Disable(static_cast<std::uint8_t>(number));
  });
  router.Register(21, [](Tqe_StageCtrl&, std::string_view body) {
    RequireBodyBytes(body, 3, 181);
    if (TOds_GuessLightHandler* lights = GuessLights()) lights->SetRiddle(ActivityByte(body), WordOf(body.substr(1, 2)));
  });
  router.Register(22, [](Tqe_StageCtrl&, std::string_view body) { ActivityRiddleAsked(body); });
  router.Register(23, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_GuessLightHandler* lights = GuessLights()) lights->SetAnswered(body);
  });
  router.Register(24, [](Tqe_StageCtrl&, std::string_view body) {
    if (ActivityByte(body) != 1) return Notice("你猜错了！"_gbk);
    if (Tqe_MapCtrl* view = MapView()) {
      view->ShowStyle = 0;
      view->ShowCount = kActFireworkShots;
      view->ShowOn = 1;
    }
  });
  router.Register(26, [](Tqe_StageCtrl&, std::string_view body) { ActivityAuctionFound(body); });
  router.Register(27, [](Tqe_StageCtrl&, std::string_view body) { ActivityAuctionWatch(body); });
  router.Register(28, [](Tqe_StageCtrl&, std::string_view) { Notice("更名成功"_gbk); });
  router.Register(30, [](Tqe_StageCtrl&, std::string_view body) { ActivityPlayerRenamed(body); });
  router.Register(33, [](Tqe_StageCtrl& ctrl, std::string_view) {
    if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendRaw(ActivityProbeReply());
  });
  router.Register(34, [](Tqe_StageCtrl&, std::string_view body) { OpenHallRanking(body); });
}

}  // namespace xv
