// Tmir_HighLevelSkillRepair: the advanced repair deal between a repairer and an item's owner. The
// server opens it on both sides (189/11); the owner drops the damaged item into the item slot,
// each side drops repair crystals that suit the item's recipe, the owner may add given items and
// money; every change goes to the server (0xA0 12..16), which passes it to the other side. Each
// side agrees or cancels (0xA0 17); the server ends the deal (189/17). One window at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class Tqe_Button;
class Tqe_Editor;

// What the window reads of an item's repair recipe: the record number (0 none), the product, the
// crystal grade (record byte 32), the series code (byte 34, signed) and the skill level needed
// (byte 38).
struct RepairRecipe {
  std::uint16_t Index = 0;
  std::uint16_t Product = 0;
  std::uint8_t Grade = 0;
  std::int32_t Series = 0;
  std::uint16_t Level = 0;
};

// The recipe table is the world's: the wiring gives the window its records. Unset: no recipe.
struct RepairLinks {
  std::function<RepairRecipe(std::uint16_t itemId)> recipeOf;
};
RepairLinks& RepairLinkSet();

class Tmir_HighLevelSkillRepair : public Tqe_Form {
 public:
  static constexpr int kMostCrystals = 13;

  Tmir_HighLevelSkillRepair();
  ~Tmir_HighLevelSkillRepair() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Made when none exists, given to the window manager and shown modal.
  static Tmir_HighLevelSkillRepair& Open();
  // The modal state off, out of the window list, freed; nothing without a window.
  static void CloseInstance();
  // The repairer's side takes the focus itself, the owner's side the money box.
  void ShowModal();

  // The drops; each returns whether the grid takes the item.
  bool DropRepairItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  bool DropCrystal(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  bool DropGivenItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  bool ReplaceGivenItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  bool ReplaceCrystal(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  bool DropOnReturnArea(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::string_view fromGrid);
  bool ItemSlotAccepts() const;
  bool GivenGridAccepts() const;

  bool CrystalFits(std::uint16_t crystalId) const;
  Bytes RepairInfoText() const;
  bool HasRepairSkillLevel() const;

  void OfferMoneyClick();
  void AgreeClick();
  void CancelClick();

  // The server's changes (189/12..16): grid 1 the item slot (its recipe loaded), 2 the crystals,
  // 3 the given items.
  void ShowGridItem(int grid, std::uint16_t id, std::uint16_t value, std::uint8_t sub, bool add);
  void ShowMoney(std::uint32_t amount);

  // The repairer's side (the repair tool's user) and whether he repairs his own item.
  static bool RepairerSide();
  static bool OwnRepair();

  RepairRecipe Recipe;
  TOds_Grid* ReturnArea = nullptr;
  TOds_Grid* ItemSlot = nullptr;
  TOds_Grid* Crystals = nullptr;
  TOds_Grid* GivenItems = nullptr;
  Tqe_Button* AgreeButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* MoneyButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Editor* MoneyBox = nullptr;

 private:
  void LoadRecipe(std::uint16_t itemId);
  int CrystalCount() const;
};

// The open window, null while none is.
Tmir_HighLevelSkillRepair* HighLevelSkillRepair();
// The window's kind in the registry.
void RegisterRepairWindow();

// The groups of the ice series and of the skill test: 0..11 by product id, -1 for none.
int RepairGroupOf(std::uint16_t productId);

}  // namespace xv
