// Tqe_ItemInfoForm: the one pop-up that describes an item (picture, name, price or sale line,
// attribute lines, weight, condition, description, use requirements) and the extra lines that
// certain ids, categories and attribute codes read out of the entry's value and sub-value.
// Every window that shows items calls ShowItemInfo; one instance exists with the world stage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_label.h"
#include "ui/qe_pop_form.h"

namespace xv {

struct ItemData;

// What the tooltip reads of other windows; unset hooks answer false.
struct ItemInfoLinks {
  std::function<bool()> mallWindowShown;        // the mall window exists and is visible
  std::function<bool()> slotMachineWindowExists;  // the on-line slot machine window exists
};
ItemInfoLinks& ItemInfoServices();

class Tqe_ItemInfoForm final : public Tqe_PopForm {
 public:
  static constexpr std::int32_t kLeft = 242, kTop = 112, kWidth = 316, kHeight = 288;
  static constexpr std::int32_t kRecordLabels = 8;

  Tqe_ItemInfoForm();

  void ShowItemInfo(std::uint16_t ItemId, std::uint16_t Value, std::uint8_t SubValue, std::int32_t X,
                    std::int32_t Y, std::int32_t Price);
  void ShowRequirements();
  static Bytes AttributeName(std::int32_t Code);
  // Bits 10..15, 5..9 and 0..4.
  static std::array<std::int32_t, 3> UnpackTicketNumbers(std::uint16_t value);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::int32_t DescriptionX = 155;
  std::int32_t DescriptionY = 30;
  std::uint16_t ItemId = 0;
  std::uint16_t ItemValue = 0;
  std::uint8_t ItemSubValue = 0;
  Bytes Description;
  Tqe_FixedLabel* NameLabel = nullptr;
  Tqe_FixedLabel* PriceLabel = nullptr;
  Tqe_FixedLabel* BonusLabel1 = nullptr;
  Tqe_FixedLabel* BonusLabel2 = nullptr;
  Tqe_FixedLabel* BonusLabel3 = nullptr;
  Tqe_FixedLabel* ExtraLabel = nullptr;
  Tqe_FixedLabel* RequirementLabel1 = nullptr;
  Tqe_FixedLabel* RequirementLabel2 = nullptr;
  Tqe_FixedLabel* PoisonLabel1 = nullptr;
  Tqe_FixedLabel* PoisonLabel2 = nullptr;
  Tqe_FixedLabel* PoisonLabel3 = nullptr;
  Tqe_FixedLabel* WarningLabel = nullptr;
  Tqe_FixedLabel* NoteLabel = nullptr;
  Tqe_FixedLabel* WeightLabel = nullptr;
  Tqe_FixedLabel* ConditionLabel = nullptr;
  Tqe_FixedLabel* SlotLabel1 = nullptr;
  Tqe_FixedLabel* SlotLabel2 = nullptr;
  Tqe_FixedLabel* SlotLabel3 = nullptr;
  std::array<Tqe_FixedLabel*, kRecordLabels> RecordLabels{};
  Tqe_FixedLabel* ProficiencyLabel = nullptr;

 private:
  struct Build;
  void PlaceRight(Tqe_FixedLabel& label);
  void PlaceLeft(Tqe_FixedLabel& label);
  void ConditionLine(const Build& b, const ItemData& record);
  void SpecialLines(Build& b, const ItemData& record);
  void WoundLines();
  void SlotLines(Build& b, const ItemData& record);
  void AppliedPoisonLines(const Build& b, const ItemData& record);
  // Sets the description from the record with its suffixes.
  void DescriptionSuffix(const Build& b, const ItemData& record);
  void WeaponRecordLayout(Build& b, const ItemData& record);
  void BecomeCurrent();

  std::int32_t leftPos_ = 0;
  std::int32_t rightPos_ = 0;
};

// The text of a house deed's lot, or empty.
Bytes HouseLotName(std::uint16_t value);

// The world stage's instance (none outside it); built hidden with the stage's hidden windows
// and answering the toolkit's item-tooltip requests.
Tqe_ItemInfoForm* ItemInfoForm();
void ConnectItemInfoForm();

}  // namespace xv
