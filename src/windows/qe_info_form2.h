// Tqe_InfoForm2: the merchant character sheet, which replaces the character sheet while the own
// figure shows a merchant code: the same frame and basic data, attributes with the
// organisation, the training points, and the three trade skills with a status line.
#pragma once

#include <array>
#include <cstdint>

#include "windows/character_sheet.h"

namespace xv {

class Tqe_InfoForm2 : public CharacterSheetForm {
 public:
  static constexpr int kPages = 5;  // page 4, the long status list, is never turned to
  static constexpr int kLastPage = 3;

  Tqe_InfoForm2();

  void Paint() override;

  void Refresh() override;
  void PrevPage();
  void NextPage();

  // Page 1.
  Tqe_FixedLabel* OrgValue = nullptr;
  Tqe_FixedLabel* OrgRankValue = nullptr;
  Tqe_FixedLabel* OrgTitleValue = nullptr;
  Tqe_FixedLabel* SeasoningValue = nullptr;
  Tqe_FixedLabel* GameCoinsValue = nullptr;
  // Page 2.
  Tqe_FixedLabel* TrainingPointsValue = nullptr;
  // Page 3: 交易之道, 经商之道, 炼金术.
  std::array<Tqe_FixedLabel*, 3> TradeLevels{};
  std::array<Tqe_FixedLabel*, 3> TradeProficiencies{};
  Tqe_FixedLabel* StatusLine = nullptr;
  // Page 4.
  std::array<Tqe_FixedLabel*, 12> LongStatusLines{};
};

// The world stage's instance (none outside it).
Tqe_InfoForm2* InfoForm2();
// Registers the merchant sheet with the world stage's hidden windows (ConnectCharacterSheets
// does it after the character sheet).
void ConnectMerchantSheet();

}  // namespace xv
