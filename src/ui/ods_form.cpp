/*
 * Runs a shared list window from filling to choice. SetBounds wipes the last list through
 * ResetList, the client adds headers, rows and callbacks, and ShowList lays the rows out and makes
 * the window modal. ForDrawnRows alone turns a row index into a screen place, and painting,
 * hovering and clicking all go through it, so a row is hit where it is drawn. Choose reports the
 * picked row, closing the list first if asked. ShowList sets Layout back to 0, so a client that
 * wants another layout sets it afterwards.
 */
#include "ui/ods_form.h"

#include <array>
#include <string_view>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

constexpr std::int32_t kCharWidth = 8;
constexpr std::int32_t kLargeCharWidth = 12;
constexpr std::int32_t kRowHitHeight = 16;
constexpr std::int32_t kLineStep = 18;
constexpr std::int32_t kWrapWidth = 450;
constexpr std::uint16_t kHoverFont = 0x07E0;
constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kBlue = 0x001F;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kNoteBack = 0xAAA0;
// The entries carry no price: the tooltip shows the item as the inventory does.
constexpr std::int32_t kNoPrice = -1;

constexpr std::array<std::string_view, 4> kTabNames = {"武器"_gbk, "防具"_gbk, "其他"_gbk, "原料"_gbk};

void DrawText(std::int32_t x, std::int32_t y, std::uint16_t font, std::uint16_t back, std::string_view text,
              bool large = false) {
  if (!ChineseExists() || text.empty()) return;
  if (large)
    Chinese().DrawStringLarge(x, y, 0, font, back, kWrapWidth, kLineStep, text, GameBackSurface(), 1);
  else
    Chinese().DrawString(x, y, 0, font, back, kWrapWidth, kLineStep, text, GameBackSurface(), 1);
}

// Throws instead of letting a value wrap when it is stored in a byte field, where 300 would become
// 44.
std::uint8_t CheckedByte(std::int64_t v) {
  if (v < 0 || v > 255) throw RangeError("list window field out of range");
  return static_cast<std::uint8_t>(v);
}

// Tab places are screen coordinates and do not follow the window. The second tab (t = 1) starts at
// 418 + 60 = 478 and, with a name of 4 bytes, ends at 510.
WidgetRect TabRect(std::size_t t) {
  const std::int32_t left = kOdsTabLeft + kOdsTabStep * static_cast<std::int32_t>(t);
  return {left, kOdsTabTop, left + kCharWidth * static_cast<std::int32_t>(kTabNames[t].size()),
          kOdsTabTop + kRowHitHeight};
}

}  // namespace

TOds_Form::TOds_Form() {
  Picture = MenuPicture("cwugon2");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(100, 8, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = BoundTo(this, &TOds_Form::CloseButtonClick);
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(50, 170, 48, 20);
  OkButton->Picture = MenuPicture("yes001");
  OkButton->OnClick = OkHandler;
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(140, 170, 48, 20);
  CancelButton->Picture = MenuPicture("yes002");
  CancelButton->OnClick = CancelHandler;
  ScrollBar = &TOds_ScrollBar::Create(*this);
  SetVisible(false);
  NotePop = std::make_unique<TValentNotePop>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(NotePop.get());
}

// The handler was given a raw pointer to the pop-up this window owns, so it is taken off the
// handler before the member is destroyed.
TOds_Form::~TOds_Form() {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(NotePop.get());
}

void TOds_Form::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  if (Shown) return;
  Tqe_Form::SetBounds(left, top, width, height);
  ResetList();
}

// Reads Width and Height, so the bounds must be set first. HeaderLeft2, HeaderLeft3,
// HeaderColour2, HeaderColour3, RowHeight and PictureName are not reset: a client whose list
// depends on them sets them itself.
void TOds_Form::ResetList() {
  CloseButton->SetBounds(Width - 23, 8, 16, 16);
  ScrollBar->SetUpButtonPicture("cwugon22");
  ScrollBar->SetDownButtonPicture("cwugon23");
  ScrollBar->SetThumbPicture("cwugon24");
  ScrollBar->SetBounds(Width - 23, 70, 15, Height - 87);
  ScrollBar->TopRow = 0;
  HeaderTop1 = 30;
  HeaderTop2 = 65;
  HeaderTop3 = 65;
  RowLeft = 0;
  RowColour = 31;
  HeaderColour1 = 31;
  TextTop = 0;
  HoverIndex = -1;
  LargeHeader = false;
  HoverHighlight = true;
  CloseOnChoice = true;
  CloseOnRightChoice = true;
  Header1.clear();
  Header2.clear();
  Header3.clear();
  OnRowChosen = nullptr;
  OnRowRightChosen = nullptr;
  OkHandler = nullptr;
  CancelHandler = nullptr;
  OnRowHover = nullptr;
  Context = 0;
  ClearLines();
}

// The value lists are read by row index beside Rows, as the exchange tabs fill them, so all are
// emptied together; otherwise a new row would be paired with an old value.
void TOds_Form::ClearLines() {
  Rows.clear();
  RowLefts.clear();
  Values1.clear();
  Values2.clear();
  Values3.clear();
  ValueTexts.clear();
}

void TOds_Form::AddLine(std::string_view text) { AddLineObject(text, nullptr); }

void TOds_Form::AddLineObject(std::string_view text, const void* object) {
  Rows.push_back({Bytes(text), object});
  // For now this is the text's length in bytes; LayoutRows turns it into the row's left. Rows
  // added after that keep the bare length, so such a list needs a non-zero RowLeft, which
  // overrides it.
  RowLefts.push_back(static_cast<std::int32_t>(text.size()));
}

void TOds_Form::SetRowHeight(std::uint8_t height) {
  if (Mode == 2 && height == 0) return;  // the rows that fit are divided by it
  RowHeight = height;
  if (Mode != 2) return;
  const Tqe_Button* up = ScrollBar->Up();
  const Tqe_Button* down = ScrollBar->Down();
  if (up == nullptr || down == nullptr) return;
  ScrollBar->RowStep = height;
  // With the up button at 70 and 16 high, the down button at 290 and rows of 20, (290 - 70 - 16 -
  // 4) / 20 gives 10 rows.
  ScrollBar->VisibleRows = (down->Top - up->Top - up->Height - 4) / height;
  // Buttons that stand too close together would give a negative number of rows.
  if (ScrollBar->VisibleRows < 0) ScrollBar->VisibleRows = 0;
  ScrollBar->SetCount(ScrollBar->RowCount);
}

void TOds_Form::SetTextTop(std::int16_t top) {
  if (Mode == 1) TextTop = top;
}

void TOds_Form::SetUpButtonLook(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                                std::string_view picture) {
  Tqe_Button* up = ScrollBar->Up();
  if (up == nullptr) return;
  // Zero means "leave as it is", so this call cannot place the button at 0.
  if (left != 0) up->SetLeft(left);
  if (top != 0) up->SetTop(top);
  if (width != 0) up->SetWidth(width);
  if (height != 0) up->SetHeight(height);
  if (!picture.empty()) ScrollBar->SetUpButtonPicture(picture);
}

void TOds_Form::SetDownButtonLook(std::uint16_t left, std::uint16_t top, std::uint16_t width,
                                  std::uint16_t height, std::string_view picture) {
  Tqe_Button* down = ScrollBar->Down();
  if (down == nullptr) return;
  if (left != 0) down->SetLeft(left);
  if (top != 0) down->SetTop(top);
  if (width != 0) down->SetWidth(width);
  if (height != 0) down->SetHeight(height);
  if (!picture.empty()) ScrollBar->SetDownButtonPicture(picture);
}

void TOds_Form::SetThumbLook(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                             std::string_view trackPicture) {
  Tqe_ScrollButton* thumb = ScrollBar->ThumbPart();
  if (thumb == nullptr) return;
  if (left != 0) thumb->SetLeft(left);
  if (top != 0) thumb->SetTop(top);
  if (width != 0) thumb->SetWidth(width);
  if (height != 0) thumb->SetHeight(height);
  if (!trackPicture.empty()) ScrollBar->SetTrackPicture(trackPicture);
}

void TOds_Form::ShiftScrollBar(std::int16_t dx, std::int16_t dy) {
  Tqe_Button* up = ScrollBar->Up();
  Tqe_Button* down = ScrollBar->Down();
  if (up == nullptr || down == nullptr || up->Left + dx <= 0) return;
  // The scroll bar takes unsigned 16-bit values; a negative one would wrap to a far-off place, so
  // it throws instead.
  const auto field = [](std::int32_t v) {
    if (v < 0 || v > 0xFFFF) throw RangeError("scroll bar moved off the window");
    return static_cast<std::uint16_t>(v);
  };
  ScrollBar->SetUpButtonBounds(field(up->Left + dx), field(up->Top + dy), field(up->Width), field(up->Height));
  ScrollBar->SetDownButtonBounds(field(down->Left + dx), field(down->Top), field(down->Width), field(down->Height));
  TextTop = static_cast<std::int16_t>(TextTop + dy);
}

void TOds_Form::LayoutRows() {
  if (Mode != 1 && Mode != 2) return;
  // Turns each length into a centred left in place, so it may run only once per filling. With
  // Width 240, 10 bytes give (240 - 80) / 2 = 80; a second run would take that 80 for a length and
  // give -200.
  for (std::int32_t& left : RowLefts) left = (Width - kCharWidth * left) / 2;
  const std::int32_t titleWidth =
      (LargeHeader ? kLargeCharWidth : kCharWidth) * static_cast<std::int32_t>(Header1.size());
  const std::uint8_t headerLeft = CheckedByte((Width - titleWidth) / 2);
  if (Mode == 1) {
    // Shares out the height less 110: a window 310 high with 10 rows gets 20 each. A single row in
    // a window higher than 365 passes 255 and throws. No rows would mean dividing by zero, hence
    // the 0.
    const std::uint8_t height = Rows.empty() ? 0 : CheckedByte((Height - 110) / static_cast<std::int32_t>(Rows.size()));
    // Replaces whatever was set before, as RowHeight is below, so in mode 1 a client adjusts both
    // after ShowList.
    TextTop = 80;
    HeaderLeft1 = headerLeft;
    RowHeight = height;
    return;
  }
  // Added to the present value, which ResetList left at 0, so a shift made by ShiftScrollBar
  // before showing is kept.
  TextTop = static_cast<std::int16_t>(TextTop + 90);
  HeaderLeft1 = headerLeft;
  SetRowHeight(20);
}

void TOds_Form::ShowList(std::uint8_t mode) {
  if (Shown) return;
  SetVisible(true);
  Shown = true;
  // Must be set before LayoutRows, which chooses its layout by it, as SetRowHeight does.
  Mode = mode;
  Layout = 0;
  if (!PictureName.empty()) Picture = MenuPicture(PictureName);
  LayoutRows();
  if (mode == 2) ScrollBar->SetCount(static_cast<std::int32_t>(Rows.size()));
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  if (mode == 1) ScrollBar->SetAllVisible(false);
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

// Row locks and item tooltips end with each showing, so a client turns them on anew for each list.
// Rows, values and callbacks stay until the next reset.
void TOds_Form::CloseList() {
  RowLocks = false;
  RowLocked.fill(0);
  Shown = false;
  // Modality is given up only while this window still holds it, so another window that has become
  // modal meanwhile keeps it.
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->ModalWindow == this)
    handler->SetModal(false, this);
  ItemTooltips = false;
  SetVisible(false);
}

void TOds_Form::ArmTooltip(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(kOdsTooltipCount)) throw RangeError("tooltip entry");
  // The hover callback comes with every paint while the pointer rests on a row. Ignoring the
  // repeats keeps the first tick; otherwise the delay would start over each time and never run
  // out.
  if ((index == TooltipIndex && TooltipIndex != -1) || TooltipPending) return;
  TooltipIndex = index;
  TooltipTick = FrameClock;
  TooltipPending = true;
}

void TOds_Form::Paint() {
  if (Picture >= 0 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
  DrawText(Left + HeaderLeft1, Top + HeaderTop1, HeaderColour1, 0, Header1, LargeHeader);
  DrawText(Left + HeaderLeft2, Top + HeaderTop2, HeaderColour2, 0, Header2);
  DrawText(Left + HeaderLeft3, Top + HeaderTop3, HeaderColour3, 0, Header3);
}

void TOds_Form::ForDrawnRows(const std::function<bool(const RowPlace&)>& visit) const {
  const auto count = static_cast<std::int32_t>(Rows.size());
  const auto place = [&](std::int32_t index, std::int32_t slot) {
    // A non-zero RowLeft lines all rows up at one left; with 0 each row has its own.
    const std::int32_t left = RowLeft != 0 ? RowLeft : (index < static_cast<std::int32_t>(RowLefts.size()) ? RowLefts[index] : 0);
    return RowPlace{index, slot, Left + left, Top + TextTop + RowHeight * slot};
  };
  if (Mode == 1) {
    for (std::int32_t i = 0; i < count; ++i)
      if (visit(place(i, i))) return;
  } else if (Mode == 2) {
    for (std::int32_t s = 0; s < ScrollBar->ShownRows; ++s) {
      // The slot gives the height on screen and the index gives the text: with TopRow 7, slot 2
      // shows row 9 two row heights below the first.
      const std::int32_t i = ScrollBar->TopRow + s;
      if (i < 0 || i >= count) break;
      if (visit(place(i, s))) return;
    }
  }
}

void TOds_Form::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The coloured rows and the note under them belong to mode 1 with Layout 1, and need a fixed
  // left and highlighting as well.
  const bool zones = Mode == 1 && RowLeft != 0 && HoverHighlight && Layout == 1;
  bool hoveredRow = false;
  ForDrawnRows([&](const RowPlace& r) {
    const Bytes& text = Rows[r.index].text;
    const WidgetRect hit{r.x, r.y, r.x + kCharWidth * static_cast<std::int32_t>(text.size()), r.y + kRowHitHeight};
    if (HoverHighlight && hit.Contains(mx, my)) {
      DrawText(r.x, r.y, kHoverFont, kRed, text);
      if (OnRowHover) {
        // Called in the middle of the row walk, whose row count is already taken: a callback that
        // shortened Rows would leave later indexes past the end. It gets the index from 0, unlike
        // the choice callbacks, which count from 1.
        OnRowHover(r.index);
        HoverIndex = static_cast<std::int16_t>(r.index);
      }
      // Item tooltips work just for scrolling lists with centred rows; elsewhere the block below
      // sees no hovered row and drops the tooltip.
      if (Mode == 2 && RowLeft == 0) hoveredRow = true;
      return false;
    }
    std::uint16_t font = RowColour, back = 0;
    if (zones && (r.index == 2 || r.index == 3)) font = kWhite, back = kRed;
    if (zones && r.index >= 5 && r.index <= 7) font = kWhite, back = kBlue;
    DrawText(r.x, r.y, font, back, text);
    return false;
  });
  if (zones)
    DrawText(Left, Top + TextTop + 11 * RowHeight + 5, kWhite, kNoteBack, "※(红,蓝)两区效用互斥,同区域只能择一"_gbk);
  if (Layout == 2) {
    for (std::size_t t = 0; t < kTabNames.size(); ++t) {
      const WidgetRect r = TabRect(t);
      // TabIndex counts from 1, so 0 marks no tab as chosen.
      const bool chosen = TabIndex == t + 1;
      DrawText(r.left, r.top, chosen ? kWhite : kBlue, chosen ? kRed : kHoverFont, kTabNames[t]);
    }
  }
  if (ItemTooltips) {
    Tqe_MenuHandler* manager = MenuHandler();
    // Off the rows the armed entry is forgotten, so coming back to the same row starts a new
    // delay.
    if (!hoveredRow) {
      TooltipIndex = -1;
      TooltipPending = false;
      if (manager != nullptr) manager->SetPopup(nullptr);
    }
    // Armed at tick 1000, the tooltip shows at 1401 at the earliest. Clearing the flag first makes
    // it one request per arming.
    if (TooltipPending && FrameClock - TooltipTick > kOdsTooltipDelayMs) {
      TooltipPending = false;
      if (TooltipIndex >= 0 && TooltipIndex < static_cast<std::int32_t>(kOdsTooltipCount)) {
        const OdsItemEntry& e = TooltipEntries[static_cast<std::size_t>(TooltipIndex)];
        ShowItemInfo(e.itemId, e.value, e.quality, mx, my, kNoPrice);
      }
    }
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

std::int32_t TOds_Form::RowAt(std::int32_t x, std::int32_t y) const {
  std::int32_t found = -1;
  ForDrawnRows([&](const RowPlace& r) {
    const auto bytes = static_cast<std::int32_t>(Rows[r.index].text.size());
    // The hit area is the text itself, 16 high whatever the row height: with rows at y 100 and
    // 120, a click at 118 hits neither. Where rows overlap, the upper one wins.
    if (!WidgetRect{r.x, r.y, r.x + kCharWidth * bytes, r.y + kRowHitHeight}.Contains(x, y)) return false;
    found = r.index;
    return true;
  });
  return found;
}

void TOds_Form::Choose(std::int32_t index, bool closeFirst, const std::function<void(std::int32_t)>& callback) {
  if (index < 0) return;
  // Rows are reported from 1, so the first row gives 1. Without a callback the number is still
  // kept, but the list stays open.
  ChosenRow = index + 1;
  if (!callback) return;
  const std::function<void(std::int32_t)> call = callback;  // closing may let the callback open a new list
  if (closeFirst) CloseList();
  call(ChosenRow);
}

void TOds_Form::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  ChosenRow = -1;
  if (Layout == 2) {
    for (std::size_t t = 0; t < kTabNames.size(); ++t) {
      if (!TabRect(t).Contains(x, y)) continue;
      TabIndex = static_cast<std::uint8_t>(t + 1);
      // Replaces the rows at once, so the row search below already works on the new tab's list.
      FillExchangeTab(TabIndex);
      break;
    }
  }
  const std::int32_t index = RowAt(x, y);
  if (index < 0) return;
  // The index check keeps the lookup inside the array; rows from the eleventh on cannot be locked.
  // A click on a locked row leaves the list open and ChosenRow at -1.
  if (Mode == 1 && RowLocks && index < static_cast<std::int32_t>(kOdsLockableRows) &&
      RowLocked[static_cast<std::size_t>(index)] != 0)
    return;
  Choose(index, CloseOnChoice, OnRowChosen);
}

void TOds_Form::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  ChosenRow = -1;
  // A click beside the rows passes -1 on, and Choose does nothing with it.
  Choose(RowAt(x, y), CloseOnRightChoice, OnRowRightChosen);
}

}  // namespace xv
