/*
 * Builds cart and ferry arrival times from fixed tables and shows them in a scrolling window with
 * a pop-up choice list. The registered opener calls OpenAtStation, which fills the list. A click
 * there passes a plain index to ChoiceMade, which turns it into a line and a departure. ShowLine
 * or ShowCartDeparture then stores the rows as parallel labels and times, and painting reads
 * those. ResetRows has to follow every change of rows, because drawing and scrolling work from its
 * counts and not from the vectors. The list's order and ChoiceMade's index ranges must be changed
 * together.
 */
#include "features/travel/ods_cart_schedule.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/gbk_text.h"
#include "features/travel/cart_lines.h"
#include "features/travel/cart_window_parts.h"
#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::array<std::string_view, 12> kDoubleHours = {"子"_gbk, "丑"_gbk, "寅"_gbk, "卯"_gbk, "辰"_gbk, "巳"_gbk,
                                                           "午"_gbk, "未"_gbk, "申"_gbk, "酉"_gbk, "戌"_gbk, "亥"_gbk};
// The thumb's top runs from 158 to 158 + 142 = 300, which equals the Height - 50 given to the
// thumb in the window's constructor. A change of window height therefore needs a new travel as
// well.
constexpr std::int32_t kThumbTop = 158, kThumbTravel = 142, kRowsAtOnce = 7;
constexpr int kChoicesPerPage = 10;

// Arrival quarters of each row and the double-hours after departure, lines 1..4.
struct LineTimetable {
  // Both arrays have twelve places. Tables with ten rows leave the last two at zero, so loops must
  // stop at rows and not at the array size.
  std::array<std::uint8_t, 12> quarters;
  std::array<std::uint8_t, 12> step;
  int rows;
};
constexpr std::array<LineTimetable, 4> kTimetables = {{
    {{0, 1, 2, 5, 6, 0, 2, 5, 0, 1}, {0, 0, 0, 0, 0, 1, 1, 1, 2, 2}, 10},
    {{0, 1, 4, 7, 1, 3, 4, 6, 0, 2}, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, 10},
    {{2, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, 12},
    {{2, 3, 4, 5, 7, 0, 1, 2, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, 12},
}};

std::string_view HourName(int h) { return kDoubleHours[static_cast<std::size_t>(std::clamp(h, 0, 11))]; }

Bytes RowLabel(int line, int position) { return std::to_string(position) + "." + Bytes(LineStopName(line, position)); }

Bytes LineChoice(int line, int hour) { return Bytes(CartLineName(line)) + "(" + Bytes(HourName(hour)) + ")"; }

}  // namespace

std::vector<Bytes> ScheduleChoices(int station) {
  if (IsPortStation(station)) return {Bytes(CartLineName(5)), Bytes(CartLineName(6))};
  std::vector<Bytes> choices;
  for (int line : {1, 2})
    for (int h = 1; h <= 9; ++h) choices.push_back(LineChoice(line, h));
  choices.emplace_back(CartLineName(4));
  choices.emplace_back(CartLineName(3));
  return choices;
}

std::vector<ScheduleRow> CartLineTimes(int line, int departure) {
  std::vector<ScheduleRow> rows;
  if (line < 1 || line > 4) return rows;
  const LineTimetable& t = kTimetables[static_cast<std::size_t>(line - 1)];
  for (int r = 0; r < t.rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    rows.push_back({RowLabel(line, r + 1), Bytes("约 "_gbk) + Bytes(HourName(departure + t.step[i])) + Bytes("时"_gbk) + " " +
                                               std::to_string(t.quarters[i]) + " " + Bytes("刻"_gbk)});
  }
  return rows;
}

// The stations named here count from the previous double-hour, the others from the current one.
// Results outside 1..10 become 1. So h = 11 gives 10 at an earlier station but 1 elsewhere, and h
// = 0 gives 1 at both.
int CartLineDeparture(int line, int station, int h) {
  const bool earlier = line == 4 ? (station == 3 || station == 6 || station == 7 || station == 8 || station == 11)
                                 : (station == 1 || station == 9 || station == 10 || station == 13);
  int departure = earlier ? std::max(0, h - 1) : h;
  if (departure < 1 || departure > 10) departure = 1;
  return departure;
}

std::vector<ScheduleRow> FerryLineTimes(int port, int line, int h) {
  int hour = h;
  std::string_view first = "0,4", second = (port == 15 || (port == 14 && line == 6)) ? "3,7" : "3,6";
  // Ferries run from double-hour 1 to 10, so at 11 and 0 the board shows the first hour of service
  // with its usual quarters. In hour 10 just one quarter is listed for each stop.
  if (h == 0 || h == 11) {
    hour = 1;
  } else if (h == 10) {
    first = "0";
    second = "3";
  }
  // Captures hour by value, so it must be created after the adjustment above. Port 15 at h = 5
  // gives quarters 0,4 for the first stop and 3,7 for the second, both in 巳. The third stop gets a
  // label with an empty time.
  const auto time = [hour](std::string_view quarters) {
    return Bytes("约 "_gbk) + Bytes(HourName(hour)) + Bytes("时"_gbk) + Bytes(quarters) + Bytes("刻"_gbk);
  };
  return {{Bytes(LineStopName(line, 1)), time(first)}, {Bytes(LineStopName(line, 2)), time(second)},
          {Bytes(LineStopName(line, 3)), {}}};
}

// --- the choice list ---

TOds_CartSchedulePop::TOds_CartSchedulePop() {
  SetBounds(90, 50, 140, 200);
  Picture = MenuPicture("mir001");
  PageUpButton = &NewChild<Tqe_Button>();
  PageUpButton->SetBounds(Width - 17, 0, 17, 20);
  PageUpButton->Picture = MenuPicture("scr001");
  PageUpButton->OnClick = [this] { PageUp(); };
  PageDownButton = &NewChild<Tqe_Button>();
  PageDownButton->SetBounds(Width - 17, Height - 20, 17, 20);
  PageDownButton->Picture = MenuPicture("scr002");
  PageDownButton->OnClick = [this] { PageDown(); };
  SetVisible(false);
}

void TOds_CartSchedulePop::PageDown() {
  // The last page is (size - 1) / 10. Twenty choices give page 1 and two choices give page 0, so a
  // full last page is not followed by a blank one.
  if (Choices.empty() || Page == (static_cast<int>(Choices.size()) - 1) / kChoicesPerPage) return;
  ++Page;
}

void TOds_CartSchedulePop::PageUp() {
  // Page is unsigned, so stepping down from 0 would wrap to 255.
  if (Page != 0) --Page;
}

void TOds_CartSchedulePop::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = PopListRowAt(x, y, Left + 5, Left + 100, Top, 18, kChoicesPerPage);
  if (row < 0) return;
  const int m = Page * kChoicesPerPage + row;
  // The hit test covers ten rows even when the page holds fewer. At a port, rows 2 to 9 are blank
  // and end here.
  if (m >= static_cast<int>(Choices.size())) return;
  if (Owner != nullptr) Owner->ChoiceMade(m);
}

void TOds_CartSchedulePop::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPictureClipped(Picture, {0, 0, Width, Height}, Left, Top, false);
  const int first = Page * kChoicesPerPage;
  for (int i = 0; i < kChoicesPerPage && first + i < static_cast<int>(Choices.size()); ++i)
    DrawPopListRow(Left + 5, Top + 10 + 18 * i, Choices[static_cast<std::size_t>(first + i)], handler.PaintMouseX(),
                    handler.PaintMouseY(), Left + 5, Left + 100);
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the window ---

TOds_CartSchedule::TOds_CartSchedule() {
  SetBounds(290, 85, 260, 350);
  BorderWidth = 8;
  LoadBorderStyle2();
  Picture = MenuPicture("add010");
  TrackPicture = MenuPicture("scr004");
  FramePicture = MenuPicture("yes003");
  UpButton = &AddPictureButton(*this, 230, 140, 12, 12, MenuPicture("scr007"));
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddPictureButton(*this, 230, Height - 32, 12, 12, MenuPicture("scr008"));
  DownButton->OnClick = [this] { ScrollDown(); };
  LookUpButton = &AddPictureButton(*this, 200, 46, 17, 20, MenuPicture("ivt005"));
  LookUpButton->OnClick = [this] { ShowChoices(); };
  // The first callback turns a dragged thumb into a row, the second puts the thumb where the
  // current row belongs.
  Thumb = &AddVerticalThumb(
      *this, {231, kThumbTop, 10, 10, Height - 50}, MenuPicture("scr005"), [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->SetBounds(223, 5, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->HidesOwner = false;
  CloseButton->OnClick = [] { CloseWindow(); };
  // The window owns the list through a unique_ptr while the menu handler is given a raw pointer,
  // which the destructor has to withdraw.
  ChoiceList = std::make_unique<TOds_CartSchedulePop>();
  ChoiceList->Owner = this;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ChoiceList.get());
}

TOds_CartSchedule::~TOds_CartSchedule() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The destructor body runs before ChoiceList is destroyed, so the pointer is still valid here.
    // Both the open pop-up and the window entry are dropped, or the handler would keep a dangling
    // pointer.
    if (handler->PopList == ChoiceList.get()) handler->SetPopList(nullptr);
    handler->RemoveWindow(ChoiceList.get());
  }
}

void TOds_CartSchedule::OpenAtStation(std::uint8_t station) {
  Station = station;
  ChoiceList->Choices = ScheduleChoices(station);
  ChoiceList->Page = 0;
  // A port shows its first ferry line at once, and Station must already be set because ShowLine
  // branches on it. ShowLine leaves CurrentPosition alone for ferries, so it is fixed here. A cart
  // station waits for a choice, and its provisional position is replaced then.
  if (IsPortStation(station)) {
    CurrentPosition = station == 14 ? 1 : 2;
    ShowLine(1);
  } else {
    CurrentPosition = station;
  }
  ResetRows();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Keeps Labels and Times equally long, which painting depends on, since it indexes both with a
// limit taken from Labels. The row counts stay stale until ResetRows.
void TOds_CartSchedule::TakeRows(const std::vector<ScheduleRow>& rows) {
  Labels.clear();
  Times.clear();
  for (const ScheduleRow& r : rows) {
    Labels.push_back(r.label);
    Times.push_back(r.time);
  }
}

void TOds_CartSchedule::ShowLine(int choice) {
  ShownLine = static_cast<std::uint8_t>(choice);
  const int h = SceneCtrl() != nullptr ? SceneCtrl()->DoubleHour : 0;
  if (IsPortStation(Station)) {
    const int line = 4 + choice;
    LineTitle = Bytes(CartLineName(line));
    Note = Bytes("(每日的丑时到戌时，每隔半个时辰发一艘船)"_gbk);
    TakeRows(FerryLineTimes(Station, line, h));
    ResetRows();
    return;
  }
  const int line = choice == 3 ? 4 : 3;
  LineTitle = Bytes(CartLineName(line));
  Note = Bytes("(每日的丑时到戌时，每隔一个时辰发一班车)"_gbk);
  TakeRows(CartLineTimes(line, CartLineDeparture(line, Station, h)));
  CurrentPosition = static_cast<std::uint8_t>(PositionOnLine(line, Station));
  ResetRows();
}

void TOds_CartSchedule::ShowCartDeparture(int choice) {
  if (choice < 0 || choice > 17) return;
  const int line = choice <= 8 ? 1 : 2;
  const int departure = line == 1 ? choice + 1 : choice - 8;
  LineTitle = Bytes(line == 1 ? "京华上行"_gbk : "京衡下行"_gbk) + "(" + Bytes(HourName(departure)) + ")";
  Note = Bytes("(每日的丑时到酉时，每隔一个时辰发一班车)"_gbk);
  CurrentPosition = static_cast<std::uint8_t>(PositionOnLine(line, Station));
  line == 1 ? BuildLine1Times(departure) : BuildLine2Times(departure);
  ResetRows();
  // Holds the line here but the choice in ShowLine. Paint just tests it for nonzero, to draw the
  // arrival heading.
  ShownLine = static_cast<std::uint8_t>(line);
}

void TOds_CartSchedule::BuildLine1Times(int departure) { TakeRows(CartLineTimes(1, departure)); }
void TOds_CartSchedule::BuildLine2Times(int departure) { TakeRows(CartLineTimes(2, departure)); }

void TOds_CartSchedule::ResetRows() {
  FirstShownRow = 0;
  RowCount = static_cast<std::int32_t>(Labels.size());
  RowsShown = std::min(kRowsAtOnce, RowCount);
}

void TOds_CartSchedule::ChoiceMade(int m) {
  if (IsPortStation(Station)) {
    if (m == 0 || m == 1) ShowLine(m + 1);
  } else if (m == 18 || m == 19) {
    ShowLine(m - 15);
  } else if (m >= 0 && m <= 17) {
    ShowCartDeparture(m);
  }
}

void TOds_CartSchedule::ShowChoices() { ChoiceList->PopupAt(Left + 94, Top + 73); }

void TOds_CartSchedule::ScrollUp() {
  if (FirstShownRow >= 1) --FirstShownRow;
  PlaceThumb();
}

void TOds_CartSchedule::ScrollDown() {
  // Twelve rows stop at first row 5, so the last page stays full. With seven rows or fewer the
  // limit is zero or negative and nothing moves.
  if (FirstShownRow < RowCount - kRowsAtOnce) ++FirstShownRow;
  PlaceThumb();
}

void TOds_CartSchedule::ThumbMoved() {
  if (RowCount <= kRowsAtOnce) return;
  // Multiplies before dividing to keep precision. With twelve rows, a thumb at 229 gives 71 * 5 /
  // 142 = 2. Rounding down means the last position needs the full travel.
  FirstShownRow = (Thumb->Top - kThumbTop) * (RowCount - kRowsAtOnce) / kThumbTravel;
}

void TOds_CartSchedule::PlaceThumb() {
  // The inverse of ThumbMoved: first row 2 of 5 gives 158 + 56 = 214. The test also prevents
  // division by zero at exactly seven rows.
  Thumb->SetTop(RowCount <= kRowsAtOnce ? kThumbTop : kThumbTop + kThumbTravel * FirstShownRow / (RowCount - kRowsAtOnce));
}

void TOds_CartSchedule::CloseWindow() {
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::CartSchedule);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // Modal state is released while self still holds the pointer, since the move below empties it.
    // The free is queued because this runs from the window's own close button.
    handler->SetModal(false, self.get());
    if (self) handler->QueueFree(std::move(self));
  }
}

void TOds_CartSchedule::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // Source rectangles are left, top, right, bottom. The track joins a 40-pixel piece to one of 116
  // pixels that starts 40 lower, and the frame below joins 106 and 34 pixels the same way.
  DrawMenuPictureClipped(TrackPicture, {0, 0, 10, 40}, Left + 239, Top + 165, true);
  DrawMenuPictureClipped(TrackPicture, {0, 180, 10, 296}, Left + 239, Top + 205, true);
  DrawMenuPictureClipped(FramePicture, {0, 0, 106, 32}, Left + 90, Top + 48, true);
  DrawMenuPictureClipped(FramePicture, {124, 0, 158, 32}, Left + 196, Top + 48, true);
  CartLargeText(Left + 64, Top + 15, IsPortStation(Station) ? "渡轮时刻表"_gbk : "马车时刻表"_gbk, 0xFFE0, 300);
  CartText(Left + 20, Top + 56, "查询路线"_gbk, 0xFFE0, 300);
  CartText(Left + 15, Top + 85, Note, 0xFFFF, 240);
  if (ShownLine != 0) CartText(Left + 145, Top + 130, "到站时间"_gbk, 0xFFE0, 300);
  CartText(Left + 101, Top + 56, LineTitle, 0x07FF, 240);
}

void TOds_CartSchedule::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  for (std::int32_t r = 0; r < RowsShown; ++r) {
    const std::int32_t k = FirstShownRow + r;
    if (k < 0 || k >= RowCount) break;
    // Positions count from 1 and k from 0. A position of 0 matches no row, so nothing is marked.
    const std::uint16_t ink = k + 1 == CurrentPosition ? 0xF800 : 0x07FF;
    CartText(Left + 15, Top + 160 + 25 * r, Labels[static_cast<std::size_t>(k)], ink, 300);
    CartText(Left + 135, Top + 160 + 25 * r, Times[static_cast<std::size_t>(k)], ink, 300);
  }
  ClaimCartWindowHit(*this, handler);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_CartSchedule* CartSchedule() {
  // Gives null when the instance is null or of another type, so callers must check.
  return dynamic_cast<TOds_CartSchedule*>(WindowInstance(RegisteredWindow::CartSchedule));
}

void RegisterCartScheduleWindow() {
  RegisterWindowKind(RegisteredWindow::CartSchedule,
                     {[] { return std::make_unique<TOds_CartSchedule>(); },
                      [](Tqe_GrBasic& window, std::int32_t station, std::int32_t) {
                        // Casting the pointer gives null for a foreign window, where casting the
                        // reference would throw.
                        if (auto* board = dynamic_cast<TOds_CartSchedule*>(&window))
                          board->OpenAtStation(static_cast<std::uint8_t>(station));
                      }});
}

}  // namespace xv
