// The porter's storage window: the own four item lists by tab; a left click stores one item, a
// right click all items of its id, each after the server's fee reply (185/37) and the player's
// yes. Opened by the server for direct storage (185/40) or by the porter's hire for the porter
// set-up, in which the chosen kinds (up to three) are carried away fifty at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_ScrollBar;
class Tqe_TabButton;
class Tmir_SaveStuffForm;

// One chosen item, or one group of collected items of one sub-value.
struct Rmir_SavingStuff {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::int32_t Fee = 0;
  std::uint16_t Count = 0;
  Bytes Name;
};

class Tmir_ItemImageForStrongBox : public Tqe_Image {
 public:
  Tmir_ItemImageForStrongBox(Tmir_SaveStuffForm& form, std::int32_t column, std::int32_t row);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0;
  std::int32_t Row = 0;
  bool HoverRunning = false;
  std::uint32_t HoverTick = 0;

 private:
  Tmir_SaveStuffForm& form_;
};

class Tmir_SaveStuffForm : public Tqe_Form {
 public:
  enum StoreMode : std::uint8_t { kDirectStore = 0, kPorterSetUp = 1 };
  static constexpr int kTabs = 4, kColumns = 5, kRows = 4;
  static constexpr std::size_t kRecords = 5000;
  static constexpr int kPorterLoad = 50;

  Tmir_SaveStuffForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void ShowWithMode(std::uint8_t mode);
  void SelectTab(int tab);
  void ScrollMoved();
  void UpdateRowRanges();
  int CollectItems(std::uint16_t id, int list);
  void LeftClick(int index);
  void RightClick(int index);
  void FeeOffered(std::uint16_t id, std::int32_t fee);
  void QuantityEntered(bool ok, std::int32_t n);
  void ConfirmStore(bool ok, std::int32_t amount);
  void CloseAndFree();
  int SelectedTab() const { return Id; }
  // The entry of the selected tab that slot (column, row) stands for (515 and above: none).
  int EntryOf(std::int32_t column, std::int32_t row) const;
  bool InPorterSetUp() const;

  std::array<std::int32_t, kTabs> FirstRows{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<Tmir_ItemImageForStrongBox*, kColumns * kRows> Slots{};
  std::array<std::int32_t, kTabs> LastRows{};
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Rmir_SavingStuff Current;
  std::vector<Rmir_SavingStuff> Collected = std::vector<Rmir_SavingStuff>(kRecords);
  std::int32_t Total = 0;
  std::uint8_t LowestSub = 200;
  std::uint8_t Mode = 0;
  // 1 while the pending store is the one left-clicked item, 0 for all items of an id.
  std::uint8_t OneItemMode = 0;

 private:
  // The direct store's requests from the collected records: one per record in table order,
  // each up to its count, until `amount` is spread.
  void StoreCollected(std::int32_t amount);
  bool Refused(std::uint16_t id) const;
};

Tmir_SaveStuffForm* SaveStuffWindow();
// Creates the window when absent, adds it to the window manager and shows it in `mode`.
void OpenPorterStorage(std::uint8_t mode);
void DiscardPorterStorage();
// The server's fee per item for `id` (185/37); nothing while the window does not exist.
void PorterFeeOffered(std::uint16_t id, std::int32_t fee);
// The porter's trips: every 5000 ms fifty of each carried kind the player holds fifty times.
void PorterTrips(std::uint32_t now);

}  // namespace xv
