// TXV_KingForm: the champion contest's sign-up board ("冠军王报名选单") over the twenty teams the
// server sends (169/170..172); a party leader founds a team, others join, leave or list members.
#pragma once

#include <cstdint>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_ScrollButton;

class TXV_KingForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kRows = 20, kVisibleRows = 14, kThumbTop = 42, kThumbBottom = 345;

  TXV_KingForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Refresh();
  static void Close();

  void FoundTeam();
  // Team 1..20, or 0 (or less) to ask for the leader's name.
  void JoinTeam(std::int32_t team);
  void LeaveTeam();
  void ShowMembers();
  // The prompts' answers. The typed password is sent once and wiped; nothing keeps it.
  void FoundPasswordEntered(bool ok, const Bytes& text);
  void FoundPasswordConfirmed(bool ok, const Bytes& password);
  void LeaderNameEntered(bool ok, const Bytes& text);
  void JoinPasswordEntered(bool ok, const Bytes& text);

  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void PlaceThumb();
  // The visible row (0..13) whose team rectangle holds a screen point, -1 for none.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::int32_t TeamCount = 0;
  std::int32_t RowCount = kRows;
  std::int32_t FirstRow = 0;
  std::int32_t VisibleRows = kVisibleRows;
  std::int32_t PasswordTeam = 0;
  Tqe_ScrollButton* Thumb = nullptr;
};

TXV_KingForm* KingForm();
// With `create` the board is made and listed when none is open; an open board is refreshed.
void ShowKingForm(bool create);

}  // namespace xv
