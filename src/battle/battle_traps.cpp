/*
 * Applies the trap messages of a battle to its grid and reports who stepped on one. The router
 * passes each body to a handler, which reads fixed-size records until the body is empty and writes
 * them to the battle cells and the Traps list. Placing and removing must agree on the
 * row-then-column order of the list entries, or a removal finds no match.
 */
#include "battle/battle_traps.h"

#include <optional>
#include <string>

#include "battle/gu_fight.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kTrapHighlight = 2;

struct TrapRecord {
  std::int16_t item = 0;
  std::uint8_t x = 0, y = 0;
};

TrapRecord ReadTrap(BodyCursor& in) {
  TrapRecord r;
  r.item = static_cast<std::int16_t>(in.Word());
  r.x = in.Byte();
  r.y = in.Byte();
  // Checked before the caller uses the record, so a bad coordinate never reaches Cell. Records
  // already applied are not undone.
  if (r.x >= kTerrainSize || r.y >= kTerrainSize) throw RangeError("message 183: a trap cell beyond 250");
  return r;
}


}  // namespace

void PlaceBattleTraps(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr) return;
  // A trap lies on the battle cell as its item, owned by the player's camp: the cell pictures
  // show a trap only to the camp it belongs to.
  const std::uint8_t camp = fight->Side1[0].Camp;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const TrapRecord r = ReadTrap(in);
    FightCell& cell = fight->Cell(r.y, r.x);
    // The cast keeps the bit pattern, so an item of -1 would be stored as 65535.
    cell.ObjectKind = static_cast<std::uint16_t>(r.item);
    cell.ObjectExtra = camp;
    fight->Traps.push_back({r.y, r.x});
  }
  fight->ItemOverlayOn = 1;
}

void RemoveBattleTraps(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const TrapRecord r = ReadTrap(in);
    FightCell& cell = fight->Cell(r.y, r.x);
    cell.ObjectKind = 0;
    cell.ObjectExtra = 0;
    const std::array<std::uint8_t, 2> at{r.y, r.x};
    for (auto& trap : fight->Traps)
      if (trap == at) {
        // The entry is blanked in place, so the list keeps its length and the other entries their
        // positions. Only the first match goes; a cell listed twice needs two removals.
        trap = {0, 0};
        break;
      }
  }
}

void ReportTrapVictim(Tqe_StageCtrl&, std::string_view body) {
  const auto id = static_cast<std::int32_t>(BodyCursor(body).DWord());
  const std::optional<Bytes> name = KnownPlayerName(id);
  // An unknown player gets neither the notice nor the trap mark.
  if (!name) return;
  // Shown before the battle is looked up, so the notice appears even when there is none.
  Notice(*name + Bytes("踩到蛊毒地雷"_gbk), kTrapHighlight);
  TGU_Fight* fight = BattleState();
  if (fight == nullptr) return;
  for (int i = 0; i < fight->FighterCount; ++i)
    if (Human& fighter = fight->Merged(i); fighter.Id == id) {
      fighter.TrapHit = 1;
      return;
    }
}

void MarkBattleNoFlee() {
  if (TGU_Fight* fight = BattleState()) fight->EscortRobbery = 1;
}

void RegisterBattleTrapSubCodes(SubCodeRouter& companions) {
  // Codes 52 and 53 share one handler, so their traps are treated alike.
  companions.Register(52, PlaceBattleTraps);
  companions.Register(53, PlaceBattleTraps);
  companions.Register(54, RemoveBattleTraps);
  companions.Register(55, ReportTrapVictim);
}

}  // namespace xv
