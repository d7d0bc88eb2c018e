#include "battle/auto_fight.h"

#include <string>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"

namespace xv {

// The tactics that choose targets, moves and arts are not built yet: a fighter keeps its cell.
void AutoFightStep(TGU_Fight& /*f*/, int /*index*/) {}

void CheckFled(TGU_Fight& f, int index) {
  Human& h = f.Fighter2(index);
  constexpr std::int32_t kFirstHorse = 40116, kLastHorse = 40122;
  if (h.Fleeing == 0 || h.Kind < kFirstHorse || h.Kind > kLastHorse || h.OwnerId != 0) return;
  if (f.Ground(h.CellY, h.CellX).ExitCell != 1) return;
  std::string note(h.ShortName.View());
  note += "逃跑"_gbk;
  if (note.size() > 24) note.resize(24);
  if (const auto& add = BattlePortSet().addNoteLine) add(note);
  h.Fleeing = 0;
  h.Fled = 1;
  h.InUse = 0;
  f.UpdateFighterCounts();
  f.CountSides();
  f.Side1Changed = f.OutcomeCheck = f.MarksDirty = 1;
}

bool MayActThisStep(const TGU_Fight& /*f*/, int /*index*/) { return true; }

}  // namespace xv
