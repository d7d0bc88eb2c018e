// Tny_PetTradeForm: the Q-pet trade between two players. The owner gives the current pet, the
// partner pays with money and bag items; both clients show the pet's figure and statistics, both
// names, the offered items and money. The window changes its lists only when the server echoes an
// offer; one instance, made on the first trade start and kept. Tny_ItemSelectForm is the partner's
// chooser of up to 24 bag items for the offer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "features/pets/pet_bag_tabs.h"
#include "ui/qe_form.h"
#include "windows/ny_pet_item_image.h"
#include "windows/pet_figure_preview.h"

namespace xv {

class Tqe_FixedLabel;
class Tqe_ScrollButton;
class Tny_ItemSelectForm;

// The traded pet's values as the trade start carries them.
struct PetTradeValues {
  std::uint16_t kind = 0;
  std::uint8_t tameness = 0, satiety = 0, fatigue = 0, learning = 0, strength = 0, stamina = 0, speed = 0, mood = 0,
               sickness = 0, growthPoints = 0;
  std::int32_t growth = 0;
};

class Tny_PetTradeForm : public Tqe_Form {
 public:
  static constexpr std::size_t kListRoom = 350;
  static constexpr int kCellColumns = 2, kCellRows = 6;
  static constexpr std::int32_t kPageThumbLeft = 97, kPageThumbRight = 262, kItemThumbTop = 136, kItemThumbBottom = 289;
  using EntryList = std::array<PetItemRecord, kListRoom>;

  Tny_PetTradeForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void Reset();
  void Open(std::uint8_t side);
  void Close();
  void SetPet(const PetTradeValues& pet, std::string_view ownerName, std::string_view partnerName);
  static bool IsPetKind(std::uint16_t id);
  // An entry into the pet list (pets) or the item list; dropped and logged when the list is full.
  void AddEntry(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void RemoveEntry(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void SetMoney(std::uint32_t amount);
  void WithdrawEntry(std::int32_t slot);
  // The chooser's pending mark (state 21) of a bag item cleared.
  static void ClearTradeMark(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void ReturnOfferedItems();
  void Conclude();
  void Cancel();
  void OfferOwnPet();
  void OnCloseClick();
  void OnConfirm();
  void OnCancelClick();
  void OnMoney();
  void MoneyEntered(bool ok, std::int32_t amount);
  void OnOfferItems();
  void PagePrev();
  void PageNext();
  void PlacePageThumb();
  void PageThumbDragged();
  void ItemRowUp();
  void ItemRowDown();
  void PlaceItemThumb();
  void ItemThumbDragged();
  void DrawTradeInfo();
  // Where a name starts: the region's left plus half of what the name leaves over (toward zero).
  static std::int32_t NameLeft(std::int32_t regionLeft, std::int32_t regionWidth, std::size_t bytes);

  std::int32_t FirstItemRow = 0, ItemRows = 0, VisibleItemRows = 0;
  std::uint8_t Page = 1, PageCount = 3;
  PetFigurePreview Preview;
  Bytes OwnerName, PartnerName;
  std::uint8_t Side = 0;
  std::uint32_t Money = 0;
  EntryList Items{};
  std::int32_t ItemCount = 0;
  EntryList Pets{};
  std::int32_t PetCount = 0;
  PetTradeValues Pet;
  std::uint8_t MoodKind = 0, SickFlag = 0;
  bool InTrade = false, Editing = false;
  Tqe_ScrollButton* PageThumb = nullptr;
  Tqe_ScrollButton* ItemThumb = nullptr;
  Tqe_FixedLabel* MoneyLabel = nullptr;
  std::int32_t TrackPicture = -1;

 private:
  void RecountRows();
};

class Tny_ItemSelectForm : public Tqe_Form {
 public:
  static constexpr std::size_t kChosenRoom = 24;

  Tny_ItemSelectForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void Open();
  void Close();
  void AddFromBag(int tab, int slot);
  // The first empty entry row by row (places (0,0), (1,0), ...) takes the item; false when full.
  bool AddChosen(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void ReturnChosen(std::int32_t index);
  void SendChosen();
  void ReturnAll();

  PetBagTabs Bag;
  std::array<PetItemRecord, kChosenRoom> Chosen{};
  std::array<Tny_PetItemImage*, kChosenRoom> ChosenCells{};
};

// The one instance (none before the first trade start).
Tny_PetTradeForm* PetTradeForm();
Tny_PetTradeForm& PetTradeFormMadeOnce();
Tny_ItemSelectForm* ItemSelectForm();
// Both out of the window manager and freed (the world's end).
void DestroyPetTradeForm();

// Message 183's trade sub-codes 27..31 into the companion message's table, and the pet
// buy and abandon answers' trade flag.
void RegisterPetTradeRows();

}  // namespace xv
