// Mail between players: the TVex_Mail records of the mailbox list (message 62) and of the mails
// read (message 70), the mail list and reading windows and the new-mail notice (63). The mail button of the control bar
// carries the windows' state: 0 idle, 1 list shown, 2 a mail shown, 3 an editor open.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Label;
class Tqe_ScrollButton;
class Tqe_StageCtrl;
class TVex_ListBox;
class TVex_Memo;
class TVex_EditMailForm;
class Tmir_FriListForm;
class Tmir_MailListForm;

inline constexpr std::size_t kMailTitleBytes = 30;
inline constexpr std::uint32_t kFirstServiceSender = 100000000;

class TVex_Mail {
 public:
  void ClearMails();
  // One message-62 header taken off the front of `body` and appended.
  void AddMailHeader(Bytes& body);
  // One message-70 mail taken off the front of `body` and appended; false (nothing appended)
  // when its length byte lies past the end.
  bool AddMailText(Bytes& body);
  void DeleteMail(std::int32_t index);

  std::vector<Bytes> Senders;
  std::vector<Bytes> Titles;
  std::vector<Bytes> Bodies;
  std::vector<std::uint8_t> ReadFlags;
  std::int32_t Count = 0;
};

class TVex_ListMailForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kVisibleRows = 8;
  TVex_ListMailForm();
  ~TVex_ListMailForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void FillRows();
  void DeleteChecked();
  void ReplySelected();
  void WriteNew();
  void CloseList();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  Tqe_Label* TotalLabel = nullptr;
  Tqe_Label* UnreadLabel = nullptr;
  Tqe_Button* DeleteButton = nullptr;
  Tqe_Button* ReplyButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* WriteButton = nullptr;
  TVex_ListBox* ListBox = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
};

class TVex_ReadMailForm : public Tqe_Form {
 public:
  // Entry 0 of the read mails must exist.
  TVex_ReadMailForm();
  ~TVex_ReadMailForm() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void Reply();
  void CloseReader();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  // Leaves the thumb where it is while every line is shown.
  void PlaceThumb();
  void ContentChanged() override { PlaceThumb(); }
  // The name with a blank-looking first or last character made visible ("·" for a double-byte
  // one, a line feed for a space or NUL byte); empty when the name ends inside a character.
  static Bytes MarkNameEdges(std::string_view name);
  // Kind 1: a blank single byte (0x00, 0x20); kind 2: one of the 60 blank-looking double-byte codes.
  static bool IsBlankLooking(int kind, std::uint8_t first, std::uint8_t second);

  Tqe_Label* SenderLabel = nullptr;
  Tqe_Label* TitleLabel = nullptr;
  Tqe_Button* ReplyButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TVex_Memo* Body = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  std::int32_t BodyLineCount = 0;
};

struct MailUnit {
  std::unique_ptr<TVex_Mail> ListMail;
  std::unique_ptr<TVex_Mail> ReadMail;
  std::unique_ptr<TVex_ListMailForm> MailListWindow;
  std::unique_ptr<TVex_ReadMailForm> MailReadWindow;
  // The editors by kind (1 ordinary, 2 organisation, 3 sect, 4 confession); closing any editor
  // clears all four, while the editors themselves stay open until their own close.
  TVex_EditMailForm* MailEditor = nullptr;
  TVex_EditMailForm* OrgMailEditor = nullptr;
  TVex_EditMailForm* SectMailEditor = nullptr;
  TVex_EditMailForm* ConfessionEditor = nullptr;
  std::vector<std::unique_ptr<TVex_EditMailForm>> Editors;
  std::unique_ptr<Tmir_FriListForm> FriendPicker;
  std::unique_ptr<Tmir_MailListForm> ArchiveWindow;
  // The names picked in the friends picker, each followed by ","; the picker's marks.
  Bytes PickedRecipients;
  std::vector<std::uint8_t> FriendMarks;
  Bytes PickedArchiveBody;
  // The command menu's customer-service flag: a reply to a "客服中心" sender is sent as a
  // customer-service letter; cleared when the editor closes.
  bool ServiceLetter = false;
};
MailUnit& Mail();
void DiscardMail();

// The control bar's mail button state (0 without a control bar).
std::uint8_t MailButtonState();
void SetMailButtonState(std::uint8_t state);

// The reply title: "Re:" and at most 27 bytes of the title.
Bytes ReplyTitle(std::string_view title);
// A mail body scrolled to where its vertical thumb (travelling from top to bottom) stands; the
// caret keeps its line. With every line shown the first line is 0.
void ScrollMemoToThumb(TVex_Memo& body, const Tqe_ScrollButton& thumb, std::int32_t top, std::int32_t bottom);
// The consigned-goods line of message 73: the item name padded to 25 bytes, the sender cut to
// 10 bytes and ".." when longer.
Bytes ConsignedGoodsLine(std::string_view itemName, std::string_view sender);
// Opens the ordinary editor (made when missing) with a recipient and a title, its body emptied.
TVex_EditMailForm& OpenMailEditor(std::string_view recipient, std::string_view title);

void HandleMailList(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleMailNotice(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleMailText(Tqe_StageCtrl& ctrl, std::string_view body);

// 62, 63, 70 and 152 into the dispatcher's table.
void RegisterMailHandlers();
// The registry's MailList and MailEditor rows.
void RegisterMailWindows();
// The mail button's requests (the waiting mail fetched, the editor opened).
void ConnectMailButton();

}  // namespace xv
