/*
 * Lays out, edits and draws a text held as stored lines, with LineText as a working copy of the
 * caret's line without its terminator. SetBounds derives columns and visible rows from the
 * character size, so SetFontSize has to run before it. Keys and typed bytes pass through EditTold,
 * which compares the text before and after and reports a difference. Every edit writes the working
 * copy back to Lines before it ends, and CurrentLength, TotalLength and LineCount have to move
 * with it. Columns count bytes, so deletions and caret steps first ask how wide the neighbouring
 * character is.
 */
#include "ui/vex_memo.h"

#include <algorithm>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/game_clock.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"
#include "ui/qe_label.h"

namespace xv {
namespace {

constexpr char kReturn = '\r';
constexpr std::size_t kSetTextCut = 24;
constexpr std::uint32_t kMemoBlinkMs = 250;

bool IsLead(char c) { return static_cast<std::uint8_t>(c) >= 0x80; }

// The 0-based starts of the characters of `text`, walking as the game does (a byte from 0x80 up
// takes the next byte with it).
template <typename Visit>
void WalkChars(std::string_view text, Visit&& visit) {
  // The second byte of a pair is stepped over unseen, because it may lie below 0x80 and would
  // otherwise pass for a single-byte character.
  for (std::size_t at = 0; at < text.size(); at += IsLead(text[at]) ? 2 : 1)
    if (!visit(at, IsLead(text[at]) ? std::size_t{2} : std::size_t{1})) return;
}

// 1-based byte n ends a character of `text`.
bool CharEndsAt(std::string_view text, std::int32_t n) {
  // For a single byte followed by a double-byte character the ends are 1 and 3, so n = 2 answers
  // false. The walk stops at the first end that reaches n.
  bool ends = false;
  WalkChars(text, [&](std::size_t at, std::size_t width) {
    if (static_cast<std::int64_t>(at + width) == n) ends = true;
    return static_cast<std::int64_t>(at + width) < n;
  });
  return ends;
}

}  // namespace

TVex_Memo::TVex_Memo() {
  FontColor = 0xFFFF;
  BackColor = 0;
  // Looked up once, here; if the picture database does not exist yet, CaretPicture stays -1.
  if (CachePicDBExists()) CaretPicture = CachePicDB().PictureByName("crt002");
  Lines = {Bytes(1, kReturn)};
}

void TVex_Memo::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_GrBasic::SetBounds(left, top, width, height);
  Reset();
  // The 8 is a 4-pixel margin on both sides, and partial columns and rows are dropped. With 8 x 18
  // characters, a box of 208 x 108 gives 25 columns and 5 rows; the 2 added to the height is the
  // row gap Paint uses.
  LineChars = (Width - 8) / CharWidth;
  VisibleRows = (Height - 8) / (CharHeight + 2);
  // Until this is set, TypePending lets a line grow without wrapping it.
  LaidOut = 1;
}

void TVex_Memo::Reset() {
  FirstLine = CaretCol = CaretRow = 0;
  TextLeft = Left + 4;
  TextTop = Top + 8;
  // An empty memo still holds one line of just the terminator, so the caret has a line to stand on
  // and TotalLength starts at 1.
  Lines = {Bytes(1, kReturn)};
  TotalLength = 1;
  LineCount = 1;
}

void TVex_Memo::Clear() {
  // Reset leaves the working copy alone, so it is emptied here.
  LineText.clear();
  CurrentLength = 0;
  Reset();
}

void TVex_Memo::SetText(std::string_view text) {
  Clear();
  if (text.empty()) return;
  Lines.clear();
  Bytes rest(text);
  while (!rest.empty()) {
    // The count runs on past the end of rest, one for each missing byte, so a result above
    // rest.size() marks the last piece. Of 30 single-byte characters the first round cuts 24; the
    // second again counts 24 against 6 left and stops.
    std::size_t passed = 0;
    while (passed < kSetTextCut) passed += passed < rest.size() && IsLead(rest[passed]) ? 2 : 1;
    if (rest.size() < passed) {
      Lines.push_back(rest);
      break;
    }
    Lines.push_back(rest.substr(0, passed) + " ");
    rest.erase(0, passed);
  }
  LineText = Lines.front().substr(0, Lines.front().size() - 1);
  CurrentLength = static_cast<std::int32_t>(LineText.size());
  // Terminators count towards the total. A text set here is not held to MaxTotal; that limit is
  // tested only when typing or pressing Enter.
  TotalLength = 0;
  for (const Bytes& line : Lines) TotalLength += static_cast<std::int32_t>(line.size());
  LineCount = static_cast<std::int32_t>(Lines.size());
}

void TVex_Memo::SetFontSize(std::uint8_t kind) {
  FontSizeKind = kind;
  if (kind == 0) CharWidth = 8, CharHeight = 18;
  if (kind == 1) CharWidth = 10, CharHeight = 22;
  if (kind == 2) CharWidth = 12, CharHeight = 27;
}

bool TVex_Memo::IsCharEnd(std::int32_t n) const {
  if (n < 1 || n > CurrentLength) return false;
  return CharEndsAt(LineText, n);
}

bool TVex_Memo::IsCharStart(std::int32_t n) const {
  // Positions outside the text count as starts, which makes UnitBefore answer 1 for the first
  // byte.
  if (LineText.size() < 2 || n < 2 || n > CurrentLength) return true;
  bool starts = false;
  WalkChars(LineText, [&](std::size_t at, std::size_t) {
    if (static_cast<std::int64_t>(at) + 1 == n) starts = true;
    return static_cast<std::int64_t>(at) + 1 < n;
  });
  return starts;
}

std::int32_t TVex_Memo::UnitAfter(std::int32_t c) const {
  if (c < 0 || c >= CurrentLength) return 0;
  // Byte c + 1 is the one right of the caret. If it already ends a character, that character is
  // one byte wide; otherwise it is a lead byte and the width is 2.
  return IsCharEnd(c + 1) ? 1 : 2;
}

std::int32_t TVex_Memo::UnitBefore(std::int32_t c) const {
  if (c == 0 || c > CurrentLength) return 0;
  // Byte c is the one left of the caret. If it does not start a character, it is the second half
  // of a pair, so the step is 2.
  return IsCharStart(c) ? 1 : 2;
}

std::int32_t TVex_Memo::TrimLastChar(Bytes& line) {
  if (line.size() <= 1) {
    line.clear();
    return -1;
  }
  // One content byte and the terminator: only the terminator stays, which is an empty line and not
  // a removed one.
  if (line.size() == 2) {
    line.erase(0, 1);
    return 0;
  }
  const char terminator = line.back();
  Bytes content = line.substr(0, line.size() - 1);
  // The walk runs to the end, leaving the start of the last character here. Two single bytes and a
  // pair give 2, so both bytes of the pair go and 2 is returned.
  std::size_t last = 0;
  WalkChars(content, [&](std::size_t at, std::size_t) {
    last = at;
    return true;
  });
  content.erase(last);
  line = content + terminator;
  return static_cast<std::int32_t>(content.size());
}

std::int32_t TVex_Memo::SnapColumn(std::int32_t c, std::string_view line) {
  if (c <= 0) return 0;
  if (c >= static_cast<std::int32_t>(line.size())) return static_cast<std::int32_t>(line.size());
  std::int32_t snapped = c;
  WalkChars(line, [&](std::size_t at, std::size_t width) {
    // A pair starting at offset 1 has its middle at column 2, which becomes column 1.
    if (width == 2 && static_cast<std::int64_t>(at) + 1 == c) snapped = c - 1;
    return static_cast<std::int64_t>(at) < c;
  });
  return snapped;
}

Bytes TVex_Memo::SplitLine(Bytes& line) const {
  if (static_cast<std::int32_t>(line.size()) > LineChars && LineChars > 0) {
    // If a pair straddles the limit, the cut moves one byte left and the pair goes whole to the
    // rest: with LineChars 25 and a pair on bytes 25 and 26, the head is 24 bytes.
    const std::int32_t head = CharEndsAt(line, LineChars) ? LineChars : LineChars - 1;
    Bytes first = line.substr(0, static_cast<std::size_t>(head));
    line.erase(0, static_cast<std::size_t>(head));
    return first;
  }
  Bytes whole = line;
  line.clear();
  return whole;
}

bool TVex_Memo::AtLineEnd() const {
  const std::int32_t l = CaretLine();
  if (l < 0 || l >= static_cast<std::int32_t>(Lines.size())) return false;
  // The stored size includes the terminator, hence the + 1.
  return static_cast<std::int32_t>(Lines[static_cast<std::size_t>(l)].size()) == CaretCol + 1;
}

// --- typing ---

void TVex_Memo::TellParent() {
  // Called after FirstLine has changed, so that a parent form can follow the scrolling; other
  // kinds of parent are not told.
  if (auto* form = dynamic_cast<Tqe_Form*>(Parent)) form->ContentChanged();
}

void TVex_Memo::NormaliseRow() {
  // Scrolls the caret back into view without changing its stored line, as FirstLine + CaretRow
  // stays the same. With 5 visible rows, FirstLine 0 and CaretRow 7 become 3 and 4.
  if (CaretRow < 0) {
    FirstLine += CaretRow;
    CaretRow = 0;
    TellParent();
  } else if (CaretRow >= VisibleRows && VisibleRows > 0) {
    FirstLine += CaretRow - VisibleRows + 1;
    CaretRow = VisibleRows - 1;
    TellParent();
  }
}

void TVex_Memo::CaretUp() {
  if (CaretRow == 0) {
    --FirstLine;
    TellParent();
  } else {
    --CaretRow;
  }
}

void TVex_Memo::CaretDown() {
  if (CaretRow >= VisibleRows - 1) {
    ++FirstLine;
    TellParent();
  } else {
    ++CaretRow;
  }
}

void TVex_Memo::StoreCaretLine() {
  const std::int32_t l = CaretLine();
  // A line that ended in a space gets a carriage return once edited; both are one byte, so the
  // total is unaffected.
  if (l >= 0 && l < static_cast<std::int32_t>(Lines.size())) Lines[static_cast<std::size_t>(l)] = LineText + kReturn;
}

void TVex_Memo::RecountTotal() {
  TotalLength = 0;
  for (const Bytes& line : Lines) TotalLength += static_cast<std::int32_t>(line.size());
}

template <typename Edit>
void TVex_Memo::EditTold(Edit edit) {
  // Without a listener the copies for the comparison are saved. Left, Right, Home, End and Insert
  // alter neither Lines nor LineText and so are not reported.
  if (!OnChange) {
    edit();
    return;
  }
  const std::vector<Bytes> lines = Lines;
  const Bytes line = LineText;
  edit();
  if (Lines != lines || LineText != line) OnChange();
}

void TVex_Memo::KeyDown(std::uint16_t& key, ShiftState) {
  EditTold([this, &key] { KeyDownEditing(key); });
}

void TVex_Memo::KeyDownEditing(std::uint16_t& key) {
  NormaliseRow();
  const std::int32_t l = CaretLine();
  if (l < 0 || l >= static_cast<std::int32_t>(Lines.size())) return;
  const auto at = static_cast<std::size_t>(l);
  const auto lineWithoutEnd = [](const Bytes& line) { return line.empty() ? Bytes() : line.substr(0, line.size() - 1); };
  switch (key) {
    case 8: {  // Backspace
      if (ReadOnly == 1 || (CaretCol == 0 && l == 0)) return;
      if (CaretCol > 0) {
        const std::int32_t b = UnitBefore(CaretCol);
        if (CurrentLength < 1 || b == 0) return;
        LineText.erase(static_cast<std::size_t>(CaretCol - b), static_cast<std::size_t>(b));
        CurrentLength -= b;
        CaretCol -= b;
        TotalLength -= b;
        StoreCaretLine();
        return;
      }
      // At column 0 the last character of the line before is deleted and the caret moves behind
      // it; the two lines are not joined.
      Bytes before = Lines[at - 1];
      const std::int32_t column = TrimLastChar(before);
      if (!before.empty()) {
        Lines[at - 1] = before;
        CaretCol = std::max(column, 0);
        LineText = lineWithoutEnd(before);
      } else {
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(at - 1));
        // The line before held only its terminator and is removed. The caret's own line slides
        // into its index, so LineText and column 0 stay right and CaretUp follows it.
        --LineCount;
      }
      CaretUp();
      CurrentLength = static_cast<std::int32_t>(LineText.size());
      RecountTotal();
      return;
    }
    case 13: {  // Enter
      // Enter adds one byte, the new line's terminator, so it needs room for one.
      if (ReadOnly == 1 || TotalLength >= MaxTotal) return;
      const auto cut = static_cast<std::size_t>(std::clamp(CaretCol, 0, static_cast<std::int32_t>(LineText.size())));
      const Bytes rest = LineText.substr(cut);
      Lines[at] = LineText.substr(0, cut) + kReturn;
      Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(at + 1), rest + kReturn);
      CaretCol = 0;
      CaretDown();
      ++TotalLength;
      ++LineCount;
      LineText = rest;
      CurrentLength = static_cast<std::int32_t>(LineText.size());
      return;
    }
    case 35: CaretCol = CurrentLength; return;
    case 36: CaretCol = 0; return;
    case 37: CaretCol -= UnitBefore(CaretCol); return;
    case 39: CaretCol += UnitAfter(CaretCol); return;
    case 38:
    case 40: {
      const std::int32_t to = key == 38 ? l - 1 : l + 1;
      if (to < 0 || to >= std::min(LineCount, static_cast<std::int32_t>(Lines.size()))) return;
      key == 38 ? CaretUp() : CaretDown();
      // The line being left needs no saving, since each edit has already stored it.
      LineText = lineWithoutEnd(Lines[static_cast<std::size_t>(to)]);
      CaretCol = SnapColumn(CaretCol, LineText);
      CurrentLength = static_cast<std::int32_t>(LineText.size());
      return;
    }
    case 45: InsertMode = static_cast<std::uint8_t>(1 - InsertMode); return;
    case 46: {  // Delete
      // At the end of a line Delete does nothing, so it never pulls up the next line.
      if (ReadOnly == 1 || AtLineEnd() || CurrentLength < 1) return;
      const std::int32_t b = UnitAfter(CaretCol);
      LineText.erase(static_cast<std::size_t>(CaretCol), static_cast<std::size_t>(b));
      StoreCaretLine();
      CurrentLength -= b;
      TotalLength -= b;
      return;
    }
    default: return;
  }
}

void TVex_Memo::CharInput(char ch) {
  EditTold([this, ch] { CharInputEditing(ch); });
}

void TVex_Memo::CharInputEditing(char ch) {
  const auto code = static_cast<std::uint8_t>(ch);
  if (ReadOnly == 1) return;
  // These codes are dropped as characters; Backspace and Enter act through KeyDown. While a lead
  // byte is pending the byte belongs to a pair and must get through, whatever its value.
  if (LeadBytePending == 0 && (code == 8 || code == 9 || code == 13 || code == 27)) return;
  NormaliseRow();
  if (DigitsOnly == 1 && LeadBytePending == 0 && (code < '0' || code > '9')) return;
  if (!AssembleTypedChar(ch, LeadBytePending, PendingChar)) return;
  TypePending();
}

void TVex_Memo::TypePending() {
  const std::int32_t l = CaretLine();
  if (l < 0 || l >= static_cast<std::int32_t>(Lines.size())) return;
  const auto n = static_cast<std::int32_t>(PendingChar.size());
  CaretCol = std::clamp(CaretCol, 0, CurrentLength);
  // At the end of the line there is nothing to overwrite, so typing inserts there in either mode.
  const bool insert = InsertMode == 1 || CaretCol == CurrentLength;
  const std::int32_t replaced = insert ? 0 : UnitAfter(CaretCol);
  const bool overflows = CurrentLength + n - replaced > LineChars;
  // A wrap costs one more terminator: at a total of 224 of 225, a single byte still fits, but not
  // if it overflows the line.
  if (TotalLength + n - replaced + (overflows ? 1 : 0) > MaxTotal) return;
  LineText.replace(static_cast<std::size_t>(CaretCol), static_cast<std::size_t>(replaced), PendingChar);
  // Plain overwriting does not subtract the replaced bytes: on a full line of 25, replacing one
  // byte tests 26 and enters this branch, while with WrapOnNetGrowth it tests 25 and does not.
  if (LaidOut == 1 && (insert || WrapOnNetGrowth ? overflows : CurrentLength + n > LineChars)) {
    Bytes rest = LineText;
    const Bytes head = SplitLine(rest);
    Lines[static_cast<std::size_t>(l)] = head + kReturn;
    Lines.insert(Lines.begin() + l + 1, rest + kReturn);
    ++LineCount;
    TotalLength += n - replaced + 1;
    // The caret follows the typed character: onto the new line when the cut left it there (a
    // character straddling the width moves whole, so this also holds when overwriting grows the
    // line by fewer bytes than were typed).
    if (CaretCol + n > static_cast<std::int32_t>(head.size())) {
      // The rest begins with the typed character, so the caret stands right behind it. A pair
      // typed at column 24 of a full 25-byte line makes 27 bytes, cut at 24, and the caret lands
      // on column 2.
      CaretCol = n;
      ++CaretRow;
      LineText = rest;
    } else {
      CaretCol += n;
      LineText = head;
    }
    CurrentLength = static_cast<std::int32_t>(LineText.size());
    if (CaretRow >= VisibleRows) {
      ++FirstLine;
      TellParent();
      --CaretRow;
    }
    return;
  }
  CaretCol += n;
  StoreCaretLine();
  CurrentLength = static_cast<std::int32_t>(LineText.size());
  TotalLength += n - replaced;
}

void TVex_Memo::Paint() {
  const WidgetPoint origin = ParentOrigin(*this);
  const SurfaceView& surface = GameBackSurface();
  if (ChineseExists())
    for (std::int32_t r = 0; r < VisibleRows && FirstLine + r < static_cast<std::int32_t>(Lines.size()); ++r) {
      // FirstLine may be negative; those rows stay blank.
      if (FirstLine + r < 0) continue;
      const Bytes& line = Lines[static_cast<std::size_t>(FirstLine + r)];
      Chinese().DrawString(origin.x + TextLeft, origin.y + TextTop + r * (CharHeight + 2), 0, FontColor, BackColor, Width,
                           CharHeight, std::string_view(line).substr(0, line.empty() ? 0 : line.size() - 1), surface, 1);
    }
  if (FrameClock - BlinkTime > kMemoBlinkMs) {
    BlinkTime = FrameClock;
    BlinkPhase = static_cast<std::uint8_t>(1 - BlinkPhase);
  }
  // The caret blinks only where typing is possible; an unfocused or read-only memo shows it
  // constantly.
  const bool steady = !Focused || ReadOnly == 1;
  if (CaretRow < 0 || CaretRow >= VisibleRows || (!steady && BlinkPhase != 1) || !CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(CaretPicture, surface, PixelRect{0, 0, 1, CharHeight},
                                  origin.x + TextLeft + CaretCol * CharWidth,
                                  origin.y + TextTop + CaretRow * (CharHeight + 2) - 1, false);
}

void TVex_Memo::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

}  // namespace xv
