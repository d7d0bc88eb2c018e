// Tqe_NoteForm2: the second message log in the lower right corner. It keeps the last 100 rows of
// the system texts of kinds 21..28, wrapped into rows of at most W - 4 bytes with continuation
// rows led by four blanks, scrolls with two buttons and a thumb, grows upward by its top edge, and
// has its own notice line (the confirmation of its clear button).
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "core/byte_string.h"
#include "screens/note_log.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

class Tqe_NoteForm2 : public Tqe_Form {
 public:
  static constexpr int kCapacity = 100;
  static constexpr std::int32_t kLeft = 548, kTop = 492, kWidth = 252, kHeight = 108;
  // The top edge is dragged between these screen rows; the bottom stays at the screen's.
  static constexpr std::int32_t kHighestTop = 402, kLowestTop = 492, kScreenBottom = 600;

  Tqe_NoteForm2();

  // The byte count of the next row of `text` for rows of at most `room` bytes: no double-byte
  // character is split.
  static std::size_t CutPoint(std::string_view text, std::size_t room);

  void AddLine(std::string_view text, std::uint8_t kind);
  void AddNoteLine(std::string_view text, std::uint8_t colour);
  void ClearLog();
  void ClearLogAndAnnounce();
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void PlaceThumb();
  void ThumbMoved();

  std::int32_t GetCursor() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;
  WidgetPoint GetClientOrigin() const override { return {Left, Top + BorderWidth}; }

  // Characters per row W and visible rows V.
  std::int32_t Columns() const { return (Width - 32) / 8; }
  std::int32_t VisibleRows = 4;
  std::deque<Bytes> Rows;
  std::deque<std::uint8_t> Kinds;
  std::int32_t FirstVisible = 0;
  NoticeLine Notice;
  bool Dragging = false;
  std::int32_t BackgroundPicture = -1;
  std::int32_t TrackPicture = -1;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* ScrollUpButton = nullptr;
  Tqe_Button* ScrollDownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;

 private:
  void AppendRow(Bytes row, std::uint8_t kind);
  void ApplyHeight();
  void DrawNotice();
  void DrawRows();
  bool OnEdge(std::int32_t x, std::int32_t y) const;
};

Tqe_NoteForm2* NoteForm2();
// Made with the world's windows right after the message window, added and shown.
Tqe_NoteForm2& CreateNoteForm2();
void DestroyNoteForm2();
// Shown unless the control bar keeps it hidden or the own character is on a battleground map.
void UpdateNoteForm2Visibility();
// The map change: on a battleground map the log hides, on leaving it shows again unless the
// control bar keeps it hidden.
void SetNoteForm2OnBattleground(bool on);
// The stage's second-log service and the control bar's hook of the log's top.
void ConnectNoteForm2Services();

}  // namespace xv
