// TOds_Treasure: the small modal window that tells where a treasure lies (sea area and point)
// and, when the own character stands within 200 map pixels of it, offers to dig it up (a spot of
// the server, mode 0) or to make the offering with the treasure map item (mode 1).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/item_key.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_Treasure : public Tqe_Form {
 public:
  static constexpr std::int32_t kReach = 200;
  TOds_Treasure();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Three u16: the sea area's map number, x and y; a shorter spot reads as 0.
  void ShowTreasureSpot(std::string_view data, int mode);
  void Confirm();
  void Cancel();
  void Close();

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::uint16_t Area = 0, X = 0, Y = 0;
  std::string Text;
  bool CanAct = false;
  std::uint8_t Mode = 0;
  bool Closed = false;
};

TOds_Treasure* Treasure();
// A new window made, registered and showing the spot (nothing while one exists).
void OpenTreasure(std::string_view spot, int mode);

struct TreasureLinks {
  // The command menu's offering-event flag (169/183).
  std::function<bool()> offeringEvent;
  // The item whose use led to the map (mode 0's dig request).
  std::function<ItemKey()> currentItem;
  // The treasure map item used at the place the command menu holds (mode 1).
  std::function<void()> useMapItem;
};
TreasureLinks& TreasureLinkSet();

}  // namespace xv
