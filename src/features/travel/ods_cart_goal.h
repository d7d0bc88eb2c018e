// The destination window (TOds_CartGoal): opened by the press on a standing vehicle when the own
// character holds a ticket of its line or a pass. It lists the later stations of the line; OK
// picks the cheapest ticket that covers the trip (or a pass) and sends the boarding request
// (0x99 0x01 alone, 0x03 for a group the own character leads).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class Tqe_Button;
class TOds_CartGoal;
struct RoleItemEntry;

struct CartTicketChoice {
  std::uint16_t itemId = 0, value = 0;
  std::uint8_t subValue = 0;
  std::uint8_t destination = 0;  // the destination position when a pass is used
};

// The ticket value word: bits 3..7 the first position, 8..10 the people code, 11..15 the last.
int TicketFrom(std::uint16_t value);
int TicketPeople(std::uint16_t value);
int TicketTo(std::uint16_t value);
std::int32_t TicketCost(int from, int to, int people);
// The cheapest ticket of the line covering position..destination for `groupSize` travellers
// (`inGroup`: the own character leads a group), else the last pass held; none when neither.
std::optional<CartTicketChoice> FindCartTicket(const std::vector<RoleItemEntry>& items, int line, int position,
                                               int destination, int groupSize, bool inGroup);
// The boarding request's body.
Bytes BoardingBody(std::int32_t vehicleId, std::uint8_t station, const CartTicketChoice& ticket, std::int32_t ownId,
                   const std::vector<std::int32_t>& members);

class TOds_CartGoalPop : public TOds_PopForm {
 public:
  TOds_CartGoalPop();
  void CreateScrollParts() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void PaintAndHitTest(PaintHandler& handler) override;
  std::int32_t Choice = -1;
  TOds_CartGoal* Owner = nullptr;
};

class TOds_CartGoal : public Tqe_Form {
 public:
  TOds_CartGoal();
  ~TOds_CartGoal() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void OpenForVehicle(std::int32_t vehicleId, std::uint8_t line, std::uint8_t station);
  void Confirm();
  void ShowDestinations();
  static void CloseWindow();

  std::int32_t FramePicture = -1;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* LookUpButton = nullptr;
  Bytes StationTitle;
  std::vector<std::string_view> DestinationNames;
  std::vector<std::int32_t> DestinationPositions;
  std::uint8_t Line = 0, CurrentPosition = 0, Station = 0;
  std::int32_t VehicleId = 0;
  CartTicketChoice Ticket;
  std::unique_ptr<TOds_CartGoalPop> DestinationList;
};

TOds_CartGoal* CartGoal();
// Makes the window when there is none and opens it for the vehicle.
void OpenCartGoal(std::int32_t vehicleId, std::uint8_t line, std::uint8_t station);

}  // namespace xv
