// The organisation halls' siege-time windows: the view of the eight halls' owners and next siege
// times (181/9, or the keeper's answer), the halls' points ranking (181/34), and the leader's
// booking of the next siege time (181/11) with its slot pop-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/qe_form.h"
#include "ui/qe_pop_form.h"

namespace xv {

class SubCodeRouter;
class Tqe_Button;
class Tqe_ScrollButton;

// The hall 1..8 the player is dealing with (the organisation table's bid slot); 0 for none.
int CurrentHallNumber();
// The organisation holding hall 1..8; 0 when none or unknown.
std::uint16_t HallOwnerId(int hall);
// The name of a known organisation; none for an unknown id.
std::string OrgNameOf(std::uint16_t orgId, bool& known);

class TOds_ViewOrgFightDay : public Tqe_Form {
 public:
  TOds_ViewOrgFightDay();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Eight 9-byte records (a byte not used, a date-time double; 0 = none), halls 1..8; a missing
  // or undecodable time shows no row. Shown, focused and made modal.
  void Fill(std::string_view body);
  void CloseWindow();
  std::array<std::string, 8> Times;
  Tqe_Button* CloseButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

class TOds_IntegrationRankOrg : public Tqe_Form {
 public:
  static constexpr int kEntries = 700;
  TOds_IntegrationRankOrg();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Up to 700 records of organisation id and points (int32 each), rank 1 first.
  void Fill(std::string_view body);
  std::array<std::int32_t, kEntries> OrgIds{}, Points{};
  Tqe_Button* CloseButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
};

class TOds_OrgFightTimePop : public Tqe_PopForm {
 public:
  TOds_OrgFightTimePop();
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The line 0..4 under a screen point, each line's area `height` high from its top; -1 for none.
  int LineAt(std::int32_t x, std::int32_t y, std::int32_t right, std::int32_t height) const;
  std::array<std::string, 5> Lines;
  std::int32_t Chosen = -1;  // 1..5
};

class TOds_SetOrgFightDay : public Tqe_Form {
 public:
  TOds_SetOrgFightDay();
  ~TOds_SetOrgFightDay() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Day number (u16, days since 30 December 1899), then up to eight pairs (slot code, hall).
  void Fill(std::string_view body);
  std::string FormatSlot(int code) const;
  void FillSlotList();
  void OpenFirstDayList();
  void OpenSecondDayList();
  bool IsSlotBooked(int line) const;
  std::string BookedByText(int line) const;
  void ConfirmClicked();
  void CancelClicked();
  void CloseWindow();

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* FirstListButton = nullptr;
  Tqe_Button* SecondListButton = nullptr;
  TOds_OrgFightTimePop* Pop = nullptr;
  std::string FirstChosen, SecondChosen, OwnBooking, FirstDate, SecondDate;
  std::array<std::uint8_t, 8> Codes{}, Halls{};
  std::int32_t FieldPicture = -1;

 private:
  void TakeChosenLine();
};

TOds_ViewOrgFightDay* OrgFightDayView();
TOds_IntegrationRankOrg* HallRanking();
TOds_SetOrgFightDay* OrgFightDayBooking();
// A new view made, registered and filled (the keeper's answer and 181/9).
void OpenOrgFightDayView(std::string_view body);
void OpenHallRanking(std::string_view body);
void OpenOrgFightDayBooking(std::string_view body);
void CloseHallWindowsForTests();

}  // namespace xv
