// TOds_Barbecue: the barbecue window at a campfire. It shows the campfire's flames and grill,
// the ten spots of the grill with what lies on them and the roastable food of the bag (the
// fourth item list) in a grid of twenty cells; food dragged onto a spot or into the fire is put
// on the grill (0x98/20), a click on a spot takes its food back (0x98/21), and closing sends
// 0x98/19. The server's campfire messages (184/26..28) open it and keep its grill list.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class TOds_Barbecue;
class Tqe_Button;
class Tqe_ScrollBar;

// One bag cell: column 0..4 and row 0..3 of the grid.
class TOds_BarbeImage : public Tqe_Image {
 public:
  TOds_BarbeImage(TOds_Barbecue& window, std::int32_t column, std::int32_t row);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0, Row = 0;
  bool Hovering = false;
  std::uint32_t HoverTick = 0;

 private:
  TOds_Barbecue& window_;
};

class TOds_Barbecue : public Tqe_Form {
 public:
  static constexpr int kColumns = 5, kRows = 4, kGrillSpots = 10;
  static constexpr int kRecords = 310;
  static constexpr std::int32_t kSpotSize = 44;
  // Roast flags of a bag record.
  static constexpr std::uint8_t kUsable = 1, kOnGrill = 2, kHeld = 3;

  struct BagRecord {
    std::uint16_t ItemId = 0;
    std::uint16_t Value = 0;
    std::uint8_t SubValue = 0;
    std::uint8_t State = 0;
    std::uint8_t RoastFlag = 0;
  };

  TOds_Barbecue();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Shown with the grill's foods, the campfire taken from the command menu's pending value (then
  // cleared), the bag's food collected, focused and modal.
  void Open(const std::vector<std::uint16_t>& foods);
  void SetGrillItems(const std::vector<std::uint16_t>& foods);
  void AddGrillItem(std::uint16_t id);
  void RemoveGrillItem(std::uint16_t id);
  // Sends 0x98/19, releases the modal state and frees the window after the frame.
  void CloseWindow();
  // The roastable food of the fourth item list (at most 310 records); food in a state other than
  // 0 and 128 is held (not shown).
  void CollectRoastable();
  void SetupScroll();
  // The grill spot 1..10 under a screen point, -1 for none.
  int GrillSpotAt(std::int32_t x, std::int32_t y) const;
  // Record k onto the grill unless it holds ten foods already.
  void PutOnGrill(int k);
  // The bag record a cell shows.
  int RecordOf(std::int32_t column, std::int32_t row) const { return (TopRow + row) * kColumns + column; }
  // A dragged cell let go at a screen point: onto a spot or into the fire puts its food on.
  void DropAt(const TOds_BarbeImage& cell, std::int32_t x, std::int32_t y);

  // The grill's foods in placing order (ids with their names), at most ten.
  std::vector<std::pair<std::uint16_t, Bytes>> Foods;
  std::int32_t HoverIndex = -1;
  std::int32_t Campfire = 0;  // the campfire owner's key
  int CampfireSlot = -1;      // its slot in the placed objects' table
  std::array<TOds_BarbeImage*, kColumns * kRows> Cells{};
  std::array<BagRecord, kRecords> Records{};
  std::int32_t RecordCount = 0;
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t MaxTopRow = 0;
  std::int32_t TopRow = 0;
};

// Spot n's top-left (1..10) inside the window.
struct GrillSpot {
  std::int32_t x = 0, y = 0;
};
GrillSpot GrillSpotOf(int spot);

// The open window, null while none.
TOds_Barbecue* Barbecue();
TOds_Barbecue& CreateBarbecue();

}  // namespace xv
