// TOds_ItemForm: the item-grid window in four layouts: hall donations (1), poisoning (2), the
// medicine box (3) and the sect storage (4). The own items fill up to four tabs of 5 x 4 visible
// cells; items move into drop cells (layouts 1-3) and go out with OK, or a right press names a
// quantity (layouts 1, 3, 4). Each grid entry carries a mark: 1 free, 2 placed, 3 locked, 4 sent.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollBar;
class Tqe_TabButton;
class TOds_ItemForm;

inline constexpr std::uint8_t kHallDonationLayout = 1;
inline constexpr std::uint8_t kPoisonLayout = 2;
inline constexpr std::uint8_t kMedicineDepositLayout = 3;
inline constexpr std::uint8_t kSectDepositLayout = 4;

struct ItemGridEntry {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0, state = 0, mark = 0;
};
enum : std::uint8_t { kEntryFree = 1, kEntryPlaced = 2, kEntryLocked = 3, kEntrySent = 4 };

class TOds_ItemImage : public Tqe_Image {
 public:
  TOds_ItemImage(TOds_ItemForm& form, std::int32_t column, std::int32_t row);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  bool Hover = false;
  std::uint32_t HoverTick = 0;
  std::int32_t Column = 0, Row = 0;

 private:
  TOds_ItemForm& form_;
};

class TOds_PutOnImage : public Tqe_Image {
 public:
  TOds_PutOnImage(TOds_ItemForm& form, std::int32_t row, std::int32_t column);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Clear() { ItemId = 0, Value = 0, OriginTab = 0, Sub = 0; }

  std::uint16_t ItemId = 0, Value = 0;
  std::uint8_t OriginTab = 0, Sub = 0;
  bool Hover = false;
  std::uint32_t HoverTick = 0;
  std::int32_t Row = 0, Column = 0;

 private:
  TOds_ItemForm& form_;
};

class TOds_ItemForm : public Tqe_Form {
 public:
  static constexpr int kTabs = 4, kColumns = 5, kVisibleRows = 4, kTabRoom = 310, kDropCells = 24;

  explicit TOds_ItemForm(std::uint8_t layout);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Layouts 1, 3, 4 compact the own item lists first; the body's totals (layout 1), the tabs,
  // the scroll ranges; shown, focused, not modal.
  void ShowWithData(std::string_view data);
  // The hall's totals only (message 180/4 on an open window of any layout): the grid, the drop
  // cells and the donated amounts stay as they are.
  void SetHallTotals(std::string_view data);
  void CloseWindow();
  void TabClicked(int tab);
  void ScrollChanged();
  void UpdateScrollRanges();
  void FillTabs();
  // The tab (1..4) an item goes to in the poisoning layout, -1 for none.
  static int PoisonTabOf(int pass, std::uint16_t id);
  static bool IsMedicineItem(std::uint16_t id);
  bool EntryVisible(int tab, const ItemGridEntry& entry) const;
  int CurrentTab() const { return Id >= 1 && Id <= kTabs ? Id : 1; }
  // The entry index a grid cell shows in the current tab.
  int EntryOf(std::int32_t column, std::int32_t row) const;
  ItemGridEntry* Entry(int tab, int index);
  // A placed entry goes into drop cell d; a refusal says "此物品不能捐".
  void PlaceEntry(TOds_PutOnImage& cell, int index, int tab);
  bool PoisonPairFree(int tab) const;
  void GridCellReleased(const TOds_ItemImage& cell);
  void CellDropped(Tqe_GrBasic* target);
  void DropCellReleased(TOds_PutOnImage& cell);
  void SetEntryMark(std::uint16_t id, std::uint16_t value, std::uint8_t mark, int tab, std::uint8_t sub);
  void SetEntryMarkUntallied(std::uint16_t id, std::uint16_t value, std::uint8_t mark, int tab, std::uint8_t sub);
  bool PickEntry(int tab, int index);
  void ClearDropCells();

  // The material accounting of the donations (units x sign, 64-bit) and the sends.
  void TallyMaterial(std::uint16_t id, int sign);
  void ConfirmClicked();
  void CancelClicked();
  void AskQuantity(const TOds_ItemImage& cell);
  void DonateCount(bool ok, std::int32_t n);
  void StoreMedicineCount(bool ok, std::int32_t n);
  void DepositSectCount(bool ok, std::int32_t n);
  int CountFreeCopies(int tab) const;
  int CountMedicineCopies() const { return CountFreeCopies(4); }
  void MarkCopiesSent(int n);
  bool InDonationList(std::uint16_t id) const;
  // The material (0 wood .. 3 charcoal) and units of a donatable id; none for other ids.
  static std::optional<std::pair<int, int>> MaterialOf(std::uint16_t id);

  std::uint8_t SelectedRow = 255, SelectedColumn = 0;
  std::int32_t DecorationPicture = -1;
  std::array<std::int32_t, kTabs> ScrollPositions{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<TOds_ItemImage*, kColumns * kVisibleRows> GridCells{};
  std::vector<TOds_PutOnImage*> DropCells;
  std::array<std::int32_t, kTabs> LastScrollRows{};
  std::array<std::array<ItemGridEntry, kTabRoom>, kTabs> Entries{};
  std::array<std::int16_t, kTabs> Counts{};
  std::array<std::int64_t, 4> HallTotals{};
  std::uint32_t LastSendTick = 0;
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::vector<std::uint16_t> DonationIds;
  std::uint8_t Layout = 0;
  std::uint16_t ChosenId = 0, ChosenValue = 0;
  std::uint8_t ChosenSub = 0;
  // Wood, stone, steel, charcoal donated; in layout 4 the first holds the quantity prompt's bound.
  std::array<std::int64_t, 4> Donated{};
};

// The one item-grid window: a new one replaces the one before, joining the window manager's
// windows.
TOds_ItemForm* ItemForm();
TOds_ItemForm& CreateItemForm(std::uint8_t layout);
void DestroyItemForm();

}  // namespace xv
