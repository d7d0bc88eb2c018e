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
#include "world/characters/role/bag_item_cell.h"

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

class Tmir_ItemImageForStrongBox : public BagItemCell {
 public:
  Tmir_ItemImageForStrongBox(Tmir_SaveStuffForm& form, std::int32_t column, std::int32_t row);

 protected:
  int ShownList() const override;
  int ShownEntry() const override;
  void Pressed(bool left) override;

 private:
  Tmir_SaveStuffForm& form_;
};
// The storage box's cells behave as the porter's.
using Trov_ItemImageForStrongBox = Tmir_ItemImageForStrongBox;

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
  virtual void LeftClick(int index);
  virtual void RightClick(int index);
  void FeeOffered(std::uint16_t id, std::int32_t fee);
  virtual void QuantityEntered(bool ok, std::int32_t n);
  virtual void ConfirmStore(bool ok, std::int32_t amount);
  virtual void CloseAndFree();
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
  // The id of the last right click: the collected records of other ids stay in the table but
  // are not stored with it.
  std::uint16_t CollectedId = 0;
  // 1 while the pending store is the one left-clicked item, 0 for all items of an id.
  std::uint8_t OneItemMode = 0;

 protected:
  // The clicked entry of the selected tab, unless empty or on the hot-key bar.
  const RoleItemEntry* ClickedEntry(int index) const;
  bool Refused(std::uint16_t id) const;

 private:
  // The direct store's requests from the collected records: one per record in table order,
  // each up to its count, until `amount` is spread.
  void StoreCollected(std::int32_t amount);
};

// The storage box's window: the same bags and clicks, stored into the box of `BoxKind` (0 small,
// 1 large, 2 extra large) without a fee, by the raw request 49/121.
class Trov_SaveStuffForm : public Tmir_SaveStuffForm {
 public:
  explicit Trov_SaveStuffForm(std::uint8_t boxKind) : BoxKind(boxKind) {}
  void LeftClick(int index) override;
  void RightClick(int index) override;
  void QuantityEntered(bool ok, std::int32_t n) override;
  void ConfirmStore(bool ok, std::int32_t amount) override;
  void CloseAndFree() override;

  std::uint8_t BoxKind = 0;
};

Tmir_SaveStuffForm* SaveStuffWindow();
// Creates the window when absent, adds it to the window manager and shows it in `mode`.
void OpenPorterStorage(std::uint8_t mode);
void DiscardPorterStorage();
// The server's fee per item for `id` (185/37); nothing while the window does not exist.
void PorterFeeOffered(std::uint16_t id, std::int32_t fee);
Trov_SaveStuffForm* StorageBoxWindow();
// Creates the box's window when absent (or for another box), adds it to the window manager and
// shows it in mode 0.
void OpenStorageBox(std::uint8_t boxKind);
void DiscardStorageBox();
// The answer to the porter's way (1 the bank, 2 the strongbox): the porter set-up window.
void ChoosePorterStorage(std::int32_t row);
// The porter's trips: every 5000 ms fifty of each carried kind the player holds fifty times.
void PorterTrips(std::uint32_t now);

}  // namespace xv
