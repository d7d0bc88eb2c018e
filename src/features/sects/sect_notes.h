// TOds_MyFactionRecord: a player-founded sect's fifteen notes (191/27), a list of titles and the
// chosen note's text. The sect head names empty notes, writes their text in TOds_EditMemo and
// deletes notes; closing sends the changed notes in one request (161/25).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOds_Memo;
class TOds_ScrollBar;

class TOds_EditMemo : public Tqe_Form {
 public:
  static constexpr std::int32_t kMaxBytes = 100;

  TOds_EditMemo();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The text cut in lines of 29 or 30 bytes, the last one being edited, the editor modal.
  void LoadText(std::string_view text);
  // The memo's lines, each trimmed, joined and cut to 100 bytes.
  Bytes Text() const;
  void Confirm();
  void Cancel();

  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::int32_t FramePicture = -1;
  TOds_Memo* Memo = nullptr;
  bool Dragging = false;
  std::int32_t GrabX = 0, GrabY = 0;
};

class TOds_MyFactionRecord : public Tqe_Form {
 public:
  static constexpr std::size_t kNotes = 15, kNoteBytes = 117, kTitleBytes = 16;
  static constexpr std::int32_t kTitleRows = 10;

  TOds_MyFactionRecord();
  ~TOds_MyFactionRecord() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Fill(std::string_view body);
  void ParseNotes(std::string_view body);
  void SplitContent(std::string_view text);
  void OpenEditor();
  void TitleEntered(bool ok, std::string_view text);
  void DeleteConfirmed(bool ok);
  // The editor's OK: the selected note's content replaced.
  void ContentEdited(std::string_view text);
  // Entries (number, length, title padded to 16 + content) of the notes that differ from what
  // was received; a note emptied since goes out with a blank title.
  Bytes BuildChanges() const;
  void CloseWindow();
  // The received note k (1..15) as its text (title and content), empty for an empty slot.
  Bytes ReceivedText(std::size_t k) const;

  std::int32_t Selected = 0;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t FramePicture = -1, StripPicture = -1;
  TOds_ScrollBar* TitleBar = nullptr;
  std::unique_ptr<TOds_EditMemo> Editor;
  std::vector<Bytes> Titles, Contents;
  Bytes ShownTitle;
  std::vector<Bytes> ShownLines;
  Bytes Received = Bytes(kNotes * kNoteBytes, '\0');
  bool Editable = false;
};

// The lines of a text cut at `width` bytes, a double-byte character on the cut kept whole (so a
// line holds width or width + 1 bytes); cut only when the text has width + 2 bytes or more.
std::vector<Bytes> SplitNoteLines(std::string_view text, std::size_t width);

TOds_MyFactionRecord* SectNotesWindow();
TOds_MyFactionRecord& OpenSectNotesWindow();
void DestroySectNotesWindow();

}  // namespace xv
