/*
 * Keeps a one-line text that may hold item links and paints it as a widget. Text stores a link as
 * a marker, a zero byte followed by a record, while DisplayText shows the item's bracketed name;
 * the caret is therefore kept twice, as RawCaret in Text and as Caret in the shown bytes. Keys and
 * typed bytes change Text, the shown copy and the lengths are rebuilt, and then CaretColumn, the
 * caret's cell in the window, is chosen. VisibleSlice works out the visible part from Caret and
 * CaretColumn, so together they act as the scroll position, and Tqe_Editor paints that slice.
 */
#include "ui/qe_editor.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/gb_big5.h"
#include "core/item_link.h"
#include "platform/virtual_keys.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/qe_form.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/qe_label.h"

namespace xv {
namespace {

constexpr std::uint32_t kBlinkMs = 250;

struct CellSize {
  std::int32_t width;
  std::int32_t height;
};

// Indexed by the font kind. The layout counts one cell per byte, so a double-byte character takes
// two cells.
constexpr std::array<CellSize, 3> kCellSizes = {{{8, 15}, {10, 19}, {12, 24}}};

// The decimal value of a digits-only text, clamped to the 32-bit range; nothing when the text
// holds no digit at all.
std::optional<std::int64_t> DigitValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Returning as soon as the limit is passed keeps the 64-bit sum from overflowing on long
    // input: "2147483648" gives 2147483647.
    if (value > std::numeric_limits<std::int32_t>::max())
      return std::numeric_limits<std::int32_t>::max();
  }
  return value;
}

}  // namespace

// Positions count from 1. Outside the text the result is 0, which callers read as a single-byte
// character.
std::uint8_t EditorText::ShownByte(int n) const {
  const Bytes& shown = ShownText();
  if (n < 1 || static_cast<std::size_t>(n) > shown.size()) return 0;
  return static_cast<std::uint8_t>(shown[static_cast<std::size_t>(n - 1)]);
}

void EditorText::SetFontSize(std::uint8_t kind) {
  FontSizeKind = kind;
  // A kind past the table is stored but keeps the previous cell size.
  if (kind < kCellSizes.size()) {
    CharWidth = kCellSizes[kind].width;
    CharHeight = kCellSizes[kind].height;
  }
}

void EditorText::SetMaxLength(std::int32_t n) {
  MaxLength = n;
  // Zero turns the limit off; a negative n leaves the switch as it was.
  if (n >= 0) MaxLengthOn = n > 0 ? 1 : 0;
}

// Replaces markers from left to right, so a link's Position is already an offset in the shown
// text. With "ab", a marker, "c" and a second marker, a first name of 5 bytes puts the links at 2
// and 8. It also refills Links and the link flags, so it is more than a conversion.
Bytes EditorText::BuildDisplayText(std::string_view t) {
  LinkCount = 0;
  Bytes s(t);
  for (;;) {
    const std::size_t zero = s.find('\0');
    if (zero == Bytes::npos || LinkCount >= kEditorMaxLinks) break;
    // A marker cut short by the end of the text is no link: it stays as it is.
    const std::optional<ItemLinkRecord> record = ItemLinkAt(s, zero);
    // The search starts from the front each time, so a marker that cannot be resolved must end the
    // loop; going on would find the same zero byte again.
    if (!record) break;
    const std::optional<Bytes> name = BracketedItemName(record->itemId);
    if (!name) break;
    rItemFocus& link = Links[LinkCount];
    link.LinkBytes = s.substr(zero + 1, kItemLinkRecordSize);
    link.Shown = *name;
    link.Position = static_cast<std::uint16_t>(std::min<std::size_t>(zero, 0xFFFF));
    s.replace(zero, kItemLinkMarkerSize, *name);
    ++LinkCount;
  }
  LinksAllowed = LinkCount < kEditorMaxLinks ? 1 : 0;
  HasLinks = LinkCount > 0 ? 1 : 0;
  return s;
}

void EditorText::RebuildShown() {
  // Text must be final before this call. The carets are left alone, so the caller moves them
  // itself.
  DisplayText = BuildDisplayText(Text);
  DisplayLength = static_cast<std::int32_t>(ShownText().size());
  TextLength = static_cast<std::int32_t>(Text.size());
}

// Without links the shown text is Text itself; nothing is converted, so the link state stays.
void EditorText::SyncPlain() {
  DisplayText = Text;
  DisplayLength = static_cast<std::int32_t>(Text.size());
  TextLength = DisplayLength;
}

void EditorText::SetText(std::string_view s) {
  Text = Bytes(s);
  RebuildShown();
  // KeyDown takes the key by reference, hence the variable. The End key sets both carets and the
  // column together.
  std::uint16_t end = platform::VK_END;
  KeyDown(end, 0);
}

void EditorText::Clear() {
  Text.clear();
  DisplayText.clear();
  DisplayLength = 0;
  TextLength = 0;
  LinkCount = 0;
  HasLinks = 0;
  LinksAllowed = 1;
  CaretInLink = 0;
  Links = {};
  // Runs after the lengths are zeroed because a right-aligned layout takes Caret from
  // DisplayLength.
  UpdateLayout();
}

void EditorText::InsertLink(std::string_view marker) {
  if (marker.size() != kItemLinkMarkerSize || marker[0] != '\0') return;
  // The limit is checked against the raw length here, with the marker at its full size, whereas
  // typing checks the shown length.
  if (MaxLengthOn == 1 &&
      TextLength + static_cast<std::int32_t>(marker.size()) > MaxLength) {
    LinksAllowed = 0;
    return;
  }
  const std::int32_t before = TextLength;
  const std::size_t at = std::clamp<std::int32_t>(RawCaret, 0, TextLength);
  Text.insert(at, marker);
  // Chosen before the rebuild changes TextLength. A caret at the end goes to the new end;
  // elsewhere one step right passes over the new link, which UnitAfter can see only once the shown
  // text is rebuilt.
  std::uint16_t key = RawCaret == before ? platform::VK_END : platform::VK_RIGHT;
  RebuildShown();
  KeyDown(key, 0);
}

Bytes EditorText::GetLinkBytes() const {
  // One count byte, then a record of fixed size per link, padded with zeros if short.
  Bytes out(1, static_cast<char>(LinkCount));
  for (int i = 0; i < LinkCount; ++i) {
    Bytes bytes = Links[i].LinkBytes;
    bytes.resize(kItemLinkRecordSize, '\0');
    out += bytes;
  }
  return out;
}

void EditorText::SetBox(int left, int top, int width, int height, int captionBytes) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  captionBytes_ = captionBytes;
}

void EditorText::SetGeometry(int left, int top, int width, int height, int captionBytes) {
  SetBox(left, top, width, height, captionBytes);
  // The qualified call keeps the box just given; the widget's own version would set it again from
  // its bounds.
  EditorText::UpdateLayout();
}

// Also places the caret, so a new layout sends a left-aligned editor back to the start of its
// text. With a 3-byte caption, 8-pixel cells and width 200, p is 28, room 170, VisibleChars 21 and
// rest 2.
void EditorText::UpdateLayout() {
  const int p = captionBytes_ * CharWidth + 4;
  captionX_ = left_ + 2;
  const int room = std::max(0, width_ - p - 2);
  VisibleChars = room / CharWidth;
  const int rest = room % CharWidth;
  if (RightAligned()) {
    // Right-aligned, TextStart is the right edge of the cells. In the example above it is left +
    // 196, and 21 cells back from there is left + 28, the same start as on the left-aligned side.
    TextStart = left_ + width_ - rest - 2;
    Caret = DisplayLength;
    CaretColumn = VisibleChars;
  } else {
    TextStart = left_ + p;
    Caret = 0;
    RawCaret = 0;
    CaretColumn = 0;
  }
  captionY_ = top_ + (height_ - CharHeight) / 2;
  TextTop = captionY_;
}

// Tells whether byte n, counted from 1, is the last of its character. It walks from the start
// because a byte's value alone does not tell a lead byte from a trail byte. For D6 D0 41 the
// answers are false, true, true. Positions outside the text count as ends, so callers need no
// range check.
bool EditorText::IsCharEnd(int n) const {
  if (n < 1 || n > DisplayLength) return true;
  int pos = 1;
  while (pos < n) pos += ShownByte(pos) >= 0x80 ? 2 : 1;
  if (pos > n) return true;
  return ShownByte(n) < 0x80;
}

// Gives the shown bytes one step left of caret c covers: a whole link name, or 1 or 2 for a
// character. CaretInLink tells the caller that the raw step is the marker's size instead, so it
// must be read before the next Unit call.
int EditorText::UnitBefore(int c) {
  CaretInLink = 0;
  if (c == 0 || c > DisplayLength) return 0;
  if (HasLinks == 1) {
    for (int i = 0; i < LinkCount; ++i) {
      const int p = Links[i].Position;
      const int l = static_cast<int>(Links[i].Shown.size());
      // For a 5-byte name at position 2, carets 4 to 7 match, and 7 is the caret just behind the
      // name.
      if (p < c - 1 && c - 1 < p + l) {
        CaretInLink = 1;
        return l;
      }
    }
  }
  return IsCharEnd(c - 1) ? 1 : 2;
}

int EditorText::UnitAfter(int c) {
  CaretInLink = 0;
  if (c < 0 || c >= DisplayLength) return 0;
  if (HasLinks == 1) {
    for (int i = 0; i < LinkCount; ++i) {
      const int p = Links[i].Position;
      const int l = static_cast<int>(Links[i].Shown.size());
      // The mirror of the test in UnitBefore: for a 5-byte name at position 2, carets 2 to 5
      // match, and 2 is the caret just in front of the name.
      if (p < c + 1 && c + 1 < p + l) {
        CaretInLink = 1;
        return l;
      }
    }
  }
  return IsCharEnd(c + 1) ? 1 : 2;
}

// The column for a caret that has run off the left side. It leaves about four bytes visible before
// the caret and shifts by one cell where the window's edge would otherwise split a double-byte
// character.
int EditorText::LeftEdgeColumn() const {
  const int c = Caret;
  if (RightAligned()) return IsCharEnd(c + VisibleChars - 5) ? 5 : 4;
  if (c <= 4) return c;
  return IsCharEnd(c - 4) ? 4 : 3;
}

// The counterpart for the right side. Left-aligned with 20 cells and the caret at 30, column 16
// makes byte 15 the first one shown; if byte 14 is a lead byte, column 17 brings it in as well.
int EditorText::RightEdgeColumn() const {
  const int c = Caret, v = VisibleChars, d = DisplayLength;
  if (RightAligned()) {
    // Near the end there are fewer than five bytes to show behind the caret, so the window stops
    // at the last byte.
    if (c >= d - 4) return v - (d - c);
    return v - 4 - (IsCharEnd(c + 4) ? 0 : 1);
  }
  return v - 4 + (IsCharEnd(c - v + 4) ? 0 : 1);
}

int EditorText::EndColumn() const {
  const int v = VisibleChars, d = DisplayLength;
  if (v >= d) return d;
  // If the window would open on a trail byte, it starts one byte later.
  return IsCharEnd(d - v) ? v : v - 1;
}

// Used for a right-aligned text longer than the window: column 1 ends the window a byte sooner
// when its last byte would be half a character.
int EditorText::HomeColumn() const { return IsCharEnd(VisibleChars) ? 0 : 1; }

void EditorText::RaiseLinksAllowedAfterRemoval() {
  // Only raises the flag. With MaxLength 40, links are allowed again once the shown text is down
  // to 34 bytes.
  if (MaxLengthOn == 1 && MaxLength - 6 >= DisplayLength && LinkCount < kEditorMaxLinks)
    LinksAllowed = 1;
}

void EditorText::DeleteUnitBefore() {
  if (DisplayLength < 1) return;
  const int b = UnitBefore(Caret);
  if (b == 0) return;
  Caret -= b;
  if (HasLinks == 1) {
    // A link leaves Text as a whole marker, whatever the length of its name on screen.
    const int removed = CaretInLink == 1 ? static_cast<int>(kItemLinkMarkerSize) : b;
    const int at = std::max(0, RawCaret - removed);
    Text.erase(static_cast<std::size_t>(std::min<int>(at, TextLength)),
               static_cast<std::size_t>(removed));
    RawCaret = at;
    RebuildShown();
  } else {
    Text.erase(static_cast<std::size_t>(Caret), static_cast<std::size_t>(b));
    RawCaret = Caret;
    SyncPlain();
  }
  RaiseLinksAllowedAfterRemoval();
  if (RightAligned()) {
    // Right-aligned text slides right to fill the gap, so the caret keeps its cell unless too
    // little is left before it.
    if (CaretColumn < b) CaretColumn = LeftEdgeColumn();
  } else {
    CaretColumn = CaretColumn - b < 1 ? LeftEdgeColumn() : CaretColumn - b;
  }
}

void EditorText::DeleteUnitAfter() {
  if (DisplayLength < 1) return;
  const int b = UnitAfter(Caret);
  if (b == 0) return;
  if (HasLinks == 1) {
    const int removed = CaretInLink == 1 ? static_cast<int>(kItemLinkMarkerSize) : b;
    Text.erase(static_cast<std::size_t>(std::clamp(RawCaret, 0, TextLength)),
               static_cast<std::size_t>(removed));
  } else {
    Text.erase(static_cast<std::size_t>(Caret), static_cast<std::size_t>(b));
  }
  RebuildShown();
  RaiseLinksAllowedAfterRemoval();
  // The caret stays at its byte, but a right-aligned text gets shorter behind it, which moves it b
  // cells to the right.
  if (RightAligned())
    CaretColumn = CaretColumn < VisibleChars ? CaretColumn + b : RightEdgeColumn();
}

void EditorText::MoveLeft() {
  const int b = UnitBefore(Caret);
  if (b == 0) return;
  // The two carets move by different amounts across a link: the marker's size in Text, the name's
  // length in the shown text.
  RawCaret -= CaretInLink == 1 ? static_cast<int>(kItemLinkMarkerSize) : b;
  Caret -= b;
  if (RightAligned())
    CaretColumn = CaretColumn < b ? LeftEdgeColumn() : CaretColumn - b;
  else
    CaretColumn = CaretColumn - b < 1 ? LeftEdgeColumn() : CaretColumn - b;
}

void EditorText::MoveRight() {
  const int b = UnitAfter(Caret);
  if (b == 0) return;
  RawCaret += CaretInLink == 1 ? static_cast<int>(kItemLinkMarkerSize) : b;
  Caret += b;
  if (RightAligned())
    CaretColumn = CaretColumn < VisibleChars ? CaretColumn + b : RightEdgeColumn();
  else
    CaretColumn = CaretColumn + b > VisibleChars ? RightEdgeColumn() : CaretColumn + b;
}

void EditorText::KeyDown(std::uint16_t& key, platform::ShiftState shift) {
  // Blocks the callbacks as well as the editing keys, and also the key presses that SetText and
  // InsertLink make.
  if (Editable == 0) return;
  switch (key) {
    case platform::VK_BACK: DeleteUnitBefore(); break;
    case platform::VK_TAB:
      if (OnTab) OnTab(key, shift);
      break;
    case platform::VK_RETURN:
      if (OnEnter) OnEnter(key, shift);
      break;
    case platform::VK_ESCAPE: Clear(); break;
    case platform::VK_PRIOR:
      if (OnPageUp) OnPageUp(key, shift);
      break;
    case platform::VK_NEXT:
      if (OnPageDown) OnPageDown(key, shift);
      break;
    case platform::VK_END:
      Caret = DisplayLength;
      RawCaret = TextLength;
      if (RightAligned())
        CaretColumn = VisibleChars;
      else
        CaretColumn = DisplayLength < VisibleChars ? DisplayLength : EndColumn();
      break;
    case platform::VK_HOME:
      Caret = 0;
      RawCaret = 0;
      if (RightAligned())
        CaretColumn = VisibleChars < DisplayLength ? HomeColumn() : VisibleChars - DisplayLength;
      else
        CaretColumn = 0;
      break;
    case platform::VK_LEFT: MoveLeft(); break;
    case platform::VK_RIGHT: MoveRight(); break;
    case platform::VK_INSERT: InsertMode = static_cast<std::uint8_t>(1 - InsertMode); break;
    case platform::VK_DELETE: DeleteUnitAfter(); break;
    default: break;
  }
}

// Collects typed bytes into one character and returns true once pending holds it whole. A byte
// from 0x80 up waits for its partner, and leadPending carries that wait over to the next call.
bool AssembleTypedChar(char ch, std::uint8_t& leadPending, Bytes& pending) {
  if (leadPending == 1) {
    pending += ch;
    if (!IsSimplifiedMode(true)) {
      const Bytes converted = Big5ToGb(pending);
      // A pair with no two-byte conversion is kept as typed.
      if (converted.size() == 2) pending = converted;
    }
    leadPending = 0;
    return true;
  }
  pending = Bytes(1, ch);
  if (static_cast<std::uint8_t>(ch) < 0x80) return true;
  leadPending = 1;
  return false;
}

void EditorText::CharInput(char ch) {
  if (Editable == 0) return;
  const auto code = static_cast<std::uint8_t>(ch);
  // A typed zero byte would read as the start of an item link.
  if (code == 0) return;
  // Backspace, Tab, Enter and Escape are handled as keys in KeyDown. The test is skipped while a
  // lead byte waits, because the next byte then belongs to that character.
  if (LeadBytePending == 0 && (code == 8 || code == 9 || code == 13 || code == 27)) return;
  if (DigitsOnly == 1 && (code < '0' || code > '9')) return;
  if (!AssembleTypedChar(ch, LeadBytePending, PendingChar)) return;
  TypePending();
  if (DigitsOnly == 1) ApplyDigitBounds();
}

void EditorText::TypePending() {
  const int n = static_cast<int>(PendingChar.size());
  if (InsertMode == 1 || Caret == DisplayLength) {
    // A character that does not fit is dropped whole, so none is cut in half.
    if (MaxLengthOn == 1 && DisplayLength + n > MaxLength) return;
    if (HasLinks == 1) {
      Text.insert(static_cast<std::size_t>(std::clamp(RawCaret, 0, TextLength)), PendingChar);
      RebuildShown();
    } else {
      Text.insert(static_cast<std::size_t>(Caret), PendingChar);
      SyncPlain();
    }
    Caret += n;
    RawCaret += n;
    if (RightAligned()) {
      if (CaretColumn < n) CaretColumn = LeftEdgeColumn();
    } else {
      CaretColumn = CaretColumn + n > VisibleChars ? RightEdgeColumn() : CaretColumn + n;
    }
    return;
  }
  // w is the number of shown bytes overwritten, which can differ from n, the number typed.
  int w = 1;
  const std::size_t at = static_cast<std::size_t>(std::clamp(RawCaret, 0, TextLength));
  if (IsCharEnd(Caret + 1)) {
    // Overwriting one byte adds n - 1 to the length. The other branch needs no check, as at most
    // two bytes take the place of a two-byte character.
    if (MaxLengthOn == 1 && DisplayLength + n - 1 > MaxLength) return;
    Text.replace(at, 1, PendingChar);
  } else {
    const int b = UnitAfter(Caret);
    const int removed = CaretInLink == 1 ? static_cast<int>(kItemLinkMarkerSize) : b;
    Text.replace(at, static_cast<std::size_t>(removed), PendingChar);
    w = 2;
  }
  Caret += n;
  RawCaret += n;
  RebuildShown();
  if (w == 2 && MaxLength - 6 >= DisplayLength && MaxLengthOn == 1 && LinkCount < kEditorMaxLinks)
    LinksAllowed = 1;
  if (RightAligned()) {
    // Right-aligned, the column moves by the bytes overwritten, since what follows the caret keeps
    // its place: typing one byte over a double-byte character at column 10 gives 12.
    const int d = w + CaretColumn;
    if (d < n)
      CaretColumn = LeftEdgeColumn();
    else if (d > VisibleChars)
      CaretColumn = RightEdgeColumn();
    else
      CaretColumn = d;
  } else {
    CaretColumn = CaretColumn + n > VisibleChars ? RightEdgeColumn() : CaretColumn + n;
  }
}

// Runs after each accepted digit; a bound of 0 means no bound. With MaxValue 500, typing 9 behind
// "99" makes 999, and the text becomes "500".
void EditorText::ApplyDigitBounds() {
  const std::optional<std::int64_t> value = DigitValue(Text);
  if (!value) return;
  if (MinValue != 0 && *value < MinValue) SetText(std::to_string(MinValue));
  if (MaxValue != 0 && *value > MaxValue) SetText(std::to_string(MaxValue));
}

// Finds the shown bytes first to last, counted from 1, and the pixel positions of text and caret.
// Left-aligned with caret 10, column 4 and 8 cells, that is bytes 7 to 14.
EditorSlice EditorText::VisibleSlice() const {
  EditorSlice slice;
  const Bytes& shown = ShownText();
  const int c = Caret, k = CaretColumn, v = VisibleChars, d = static_cast<int>(shown.size());
  int first = 1;
  int last = 0;
  if (RightAligned()) {
    last = c + v - k;
    first = std::max(1, last - (v - 1));
  } else {
    first = c - k + 1;
    last = first + v - 1;
    // Drops a lead byte whose trail byte would fall outside the window.
    if (!IsCharEnd(last)) --last;
  }
  first = std::max(first, 1);
  last = std::min(last, d);
  // An empty text leaves last below first, so the slice has no text but still gets a caret
  // position.
  if (last >= first)
    slice.text = shown.substr(static_cast<std::size_t>(first - 1),
                              static_cast<std::size_t>(last - first + 1));
  slice.first = first;
  const int n = static_cast<int>(slice.text.size());
  if (RightAligned()) {
    slice.x = TextStart - n * CharWidth;
    slice.caretX = TextStart - (v - k) * CharWidth;
  } else {
    slice.x = TextStart;
    slice.caretX = TextStart + k * CharWidth;
  }
  if (HasLinks == 0 || n == 0) return slice;
  for (int i = 0; i < LinkCount; ++i) {
    const int p = Links[i].Position;
    const int l = static_cast<int>(Links[i].Shown.size());
    // Position counts from 0 and first from 1, so a link starting exactly at the window's edge
    // goes to the second branch, where cut is 0. A name running past the right edge is shortened:
    // with n 20, cell 16 and 8 bytes, 4 remain.
    if (first <= p && p < first + n) {
      const int o = p - first + 1;
      Bytes piece = Links[i].Shown;
      if (n - o < l) piece.resize(static_cast<std::size_t>(std::max(0, n - o)));
      if (!piece.empty()) slice.links.push_back({std::move(piece), o});
    } else if (p < first && first < p + l) {
      const int cut = first - p - 1;
      slice.links.push_back({Links[i].Shown.substr(static_cast<std::size_t>(cut)), 0});
    }
  }
  return slice;
}

void EditorText::StepBlink(std::uint32_t now) {
  // The unsigned difference stays right when the clock wraps around.
  if (now - BlinkTime > kBlinkMs) {
    BlinkTime = now;
    BlinkPhase = static_cast<std::uint8_t>(1 - BlinkPhase);
  }
}

// ---- Tqe_Editor ----

namespace {

constexpr std::uint16_t kTypedTextColour = 0xFFFF;
constexpr std::uint16_t kCaptionColour = 0x07E0;
constexpr std::uint16_t kLinkColour = 0xFFE0;
// Paint and PaintAndHitTest must use the same shift, or clicks would be tested against other
// pixels than those drawn.
constexpr std::int32_t kPictureShift = 10;


}  // namespace

void DrawEditorGlyphs(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint16_t font,
                std::uint16_t back, std::int32_t width, std::int32_t lineHeight,
                      std::string_view text) {
  if (!ChineseExists() || text.empty()) return;
  static constexpr GlyphSize kSizes[] = {GlyphSize::Small, GlyphSize::Medium, GlyphSize::Large};
  // Unknown kinds fall back to the small glyphs.
  const GlyphSize size = kind < 3 ? kSizes[kind] : GlyphSize::Small;
  Chinese().DrawStringOnSurface(size, x, y, 0, font, back, width, lineHeight, text,
                                GameBackSurface(), 1);
}

Tqe_Editor::Tqe_Editor() {
  FontColor = kTypedTextColour;
  BackColor = 0;
  InputColor = kCaptionColour;
  Picture = -1;
  Enabled = true;
  // The caret picture is looked up just once, so the picture cache has to exist before the editor
  // is made.
  if (CachePicDBExists()) CaretPicture = CachePicDB().PictureByName("crt003");
}

void Tqe_Editor::UpdateLayout() {
  // Positions are relative to the parent; Paint adds the parent's origin. The box must be set
  // before the base layout reads it.
  SetBox(Left, Top, Width, Height, static_cast<int>(Caption.size()));
  EditorText::UpdateLayout();
  TextX = CaptionX();
  TextY = CaptionY();
}

void Tqe_Editor::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                           std::int32_t height) {
  // The base setter goes first because UpdateLayout reads the new bounds.
  Tqe_GrBasic::SetBounds(left, top, width, height);
  UpdateLayout();
}

void Tqe_Editor::SetLeft(std::int32_t v) {
  Tqe_GrBasic::SetLeft(v);
  UpdateLayout();
}

void Tqe_Editor::SetTop(std::int32_t v) {
  Tqe_GrBasic::SetTop(v);
  UpdateLayout();
}

// Draws from back to front: picture, caption, text, links over their own names, then the caret.
// Blinking advances only here and only with the focus.
void Tqe_Editor::Paint() {
  const EditorSlice slice = VisibleSlice();
  const WidgetPoint origin = ParentOrigin(*this);
  if (Picture != -1 && CachePicDBExists())
    CachePicDB().DrawPicture(Picture, GameBackSurface(), origin.x + Left - kPictureShift,
                             origin.y + Top, true);
  if (!Caption.empty())
    DrawEditorGlyphs(FontSizeKind, origin.x + TextX, origin.y + TextY, InputColor, 0, Width, CharHeight,
               Caption);
  DrawEditorGlyphs(FontSizeKind, origin.x + slice.x, origin.y + TextTop, FontColor, BackColor, Width,
             CharHeight, slice.text);
  // Links always in the small glyphs, over the text.
  for (const EditorLinkPiece& link : slice.links)
    DrawEditorGlyphs(0, origin.x + slice.x + link.cell * CharWidth, origin.y + TextTop, kLinkColour,
               BackColor, Width, CharHeight, link.text);
  if (!Focused) return;
  StepBlink(FrameClock);
  if (BlinkPhase == 1 && CachePicDBExists())
    CachePicDB().DrawPictureClipped(CaretPicture, GameBackSurface(), PixelRect{0, 0, 1, CharHeight},
                                    origin.x + slice.caretX, origin.y + TextTop, false);
}

void Tqe_Editor::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const WidgetPoint origin = ParentOrigin(*this);
  const std::int32_t mx = handler.PaintMouseX() - origin.x - Left;
  const std::int32_t my = handler.PaintMouseY() - origin.y - Top;
  // Without a picture the whole rectangle takes the mouse; with one, only its opaque pixels do, so
  // clear corners let the click through.
  if (Picture == -1) {
    if (mx >= 0 && my >= 0 && mx < Width && my < Height) handler.ClaimHit(this);
  } else if (CachePicDBExists() && CachePicDB().IsOpaqueAt(Picture, mx + kPictureShift, my)) {
    handler.ClaimHit(this);
  }
}

void RegisterEditorWidgetKind() {
  // Registers how to create this kind as a child of a form and how to recognise it; the cast also
  // accepts classes derived from Tqe_Editor.
  RegisterWidgetKind(
      kStreamKindEditor, [](Tqe_Form& parent) -> Tqe_GrBasic& { return parent.NewChild<Tqe_Editor>(); },
      [](const Tqe_GrBasic& widget) { return dynamic_cast<const Tqe_Editor*>(&widget) != nullptr; });
}

}  // namespace xv
