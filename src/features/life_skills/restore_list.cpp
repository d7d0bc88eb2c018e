/*
 * Builds the list of items that a restore tool can work on and sends the player's choice.
 * ChooseItemToRestore remembers the tool, turns its id into a grade, filters two of the role's
 * item lists through CollectFrom and shows the names. A chosen row comes back through
 * RestoreItemRow. Both sides share the skill state's RestoreList, whose order must match the lines
 * shown, because the row number is the only link between them.
 */
#include "features/life_skills/restore_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/item_name.h"
#include "features/life_skills/mir_high_level_skill_repair.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

// The column gives the grade and the row does not matter: 45283 is in the second column, so its
// grade is 2.
constexpr std::array<std::array<std::uint16_t, 3>, 3> kRestoreTools = {{
    {45227, 45228, 45229}, {45282, 45283, 45284}, {45334, 45335, 45336}}};
constexpr std::uint8_t kSmithing = 7, kWeaving = 3;
// These are item ids divided by 1000: 12615 belongs to 12.
constexpr std::array<int, 6> kEquipmentThousands = {11, 12, 13, 14, 15, 18};
constexpr std::array<int, 5> kClothesThousands = {20, 22, 25, 26, 27};

// The last three digits of an item of grade g lie in g*100+401 .. g*100+430.
bool FitsGrade(std::uint16_t itemId, int grade) {
  // For grade 2 the range is 601..630, so 12615 fits with its 615.
  const int digits = itemId % 1000;
  return digits >= grade * 100 + 401 && digits <= grade * 100 + 430;
}

template <std::size_t N>
void CollectFrom(const RoleItemList& list, const std::array<int, N>& thousands, std::uint8_t kind, int grade,
                 Tmir_HighLevelSkill& skills) {
  // Filters from cheap to costly: id digits, thousands, recipe, then the role's skills. Without a
  // role or a recipe lookup nothing is collected.
  const Tqe_Role* role = Role();
  const auto& recipeOf = RepairLinkSet().recipeOf;
  if (role == nullptr || !recipeOf) return;
  for (const RoleItemEntry& item : list.Entries) {
    if (item.ItemId == 0 || !FitsGrade(item.ItemId, grade)) continue;
    if (std::find(thousands.begin(), thousands.end(), item.ItemId / 1000) == thousands.end()) continue;
    // An item without a recipe cannot be restored.
    const RepairRecipe recipe = recipeOf(item.ItemId);
    if (recipe.Index == 0) continue;
    for (const RoleSheetValues::AdvancedSkill& entry : role->Sheet.AdvancedSkills) {
      // There is no break after a match, so two entries of the same kind and grade that reach the
      // recipe's level give the item two rows.
      if (entry.Kind != kind || entry.Grade != grade || entry.Level < recipe.Level) continue;
      // A full list ends the whole collection, not just this item.
      if (skills.RestoreList.size() >= Tmir_HighLevelSkill::kRestoreRoom) return;
      skills.RestoreList.push_back({item.ItemId, item.Value, recipe.Index, item.SubValue,
                                    static_cast<std::uint8_t>(recipe.Level & 0xFF), ItemName(item.ItemId)});
    }
  }
}

}  // namespace

int RestoreToolGrade(std::uint16_t toolId) {
  for (const auto& tier : kRestoreTools)
    for (std::size_t g = 0; g < tier.size(); ++g)
      if (tier[g] == toolId) return static_cast<int>(g + 1);
  return 0;
}

void ChooseItemToRestore(std::uint16_t toolId, std::uint16_t toolValue, std::uint8_t toolSub) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_Role* role = Role();
  if (skills == nullptr || role == nullptr) return;
  // Cleared before anything can fail, so no candidate of an earlier tool remains.
  skills->RestoreList.clear();
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = toolId;
  // The same 16 bits are kept as a signed number: 40000 becomes -25536.
  menu.RememberedItemValue = static_cast<std::int16_t>(toolValue);
  menu.RememberedSubValue = toolSub;
  const int grade = RestoreToolGrade(toolId);
  if (grade != 0) {
    // Equipment comes first, so it takes the upper rows and the first claim on the limited room.
    CollectFrom(role->ItemList(1), kEquipmentThousands, kSmithing, grade, *skills);
    CollectFrom(role->ItemList(2), kClothesThousands, kWeaving, grade, *skills);
  }
  if (skills->RestoreList.empty()) {
    AddStageNote("根据你的等级目前无适合物品可还原"_gbk);
    return;
  }
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartServerList(*list, {280, 140, 326, 295, "cwugon2", "请选择要还原的物品"_gbk, 2113, false, 31, 0});
  list->HeaderTop1 = 42;
  // One line for each candidate in list order, which RestoreItemRow relies on.
  for (const Tmir_HighLevelSkill::RestoreEntry& e : skills->RestoreList) list->AddLine(e.Name);
  list->OnRowChosen = RestoreItemRow;
  list->ShowList(2);
  list->SetRowHeight(20);
  list->SetTextTop(58);
}

void RestoreItemRow(std::int32_t row) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Rows count from 1. The lower bound is tested first because a negative row would turn into a
  // huge number in the unsigned comparison.
  if (skills == nullptr || row < 1 || static_cast<std::size_t>(row) > skills->RestoreList.size()) return;
  skills->ChosenRestore = static_cast<std::uint16_t>(row - 1);
  const Tmir_HighLevelSkill::RestoreEntry& e = skills->RestoreList[static_cast<std::size_t>(row - 1)];
  // The order of the writes is the layout of the request: id, value, sub-value, recipe index.
  TNetCommon_Write body;
  body.WriteWord(e.ItemId);
  body.WriteWord(e.Value);
  body.WriteByte(e.SubValue);
  body.WriteWord(e.RecipeIndex);
  Tqe_StageCtrl* stage = StageCtrl();
  // Without a stage or a sender nothing is sent, though the choice stays remembered.
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendWorkCmd8(body.GetBuffer());
}

}  // namespace xv
