/*
 * Edits one line of a multi-line text at a time and draws the whole block with a blinking caret.
 * Typed bytes come in through CharInput and editing keys through KeyDown; both change LineText at
 * CaretPos, and StoreLine then copies it into Lines[CurrentLine]. LoadLine goes the other way and
 * drops whatever was not stored. Lines must hold at least one entry, so the code that removes
 * lines puts an empty one back. SetBounds derives the limits from the current font metrics, so a
 * font chosen later needs a new SetBounds before they match it.
 */
#include "ui/ods_memo.h"

#include <algorithm>
#include <string>

#include "core/gb_big5.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/script_setting.h"
#include "ui/picture_names.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"

namespace xv {
namespace {

// These match the Windows virtual-key numbers. Several equal printable characters (37 is '%', 46
// is '.'), so key codes belong in KeyDown and typed text in CharInput.
constexpr std::uint16_t kBackspace = 8, kEnter = 13, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39,
                        kDown = 40, kInsert = 45, kDelete = 46;

// Meaningful only at a character start: a GBK trail byte can lie on either side of 0x80, so the
// test says nothing about a byte picked from the middle of a line.
bool IsLead(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Empty text counts as blank. The unsigned cast keeps double-byte text from comparing as negative,
// and so as blank, where char is signed.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

}  // namespace

TOds_Memo::TOds_Memo() { CaretPicture = MenuPicture("crt002"); }

void TOds_Memo::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_GrBasic::SetBounds(left, top, width, height);
  UpdateLayout();
  MaxLength = Width / CharWidth;
  // Height 102 with LineHeight 15 gives 102 / 17 - 1 = 5. Paint draws rows 0 to MaxLine, six here,
  // while Enter is refused from line index MaxLine - 1 on.
  MaxLine = Height / (LineHeight + 2) - 1;
  MaxLengthOn = true;
}

void TOds_Memo::UpdateLayout() {
  TopLine = 0;
  const std::int32_t c = static_cast<std::int32_t>(Caption.size());
  TextX = Left + 2;
  TextLeft = Left + c * CharWidth + 4;
  // The caption takes one CharWidth per byte. With a 4-byte caption, CharWidth 8 and Width 200,
  // the text starts 36 pixels in and (200 - 32 - 6) / 8 = 20 bytes fit.
  VisibleChars = (Width - c * CharWidth - 4 - 2) / CharWidth;
  CaretPos = 0;
  CaretColumn = 0;
  TextTop = TextY = Top + 2;
}

void TOds_Memo::SetFontSize(std::uint8_t kind) {
  static constexpr std::int32_t kWidths[] = {8, 10, 12}, kHeights[] = {15, 19, 24};
  FontSizeKind = kind;
  // An unknown kind is still stored for drawing, but the metrics of the previous size stay.
  if (kind > 2) return;
  CharWidth = kWidths[kind];
  LineHeight = kHeights[kind];
}

void TOds_Memo::SetMaxLength(std::int32_t n) {
  MaxLength = n;
  // Zero switches the limit off and a positive value switches it on; a negative value is stored
  // and leaves the switch as it was.
  if (n >= 0) MaxLengthOn = n > 0;
}

void TOds_Memo::SetText(std::string_view text) {
  LineText = Bytes(text);
  LineLength = static_cast<std::int32_t>(LineText.size());
  std::uint16_t end = kEnd;
  // End puts the caret and its column behind the new text. The text reaches Lines only with the
  // next StoreLine, so a LoadLine before that discards it.
  KeyDown(end, {});
}

// Walks from the line's first byte, because a byte alone does not tell whether it is a lead or a
// trail. For 'A', a double-byte character and 'B' (4 bytes), positions 1, 3 and 4 end a character
// and 2 does not.
bool TOds_Memo::EndsCharAt(std::int32_t n) const {
  if (n < 1 || n > LineLength) return false;
  std::int32_t i = 1;
  while (i <= n) {
    const std::int32_t size = IsLead(LineText[static_cast<std::size_t>(i - 1)]) ? 2 : 1;
    if (i + size - 1 == n) return true;
    i += size;
  }
  return false;
}

bool TOds_Memo::StartsCharAt(std::int32_t n) const {
  // Positions outside the line count as starts, so a caret at the very end is never taken for one
  // inside a character.
  if (LineText.size() < 2 || n < 2 || n > LineLength) return true;
  std::int32_t i = 1;
  while (i < n) i += IsLead(LineText[static_cast<std::size_t>(i - 1)]) ? 2 : 1;
  return i == n;
}

// Here pos is the number of bytes before the caret, so the byte to its right is pos + 1 in the
// 1-based tests. The result is 0 at the line's end.
std::int32_t TOds_Memo::NextCharSize(std::int32_t pos) const {
  if (pos < 0 || pos >= LineLength) return 0;
  return EndsCharAt(pos + 1) ? 1 : 2;
}

std::int32_t TOds_Memo::PrevCharSize(std::int32_t pos) const {
  if (pos == 0 || pos > LineLength) return 0;
  // If the byte left of the caret starts a character, that character is a single byte; otherwise
  // the byte is a trail and its lead goes with it.
  return StartsCharAt(pos) ? 1 : 2;
}

std::int32_t TOds_Memo::CaretColumnAtEnd() const {
  // With 20 visible bytes and a 25-byte line, the window would begin at byte 6. If that byte is a
  // trail, the window begins one byte later and the caret column is 19.
  return StartsCharAt(LineLength - VisibleChars + 1) ? VisibleChars : VisibleChars - 1;
}

void TOds_Memo::LoadLine(std::int32_t line) {
  // The clamp needs a non-empty Lines, as its upper bound would otherwise be -1. CaretPos is not
  // touched here, so callers place or clamp it themselves.
  CurrentLine = std::clamp<std::int32_t>(line, 0, static_cast<std::int32_t>(Lines.size()) - 1);
  LineText = Lines[static_cast<std::size_t>(CurrentLine)];
  LineLength = static_cast<std::int32_t>(LineText.size());
}

void TOds_Memo::StoreLine() { Lines[static_cast<std::size_t>(CurrentLine)] = LineText; }

void TOds_Memo::KeepCaretInLine() {
  LineLength = static_cast<std::int32_t>(LineText.size());
  CaretPos = std::clamp(CaretPos, 0, LineLength);
}

void TOds_Memo::KeepCaretOffTrailByte() {
  KeepCaretInLine();
  // With 'A' and a double-byte character, caret 2 lies between lead and trail and moves back to 1.
  if (!StartsCharAt(CaretPos + 1)) --CaretPos;
}

std::int32_t TOds_Memo::CaretTextOffset() const {
  std::size_t offset = static_cast<std::size_t>(CaretPos);
  for (std::int32_t i = 0; i < CurrentLine; ++i) offset += Lines[static_cast<std::size_t>(i)].size();
  return static_cast<std::int32_t>(offset);
}

void TOds_Memo::PlaceCaretAtTextOffset(std::int32_t offset) {
  std::int32_t line = 0;
  for (; line + 1 < static_cast<std::int32_t>(Lines.size()); ++line) {
    const auto size = static_cast<std::int32_t>(Lines[static_cast<std::size_t>(line)].size());
    // An offset equal to the line's size stays at the end of that line instead of moving to the
    // start of the next.
    if (offset <= size) break;
    offset -= size;
  }
  LoadLine(line);
  CaretPos = std::clamp(offset, 0, LineLength);
  TopLine = std::min(TopLine, CurrentLine);
}

std::size_t TOds_Memo::PieceLength(std::string_view text) const {
  // Character starts are walked while the (1-based) position is below WrapBytes; the piece is
  // what lies before the stop: WrapBytes - 1 bytes, or WrapBytes after a double-byte character.
  std::size_t at = 0;
  while (at + 1 < WrapBytes && at < text.size()) at += IsLead(text[at]) ? 2 : 1;
  // A lead byte that ends the text is counted as two, which would run one byte past it.
  return std::min(at, text.size());
}

void TOds_Memo::Rewrap(std::int32_t line) {
  if (line < 0) {
    Bytes rest;
    // All lines are joined without separators, so breaks made by Enter are re-flowed like the
    // others.
    for (const Bytes& l : Lines) rest += l;
    Lines.clear();
    while (rest.size() > WrapBytes) {
      // At least one byte is cut, so the loop ends even when WrapBytes is too small for a
      // character. At the default of 30, 40 single bytes become 29 and 11, while a line of exactly
      // 30 is left whole.
      const std::size_t cut = std::max<std::size_t>(PieceLength(rest), 1);
      Lines.push_back(rest.substr(0, cut));
      rest.erase(0, cut);
    }
    if (!rest.empty()) Lines.push_back(rest);
    if (Lines.empty()) Lines.emplace_back();
    return;
  }
  const std::size_t n = static_cast<std::size_t>(line);
  if (n + 1 >= Lines.size()) return;
  Bytes rest = Lines[n] + Lines[n + 1];
  // A line overwritten past the wrap width can make the join longer than two lines: every piece
  // keeps a line of its own, none is written over the one before.
  std::vector<Bytes> pieces;
  while (rest.size() > WrapBytes) {
    const std::size_t piece = std::max<std::size_t>(PieceLength(rest), 1);
    pieces.push_back(rest.substr(0, piece));
    rest.erase(0, piece);
  }
  // A remainder of only spaces or control bytes gets no line of its own.
  const bool blank = IsBlank(rest);
  // Computed anew at each use, because erasing from or inserting into the vector invalidates
  // earlier iterators.
  const auto after = [&] { return Lines.begin() + static_cast<std::ptrdiff_t>(n + 1); };
  if (!pieces.empty()) {
    if (blank)
      Lines.erase(after());
    else
      Lines[n + 1] = rest;
    // The remainder is already settled at n + 1, so the extra pieces inserted below land between
    // the first piece and it, in text order.
    Lines[n] = pieces.front();
    Lines.insert(after(), pieces.begin() + 1, pieces.end());
  } else if (!blank) {
    Lines[n] = rest;
    Lines.erase(after());
  } else {
    // Both lines were blank and both go. CurrentLine is not adjusted here; the caller has to load
    // a line afterwards.
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(n), Lines.begin() + static_cast<std::ptrdiff_t>(n + 2));
    if (Lines.empty()) Lines.emplace_back();
  }
}

void TOds_Memo::CharInput(char code) {
  const auto byte = static_cast<unsigned char>(code);
  // Backspace, Tab, Enter and Escape are not text. The test is skipped for a second byte, which
  // belongs to its lead whatever its value.
  if (!LeadPending && (byte == 8 || byte == 9 || byte == 13 || byte == 27)) return;
  if (ReadOnly) return;
  if (DigitsOnly != 0 && !(byte >= '0' && byte <= '9') && !LeadPending) return;
  if (LeadPending) {
    PendingChar += code;
    if (!IsSimplifiedMode(true)) {
      const Bytes converted = Big5ToGb(PendingChar);
      // Only a two-byte result replaces the typed pair, so the length used below stays 1 or 2.
      if (converted.size() == 2) PendingChar = converted;
    }
    LeadPending = false;
  } else {
    PendingChar = Bytes(1, code);
    if (byte >= 0x80) {
      LeadPending = true;
      return;
    }
  }
  const std::int32_t n = static_cast<std::int32_t>(PendingChar.size());
  KeepCaretInLine();
  // At the line's end there is nothing to overwrite, so overwrite mode inserts there too.
  if (InsertMode || CaretPos == LineLength) {
    if (MaxLengthOn && LineLength + n > MaxLength) return;
    // The last line cannot break.
    if (CurrentLine >= MaxLine - 1 && CaretPos + n > WrapBytes - 2) return;
    LineText.insert(static_cast<std::size_t>(CaretPos), PendingChar);
    CaretPos += n;
    LineLength += n;
    StoreLine();
    // With WrapBytes 30, a single byte typed at caret 28 brings it to 29 and breaks the line
    // there. This goes through the Enter key, so OnEnter runs as well.
    if (CaretPos > WrapBytes - 2) {
      std::uint16_t enter = kEnter;
      KeyDown(enter, {});
    }
    // Reached by inserting in the middle: a 30-byte line with the caret at 5 grows to 31 without
    // the caret nearing the wrap column.
    if (LineLength > WrapBytes) {
      const std::int32_t at = CaretTextOffset();
      Rewrap(-1);
      PlaceCaretAtTextOffset(at);
    }
    if (Alignment == 0 && CaretColumn + n <= VisibleChars) CaretColumn += n;
    return;
  }
  // A lead byte at the line's end has no trail byte to take with it.
  std::int32_t removed = std::min(2, LineLength - CaretPos);
  if (EndsCharAt(CaretPos + 1)) {
    // Replacing one byte by a double-byte character lengthens the line by one, so the limit
    // applies here too.
    if (MaxLengthOn && LineLength + n - 1 > MaxLength) return;
    removed = 1;
  }
  LineText.replace(static_cast<std::size_t>(CaretPos), static_cast<std::size_t>(removed), PendingChar);
  LineLength += n - removed;
  CaretPos += n;
  StoreLine();
  if (Alignment == 0) {
    if (CaretColumn + n <= VisibleChars) CaretColumn += n;
  } else if (Alignment == 2 && CaretColumn + removed >= n && CaretColumn + removed <= VisibleChars) {
    CaretColumn += removed;
  }
}

// CurrentLine is left as it is and may now point past the list; callers correct it through
// LoadLine or by hand.
void TOds_Memo::RemoveCurrentLine() {
  if (Lines.size() > 1 || CurrentLine != 0)
    Lines.erase(Lines.begin() + CurrentLine);
  if (Lines.empty()) Lines.emplace_back();
}

void TOds_Memo::KeyDown(std::uint16_t& key, ShiftState shift) {
  // Owners can change the public text and caret between keys, so both are brought into agreement
  // before any case indexes LineText.
  KeepCaretInLine();
  switch (key) {
    case kBackspace: {
      if (LineLength == 0) {
        RemoveCurrentLine();
        CurrentLine = std::max(CurrentLine - 1, 0);
        TopLine = std::max(TopLine - 1, 0);
        LoadLine(CurrentLine);
        CaretPos = LineLength;
      } else if (CaretPos > 0) {
        const std::int32_t size = PrevCharSize(CaretPos);
        LineText.erase(static_cast<std::size_t>(CaretPos - size), static_cast<std::size_t>(size));
        CaretPos -= size;
        LineLength -= size;
        if (CaretColumn > 0) CaretColumn = std::max(CaretColumn - size, 0);
        StoreLine();
      } else if (CurrentLine > 0 &&
                 static_cast<std::int32_t>(Lines[static_cast<std::size_t>(CurrentLine - 1)].size()) < WrapBytes) {
        // The old length of the previous line is where the two texts meet, so it is read before
        // Rewrap joins them. Lines of 10 and 25 bytes become 29 and 6 when all bytes are single,
        // with the caret at 10 on the first.
        CaretPos = static_cast<std::int32_t>(Lines[static_cast<std::size_t>(CurrentLine - 1)].size());
        Rewrap(CurrentLine - 1);
        LoadLine(CurrentLine - 1);
        CaretPos = std::min(CaretPos, LineLength);
        CaretColumn = LineLength < VisibleChars ? LineLength : CaretColumnAtEnd();
      }
      return;
    }
    case kEnter: {
      // The handler runs before the line limit is tested, so it is called even when no new line
      // can be made.
      if (OnEnter) OnEnter(key, shift);
      if (CurrentLine >= MaxLine - 1) return;
      // Taken after OnEnter, which may change Lines. StoreLine below only assigns an element, so
      // the iterator stays valid until the insert.
      const auto at = Lines.begin() + CurrentLine + 1;
      if (CaretPos > 0) {
        const Bytes after = LineText.substr(static_cast<std::size_t>(CaretPos));
        LineText.erase(static_cast<std::size_t>(CaretPos));
        StoreLine();
        Lines.insert(at, after);
      } else {
        Lines.insert(at, Bytes());
      }
      LoadLine(CurrentLine + 1);
      CaretPos = CaretColumn = 0;
      if (CurrentLine - TopLine > MaxLine) ++TopLine;
      return;
    }
    case kEnd:
      CaretPos = LineLength;
      CaretColumn = LineLength < VisibleChars ? LineLength : CaretColumnAtEnd();
      return;
    case kHome:
      CaretPos = CaretColumn = 0;
      return;
    case kLeft: {
      const std::int32_t size = PrevCharSize(CaretPos);
      CaretPos -= size;
      if (CaretColumn >= 1) CaretColumn = std::max(CaretColumn - size, 0);
      return;
    }
    case kUp:
      TopLine = std::max(TopLine - 1, 0);
      LoadLine(std::max(CurrentLine - 1, 0));
      // CaretPos is carried over from the line just left, which may be longer or have its
      // characters at other byte positions.
      KeepCaretOffTrailByte();
      return;
    case kRight: {
      // A lead byte that ends the line counts as two: the caret stops at the end.
      const std::int32_t size = std::min(NextCharSize(CaretPos), LineLength - CaretPos);
      CaretPos += size;
      if (CaretColumn + size <= VisibleChars) CaretColumn += size;
      return;
    }
    case kDown:
      if (CurrentLine < MaxLine) {
        LoadLine(CurrentLine + 1);
        KeepCaretOffTrailByte();
      }
      return;
    case kInsert:
      InsertMode = !InsertMode;
      return;
    case kDelete: {
      // Deletion works on the stored line, so text that was set but not stored is replaced first.
      LoadLine(CurrentLine);
      KeepCaretInLine();
      if (LineLength == 0) {
        RemoveCurrentLine();
        // If the removed line was the last, the caret goes to the one before; otherwise the
        // following line has moved into this index.
        if (CurrentLine == static_cast<std::int32_t>(Lines.size())) CurrentLine = std::max(CurrentLine - 1, 0);
        TopLine = std::max(TopLine - 1, 0);
        LoadLine(CurrentLine);
        CaretPos = CurrentLine != 0 ? LineLength : std::min(CaretPos, LineLength);
        return;
      }
      // At the line's end the size is 0 and nothing is erased; the next line is not pulled up.
      const std::int32_t size = NextCharSize(CaretPos);
      LineText.erase(static_cast<std::size_t>(CaretPos), static_cast<std::size_t>(size));
      LineLength = static_cast<std::int32_t>(LineText.size());
      StoreLine();
      return;
    }
    default:
      return;
  }
}

void TOds_Memo::Paint() {
  const WidgetPoint o = ParentOrigin(*this);
  for (std::int32_t i = 0; i <= MaxLine && TopLine + i < static_cast<std::int32_t>(Lines.size()); ++i)
    DrawEditorGlyphs(FontSizeKind, o.x + TextLeft, o.y + TextTop + i * (LineHeight + 2), FontColor, BackColor, Width,
                     LineHeight, Lines[static_cast<std::size_t>(TopLine + i)]);
  if (!Focused) return;
  // The caret toggles on every third focused paint, so its blink rate follows the paint rate.
  if (++BlinkCount > 2) {
    BlinkCount = 0;
    CaretOn = !CaretOn;
  }
  // The caret advances one CharWidth per byte, two for a double-byte character, and uses the same
  // LineHeight + 2 row step as the text.
  if (CaretOn && CaretPicture >= 0 && CachePicDBExists())
    CachePicDB().DrawPictureClipped(CaretPicture, GameBackSurface(), PixelRect{0, 0, 1, LineHeight},
                                    o.x + TextLeft + CaretPos * CharWidth,
                                    o.y + TextTop + (CurrentLine - TopLine) * (LineHeight + 2), true);
}

void TOds_Memo::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

}  // namespace xv
