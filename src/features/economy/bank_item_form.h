// The bank's deposit window: the own four item lists as pages of 5 x 4 cells. A left click on a
// cell stores one item, a right click asks how many of its like entries; either way the client
// gathers the like entries as the pending group, asks the server the storage fee (0x71 → 136),
// has the player confirm it and sends one 0x22 per run of equal sub-values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"
#include "world/characters/role/bag_item_cell.h"

namespace xv {

class Tqe_ScrollBar;
class Tqe_TabButton;
class TLF_BankItemForm;

class TLF_BankItemImage : public BagItemCell {
 public:
  TLF_BankItemImage(TLF_BankItemForm& form, std::int32_t column, std::int32_t row);

 protected:
  int ShownList() const override;
  int ShownEntry() const override;
  // The pick acts at once; the cell is never carried on the cursor.
  void Pressed(bool left) override;
  // The cell's own Left and Top, taken as a screen point.
  WidgetPoint TooltipPoint() const override { return {Left, Top}; }

 private:
  TLF_BankItemForm& form_;
};

struct PendingEntry {
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
};

class TLF_BankItemForm : public Tqe_Form {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kColumns = 5, kRows = 4;

  TLF_BankItemForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void UpdateScrollRanges();
  void SelectTab(int tab);
  void RefreshCells();
  void OnScroll();
  virtual void Pick(const TLF_BankItemImage& cell);
  void AddPending(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void ConfirmDeposit(bool ok, std::int32_t n);
  void OnClose();
  // The item list entry a cell shows in the selected tab.
  int EntryOf(std::int32_t column, std::int32_t row) const;
  int SelectedTab() const { return Id; }
  // A left-clicked cell starts the toolkit's drag (it is not drawn until the button comes up)
  // without the icon riding on the cursor.
  virtual bool PickDragsCell() const { return true; }

  std::array<std::int32_t, kTabs> FirstRows{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<TLF_BankItemImage*, kColumns * kRows> Cells{};
  std::array<std::int32_t, kTabs> LastFirstRows{};
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

// The runs of equal sub-values among the first `taken` pending entries: (first entry, length).
std::vector<std::pair<std::size_t, std::size_t>> RunsOfEqualSubs(const std::vector<std::uint8_t>& subs, std::size_t taken);

// The entry of item list `tab` with this id whose sub-value is lowest and below 255.
std::optional<PendingEntry> FindLowestSubEntry(int tab, std::uint16_t id);

}  // namespace xv
