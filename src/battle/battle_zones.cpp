/*
 * Decides by row number whether a place lies in the running battle's safe or buffer zone, takes
 * back walk marks that would carry the player into one, and words the refusals. ZoneOf turns
 * battle kind and number into the two thresholds that the row tests use. LimitMoveByZone raises
 * SafeZoneNoticeA when it clears a mark and NoteZoneMove lowers it when it reports, so the marks
 * have to be limited first. NoteZoneAttack reports on SafeZoneNoticeB in the same way.
 */
#include "battle/battle_zones.h"

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr std::int32_t kZoneNone = -1;

struct ZoneRow {
  std::int32_t firstNumber, lastNumber;
  // A row is inside only above the threshold: on 9607, rows 151 and 152 are buffer only and 153
  // starts the safe zone.
  std::int32_t safe, buffer;
};
// Battle kind 5 on the headquarters maps.
constexpr ZoneRow kZoneHeadquarters[] = {
    {9606, 9606, 148, 146}, {9607, 9607, 152, 150}, {9608, 9608, 150, 148}, {9612, 9612, 150, 148},
    {9609, 9609, 151, 149}, {9613, 9613, 151, 149}, {9610, 9611, 146, 144},
};
constexpr std::int32_t kZoneOtherSafe = 89, kZoneOtherBuffer = 87;

// The thresholds of the running battle, kZoneNone for no zone.
ZoneRow ZoneOf(const TGU_Fight& f) {
  const std::uint8_t kind = f.BattleKind;
  const std::int32_t number = f.BattleArg;
  const bool headquarters = number >= 9606 && number <= 9613;
  if (headquarters) {
    // Without this return a kind 11 battle on a headquarters number would fall through to the
    // thresholds 89 and 87.
    if (kind != 5) return {0, 0, kZoneNone, kZoneNone};
    for (const ZoneRow& row : kZoneHeadquarters)
      if (number >= row.firstNumber && number <= row.lastNumber) return row;
  }
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15) return {0, 0, kZoneOtherSafe, kZoneOtherBuffer};
  return {0, 0, kZoneNone, kZoneNone};
}

void ZoneNotice(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

bool ZoneCarriesTally(const Human& h) { return h.HoldsTally != 0; }

}  // namespace

bool InSafeZone(const TGU_Fight& f, std::int32_t row) {
  const ZoneRow z = ZoneOf(f);
  return z.safe != kZoneNone && row > z.safe;
}

bool InBufferZone(const TGU_Fight& f, std::int32_t row) {
  const ZoneRow z = ZoneOf(f);
  return z.buffer != kZoneNone && row > z.buffer;
}

void LimitMoveByZone(TGU_Fight& f, int row, int col) {
  if (f.BattleKind != 5 && f.BattleKind != 11 && f.BattleKind != 13) return;
  const Human& self = f.Side1[0];
  FightCell& cell = f.Cell(row, col);
  // Only a step from outside is refused, so a player already in the buffer may move within it.
  // Camp 1 and tally holders stop at the buffer, the others at the safe zone.
  if ((self.Camp == 1 || ZoneCarriesTally(self)) && !InBufferZone(f, self.CellY) && InBufferZone(f, row) && cell.WalkMark != 0) {
    cell.WalkMark = 0;
    f.SafeZoneNoticeA = 1;
  }
  if (self.Camp != 1 && !InSafeZone(f, self.CellY) && InSafeZone(f, row) && cell.WalkMark != 0) {
    cell.WalkMark = 0;
    f.SafeZoneNoticeA = 1;
  }
}

void NoteZoneMove(TGU_Fight& f, int row, int col) {
  const Human& self = f.Side1[0];
  const std::uint8_t command = f.Current.ActionCode;
  const bool moving = command == kCommandWalk || command == kCommandLightness;
  // CellY must still be the row being left; after the move the crossing could not be seen.
  if ((f.BattleKind == 5 || f.BattleKind == 15) && moving && f.Cell(row, col).WalkMark != 0 && InSafeZone(f, self.CellY) &&
      !InSafeZone(f, row))
    ZoneNotice("你已离开安全区域,将不再受到保护"_gbk);
  if (f.BattleKind == 5 && (self.Camp == 1 || ZoneCarriesTally(self)) && InBufferZone(f, row) && command == kCommandWalk &&
      f.SafeZoneNoticeA != 0) {
    f.SafeZoneNoticeA = 0;
    if (self.Camp != 1 && ZoneCarriesTally(self) && InBufferZone(f, row) && !InSafeZone(f, row))
      ZoneNotice("持有虎符者无法进入缓冲区域"_gbk);
    else
      ZoneNotice("无法进入安全区域"_gbk);
  }
  // The block above lowers the flag when it reports, so one refusal is not told twice.
  if (self.Camp != 1 && InSafeZone(f, row) && command == kCommandWalk && f.SafeZoneNoticeA != 0) {
    f.SafeZoneNoticeA = 0;
    ZoneNotice("无法进入安全区域"_gbk);
  }
}

void NoteZoneAttack(TGU_Fight& f, int row) {
  const std::uint8_t kind = f.BattleKind;
  if (kind != 5 && kind != 11 && kind != 13 && kind != 15) return;
  const std::uint8_t command = f.Current.ActionCode;
  const bool attacking = (command >= kCommandAttack && command <= kCommandMedicine) || command == kCommandUltimate;
  if (InSafeZone(f, row) && attacking && f.SafeZoneNoticeB != 0) {
    f.SafeZoneNoticeB = 0;
    ZoneNotice("安全区域范围攻击无效"_gbk);
  }
}

}  // namespace xv
