// Tmir_CutBBInfoForm: the disguise list that a disguise item opens. The player picks a figure of
// one kind, sees it walk beside the list, and OK asks the server to disguise the own character
// (or the child the item was used on) as it; the used item goes from the bag at once.
// CanUseIceTalisman: whether the own character may use the ice talisman in battle.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class Tmir_CutBBInfoForm : public Tqe_Form {
 public:
  static constexpr std::uint8_t kFromChild = 10;

  // 599 x 422 at (100, 60), "alf001", OK and cancel; no entry chosen, origin 0.
  Tmir_CutBBInfoForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Focused and modal; 100 is kind 6 (the male figures), 200 kind 7 (the female ones).
  void ShowKind(std::uint8_t kind, std::uint8_t origin);
  // The request sent, the used item taken away, the window closed. Nothing checks the choice.
  void Confirm();
  void Close();

  // The entry's rectangle on the screen (left, top inclusive; right, bottom exclusive) for the
  // window at (left, top); false for an entry the kind lacks.
  static bool EntryRect(int kind, int entry, std::int32_t left, std::int32_t top, WidgetRect& rect);
  // The preview's figure code (from 10,000 a plain figure, below it a player's appearance), 0 for
  // an entry the kind lacks.
  static std::int32_t PreviewCode(int kind, int entry);
  static int EntryCount(int kind);

  std::uint8_t Kind = 1, Chosen = 0, Origin = 0;
  std::uint8_t PreviewFrame = 0;
  std::uint32_t StepTime = 0;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// Made and added to the window manager when none exists, then shown on the kind.
Tmir_CutBBInfoForm& ShowDisguiseList(int kind, int origin);
Tmir_CutBBInfoForm* DisguiseList();
void DestroyDisguiseList();

// Faction 36 with martial art 3607 or 3616 at level 50 or more.
bool CanUseIceTalisman();

}  // namespace xv
