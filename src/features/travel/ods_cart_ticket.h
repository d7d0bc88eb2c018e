// The ticket office (TOds_CartTicket): opened by a scene effect at a station, it offers the lines
// sold there, the later stations of the chosen line and a single or a group ticket, shows the
// price and sends the purchase (0x99 0x05). Its three drop-down lists are TOds_CartTicketPop1
// (lines), TOds_CartTicketPop2 (destinations, scrolling) and TOds_CartTicketPop3 (kinds).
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
class TOds_CartTicket;

// The lines sold at a station, in list order.
std::vector<int> TicketLinesAt(int station);
// The list's entry `entry` at the station: its line, 0 when there is none.
int TicketLineOf(int station, int entry);
// Whether the line may not be sold at the station ("本站无售此路线的票").
bool TicketLineRefused(int station, int entry);
// The display names of the positions after the station's on the line (empty when the station is
// not on it).
std::vector<std::string_view> TicketDestinations(int station, int entry);
// The ticket item the entry sells at the station.
std::uint16_t TicketItemOf(int station, int entry);
// 1 for a single ticket (kind 0), 7 for a group ticket (kind 1).
std::uint8_t PeopleCodeOf(int kind);
std::int64_t TicketPrice(std::int32_t unitPrice, int destination, int kind);
// The purchase body (0x05, line, from, to, people code); none when the station is not on the line.
std::optional<Bytes> TicketPurchaseBody(int station, int entry, int destination, int kind);

class TOds_CartTicketPop1 : public Tqe_PopForm {
 public:
  TOds_CartTicketPop1();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void PaintAndHitTest(PaintHandler& handler) override;
  std::vector<std::string_view> Entries;
  std::int32_t Choice = -1;
  TOds_CartTicket* Owner = nullptr;
};

class TOds_CartTicketPop2 : public TOds_PopForm {
 public:
  TOds_CartTicketPop2();
  void CreateScrollParts() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void PaintAndHitTest(PaintHandler& handler) override;
  std::int32_t Choice = -1;
  TOds_CartTicket* Owner = nullptr;
};

class TOds_CartTicketPop3 : public Tqe_PopForm {
 public:
  TOds_CartTicketPop3();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void PaintAndHitTest(PaintHandler& handler) override;
  std::vector<std::string_view> Entries;
  std::int32_t Choice = -1;
  TOds_CartTicket* Owner = nullptr;
};

class TOds_CartTicket : public Tqe_Form {
 public:
  TOds_CartTicket();
  ~TOds_CartTicket() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void OpenAtStation(std::uint8_t station);
  // The route list offers its entry `entry`.
  void RouteChosen(int entry);
  void UpdatePrice();
  void BuyTicket();
  static void CloseWindow();

  Bytes StationTitle;
  std::int32_t TitleOffset = 0;
  Tqe_Button* BuyButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* RouteButton = nullptr;
  Tqe_Button* DestinationButton = nullptr;
  Tqe_Button* KindButton = nullptr;
  std::uint8_t Station = 0;
  std::vector<std::string_view> Destinations;
  std::int64_t Price = 0;
  std::unique_ptr<TOds_CartTicketPop1> RouteList;
  std::unique_ptr<TOds_CartTicketPop2> DestinationList;
  std::unique_ptr<TOds_CartTicketPop3> KindList;
  std::int32_t TicketLine = 0;
};

TOds_CartTicket* CartTicket();
void RegisterCartTicketWindow();

}  // namespace xv
