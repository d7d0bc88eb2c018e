#include "battle/battle_commands.h"

#include <string>
#include <string_view>

#include "battle/battle_clock.h"
#include "battle/battle_codecs.h"
#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/request_queue.h"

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

void CmdSend(std::uint8_t code, const std::string& body) {
  if (const auto& send = BattlePortSet().sendCoded) send(code, body);
}

std::string CmdByte(std::uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }

std::string CmdSerial() {
  const auto& next = BattlePortSet().nextActionSerial;
  return I32ToStr(next ? next() : 0);
}

// Any monotonic millisecond count will do for the server; the battle clock is the one tests fix.
std::string CmdTick() { return I32ToStr(static_cast<std::int32_t>(BattleNowMs())); }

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
  if (f.WalkMode != 0) body += CmdByte(f.WalkMode);
  RestoreOwnSpeed(f);
  SendArmedBattleCommand(f, 211, [&body] { return body; });
}

void CmdDeclareAttack(TGU_Fight& f, std::uint8_t mode, std::int32_t value) {
  Human& self = f.Side1[0];
  if (f.BattleKind == kCmdSiegeKind) {
    if (self.ArtId == kCmdSiegeBombArt && self.ActionsAllowed == 1) {
      QueueBattleForm(BombFormThirtyEight(self));
      self.ActionsAllowed = 0;
    }
    return;
  }
  if (mode == 0) {
    if (f.BattleKind == kBattlegroundKind) {
      if (self.Performing == 3 && self.ArtId == kCmdBattlegroundArt) {
        if (CmdSpecialOn() && self.ActionsAllowed == 1) QueueBattleForm(AttackFormTen(self.Id, self));
      } else if (self.ArtId != kCmdBattlegroundArt && self.ArtId != 0) {
        QueueBattleForm(ArtFormSeven(self));
      }
      return;
    }
    RestoreOwnSpeed(f);
    SendArmedBattleCommand(f, 215, [&f, &self] { return DeclareAttackBody(f, self, self.Id, true); });
    return;
  }
  Human& a = f.Fighter2(value);
  if (f.BattleKind == kBattlegroundKind) {
    QueueBattleForm(AttackFormTen(a.Id, a));
    return;
  }
  const std::int32_t first = CmdActorId(f, a);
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
  if (mode == 0 && BattleSender().AttackTooSoon) return;
  const std::int32_t actor = mode == 0 ? f.Side1[0].Id : CmdActorId(f, f.Fighter2(value));
  const std::vector<std::int32_t> targets = CollectHitTargets(f, mode, value);
  if (mode != 0 && targets.empty()) return;
  CmdSend(code, HitListBody(f, actor, targets));
}

void CmdExitCells(TGU_Fight& f) {
  if (f.BattleKind == 14 && f.BattleArg == 1739700) return;
  std::string body = U16ToStr(BattleCtrl().BattleSerial);
  for (int c = 0; c <= f.GridMax; ++c)
    for (int r = 0; r <= f.GridMax; ++r) {
      const TerrainCell& t = f.Ground(r, c);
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
  CmdSend(227, I32ToStr(h.Id) + CmdByte(h.DestCellY) + CmdByte(h.DestCellX) + CmdByte(h.Facing));
}

// The result byte of 229 (solo) and 230 (group) by the outcome's last digit.
void CmdOutcome(TGU_Fight& f, std::uint8_t code) {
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

void CmdBuildAndSend(TGU_Fight& f, std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  switch (code) {
    case 210:
      CmdSend(code, I32ToStr(BattleCtrl().BattleSerial) + CmdByte(f.GridMax + 1u));
      break;
    case 211:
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
  std::string body = scrambled(actorId) + CmdByte(static_cast<std::uint32_t>(targets.size()) ^ m.count);
  for (std::int32_t id : targets) body += scrambled(id);
  return body + CmdSerial();
}

std::vector<std::int32_t> CollectHitTargets(TGU_Fight& /*f*/, int /*mode*/, std::int32_t /*value*/) { return {}; }

std::string MoveFormNine(std::int32_t number, const Human& h) {
  return CmdByte(kCmdFormCode) + CmdByte(9) + I32ToStr(number) + CmdU16Cell(h.CellY) + CmdU16Cell(h.CellX) + CmdByte(h.Facing);
}

std::string AttackFormTen(std::int32_t id, const Human& h) {
  return CmdByte(kCmdFormCode) + CmdByte(10) + I32ToStr(id) + CmdU16Cell(h.ClickCellY) + CmdU16Cell(h.ClickCellX) +
         CmdByte(h.Facing);
}

std::string ArtFormSeven(const Human& self) {
  return CmdByte(kCmdFormCode) + CmdByte(7) + I32ToStr(self.Id) + U16ToStr(static_cast<std::uint16_t>(self.ArtId / 100)) +
         CmdU16Cell(self.ActionCellY) + CmdU16Cell(self.ActionCellX) + CmdU16Cell(self.ClickCellY) + CmdU16Cell(self.ClickCellX);
}

std::string BombFormThirtyEight(const Human& self) {
  return CmdByte(kCmdSiegeFormCode) + CmdByte(38) + CmdByte(self.ActionCellY) + CmdByte(self.ActionCellX);
}

void QueueBattleForm(const std::string& message) { QueueRequest(message); }

bool SendArmedBattleCommand(TGU_Fight& f, std::uint8_t code, const std::function<std::string()>& body) {
  Human& self = f.Side1[0];
  const bool send = !CmdSpecialOn() || self.ActionsAllowed != 0;
  if (send) CmdSend(code, body());
  self.ActionsAllowed = 0;
  return send;
}

void RestoreOwnSpeed(TGU_Fight& f) {
  Human& self = f.Side1[0];
  if (CmdSpecialOn() && self.Speed == 1) self.Speed = self.NormalSpeed;
}

void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  auto& calls = RecordedBattleCommands();
  constexpr std::size_t kKept = 256;
  if (calls.size() >= kKept) calls.erase(calls.begin());
  calls.push_back({code, mode, value});
  CmdBuildAndSend(*f, code, mode, value);
}

}  // namespace xv
