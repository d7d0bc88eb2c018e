/*
 * Turns the selected command of the player's fighter, Side1[0] throughout, into a prepared attack,
 * a marked range or a message. DoAction runs its guards, sets ActionCode, asks CanDoAction and
 * then either opens the command's list or carries the command out; ChooseListEntry continues a
 * listed command from ActionCode and the chosen entry. Attack commands fill art, level, shape and
 * reach and mark cells, so the blow still waits for a target, while rest, stances and flight end
 * the action at once through the endAction port. A helper that returns false makes DoAction skip
 * the marks and the view at its end.
 */
#include "battle/battle_actions.h"

#include <string>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/distance_fields.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "battle/skill_tables.h"
#include "battle/special_cells.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"
#include "messages/rule_checks.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// The SelfRole for which a cancelled or refused choice leaves ActionEnded unset.
constexpr std::uint8_t kActionsSpectator = 6;
// Codes for SendBattleCommand: 222 reports the fighter's stance, 249 asks to flee.
constexpr std::uint8_t kActionsReportAction = 222, kActionsFlee = 249;
constexpr char kActionsContestCode = static_cast<char>(0x9B);
constexpr std::int32_t kActionsSide2Base = 100000000;

void ActionsNote(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

// Both ends are included. The ammunition test in ActionsArtAttack covers only items up to 14908,
// so 14909..14911 shoot without a count of rounds.
bool ActionsFirearm(std::uint16_t weapon) { return weapon >= 14901 && weapon <= 14911; }

// False when the port is not installed, which also turns off the firearm rules that depend on it.
bool ActionsOwnFighter(const Human& h) {
  const auto& port = BattlePortSet().ownCharacterId;
  return port && h.Id == port();
}

void ActionsEnd(bool count) {
  if (const auto& end = BattlePortSet().endAction) end(count);
}

// ListDepth is not reset here, because the callers refuse before DoAction has raised it;
// ChooseListEntry, which runs with a list open, resets it itself.
void ActionsRefused(TGU_Fight& f) {
  f.CancelContinuous();
  f.Current.ActionCode = 0;
  f.Current.RepeatArmed = 0;
}

// FillReach works from the fighter's current shape and reach, so both must be final before this is
// called, and it has to run before the two marking passes.
void ActionsMarkTargets(TGU_Fight& f) {
  Human& h = f.Side1[0];
  FillReach(f, h.CellY, h.CellX, h.Camp, static_cast<std::uint8_t>(h.AttackShape), h.Reach);
  MarkCommandRange(f, 2, 0);
  MarkCommandRange(f, 5, 0);
}

// DoAction gets this far only when the button has at most one entry, so Count names that entry, or
// entry 0 of an empty table.
std::int32_t ActionsButtonArt(TGU_Fight& f, int command) {
  TableStructure& b = f.Button(command);
  return b.Art(b.Count).ArtId;
}

// Falls back to stage 1 without a manager, so the composed id does not end in 00, which
// CmdDeclareOwnAttack would replace with the weapon's plain attack.
int ActionsOwnStage(std::int32_t art) {
  const TLF_KFManager* kf = KFManager();
  return kf ? kf->OwnSkillForm(art) : 1;
}

// The range is tested before the cast to 16 bits; otherwise art 65537 would be looked up as art 1.
// No role or an id out of range gives level 0.
int ActionsOwnLevel(std::int32_t art) {
  const Tqe_Role* role = Role();
  return role && art >= 0 && art <= 0xFFFF ? role->SkillLevel(static_cast<std::uint16_t>(art)) : 0;
}

// A refusal in the command's own rules: its reason shown, the command dropped like one the checks
// refused, and the turn's tail (marks, view) skipped.
bool ActionsRefuse(TGU_Fight& f, std::string_view text) {
  if (!text.empty()) ActionsNote(text);
  ActionsRefused(f);
  return false;
}

// Commands 3 and 27 outside battle kind 15; false when refused.
bool ActionsArtAttack(TGU_Fight& f, int command) {
  Human& h = f.Side1[0];
  BattlePorts& ports = BattlePortSet();
  if (ActionsOwnFighter(h) && h.Id < kActionsSide2Base && ActionsFirearm(h.WeaponItem) && f.GunStates1[0]) {
    KTime& gun = *f.GunStates1[0];
    // With ReloadSeconds 3 a shot is refused up to and including 3000 ms after the interval began.
    // A timer marked Idle skips the test.
    if (!gun.Idle && gun.ElapsedMs() <= static_cast<std::uint64_t>(gun.ReloadSeconds) * 1000) {
      return ActionsRefuse(f, "火枪准备中"_gbk);
    }
    gun.Idle = true;
    gun.BeginInterval();
    const std::uint16_t ammo = ports.ownGunAmmo ? ports.ownGunAmmo() : 0;
    // The rounds are the low byte divided by four: 11 means 2 rounds, and 3 or less means none.
    if (h.WeaponItem <= 14908 && ((ammo & 0xFF) >> 2) == 0) {
      return ActionsRefuse(f, "已无弹药,请装填.."_gbk);
    }
    h.GunReady = 0;
  }
  const std::int32_t a = ActionsButtonArt(f, command);
  // The battleground does not take the art from the button: ArtId stays as it is and the level is
  // fixed at 200.
  if (f.BattleKind == kBattlegroundKind) {
    if (h.ArtId == 801201) {
      h.AttackShape = 8;
      h.Spread = 1;
    }
    h.ArtLevel = 200;
  } else {
    // The last two digits carry the stage, so art 5501 at stage 3 becomes 550103, and ArtId / 100
    // gives the art back.
    h.ArtId = a * 100 + ActionsOwnStage(a);
    h.ArtLevel = static_cast<std::uint16_t>(ActionsOwnLevel(a));
  }
  // A learned ultimate replaces its stage with a random one from a band set by level. At level 190
  // the band is 1: a five-stage art starts at 11, so a draw of 2 gives stage 13, while a
  // three-stage art starts at 7. The highest band starts at 6 or 4, not at the largest number.
  if (command == kCommandUltimate && h.ArtLevel > 0) {
    const bool fiveBands = (a >= 5500 && a <= 5505) || a == 5507 || a == 5509 || a == 5510 || (a >= 5521 && a <= 5529);
    if (fiveBands || a == 5508) {
      const int band = h.ArtLevel < 180 ? 0 : h.ArtLevel < 200 ? 1 : 2;
      static constexpr int kFiveFirst[3] = {1, 11, 6};
      static constexpr int kThreeFirst[3] = {1, 7, 4};
      const int first = fiveBands ? kFiveFirst[band] : kThreeFirst[band];
      const int r = first + BattleCtrl().Random(fiveBands ? 5 : 3);
      h.ArtId = a * 100 + r;
    }
  }
  // These two roles strike with one fixed attack whichever button was pressed: reach and spread 2
  // at level 10 for role 1, 8 at level 300 for role 2.
  if (f.BattleKind == 5 && (h.Kind5Role == 1 || h.Kind5Role == 2)) {
    h.ArtId = 100601;
    h.AttackShape = 1;
    h.Reach = h.Spread = h.Kind5Role == 1 ? 2 : 8;
    h.ArtLevel = h.Kind5Role == 1 ? 10 : 300;
  }
  RunBattlePort(ports.useFormationArt);
  SetupAttack(f, false, 0);
  // The item's shape, reach and spread have to be written after SetupAttack, which fills the same
  // fields and would overwrite them.
  switch (h.UseItem) {
    case 28267: case 28268: case 28271: case 28272: case 28331:
      h.ArtId = 801001;
      h.AttackShape = 8;
      h.Reach = 2;
      h.Spread = 1;
      break;
    case 30004:
      h.ArtId = 801001;
      h.AttackShape = 5;
      h.Reach = 8;
      h.Spread = 4;
      break;
    default:
      break;
  }
  // Repeats the values set before SetupAttack, in case that call changed them, so that the marking
  // below uses them.
  if (f.BattleKind == kBattlegroundKind && h.ArtId == 801201) {
    h.AttackShape = 8;
    h.Spread = 1;
    h.ArtLevel = 200;
  }
  ActionsMarkTargets(f);
  return true;
}

// False when refused.
bool ActionsFlee(TGU_Fight& f) {
  if (f.IsEscortRobbery()) return ActionsRefuse(f, "你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!"_gbk);
  BattlePorts& ports = BattlePortSet();
  Human& h = f.Side1[0];
  const std::int32_t ownId = ports.ownCharacterId ? ports.ownCharacterId() : 0;
  const bool own = h.Kind == ownId;
  const int x = h.CellX, y = h.CellY;
  const auto notExit = [] { ActionsNote("此处非逃离点"_gbk); };
  const std::uint8_t kind = f.BattleKind;
  // This contest has two fixed exits, column 32 row 27 and column 20 row 26, and its flight goes
  // out as a queued request instead of battle command 249.
  if (kind == 13 && f.BattleArg != 9601 && own) {
    if ((x == 32 && y == 27) || (x == 20 && y == 26)) QueueRequest(std::string{kActionsContestCode, 0x1B});
    else notExit();
  } else if ((kind == 23 || kind == 24 || kind == 25 || kind == 28 || kind == 29 || kind == 31) && own) {
    if (IsExitMarkCell(f, y, x) || IsTeleportOrEscapeCell(y, x, kind, 2)) SendBattleCommand(kActionsFlee, 0, 0);
    else notExit();
  } else {
    const Tqe_Role* role = Role();
    const std::uint16_t lightArt = role ? role->EquippedArts[7] : 0;
    const bool worn = ports.ownFleeItemWorn && ports.ownFleeItemWorn();
    // An exit cell is needed only by a fighter without the worn item and with the art in slot 7
    // below level 20; either of those lets the player flee from any cell.
    if (f.Ground(y, x).ExitCell == 1 || worn || ActionsOwnLevel(lightArt) >= 20) SendBattleCommand(kActionsFlee, 0, 0);
    else notExit();
  }
  // The action ends here even when the player was only told that the cell is no exit.
  ActionsEnd(true);
  h.Stance = 0;
  return true;
}

// The stance must be set before the command is sent, because report 222 reads it from the fighter.
void ActionsLasting(TGU_Fight& f, std::uint8_t stance) {
  f.Side1[0].Stance = stance;
  SendBattleCommand(kActionsReportAction, 0, 0);
  ActionsEnd(true);
}

// False when refused (the arena's refusal is shown on its own map and not to the assistant).
bool ActionsRest(TGU_Fight& f, bool showRefusal) {
  // The refusal carries an empty text, and so stays silent, unless the player is on map 2807 and
  // the caller wants refusals shown.
  if (f.BattleKind == 12 && f.SelfRole == 3 && f.BattleArg == 100) {
    const auto& map = BattlePortSet().ownMapId;
    const bool shown = map && map() == 2807 && showRefusal;
    return ActionsRefuse(f, shown ? std::string_view("生死擂台无法休息"_gbk) : std::string_view());
  }
  // Either value below a fifth of its maximum forbids rest: 30 of 200 is 0.15 and is refused, 40
  // of 200 is allowed. A missing role or a maximum of 0 counts as 0 and is refused too.
  if (f.BattleKind != 11 && f.BattleKind != 13 && f.BattleKind != 15) {
    const Tqe_Role* role = Role();
    const double jing = role && role->MaxJing ? static_cast<double>(role->Jing) / role->MaxJing : 0.0;
    const double shen = role && role->MaxShen ? static_cast<double>(role->Shen) / role->MaxShen : 0.0;
    if (jing < 0.2 || shen < 0.2) return ActionsRefuse(f, "精或神不足无法休息"_gbk);
  }
  ActionsLasting(f, kCommandRest);
  return true;
}

// Steps 9 and 10; false when the command returned before the tail.
bool ActionsCarryOut(TGU_Fight& f, int command, bool showRefusal) {
  Human& h = f.Side1[0];
  BattlePorts& ports = BattlePortSet();
  switch (command) {
    case kCommandWalk:
      ShowMoveRange(f);
      break;
    case kCommandAttack:
      h.ArtId = NormalAttackArt(false, h.WeaponItem);
      FillReach(f, h.CellY, h.CellX, h.Camp, 7, 2);
      h.Reach = 2;
      h.Spread = 0;
      MarkCommandRange(f, 2, 0);
      MarkCommandRange(f, 5, 0);
      break;
    case kCommandArtAttack:
    case kCommandUltimate:
      // In kind 15 false does not always mean refused: outside the safe zone the request has been
      // queued and there is nothing left to aim.
      if (f.BattleKind == 15) {
        if (!InSafeZone(f, h.CellY)) {
          QueueRequest(std::string{kActionsContestCode, 0x23, static_cast<char>(h.CellY), static_cast<char>(h.CellX)});
          ReleaseUsedItem(f);
          return false;
        }
        return ActionsRefuse(f, "安全区域范围攻击无效"_gbk);
      }
      if (!ActionsArtAttack(f, command)) return false;
      break;
    case kCommandHiddenWeapon: {
      if (f.BattleKind == 15) {
        QueueRequest(std::string{kActionsContestCode, 0x25});
        ReleaseUsedItem(f);
        return false;
      }
      h.UseItemCount = 1;
      const std::int32_t art = ActionsButtonArt(f, command);
      const bool troopKind = f.BattleKind == 11 || f.BattleKind == 13;
      // Kinds 11 and 13 throw without looking for a weapon item first; elsewhere a failed search
      // drops the command.
      if (!troopKind && !PrepareHiddenWeapon(f, art)) {
        ActionsRefused(f);
        return false;
      }
      PrepareArtAttack(f, art);
      const bool alt = f.BattleKind == 5 || troopKind || f.BattleKind == 15;
      // These two arts get their distances from FillStepReach, so the cells are filled and marked
      // again over what PrepareArtAttack left.
      if (alt && (art == 3941 || art == 3942)) {
        FillStepReach(f, h.CellY, h.CellX, h.Camp, static_cast<std::uint8_t>(h.AttackShape), h.Reach);
        MarkCommandRange(f, 2, 0);
        MarkCommandRange(f, 5, 0);
      }
      break;
    }
    case kCommandSealing:
      if (ActionsOwnFighter(h) && h.WeaponItem >= 14901 && h.WeaponItem <= 14908) return false;
      PrepareArtAttack(f, ActionsButtonArt(f, command));
      break;
    case kCommandPoison:
    case kCommandMedicine:
      PrepareArtAttack(f, ActionsButtonArt(f, command));
      break;
    case kCommandArt3899:
      // The level is fixed at 5, which is why PrepareArtAttack, with its lookup of the learned
      // level, is not used.
      h.ArtId = 3899 * 100 + ActionsOwnStage(3899);
      h.ArtLevel = 5;
      SetupAttack(f, false, 0);
      ActionsMarkTargets(f);
      break;
    case kCommandStance:
    case kCommandDodge:
      ActionsLasting(f, static_cast<std::uint8_t>(command));
      break;
    case kCommandRest:
      if (!ActionsRest(f, showRefusal)) return false;
      break;
    case kCommandFlee:
      if (!ActionsFlee(f)) return false;
      break;
    case kCommandAutomatic:
      h.Stance = kCommandAutomatic;
      f.AutoMode = 1;
      SendBattleCommand(kActionsReportAction, 0, 0);
      ActionsEnd(true);
      ActionsNote("自动功能开启"_gbk);
      break;
    case kCommandSystemButton2:
      if (Tqe_Role* role = Role()) role->CompactItemLists();
      // DoAction has just cleared this flag, so it has to be set here, after that.
      f.Current.RepeatBlocked = 1;
      if (ports.clickSystemButton) ports.clickSystemButton(2);
      break;
    case kCommandSystemButton0:
    case kCommandSystemButton4:
    case kCommandSystemButton1: {
      const int id = command == kCommandSystemButton0 ? 0 : command == kCommandSystemButton4 ? 4 : 1;
      if (ports.clickSystemButton) ports.clickSystemButton(id);
      break;
    }
    case kCommandFormation:
      RunBattlePort(ports.placeFormation);
      break;
    case kCommandLightness:
      ComputeLightnessRange(f);
      ShowMoveRange(f);
      break;
    case 22: case 23: case 24: case 25:
      return false;
    case 30: case 31: case 32: case 33: {
      h.Stance = static_cast<std::uint8_t>(command);
      const Tqe_Role* role = Role();
      const std::uint16_t weapon = role ? role->Equipment[5].ItemId : 0;
      // Commands 30..33 are sent as 1..4; a weapon of neither family sends nothing, but the action
      // still ends.
      const char n = static_cast<char>(command - 29);
      if (IsAncientWeaponItem(weapon)) QueueRequest(std::string{0x31, 0x73, n});
      else if (IsAttributeWeaponItem(weapon)) QueueRequest(std::string{0x31, 0x37, n});
      ActionsEnd(true);
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace

// Expects the bare art number and adds the stage itself. Art and level must be in place before
// SetupAttack derives the attack from them, and marking comes last because it uses the resulting
// shape and reach.
void PrepareArtAttack(TGU_Fight& f, std::int32_t art) {
  Human& h = f.Side1[0];
  h.ArtId = art * 100 + ActionsOwnStage(art);
  h.ArtLevel = static_cast<std::uint16_t>(ActionsOwnLevel(art));
  SetupAttack(f, false, 0);
  ActionsMarkTargets(f);
}

// Reads ActionCode, not the selected command, so DoAction must have stored it; with any other
// command nothing is marked.
void ShowMoveRange(TGU_Fight& f) {
  Human& h = f.Side1[0];
  const int command = f.Current.ActionCode;
  if (command == kCommandWalk) {
    FillMoveCost(f, h.CellY, h.CellX, h.Camp, 0, h.MovePoints);
    MarkCommandRange(f, 1, 0);
  } else if (command == kCommandLightness) {
    FillMoveCost(f, h.CellY, h.CellX, h.Camp, 1, h.MovePoints);
    MarkCommandRange(f, 8, 0);
  }
}

// Clears the three-part press, move and start flags together with the pending item, so that no
// half-finished step carries over into the next command.
void CancelAction(TGU_Fight& f) {
  f.ActionPressed = {};
  f.MoveRequested = {};
  f.ActionStarted = {};
  if (f.SelfRole != kActionsSpectator) f.ActionEnded = 1;
  f.Current.ActionCode = 0;
  f.Current.ListDepth = 0;
  MarkCommandRange(f, 3, 0);
  f.PendingItemId = 0;
  RunBattlePort(BattlePortSet().clearBattleTarget);
}

void DoAction(TGU_Fight& f, bool showRefusal) {
  Human& h = f.Side1[0];
  const int selected = f.Current.SelectedCommand;
  if (selected >= kCommandCodes) throw RangeError("do action: command above 34");
  f.ActionStarted[0] = 1;
  // In a special battle a command needs ActionsAllowed, which sending an armed message uses up;
  // commands 12..15 are exempt.
  if (IsSpecialBattleOn() && !(selected >= 12 && selected <= 15) && !h.ActionsAllowed) return;
  if (h.SectPoints == 50) h.SectCharging = 0;
  bool firearmShot = false;
  if (ActionsOwnFighter(h) && ActionsFirearm(h.WeaponItem)) {
    if (selected == kCommandArtAttack) {
      h.SectCharging = 0;
      firearmShot = true;
    } else if (selected == kCommandAttack) {
      ActionsNote("火枪,无法用于(一般攻击)"_gbk);
      return;
    }
  }
  if (h.SectCharging && !firearmShot) {
    ActionsNote("门技集气状态中.."_gbk);
    return;
  }
  if (f.BattleKind == kBattlegroundKind && selected >= 12 && selected <= 33) return;
  // CanDoAction judges ActionCode, so it is stored first and cleared again on refusal.
  f.Current.ActionCode = static_cast<std::uint8_t>(selected);
  if (!CanDoAction(f)) {
    ActionsRefused(f);
    return;
  }
  // More than one entry means the player must choose: the command stays in ActionCode and
  // ChooseListEntry goes on from there.
  if (f.Button(selected).Count > 1) {
    ++f.Current.ListDepth;
    return;
  }
  f.Current.Open = 0;
  f.Current.RepeatBlocked = 0;
  if (!ActionsCarryOut(f, selected, showRefusal)) return;
  if (selected == 2 || (selected >= 3 && selected <= 6) || selected == 17 || selected == 19 || selected == 20 ||
      (selected >= 22 && selected <= 25) || selected == 27)
    f.UpdateCellMarks();
  if (!f.Current.RepeatArmed) f.CenterViewOnSelf(h.PixelX, h.PixelY);
}

void ChooseListEntry(TGU_Fight& f) {
  BattlePorts& ports = BattlePortSet();
  Human& self = f.Side1[0];
  f.Current.ActionSub = f.Current.SelectedEntry;
  if (!CanDoAction(f)) {
    f.CancelContinuous();
    f.Current.ListDepth = 0;
    if (f.SelfRole != kActionsSpectator) f.ActionEnded = 1;
    f.Current.ActionCode = 0;
    f.Current.RepeatArmed = 0;
    return;
  }
  const int command = f.Current.ActionCode;
  const int entry = f.Current.ActionSub;
  const auto cancel = [&] {
    f.CenterViewOnSelf(self.PixelX, self.PixelY);
    CancelAction(f);
  };
  if (command == kCommandMercenary) {
    // With a Count of 10 the entries up to 9 are choices, and anything above cancels the command.
    if (entry > f.Button(command).Count - 1) {
      cancel();
      return;
    }
    // Takes the first Side2 fighter in use that belongs to the player; -1 means that none is on
    // the field.
    const std::int32_t own = ports.ownCharacterId ? ports.ownCharacterId() : 0;
    int unit = -1;
    for (int i = 0; i < kSideSlots; ++i)
      if (f.Side2[static_cast<std::size_t>(i)].InUse && f.Side2[static_cast<std::size_t>(i)].OwnerId == own) {
        unit = i;
        break;
      }
    const bool carries = ports.ownMercenaryCount && ports.ownMercenaryCount() > 0;
    // Entries 1..8 stand for orders 0..7. The order is stored even when the unit is not on the
    // field; if it is, AiMode must change before InitFighterTactics so that the copied tactics
    // match the new order.
    if (entry >= 1 && entry <= 8 && carries) {
      if (ports.setMercenaryOrder) ports.setMercenaryOrder(entry - 1);
      if (unit >= 0) {
        Human& u = f.Side2[static_cast<std::size_t>(unit)];
        u.AiMode = static_cast<std::uint8_t>(entry - 1);
        InitFighterTactics(f, unit);
        u.TacticsCopy = f.Tactics[static_cast<std::size_t>(unit)];
      }
    } else if (entry == 9 && unit >= 0) {
      f.Side2[static_cast<std::size_t>(unit)].UnderOrders = 1;
      if (f.NpcCtrl) {
        f.NpcCtrl->Controlled = 1;
        f.NpcCtrl->ControlledIndex = static_cast<std::uint8_t>(unit);
      }
    }
    // The order is given: nothing is left to aim (the command has no arts to prepare).
    ActionsEnd(true);
    return;
  }
  std::int32_t art = 0;
  if (command == kCommandInnerForce) {
    if (entry > f.Button(command).Count - 1) {
      cancel();
      return;
    }
    // Each entry of this command uses the same art, entry 1 of the table; the chosen entry is only
    // tested against the mask. Without a mask entries up to 8 do nothing, while entries above 8
    // pass untested.
    art = f.Button(command).Art(1).ArtId;
    const std::uint16_t mask = art < 9999 && ports.innerActionMask ? ports.innerActionMask(art) : 0;
    if (!TGU_Fight::FlagBit(entry, static_cast<std::uint8_t>(mask & 0xFF)) && !(entry > 8)) return;
    const Tqe_Role* role = Role();
    if (entry == 4 && (role ? role->MaxInnerForce : 0) < 250) {
      ActionsNote("最大内力须大于250"_gbk);
      return;
    }
    if (self.StatusCounter(kStatusSealedPoints) && (entry == 1 || (entry >= 3 && entry <= 6))) {
      ActionsNote("封穴状态下无法使用"_gbk);
      return;
    }
  } else {
    art = f.Button(command).Art(entry).ArtId;
  }
  f.Current.Open = 0;
  PrepareArtAttack(f, art);
  f.CenterViewOnSelf(self.PixelX, self.PixelY);
  f.UpdateCellMarks();
}

}  // namespace xv
