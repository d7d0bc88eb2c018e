// The single-line GBK text input's editing: text with item links, caret and visible window,
// keys and typed characters. The input widget Tqe_Editor draws and hit-tests what this keeps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "platform/input.h"
#include "ui/qe_gr_basic.h"

namespace xv {

// One item link of the input: its bracketed name as shown, the five bytes after its marker and
// where the name stands in the shown text (0-based).
struct rItemFocus {
  Bytes Shown;
  Bytes LinkBytes;
  std::uint16_t Position = 0;
};

inline constexpr int kEditorMaxLinks = 5;

// A piece of a link's name to draw over the visible slice: its bytes and its cell (0-based from
// the slice's first cell).
struct EditorLinkPiece {
  Bytes text;
  int cell = 0;
};

// What the visible window shows: the slice of the shown text (first byte 1-based), where the
// slice starts and where the caret stands, in pixels relative to the parent's client origin.
struct EditorSlice {
  int first = 1;
  Bytes text;
  int x = 0;
  int caretX = 0;
  std::vector<EditorLinkPiece> links;
};

using EditorKeyEvent = std::function<void(std::uint16_t& key, platform::ShiftState shift)>;

// One typed byte into the character being typed: a lead byte (0x80 and up) waits for its second
// byte; a whole pair is taken from BIG5 to GB unless the system is simplified. True when
// `pending` holds a whole character.
bool AssembleTypedChar(char ch, std::uint8_t& leadPending, Bytes& pending);

// The editing state of one input. Positions are byte counts of the shown text (Caret) and of
// Text (RawCaret); one byte is one cell of CharWidth pixels.
class EditorText {
 public:
  EditorText() = default;
  virtual ~EditorText() = default;

  void SetText(std::string_view s);
  void Clear();
  void SetAlignment(std::uint8_t a) { Alignment = a; }
  void SetFontSize(std::uint8_t kind);
  void SetMaxLength(std::int32_t n);
  void SetDigitsOnly(std::uint8_t flag) { DigitsOnly = flag; }
  // Inserts a six-byte marker (a zero byte and five link bytes) at the caret and steps over it.
  // Anything else is refused.
  void InsertLink(std::string_view marker);
  // A count byte, then the five link bytes of each link in order.
  Bytes GetLinkBytes() const;

  void KeyDown(std::uint16_t& key, platform::ShiftState shift);
  void CharInput(char ch);

  // The box in parent client coordinates and the caption's length in bytes; re-lays out.
  void SetGeometry(int left, int top, int width, int height, int captionBytes);
  virtual void UpdateLayout();
  // The box only, laid out by the next UpdateLayout.
  void SetBox(int left, int top, int width, int height, int captionBytes);
  // Where the caption is drawn (the widget's TextX and TextY).
  std::int32_t CaptionX() const { return captionX_; }
  std::int32_t CaptionY() const { return captionY_; }

  Bytes BuildDisplayText(std::string_view t);
  // Byte n (1-based) of the shown text is the last byte of its character.
  bool IsCharEnd(int n) const;
  int UnitBefore(int c);
  int UnitAfter(int c);
  int LeftEdgeColumn() const;
  int RightEdgeColumn() const;
  int EndColumn() const;
  int HomeColumn() const;

  // The text as shown: DisplayText while links are held, else Text.
  const Bytes& ShownText() const { return HasLinks ? DisplayText : Text; }
  EditorSlice VisibleSlice() const;
  // Turns the caret's blink phase once more than 250 ms have passed since the last turn.
  void StepBlink(std::uint32_t now);

  std::uint8_t LinkCount = 0;
  std::uint32_t BlinkTime = 0;
  std::int32_t DisplayLength = 0;
  std::int32_t TextLength = 0;
  std::int32_t Caret = 0;
  std::int32_t RawCaret = 0;
  std::int32_t CaretColumn = 0;
  std::int32_t TextStart = 0;
  std::int32_t TextTop = 0;
  std::int32_t MaxLength = 0;
  std::int32_t VisibleChars = 0;
  std::int32_t MinValue = 0;
  std::int32_t MaxValue = 0;
  std::uint8_t BlinkPhase = 0;
  std::uint8_t InsertMode = 1;
  std::uint8_t MaxLengthOn = 0;
  std::uint8_t LeadBytePending = 0;
  std::uint8_t Editable = 1;
  std::uint8_t HasLinks = 0;
  std::uint8_t CaretInLink = 0;
  std::uint8_t LinksAllowed = 1;
  Bytes Text;
  Bytes PendingChar;
  Bytes DisplayText;
  std::uint8_t Alignment = 0;
  std::uint8_t FontSizeKind = 0;
  std::uint8_t DigitsOnly = 0;
  EditorKeyEvent OnEnter;
  EditorKeyEvent OnTab;
  EditorKeyEvent OnPageUp;
  EditorKeyEvent OnPageDown;
  std::array<rItemFocus, kEditorMaxLinks> Links{};
  std::int32_t CharWidth = 8;
  std::int32_t CharHeight = 15;

 private:
  bool RightAligned() const { return Alignment == 2; }
  std::uint8_t ShownByte(int n) const;  // 1-based
  void RebuildShown();
  void SyncPlain();
  void RaiseLinksAllowedAfterRemoval();
  void ApplyDigitBounds();
  void DeleteUnitBefore();
  void DeleteUnitAfter();
  void MoveLeft();
  void MoveRight();
  void TypePending();

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int captionBytes_ = 0;
  std::int32_t captionX_ = 0;
  std::int32_t captionY_ = 0;
};

// Tqe_Editor: the toolkit's single-line text input widget. It draws its caption, the visible
// slice with the item links in yellow and the blinking caret, and takes keys and characters
// while it has the focus. The base of the password and plain editors.
class Tqe_Editor : public Tqe_GrBasic, public EditorText {
 public:
  Tqe_Editor();

  void Paint() override;
  // Nothing when hidden; else Paint, and the hit is the box (or the picture's opaque pixels).
  void PaintAndHitTest(PaintHandler& handler) override;
  void KeyDown(std::uint16_t& key, ShiftState shift) override { EditorText::KeyDown(key, shift); }
  virtual void CharInput(char ch) { EditorText::CharInput(ch); }
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void SetLeft(std::int32_t v);
  void SetTop(std::int32_t v);
  // Takes the widget's box and caption, lays the text out and sets TextX and TextY.
  void UpdateLayout() override;

  std::int32_t CaretPicture = -1;
};

// Lets windows read from a widget stream create their text-input children (child kind 2).
void RegisterEditorWidgetKind();

// The glyphs of a font size kind (0 small, 1 medium, 2 large) onto the game's back surface.
void DrawEditorGlyphs(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint16_t font,
                      std::uint16_t back, std::int32_t width, std::int32_t lineHeight,
                      std::string_view text);

}  // namespace xv
