// TOds_Memo: a multi-line text input whose lines are kept in a list, each at most WrapBytes
// bytes of GBK text. The line under the caret is edited in LineText and written back; typing past
// the end of a line breaks it as Enter would, and an insertion that makes a line too long
// re-flows the whole text, the caret keeping its character. Every caret step, deletion and split keeps double-byte characters
// whole.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class TOds_Memo : public Tqe_GrBasic {
 public:
  TOds_Memo();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void KeyDown(std::uint16_t& key, ShiftState shift) override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;

  void UpdateLayout();
  void SetFontSize(std::uint8_t kind);
  void SetMaxLength(std::int32_t n);
  // LineText := text and the caret to its end; Lines is not changed.
  void SetText(std::string_view text);
  // One byte of typed text.
  void CharInput(char code);
  // -1 re-flows the whole text; n >= 0 joins lines n and n + 1 and re-cuts them.
  void Rewrap(std::int32_t line);

  // Character tests on LineText, positions from 1.
  bool EndsCharAt(std::int32_t n) const;
  bool StartsCharAt(std::int32_t n) const;
  std::int32_t NextCharSize(std::int32_t pos) const;
  std::int32_t PrevCharSize(std::int32_t pos) const;
  std::int32_t CaretColumnAtEnd() const;
  // The line becomes the current one (LineText and LineLength from the list); owners that fill
  // Lines themselves choose the line the caret stands on.
  void LoadLine(std::int32_t line);

  std::uint32_t BlinkCount = 0;
  bool CaretOn = false;
  bool InsertMode = true;
  std::uint8_t Alignment = 0;
  std::uint8_t FontSizeKind = 0;
  Bytes LineText;
  std::int32_t LineLength = 0;
  std::int32_t CaretPos = 0;
  std::int32_t CurrentLine = 0;
  std::int32_t CaretColumn = 0;
  std::int32_t TextLeft = 0, TextTop = 0;
  std::int32_t TextX = 0, TextY = 0;
  std::int32_t MaxLength = 0;
  std::int32_t MaxLine = 0;
  bool MaxLengthOn = false;
  std::int32_t VisibleChars = 0;
  bool LeadPending = false;
  Bytes PendingChar;
  std::uint8_t DigitsOnly = 0;
  std::int32_t CaretPicture = -1;
  std::function<void(std::uint16_t& key, ShiftState shift)> OnEnter;
  std::uint8_t WrapBytes = 30;
  std::int32_t CharWidth = 8, LineHeight = 15;
  std::vector<Bytes> Lines{Bytes()};
  bool ReadOnly = false;
  std::int32_t TopLine = 0;
  std::uint16_t FontColor = 0xFFFF, BackColor = 0, InputColor = 0x07E0;

 private:
  void StoreLine();
  // The caret clamped into LineText: owners and re-flows may leave it past the line's end.
  void KeepCaretInLine();
  // The same, and the caret moved off the middle of a double-byte character onto its start: the
  // column kept from another line may fall inside one, and an edit there would split it.
  void KeepCaretOffTrailByte();
  // The caret as bytes of the whole text before it, and back: a re-flow moves line breaks, not
  // characters, so the caret keeps the character it stands before.
  std::int32_t CaretTextOffset() const;
  void PlaceCaretAtTextOffset(std::int32_t offset);
  // Removes the current (empty) line as Backspace and Delete do; at line 0 one empty line stays.
  void RemoveCurrentLine();
  // The piece of `text` that fits a line: character starts are walked while below WrapBytes.
  std::size_t PieceLength(std::string_view text) const;
};

}  // namespace xv
