/*
 * Gives the mentorship windows their message sender, a ready-made row scroll bar and their entry
 * to and exit from the window manager, doing nothing where the stage or the manager is absent.
 */
#include "features/mentorship/mentor_window_parts.h"

#include "client/qe_stage.h"
#include "features/mentorship/mir_wu_gon_train.h"
#include "screens/screen_drawing.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_menu_handler.h"

namespace xv {

Tqe_MsgSender* MentorSender() { return StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr; }

TOds_ScrollBar& MentorRowBar(Tqe_GrBasic& parent, std::int32_t left) {
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(parent);
  bar.SetUpButtonPicture("scr001");
  bar.SetDownButtonPicture("scr002");
  bar.SetThumbPicture("scr003");
  // Step and visible rows come from the teaching window's own constants, so the bar follows a
  // change of its row layout.
  bar.RowStep = Tmir_WuGonTrain::kRowStep;
  bar.SetBounds(left, 169, 27, 148);
  bar.VisibleRows = Tmir_WuGonTrain::kRows;
  return bar;
}

void JoinWindowManager(Tqe_GrBasic& window) {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->Windows.IndexOf(&window) < 0)
    handler->AddWindow(&window);
}

void LeaveWindowManager(Tqe_GrBasic& window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, &window);
    handler->RemoveWindow(&window);
  }
}

}  // namespace xv
