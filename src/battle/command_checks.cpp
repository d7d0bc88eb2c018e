/*
 * Decides whether the player's fighter, Side1[0], may carry out the command in Current.ActionCode.
 * CanDoAction runs its rules in a fixed order, and the first one that settles the matter returns,
 * so an early pass skips every later rule. A refusal usually leaves a note line for the player,
 * while some return false without one. The call is more than a query: on some paths it flips
 * ShowToggle, clears Current.ActionSub or queues a mode request.
 */
#include <string>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/gu_fight.h"
#include "battle/skill_tables.h"
#include "battle/special_cells.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"
#include "core/text_tables_martial.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kCheckSpectator = 6;
constexpr std::uint8_t kCheckModeSwitchCode = 0x31, kCheckModeSwitchSub = 0x97;

// The command code (first) and a set of codes written as ranges.
bool CheckIn(int command, std::initializer_list<std::pair<int, int>> ranges) {
  // Both ends of a range count, so a single code is written twice, as in {27, 27}.
  for (const auto& [low, high] : ranges)
    if (command >= low && command <= high) return true;
  return false;
}

// A port that was not set counts as false.
bool CheckPort(const std::function<bool()>& port) { return port && port(); }

// 1706 to 1715 count, then 1717 and 1718; 1716 between them does not.
bool CheckContestMap(std::int32_t map) { return (map >= 1706 && map <= 1715) || map == 1717 || map == 1718; }

// Gives 0 without the port, which CheckContestMap takes as no contest map.
std::int32_t CheckMapId() {
  const auto& port = BattlePortSet().ownMapId;
  return port ? port() : 0;
}

void CheckNote(const std::string& text) {
  if (text.empty()) return;
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

bool CheckFirearm(std::uint16_t weapon) { return weapon >= 14901 && weapon <= 14911; }

}  // namespace

// The result is 0 for other battle kinds and for troop types missing from the tables. None of the
// class rules in CanDoAction match 0, so such a fighter meets no class limit.
int TroopClass(std::uint8_t battleKind, std::uint8_t troopType) {
  if (battleKind == 11 && NpcMartials.Contains(troopType)) return NpcMartials[troopType].group;
  if (battleKind == 13 && EminentFights.Contains(troopType)) return EminentFights[troopType].kind;
  return 0;
}

bool CanDoAction(TGU_Fight& f) {
  const int command = f.Current.ActionCode;
  // Must come first, because the command is later used as an index into the buttons, the effect
  // flags and the text tables.
  if (command >= kCommandCodes) throw RangeError("command checks: command above 34");
  BattlePorts& ports = BattlePortSet();
  Human& self = f.Side1[0];
  const Tqe_Role* role = Role();
  std::string text;
  const auto refuse = [&] {
    // CheckNote drops an empty text, so only a refusal with words shows anything.
    CheckNote(text);
    return false;
  };
  const auto refuseWith = [&](std::string_view t) {
    text = std::string(t);
    return refuse();
  };

  // 1..5: the rules before the battle kind's.
  if (f.SelfRole == kCheckSpectator) return refuseWith("观战中无法使用"_gbk);
  if (f.PuppetItem != 0 && CheckIn(command, {{4, 6}, {16, 17}, {19, 20}}))
    return refuseWith("绝学泥偶效用仍在,不得使用此指令"_gbk);
  // Applies once there is an outcome and the fighter is down to 1 hit point or less; with 2 left
  // the commands still go on to the later rules.
  if (f.BattleLimits[0][kOutcomeRuleOffset] == 1 && f.OutcomeCode != 0 && self.Hp <= 1 &&
      CheckIn(command, {{2, 9}, {27, 27}}))
    return refuseWith("胜败已定,无法使用此功能"_gbk);
  // Both display codes end here with false and no note. Only the first one changes anything,
  // flipping ShowToggle on each call.
  if (OnKillCountMap() && (command == kCommandDisplay1750 || command == kCommandDisplay1751)) {
    if (command == kCommandDisplay1750) f.ShowToggle = f.ShowToggle ? 0 : 1;
    return false;
  }
  // With one of these items in use the command passes at once, before the battle kind, inner force
  // and status rules are looked at.
  switch (self.UseItem) {
    case 28267: case 28268: case 28271: case 28272: case 28331: case 30004: return true;
    default: break;
  }

  // 6: by battle kind.
  switch (f.BattleKind) {
    case 5:
      if (self.Kind5Role == 1 || self.Kind5Role == 2) return true;
      break;
    case 10:
      if (command == kCommandHiddenWeapon && CheckContestMap(CheckMapId())) return false;
      break;
    case 11:
    case 13: {
      // Class 0 passes the three class tests below. Command 3 is left to classes 1 and 2, command
      // 4 to 3, 4 and 5, and command 6 to class 6.
      const int troop = TroopClass(f.BattleKind, self.TroopType);
      if (command == 3 && troop >= 3 && troop <= 6) text = "只有攻击型,防御型角色可以使用"_gbk;
      if (command == 4 && (troop == 1 || troop == 2 || troop == 6)) text = "只有暗器型角色可以使用"_gbk;
      if (command == 6 && troop >= 1 && troop <= 5) text = "只有医疗型角色可以使用"_gbk;
      // Kind 11 asks for any Mp above 0 and kind 13 for at least 10, so 9 is enough in the first
      // and too little in the second. A class refusal already set keeps its own text.
      const bool noForce = f.BattleKind == 11 ? self.Mp <= 0 : self.Mp < 10;
      if (text.empty() && noForce && command >= 3 && command <= 6) text = "内力不足,无法使用"_gbk;
      if (command == kCommandUltimate) text = "无法使用绝学"_gbk;
      if (!text.empty()) return refuse();
      break;
    }
    case 14:
      if (f.BattleArg == 211400) {
        // Code 14 is left out of the ranges and so gets past this line, but the control bar flag
        // can still stop it. Both refusals are silent.
        if (CheckIn(command, {{2, 13}, {15, 21}, {27, 27}})) return false;
        if (ports.controlBarBattleFlag && ports.controlBarBattleFlag() == 1) return false;
      }
      break;
    case kBattlegroundKind:
      return true;
    case 23:
    case 31:
      if (command == kCommandHiddenWeapon || command == kCommandFormation) return false;
      break;
    case 26: {
      if (command == kCommandModeSwitch) {
        // The mode steps 0, 1, 2 and back to 0: a current 2 becomes 3 and is wrapped. The new mode
        // goes out as the third byte of the request, and false is returned because nothing is left
        // to carry out.
        int mode = (ports.commandFormMode ? ports.commandFormMode() : 0) + 1;
        if (mode >= 3) mode = 0;
        QueueRequest(std::string{static_cast<char>(kCheckModeSwitchCode), static_cast<char>(kCheckModeSwitchSub),
                                 static_cast<char>(mode)});
        return false;
      }
      // On a barred cell walking is the one command that goes on to the later rules.
      if (IsBarredCellC(f, self.CellY, self.CellX) && command != kCommandWalk) return false;
      break;
    }
    default:
      break;
  }

  // 7: the big battles.
  if (f.IsBigBattle()) {
    if (f.HqBattleOver && CheckIn(command, {{2, 5}, {10, 10}, {12, 12}, {16, 20}, {27, 27}}))
      return refuseWith("总坛攻防结束,胜败已定,无法使用此功能"_gbk);
    if (InSafeZone(f, self.CellY)) {
      if (CheckIn(command, {{2, 5}, {19, 20}, {27, 27}})) text = "安全区域中无法攻击"_gbk;
      if (command == kCommandFormation) text = "安全区域内无法布阵"_gbk;
      // Clearing ActionSub drops the chosen sub-action along with the refusal, so it does not
      // linger in Current.
      if (command == kCommandInnerForce && f.Current.ActionSub >= 4 && f.Current.ActionSub <= 6) {
        text = "安全区域中无法攻击"_gbk;
        f.Current.ActionSub = 0;
      }
      if (!text.empty()) return refuse();
    }
  }

  // 8: per command.
  const std::int32_t jing = role ? role->Jing : 0, maxJing = role ? role->MaxJing : 0;
  const std::int32_t shen = role ? role->Shen : 0, maxShen = role ? role->MaxShen : 0;
  switch (command) {
    case kCommandHiddenWeapon:
      if (f.BattleKind == 10 && CheckContestMap(CheckMapId())) return false;
      break;
    case kCommandPoison:
      // The divisions are whole-number ones. With a maximum of 300 the limit is 300 / 13 = 23, so
      // 22 is refused; with a maximum of 130 it is only 10 and the floor of 20 decides.
      if (jing < maxJing / 13 || shen < maxShen / 13 || jing < 20 || shen < 20) text = "精或神不足,无法使用"_gbk;
      break;
    case kCommandMedicine:
      if (jing < maxJing / 6 || shen < maxShen / 6) text = "精或神不足,无法使用"_gbk;
      break;
    case kCommandDodge:
      if (f.IsBigBattle() && self.HoldsTally) text = "持有虎符无法闪躲"_gbk;
      break;
    case kCommandRest:
      if (self.StatusCounter(kStatusBleeding) != 0) text = "流血状态无法使用"_gbk;
      break;
    case kCommandAutomatic:
      if (f.BattleKind == 5 || f.BattleKind == 11 || f.BattleKind == 13) text = AutoFightRefusals[f.BattleKind];
      break;
    case kCommandFormation: {
      TableStructure& button = f.Button(kCommandFormation);
      const std::int32_t art = button.Art(button.Count).ArtId;
      // A set formation is stored as its art number times 100 plus 1, so art 12 matches 1201.
      if (art * 100 + 1 == self.FormationArt) {
        text = "布阵己经完成"_gbk;
      } else if (f.FormationRule && self.FormationArt == 0) {
        // Looks for a formation already set by someone of the same camp. The fighter's own slot
        // cannot match, since this branch needs its FormationArt to be 0.
        for (int i = 0; i < f.Side1Count && i < kSideSlots; ++i) {
          const Human& h = f.Side1[static_cast<std::size_t>(i)];
          if (h.Camp == self.Camp && h.FormationArt != 0) {
            text = "此阵营己经有人布阵"_gbk;
            break;
          }
        }
      }
      break;
    }
    case kCommandMercenary:
      if (!ports.ownMercenaryCount || ports.ownMercenaryCount() <= 0) return refuseWith("你没有携带佣兵"_gbk);
      break;
    case kCommandSectSkillLast:
      return false;
    case kCommandUltimate: {
      TableStructure& button = f.Button(kCommandUltimate);
      const WugonRd& art = button.Art(button.Count);
      // The returned text is the refusal; an empty one lets the command go on.
      text = CheckSpecialArtCost(art.ArtId, art.Level);
      break;
    }
    case 30: case 31: case 32: case 33:
      if (f.EffectActive[static_cast<std::size_t>(command)]) text = "功效尚未结束无法使用"_gbk;
      break;
    default:
      break;
  }

  // 9..11: inner force and the empty lists.
  const std::int32_t force = role ? role->InnerForce : 0;
  // Replaces any text set by the per-command rules. Lightness needs at least 5, so a force of 4 is
  // still too little for it.
  if (CheckIn(command, {{3, 4}, {17, 19}}) && (force <= 0 || (command == kCommandLightness && force < 5)))
    text = "内力不足,无法使用"_gbk;
  // An empty list takes the command's own table text, again in place of an earlier one. In kind 10
  // a hint about the permitted arts is added, except for formations.
  if (CheckIn(command, {{3, 6}, {16, 19}, {27, 27}}) && f.Button(command).Count == 0) {
    text = CommandNotReadyTexts[command];
    if (command != kCommandFormation && !text.empty() && f.BattleKind == 10) text += ",门派比武须用限用武功"_gbk;
  }
  // Takes back refusals collected so far. In kind 11, command 3 with no InnerForce gets a text
  // above and loses it here, as that kind has already tested Mp instead. A firearm does the same
  // for commands 3 and 19.
  if (!text.empty() && CheckIn(command, {{3, 4}, {6, 6}, {19, 19}, {27, 27}})) {
    if (f.BattleKind == 11 || f.BattleKind == 13 || f.BattleKind == 15) text.clear();
    else if ((command == 3 || command == 19) && CheckFirearm(self.WeaponItem)) text.clear();
    else if (command == kCommandUltimate && !HasSpecialArt(f)) text.clear();
  }
  if (!text.empty()) return refuse();

  // 12..14: the fighter's state.
  if (self.StatusCounter(kStatusParalysis)) text = "麻痹状态下无法使用"_gbk;
  else if (self.StatusCounter(kStatusComa)) text = "昏迷状态下无法使用"_gbk;
  else if (self.StatusCounter(kStatusConfusion)) text = "混乱状态下无法使用"_gbk;
  // Only one state is named, paralysis before coma before confusion. With ownQuietFlag set these
  // commands are refused without a note.
  if (!text.empty() && CheckIn(command, {{2, 9}, {16, 20}, {27, 27}})) {
    if (CheckPort(ports.ownQuietFlag)) return false;
    return refuse();
  }
  // The four tests below are separate, so when several match, the text of the last one is shown.
  if (self.StatusCounter(kStatusInternalInjury) && CheckIn(command, {{3, 3}, {9, 9}, {27, 27}}))
    text = "内伤状态无法使用"_gbk;
  if (self.StatusCounter(kStatusQiDeviation) && CheckIn(command, {{3, 3}, {9, 9}, {17, 17}, {27, 27}}))
    text = "走火入魔状态无法使用"_gbk;
  if (self.StatusCounter(kStatusSealedPoints) && CheckIn(command, {{2, 9}, {16, 16}, {18, 20}, {27, 27}}))
    text = "封穴状态下无法使用"_gbk;
  // The fracture counter has to exceed 150; at exactly 150 the command is not stopped by it.
  if (self.StatusCounter(kStatusFracture) > 150 && CheckIn(command, {{2, 4}, {6, 6}, {16, 19}, {27, 27}}))
    text = "骨折状态无法使用"_gbk;
  if (!text.empty()) return refuse();
  return true;
}

}  // namespace xv
