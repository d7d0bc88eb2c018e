/*
 * Applies hidden and status changes to the fighters of the running battle, and does nothing when
 * there is none. Single changes find their fighter by id, while the reveal walks all slots in use.
 * Both hiding functions first ask HidingRefused, which also posts the notice, so it should be
 * called once per request and only after the battle check.
 */
#include "battle/fighter_states.h"

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"

namespace xv {
namespace {

using namespace xv::literals;

// The battle kinds in which hiding is refused, with their notices; true when refused.
bool HidingRefused() {
  switch (BattleCtrl().BattleKind) {
    case 6:
    case 18:
      AddStageNote("武林大会,无法使用"_gbk, 0);
      return true;
    case 10:
      AddStageNote("门派比武,无法使用"_gbk, 0);
      return true;
    case 32:
      AddStageNote("模拟比武,无法使用"_gbk, 0);
      return true;
    default:
      return false;
  }
}

// Returns a pointer into the battle's own array, or null when no fighter in use has the id;
// callers then change nothing.
Human* FighterOfId(TGU_Fight& fight, std::int32_t id) {
  for (int i = 0; i < fight.FighterCount && i < kAllFighterSlots; ++i) {
    Human& h = fight.AllFighters[static_cast<std::size_t>(i)];
    if (h.InUse != 0 && h.Id == id) return &h;
  }
  return nullptr;
}

}  // namespace

void SetFighterHidden(std::int32_t id, std::uint8_t value) {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr || HidingRefused()) return;
  if (Human* h = FighterOfId(*fight, id)) h->Hidden = value == 2 ? 0 : value;
}

void SetFighterStatus(std::int32_t id, std::uint8_t value, int state) {
  TGU_Fight* fight = BattleState();
  // The state is checked before it indexes Status. Battle kinds that refuse hiding still accept
  // status changes.
  if (fight == nullptr || state < 0 || state >= kStatusCounters) return;
  if (Human* h = FighterOfId(*fight, id)) h->Status[static_cast<std::size_t>(state)] = value == 1 ? 1 : 0;
}

void RevealHiddenFighters() {
  TGU_Fight* fight = BattleState();
  if (fight == nullptr || HidingRefused()) return;
  for (int i = 0; i < fight->FighterCount && i < kAllFighterSlots; ++i) {
    Human& h = fight->AllFighters[static_cast<std::size_t>(i)];
    // Writes 2 directly, unlike SetFighterHidden, which turns an incoming 2 into 0. Fighters at 0
    // stay as they are.
    if (h.InUse != 0 && h.Hidden == 1) h.Hidden = 2;
  }
}

}  // namespace xv
