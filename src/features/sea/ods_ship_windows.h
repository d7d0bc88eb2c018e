// The ship windows that open from ship messages but whose contents are still to come: the rebuild, repair and sale window (TOds_SelReBuildShip), the sea
// supply window (TOds_SeaSupply), the invitation window (TOds_InvitManGetOnShip) and the crew duty
// window (TOds_AllotWork). Each keeps what it was handed; one instance of each at a time.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class TOds_SelReBuildShip {
 public:
  void Fill(std::uint8_t mode, std::string_view list) {
    Mode = mode;
    List = Bytes(list);
  }
  std::uint8_t Mode = 0;
  Bytes List;
};

class TOds_SeaSupply {
 public:
  void Fill(std::uint8_t mode, std::string_view records) {
    Mode = mode;
    Records = Bytes(records);
  }
  std::uint8_t Mode = 0;
  Bytes Records;
};

class TOds_InvitManGetOnShip {
 public:
  std::vector<Bytes> Boarded;
};

class TOds_AllotWork {
 public:
  std::uint8_t Mode = 0;
};

// The crew pop-up of the ship control window, set to the duty whose icon the mouse is over; what
// it lists is still to come, so it keeps its mode and whether it is popped up.
class TOds_WorkerPop {
 public:
  void PopupAt(std::int32_t, std::int32_t) { Shown = true; }
  void Hide() { Shown = false; }
  std::uint8_t Mode = 0;
  bool Shown = false;
};

TOds_SelReBuildShip* RebuildShipWindow();
TOds_SelReBuildShip& CreateRebuildShipWindow();
void CloseRebuildShipWindow();
TOds_SeaSupply* SeaSupplyWindow();
TOds_SeaSupply& CreateSeaSupplyWindow();
void CloseSeaSupplyWindow();
TOds_InvitManGetOnShip* InvitationWindow();
TOds_InvitManGetOnShip& CreateInvitationWindow();
// Every ship window freed (the client's end, tests).
void FreeShipWindows();

}  // namespace xv
