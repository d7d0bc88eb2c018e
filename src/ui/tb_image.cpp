/*
 * Draws a picture with a caption over it, claims the mouse when it is inside, and passes presses
 * and releases on with the widget's id and x.
 */
#include "ui/tb_image.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/qe_label.h"

namespace xv {
namespace {

constexpr std::int32_t kCaptionCharWidth = 8;

}  // namespace

TB_Image::TB_Image() {
  Enabled = true;
  BackColor = 0;
  FontColor = 0x0841;
  Picture = -1;
}

void TB_Image::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_GrBasic::SetBounds(left, top, width, height);
  // Resets the source to the picture's top-left part, so a different SourceRect must be set after
  // the bounds.
  SourceRect = {0, 0, width, height};
}

// Set bounds, alignment and line height first, since they are read only here. With the parent at
// 300, Left 10 and Width 100, a centred 6-byte text is 48 wide and starts at 300 + 10 + 26 = 336.
void TB_Image::SetText(std::string_view text) {
  Text = Bytes(text);
  TextWidth = kCaptionCharWidth * static_cast<std::int32_t>(Text.size());
  const WidgetPoint p = Parent != nullptr ? WidgetPoint{Parent->Left, Parent->Top} : WidgetPoint{};
  TextY = p.y + Top + (Height - LineHeight) / 2;
  if (Alignment == 0) TextX = p.x + Left;
  if (Alignment == 1) TextX = p.x + Left + (Width - TextWidth) / 2;
  if (Alignment == 2) TextX = p.x + Left + Width - TextWidth;
}

void TB_Image::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible || Picture < 0) return;
  const WidgetPoint o = ParentOrigin(*this);
  if (CachePicDBExists())
    CachePicDB().DrawPictureClipped(Picture, GameBackSurface(), SourceRect, o.x + Left, o.y + Top, true);
  if (!Text.empty() && ChineseExists())
    Chinese().DrawString(TextX, TextY, 0, FontColor, BackColor, TextWidth, LineHeight, Text, GameBackSurface(), 1);
  // Claimed even when disabled; Enabled only holds back the events.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

void TB_Image::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t) {
  if (Enabled && OnLeftDown) OnLeftDown(Id, x);
}

void TB_Image::MouseLeftUp(ShiftState, std::int32_t x, std::int32_t) {
  if (Enabled && OnLeftUp) OnLeftUp(Id, x);
}

}  // namespace xv
