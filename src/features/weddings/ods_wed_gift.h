// TOds_WedGift: the three lottery gifts of a wedding. The own character's first four item lists
// stand in four tabs as a grid of five by four cells; an item dragged or clicked into one of the
// three gift slots is taken out of the grid, a click on a slot gives it back. OK sends the choice
// (0x8A 0x03 the first time after a booking, 0x08 when the gifts set before changed).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollBar;
class Tqe_TabButton;

inline constexpr int kWedGiftLists = 4, kWedGiftEntries = 310, kWedGiftSlots = 3;
inline constexpr int kWedGiftColumns = 5, kWedGiftRows = 4;

// One inventory entry as the window offers it.
struct WedGiftEntry {
  std::uint16_t ItemId = 0, Value = 0;
  std::uint8_t SubValue = 0, State = 0;
  std::uint8_t Availability = 1;  // 1 offered, 2 in a gift slot, 3 not offered
};

// The tooltip of a cell or gift slot: shown once the mouse has rested on it for 400 ms.
struct WedGiftHover {
  bool On = false;
  std::uint32_t Since = 0;
  void Enter();
  void Leave();
  // True once, when the rest is long enough.
  bool Due();
};

// A cell of the window that shows its tooltip after a rest of the mouse.
class WedGiftCell : public Tqe_Image {
 public:
  void MouseEnter() override { Hover.Enter(); }
  void MouseLeave() override { Hover.Leave(); }
  WedGiftHover Hover;
};

class TOds_WedImage : public WedGiftCell {
 public:
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  int Column = 0, Row = 0;
};

class TOds_WedGiftImage : public WedGiftCell {
 public:
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  int List = 0;
  std::uint16_t ItemId = 0, Value = 0;
  std::uint8_t SubValue = 0;
  bool Filled = false;
};

class TOds_WedGift : public Tqe_Form {
 public:
  TOds_WedGift();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Mode 1 without data; mode 2 with three 5-byte gifts set before.
  void ShowGifts(int mode, std::string_view data);
  // Slot 0..2, list 1..4, entry index.
  void PutGift(int slot, int list, int entry);
  void ReturnGift(int list, std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  // The entry a grid cell shows in the current tab, and whether it is offered.
  WedGiftEntry* CellEntry(int column, int row, int* index = nullptr);
  static bool IsOffered(const WedGiftEntry& entry, int list);
  void TabClick(int tab);
  void UpdateScrollRange();
  void ScrollChanged();
  void ConfirmClick();
  void CancelClick();
  void NoGiftAnswer(bool yes);
  void Close();
  void CellReleased(TOds_WedImage& cell);
  void SlotReleased(TOds_WedGiftImage& slot);

  int CurrentTab() const { return Id; }
  int ScrollMaxOf(int tab) const;

  std::int8_t DropSlot = -1;
  std::uint8_t Mode = 1;
  std::array<std::int32_t, kWedGiftLists> ScrollTop{};
  std::array<Tqe_TabButton*, kWedGiftLists> Tabs{};
  std::array<std::array<TOds_WedImage*, kWedGiftRows>, kWedGiftColumns> Cells{};
  std::array<TOds_WedGiftImage*, kWedGiftSlots> GiftSlots{};
  std::array<std::array<WedGiftEntry, kWedGiftEntries>, kWedGiftLists> Entries{};
  std::array<std::int16_t, kWedGiftLists> Count{};
  std::array<std::uint16_t, kWedGiftSlots> PresetId{}, PresetValue{};
  std::array<std::uint8_t, kWedGiftSlots> PresetSub{};
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  void LoadLists();
  void SendGifts(std::uint8_t subCode, bool empty);
  void AskNoGift();
};

// Whether an item may be a wedding gift from list 1..4 (the refusals of PutGift).
bool WeddingGiftAllowed(std::uint16_t itemId, int list);

TOds_WedGift* WedGiftWindow();
TOds_WedGift& OpenWedGift(int mode, std::string_view data);

}  // namespace xv
