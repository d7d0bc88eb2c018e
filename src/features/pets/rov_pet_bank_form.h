// Trov_PetBankForm: the pet bank, where the player moves items between the own bag and the
// current Q-pet. Moves change the window's copy of the pet's bag and the own bag at once and are
// remembered; OK sends what was put on and taken off (0x97 29, then 28) and closes, Cancel and the
// close button undo the moves. One instance while open, freed when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/pets/pet_bag_tabs.h"
#include "ui/qe_form.h"
#include "windows/ny_pet_item_image.h"

namespace xv {

class Tqe_CloseButton;
class Tqe_ScrollBar;

class Trov_PetBankForm : public Tqe_Form {
 public:
  static constexpr int kPetColumns = 4, kPetRows = 25, kShownPetRows = 6;
  static constexpr std::int32_t kPetRoom = 100, kOwnRoom = 300;
  // Each pending list holds at most this many moves; a further move is refused.
  static constexpr std::size_t kPendingRoom = 256;

  Trov_PetBankForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void LoadPetBag();
  // Out of the window manager and freed after the frame; the global instance becomes none.
  void Close();
  void CellReleased(int side, std::int32_t column, std::int32_t row);
  void DepositItem(int tab, int index);
  void PlaceInPetBag(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void WithdrawItem(std::int32_t column, std::int32_t row);
  void ConfirmClicked();
  void CloseClicked();
  void RevertMoves();
  void ResetPetScroll();
  void PetScrolled();
  void ReadPetState();
  void DrawPetPreview();
  bool HoldsItem(std::uint16_t itemId) const;
  bool HasBackpack() const;
  std::int32_t PetMaxLoad() const;

  PetBagTabs Bag;
  std::int32_t PetTopRow = 0;
  std::array<std::array<PetItemRecord, kPetRows>, kPetColumns> PetGrid{};
  std::int32_t PetItemCount = 0;
  std::int32_t PetLoad = 0;
  std::int32_t PlayerLoad = 0;
  std::vector<PetItemRecord> PutList, TakeList;
  std::int32_t Figure = 0;
  std::uint8_t MoodKind = 0, Sickness = 0;
  std::uint8_t Frame = 0, Direction = 5;
  std::uint32_t StepTime = 0;
  std::uint16_t Interval = 150;
  bool DepositMoney = true;
  Tqe_ScrollBar* PetBar = nullptr;
  std::array<Tny_PetItemImage*, kPetColumns * kShownPetRows> PetCells{};
  Tqe_CloseButton* CloseButton = nullptr;
};

// The open pet bank (none while closed).
Trov_PetBankForm* PetBankForm();
// Made, registered and shown; nothing while one is open.
void OpenPetBank();
// The open pet bank's grid holds the pet backpack.
bool PetBankHasBackpack();
// The preview's offset of a pet figure in the pet bank (0, 0 for another figure).
void PetBankPreviewOffset(std::int32_t figure, std::int32_t& dx, std::int32_t& dy);

}  // namespace xv
