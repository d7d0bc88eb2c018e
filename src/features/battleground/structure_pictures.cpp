// The towers, bases and gates of a battleground map are scene elements whose pictures show the
// structure's damage in three stages; a fallen gate keeps its last pictures, only its elements'
// states change.
#include <array>
#include <string>

#include "battle/gu_fight.h"
#include "core/errors.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv {
namespace {

enum class DamageStage { Low, Middle, High };

struct StructureElement {
  int group, element;
};

// The ten elements of gate types 2..5 (lists 2..5); groups 2, 2, 2, 2, 2, 3, 3, 3, 3, 3.
constexpr std::array<std::array<int, 10>, 4> kGateElements = {{
    {2, 1, 5, 4, 0, 6, 5, 7, 8, 9},
    {7, 6, 9, 8, 3, 15, 16, 19, 18, 20},
    {2, 3, 5, 4, 0, 19, 14, 9, 7, 8},
    {6, 7, 9, 8, 1, 31, 27, 23, 18, 22},
}};

StructureElement GateElement(int list, int i) {
  return {i < 5 ? 2 : 3, kGateElements[static_cast<std::size_t>(list - 2)][static_cast<std::size_t>(i)]};
}

void SetStructurePicture(StructureElement e, const std::string& name) {
  if (const auto& port = BattlegroundPortSet().setElementPicture) port(e.group, e.element, name.substr(0, 50));
}

std::string StageName(const std::array<std::string, 3>& names, DamageStage stage) {
  return names[static_cast<std::size_t>(stage)];
}

}  // namespace

void Trov_Warkind_19_Form::UpdateStructurePictures(int fighter, std::int32_t b, int type) {
  TGU_Fight* battle = BattleState();
  if (!battle || fighter < 0 || fighter >= kSideSlots) return;
  const Human& h = battle->Fighter2(fighter);
  const std::int32_t k = h.Kind, e = h.MaxHp;
  const DamageStage stage = b < e / 3 ? DamageStage::Low : b >= e * 2 / 3 ? DamageStage::High : DamageStage::Middle;
  // Types 6 and 7 count no hit points as low whatever the maximum.
  const DamageStage outerStage = b == 0 ? DamageStage::Low : stage;
  if (k == 60880 || type == 6)
    SetStructurePicture({3, 0}, StageName({"1734028", "1734027", "1734026"}, outerStage));
  if (k == 60881 || type == 7)
    SetStructurePicture({3, 8}, StageName({"1734031", "1734030", "1734029"}, outerStage));
  if (k == 60328 || type == 1) {
    SetStructurePicture({3, 0}, StageName({"1700103", "1700102", "1700101"}, stage));
    return;
  }
  for (int t = 2; t <= 5; ++t) {
    if (k != 60327 + t && type != t) continue;
    for (int i = 0; i < 10; ++i) {
      const StructureElement el = GateElement(t, i);
      if (b == 0) {
        if (const auto& port = BattlegroundPortSet().setElementState) port(el.group, el.element, 5);
        continue;
      }
      const int base = stage == DamageStage::Low ? 1700225 : stage == DamageStage::Middle ? 1700215 : 1700205;
      SetStructurePicture(el, std::to_string(base + i + 1));
    }
    return;
  }
}

}  // namespace xv
