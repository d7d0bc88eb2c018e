// The life-skill items used from the inventory: the exploring, work-target and restoring tools of
// the advanced skills, the camp fire and the roast meat, the pumpkin and the peace tree, the
// poison grid, the little ghost, the crystal refining and faction 19's medicine list.
#include <array>
#include <utility>
#include <vector>

#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "screens/qe_command_form.h"
#include "ui/qe_cursor.h"
#include "windows/hot_key_rules.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_steps.h"
#include "windows/life_skill_steps.h"
#include "world/characters/role/qe_role.h"

namespace xv::item_use_steps {
namespace {

using namespace xv::literals;

void RememberItem(const ItemUse& use) {
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = use.id;
  menu.RememberedItemValue = static_cast<std::int16_t>(use.value);
  menu.RememberedSubValue = use.sub;
}

void MissingPort(std::string_view name) { hot_key_steps::MissingPort(name); }

// The exploring tools of the three tiers: (kind, grade) of the resource to look for.
struct ExploreTarget {
  std::uint16_t id;
  int kind, grade;
};
constexpr std::array<ExploreTarget, 10> kFirstTier{{{45201, 6, 1}, {45202, 6, 2}, {45203, 6, 3}, {45206, 1, 1}, {45207, 1, 2},
                                                    {45208, 1, 3}, {45210, 10, 0}, {45221, 9, 1}, {45222, 9, 2}, {45223, 9, 3}}};
constexpr std::array<int, 3> kTierOffsets{0, 55, 107};

UseOutcome Explore(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role != nullptr && role->CartId != 0) {
    Note("在渡轮上无法探勘"_gbk);
    return UseOutcome::Done;
  }
  RememberItem(use);
  for (const int offset : kTierOffsets)
    for (const ExploreTarget& t : kFirstTier)
      if (t.id + offset == use.id) {
        if (const auto& choose = HotKeyUsePortSet().chooseResourceToExplore) choose(t.kind, t.grade);
        else MissingPort("ChooseResourceToExplore");
      }
  Hide(use);
  return UseOutcome::Done;
}

// The tools whose next world click is the advanced skills' work on a target.
UseOutcome WorkTarget(const ItemUse& use) {
  RememberItem(use);
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetKind(6);
    if (use.id == 45416 || use.id == 45436) CommandForm().SecondWork = 1;
    const ArmedAction& answer = HotKeyUsePortSet().workTargetClick;
    if (!answer) MissingPort("OnWorkTargetClick");
    cursor->ArmAction(answer);
  }
  Hide(use);
  return UseOutcome::Category;
}

UseOutcome Restore(const ItemUse& use) {
  if (const auto& restore = HotKeyUsePortSet().chooseItemToRestore) restore(use.id, use.value, use.sub);
  else MissingPort("ChooseItemToRestore");
  Hide(use);
  return UseOutcome::Category;
}

UseOutcome PoisonGrid(const ItemUse& use) {
  if (life_skill_steps::OpenPoisonGrid()) Hide(use);
  return UseOutcome::Done;
}

UseOutcome Campfire(const ItemUse& use) {
  // A fire already burning also closes the inventory; the place's refusals leave it open.
  if (life_skill_steps::FireRefused()) return UseOutcome::Done;
  life_skill_steps::ArmCampfire();
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome Roast(const ItemUse& use) {
  if (life_skill_steps::ArmRoast()) Hide(use);
  return UseOutcome::Done;
}

UseOutcome Planting(const ItemUse& use) {
  life_skill_steps::ArmPlanting(use.id);
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome Ghost(const ItemUse& use) {
  if (BattleExists()) return UseOutcome::Category;
  life_skill_steps::TendGhost();
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome CrystalRefining(const ItemUse& use) {
  if (const auto& open = ItemUsePortSet().openCrystalRefining) open();
  else MissingPort("crystal refining window");
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome FactionMedicines(const ItemUse& use) {
  // Another sect's member is refused and the inventory closes; too little medicine only notes.
  if (life_skill_steps::OpenFactionMedicineList() || hot_key_rules::OutsideFaction19()) Hide(use);
  return UseOutcome::Done;
}

constexpr const char* kLifeSkillFamily = "life skills";

const std::vector<ItemUseRow>& Rows() {
  static const std::vector<ItemUseRow> rows = [] {
    std::vector<ItemUseRow> r;
    for (const int offset : kTierOffsets)
      for (const ExploreTarget& t : kFirstTier) {
        const auto id = static_cast<std::uint16_t>(t.id + offset);
        r.push_back({id, id, Explore, kLifeSkillFamily});
      }
    for (const auto& [first, last] : std::initializer_list<std::pair<std::uint16_t, std::uint16_t>>{
             {45233, 45235}, {45288, 45290}, {45340, 45342}, {45416, 45416}, {45436, 45436}})
      r.push_back({first, last, WorkTarget, kLifeSkillFamily});
    for (const auto& [first, last] :
         std::initializer_list<std::pair<std::uint16_t, std::uint16_t>>{{45227, 45229}, {45282, 45284}, {45334, 45336}})
      r.push_back({first, last, Restore, kLifeSkillFamily});
    r.push_back({45016, 45016, PoisonGrid, kLifeSkillFamily});
    r.push_back({45028, 45028, Campfire, kLifeSkillFamily});
    r.push_back({45029, 45029, Roast, kLifeSkillFamily});
    r.push_back({44232, 44232, Planting, kLifeSkillFamily});
    r.push_back({44234, 44234, Planting, kLifeSkillFamily});
    r.push_back({45030, 45030, Ghost, kLifeSkillFamily});
    r.push_back({45032, 45032, CrystalRefining, kLifeSkillFamily});
    r.push_back({58099, 58099, FactionMedicines, kLifeSkillFamily});
    return r;
  }();
  return rows;
}

}  // namespace

std::span<const ItemUseRow> LifeSkillRows() { return Rows(); }

}  // namespace xv::item_use_steps
