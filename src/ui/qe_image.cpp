/*
 * Draws item icons and menu pictures and runs the drag of an icon. A press marks the drag in the
 * widget, the menu handler and the cursor; the release ends it there and passes OnDrop the widget
 * last hit.
 */
#include "ui/qe_image.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"

namespace xv {

void Tqe_Image::Paint() {
  // Icon ids are 16 bits wide, so a larger number is refused before the cast; 65536 would wrap to
  // 0.
  if (Inactive || !DXSurItemDBExists() || Picture <= 0 || Picture > 0xFFFF) return;
  const WidgetPoint o = ParentOrigin(*this);
  DXSurItemDB().DrawItemIcon(o.x + Left, o.y + Top, true, static_cast<std::uint16_t>(Picture));
}

void Tqe_Image::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!Dragging && ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

void Tqe_Image::DblClick() {
  if (OnDblClick) OnDblClick(Id);
}

void Tqe_Image::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (Inactive) return;
  Dragging = true;
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->DragWidget = this;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetCarrying(true);
    cursor->DrawCarried = true;
  }
  // Without a valid icon the drag still starts, only with nothing copied for the cursor.
  if (DXSurItemDBExists() && Picture > 0 && Picture <= 0xFFFF)
    DXSurItemDB().CopyIconToSurface(static_cast<std::uint16_t>(Picture));
  if (OnDragStart) OnDragStart();
}

void Tqe_Image::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  if (!Dragging) return;
  // Cleared before OnDrop runs, so the callback sees a finished drag.
  Dragging = false;
  Tqe_MenuHandler* manager = MenuHandler();
  Tqe_GrBasic* target = nullptr;
  if (manager != nullptr) {
    manager->DragWidget = nullptr;
    // Gives null when nothing was hit or the hit object is not a widget, so OnDrop handlers must
    // accept a null target.
    target = dynamic_cast<Tqe_GrBasic*>(manager->Hit);
  }
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetCarrying(false);
  if (OnDrop) OnDrop(*this, target);
}

void TVex_Image::Paint() {
  if (!CachePicDBExists()) return;
  const WidgetPoint o = ParentOrigin(*this);
  CachePicDB().DrawPicture(Picture, GameBackSurface(), o.x + Left, o.y + Top, false);
}

}  // namespace xv
