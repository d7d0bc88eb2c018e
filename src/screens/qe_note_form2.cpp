/*
 * Keeps a scrolling message log as two parallel deques, one of wrapped rows and one of their
 * kinds, and paints the part that starts at FirstVisible. New text is wrapped, appended and, if
 * the view stood at the end, scrolled to. The scroll position exists twice, as FirstVisible and as
 * the thumb's Top, and PlaceThumb and ThumbMoved convert one into the other. Dragging the top edge
 * changes Height, from which the visible row count and the thumb's range are worked out again. The
 * free functions own the single window and decide whether it is shown.
 */
#include "screens/qe_note_form2.h"

#include <algorithm>
#include <memory>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {

using namespace xv::literals;

namespace {

// Empty until CreateNoteForm2 and again after DestroyNoteForm2, so callers of NoteForm2() test for
// null.
std::unique_ptr<Tqe_NoteForm2>& NoteForm2Instance() {
  static std::unique_ptr<Tqe_NoteForm2> form;
  return form;
}

bool& OnBattleground() {
  static bool on = false;
  return on;
}

// The thumb's Top when the first row is in view. Its other end is Height - 46, so at the starting
// height of 108 it travels from 36 to 62.
constexpr std::int32_t kSecondThumbMin = 36;
constexpr std::int32_t kSecondRowPitch = 16;
constexpr std::int32_t kSecondTextMargin = 20, kSecondNoticeTop = 10;
constexpr std::int32_t kContinuationBlanks = 4;
constexpr std::int32_t kEdgeStrip = 10;
constexpr std::int32_t kTrackX = 779, kBackgroundTop = 492, kBackgroundHeight = 98;

struct SecondLogLook {
  std::uint16_t font;
  std::uint16_t back;
  std::uint8_t style;
  bool opaque;
};

// Kinds 21..28; other kinds are never sent here and look like 23.
SecondLogLook SecondLogLookOf(std::uint8_t kind) {
  static constexpr SecondLogLook kLooks[] = {{0x07E0, 0x001F, 1, true}, {0xFFE0, 0, 0, true}, {0xFFFF, 0, 0, true},
                                             {0xF800, 0, 0, true},      {0x0418, 0, 0, true}, {0x07E0, 0, 0, true},
                                             {0xFC00, 0, 0, true},      {0x87FF, 0, 0, true}};
  if (kind < 21 || kind > 28) return kLooks[2];
  // Kind 21 is entry 0 and kind 28 entry 7, so the table needs exactly eight entries in kind
  // order.
  return kLooks[kind - 21];
}

}  // namespace

Tqe_NoteForm2::Tqe_NoteForm2() : Notice(27) {
  Left = kLeft;
  Top = kTop;
  Width = kWidth;
  Height = kHeight;
  SetBorderWidth(8);
  BackgroundPicture = MenuPicture("yu005");
  TrackPicture = MenuPicture("scr004");
  auto addButton = [this](std::int32_t top, std::string_view picture, std::function<void()> click) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(230, top, 12, 12);
    b.Picture = MenuPicture(picture);
    b.OnClick = std::move(click);
    return &b;
  };
  ClearButton = addButton(6, "scr009", [this] { ClearLogAndAnnounce(); });
  ScrollUpButton = addButton(20, "scr007", [this] { ScrollUp(); });
  ScrollDownButton = addButton(Height - 32, "scr008", [this] { ScrollDown(); });
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->SetBounds(230, kSecondThumbMin, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetMinPos(kSecondThumbMin);
  Thumb->OnMove = [this] { ThumbMoved(); };
  // Comes last because it uses ScrollDownButton and Thumb, which must exist by then. With Height
  // 108 it gives (108 - 44) / 16 = 4 visible rows.
  ApplyHeight();
}

// Walks from the start because the second byte of a GBK character can look like a single-byte one,
// so a cut cannot be judged from the bytes around it. The text must therefore begin on a character
// boundary. With three double-byte characters and room 5, the third would end at 6, so the cut is
// at 4. Room 1 before a double-byte character gives 0, which is why AddLine asks for at least 2.
std::size_t Tqe_NoteForm2::CutPoint(std::string_view text, std::size_t room) {
  if (text.size() <= room) return text.size();
  std::size_t at = 0;
  while (at < room) {
    const std::size_t step = static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1;
    // Only a two-byte step can get here, with at equal to room - 1, so this returns the start of
    // that character.
    if (at + step > room) return room - 1;  // a double-byte character across the end moves whole
    at += step;
  }
  return room;
}

// The only place that adds rows. Rows and Kinds are pushed and popped together, since DrawRows
// uses one index for both.
void Tqe_NoteForm2::AppendRow(Bytes row, std::uint8_t kind) {
  // The view keeps its first row when the oldest one goes.
  if (static_cast<int>(Rows.size()) >= kCapacity) {
    Rows.pop_front();
    Kinds.pop_front();
  }
  Rows.push_back(std::move(row));
  Kinds.push_back(kind);
}

// Columns() is (252 - 32) / 8 = 27, so a row holds 23 bytes. The blanks count towards the next
// cut, which leaves 19 new bytes per continuation row: 50 single-byte characters become rows with
// 23, 19 and 8 of them. The loop ends because a cut near 23 lies well past the four blanks. An
// empty line adds no row.
void Tqe_NoteForm2::AddLine(std::string_view line, std::uint8_t kind) {
  // Taken before appending, because the test at the end asks where the view stood relative to the
  // old rows.
  const auto before = static_cast<std::int32_t>(Rows.size());
  const auto room = static_cast<std::size_t>(std::max(Columns() - kContinuationBlanks, 2));
  Bytes text(line);
  while (!text.empty()) {
    const std::size_t cut = CutPoint(text, room);
    if (cut >= text.size()) {
      AppendRow(std::move(text), kind);
      break;
    }
    AppendRow(text.substr(0, cut), kind);
    text = Bytes(kContinuationBlanks, ' ') + text.substr(cut);
  }
  // Follows new text only if the old last row was in view. With 10 rows and 4 visible,
  // FirstVisible 6 scrolls on, while 5 leaves a reader who scrolled back where they are.
  if (FirstVisible + VisibleRows >= before) ScrollToEnd();
}

void Tqe_NoteForm2::AddNoteLine(std::string_view text, std::uint8_t colour) { Notice.Add(text, colour, FrameClock); }

// Sets the thumb by hand to the place PlaceThumb gives an empty log. The notice line is not
// touched, so a running notice stays.
void Tqe_NoteForm2::ClearLog() {
  Rows.clear();
  Kinds.clear();
  FirstVisible = 0;
  Thumb->Top = kSecondThumbMin;
}

void Tqe_NoteForm2::ClearLogAndAnnounce() {
  ClearLog();
  AddNoteLine("荧幕对话清除"_gbk, 0);
}

void Tqe_NoteForm2::ScrollUp() {
  if (FirstVisible >= 1) --FirstVisible;
  PlaceThumb();
}

void Tqe_NoteForm2::ScrollDown() {
  // With fewer rows than fit, the limit is zero or negative and FirstVisible stays 0.
  if (FirstVisible < static_cast<std::int32_t>(Rows.size()) - VisibleRows) ++FirstVisible;
  PlaceThumb();
}

void Tqe_NoteForm2::ScrollToEnd() {
  FirstVisible = std::max(static_cast<std::int32_t>(Rows.size()) - VisibleRows, 0);
  PlaceThumb();
}

// Maps FirstVisible to the thumb. At Height 108 with 20 rows, 4 visible and FirstVisible 8, Top is
// 36 + 26 * 8 / 16 = 49. Multiplying before dividing keeps the integer result from collapsing to
// 0.
void Tqe_NoteForm2::PlaceThumb() {
  const auto count = static_cast<std::int32_t>(Rows.size());
  const std::int32_t max = Height - 46;
  if (VisibleRows < count) {
    // The cap matters after the window grows, as FirstVisible may then lie beyond the last full
    // page. With 20 rows, FirstVisible 16 and Height 198, 9 rows are visible and the formula gives
    // 204, held at 152.
    Thumb->Top = std::min(kSecondThumbMin + (max - kSecondThumbMin) * FirstVisible / (count - VisibleRows), max);
  } else {
    Thumb->Top = kSecondThumbMin;
    FirstVisible = 0;
  }
}

// The reverse of PlaceThumb: Top 49 in its example gives 16 * 13 / 26 = 8, and the lowest place,
// 62, gives the last page, 16. It leaves the thumb alone, since placing it again from the rounded
// row would pull it off the dragged position.
void Tqe_NoteForm2::ThumbMoved() {
  const auto count = static_cast<std::int32_t>(Rows.size());
  const std::int32_t span = Height - 46 - kSecondThumbMin;
  FirstVisible = VisibleRows < count && span > 0 ? (count - VisibleRows) * (Thumb->Top - kSecondThumbMin) / span : 0;
}

// Must run after each change of Height, because the row count, the lower button and the thumb's
// range all derive from it.
void Tqe_NoteForm2::ApplyHeight() {
  VisibleRows = (Height - 44) / kSecondRowPitch;
  ScrollDownButton->Top = Height - 32;
  Thumb->SetMaxPos(Height - 46);
  PlaceThumb();
}

bool Tqe_NoteForm2::OnEdge(std::int32_t x, std::int32_t y) const {
  if (x < Left || x >= Left + Width) return false;
  return (y >= Top && y < Top + kEdgeStrip) || (y >= Top + Height - kEdgeStrip && y < Top + Height);
}

std::int32_t Tqe_NoteForm2::GetCursor() {
  const Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr && OnEdge(handler->MouseX, handler->MouseY)) return -7;
  return Tqe_Form::GetCursor();
}

void Tqe_NoteForm2::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (x >= Left && x < Left + Width && y >= Top && y < Top + kEdgeStrip) Dragging = true;
}

void Tqe_NoteForm2::MouseDrag(ShiftState, std::int32_t, std::int32_t y) {
  // Rows outside 402..492 are ignored, not clamped, so a fast drag past a limit leaves the edge at
  // the last row accepted.
  if (!Dragging || y < kHighestTop || y > kLowestTop) return;
  Top = y;
  // Keeps Top + Height at 600. At the highest Top, 402, Height is 198 and 9 rows fit.
  Height = kScreenBottom - y;
  ApplyHeight();
  // The control bar's two toggles ride above the log's top edge.
  if (Tqe_ControlForm* bar = ControlForm()) bar->PlaceLogToggles();
}

void Tqe_NoteForm2::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  // A release that ends no drag must leave the cursor's carrying state alone.
  if (!Dragging) return;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetCarrying(false);
  Dragging = false;
}

void Tqe_NoteForm2::DrawNotice() {
  if (Notice.Queue.empty()) return;
  Notice.Advance(FrameClock);
  DrawNoticePieces(Notice, Left + kSecondTextMargin, Top + kSecondNoticeTop, Width);
}

void Tqe_NoteForm2::DrawRows() {
  // Limited to the rows left after FirstVisible, so a short log, or a view past the last full
  // page, leaves lines empty at the bottom.
  const std::int32_t n = std::min(static_cast<std::int32_t>(Rows.size()) - FirstVisible, VisibleRows);
  for (std::int32_t i = 0; i < n; ++i) {
    const auto row = static_cast<std::size_t>(FirstVisible + i);
    const SecondLogLook kind = SecondLogLookOf(Kinds[row]);
    TextLook look;
    look.font = kind.font;
    look.back = kind.back;
    look.style = kind.style;
    look.transparent = !kind.opaque;
    look.width = Width;
    look.lineHeight = kSecondRowPitch;
    DrawSmallText(Left + kSecondTextMargin, Top + 32 + kSecondRowPitch * i, Rows[row], look);
  }
}

void Tqe_NoteForm2::Paint() {
  // The picture's bottom stays at the screen's bottom; its top part follows the window up.
  // Without its picture (a data set that lacks it) the log is drawn over the map.
  if (BackgroundPicture >= 0) {
    DrawMenuPicture(BackgroundPicture, Left, kBackgroundTop, true);
    // The strip is 98 high and Top rises at most 90 above 492, so it always reaches the fixed
    // picture and no gap opens. At Top 402 it ends at 500.
    DrawMenuPictureClipped(BackgroundPicture, {0, 0, Width, kBackgroundHeight}, Left, Top, true);
  }
  // This piece ends at Top + 44 + Height - 80, which is Top + Height - 36, just where the end
  // piece below starts. Change these offsets together.
  DrawMenuPictureClipped(TrackPicture, {0, 0, 10, Height - 80}, kTrackX, Top + 44, true);
  DrawMenuPictureClipped(TrackPicture, {0, 288, 10, 296}, kTrackX, Top + Height - 36, true);
  DrawNotice();
  DrawRows();
}

void Tqe_NoteForm2::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The log is painted before the base call and the letter after it, so the letter lies over
  // whatever the base draws.
  Tqe_Form::PaintAndHitTest(handler);
  TextLook look;
  look.font = 0x528A;
  look.lineHeight = 16;
  look.width = 16;
  DrawSmallText(kTrackX, Top + 11, "c", look);
}

Tqe_NoteForm2* NoteForm2() { return NoteForm2Instance().get(); }

Tqe_NoteForm2& CreateNoteForm2() {
  NoteForm2Instance() = std::make_unique<Tqe_NoteForm2>();
  // Reset before the visibility update, or a flag left from an earlier battleground would hide the
  // new window.
  OnBattleground() = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(NoteForm2Instance().get());
  UpdateNoteForm2Visibility();
  return *NoteForm2Instance();
}

void DestroyNoteForm2() {
  if (NoteForm2Instance()) {
    // Taken out of the handler before the object is freed, because the handler was given a plain
    // pointer to it.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(NoteForm2Instance().get());
  }
  NoteForm2Instance().reset();
}

void UpdateNoteForm2Visibility() {
  Tqe_NoteForm2* log = NoteForm2();
  if (log == nullptr) return;
  const Tqe_ControlForm* bar = ControlForm();
  // A missing control bar counts as not hiding the log.
  const bool shown = !OnBattleground() && (bar == nullptr || bar->SecondLogState == 0);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetWindowVisible(log, shown);
  } else {
    log->Visible = shown;
  }
}

void SetNoteForm2OnBattleground(bool on) {
  OnBattleground() = on;
  UpdateNoteForm2Visibility();
}

// The hooks look the log up at each call and hold no pointer, so they may be connected before it
// exists and outlive it. Without a log, lines are dropped and the top is nullopt.
void ConnectNoteForm2Services() {
  Services().addSecondLogLine = [](std::string_view text, int kind) {
    if (Tqe_NoteForm2* log = NoteForm2()) log->AddLine(text, static_cast<std::uint8_t>(kind));
  };
  ControlFormServices().secondLogTop = []() -> std::optional<std::int32_t> {
    if (const Tqe_NoteForm2* log = NoteForm2()) return log->Top;
    return std::nullopt;
  };
}

}  // namespace xv
