// TOds_NotePop: the pop-up menu of a chat-log line (ignore or befriend its sender, the chat
// colours, a duel invitation, copying the line), and the message window's operations behind it.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/qe_pop_form.h"

namespace xv {

inline constexpr int kNotePopRows = 5;

class TOds_NotePop : public Tqe_PopForm {
 public:
  TOds_NotePop();

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The row 1..5 whose click rectangle holds the screen point, or 0.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  void ChooseRow(std::int32_t row);
  // Row 4: the rules of a duel invitation to the line's sender.
  void InviteSenderToDuel();
};


// The world stage's chat-line pop-up; it opens where the message window is right-pressed.
TOds_NotePop* NotePopWindow();
void ConnectNotePop();

}  // namespace xv
