#include "features/battleground/rov_warkind_19_form.h"

#include <memory>

#include "core/errors.h"
#include "features/battleground/battlefield_data.h"

namespace xv {
namespace {

std::unique_ptr<Trov_Warkind_19_Form>& PanelInstance() {
  static std::unique_ptr<Trov_Warkind_19_Form> panel;
  return panel;
}

}  // namespace

BattlegroundSkillSlot& Trov_Warkind_19_Form::Slot(int slot) {
  if (slot < 1 || slot > kBattlegroundSkillSlots) throw RangeError("battleground skill slot outside 1..5");
  return SkillSlots[static_cast<std::size_t>(slot - 1)];
}

void Trov_Warkind_19_Form::SetSkillLevel(int slot, int level) {
  BattlegroundSkillSlot& s = Slot(slot);
  if (ShownRecord == 0 || ShownRecord > kBattlefieldPlayerCount) return;
  const BattlefieldPlayer& shown = BattlefieldPlayerRecord(ShownRecord);
  // The server's numbers outside the hero table are refused, the slot kept.
  if (shown.Hero == 0 || shown.Hero > kHeroCount || slot > kHeroSkills || level < 1 || level > kHeroSkillLevels) return;
  const SkillLevelEntry& e = HeroSkillLevel(shown.Hero, slot, level);
  s.SkillId = e.SkillId;
  s.Kind = e.Kind;
  s.PowerCost = e.PowerCost;
  s.Reach = e.Reach;
  s.Cooldown = e.Cooldown;
  s.RequiredLevel = e.RequiredLevel;
  s.AimingMode = e.AimingMode;
  s.Level = shown.SkillLevels[static_cast<std::size_t>(slot - 1)];
}

void Trov_Warkind_19_Form::ShowOwnRecord() {
  ShownRecord = OwnRecord;
  if (OwnRecord == 0 || OwnRecord > kBattlefieldPlayerCount) return;
  const BattlefieldPlayer& own = BattlefieldPlayerRecord(OwnRecord);
  for (int slot = 1; slot <= kHeroSkills; ++slot) {
    const std::uint8_t level = own.SkillLevels[static_cast<std::size_t>(slot - 1)];
    SetSkillLevel(slot, level == 0 ? 1 : level);
  }
}

Trov_Warkind_19_Form* BattlegroundPanel() { return PanelInstance().get(); }

Trov_Warkind_19_Form& CreateBattlegroundPanel() {
  auto& panel = PanelInstance();
  if (!panel) panel = std::make_unique<Trov_Warkind_19_Form>();
  return *panel;
}

void FreeBattlegroundPanel() { PanelInstance().reset(); }

}  // namespace xv
