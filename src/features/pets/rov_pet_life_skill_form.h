// Trov_PetLifeSkillForm: the pet errand window. It prepares one errand of the current Q-pet (buy
// in town, sell what it carries, deposit or repair at the bank, take things to a friend, find a
// friend) on its own copies of the pet's items, money and load; OK sends the errand (0x97 0x1E)
// and closes. Two arrows switch between the six errands; Tmir_SearchFriPop lists the friends for
// the friend's name. One instance while open.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"
#include "windows/ny_pet_item_image.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class Tqe_ScrollBar;

// Errand kinds in the window's order: buy, sell, deposit, repair, send to a friend, find a friend.
inline constexpr int kPetErrandKinds = 6;
// The pet's life skill (sell, buy, deposit, repair, send, find) each errand kind needs.
inline constexpr std::array<std::size_t, kPetErrandKinds> kErrandSkill{1, 0, 2, 3, 4, 5};

// Purchases cost price x 11 / 10, sales yield price x 7 / 10, each rounded half to even.
std::int32_t ErrandCost(std::int32_t price);
std::int32_t ErrandProceeds(std::int32_t price);
// The 243 ids the pet may buy.
bool IsPurchasable(std::uint16_t id);
// What the pet may buy: 3 columns of 80 rows, filled in reading order, the last row only in its
// first column.
using BuyCatalogue = std::array<std::array<PetItemRecord, 80>, 3>;
// Every record of the item table whose id may be bought and whose kind is 1 or 2, in table
// order, into the catalogue's first free slots (238 at most; the rest are dropped).
void BuildBuyCatalogue(BuyCatalogue& catalogue);

class Trov_PetLifeSkillForm : public Tqe_Form {
 public:
  static constexpr int kColumns = 3, kRows = 34, kCatalogueRows = 80, kShownRows = 6;
  static constexpr std::int32_t kCatalogueRoom = 238, kPetRoom = 100, kChosenRoom = 100, kMoneyCap = 1000000;
  using Grid = std::array<std::array<PetItemRecord, kRows>, kColumns>;

  Trov_PetLifeSkillForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void Open();
  void ShowErrand();
  void BuildCatalogue() { BuildBuyCatalogue(Catalogue); }
  void LoadPetItems();
  void AddChosenItem(const PetItemRecord& entry);
  void ReturnToPetList(const PetItemRecord& entry);
  static bool IsSellable(std::uint16_t id);
  void ClearLists();
  void PreviousErrand();
  void NextErrand();
  void ResetLeftScroll();
  void ResetRightScroll();
  void CellReleased(int side, std::int32_t column, std::int32_t row);
  void SendErrand();
  void Close();
  void CancelClicked();
  void OpenFriendList();
  void PickFriend(std::int32_t index);
  // Of the pet's six chosen marks only the first set one (buy, sell, deposit, repair, send, find)
  // stays.
  static void KeepOneSkillMark();
  static void ClearSkillMarks();
  // Entries of the right list in reading order, 5 bytes each.
  Bytes ChosenEntries() const;

  int Kind = 0;
  std::array<bool, kPetErrandKinds> HasSkill{};
  Grid LeftList{};
  BuyCatalogue Catalogue{};
  Grid RightList{};
  std::int32_t LeftCount = 0, ChosenCount = 0, Load = 0, PetMoney = 0, Total = 0;
  std::int32_t LeftTopRow = 0, RightTopRow = 0;
  Tqe_Editor* FriendName = nullptr;
  Tqe_Button* FriendButton = nullptr;
  Tqe_ScrollBar* LeftBar = nullptr;
  Tqe_ScrollBar* RightBar = nullptr;

 private:
  // Out of the window manager and freed after the frame; the global instance becomes none.
  void Discard();
  PetItemRecord* LeftSlot(std::int32_t column, std::int32_t row);
};

class Tmir_SearchFriPop : public TOds_PopForm {
 public:
  Tmir_SearchFriPop();
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

// The open errand window (none while closed).
Trov_PetLifeSkillForm* PetErrandForm();
// Made, registered and shown; nothing while one is open.
void OpenPetErrand();

}  // namespace xv
