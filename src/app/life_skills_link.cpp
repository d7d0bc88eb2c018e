// The life skills' links: the alchemy furnace's recipes from the world's recipe table, the furnace
// item's explanation window from the bag and the hot keys, the furnace replies of 189 and its
// closing by the client core; the exploring, restoring and practice items; the practice window's
// commands and the elemental totals' triggers.
#include "app/game_wiring.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/item_key.h"
#include "battle/gu_fight.h"
#include "features/life_skills/book_lists.h"
#include "features/life_skills/explore_list.h"
#include "features/life_skills/mir_explain_form.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "features/life_skills/practice_owl_rows.h"
#include "features/life_skills/restore_list.h"
#include "features/life_skills/tb_practice_skill_form.h"
#include "world/mir_high_level_skill.h"
#include "features/rooms/vex_com_choose.h"
#include "features/rooms/vex_com_pos.h"
#include "messages/estate_message.h"
#include "messages/family_ports.h"
#include "messages/item_messages.h"
#include "messages/life_skill_zone.h"
#include "screens/qe_note_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"
#include "world/world_input.h"
#include "world/world_services.h"
#include "windows/hot_key_use.h"
#include "windows/ods_bonus.h"
#include "windows/item_use_services.h"
#include "windows/item_use_study.h"

namespace xv::app {

void ConnectAlchemyFurnace() {
  GoldStoveHookSet().recipe = [](std::uint16_t key) -> std::optional<FurnaceRecipe> {
    const TVex_ComPos& table = RecipeTable();
    const std::uint16_t number = table.RecordNumberOf(key);
    if (number == 0) return std::nullopt;
    const RecipeRecord& record = table.RecordAt(number);
    FurnaceRecipe recipe;
    recipe.RecordIndex = number;
    for (std::size_t i = 0; i < recipe.Ingredients.size(); ++i)
      recipe.Ingredients[i] = {record.Ingredients[i].ItemId, record.Ingredients[i].Amount};
    return recipe;
  };
  HotKeyUsePortSet().openExplanation = OpenExplainForm;
  ServiceItemPortSet().openExplanation = OpenExplainForm;
  // A press in target mode with the furnace open interrupts its synthesis.
  FurnaceInputHooks().exists = [] { return GoldStoveForm() != nullptr; };
  FurnaceInputHooks().press = [](std::int32_t kind) {
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->InterruptByPress(kind);
  };
  // A furnace run taken up after a re-login opens the furnace on its product.
  ResumeWindowLinkSet().reopenFurnace = [](std::uint32_t productKey) {
    Tmir_GoldStoveForm& furnace = EnsureGoldStoveForm();
    furnace.ShowModal();
    furnace.ResumeRun(productKey);
  };
  Ports().closeFurnace = [] {
    if (!CloseGoldStoveForm()) return false;
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->SetKind(0);
      cursor->SetTargetMode(false);
    }
    return true;
  };
  LifeSkillZonePorts& zone = LifeSkillZonePortSet();
  zone.furnaceOpen = [] { return GoldStoveForm() != nullptr; };
  zone.furnaceTick = [] {
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->StepStart = FrameClock;
  };
  zone.stopFurnace = [] {
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->StopRun();
  };
  zone.nextSynthesis = [] {
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->StartStep();
  };
  zone.setFurnaceResult = [] {
    if (Tmir_GoldStoveForm* furnace = GoldStoveForm()) furnace->StepReady = 1;
  };
  // The row the restore list chose; an index past the list's room restores nothing.
  zone.restoringItem = []() -> std::optional<ItemKey> {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    if (skills == nullptr || skills->ChosenRestore >= Tmir_HighLevelSkill::kRestoreRoom) return std::nullopt;
    if (skills->ChosenRestore >= skills->RestoreList.size()) return ItemKey{};
    const Tmir_HighLevelSkill::RestoreEntry& e = skills->RestoreList[skills->ChosenRestore];
    return ItemKey{e.ItemId, e.Value, e.SubValue};
  };
  // A practice result while the cursor holds a mode of its own says the advanced skill practises.
  zone.cursorBusy = [] { return GameCursor() != nullptr && GameCursor()->Kind != 0; };
  zone.servantMode = [] {
    const Tmir_HighLevelSkill* holder = HighLevelSkill();
    return holder != nullptr && holder->ServantHired != 0;
  };
  zone.furnaceGrade = [] {
    const Tmir_HighLevelSkill* holder = HighLevelSkill();
    return holder != nullptr ? holder->SynthesisLevel : std::uint8_t{0};
  };
  zone.autoCount = []() -> std::int32_t& {
    static std::int32_t none = 0;
    Tmir_HighLevelSkill* holder = HighLevelSkill();
    none = 0;
    return holder != nullptr ? holder->SynthesisCount : none;
  };
  // The exploring tools and the seeds ask the advanced skills' entries.
  HotKeyUsePortSet().chooseResourceToExplore = ChooseResourceToExplore;
  HotKeyUsePortSet().chooseItemToRestore = ChooseItemToRestore;
  // The bag's binding, exchange and restore items open their book lists.
  ConnectBookLists();
  const auto canExplore = [](int resource, int kind, int grade) {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    return skills != nullptr && skills->CanExploreResource(resource, kind, grade);
  };
  HotKeyUsePortSet().canExploreResource = canExplore;
  ItemUsePortSet().canExploreResource = canExplore;
  // A book from the bag starts its practice now; the holder's tick repeats it.
  StudyItemPortSet().studyAdvancedBook = [](std::uint16_t id) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
      skills->PracticeTick = FrameClock;
      skills->PracticeAdvancedByBook(id);
    }
  };
  StudyItemPortSet().startPracticeBook = [](std::uint16_t id) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
      skills->PracticeTick = FrameClock;
      skills->PracticeLifeSkillByBook(id);
    }
  };
  // The second set of life-skill records (189/37) stands for the second life skills; the
  // advanced fishing level is the fishing kind's advanced-skill entry (it has no grades).
  HotKeyUsePortSet().secondLifeSkillLevel = [](int skill) {
    const Tqe_Role* role = Role();
    if (role == nullptr || skill < 0 || static_cast<std::size_t>(skill) >= role->Sheet.ThirdTierSkills.size()) return 0;
    return static_cast<int>(role->Sheet.ThirdTierSkills[static_cast<std::size_t>(skill)].Level);
  };
  HotKeyUsePortSet().advancedFishingLevel = [] {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    return skills != nullptr ? std::max(skills->EntryLevel(10, 0), 0) : 0;
  };
  // Of the status line's sources only the advanced skill that a result raised last is kept: it
  // shows for ten seconds, then its number is cleared.
  NoteFormServices().workStatus = []() -> std::optional<WorkStatus> {
    Tmir_HighLevelSkill* skills = HighLevelSkill();
    const Tqe_Role* role = Role();
    if (skills == nullptr || role == nullptr || skills->ResultEntry == 0) return std::nullopt;
    if (FrameClock - skills->ResultTick >= 10000) {
      skills->ResultEntry = 0;
      return std::nullopt;
    }
    const std::size_t index = skills->ResultEntry - 1u;
    if (index >= role->Sheet.AdvancedSkills.size()) return std::nullopt;
    const auto& entry = role->Sheet.AdvancedSkills[index];
    return WorkStatus{Bytes(std::to_string(entry.Level)), Bytes(WorkPercentText(entry.Proficiency, entry.Level))};
  };
  // The repair tools' cursor invites the character it clicks.
  HotKeyUsePortSet().workTargetClick = [](std::int32_t, platform::ShiftState) {
    const Tqe_MenuHandler* handler = MenuHandler();
    Tmir_HighLevelSkill* skills = HighLevelSkill();
    if (handler != nullptr && skills != nullptr) skills->InviteRepairTarget(dynamic_cast<const Tqe_Man*>(handler->Hit));
  };
  // An interruption (a battle, an activity) stops a running or waiting automatic work loop; the
  // idle state is what "cleared" leaves, as the loop's own end does.
  Ports().stopLifeSkillLoop = [] {
    Tmir_HighLevelSkill* skills = HighLevelSkill();
    if (skills != nullptr && (skills->WorkState == 0 || skills->WorkState == 2)) skills->SetWorkState(1);
  };
  // Too little energy for a practice step: the automatic work stops where it stands (no end
  // request; the loop's next step finds it idle).
  zone.stopWorkLoop = [] {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->SetWorkState(1);
  };
  // A practice product's craft marks the recipe window's practice flag for the result.
  PracticeSynthesisFlagHook() = [] { return &CraftPracticeFlag(); };
  zone.handleWorkGain = [](std::string_view body) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->HandlePracticeResult(body);
  };
  // The craft kinds' practice window by its commands.
  RegisterPracticeSkillCommands();
  // Practice progress, the owl, the furnace servant, experts and the transformation marks.
  RegisterPracticeOwlSubCodes(EstateRouter());
  // The elemental totals follow the worn items and the charm items held. The server's slot
  // confirmation recomputes them like every other change (marks adding): its handler names no
  // subtracting pass, and one would take the confirmed item's marks off totals just rebuilt.
  RoleHookSet().recalcSkillBonuses = [] {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
      skills->RecalcEquipBonuses(0);
      skills->RecalcIceBonuses();
    }
  };
  ItemMessagePortSet().changeSkillBonus = [](std::uint16_t id, int delta) {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->ChangeCharmBonus(id, delta);
  };
  BonusLinkSet().lowerSkillBonus = [](std::uint16_t id) {
    constexpr int kCharmStep = 100;
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->ChangeCharmBonus(id, -kCharmStep);
  };
  // The bonus panel's battle adjustment: the group formation the own fighter stands in, once it
  // is established, with its second byte as the level.
  BattleArtEffectHook() = []() -> BattleArtEffect {
    const TGU_Fight* battle = BattleState();
    if (battle == nullptr) return {};
    const auto& own = battle->Side1[0];
    return {own.GroupFormation, own.GroupFormationState[2] != 0, own.GroupFormationState[1]};
  };
}

}  // namespace xv::app
