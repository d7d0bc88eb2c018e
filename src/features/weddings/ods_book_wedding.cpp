/*
 * Shows an eight-day grid of wedding bookings and lets the player pick one free cell. ShowBookings
 * must follow OpenBookWedding: it decodes the message into cells, looks for the player's own
 * booking and shows the window. A click stores the cell in Selected and asks a question; the
 * answer changes the grid locally and sets or clears Chosen. Nothing is sent until ConfirmClick,
 * which turns Chosen into a game time. FoundBooking and AlreadyBooked record a booking that came
 * with the message and block both a new booking and a cancellation.
 */
#include "features/weddings/ods_book_wedding.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// The calendar is regular: 96 units make a day, 30 days a month of 2880, and 12 months a year of
// 34560. A third of a day is 24 units, and one of the twelve double hours is 8.
constexpr std::int32_t kUnitsPerYearBook = 34560, kUnitsPerMonthBook = 2880, kUnitsPerDayBook = 96;
constexpr int kMonthDaysBook = 30;
constexpr std::size_t kNameMostBook = 16, kLineBytesBook = 7, kShortNameBook = 9;
constexpr std::uint16_t kYellowBook = 0xFFE0, kWhiteBook = 0xFFFF, kBlueBook = 0x001F, kHintBackBook = 0xA800;
constexpr std::int32_t kCellLeftBook = 104, kCellTopBook = 124, kCellStepXBook = 72, kCellStepYBook = 42, kCellWidthBook = 64,
                       kCellHeightBook = 40;
constexpr std::string_view kGiftHintBook = "抽奖礼品："_gbk;
constexpr std::string_view kEmptyBook = "   空   "_gbk;
constexpr std::string_view kThirdNamesBook[] = {"子、丑、寅"_gbk, "卯、辰、巳"_gbk, "午、未、申"_gbk, "酉、戌、亥"_gbk};
constexpr std::uint8_t kWeddingBookBook = 0x02;

std::unique_ptr<TOds_BookWedding>& BookingSlot() {
  static std::unique_ptr<TOds_BookWedding> window;
  return window;
}

Bytes BookLabel(int n, bool padded) { return (padded && n < 10 ? " " : "") + std::to_string(n); }

// The whole characters at the front of `text` up to the first that reaches 7 bytes.
std::size_t BookLineCut(std::string_view text) {
  // A byte of 0x80 or more starts a two-byte character, so the cut never splits one. Four such
  // characters give 8 bytes, while three plain letters and two such characters give 7. The final
  // min covers a lead byte that ends the text without its partner.
  std::size_t at = 0;
  while (at < text.size() && at < kLineBytesBook) at += static_cast<std::uint8_t>(text[at]) >= 0x80 ? 2 : 1;
  return std::min(at, text.size());
}

Bytes BookOwnName() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->GetName() : Bytes{};
}

int BookDoubleHourNow() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? scene->DoubleHour : 0;
}

void BookDrawText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
              std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(colour, width, back));
}

void BookAsk(std::string_view question, std::function<void(bool)> answer) {
  Tqe_OKCancelForm* dialog = OKCancelForm();
  // Without a dialog the question is dropped and the answer callback is not run, so the grid stays
  // as it was.
  if (dialog == nullptr) return;
  dialog->AskWithTag(question, 0, [answer = std::move(answer)](bool ok, std::int32_t) { answer(ok); });
}

}  // namespace

WeddingRecord ReadWeddingRecord(std::string_view bytes) {
  WeddingRecord r;
  r.Time = DWordOf(bytes.substr(0, 4));
  // The length byte is capped at the 16 bytes reserved for the name, so a larger value can't run
  // into the gifts. The name field covers bytes 5 to 20, and the gifts start at 21, 26 and 31,
  // ending the record at 36.
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(bytes[4]), kNameMostBook);
  r.Name = Bytes(bytes.substr(5, n));
  for (std::size_t g = 0; g < r.Gifts.size(); ++g) {
    const std::string_view gift = bytes.substr(21 + 5 * g, 5);
    r.Gifts[g] = {WordOf(gift.substr(0, 2)), WordOf(gift.substr(2, 2)), static_cast<std::uint8_t>(gift[4])};
  }
  return r;
}

std::array<Bytes, 2> SplitWeddingName(std::string_view name) {
  // Up to 8 bytes stay on one line. Sixteen plain letters split into 7 and a rest of 9, which is
  // cut to 7 again, so the last two are dropped; eight two-byte characters fit as 8 and 8.
  if (name.size() < kShortNameBook) return {Bytes(name), Bytes{}};
  const std::size_t first = BookLineCut(name);
  const std::string_view rest = name.substr(first);
  if (rest.size() < kShortNameBook) return {Bytes(name.substr(0, first)), Bytes(rest)};
  return {Bytes(name.substr(0, first)), Bytes(rest.substr(0, BookLineCut(rest)))};
}

Bytes WeddingGiftHint(std::string_view giftText) {
  if (giftText.find_first_not_of(' ') == std::string_view::npos) return {};
  return Bytes(kGiftHintBook) + Bytes(giftText);
}

// Counts in double hours from the start of today: a column is 12 and a row 3. At double hour 4 the
// cell must start at 8 or later, so today's row 3 (9) passes and row 2 (6) does not.
bool WeddingCellBookable(int column, int row, int doubleHour) { return column * 12 + row * 3 >= doubleHour + 4; }

// The same count with a margin of 2: at double hour 4 the limit is 6, so today's row 2 can still
// be cancelled although it can no longer be booked.
bool WeddingCellCancellable(int column, int row, int doubleHour) { return column * 12 + row * 3 >= doubleHour + 2; }

TOds_BookWedding::TOds_BookWedding() {
  SetBounds(30, 100, 739, 370);
  Picture = LetteredPicture("mag002");
  ConfirmButton = &NewChild<Tqe_Button>();
  ConfirmButton->SetBounds(285, 303, 56, 30);
  ConfirmButton->Picture = MenuPicture("Buy002");
  ConfirmButton->OnClick = [this] { ConfirmClick(); };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(407, 303, 56, 30);
  CloseButton->Picture = MenuPicture("Buy003");
  CloseButton->OnClick = [this] { Close(); };
}

void TOds_BookWedding::ShowBookings(int mode, std::string_view body) {
  // A body too short for a date counts as date 0, and the capped prefix removal below then leaves
  // it empty instead of running past its end.
  SetBaseDate(body.size() >= 4 ? DWordOf(body.substr(0, 4)) : 0);
  body.remove_prefix(std::min<std::size_t>(body.size(), 4));
  for (auto& column : Cells)
    for (Cell& cell : column) cell = {};
  while (body.size() >= 1 + kWeddingRecordBytes) {
    const int slot = static_cast<std::uint8_t>(body[0]);
    const WeddingRecord record = ReadWeddingRecord(body.substr(1, kWeddingRecordBytes));
    // The entry is consumed before its slot is checked, so skipping a bad slot still moves on to
    // the next entry and the loop ends.
    body.remove_prefix(1 + kWeddingRecordBytes);
    if (slot < 1 || slot > kWeddingDays * kWeddingThirds) continue;
    // Slots run down a column first, starting at 1: slot 6 becomes 5, which is column 1, row 1.
    const int c = (slot - 1) / kWeddingThirds, r = (slot - 1) % kWeddingThirds;
    Cell& cell = At(c, r);
    cell.Name = record.Name;
    SplitName(c, r, record.Name);
    for (std::size_t g = 0; g < 3; ++g) cell.GiftNames[g] = ItemName(record.Gifts[g].ItemId);
    cell.GiftText = cell.GiftNames[0] + "_" + cell.GiftNames[1] + "_" + cell.GiftNames[2];
  }
  const bool own = FindOwnBooking();
  AlreadyBooked = own ? 1 : 0;
  CommandForm().AlreadyBooked = own ? 1 : 0;
  Mode = static_cast<std::uint8_t>(mode);
  // FindOwnBooking leaves the cell it found in Selected. Copying it to FoundBooking keeps
  // ConfirmClick from sending that booking again.
  if (Selected.Holds()) FoundBooking = Chosen = Selected;
  ShowFocusedAndModal(*this);
}

void TOds_BookWedding::SetBaseDate(std::int32_t date) {
  BaseDate = date;
  // The second modulo brings a negative date into 0..34559, so the month and day below stay in
  // range. Date 8352 gives month0 2 and a remainder of 2592, which is day 28 of month 3; the
  // columns then read 3/28, 3/29, 3/30, 4/1 and so on.
  const std::int32_t inYear = ((date % kUnitsPerYearBook) + kUnitsPerYearBook) % kUnitsPerYearBook;
  const int month0 = inYear / kUnitsPerMonthBook, day0 = inYear % kUnitsPerMonthBook / kUnitsPerDayBook + 1;
  for (int i = 0; i < kWeddingDays; ++i) {
    const int n = day0 + i;
    auto& month = MonthLabel[static_cast<std::size_t>(i)];
    auto& day = DayLabel[static_cast<std::size_t>(i)];
    if (n <= kMonthDaysBook) {
      month = BookLabel(month0 + 1, true);
      day = BookLabel(n, true);
    } else if (month0 + 2 == 13) {
      month = BookLabel(1, false);
      day = BookLabel(n - kMonthDaysBook, true);
    } else {
      month = BookLabel(month0 + 2, true);
      day = BookLabel(n - kMonthDaysBook, true);
    }
  }
}

bool TOds_BookWedding::FindOwnBooking() {
  const Bytes own = BookOwnName();
  // An empty name would equal the name of every free cell, so the search stops here when there is
  // no role or name.
  if (own.empty()) return false;
  for (int c = 0; c < kWeddingDays; ++c)
    for (int r = 0; r < kWeddingThirds; ++r)
      if (At(c, r).Name == own) {
        // Success overwrites Selected; callers that still need the clicked cell must save it
        // first. A failed search leaves Selected alone.
        Selected = {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r)};
        return true;
      }
  return false;
}

void TOds_BookWedding::SplitName(int column, int row, std::string_view name) {
  const auto lines = SplitWeddingName(name);
  At(column, row).Line1 = lines[0];
  At(column, row).Line2 = lines[1];
}

TOds_BookWedding::CellPlace TOds_BookWedding::CellAt(std::int32_t x, std::int32_t y) const {
  for (int c = 0; c < kWeddingDays; ++c)
    for (int r = 0; r < kWeddingThirds; ++r) {
      // Paint places its cells with the same offsets, so both must change together. A cell is 64
      // by 40 in steps of 72 by 42, and a point in the gaps between cells hits none.
      const std::int32_t cx = Left + kCellLeftBook + kCellStepXBook * c, cy = Top + kCellTopBook + kCellStepYBook * r;
      if (x >= cx && x < cx + kCellWidthBook && y >= cy && y < cy + kCellHeightBook)
        return {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r)};
    }
  return {};
}

void TOds_BookWedding::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (Mode != 1) return;
  // Column and row 10 lie outside the grid, so Holds() is false and a click beside the cells
  // leaves nothing selected.
  Selected = {10, 10};
  const CellPlace hit = CellAt(x, y);
  if (!hit.Holds()) return;
  Selected = hit;
  if (At(hit.Column, hit.Row).Name.empty())
    ClickEmptyCell(hit.Column, hit.Row);
  else
    ClickOccupiedCell(hit.Column, hit.Row);
}

void TOds_BookWedding::ClickEmptyCell(int column, int row) {
  if (!WeddingCellBookable(column, row, BookDoubleHourNow())) {
    Notice("预约时间已过"_gbk);
    return;
  }
  const CellPlace clicked = Selected;
  // This also finds a cell that BookAnswer filled locally but that has not been sent, so a second
  // cell can't be picked before the first is cancelled. The search moves Selected to that booking,
  // hence the saved copy.
  if (FindOwnBooking()) {
    Selected = clicked;
    Notice("这八天内不能重复预约"_gbk);
    return;
  }
  BookAsk("预约金2000两，确定要预约吗？"_gbk, [](bool yes) {
    if (TOds_BookWedding* w = BookWeddingWindow()) w->BookAnswer(yes);
  });
}

void TOds_BookWedding::ClickOccupiedCell(int column, int row) {
  // AlreadyBooked is 1 when the booking came with the message, so what can be cancelled here is a
  // choice made in this window and not yet confirmed.
  if (AlreadyBooked != 0 || At(column, row).Name != BookOwnName()) return;
  if (!WeddingCellCancellable(column, row, BookDoubleHourNow())) return;
  BookAsk("确定要取消预约吗？"_gbk, [](bool yes) {
    if (TOds_BookWedding* w = BookWeddingWindow()) w->CancelAnswer(yes);
  });
}

void TOds_BookWedding::BookAnswer(bool yes) {
  if (yes && Selected.Holds()) {
    Bytes own = BookOwnName();
    const std::size_t end = own.find_last_not_of(' ');
    // Trailing spaces are cut and the name is held to 16 bytes: "Li  " has its last letter at
    // index 1, so 2 bytes stay. A name of spaces alone becomes empty.
    own = end == Bytes::npos ? Bytes{} : own.substr(0, std::min(end + 1, kNameMostBook));
    At(Selected.Column, Selected.Row).Name = own;
    SplitName(Selected.Column, Selected.Row, own);
    Chosen = Selected;
  }
  ShowFocusedAndModal(*this);
}

void TOds_BookWedding::CancelAnswer(bool yes) {
  if (yes && Selected.Holds()) {
    Cell& cell = At(Selected.Column, Selected.Row);
    cell.Name.clear();
    cell.GiftText.clear();
    cell.Line1.clear();
    cell.Line2.clear();
    // Clearing Chosen as well is what withdraws the booking; otherwise ConfirmClick would still
    // send the cell's time.
    Selected = Chosen = {};
  }
  ShowFocusedAndModal(*this);
}

void TOds_BookWedding::ConfirmClick() {
  // A command goes out just for a new local choice in mode 1. Column 2, row 1 sends BaseDate + 192
  // + 24. In all other cases the button merely closes the window.
  if (Mode == 1 && !FoundBooking.Holds() && Chosen.Holds() && AlreadyBooked == 0) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendWeddingCommand(Bytes(1, static_cast<char>(kWeddingBookBook)) +
                                             PackDWord(static_cast<std::uint32_t>(CellTime(Chosen.Column, Chosen.Row))));
  }
  Close();
}

void TOds_BookWedding::Close() { FreeClosedWindow(std::move(BookingSlot())); }

void TOds_BookWedding::Paint() {
  if (Picture > 0 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
  for (int i = 0; i < kWeddingDays; ++i) {
    const auto k = static_cast<std::size_t>(i);
    BookDrawText(Left + 102 + kCellStepXBook * i, Top + 99, MonthLabel[k] + Bytes("月"_gbk) + DayLabel[k] + Bytes("日"_gbk), kYellowBook,
             kCellWidthBook);
  }
  for (int c = 0; c < kWeddingDays; ++c)
    for (int r = 0; r < kWeddingThirds; ++r) {
      const Cell& cell = At(c, r);
      const std::int32_t x = Left + kCellLeftBook + kCellStepXBook * c, y = Top + kCellTopBook + kCellStepYBook * r;
      if (cell.Name.empty()) {
        BookDrawText(x, y, kEmptyBook, kWhiteBook, kCellWidthBook);
        continue;
      }
      BookDrawText(x, y, cell.Line1, kYellowBook, kCellWidthBook);
      BookDrawText(x, y + 20, cell.Line2, kYellowBook, kCellWidthBook);
    }
}

// Must run after Paint, since the hints cover the cells. A hovered name is drawn whole from the
// cell's corner, so it can show bytes that the two-line split dropped.
void TOds_BookWedding::DrawHoverHints(std::int32_t mx, std::int32_t my) {
  if (const CellPlace hover = CellAt(mx, my); hover.Holds()) {
    const Cell& cell = At(hover.Column, hover.Row);
    const std::int32_t x = Left + kCellLeftBook + kCellStepXBook * hover.Column, y = Top + kCellTopBook + kCellStepYBook * hover.Row;
    if (cell.Name.empty())
      BookDrawText(x, y, kEmptyBook, kWhiteBook, kCellWidthBook, kBlueBook);
    else
      BookDrawText(x, y, cell.Name, kYellowBook, kCellWidthBook, kBlueBook);
    if (const Bytes hint = WeddingGiftHint(cell.GiftText); !hint.empty()) {
      const std::int32_t shift = 8 * static_cast<std::int32_t>(hint.size()) + mx + Left > 750 ? 64 : 0;
      BookDrawText(mx - shift, my - 16, hint, kWhiteBook, 600, kHintBackBook);
    }
  }
  for (int r = 0; r < kWeddingThirds; ++r)
    if (mx >= Left + 64 && mx < Left + 98 && my >= Top + 121 + kCellStepYBook * r && my < Top + 163 + kCellStepYBook * r)
      BookDrawText(mx, my - 16, kThirdNamesBook[r], kYellowBook, 80, kHintBackBook);
  if (mx >= Left + 102 && mx < Left + 674 && my >= Top + 89 && my < Top + 118)
    BookDrawText(mx, my - 36, "游戏时间1日等于真实时间2小时"_gbk, kYellowBook, 120, kHintBackBook);
}

void TOds_BookWedding::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawHoverHints(handler.PaintMouseX(), handler.PaintMouseY());
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_BookWedding* BookWeddingWindow() { return BookingSlot().get(); }

TOds_BookWedding& OpenBookWedding() {
  // An open window is reused with its state. A new one is registered but not shown; ShowBookings
  // does that once the data has arrived.
  if (BookingSlot() == nullptr) {
    BookingSlot() = std::make_unique<TOds_BookWedding>();
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(BookingSlot().get());
  }
  return *BookingSlot();
}

}  // namespace xv
