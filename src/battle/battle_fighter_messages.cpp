// Messages that adjust fighters already on the field: full speed for the player (198), the
// field marks (210), speeds and walking ranges (213), camps (214), the start of an action
// (215), hit points with the knock-out (216) and the values the client does not apply (217).
#include <string>

#include "battle/battle_codecs.h"
#include "battle/battle_messages.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"

namespace xv {
namespace {

// Changes speeds, camps, actions and hit points of fighters found by id, and the lists of field
// marks. FighterSpeeds hands a record to one helper for each side, which takes the sent values
// first and then lets the battle kind replace them. HitPoints treats the two sides apart, but both
// pass through MarkHpChange, FighterMsgGuardParity and KnockOutFighter in that order. Handlers
// that may decide the battle set OutcomeCheck and do not judge the outcome themselves.
constexpr std::uint8_t kFighterMsgStateGuard = 20;
constexpr std::uint16_t kFighterMsgHalvingEffect = 27173;
constexpr std::uint32_t kFighterMsgGunReloadSeconds = 5;

bool FighterMsgKindIn(std::uint8_t kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

// The two-hit guard of state 20: every report flips the parity; back at 0 the guard ends, also
// on the merged copy.
void FighterMsgGuardParity(TGU_Fight& state, Human& h) {
  // Slot 20 holds the value 20 while the guard stands. GuardHits starts at 0, so the first report
  // makes it 1 and returns, and the second makes it 0 and goes on to clear the mark.
  if (h.StateMarks[kFighterMsgStateGuard] != kFighterMsgStateGuard) return;
  h.GuardHits ^= 1;
  if (h.GuardHits != 0) return;
  h.StateMarks[kFighterMsgStateGuard] = 0;
  // AllFighters holds separate copies, so clearing the mark on h alone would leave the guard
  // standing there. The first copy in use with the same id is the one changed.
  for (Human& merged : state.AllFighters)
    if (merged.InUse && merged.Id == h.Id) {
      merged.StateMarks[kFighterMsgStateGuard] = 0;
      break;
    }
  h.GuardHits = 0;
}

// The sent speed is stored first, and the battle kind may replace it below. The sent range reaches
// MovePoints only in the last branch, which also serves kind 5 when the fighter has neither role 1
// nor 2.
void FighterMsgSide1Speed(TGU_Fight& state, int i, std::uint8_t speed, std::uint8_t range) {
  Human& h = state.Side1[static_cast<std::size_t>(i)];
  const BattlePorts& ports = BattlePortSet();
  if (ports.troopEntry)
    if (const auto entry = ports.troopEntry(11, h.Id)) h.TroopType = entry->type;
  h.Speed = speed;
  h.SpeedCarry = 0;
  h.NormalSpeed = h.Speed;
  if (IsOwnCharacterId(h.Kind) && ports.ownFastAction && ports.ownFastAction()) {
    // The speed is saved before it becomes 1; in the other order the saved value would be 1 and
    // the real speed lost.
    if (ports.setOwnSavedSpeed) ports.setOwnSavedSpeed(state.Side1[0].Speed);
    state.Side1[0].Speed = 1;
  }
  auto& image = state.EffectImages1[static_cast<std::size_t>(i)];
  // The image is made once and kept, while its state is cleared on each speed message and both
  // clocks are made anew.
  if (!image) image = std::make_unique<TKImage>("014");
  std::fill(std::begin(image->State), std::end(image->State), 0);
  state.ActionClocks1[static_cast<std::size_t>(i)] = std::make_unique<KTime>();
  auto gun = std::make_unique<KTime>();
  gun->BeginInterval();
  gun->ReloadSeconds = kFighterMsgGunReloadSeconds;
  state.GunStates1[static_cast<std::size_t>(i)] = std::move(gun);

  const std::uint8_t kind = state.BattleKind;
  if (kind == 5 && (h.Kind5Role == 1 || h.Kind5Role == 2)) {
    h.Speed = h.FixedSpeed = 45;
    h.MovePoints = 6;
  } else if (kind == 11) {
    h.Speed = h.FixedSpeed = 20;
    // A troop type missing from the table gives 0 move points.
    h.MovePoints = NpcMartials.Contains(h.TroopType) ? NpcMartials[h.TroopType].classValue : 0;
  } else if (kind == 15) {
    h.MaxHp = 1000;
    h.Speed = h.FixedSpeed = 20;
    h.MovePoints = 4;
  } else if (kind == 13) {
    const auto entry = ports.troopEntry ? ports.troopEntry(13, h.Id) : std::nullopt;
    // Without a known entry the fighter keeps the sent speed and the MovePoints it had before.
    if (entry && EminentFights.Contains(entry->type)) {
      h.TroopType = entry->type;
      h.TroopGrade = entry->grade;
      h.MaxHp = EminentFights[entry->type].amount;
      h.Speed = h.FixedSpeed = 20;
      h.MovePoints = EminentFights[entry->type].speed;
    }
  } else {
    h.MovePoints = range;
    // Halving concerns the player in slot 0 alone, and the full range is saved first. A range of 7
    // becomes 3; 1 stays 1, so the player can still take a step.
    if (i == 0 && ports.rangeHalved && ports.rangeHalved() && IsOwnCharacterId(state.Side1[0].Id) &&
        ports.ownEffectCode && ports.ownEffectCode() == kFighterMsgHalvingEffect) {
      if (ports.setSavedRange) ports.setSavedRange(h.MovePoints);
      if (h.MovePoints > 1) h.MovePoints = static_cast<std::uint8_t>(h.MovePoints / 2);
    }
  }
  if (i == 0) {
    if (auto& timer = state.Side1Timer())
      timer->Reset();
  }
}

// Later assignments win: the sent values come first, then the speeds fixed by battle kind, then
// the mount table, and last the ranges and reaches of kind 13. Moving ApplyMountTable to the end
// would let it write over those.
void FighterMsgSide2Speed(TGU_Fight& state, int j, std::uint8_t speed, std::uint8_t range) {
  Human& h = state.Side2[static_cast<std::size_t>(j)];
  const std::uint8_t kind = state.BattleKind;
  h.Speed = speed;
  h.MovePoints = range;
  if ((kind == 14 && h.Kind >= 60718 && h.Kind <= 60723) || (kind == 24 && h.Kind >= 60681 && h.Kind <= 60695))
    h.Speed = 1;
  if (kind == 15 && ((h.Kind >= 41391 && h.Kind <= 41393) || (h.Kind >= 44003 && h.Kind <= 44007) ||
                     (h.Kind >= 44016 && h.Kind <= 44018)))
    h.MaxHp = 100000;
  if (kind == 29 && h.Kind == 60991) h.Speed = 24;
  ApplyMountTable(h);
  if (kind == 13) {
    if ((h.Kind >= 58058 && h.Kind <= 58059) || (h.Kind >= 58128 && h.Kind <= 58135)) {
      h.MovePoints = 6;
      h.Reach = 6;
    } else if (h.Kind >= 58066 && h.Kind <= 58072) {
      h.MovePoints = 5;
      h.Reach = 6;
    } else if (h.Kind >= 58088 && h.Kind <= 58097) {
      h.MovePoints = 5;
      h.Reach = 5;
    }
  }
  if (kind == 3 && BattleCtrl().ActivitySwitch == 0 && (state.BattleArg == 19002 || state.BattleArg == 19003)) {
    InitFighterTactics(state, j);
    CopyTactics(state, j);
  }
  if (auto& timer = state.Side2Timers()[static_cast<std::size_t>(j)]) timer->Reset();
}

}  // namespace

namespace battle_messages {

void SelfFullSpeed(TGU_Fight& state, const BattleBody& /*body*/) {
  Human& self = state.Side1[0];
  // Nothing in the body is read, so the message can mean slot 0 alone, and it is ignored unless
  // that slot holds an own character.
  if (!IsOwnCharacterId(self.Id)) return;
  const auto& special = BattlePortSet().specialBattleOn;
  if (special && special()) self.ActionsAllowed = 1;
  self.Speed = 1;
  if (state.BattleKind == 15) self.Performing = 0;
}

// Byte 1 picks the layout of the rest, and an unknown value changes nothing. The body gives row
// before column, while ListAddOrRemove takes column before row.
void FieldMarks(TGU_Fight& state, const BattleBody& body) {
  const std::uint8_t sub = body.Byte(1);
  const std::size_t length = body.Length();
  switch (sub) {
    case 1: {
      const std::uint8_t row = body.Byte(2), col = body.Byte(3);
      const bool special = (col == 35 && row == 32) || (col == 52 && row == 53);
      state.ListAddOrRemove(col, row, 1, special ? 41131 : 41132, false);
      break;
    }
    case 2:
      // The selecting byte is taken off before dividing. Each pair is the corner of a block of 4
      // by 4 cells: row 10, column 20 covers rows 10..13 and columns 20..23. The loops count in
      // int, as a byte counter would never pass the end of a block starting at 255.
      for (std::size_t k = 0; k < (length - 1) / 2; ++k) {
        const std::uint8_t r = body.Byte(2 + 2 * k), c = body.Byte(3 + 2 * k);
        for (int row = r; row <= r + 3; ++row)
          for (int col = c; col <= c + 3; ++col)
            state.ListAddOrRemove(static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row), 2, 5, false);
      }
      break;
    case 3:
      for (std::size_t k = 0; k < (length - 1) / 3; ++k) {
        const std::uint8_t r = body.Byte(2 + 3 * k), c = body.Byte(3 + 3 * k), f = body.Byte(4 + 3 * k);
        // A third byte of 1 passes false, as the two layouts above do; another value passes true.
        state.ListAddOrRemove(c, r, 1, 0, f != 1);
      }
      break;
    case 4: {
      std::size_t p = 2;
      for (int e = 0; e < 4; ++e) {
        ListRecord& record = state.List3.Records[static_cast<std::size_t>(e)];
        // Positions count from 1, so a value at p fits when p + 3 is not past the length. With
        // length 9 the values at 2 and 6 are read, and the two records left are set to 0 rather
        // than keeping old values.
        if (length + 1 >= p + 4) {
          record.Value = body.DWordAt(p);
          p += 4;
        } else {
          record.Value = 0;
        }
      }
      break;
    }
    case 5: {
      const std::int32_t id = body.DWordAt(2), maxHp = body.DWordAt(6);
      // Side-2 ids are left alone. For side 1 the maximum changes and the current hit points do
      // not.
      if (id >= kSide2IdBase) break;
      for (int i = 0; i < state.FighterCount && i < kSideSlots; ++i) {
        Human& h = state.Side1[static_cast<std::size_t>(i)];
        if (h.InUse && h.Id == id) h.MaxHp = maxHp;
      }
      break;
    }
    default:
      break;
  }
}

void FighterSpeeds(TGU_Fight& state, const BattleBody& body) {
  // The number of records is sent in front and not taken from the length; records of 6 bytes
  // follow at 3, 9, 15 and so on.
  const std::size_t n = body.WordAt(1);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t at = 3 + 6 * k;
    const std::int32_t id = body.DWordAt(at);
    const FoundFighter found = FindFighterById(state, id, state.FighterCount);
    if (!found) continue;
    const std::uint8_t speed = body.Byte(at + 4), range = body.Byte(at + 5);
    if (found.side == 1)
      FighterMsgSide1Speed(state, found.index, speed, range);
    else
      FighterMsgSide2Speed(state, found.index, speed, range);
  }
}

void CampChange(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 5; ++k) {
    const std::size_t at = 1 + 5 * k;
    const FoundFighter found = FindFighterById(state, body.DWordAt(at), state.FighterCount);
    if (!found) continue;
    found.fighter->Camp = body.Byte(at + 4);
    state.NoteCamp(found.fighter->Camp);
  }
  // The count comes once after the loop, when the new camps are all in place.
  state.CountSides();
  state.OutcomeCheck = 1;
  state.MarksDirty = 1;
}

void ActionStart(TGU_Fight& state, const BattleBody& body) {
  const FoundFighter found = FindFighterById(state, body.DWordAt(1), state.FighterCount);
  if (!found) return;
  Human& h = *found.fighter;
  std::uint8_t performing = body.Byte(5);
  if (found.side == 1) {
    // Drops the last two digits: 380215 gives 3802, so the whole group 380200..380299 counts
    // attacks in kind 14.
    const std::int32_t place = state.BattleArg / 100;
    if (state.BattleKind == 14 && (place == 3802 || place == 3803 || place == 3809)) ++h.AttackCount;
    if (h.ActFlagOn) h.ActFlag = 1;
    // The player in slot 0 keeps the stance; other side-1 fighters, and side 2 below, go back to
    // 0.
    if (found.index != 0) h.Stance = 0;
    // 16 is stored as 3 for side 1, while a side-2 fighter keeps 16.
    if (performing == 16) performing = 3;
  } else {
    h.Stance = 0;
  }
  h.Performing = performing;
  h.ActionStage = body.Byte(6);
  h.ArtId = body.DWordAt(7);
  h.AttackShape = body.Byte(11);
  h.ActionCellY = body.Byte(12);
  h.ActionCellX = body.Byte(13);
  h.ClickCellY = body.Byte(14);
  h.ClickCellX = body.Byte(15);
  h.Facing = body.Byte(16);
  if (found.side == 2) h.Readiness = 0;
}

void HitPoints(TGU_Fight& state, const BattleBody& body) {
  // Records start at 2, so the count uses the length less one; an empty body must leave before
  // that goes below zero.
  if (body.Length() == 0) return;
  const BattlePorts& ports = BattlePortSet();
  for (std::size_t k = 0; k < (body.Length() - 1) / 8; ++k) {
    const std::size_t at = 2 + 8 * k;
    const std::int32_t id = body.DWordAt(at);
    std::int32_t v = body.DWordAt(at + 4);
    if (id >= kSide2IdBase) {
      AppendDebugLog("hp " + std::to_string(id) + " " + std::to_string(v));
      const int j = Side2SlotOf(id);
      Human& h = state.Side2[static_cast<std::size_t>(j)];
      // A fighter already at 0 is passed over, so a repeated report does not knock it out twice.
      if (!h.InUse || h.Id != id || h.Hp < 1) continue;
      // Called while h.Hp still holds the old value; storing v first would leave it no difference
      // to work with.
      MarkHpChange(h, v);
      h.Hp = v;
      h.DamageStep = 1;
      FighterMsgGuardParity(state, h);
      ApplyObjectDamage(state, j, v);
      CheckUnitRetreat(state, j);
      state.KnockOutFighter(j, 2);
      continue;
    }
    const FoundFighter found = FindFighterById(state, id, state.FighterCount);
    if (!found) continue;
    Human& h = *found.fighter;
    if (v == 0 && state.BattleKind == 26) {
      // In kind 26 a report of 0 does not bring a side-1 fighter down: the current hit points
      // stand in for it. The first active side-2 entry aiming at this fighter loses its target
      // instead.
      v = h.Hp;
      for (int m = 0; m < kAllFighterSlots; ++m) {
        Human& aim = state.AllFighters[static_cast<std::size_t>(m)];
        if (!aim.InUse || aim.Fallen || aim.Hidden || aim.Id <= kSide2IdBase || aim.TargetIndex < 0) continue;
        if (state.Merged(aim.TargetIndex).Kind != h.Id) continue;
        aim.TargetIndex = -1;
        aim.TargetMode = 0;
        break;
      }
    } else if (v == 0 && state.BattleKind == 31) {
      // Leaves the handler and not just this record, so later records, the money note and the
      // outcome check are passed over as well.
      return;
    }
    if (h.Hp >= 1) {
      MarkHpChange(h, v);
      for (int s = 1; s <= 4; ++s) {
        if (h.ShieldOn[static_cast<std::size_t>(s)] == 0) continue;
        // Shields lower the damage shown and not the hit points, which take v as sent. With damage
        // 100 and a shield of 30, ShownHpLoss is given 70; the shield is then spent. The 64-bit
        // subtraction cannot overflow.
        h.DamageValue = ShownHpLoss(std::int64_t{h.DamageValue} - h.ShieldAmount[static_cast<std::size_t>(s)]);
        h.ShieldAmount[static_cast<std::size_t>(s)] = 0;
      }
      h.Hp = v;
      // The maximum grows with a higher report, so hit points do not exceed it.
      if (h.Hp > h.MaxHp) h.MaxHp = h.Hp;
      h.DamageStep = 1;
      FighterMsgGuardParity(state, h);
      state.KnockOutFighter(found.index, 1);
    }
    if (found.index == 0 && !FighterMsgKindIn(state.BattleKind, {11, 13, 15}) && ports.setOwnHp) ports.setOwnHp(v);
    state.StatusDirty = 1;
  }
  Human& self = state.Side1[0];
  const std::uint32_t money = ports.ownMoney ? ports.ownMoney() : 0;
  // A MoneyShown of 0 means there is no earlier sum to compare with, so no line appears. From 100
  // to 150 the note says 50. A smaller sum gives no note and leaves MoneyShown as it was.
  if (self.MoneyShown != 0 && self.MoneyShown < money && !self.Fallen) {
    BattleNoteLine(std::string("得到金钱"_gbk) + std::to_string(money - self.MoneyShown) + std::string("两"_gbk), 0);
    self.MoneyShown = money;
  }
  // Kinds 5, 11, 13 and 15 and the fields 9601..9603 do not ask for an outcome check from hit
  // points.
  if (!FighterMsgKindIn(state.BattleKind, {5, 11, 13, 15}) && !(state.BattleArg >= 9601 && state.BattleArg <= 9603))
    state.OutcomeCheck = 1;
}

void FighterValues(TGU_Fight& state, const BattleBody& body) {
  if (body.Length() == 0) return;
  // The ids are looked up and the results dropped; the values at 6 + 8 * k are not read.
  for (std::size_t k = 0; k < (body.Length() - 1) / 8; ++k)
    (void)FindFighterById(state, body.DWordAt(2 + 8 * k), state.FighterCount);
}

}  // namespace battle_messages
}  // namespace xv
