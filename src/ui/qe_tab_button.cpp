/*
 * Ties a tab's look and hit area to State, which SetSelected sets together with Selected.
 */
#include "ui/qe_tab_button.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/qe_label.h"

namespace xv {

void Tqe_TabButton::SetSelected(bool flag) {
  Selected = flag;
  State = flag ? 1 : 0;
}

void Tqe_TabButton::Paint() {
  DrawFrame(true);
  DrawCaption();
}

void Tqe_TabButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t lx = handler.PaintMouseX() - o.x - Left, ly = handler.PaintMouseY() - o.y - Top;
  if (lx < 0 || ly < 0 || lx >= Width || ly >= Height || !CachePicDBExists()) return;
  // Tests the frame on show: with Width 60 and State 1, local x 10 reads strip column 70.
  if (CachePicDB().IsOpaqueAt(Picture, lx + State * Width, ly)) handler.ClaimHit(this);
}

void Tqe_TabButton::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  // Stored before the base press, so whatever that press fires already finds the new Id in the
  // parent.
  if (Parent != nullptr) Parent->Id = Id;
  Tqe_Button::MouseLeftDown(shift, x, y);
}

}  // namespace xv
