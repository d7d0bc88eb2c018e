// The archive of the ten newest letters the player sent: a per-character file in "prlfile"
// (a 16-bit count, then per letter a 256-byte title and a 256-byte masked body, each a length
// byte and the text), appended by every sending and read by the editors' archive button into
// the archived-mail window, whose row click puts an old body back into the editor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_ScrollButton;
class TVex_EditMailForm;

inline constexpr std::size_t kArchiveLetters = 10;
inline constexpr std::size_t kArchiveField = 256;
inline constexpr std::size_t kArchiveRecord = 2 * kArchiveField;

struct ArchivedLetter {
  Bytes title;
  Bytes body;  // as stored (masked)
};

// "prlfile\xv" + the id in ten digits + "_mail.lst" (digits 11: the older name).
std::string MailArchiveName(std::int64_t characterId, int digits = 10);
// The whole records of an archive file, up to its count (the newest ten when it claims more).
std::vector<ArchivedLetter> ParseMailArchive(std::string_view file);
Bytes BuildMailArchive(const std::vector<ArchivedLetter>& letters);

// Appends the letter (title field, body) to the own character's archive; false when the file
// could not be read or written (the old archive stays as it was).
bool ArchiveMail(std::string_view title, std::string_view body);
// The editor's archive button: the archive read into the editor and the window opened for it
// (for none when the editor has lost its reference).
void LoadMailArchive(TVex_EditMailForm& editor);

class Tmir_MailListForm : public Tqe_Form {
 public:
  static constexpr int kRows = 12;
  Tmir_MailListForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Open(std::uint8_t ownerKind);
  void RowClick(std::int32_t x, std::int32_t y);
  void CloseArchive();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The editor this window serves (by its kind), or null.
  TVex_EditMailForm* Owner() const;

  std::int32_t TrackPicture = -1;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  std::int32_t RowTotal = 0;
  std::int32_t ScrollPos = 0;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::uint8_t OwnerKind = 0;
  std::int32_t LastIndex = -1;

 private:
  // The row (0-based) whose rectangle holds the screen point, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
};

}  // namespace xv
