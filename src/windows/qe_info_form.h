// Tqe_InfoForm: the character sheet. Eleven pages of the own character's values turned with two
// arrows: basic data and pools, attributes, sect and organisation, partner and game coins,
// resistance points, then the skill pages (life, advanced, basic, third-tier skills) with the
// status lines. It shows only, except for the add buttons of pages 3 and 4, whose actions and
// painters belong to the weapon-growth and resistance features (CharacterSheetHooks).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "windows/character_sheet.h"

namespace xv {

class TOds_ScrollBar;
class Tqe_AddButton;

class Tqe_InfoForm : public CharacterSheetForm {
 public:
  static constexpr int kPages = 11;
  static constexpr int kSkillRows = 11;
  static constexpr int kStatusLines = 4;

  Tqe_InfoForm();

  void Paint() override;

  // Fills every page from the own character, rebuilds the status list and shows the page.
  void Refresh() override;
  void PrevPage();
  void NextPage();
  void ShowPage() override;

  void FillAdvancedSkills();
  void FillMoreAdvancedSkills();
  void FillThirdTierSkills();
  bool HasThirdTierSkills() const;
  // Whether the value of 煞气 (attribute 55), PK值 (56) or 善恶度 (69) is over the sect's limit.
  static bool IsOverSectLimit(std::uint16_t faction, int attribute, std::int64_t value);
  // The painters of pages 3 and 4, filled by their features.
  void DrawWeaponPoints();
  void DrawResistancePage();

  // 0 no advanced skill, 1 one to eleven, 2 twelve or more.
  std::uint8_t AdvancedSkillState = 0;
  std::uint8_t ThirdTierFlag = 0;

  TOds_ScrollBar* ScrollBar = nullptr;
  std::array<Tqe_AddButton*, 5> ResistanceButtons{};
  Tqe_AddButton* WeaponGrowthButton = nullptr;

  // Page 1.
  Tqe_FixedLabel* WeaponStrengthValue = nullptr;
  Tqe_FixedLabel* ArmourStrengthValue = nullptr;
  Tqe_FixedLabel* EvilAuraValue = nullptr;
  Tqe_FixedLabel* LearningPointsValue = nullptr;
  Tqe_FixedLabel* CombatExpValue = nullptr;
  // Page 2.
  Tqe_FixedLabel* SpouseValue = nullptr;
  Tqe_FixedLabel* MasterValue = nullptr;
  Tqe_FixedLabel* SectValue = nullptr;
  Tqe_FixedLabel* SectRankValue = nullptr;
  Tqe_FixedLabel* SectSkillValue = nullptr;
  Tqe_FixedLabel* SectSkillLevelValue = nullptr;
  Tqe_FixedLabel* SectSkillProficiencyValue = nullptr;
  Tqe_FixedLabel* OrgValue = nullptr;
  Tqe_FixedLabel* OrgRankValue = nullptr;
  Tqe_FixedLabel* OrgTitleValue = nullptr;
  Tqe_FixedLabel* PkValue = nullptr;
  Tqe_FixedLabel* SeasoningValue = nullptr;
  Tqe_FixedLabel* MoralityValue = nullptr;
  // Page 3's twelve value cells (rows 5..11 stay empty).
  std::array<Tqe_FixedLabel*, 12> PartnerValues{};

  // A skill row of pages 5..10: name, level and proficiency.
  struct SkillRow {
    Tqe_FixedLabel* Name = nullptr;
    Tqe_FixedLabel* Level = nullptr;
    Tqe_FixedLabel* Proficiency = nullptr;
  };
  // Rows 1..11 of pages 5, 6 and 7 at indexes 0..10; rows 0..10 of pages 8 and 10; rows 0..5 of
  // page 9.
  std::array<SkillRow, kSkillRows> LifeRows{};
  std::array<SkillRow, kSkillRows> AdvancedRows{};
  std::array<SkillRow, kSkillRows> MoreAdvancedRows{};
  std::array<SkillRow, kSkillRows> BasicRows{};
  std::array<SkillRow, 6> MoreBasicRows{};
  std::array<SkillRow, kSkillRows> ThirdTierRows{};
  std::array<Tqe_FixedLabel*, kStatusLines> StatusLines{};

 private:
  void BuildPages();
  SkillRow AddSkillRow(int page, std::int32_t y, std::int32_t nameX, std::int32_t nameWidth, std::int32_t levelX,
                       std::int32_t proficiencyX, std::string_view name);
  void FillSect(std::uint16_t faction);
  void FillSkillPages();
  void FillStatusLines();
  // A kept page that this character does not have becomes the nearest one it has.
  void KeepPageInRange();
};

// The world stage's instance (none outside it); built hidden with the stage's hidden windows.
Tqe_InfoForm* InfoForm();
// Registers both character sheets with the world stage's hidden windows.
void ConnectCharacterSheets();

}  // namespace xv
