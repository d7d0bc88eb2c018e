/*
 * Turns event message sub-codes into changes of the control bar's EventState, and lets the battle
 * read that state back through ports. RegisterEventStateSubCodes is the entry: it registers the
 * handlers, then fills the ports. A handler decodes its body, looks up the bar and writes marks,
 * flags, texts or FrameClock times; when there is no bar, the bar's part is dropped. The ports
 * look up the bar, stage, fight and menu at the time of the call and return empty or zero values
 * when these are absent. GuardedCellsOf is the bridge that copies the four mark lists into the
 * battle's own form.
 */
#include "battle/event_state_messages.h"

#include <optional>
#include <string_view>
#include <utility>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/running_battle_events.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "screens/control_bar_events.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using BarState = ControlBarEventState;

constexpr std::uint8_t kCompanionStatus = 110, kEventOption = 117, kTallyKills = 121,
                       kTallyTarget = 122, kTallyScore = 123, kBossStage = 124, kMarkA = 125, kFreeA = 126,
                       kMarkB = 127, kMarkC = 128, kBossEnd = 129, kZoneOne = 134, kZoneClear = 135,
                       kZoneTwo = 137, kStageTime = 138, kMiniGame = 180, kBossInvincible = 181,
                       kBossInvincibleEnd = 182;
constexpr std::int32_t kFirstVerseGame = 61;
constexpr std::int32_t kVerses = 20;
// The boss whose invincibility 181 and 182 announce.
constexpr std::string_view kInvincibleBoss = "血魔"_gbk;

struct BarEventText {
  std::uint8_t subCode;
  std::string_view text;
};
// The sub-codes of this table read nothing from the body; their text goes to the bar's
// announcement and is lost when there is no bar.
constexpr BarEventText kAnnouncements[] = {
    {133, "「川岛次郎施展『分身术法』」"_gbk}, {136, "「荒冢 牙施展『御鬼术』」"_gbk},
    {140, "「荒冢 牙施展『血走』」"_gbk},     {141, "「荒冢 牙施展『吸魂术』」"_gbk},
};
constexpr std::string_view kZoneClearText = "「川岛次郎施展『晴月闪』」"_gbk;
// These texts go to Notice instead, so they do not depend on the bar.
constexpr BarEventText kBossNotices[] = {
    {142, "玄武施展气疗术"_gbk}, {143, "朱雀施展重生术"_gbk}, {144, "白虎施展狂怒吼"_gbk},
    {145, "青龙施展金钟铁甲"_gbk}, {146, "麒麟施展定身术"_gbk}, {147, "风怪无敌开始"_gbk},
    {148, "风怪无敌时间结束"_gbk},
};

// A 32-bit field that must not have its top bit set.
std::int32_t BarEventPositive32(BodyCursor& in) {
  const std::uint32_t v = in.DWord();
  // 0x7FFFFFFF passes and 0x80000000 throws, so the cast below cannot turn a value negative.
  if (v > 0x7FFFFFFFu) throw RangeError("event message: 32-bit value above 2147483647");
  return static_cast<std::int32_t>(v);
}

// The bar's event state; the message does nothing while there is no bar.
BarState* BarEventBar() {
  Tqe_ControlForm* bar = ControlForm();
  return bar != nullptr ? &bar->EventState : nullptr;
}

void BarEventAnnounce(BarState& s, std::string_view text) {
  // There is one announcement at a time: a new one replaces the text and restarts the time, even
  // if the earlier one is still showing.
  s.Announcement = Bytes(text);
  s.AnnouncementState = 2;
  s.AnnouncementTime = FrameClock;
}

void BarEventEmptyList(BarState& s, BarState::List list) { s.Marks[list] = {}; }

// Pairs up to the body's end; a lone last byte ends the message there.
template <typename Each>
void BarEventForEachPair(std::string_view body, Each each) {
  BodyCursor in(body);
  // The callback runs as soon as a pair is read. A body of 5 bytes therefore applies two pairs
  // before the lone byte is met, and those two stay applied.
  while (in.Remaining() > 0) {
    const std::uint8_t first = in.Byte();
    const std::uint8_t second = in.Byte();
    each(first, second);
  }
}

void BarEventCompanionStatus(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Tqe_ControlForm* bar = ControlForm();
  // The record is gathered locally and stored whole, so a value that BarEventPositive32 refuses
  // leaves the bar's old record untouched. It is stored before the two flag bytes are read.
  Tqe_ControlForm::WoundRecord wound;
  wound.wound = BarEventPositive32(in);
  wound.maximum = BarEventPositive32(in);
  wound.attribute = BarEventPositive32(in);
  wound.status = in.Byte();
  if (bar != nullptr) bar->Wound = wound;
  const std::uint8_t reinforce = in.Byte();
  const std::uint8_t active = in.Byte();
  if (bar == nullptr) return;
  // Any value other than 1 counts as off, so a 2 gives 0.
  bar->ReinforceFlag = reinforce == 1 ? 1 : 0;
  bar->ActiveFlag = active == 1 ? 1 : 0;
}

// A change of stage empties lists A, B and C and stops the boss run; list D belongs to the zone
// marks and is kept. Stage 1 alone starts the run again, with its counter at 0 and a new choice.
void BarEventBossStage(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t stage = BodyCursor(body).Byte();
  BarState* s = BarEventBar();
  if (s == nullptr) return;
  s->BossRunning = 0;
  BarEventEmptyList(*s, BarState::A);
  BarEventEmptyList(*s, BarState::B);
  BarEventEmptyList(*s, BarState::C);
  s->BossStage = stage;
  if (stage != 1) return;
  s->BossRunning = 1;
  s->BossCounter = 0;
  const auto& random = ControlFormServices().random;
  // A draw of 0 gives choice 1 and a draw of 19 gives 20. Without a random service the choice is
  // 1.
  s->BossChoice = static_cast<std::uint8_t>(1 + (random ? random(kVerses) : 0));
}

// Adds one pair to a list without emptying that list. Sub-code 127 adds to B and first empties A
// and C, while 128 adds to C and leaves the others alone. The body is read before the bar is
// looked up, so it is decoded the same way with or without a bar.
void BarEventMarkOne(std::string_view body, BarState::List list, bool emptyFirst) {
  BodyCursor in(body);
  const std::uint8_t first = in.Byte();
  const std::uint8_t second = in.Byte();
  BarState* s = BarEventBar();
  if (s == nullptr) return;
  if (emptyFirst) {
    BarEventEmptyList(*s, BarState::A);
    BarEventEmptyList(*s, BarState::C);
  }
  MarkPair(s->Marks[list], first, second);
}

// List D is rebuilt from the body rather than added to. ZoneKind, ZoneState and MarkTime are set
// inside the pair callback, so an empty body leaves D empty and ZoneKind 0, while ZoneState and
// MarkTime keep their earlier values.
void BarEventZoneMarks(std::string_view body, std::uint8_t zone) {
  BarState* s = BarEventBar();
  if (s != nullptr) {
    BarEventEmptyList(*s, BarState::D);
    s->ZoneKind = 0;
  }
  BarEventForEachPair(body, [s, zone](std::uint8_t first, std::uint8_t second) {
    if (s == nullptr) return;
    MarkPair(s->Marks[BarState::D], first, second);
    s->ZoneKind = zone;
    s->ZoneState = zone;
    s->MarkTime = FrameClock;
  });
}

void BarEventMiniGame(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t a = in.Word(), b = in.Word(), c = in.Word();
  if (BarState* s = BarEventBar()) s->MiniGameValues = {a, b, c};
  // The game number runs from 61 to 64: b = 5 and c = 6 give 11 % 4 = 3, so game 64. The sum is
  // made in int, so two large words do not wrap. The scene starts the game even when there is no
  // bar.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->StartMiniGame(kFirstVerseGame + (b + c) % 4);
}

// A sub-code whose body is one value of the bar's state: a byte, or a word for a 16-bit field.
template <typename T>
void RegisterBarValue(SubCodeRouter& router, std::uint8_t subCode, T BarState::*field) {
  router.Register(subCode, [field](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    // The size of the field picks the read. A field wider than 16 bits would still take just one
    // word, so it needs a handler of its own.
    const T value = sizeof(T) == 1 ? static_cast<T>(in.Byte()) : static_cast<T>(in.Word());
    if (BarState* s = BarEventBar()) s->*field = value;
  });
}

void RegisterControlBarSubCodes(SubCodeRouter& router) {
  router.Register(kCompanionStatus, BarEventCompanionStatus);
  RegisterBarValue(router, kEventOption, &BarState::EventOption);
  RegisterBarValue(router, kTallyKills, &BarState::TallyKills);
  RegisterBarValue(router, kTallyTarget, &BarState::TallyTarget);
  RegisterBarValue(router, kTallyScore, &BarState::TallyScore);
  router.Register(kBossStage, BarEventBossStage);
  // Pairs are added to what list A already holds; sub-code 126 frees them one at a time, and 124
  // or 127 empties the whole list.
  router.Register(kMarkA, [](Tqe_StageCtrl&, std::string_view body) {
    BarState* s = BarEventBar();
    BarEventForEachPair(body, [s](std::uint8_t first, std::uint8_t second) {
      if (s != nullptr) MarkPair(s->Marks[BarState::A], first, second);
    });
  });
  router.Register(kFreeA, [](Tqe_StageCtrl&, std::string_view body) {
    BodyCursor in(body);
    const std::uint8_t first = in.Byte();
    const std::uint8_t second = in.Byte();
    if (BarState* s = BarEventBar()) FreePair(s->Marks[BarState::A], first, second);
  });
  router.Register(kMarkB, [](Tqe_StageCtrl&, std::string_view body) { BarEventMarkOne(body, BarState::B, true); });
  router.Register(kMarkC, [](Tqe_StageCtrl&, std::string_view body) { BarEventMarkOne(body, BarState::C, false); });
  // BossStage is kept, so GuardedCellsOf still reports the last stage as its mode, with armed at 0
  // and the time of this message as startMs.
  router.Register(kBossEnd, [](Tqe_StageCtrl&, std::string_view) {
    BarState* s = BarEventBar();
    if (s == nullptr) return;
    BarEventEmptyList(*s, BarState::B);
    s->EndTime = FrameClock;
    s->BossRunning = 0;
  });
  // The handlers capture a view of the text, not a copy. That holds because the table is constexpr
  // at namespace scope and outlives them.
  for (const BarEventText& a : kAnnouncements)
    router.Register(a.subCode, [text = a.text](Tqe_StageCtrl&, std::string_view) {
      if (BarState* s = BarEventBar()) BarEventAnnounce(*s, text);
    });
  router.Register(kZoneOne, [](Tqe_StageCtrl&, std::string_view body) { BarEventZoneMarks(body, 1); });
  router.Register(kZoneTwo, [](Tqe_StageCtrl&, std::string_view body) { BarEventZoneMarks(body, 2); });
  // ZoneState is not cleared with the list, so the controlBarEventState port goes on returning the
  // last zone.
  router.Register(kZoneClear, [](Tqe_StageCtrl&, std::string_view) {
    BarState* s = BarEventBar();
    if (s == nullptr) return;
    BarEventEmptyList(*s, BarState::D);
    s->ZoneKind = 0;
    BarEventAnnounce(*s, kZoneClearText);
  });
  router.Register(kStageTime, [](Tqe_StageCtrl&, std::string_view) {
    if (BarState* s = BarEventBar()) s->StageTime = FrameClock;
  });
  for (const BarEventText& n : kBossNotices)
    router.Register(n.subCode, [text = n.text](Tqe_StageCtrl&, std::string_view) { Notice(text, 1); });
  router.Register(kMiniGame, BarEventMiniGame);
  router.Register(kBossInvincible, [](Tqe_StageCtrl&, std::string_view) {
    Notice(Bytes(kInvincibleBoss) + Bytes("无敌开始"_gbk), 1);
  });
  router.Register(kBossInvincibleEnd, [](Tqe_StageCtrl&, std::string_view) {
    Notice(Bytes(kInvincibleBoss) + Bytes("无敌时间结束"_gbk), 1);
  });
}

}  // namespace

GuardedCellLists GuardedCellsOf(const ControlBarEventState& state) {
  GuardedCellLists cells;
  // The position in this array is the index in the result: lists[0] takes B and lists[3] takes A.
  // Following the enum's own order would hand the battle different lists.
  static constexpr BarState::List kPortOrder[] = {BarState::B, BarState::C, BarState::D, BarState::A};
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t i = 0; i < BarState::kMarks; ++i) {
      const BarState::Mark& m = state.Marks[kPortOrder[k]][i];
      cells.lists[k][i] = {m.first, m.second, m.flag};
    }
  cells.mode = state.BossStage;
  cells.armed = state.BossRunning;
  cells.startMs = state.EndTime;
  return cells;
}

void RegisterEventStateSubCodes(SubCodeRouter& router) {
  RegisterControlBarSubCodes(router);
  RegisterRunningBattleSubCodes(router);
  BattlePorts& ports = BattlePortSet();
  // The bar is looked up in the call, not captured, so a bar that is made or removed after
  // registration is followed.
  ports.guardedCells = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr ? GuardedCellsOf(bar->EventState) : GuardedCellLists{};
  };
  // The cell highlights of battle kind 14 show the marked cells of the bar's lists, in the
  // colour of the zone's state (1 or 2 as the zone marks set it). A pair names (row, column),
  // so the cell of row y, column x is asked as (x, y).
  ports.isEventCell = [](int y, int x) { return TGU::IsGuardedCell(x, y); };
  ports.controlBarEventState = []() -> std::uint8_t {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr ? bar->EventState.ZoneState : 0;
  };
  // Participant 0 is left out: ids[0] comes from Participants[1] and ids[2] from Participants[3].
  // Without a stage the three ids are 0.
  ports.kind28Ids = [] {
    std::array<std::int32_t, 3> ids{};
    if (const Tqe_StageCtrl* stage = StageCtrl())
      for (std::size_t k = 0; k < 3; ++k) ids[k] = stage->Families.Participants[k + 1].Id;
    return ids;
  };
  ControlFormServices().runningBattle = []() -> std::optional<ControlBarBattle> {
    // An empty optional means that no battle runs, which differs from a battle whose counts are
    // all 0.
    const TGU_Fight* fight = BattleState();
    if (fight == nullptr) return std::nullopt;
    ControlBarBattle battle;
    battle.kind = fight->BattleKind;
    battle.event = fight->BattleArg;
    // Kind and event come from the fight, the counts from the battle control, and the contest
    // records from the role. Without a role the contest fields keep their defaults.
    const TGU& ctrl = BattleCtrl();
    battle.kills = ctrl.KillCount;
    battle.escaped = ctrl.EscortedCount;
    battle.villagersKilled = ctrl.VillagersKilled;
    battle.torches = ctrl.TorchCount;
    battle.campScores = ctrl.ContestScores;
    if (const Tqe_Role* role = Role()) {
      battle.contestKills = role->Events.ContestKills;
      for (std::size_t p = 0; p < battle.bestKills.size(); ++p)
        battle.bestKills[p] = {role->Events.BestKills[p].Name, role->Events.BestKills[p].Value};
    }
    return battle;
  };
  ports.commandFormMode = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr ? static_cast<int>(menu->BattleMode) : 0;
  };
}

}  // namespace xv
