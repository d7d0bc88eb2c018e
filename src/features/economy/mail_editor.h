// The mail writing window in its four kinds (an ordinary letter, also to customer service; a
// letter to the whole organisation; to the whole sect; a Valentine confession letter), told
// apart by the reference that holds it, with the sending (archive, composed text, request by
// kind) and the on-line friends picker that fills the recipients.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_ScrollButton;
class Tqe_StageCtrl;
class TVex_Editor;
class TVex_Memo;

inline constexpr std::size_t kMailRecipientBytes = 16;
inline constexpr std::size_t kMailRecipientsMost = 255;
inline constexpr std::size_t kMailNameLongest = 255;

class TVex_EditMailForm : public Tqe_Form {
 public:
  TVex_EditMailForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void ContentChanged() override { PlaceThumb(); }

  void SendMail();
  void CloseEditor();
  void FocusTitle();
  void FocusBody();
  void OpenFriendPicker();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The body's lines without their line ends, joined.
  Bytes BodyText() const;

  TVex_Editor* RecipientInput = nullptr;
  TVex_Editor* TitleInput = nullptr;
  Tqe_Button* SendButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TVex_Memo* Body = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  std::int32_t BodyLineCount = 0;
  Tqe_Button* FriendsButton = nullptr;
  std::uint8_t PickSense = 0;
  std::uint8_t ArchiveOpen = 0;
  std::uint8_t PickedRecipients = 0;
  std::int32_t ArchivePicture = -1;
  Tqe_Button* ArchiveButton = nullptr;
  std::uint16_t ArchiveCount = 0;
  std::vector<Bytes> ArchiveTitles;
  std::vector<Bytes> ArchiveBodies;
};

class Tmir_FriListForm : public Tqe_Form {
 public:
  static constexpr int kRows = 12;
  Tmir_FriListForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Fill();
  void RowClick(std::int32_t x, std::int32_t y);
  void CloseFriends();
  // The picked text without the entry "name," (whole entries only, first match).
  static Bytes RemoveName(std::string_view text, std::string_view name);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  std::int32_t TrackPicture = -1;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  std::int32_t Total = 0;
  std::int32_t SelectedIndex = -1;
  std::int32_t FirstRow = 0;
  std::int32_t DrawnRows = 0;
  std::int32_t ScrollPos = 0;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::vector<Bytes> Names;

 private:
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
};

// The recipients of a picked text: every run ended by "," (text after the last one ignored),
// empty runs too, at most 255 (the count is one byte).
std::vector<Bytes> PickedNames(std::string_view text);
// The recipients block of 0x37 0xFF: a count byte, then per name a length byte and its bytes.
Bytes RecipientsBlock(const std::vector<Bytes>& names);

// The openers of the four kinds (each reuses its editor when it is open).
TVex_EditMailForm& OpenBirdMailEditor();
TVex_EditMailForm& OpenServiceMailEditor();
TVex_EditMailForm& OpenOrgMailEditor();
// The sect's mail editor ("全门派人员"), for the answer to the sect-mail question.
TVex_EditMailForm& OpenSectMailEditor();
TVex_EditMailForm& OpenConfessionEditor();

// What the editor reaches beyond the mail: the confession board's test whether the confessor
// already has a reply from the own character on the board (none known: no).
struct MailEditorLinks {
  std::function<bool(std::string_view confessor, std::string_view target)> confessionAnswered;
};
MailEditorLinks& MailEditorLinkSet();

// 152: the organisation mail's offer (1), its refusal (2) and its result (3).
void HandleOrgMail(Tqe_StageCtrl& ctrl, std::string_view body);

}  // namespace xv
