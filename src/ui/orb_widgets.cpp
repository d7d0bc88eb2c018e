/*
 * Draws and drives small window controls whose events go out through std::function callbacks,
 * mostly with the sender and an id. The scroll bar keeps a position, an index range and a thumb
 * place in step: arrow steps set the position and then move the thumb, while a dragged thumb is
 * turned back into a position. Painting also carries state for the item cell, since the hover
 * started in MouseEnter becomes a tooltip only in a later Paint. Text goes through one helper onto
 * the back surface, and the two text functions at the end work on bytes without any widget.
 */
#include "ui/orb_widgets.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kOrbHover = 0xFFE0, kOrbWhite = 0xFFFF;
constexpr std::uint32_t kOrbTooltipDelayMs = 400;
constexpr std::uint16_t kWideBlankGlyph = 13094;
constexpr std::int32_t kTrackEndTall = 286;

void OrbText(bool large, std::int32_t x, std::int32_t y, std::uint16_t colour, std::int32_t width, std::int32_t lineHeight,
             std::string_view text) {
  if (!ChineseExists()) return;
  Chinese().DrawStringOnSurface(large ? GlyphSize::Large : GlyphSize::Small, x, y, 0, colour, 0, width, lineHeight, text,
                                GameBackSurface(), 1);
}

bool InsideOf(const Tqe_GrBasic& widget, std::int32_t x, std::int32_t y) { return widget.ScreenRect().Contains(x, y); }

bool MouseInside(const Tqe_GrBasic& widget) {
  const Tqe_MenuHandler* handler = MenuHandler();
  return handler != nullptr && InsideOf(widget, handler->MouseX, handler->MouseY);
}

// Reports the width of the character at `at` even when it is not blank, so a caller can step over
// whole characters and never test the second byte of a pair on its own. A width of 2 needs a
// following byte, so stepping by it cannot pass the end of the text.
bool IsBlankAt(std::string_view text, std::size_t at, std::size_t& width) {
  const auto b = static_cast<std::uint8_t>(text[at]);
  width = 1;
  if (b <= 32) return true;
  if (at + 1 < text.size() && GlyphIndexBig5(b, static_cast<std::uint8_t>(text[at + 1])) == kWideBlankGlyph) {
    width = 2;
    return true;
  }
  if (b >= 0x80 && at + 1 < text.size()) width = 2;
  return false;
}

}  // namespace

// --- buttons ---

void TOrb_AddButton::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Button::MouseLeftDown(shift, x, y);
  if (OnPressId) OnPressId(this, Id);
}

void TOrb_AddButton::MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Button::MouseRightDown(shift, x, y);
  if (OnRightPressId) OnRightPressId(this, Id);
}

void TOrb_TabButton::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_TabButton::MouseLeftDown(shift, x, y);
  if (OnPressId) OnPressId(this, Id);
}

// --- the scroll bar ---

TOrb_Scroll::TOrb_Scroll(Tqe_Form& owner, std::uint8_t orientation) : OwnerForm(&owner) {
  UpButton = &owner.NewChild<Tqe_Button>();
  UpButton->OnClick = [this] { StepUp(); };
  DownButton = &owner.NewChild<Tqe_Button>();
  DownButton->OnClick = [this] { StepDown(); };
  Thumb = &owner.NewChild<Tqe_ScrollButton>();
  Thumb->Orientation = orientation;
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PositionChanged(); };
}

// SetPosition raises no event, so PositionChanged has to follow it to move the thumb and fire
// OnChange.
void TOrb_Scroll::StepUp() {
  if (Position <= 0) return;
  SetPosition(Position - 1);
  PositionChanged();
}

void TOrb_Scroll::StepDown() {
  if (Position >= MaxPosition) return;
  SetPosition(Position + 1);
  PositionChanged();
}

// Positions count pages from 0: with PageSize 10, position 2 covers indexes 20 to 29.
void TOrb_Scroll::SetPosition(std::int32_t p) {
  if (p < 0 || p > MaxPosition || p == Position) return;
  FirstIndex = p * PageSize;
  LastIndex = FirstIndex + PageSize - 1;
  Position = p;
}

// Sets the range of the first page and leaves Position alone, so it belongs before any scrolling.
void TOrb_Scroll::SetPageSize(std::int32_t n) {
  PageSize = n;
  FirstIndex = 0;
  LastIndex = n - 1;
}

void TOrb_Scroll::SetMax(std::int32_t n) {
  MaxPosition = n;
  PositionChanged();
}

void TOrb_Scroll::SetTrackBounds(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  if (OwnerForm == nullptr) return;
  // The owner's place is added once, here, so a moved form needs this call again before the track
  // is drawn.
  TrackLeft = static_cast<std::uint16_t>(x + OwnerForm->Left);
  TrackTop = static_cast<std::uint16_t>(y + OwnerForm->Top);
  TrackWidth = static_cast<std::uint16_t>(width);
  TrackHeight = static_cast<std::uint16_t>(height);
}

void TOrb_Scroll::SetParts(const Parts& parts) {
  const auto place = [](Tqe_GrBasic& widget, const Box& b) { widget.SetBounds(b.left, b.top, b.width, b.height); };
  place(*UpButton, parts.up);
  UpButton->Picture = MenuPicture(parts.upPicture);
  place(*DownButton, parts.down);
  DownButton->Picture = MenuPicture(parts.downPicture);
  place(*Thumb, parts.thumb);
  Thumb->Picture = MenuPicture(parts.thumbPicture);
  Thumb->SetMinPos(parts.thumbMin);
  Thumb->SetMaxPos(parts.thumbMax);
}

// With y 0 and height 200 the thumb's top travels from 15 to 178. At 178 its 10 pixel button ends
// at 188, where the lower arrow begins.
void TOrb_Scroll::SetSkin(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  TrackPicture = MenuPicture("scr004");
  SetTrackBounds(x + 1, y + 16, width, height - 31);
  UpButton->SetBounds(x, y + 1, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  DownButton->SetBounds(x, y + height - 12, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  Thumb->SetBounds(x + 1, y - 28, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->SetMinPos(y + 15);
  Thumb->SetMaxPos(y + height - 22);
  Skinned = 1;
}

void TOrb_Scroll::DrawTrack() const {
  if (TrackPicture == -1 || !CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 0, TrackWidth, TrackHeight}, TrackLeft, TrackTop, true);
  if (!Skinned) return;
  // The track was cut to TrackHeight from the top of the picture, so its lower end is drawn over
  // it. A short track gets just the last 10 rows. A taller one gets rows 10 to 296 aligned to its
  // bottom: at height 300 they start 14 pixels down and also fill what the first draw could not
  // reach.
  if (TrackHeight < kTrackEndTall)
    CachePicDB().DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 286, 10, 296}, TrackLeft, TrackTop + TrackHeight - 10,
                                    true);
  else
    CachePicDB().DrawPictureClipped(TrackPicture, GameBackSurface(), {0, 10, 10, 296}, TrackLeft,
                                    TrackTop + TrackHeight - kTrackEndTall, true);
}

void TOrb_Scroll::ThumbMoved() {
  const std::int32_t lo = Thumb->MinPos, hi = Thumb->MaxPos;
  if (hi <= lo) return;
  const std::int32_t before = Position;
  // The travel is split into MaxPosition + 1 equal bands. With travel 100 to 200 and MaxPosition
  // 4, a top of 139 gives 39 * 5 / 100 = 1; the very end gives 5, which the minimum brings back to
  // 4.
  const std::int64_t raw = static_cast<std::int64_t>(Thumb->Top - lo) * (MaxPosition + 1) / (hi - lo);
  SetPosition(static_cast<std::int32_t>(std::min<std::int64_t>(raw, MaxPosition)));
  if (Position != before && OnChange) OnChange(this);
}

void TOrb_Scroll::PositionChanged() {
  const std::int32_t lo = Thumb->MinPos, hi = Thumb->MaxPos;
  // Nothing scrolls, so the thumb rests at its start; this also keeps the division below from
  // dividing by zero.
  if (MaxPosition == 0) {
    Thumb->SetTop(lo);
    return;
  }
  // Travel 100 to 200 with MaxPosition 4 puts position 1 at 125. Top is written directly here.
  Thumb->Top = lo + static_cast<std::int32_t>(static_cast<std::int64_t>(hi - lo) * Position / MaxPosition);
  if (OnChange) OnChange(this);
}

// The base sets a page range and fires OnChange before RowRange corrects it, so a handler that
// needs the first row should read Position.
void TOrb_Scroll2::ThumbMoved() {
  TOrb_Scroll::ThumbMoved();
  RowRange();
}

void TOrb_Scroll2::PositionChanged() {
  TOrb_Scroll::PositionChanged();
  RowRange();
}

void TOrb_Scroll2::RowRange() {
  FirstIndex = Position;
  LastIndex = Position + PageSize - 1;
}

// --- the item cell ---

TOrb_ItemImage::TOrb_ItemImage() { SetInactive(true); }

void TOrb_ItemImage::SetItem(std::uint16_t item, std::uint16_t subValue, std::uint8_t state, std::uint32_t price,
                             std::uint8_t kind) {
  Picture = item;
  SubValue = subValue;
  StateByte = state;
  Price = price;
  Kind = kind;
  // Item 0 stands for an empty cell, which is inactive and shows no tooltip.
  SetInactive(item == 0);
}

void TOrb_ItemImage::Paint() {
  if (Kind != kNoPicture) Tqe_Image::Paint();
  // The rest must exceed 400 ms: 400 still waits, 401 goes on. Clearing HoverPending next limits
  // the tooltip to one request per hover, whatever the kind.
  if (Inactive || HoverPending == 0 || FrameClock - HoverTick <= kOrbTooltipDelayMs) return;
  HoverPending = 0;
  if (Kind != kNoPrice && Kind != kWithPrice) return;
  const WidgetRect r = ScreenRect();
  ShowItemInfo(static_cast<std::uint16_t>(Picture), SubValue, StateByte, r.left, r.top,
               Kind == kNoPrice ? -1 : static_cast<std::int32_t>(Price));
}

void TOrb_ItemImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  // A repeated enter during a pending hover must not restart the delay.
  if (HoverPending != 0) return;
  HoverTick = FrameClock;
  HoverPending = 1;
}

void TOrb_ItemImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  HoverPending = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

// The cell reports the press and starts no drag.
void TOrb_ItemImage::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (OnLeftPress) OnLeftPress(this, Id);
}

void TOrb_ItemImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  if (OnRightPress) OnRightPress(this, Id);
}

// --- the text button and the picture bar ---

TOrb_StrBtn::TOrb_StrBtn() { SetFontColor(kOrbWhite); }

void TOrb_StrBtn::SetText(std::string_view text, bool large, bool spacing) {
  Text = Bytes(text);
  LargeFont = large ? 1 : 0;
  Spacing = spacing ? 1 : 0;
  // The length is in bytes, and each byte takes half a double-byte character's cell. Four bytes in
  // a width of 100 start at 26 in large type and at 34 in small. Width is read now, so the bounds
  // must be set first; text that is too wide starts at 0.
  const auto length = static_cast<std::int32_t>(Text.size());
  TextOffset = std::max((Width - (large ? 12 : 8) * length) / 2, 0);
}

void TOrb_StrBtn::Paint() {
  const WidgetRect r = ScreenRect();
  OrbText(LargeFont != 0, r.left + TextOffset, r.top, Pressed != 0 ? kOrbHover : static_cast<std::uint16_t>(TextColour), Width,
          Height, Text);
}

void TOrb_StrBtn::PaintAndHitTest(PaintHandler& handler) {
  if (Enabled == 0 || !Visible) return;
  // The whole rectangle takes the mouse, not just the glyphs. The colour is chosen before Paint
  // because Paint reads TextColour.
  if (InsideOf(*this, handler.PaintMouseX(), handler.PaintMouseY())) {
    handler.ClaimHit(this);
    TextColour = kOrbHover;
  } else {
    TextColour = FontColor;
  }
  Paint();
}

void TOrb_StrBtn::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (MouseInside(*this)) Pressed = 1;
  if (OnPress) OnPress(this, ButtonId);
}

TOrb_ShowBar::TOrb_ShowBar(std::int32_t picture) { Picture = picture; }

void TOrb_ShowBar::Paint() {
  const WidgetRect r = ScreenRect();
  if (CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), r.left, r.top, true);
  OrbText(false, r.left + 20, r.top + 15, MouseInside(*this) ? kOrbHover : kOrbWhite, Width, Height, Text);
}

void TOrb_ShowBar::PaintAndHitTest(PaintHandler& handler) {
  if (Enabled == 0 || !Visible) return;
  if (InsideOf(*this, handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Paint();
}

void TOrb_ShowBar::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (MouseInside(*this)) Pressed = 1;
  if (OnPress) OnPress(this, ButtonId);
}

// --- text helpers ---

namespace orb {

Bytes FormatDuration(std::uint32_t seconds) {
  // Days are not wrapped, while the other parts are remainders: 3605 seconds gives 0, 1, 0 and 5,
  // written as "1小时5秒".
  const std::uint32_t parts[] = {seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
  static constexpr std::string_view kUnits[] = {"天"_gbk, "小时"_gbk, "分"_gbk, "秒"_gbk};
  Bytes out;
  for (std::size_t i = 0; i < 4; ++i)
    if (parts[i] != 0) out += std::to_string(parts[i]) + Bytes(kUnits[i]);
  return out.empty() ? Bytes("无"_gbk) : out;
}

Bytes TrimText(std::string_view text) {
  std::size_t begin = 0, width = 1;
  while (begin < text.size() && IsBlankAt(text, begin, width)) begin += width;
  // Walk the rest in the same steps, remembering where the last non-blank ends.
  std::size_t end = begin;
  // Blanks inside the text are kept because `end` moves only past a non-blank. Text of blanks
  // alone leaves begin at its size and gives an empty result.
  for (std::size_t at = begin; at < text.size(); at += width)
    if (!IsBlankAt(text, at, width)) end = at + width;
  return Bytes(text.substr(begin, end - begin));
}

}  // namespace orb

}  // namespace xv
