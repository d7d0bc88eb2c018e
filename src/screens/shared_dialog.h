// What the shared modal dialogs have in common: opened modal and on top through the window
// manager, answered once, told "cancel" when another window turns modal over them, and their
// question drawn in lines of 20 bytes at a text origin centred for short texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class SharedDialog : public Tqe_Form {
 public:
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  std::int32_t BytesPerLine = 20;
  std::uint16_t TextFontColor = 2113;
  std::uint16_t TextBackColor = 0;

 protected:
  // Makes this dialog modal. A question still open on this same dialog is answered "refused"
  // with its own tag first, and nothing queued for it can hide the new one, which stays open
  // and modal. A modal shared dialog of another kind is dismissed by the window manager.
  void BeginModal();
  // Queued for showing, so it is shown, focused and on top after the next queue pass.
  void QueueShowing();
  // Hidden at the next queue pass and no longer modal.
  void Close();
  void EndModal();
  // Text x = margin + (20 - L) x 4 for a text of L < 20 bytes, else margin; text y = top.
  void SetTextOrigin(std::string_view text, std::int32_t margin = 18, std::int32_t top = 24);
  // The background picture at Left, Top, then the text at the text origin.
  void PaintBackgroundAndText(std::string_view text) const;
  // A yes/no or OK button at client coordinates of this window (48 x 20).
  template <class T>
  T& AddDialogButton(std::int32_t left, std::int32_t top, const char* picture);
  // Puts the buttons back to their released look, so a hide still pending from an earlier
  // press does not close a new question.
  void ReleaseButtons();
  // True, with the notice "请先离开小游戏", while a mini-game runs.
  static bool RefuseDuringMiniGame();

  std::int32_t TextLeft = 18;
  std::int32_t TextTop = 24;
};

Tqe_Button* AddDialogButtonImpl(SharedDialog& dialog, std::unique_ptr<Tqe_Button> button,
                                std::int32_t left, std::int32_t top, const char* picture);

template <class T>
T& SharedDialog::AddDialogButton(std::int32_t left, std::int32_t top, const char* picture) {
  return static_cast<T&>(*AddDialogButtonImpl(*this, std::make_unique<T>(), left, top, picture));
}

}  // namespace xv
