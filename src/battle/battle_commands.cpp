/*
 * Builds the battle messages of the player and the computer fighters and hands them to the
 * sendCoded port or the request queue. SendBattleCommand records a call and CmdBuildAndSend picks
 * the builder by code; mode 0 usually means the player's fighter and other modes the Side2 fighter
 * numbered by value. An attack takes two messages, declaration 215 and then hit list 216, linked
 * by ActionPressed and the sender's AttackTooSoon, so the declaration must run first. In special
 * battles the player's armed messages need ActionsAllowed, and each attempt uses it up.
 */
#include "battle/battle_commands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "battle/battle_actions.h"
#include "battle/battle_clock.h"
#include "battle/battle_codecs.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/k_time.h"
#include "battle/range_marking.h"
#include "battle/reach_area.h"
#include "battle/skill_tables.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/request_queue.h"
#include "world/characters/role/qe_role.h"

namespace xv {

namespace {

constexpr std::int32_t kCmdBoundUnitKind = 38179;
constexpr std::int32_t kCmdIdDigits = 100000;
constexpr std::uint8_t kCmdFormCode = 209;
constexpr std::uint8_t kCmdSiegeFormCode = 155;
constexpr std::uint8_t kCmdSiegeKind = 15;
constexpr std::int32_t kCmdBattlegroundArt = 801201;
constexpr std::int32_t kCmdSiegeBombArt = 800901;
constexpr std::uint8_t kCmdFleeRow = 93;

bool CmdSpecialOn() {
  const auto& on = BattlePortSet().specialBattleOn;
  return on && on();
}

// Without the port the message is dropped silently.
void CmdSend(std::uint8_t code, const std::string& body) {
  if (const auto& send = BattlePortSet().sendCoded) send(code, body);
}

std::string CmdByte(std::uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }

// Every call draws a new serial, so building a body has a side effect even if the body is never
// sent.
std::string CmdSerial() {
  const auto& next = BattlePortSet().nextActionSerial;
  return I32ToStr(next ? next() : 0);
}

// Any monotonic millisecond count will do for the server; the battle clock is the one tests fix.
std::string CmdTick() { return I32ToStr(static_cast<std::int32_t>(BattleNowMs())); }

// The masks follow from the player's id and RandomCursor, so a body takes them once and uses the
// same set for all its fields.
BattleFieldMasks CmdMasks(const TGU_Fight& f) {
  const auto& own = BattlePortSet().ownCharacterId;
  return BattleScrambleMasks(static_cast<std::uint32_t>(own ? own() : 0), f.RandomCursor);
}

std::int32_t CmdRandom(std::int32_t n) { return BattleCtrl().Random(n); }

bool CmdOneOf(std::uint8_t kind, std::initializer_list<std::uint8_t> kinds) {
  for (std::uint8_t k : kinds)
    if (k == kind) return true;
  return false;
}

// The owner's id stands first for a bound unit (its ObjectIndex holds the owner's Side1 slot).
std::int32_t CmdActorId(TGU_Fight& f, const Human& a) {
  if (a.Kind != kCmdBoundUnitKind) return a.Id;
  if (a.ObjectIndex < 0 || a.ObjectIndex >= kSideSlots) return 0;
  return f.Side1[static_cast<std::size_t>(a.ObjectIndex)].Id;
}

std::string CmdU16Cell(std::uint8_t v) { return U16ToStr(v); }

void CmdMove(TGU_Fight& f, std::uint8_t row, std::uint8_t col) {
  // Kinds 6 and 10 send no moves. The battleground ignores the given cell and queues the fighter's
  // own one, and its permission is cleared even when nothing was queued.
  Human& self = f.Side1[0];
  if (f.BattleKind == 6 || f.BattleKind == 10) return;
  if (f.BattleKind == kBattlegroundKind) {
    RestoreOwnSpeed(f);
    if (CmdSpecialOn() && self.ActionsAllowed == 1) QueueBattleForm(MoveFormNine(self.Kind, self));
    self.ActionsAllowed = 0;
    return;
  }
  std::string body;
  if (self.Status[kStatusConfusion] != 0) {
    body = CmdByte(self.CellY) + CmdByte(self.CellX);  // a confused fighter stays on its cell
  } else {
    body = CmdByte(row) + CmdByte(col);
  }
  body += CmdTick();
  // The mode byte is added only when it is not 0, so the body has six bytes for a walk and seven
  // otherwise.
  if (f.WalkMode != 0) body += CmdByte(f.WalkMode);
  RestoreOwnSpeed(f);
  SendArmedBattleCommand(f, 211, [&body] { return body; });
}

void CmdNote(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

bool CmdBetween(std::int32_t low, std::int32_t v, std::int32_t high) { return v >= low && v <= high; }

// The player's own character holding a firearm, with its shot timer.
bool CmdArmedGunner(const TGU_Fight& f, const Human& h) {
  const auto& own = BattlePortSet().ownCharacterId;
  // The timer's presence is part of the test, so callers may dereference GunStates1[0] once this
  // returns true.
  return &h == &f.Side1[0] && own && h.Id == own() && h.Id < kSide2IdBase && CmdBetween(14901, h.WeaponItem, 14911) &&
         f.GunStates1[0] != nullptr;
}

void CmdSkillMode(std::uint8_t mode) {
  if (const auto& set = BattlePortSet().setBattlegroundSkillMode) set(mode);
}

// The arts that go out as attack kind 16.
bool CmdKindSixteenArt(std::int32_t art) {
  for (std::int32_t a : {101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301})
    if (a == art) return true;
  return false;
}

void CmdShotDone(TGU_Fight& f) {
  KTime& gun = *f.GunStates1[0];
  gun.Idle = true;
  gun.StartTime = BattleNowMs();
  BattleSender().GunShotCount = 0;
}

// The fired shot ends the firearm's turn; a nearly spent charge closes the command.
void CmdFirearmShot(TGU_Fight& f, Human& a) {
  BattlePorts& ports = BattlePortSet();
  f.EndAction(true);
  if (a.WeaponItem <= 14908) {
    // The same reading of the low byte as in ActionsArtAttack: 11 gives 2 rounds.
    const int rounds = ((ports.ownGunAmmo ? ports.ownGunAmmo() : 0) & 0xFF) / 4;
    const int charge = ports.ownGunCharge ? ports.ownGunCharge() : 0;
    if (rounds == 0) CmdNote("已无弹药,请装填.."_gbk);
    CmdShotDone(f);
    // Item 14905 with at least two rounds closes the command at a charge of 2 or less, the others
    // at 1 or less. The count of 1 is set after CmdShotDone, which zeroes it, and lets CmdHitList
    // count on from there.
    if ((a.WeaponItem == 14905 && rounds >= 2 && charge <= 2) || charge <= 1) {
      f.Current.ActionCode = 0;
      RebuildSkillTables(f);
      MarkCommandRange(f, 3, 0);
      BattleSender().GunShotCount = 1;
    }
  } else {
    CmdShotDone(f);
  }
  if (a.ArtId == 398001) {
    a.AttackShape = 4;
    a.ArtLevel = 1;
  }
}

// The three pills start their timers with the first attack that uses them.
void CmdPill(std::uint16_t item) {
  if (item < 28202 || item > 28204) return;
  BattlePorts& ports = BattlePortSet();
  // Items 28202..28204 become pills 0..2. If the port does not start the timer there is no notice,
  // and only pills 1 and 2 can be armed for automatic use.
  const int pill = item - 28202;
  static constexpr std::string_view kStarted[3] = {"「煞气不减丹」药效开始"_gbk, "「练功丹」药效开始"_gbk,
                                                   "「内力练功丹」药效开始"_gbk};
  if (!ports.startOwnPill || !ports.startOwnPill(pill, pill == 0 ? 1200u : 7200u)) return;
  CmdNote(kStarted[pill]);
  if (pill == 1 && ports.armOwnAutoPill && ports.armOwnAutoPill(pill)) CmdNote("开始,自动使用「练功丹」"_gbk);
  if (pill == 2 && ports.armOwnAutoPill && ports.armOwnAutoPill(pill)) CmdNote("开始,自动使用「内力练功丹」"_gbk);
}

// Battle kind 19 declares through the battleground's own forms.
void CmdDeclareInBattleground(TGU_Fight& f, Human& a) {
  // Without a chosen art the battleground's own art stands in. Outside continuous mode the command
  // is then cancelled by a simulated press of button 1; in continuous mode it goes on to the forms
  // below.
  if (a.ArtId == 0) {
    a.ArtId = kCmdBattlegroundArt;
    a.AttackShape = 8;
    if (f.ContinuousMode == 0) {
      HandleClick(f, 0, 0, 1);
      CmdSkillMode(0);
      return;
    }
    CmdSkillMode(1);
  }
  // Form 10 serves the battleground's own art and form 7 at the end serves the other arts. This
  // branch returns even without permission, so the command is not cancelled by the test that
  // follows.
  if (a.Performing == 3 && a.ArtId == kCmdBattlegroundArt) {
    if (CmdSpecialOn() && a.ActionsAllowed == 1) QueueBattleForm(AttackFormTen(a.Id, a));
    return;
  }
  if (a.ArtId == kCmdBattlegroundArt || a.ArtId == 0) {
    HandleClick(f, 0, 0, 1);
    CmdSkillMode(0);
    return;
  }
  QueueBattleForm(ArtFormSeven(a));
}

void CmdDeclareOwnAttack(TGU_Fight& f) {
  Human& a = f.Side1[0];
  BattlePorts& ports = BattlePortSet();
  if (f.BattleKind == kBattlegroundKind) {
    CmdDeclareInBattleground(f, a);
    return;
  }
  if (a.UseItem != 0) {
    // An item attack waits until all three start flags are set, then clears them so that the same
    // start cannot declare it twice.
    if (!(f.ActionStarted[0] && f.ActionStarted[1] && f.ActionStarted[2])) return;
    f.ActionStarted = {};
  }
  // The hit list of a strike waits for its declaration: all three flags are set here, since no
  // other step of the turn sets the first two and the list would never go out otherwise.
  if (a.Performing == 2 || a.Performing == 3 || a.Performing == 26) f.ActionPressed = {1, 1, 1};
  // The message may carry another attack kind, for example 3 for an ultimate, so the fighter's own
  // kind is kept and put back after sending.
  const std::uint8_t kind = a.Performing;
  if (CmdKindSixteenArt(a.ArtId)) a.Performing = 16;
  if (kind == kCommandUltimate) a.Performing = 3;
  // An id ending in 00 has no stage, and the plain attack of the equipped weapon takes its place.
  if (a.ArtId % 100 == 0) {
    const Tqe_Role* role = Role();
    a.ArtId = NormalAttackArt(false, role ? role->Equipment[5].ItemId : 0);
  }
  if (a.ArtId == 1) {
    a.ArtId = 390201;
    return;
  }
  if (CmdArmedGunner(f, a) && !f.GunStates1[0]->Idle) CmdFirearmShot(f, a);
  BattleSenderState& sender = BattleSender();
  const std::uint64_t now = BattleNowMs();
  // 0 stands for no attack yet, so the first one is not delayed. With a CastDelay of 800 and a
  // last attack at 10000, a call at 10500 is turned away and one at 10800 passes. A rejected call
  // leaves the time alone, so repeated tries do not lengthen the wait, and a negative delay counts
  // as 0.
  if (sender.LastAttackTime == 0) {
    sender.LastAttackTime = now;
  } else {
    const auto interval = static_cast<std::uint64_t>(std::max<std::int32_t>(0, f.CastDelay()));
    if (now - sender.LastAttackTime < interval) {
      sender.AttackTooSoon = true;
      return;
    }
    sender.LastAttackTime = now;
  }
  sender.AttackTooSoon = false;
  RestoreOwnSpeed(f);
  const bool shieldItem = a.UseItem == 58179 || a.UseItem == 58031;
  const std::int32_t group = a.ArtId / 100;
  // An item that does not belong to the art is removed before the body is built: 16020 stays only
  // with groups 3607, 3613 and 3616, the other two only with the siege bomb art. Its fields are
  // cleared together because the body sends item, value and slot.
  if ((shieldItem && a.ArtId != kCmdSiegeBombArt) || (a.UseItem == 16020 && group != 3607 && group != 3613 && group != 3616)) {
    a.UseItem = 0;
    a.UseItemIndex = 0;
    a.UseItemValue = 0;
    a.UseItemSlot = 0;
    a.UseItemClass = 0;
    a.UseItemCount = 0;
    f.UseItemArg = 0;
  }
  CmdPill(a.UseItem);
  if (f.BattleKind == 14) {
    // The last two digits of BattleArg are cut off, so 380215 counts as ground 3802.
    const std::int32_t ground = f.BattleArg / 100;
    if (ground == 3802 || ground == 3803 || ground == 3809) ++a.AttackCount;
  }
  // The changes inside this function happen only if the message is really sent, since
  // SendArmedBattleCommand calls it after checking the permission.
  SendArmedBattleCommand(f, 215, [&f, &a, &ports] {
    if (a.UseItem == 28172 && a.ActionCellY == a.CellY && a.ActionCellX == a.CellX) RunBattlePort(ports.clearOwnBattleStatus);
    // These roles strike with a fixed attack set up in ActionsArtAttack, but it is declared as
    // kind 2 with the battleground's art at level 0.
    if (f.BattleKind == 5 && (a.Kind5Role == 1 || a.Kind5Role == 2) && a.Performing == 3) {
      a.Performing = 2;
      a.ArtId = kCmdBattlegroundArt;
      a.AttackShape = 0;
      a.ArtLevel = 0;
    }
    for (const std::int32_t item : {28267, 28268, 28271, 28272, 28331, 30004})
      if (a.UseItem == item) {
        a.ArtId = 801001;
        a.Performing = 6;
        f.Current.ActionCode = 12;
      }
    if (ports.debugSwitch && ports.debugSwitch())
      CmdNote(" ID: " + std::to_string(a.ArtId) + " Style: " + std::to_string(a.AttackShape));
    return DeclareAttackBody(f, a, a.Id, true);
  });
  a.ActionsAllowed = 0;
  a.Performing = kind;
}

void CmdDeclareAttack(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  Human& self = f.Side1[0];
  // The siege declares nothing but the bomb art, and only with permission; mode and value play no
  // part.
  if (f.BattleKind == kCmdSiegeKind) {
    if (InSafeZone(f, self.CellY)) {
      CmdNote("安全区域范围攻击无效"_gbk);
      return;
    }
    if (self.ArtId == kCmdSiegeBombArt && self.ActionsAllowed == 1) {
      QueueBattleForm(BombFormThirtyEight(self));
      self.ActionsAllowed = 0;
    }
    return;
  }
  if (mode == 0) {
    CmdDeclareOwnAttack(f);
    return;
  }
  Human& a = f.Fighter2(value);
  const std::int32_t first = CmdActorId(f, a);
  // A missing stage becomes stage 1: 100600 turns into 100601.
  if (a.ArtId % 100 == 0) ++a.ArtId;
  if (a.ArtId == 1) a.ArtId = 390201;
  if (a.Kind == 10014408) a.Performing = 3;
  if (CmdBetween(44003, a.Kind, 44007) || CmdBetween(44016, a.Kind, 44018) || CmdBetween(41391, a.Kind, 41399)) return;
  if (f.BattleKind == kBattlegroundKind) {
    QueueBattleForm(AttackFormTen(a.Id, a));
    return;
  }
  // Other computer fighters are declared without scrambling and without permission. A bound unit
  // shares the player's permission, so its declaration goes out only in a special battle, while
  // ActionsAllowed is set and when the player is its owner.
  if (a.Kind != kCmdBoundUnitKind) {
    CmdSend(215, DeclareAttackBody(f, a, first, false));
    return;
  }
  const std::string body = DeclareAttackBody(f, a, first, true);
  if (CmdSpecialOn() && self.ActionsAllowed != 0 && first == self.Kind) {
    CmdSend(215, body);
    self.ActionsAllowed = 0;
  }
}

void CmdHitList(TGU_Fight& f, std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  if (f.BattleKind == kCmdSiegeKind || f.BattleKind == kBattlegroundKind) return;
  Human& self = f.Side1[0];
  if (mode == 0) {
    // A strike whose declaration came too soon must not deliver hits either.
    if (BattleSender().AttackTooSoon) return;
    if (self.Performing == 2 || self.Performing == 3 || self.Performing == 26) {
      // The flags are set by the declaration, so a list without one is held back. Code 216 clears
      // them; code 223 leaves them, so a 216 can still follow it.
      if (!(f.ActionPressed[0] && f.ActionPressed[1] && f.ActionPressed[2])) return;
      if (code == 216) f.ActionPressed = {};
    }
    // Kind 6 is the friendly kind, so this weapon collects fighters of the player's own camp and
    // no enemies.
    if (CmdArmedGunner(f, self) && self.WeaponItem == 14907) {
      self.Reach = 2;
      self.Performing = 6;
    }
  }
  Human& a = mode == 0 ? self : f.Fighter2(value);
  const std::int32_t actor = mode == 0 ? self.Id : CmdActorId(f, a);
  // Has to run before ArtItem is cleared further down, because CollectOwnTargets reads it to
  // choose a single target.
  const std::vector<std::int32_t> targets = CollectHitTargets(f, mode, value);
  // The puppet's art lasts for one strike: with its hit list 216 the saved art, level and shape
  // come back.
  if (code == 216 && f.PuppetItem != 0 && CmdBetween(550001, a.ArtId, 552210)) {
    f.PuppetItem = 0;
    a.ArtId = f.PuppetSavedArt;
    a.ArtLevel = f.PuppetSavedLevel;
    a.AttackShape = f.PuppetSavedShape;
  }
  BattleSenderState& sender = BattleSender();
  // CmdFirearmShot starts the count at 1, so the first list makes it 2 and the second makes it 3,
  // which clears the marks and ends the count. At 0 no counting takes place.
  if (CmdArmedGunner(f, self) && sender.GunShotCount != 0 && ++sender.GunShotCount == 3) {
    ClearAttackMarks(f);
    sender.GunShotCount = 0;
  }
  // A computer fighter that hits nobody sends nothing, while the player's list goes out even with
  // a count of 0.
  if (mode != 0 && targets.empty()) return;
  // With the single-target item the list keeps at most its last id; the count byte is always the
  // number of ids that follow it.
  if (mode == 0 && self.Performing == 6 && self.ArtItem == 28055) self.ArtItem = 0;
  CmdSend(code, HitListBody(f, actor, targets));
}

void CmdExitCells(TGU_Fight& f) {
  if (f.BattleKind == 14 && f.BattleArg == 1739700) return;
  std::string body = U16ToStr(BattleCtrl().BattleSerial);
  for (int c = 0; c <= f.GridMax; ++c)
    for (int r = 0; r <= f.GridMax; ++r) {
      const TerrainCell& t = f.Ground(r, c);
      // Only exit cells on the field that are also deployment cells are listed, as row and column
      // pairs running down each column in turn.
      if (t.OnField != 0 && t.ExitCell == 1 && IsDeployCell(f, r, c)) body += CmdByte(r) + CmdByte(c);
    }
  CmdSend(217, body);
}

void CmdReportAction(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  if (mode == 0) {
    Human& self = f.Side1[0];
    RestoreOwnSpeed(f);
    SendArmedBattleCommand(f, 222, [&self] { return I32ToStr(self.Id) + CmdByte(self.Stance) + CmdSerial(); });
    return;
  }
  const Human& h = f.Fighter2(value);
  // The remainder drops the leading part of the id: 100258120 gives 58120. Fighters ending in
  // 60882..60891 never report, and 58120 stays silent only in kind 14 with stance 9.
  const std::int32_t digits = h.Id % kCmdIdDigits;
  if (f.BattleKind == 14 && h.Stance == 9 && digits == 58120) return;
  if (digits >= 60882 && digits <= 60891) return;
  CmdSend(222, I32ToStr(h.Id) + CmdByte(h.Stance) + CmdSerial());
}

void CmdReportPosition(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  if (f.SelfRole == 6) return;
  if (CmdOneOf(f.BattleKind, {19, 23, 24, 25, 26, 27, 30})) return;
  if (mode == 0) {
    const Human& self = f.Side1[0];
    CmdSend(227, I32ToStr(self.Id) + CmdByte(self.CellY) + CmdByte(self.CellX) + CmdByte(self.Facing));
    return;
  }
  const Human& h = f.Fighter2(value);
  // A computer fighter reports the cell it is heading for, the player above the cell it stands on.
  CmdSend(227, I32ToStr(h.Id) + CmdByte(h.DestCellY) + CmdByte(h.DestCellX) + CmdByte(h.Facing));
}

// The result byte of 229 (solo) and 230 (group) by the outcome's last digit.
void CmdOutcome(TGU_Fight& f, std::uint8_t code) {
  // Only the last digit counts, so 13 is read as 3: a solo battle then sends 4 plus a random part,
  // a group battle 0.
  const int c = f.OutcomeCode % 10;
  int result = 0;
  const bool solo = code == 229;
  switch (c) {
    case 1: result = solo ? 0 : 2; break;
    case 2: result = solo ? 1 : 0; break;
    case 3: result = solo ? 4 + CmdRandom(4) : 0; break;
    case 6: result = solo ? 0 : 1; break;
    default: result = solo ? 4 + CmdRandom(4) : 3 + CmdRandom(4); break;
  }
  const int resetOn = solo ? 0 : 1;
  if (result == resetOn && f.OutcomeDecided != 1) RunBattlePort(BattlePortSet().clearWaitResult);
  // In a group battle that is already decided, result 2 is sent as 0; this comes after the reset
  // test, which must see the original result.
  if (!solo && f.OutcomeDecided == 1 && result == 2) result = 0;
  CmdSend(code, CmdByte(static_cast<std::uint32_t>(result) ^ CmdMasks(f).result) + CmdSerial());
}

void CmdFormationMembers(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  std::string body = CmdByte(mode);
  if (mode == 1) {
    const Human& lead = f.Fighter1(value);
    for (int j = 0; j < f.Side1Count && j < kSideSlots; ++j) {
      if (j == value) continue;
      const Human& h = f.Side1[static_cast<std::size_t>(j)];
      // The body lists camp mates with the leader's formation art whose cell has the effect on.
      // The leader is left out, and modes other than 1 send the mode byte alone.
      if (h.Camp == lead.Camp && h.FormationSkillArt == lead.FormationSkillArt && f.Cell(h.CellY, h.CellX).EffectOn != 0)
        body += I32ToStr(h.Id);
    }
  }
  CmdSend(232, body);
}

void CmdFlee(TGU_Fight& f) {
  Human& self = f.Side1[0];
  RestoreOwnSpeed(f);
  const auto& map = BattlePortSet().ownMapId;
  const std::int32_t mapId = map ? map() : 0;
  // FleeOk is cleared on each path through this function, so one permission to flee serves one
  // attempt, whether or not a message goes out.
  if (mapId == 1750 || mapId == 1751) {
    f.FleeOk = 0;
    return;
  }
  if (f.BattleKind == kCmdSiegeKind && self.CellY != kCmdFleeRow) {
    f.FleeOk = 0;
    if (const auto& note = BattlePortSet().addNoteLine) note("此处非逃离点"_gbk);
    return;
  }
  SendArmedBattleCommand(f, 249, [] { return std::string(); });
  f.FleeOk = 0;
}

// --- the strikes between fighters and the field's objects and structures ---

bool StrikeSilentKind(std::uint8_t kind) { return CmdOneOf(kind, {11, 12, 13, 14, 23, 24, 25, 26, 27, 30}); }

bool StrikerReady(const Human& a) { return a.InUse != 0 && a.Fallen == 0 && a.Performing >= 2 && a.Performing <= 5; }

bool StrikeFirstKind(std::uint16_t k) {
  return CmdBetween(44003, k, 44007) || CmdBetween(44016, k, 44018) || CmdBetween(41391, k, 41399);
}

FieldObject* StrikeObject(TGU_Fight& f, std::int32_t index) {
  // An index out of range gives a null pointer instead of an error, and callers return on it.
  if (index < 0 || index >= kFieldObjectSlots) return nullptr;
  return &f.FieldObjects[static_cast<std::size_t>(index)];
}

// 241: an object strikes the first fighter it reaches (mode 3) or the one on its struck cell
// (mode 5); the striker and the serial go out even without a target.
void CmdReportObjectStrike(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  if (StrikeSilentKind(f.BattleKind)) return;
  FieldObject* o = StrikeObject(f, value);
  if (o == nullptr) return;
  std::string body = I32ToStr(o->Id) + CmdSerial();
  // An object that is unused, in state 2 or without a strike kind of 2..5 still sends its id and
  // serial.
  if (o->InUse == 0 || o->State == 2 || o->Flags[0] < 2 || o->Flags[0] > 5) return CmdSend(241, body);
  for (int i = 0; i < f.FighterCount && i < kAllFighterSlots; ++i) {
    const Human& t = f.AllFighters[static_cast<std::size_t>(i)];
    if (t.InUse == 0 || t.Fallen != 0 || t.Camp == o->Tag || t.Hidden != 0) continue;
    if (mode == 3) {
      if (!CmdBetween(46001, o->Kind, 46999) || !IsObjectAnchorCell(f, value, t.CellY, t.CellX)) continue;
    } else if (mode == 5) {
      if (t.CellY != o->Flags[1] || t.CellX != o->Flags[2]) continue;
      // A fighter with a DamageStep under way is passed over when the draw is 0, so the search may
      // go on to a later fighter.
      if (t.DamageStep != 0 && CmdRandom(4) == 0) continue;
    } else {
      continue;
    }
    body += I32ToStr(t.Id);
    // One target at most, the first that fits in the order of AllFighters.
    break;
  }
  CmdSend(241, body);
}

// 242: a fighter strikes the field objects in its area (the capture form in the zone sieges).
void CmdStrikeObjects(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  const std::uint8_t kind = f.BattleKind;
  const bool capture = kind == 11 || kind == 13 || kind == 15 || (kind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603);
  if (mode == 0 && capture) {
    Human& a = f.Side1[0];
    MarkPickedCell(f, a.ClickCellY, a.ClickCellX);
    // ZoneHit is read straight after the cell is marked and then cleared, so one click yields at
    // most one message. Here the column goes before the row, unlike in most bodies, and both have
    // 16 bits.
    if (f.ZoneHit != 1) return;
    f.ZoneHit = 0;
    CmdSend(242, I32ToStr(a.Id) + CmdSerial() + U16ToStr(a.ClickCellX) + U16ToStr(a.ClickCellY));
    return;
  }
  // Strikes of computer fighters are reported only while this client drives them.
  if (mode == 1 && f.DrivesNpcs == 0) return;
  if (mode > 1) return;
  const Human& a = mode == 0 ? f.Side1[0] : f.Fighter2(value);
  if (!StrikerReady(a)) return;
  std::vector<std::int32_t> first, rest;
  for (int i = 0; i < f.FieldObjectCount && i < kFieldObjectSlots; ++i) {
    const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    if (o.InUse == 0 || o.State == 2 || o.Tag == a.Camp || o.Number == 0 || CmdBetween(46001, o.Kind, 46999)) continue;
    // The player's area is already marked on the objects; for a computer fighter it is worked out
    // here, cell by cell.
    const bool hit = mode == 0 ? o.AreaMarked != 0
                               : CellInArea(f, Cell{o.AnchorCol, o.AnchorRow}, Cell{a.ActionCellX, a.ActionCellY},
                                            Cell{a.AimCellX, a.AimCellY}, a.Performing, 2, value);
    if (!hit) continue;
    // The objects struck first stand in front, the later of them before the earlier.
    if (StrikeFirstKind(o.Kind))
      first.insert(first.begin(), o.Id);
    else
      rest.push_back(o.Id);
  }
  std::string body = I32ToStr(a.Id) + CmdSerial();
  for (std::int32_t id : first) body += I32ToStr(id);
  for (std::int32_t id : rest) body += I32ToStr(id);
  CmdSend(242, body);
}

// 243: an object's three flag bytes.
void CmdReportObjectCell(TGU_Fight& f, std::int32_t value) {
  if (StrikeSilentKind(f.BattleKind)) return CmdSend(243, {});
  const FieldObject* o = StrikeObject(f, value);
  if (o == nullptr) return;
  CmdSend(243, I32ToStr(o->Id) + CmdByte(o->Flags[0]) + CmdByte(o->Flags[1]) + CmdByte(o->Flags[2]));
}

// 246: a fighter strikes at most six enemy structures of its area.
void CmdStrikeStructures(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  constexpr int kMostStruck = 6;
  if (mode > 1 || (mode == 1 && f.DrivesNpcs == 0)) return;
  const Human& a = mode == 0 ? f.Side1[0] : f.Fighter2(value);
  if (!StrikerReady(a)) return;
  std::vector<std::int32_t> ids;
  // Stops as soon as six are found, so structures in later slots are left out. Unlike 242, nothing
  // is sent when the list stays empty.
  for (int i = 0; i < f.StructureCount && i < kStructureSlots && static_cast<int>(ids.size()) < kMostStruck; ++i) {
    const BattleStructure& s = f.Structures[static_cast<std::size_t>(i)];
    if (s.InUse == 0 || s.State == 2 || s.Camp == a.Camp || s.Id == 0) continue;
    const bool hit = mode == 0 ? s.AreaMarked != 0
                               : CellInArea(f, Cell{s.CellX, s.CellY}, Cell{a.ActionCellX, a.ActionCellY},
                                            Cell{a.AimCellX, a.AimCellY}, a.Performing, 2, value);
    if (hit) ids.push_back(s.Id);
  }
  if (ids.empty()) return;
  std::string body = I32ToStr(a.Id) + CmdSerial();
  for (std::int32_t id : ids) body += I32ToStr(id);
  CmdSend(246, body);
}

void CmdBuildAndSend(TGU_Fight& f, std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  switch (code) {
    case 210:
      // GridMax is the highest index, so a grid of 0..63 is sent as size 64.
      CmdSend(code, I32ToStr(BattleCtrl().BattleSerial) + CmdByte(f.GridMax + 1u));
      break;
    case 211:
      // For this code mode and value are the row and the column of the target cell, not a fighter.
      CmdMove(f, mode, static_cast<std::uint8_t>(value));
      break;
    case 212: {
      const Human& h = f.Fighter2(value);
      if (f.BattleKind == kBattlegroundKind) {
        QueueBattleForm(MoveFormNine(h.Id, h));
        break;
      }
      std::string body = I32ToStr(h.Id) + CmdByte(h.DestCellY) + CmdByte(h.DestCellX) + CmdTick();
      if (h.LightnessOn != 0) body += CmdByte(h.LightnessOn);
      CmdSend(code, body);
      break;
    }
    case 214: {
      const Human& h = mode == 0 ? f.Side1[0] : f.Fighter2(value);
      CmdSend(code, I32ToStr(h.Id) + CmdByte(h.Camp));
      break;
    }
    case 215:
      CmdDeclareAttack(f, mode, value);
      break;
    case 216:
    case 223:
      CmdHitList(f, code, mode, value);
      break;
    case 217:
      CmdExitCells(f);
      break;
    case 218:
      if (f.BattleKind != 28) f.BuildRosterReport(code);
      break;
    case 219:
      if (f.BattleKind != kBattlegroundKind && f.BattleKind != 28) CmdSend(code, CmdByte(f.TerrainCode));
      break;
    case 222:
      CmdReportAction(f, mode, value);
      break;
    case 226:
    case 238:
      CmdSend(code, {});
      break;
    case 227:
      CmdReportPosition(f, mode, value);
      break;
    case 228:
      // These contests allow no pick-up, whatever CanPickUpHere would say.
      if (f.BattleKind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603) break;
      if (CanPickUpHere()) CmdSend(code, CmdByte(f.Side1[0].CellY) + CmdByte(f.Side1[0].CellX));
      break;
    case 229:
    case 230:
      CmdOutcome(f, code);
      break;
    case 231:
      f.ReportFacing(mode, value);
      break;
    case 232:
      CmdFormationMembers(f, mode, value);
      break;
    case 236:
      CmdSend(code, I32ToStr(f.Side1[0].FormationArt));
      break;
    case 237:
      CmdSend(code, CmdByte(f.FrameLag));
      break;
    case 241:
      CmdReportObjectStrike(f, mode, value);
      break;
    case 242:
      CmdStrikeObjects(f, mode, value);
      break;
    case 243:
      CmdReportObjectCell(f, value);
      break;
    case 246:
      CmdStrikeStructures(f, mode, value);
      break;
    case 245:
      CmdSend(code, CmdByte(mode));
      break;
    case 249:
      CmdFlee(f);
      break;
    default:
      break;  // no layout: nothing is sent
  }
}

}  // namespace

std::vector<BattleCommandCall>& RecordedBattleCommands() {
  static std::vector<BattleCommandCall> calls;
  return calls;
}

BattleSenderState& BattleSender() {
  static BattleSenderState state;
  return state;
}

void ResetBattleSender() { BattleSender() = {}; }

std::string DeclareAttackBody(const TGU_Fight& f, const Human& a, std::int32_t firstId, bool scrambleClick) {
  // Without scrambling the default masks are used; with it only the two click bytes change. The
  // body always has 27 bytes, and the serial stands before the art level.
  const BattleFieldMasks m = scrambleClick ? CmdMasks(f) : BattleFieldMasks{};
  std::string body = I32ToStr(firstId) + CmdByte(a.Performing) + CmdByte(a.ActionStage) + I32ToStr(a.ArtId) +
                     CmdByte(static_cast<std::uint32_t>(a.AttackShape)) + CmdByte(a.ActionCellY) + CmdByte(a.ActionCellX);
  body += CmdByte(a.ClickCellY ^ m.clickY);
  body += CmdByte(a.ClickCellX ^ m.clickX);
  body += CmdByte(a.Facing) + U16ToStr(a.UseItem) + U16ToStr(a.UseItemValue) + CmdByte(a.UseItemSlot);
  body += CmdSerial();
  body += U16ToStr(a.ArtLevel);
  return body;
}

std::string HitListBody(const TGU_Fight& f, std::int32_t actorId, const std::vector<std::int32_t>& targets) {
  const BattleFieldMasks m = CmdMasks(f);
  const auto scrambled = [&m](std::int32_t id) { return I32ToStr(static_cast<std::int32_t>(static_cast<std::uint32_t>(id) ^ m.id)); };
  // Actor, masked count, targets and serial, in this order; the serial is not masked. Two targets
  // make 4 + 1 + 8 + 4 = 17 bytes.
  std::string body = scrambled(actorId) + CmdByte(static_cast<std::uint32_t>(targets.size()) ^ m.count);
  for (std::int32_t id : targets) body += scrambled(id);
  return body + CmdSerial();
}

namespace {

// Fighters that are no player characters and never take hits of a strike (mode 0), or of a
// computer fighter (mode 1, which also spares 44008..44013).
bool CollectExcluded(const Human& t, std::uint8_t performing, bool computer) {
  // Ids up to the base are never excluded. Above it, kinds 44001 and 44002 are spared by attack
  // kind 5 alone, and a computer striker spares 44009..44999 where the player spares 44014..44999;
  // 44008 is open to both.
  if (t.Id <= kSide2IdBase) return false;
  const std::int32_t k = t.Kind;
  if ((k == 44001 || k == 44002) && performing == 5) return true;
  if (CmdBetween(44003, k, 44007) || CmdBetween(41391, k, 41399)) return true;
  return computer ? CmdBetween(44009, k, 44999) : CmdBetween(44014, k, 44999);
}

bool CollectCountsInSafeZones(std::uint8_t kind) { return kind == 5 || kind == 11 || kind == 13 || kind == 15; }

bool CollectNonCharacterUnit(const Human& t) { return t.Id > kSide2IdBase && t.Kind == kCmdBoundUnitKind; }

// The id a hit on the fighter is reported under: a bound unit's owner, else the fighter.
std::int32_t CollectReportedId(const Human& t) { return CollectNonCharacterUnit(t) ? t.OwnerId : t.Id; }

bool CollectAvailable(const Human& t) { return t.InUse != 0 && t.Fallen == 0 && t.Hidden == 0; }

// The gunner's reach follows the weapon in hand.
std::uint8_t CollectGunReach(std::uint16_t weapon) {
  static constexpr std::uint8_t kReach[11] = {2, 5, 8, 11, 5, 12, 2, 12, 11, 11, 11};
  // 14904 is index 3 and reaches 11 cells. The weapon must lie in 14901..14911, which
  // CmdArmedGunner has checked for the caller.
  return kReach[weapon - 14901];
}

// A computer fighter's reach in cells, byte 2 of its tactics record.
std::uint8_t CollectTacticsReach(const Human& a) {
  return a.TacticsCopy.Reach;
}

bool CollectPlayerKind(std::uint8_t p) {
  // The hostile and friendly kinds below split this set without overlap, so a kind added here must
  // also join one of them or it will collect nobody.
  return (p >= 2 && p <= 6) || p == 19 || p == 20 || p == 27 || (p >= 171 && p <= 176);
}

bool CollectHostileKind(std::uint8_t p) {
  return (p >= 2 && p <= 5) || p == 19 || p == 20 || p == 27 || (p >= 174 && p <= 176);
}

bool CollectFriendlyKind(std::uint8_t p) { return p == 6 || (p >= 171 && p <= 173); }

std::vector<std::int32_t> CollectOwnTargets(TGU_Fight& f) {
  std::vector<std::int32_t> ids;
  Human& a = f.Side1[0];
  const std::uint8_t p = a.Performing;
  if (a.InUse == 0 || a.Fallen != 0 || !CollectPlayerKind(p)) return ids;
  const Cell centre{a.ActionCellX, a.ActionCellY}, aim{a.AimCellX, a.AimCellY};
  const auto inPlace = [&](const Human& t) {
    // A fighter with a Size is judged by its own area flag; others need both a marked cell and a
    // place inside the attack's area.
    if (t.Size != 0) return t.InArea != 0;
    return f.Cell(t.CellY, t.CellX).TargetMark != 0 && CellInArea(f, Cell{t.CellX, t.CellY}, centre, aim, p, 1, 0);
  };
  const bool gunner = CmdArmedGunner(f, a);
  const bool zones = CollectCountsInSafeZones(f.BattleKind);
  for (int i = 0; i < f.FighterCount && i < kAllFighterSlots; ++i) {
    const Human& t = f.AllFighters[static_cast<std::size_t>(i)];
    if (CollectHostileKind(p)) {
      if (gunner) a.Reach = CollectGunReach(a.WeaponItem);
      // Entry 0 is skipped for hostile kinds, while friendly kinds keep it, so that the player can
      // be a target of the own art.
      if (i == 0 || !CollectAvailable(t) || !inPlace(t) || CollectExcluded(t, p, false)) continue;
      // Kind 26 does not compare camps: everyone in place is hit except bound units of the
      // player's camp.
      if (f.BattleKind == 26) {
        if (CollectNonCharacterUnit(t) && t.Camp == a.Camp) continue;
        ids.push_back(CollectReportedId(t));
        continue;
      }
      // As soon as either fighter holds a tally, the tally teams decide who is an enemy; otherwise
      // the camps do.
      const bool tally = f.BattleKind == 5 && (a.HoldsTally != 0 || t.HoldsTally != 0);
      const bool hostile = tally ? t.TallyTeam != a.TallyTeam : t.Camp != a.Camp;
      if (t.Kind == a.Id || !hostile) continue;
      // A safe zone shields both ways: it is enough that the striker or the target stands in one.
      if (zones && (InSafeZone(f, t.CellY) || InSafeZone(f, a.CellY))) continue;
      ids.push_back(CollectReportedId(t));
    } else if (CollectFriendlyKind(p)) {
      if (!CollectAvailable(t) || t.Camp != a.Camp || !inPlace(t)) continue;
      if (t.Id > kSide2IdBase && (CmdBetween(44001, t.Kind, 44999) || CmdBetween(41391, t.Kind, 41399))) continue;
      if (CollectNonCharacterUnit(t)) {
        ids.push_back(t.OwnerId);
      } else if (a.ArtItem == 28055) {
        // Each match replaces the list so far and the player's own id ends the search. With
        // matches 7, 9 and then the player the player is chosen; without the player it is 9.
        ids.assign(1, t.Id);
        if (t.Id == a.Id) break;
      } else {
        ids.push_back(t.Id);
      }
    }
  }
  return ids;
}

std::vector<std::int32_t> CollectComputerTargets(TGU_Fight& f, int index) {
  std::vector<std::int32_t> ids;
  const Human& a = f.Fighter2(index);
  const std::uint8_t p = a.Performing;
  if (a.InUse == 0 || a.Fallen != 0 || p < 2 || p > 6) return ids;
  const Cell centre{a.ActionCellX, a.ActionCellY}, aim{a.AimCellX, a.AimCellY};
  const std::uint8_t reach = CollectTacticsReach(a);
  const bool zones = CollectCountsInSafeZones(f.BattleKind);
  for (int i = 0; i < f.FighterCount && i < kAllFighterSlots; ++i) {
    const Human& t = f.AllFighters[static_cast<std::size_t>(i)];
    if (!CollectAvailable(t)) continue;
    const bool inArea = CellInArea(f, Cell{t.CellX, t.CellY}, centre, aim, p, 2, index);
    if (p == 6) {
      // The friendly kind does not leave out the acting fighter, which may therefore be listed
      // itself.
      if (t.Camp != a.Camp || !inArea) continue;
      if (t.Id > kSide2IdBase && (CmdBetween(44001, t.Kind, 44999) || CmdBetween(41391, t.Kind, 41399))) continue;
      ids.push_back(CollectReportedId(t));
      continue;
    }
    if (t.Id == a.Id || t.Camp == a.Camp || CollectExcluded(t, p, true)) continue;
    // A reach above 2 is measured as plain distance from the fighter and ignores the area; a
    // shorter one relies on the area of the attack.
    const bool inReach = reach > 2 ? TGU_Fight::CellDistance(t.CellY, t.CellX, a.CellX, a.CellY) <= reach : inArea;
    if (!inReach) continue;
    if (zones && (InSafeZone(f, t.CellY) || InSafeZone(f, a.CellY))) continue;
    ids.push_back(CollectReportedId(t));
  }
  return ids;
}

}  // namespace

std::vector<std::int32_t> CollectHitTargets(TGU_Fight& f, int mode, std::int32_t value) {
  return mode == 0 ? CollectOwnTargets(f) : CollectComputerTargets(f, value);
}

std::string MoveFormNine(std::int32_t number, const Human& h) {
  // Eleven bytes; the cell's row and column are widened to 16 bits each.
  return CmdByte(kCmdFormCode) + CmdByte(9) + I32ToStr(number) + CmdU16Cell(h.CellY) + CmdU16Cell(h.CellX) + CmdByte(h.Facing);
}

std::string AttackFormTen(std::int32_t id, const Human& h) {
  // Laid out like form nine, but with the clicked cell in place of the fighter's own.
  return CmdByte(kCmdFormCode) + CmdByte(10) + I32ToStr(id) + CmdU16Cell(h.ClickCellY) + CmdU16Cell(h.ClickCellX) +
         CmdByte(h.Facing);
}

std::string ArtFormSeven(const Human& self) {
  // Dividing by 100 drops the stage: 550103 is sent as 5501.
  return CmdByte(kCmdFormCode) + CmdByte(7) + I32ToStr(self.Id) + U16ToStr(static_cast<std::uint16_t>(self.ArtId / 100)) +
         CmdU16Cell(self.ActionCellY) + CmdU16Cell(self.ActionCellX) + CmdU16Cell(self.ClickCellY) + CmdU16Cell(self.ClickCellX);
}

std::string BombFormThirtyEight(const Human& self) {
  return CmdByte(kCmdSiegeFormCode) + CmdByte(38) + CmdByte(self.ActionCellY) + CmdByte(self.ActionCellX);
}

void QueueBattleForm(const std::string& message) { QueueRequest(message); }

bool SendArmedBattleCommand(TGU_Fight& f, std::uint8_t code, const std::function<std::string()>& body) {
  Human& self = f.Side1[0];
  // The body is a function so that serials are drawn and fields changed only when the message goes
  // out. The permission is cleared in either case, and the result tells whether anything was sent.
  const bool send = !CmdSpecialOn() || self.ActionsAllowed != 0;
  if (send) CmdSend(code, body());
  self.ActionsAllowed = 0;
  return send;
}

void RestoreOwnSpeed(TGU_Fight& f) {
  Human& self = f.Side1[0];
  // In a special battle a speed of 1 is taken as a temporary value and replaced by the normal
  // speed; other speeds stay.
  if (CmdSpecialOn() && self.Speed == 1) self.Speed = self.NormalSpeed;
}

void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  auto& calls = RecordedBattleCommands();
  constexpr std::size_t kKept = 256;
  // Keeps the latest 256 calls by dropping the oldest. A call is recorded before its message is
  // built, so calls that end up sending nothing are listed too; without a battle nothing is
  // recorded.
  if (calls.size() >= kKept) calls.erase(calls.begin());
  calls.push_back({code, mode, value});
  CmdBuildAndSend(*f, code, mode, value);
}

}  // namespace xv
