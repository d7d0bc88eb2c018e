// What the lottery's windows and handlers share: the notice line, the message builder, decimal
// texts, two-byte requests, the windows' global cells, the modal showing and the slot machines'
// running light.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/byte_string.h"
#include "screens/qe_close_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv::lottery {

inline void Note(std::string_view text) { AddStageNote(text, 0); }

inline Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

inline Bytes Decimal(std::int64_t value) { return Bytes(std::to_string(value)); }

// A two-byte request of message 49 (0x31 and its sub-code), queued as it stands.
inline void QueueRequest49(std::uint8_t subCode) {
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(std::string{'1', static_cast<char>(subCode)});
}

// Focus and modal state, left alone while the window already holds them (a shared dialog that
// is modal is then not dismissed again every frame).
inline void ShowModalOnce(Tqe_GrBasic& window) {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  window.Visible = true;
  if (handler->ModalWindow == &window && handler->Focus == &window) return;
  handler->SetFocusControl(&window);
  handler->SetModal(true, &window);
}

// The light of the slot machines and the treasure box: it runs round a ring of `cells`, fast at
// first and slower as the run goes on, and stops on the target's first pass once 3.4 seconds
// have gone by since the start.
struct SpinLight {
  static constexpr std::uint32_t kMinimumRunMs = 3400;
  std::uint8_t Current = 1;
  std::uint8_t Target = 0;
  std::uint32_t Start = 0, LastStep = 0;

  static std::uint32_t IntervalAfter(std::uint32_t elapsed) {
    if (elapsed > 3400) return 400;
    if (elapsed > 3200) return 200;
    if (elapsed > 2800) return 150;
    if (elapsed > 2400) return 100;
    if (elapsed > 1600) return 50;
    return 10;
  }
  void Begin(std::uint8_t target, std::uint32_t now) {
    Target = target;
    Start = LastStep = now;
  }
  // One frame of the run; true once the light stands on the target after the minimum time.
  bool Step(std::uint32_t now, std::uint8_t cells) {
    if (now - LastStep > IntervalAfter(now - Start)) {
      Current = Current >= cells ? 1 : static_cast<std::uint8_t>(Current + 1);
      LastStep = now;
    }
    return now - Start > kMinimumRunMs && Current == Target;
  }
};

// The lottery windows' frame: bounds, an 8-pixel border of the second style over `background`,
// shown and enabled.
inline void SetUpFramedWindow(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width,
                              std::int32_t height, std::string_view background) {
  form.SetBounds(left, top, width, height);
  form.SetBorderWidth(8);
  form.Picture = MenuPicture(background);
  form.Enabled = true;
  form.Visible = true;
  form.LoadBorderStyle2();
}

// A picture button of the window, shown with it.
inline Tqe_Button& AddButton(Tqe_Form& form, std::int32_t picture, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
  Tqe_Button& button = form.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = picture;
  button.Visible = true;
  return button;
}

// A list of options to pick from, scrolled by arrows and a vertical thumb, `shown` rows at a time.
struct ChoiceList {
  std::vector<Bytes> texts;
  std::vector<bool> selected;
  std::int32_t rowCount = 0, firstRow = 0, visibleRows = 0;
  Tqe_ScrollButton* thumb = nullptr;

  void ScrollUp(std::int32_t shown) {
    if (firstRow >= 1) --firstRow;
    PlaceThumb(shown);
  }
  void ScrollDown(std::int32_t shown) {
    if (firstRow < rowCount - shown) ++firstRow;
    PlaceThumb(shown);
  }
  void ThumbDragged(std::int32_t shown) {
    if (rowCount > shown) firstRow = RowOfThumb(*thumb, rowCount, shown, firstRow);
  }
  void PlaceThumb(std::int32_t shown) { PlaceThumbAtRow(*thumb, firstRow, rowCount, shown); }
};

// The window's close button ("cls002", 16 x 16 at x, y inside it); the window closes itself.
template <class F>
void AddCloseButton(Tqe_Form& form, std::int32_t left, std::int32_t top, F close) {
  Tqe_CloseButton& button = form.NewChild<Tqe_CloseButton>();
  button.SetBounds(left, top, 16, 16);
  button.Picture = MenuPicture("cls002");
  button.Visible = true;
  button.HidesOwner = false;
  button.OnClick = close;
}

// The window of a global cell, made (and added to the window list) when the cell is empty.
template <class W>
W& EnsureWindowCell(std::unique_ptr<W>& cell) {
  if (!cell) {
    cell = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  return *cell;
}

// The window of a global cell: modal state off, out of the window list, freed after the frame
// (the call may come from the window's own click); the cell empty.
template <class W>
void FreeWindowCell(std::unique_ptr<W>& cell) {
  std::unique_ptr<W> window = std::move(cell);
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    handler->QueueFree(std::move(window));
  }
}

}  // namespace xv::lottery
