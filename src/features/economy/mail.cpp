/*
 * Server messages are parsed into one of two TVex_Mail stores in the MailUnit returned by Mail():
 * ListMail for the headers of the mail list, ReadMail for the mail being read. The two windows
 * draw from those stores, and each window's destructor frees its own. A store must therefore be
 * filled before its window is built, and the reading window needs at least one mail in it. Replies
 * and new letters pass to the mail editor functions. The bird button on the control bar carries
 * the shared state: which mail window was opened last, and whether unread mail remains.
 */
#include "features/economy/mail.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "features/economy/economy_windows.h"
#include "features/economy/mail_archive.h"
#include "features/economy/mail_editor.h"
#include "features/economy/player_trade.h"
#include "messages/family_common.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/vex_list_box.h"
#include "ui/vex_editor.h"
#include "ui/vex_memo.h"
#include "ui/window_registry.h"
#include "windows/qe_talk_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kSystemMailed = "系统寄信给你"_gbk;
constexpr std::string_view kServiceGm = "客服中心 GM"_gbk;
constexpr std::string_view kMailedYou = "寄信给你"_gbk;
constexpr std::string_view kMailboxFull = "想寄信给你，但信箱已满"_gbk;
constexpr std::string_view kRead = "已读"_gbk;
constexpr std::string_view kUnread = "未读"_gbk;
constexpr std::string_view kServiceCentre = "客服中心"_gbk;
constexpr std::string_view kConfession = "情人节告白信"_gbk;

constexpr std::uint8_t kRequestFlag = 250, kFullFlag = 255;
// The 27 bytes kept of the old title and the three of "Re:" together fill the 30 bytes of a title
// field.
constexpr std::size_t kReplyTitleRoom = 27, kGoodsNameWidth = 25, kGoodsSenderRoom = 10;
constexpr std::size_t kListTitleRoom = 22, kListSenderRoom = 20, kReadWrap = 24;
// The highest and lowest tops of the two scroll thumbs. Converting thumb to row and row to thumb
// must use the same pair, or the thumb jumps when it is released.
constexpr std::int32_t kListThumbTop = 126, kListThumbBottom = 280, kReadThumbTop = 111, kReadThumbBottom = 233;

// Null while there is no control bar; the functions using it then do nothing or report 0.
Tqe_BirdButton* Bird() {
  Tqe_ControlForm* bar = ControlForm();
  return bar != nullptr ? bar->Bird : nullptr;
}

void SetAllRead(std::uint8_t value) {
  if (Tqe_BirdButton* bird = Bird()) bird->AllRead = value;
}

Bytes Censored(std::string_view text) { return CensorText(text); }

Bytes FirstBytes(std::string_view text, std::size_t room) { return Bytes(text.substr(0, std::min(room, text.size()))); }

template <typename W>
W& EnsureMailWindow(std::unique_ptr<W>& window) {
  // The constructor runs only when no window exists, so callers fill the rows or the text after
  // this call as well. The unit's pointer owns the window, and the menu handler is given a plain
  // pointer to it.
  if (!window) {
    window = std::make_unique<W>();
    window->SetVisible(true);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(window.get());
  }
  return *window;
}

void Focus(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && widget != nullptr) handler->SetFocusControl(widget);
}

Tqe_Button& MailButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                       std::string_view picture, bool lettered) {
  Tqe_Button& b = form.NewChild<Tqe_Button>();
  b.SetBounds(left, top, width, height);
  b.Picture = lettered ? LetteredPicture(picture) : MenuPicture(picture);
  return b;
}

Tqe_Label& MailLabel(Tqe_Form& form, std::int32_t left, std::int32_t top, std::uint16_t ink, std::uint16_t back) {
  Tqe_Label& l = form.NewChild<Tqe_Label>();
  l.SetPos(left, top);
  l.SetFontColor(ink);
  l.SetBackColor(back);
  return l;
}

// The blank-looking double-byte codes, in the table's order.
constexpr std::uint16_t kBlankLooking[] = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF, 0xA207, 0xA209, 0xA20A,
    0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E, 0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF,
    0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3, 0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20,
    0xFB58, 0xFCBB, 0xFCBC, 0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

}  // namespace

// Built at the first call and shared by the whole program.
MailUnit& Mail() {
  static MailUnit unit;
  return unit;
}

void DiscardMail() {
  // The windows go before the unit is reset, because the destructors of the list and reading
  // windows reach back into Mail() to free their stores.
  MailUnit& unit = Mail();
  DropEconomyWindow(unit.MailListWindow);
  DropEconomyWindow(unit.MailReadWindow);
  for (auto& editor : unit.Editors) DropEconomyWindow(editor);
  DropEconomyWindow(unit.FriendPicker);
  DropEconomyWindow(unit.ArchiveWindow);
  unit = MailUnit{};
}

// The states set here are 0 for a closed list, 1 for the list, 2 for the reading window and 3 for
// the editor. HandleMailList uses them to decide whether it may open the list.
std::uint8_t MailButtonState() {
  const Tqe_BirdButton* bird = Bird();
  return bird != nullptr ? bird->MailWindowState : 0;
}

void SetMailButtonState(std::uint8_t state) {
  if (Tqe_BirdButton* bird = Bird()) bird->MailWindowState = state;
}

// --- the mail records ---

void TVex_Mail::ClearMails() {
  // One index means the same mail in all four lists, so they are emptied together with Count.
  Senders.clear();
  Titles.clear();
  Bodies.clear();
  ReadFlags.clear();
  Count = 0;
}

// Takes one header off the front of `body`: a length n, n bytes of sender, the read flag and 30
// bytes of title. With n = 4 the flag is at 5, the title at 6..35, and 36 bytes are removed. In a
// cut header the missing flag counts as 0, unread, and the missing title stays empty.
void TVex_Mail::AddMailHeader(Bytes& body) {
  const auto c = static_cast<std::size_t>(Count);
  Senders.resize(c + 1);
  ReadFlags.resize(c + 1);
  Titles.resize(c + 1);
  Bodies.resize(std::max(Bodies.size(), c + 1));
  const std::size_t n = body.empty() ? 0 : static_cast<std::uint8_t>(body[0]);
  const std::string_view s(body);
  Senders[c] = Bytes(s.substr(std::min<std::size_t>(1, s.size()), n));
  ReadFlags[c] = n + 1 < s.size() ? static_cast<std::uint8_t>(s[n + 1]) : 0;
  if (ReadFlags[c] == 0) SetAllRead(0);
  if (n + 2 < s.size()) Titles[c] = Bytes(s.substr(n + 2, kMailTitleBytes));
  // Must come last, since `s` is a view into the same bytes. A non-empty body loses at least one
  // byte here, so the loop in HandleMailList ends.
  body.erase(0, std::min(body.size(), n + 2 + kMailTitleBytes));
  Count = static_cast<std::int32_t>(c + 1);
}

// Takes one mail with its text off the front of `body`: sender length n, sender, a length l, 30
// bytes of title, then the text. Because l covers title and text, l = 50 leaves 20 bytes of text;
// with n = 4 that text starts at 36 and 56 bytes are removed.
bool TVex_Mail::AddMailText(Bytes& body) {
  const std::string_view s(body);
  const std::size_t n = s.empty() ? 0 : static_cast<std::uint8_t>(s[0]);
  // Without the second length the mail can't be split up. The rest is dropped and the caller is
  // told to stop.
  if (n + 1 >= s.size()) {
    body.clear();
    return false;
  }
  const auto c = static_cast<std::size_t>(Count);
  Senders.resize(c + 1);
  Titles.resize(c + 1);
  Bodies.resize(c + 1);
  ReadFlags.resize(std::max(ReadFlags.size(), c + 1));
  Senders[c] = Bytes(s.substr(1, n));
  const std::size_t l = static_cast<std::uint8_t>(s[n + 1]);
  Titles[c] = n + 2 < s.size() ? Bytes(s.substr(n + 2, kMailTitleBytes)) : Bytes();
  const std::size_t bodyAt = n + 2 + kMailTitleBytes;
  Bodies[c] = l > kMailTitleBytes && bodyAt < s.size() ? Bytes(s.substr(bodyAt, l - kMailTitleBytes)) : Bytes();
  // A length below the title's 30 bytes still takes the title, so the next mail starts after it.
  body.erase(0, std::min(body.size(), n + 2 + std::max(l, kMailTitleBytes)));
  if (TVex_ReadMailForm* reader = Mail().MailReadWindow.get()) reader->TitleLabel->SetCaption(Titles[c]);
  Count = static_cast<std::int32_t>(c + 1);
  return true;
}

// An index out of range is ignored. The mails behind the deleted one move down by one, so several
// mails must be deleted from the highest index downwards.
void TVex_Mail::DeleteMail(std::int32_t index) {
  if (index < 0 || index >= Count) return;
  const auto at = static_cast<std::ptrdiff_t>(index);
  for (auto* list : {&Senders, &Titles, &Bodies})
    if (static_cast<std::int32_t>(list->size()) > index) list->erase(list->begin() + at);
  if (static_cast<std::int32_t>(ReadFlags.size()) > index) ReadFlags.erase(ReadFlags.begin() + at);
  --Count;
}

// --- texts ---

Bytes ReplyTitle(std::string_view title) { return "Re:" + FirstBytes(title, kReplyTitleRoom); }

// The name is padded to 25 bytes, so a 3-byte name gets 22 blanks; a longer one is not cut. A
// sender of 12 bytes shows its first 10 and "..", while one of exactly 10 stays whole.
Bytes ConsignedGoodsLine(std::string_view itemName, std::string_view sender) {
  Bytes line(itemName);
  if (line.size() < kGoodsNameWidth) line.append(kGoodsNameWidth - line.size(), ' ');
  if (sender.size() > kGoodsSenderRoom) return line + FirstBytes(sender, kGoodsSenderRoom) + "..";
  return line + Bytes(sender);
}

// --- the mail list window ---

TVex_ListMailForm::TVex_ListMailForm() {
  SetBounds(300, 60, 323, 186);
  Picture = LetteredPicture("bok015");
  TotalLabel = &MailLabel(*this, 77, 29, 0xF800, 0);
  UnreadLabel = &MailLabel(*this, 77, 59, 0xF800, 0);
  CloseButton = &MailButton(*this, 375, 20, 16, 16, "cls002", false);
  CloseButton->OnClick = [this] { CloseList(); };
  DeleteButton = &MailButton(*this, 180, 315, 48, 20, "bok010", true);
  DeleteButton->OnClick = [this] { DeleteChecked(); };
  WriteButton = &MailButton(*this, 251, 315, 48, 20, "bok011", true);
  WriteButton->OnClick = [this] { WriteNew(); };
  ReplyButton = &MailButton(*this, 109, 315, 48, 20, "bok009", true);
  ReplyButton->OnClick = [this] { ReplySelected(); };
  ListBox = &NewChild<TVex_ListBox>();
  ListBox->SetAutoSize(false);
  ListBox->SetBounds(39, 116, 323, 186);
  ListBox->SetFontColor(0xFFFF);
  ListBox->VisibleRows = kVisibleRows;
  // A mail is asked for by its row number alone, in one byte, so the rows must keep the order in
  // which the server sent the headers.
  ListBox->OnRequestMail = [](std::uint8_t index) {
    if (Tqe_MsgSender* s = EconomySender()) s->SendCmd58Bytes({index}, 0);
  };
  UpButton = &MailButton(*this, 362, 113, 12, 12, "bok003", false);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &MailButton(*this, 362, 292, 12, 12, "bok004", false);
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &NewChild<Tqe_ScrollButton>();
  Thumb->SetBounds(364, 116, 10, 10);
  Thumb->Picture = MenuPicture("bok005");
  Thumb->Orientation = 1;
  Thumb->SetMinPos(kListThumbTop);
  Thumb->SetMaxPos(kListThumbBottom);
  // Dragging changes the first row shown; releasing puts the thumb at the exact place for that
  // row.
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
}

// The headers live no longer than the window; the next list message or opening makes a new store.
TVex_ListMailForm::~TVex_ListMailForm() { Mail().ListMail.reset(); }

void TVex_ListMailForm::FillRows() {
  ListBox->Clear();
  // Starts from all read, and the first unread mail found below takes it back. With no store or no
  // mails the list is empty and both counts show 0.
  SetAllRead(1);
  const TVex_Mail* mails = Mail().ListMail.get();
  const std::int32_t total = mails != nullptr ? mails->Count : 0;
  std::int32_t unread = 0;
  for (std::int32_t i = 0; i < total; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool read = mails->ReadFlags[at] != 0;
    if (!read) {
      SetAllRead(0);
      ++unread;
    }
    ListBox->AddItem(" " + Bytes(read ? kRead : kUnread) + " " + Censored(FirstBytes(mails->Titles[at], kListTitleRoom)) +
                     "   " + Censored(FirstBytes(mails->Senders[at], kListSenderRoom)));
    // The mark belongs to the row of the same index; DeleteChecked takes the rows whose mark is
    // "1".
    ListBox->Marks.emplace_back("0");
  }
  TotalLabel->SetCaption(std::to_string(total));
  UnreadLabel->SetCaption(std::to_string(unread));
}

void TVex_ListMailForm::DeleteChecked() {
  std::vector<std::uint8_t> marked;
  // Indexes go out as single bytes, so marks past 255 are not collected for the request.
  for (std::size_t i = 0; i < ListBox->Marks.size() && i <= 0xFF; ++i)
    if (ListBox->Marks[i] == "1") marked.push_back(static_cast<std::uint8_t>(i));
  if (Tqe_MsgSender* s = EconomySender()) s->SendCmd66Bytes(marked, static_cast<int>(marked.size()) - 1);
  TVex_Mail* mails = Mail().ListMail.get();
  // Runs backwards because erasing shifts what follows. With rows 1 and 3 marked, erasing 1 first
  // would move mail 3 to index 2.
  for (std::size_t i = ListBox->Marks.size(); i-- > 0;) {
    if (ListBox->Marks[i] != "1") continue;
    ListBox->Marks.erase(ListBox->Marks.begin() + static_cast<std::ptrdiff_t>(i));
    if (mails != nullptr) mails->DeleteMail(static_cast<std::int32_t>(i));
  }
  // The list is rebuilt from the local store at once, without waiting for a reply.
  FillRows();
}

void TVex_ListMailForm::ReplySelected() {
  const TVex_Mail* mails = Mail().ListMail.get();
  const std::int32_t s = ListBox->ItemIndex;
  if (mails == nullptr || s < 0 || s >= mails->Count) return;
  const auto at = static_cast<std::size_t>(s);
  // The text is searched for anywhere in the sender, so a sender with a number or further words
  // after it also counts as customer service.
  if (std::string_view(mails->Senders[at]).find(kServiceCentre) != std::string_view::npos) Mail().ServiceLetter = true;
  TVex_EditMailForm& editor = OpenMailEditor(mails->Senders[at], ReplyTitle(mails->Titles[at]));
  editor.TitleInput->UpdateLayout();
  // A reply from the list starts at the recipient, one from the reading window at the body.
  Focus(editor.RecipientInput);
}

void TVex_ListMailForm::WriteNew() { OpenMailEditor({}, {}); }

void TVex_ListMailForm::CloseList() {
  SetMailButtonState(0);
  // The drop gives up the pointer that owns this window, so it stays the last step.
  DropEconomyWindow(Mail().MailListWindow);
}

void TVex_ListMailForm::ScrollUp() {
  if (ListBox->FirstRow >= 1) --ListBox->FirstRow;
  PlaceThumb();
}

void TVex_ListMailForm::ScrollDown() {
  // The last possible first row is the number of items less the visible ones. For a short list
  // that is zero or negative, and nothing scrolls.
  if (ListBox->FirstRow < static_cast<std::int32_t>(ListBox->Items.size()) - kVisibleRows) ++ListBox->FirstRow;
  PlaceThumb();
}

// Maps the thumb's 154 pixels of travel onto the rows that don't fit. With 20 such rows, a thumb
// at 203 is 77 pixels down and gives first row 77 * 20 / 154 = 10.
void TVex_ListMailForm::ThumbMoved() {
  const auto rows = static_cast<std::int32_t>(ListBox->Items.size());
  ListBox->FirstRow = rows > kVisibleRows ? (Thumb->Top - kListThumbTop) * (rows - kVisibleRows) / (kListThumbBottom - kListThumbTop) : 0;
}

// The reverse of ThumbMoved: first row 10 of 20 hidden rows puts the thumb back at 126 + 10 * 154
// / 20 = 203. When all rows fit, the test also avoids a division by zero and the thumb stays where
// it is.
void TVex_ListMailForm::PlaceThumb() {
  const auto rows = static_cast<std::int32_t>(ListBox->Items.size());
  if (rows > kVisibleRows)
    Thumb->SetTop(kListThumbTop + ListBox->FirstRow * (kListThumbBottom - kListThumbTop) / (rows - kVisibleRows));
}

// A background missing from the archives leaves the window undrawn rather than logging each frame.
void TVex_ListMailForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void TVex_ListMailForm::PaintAndHitTest(PaintHandler& handler) {
  // When PaintAndClaim refuses, the children are neither painted nor hit-tested.
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the reading window ---

TVex_ReadMailForm::TVex_ReadMailForm() {
  SetBounds(200, 60, 274, 315);
  Picture = LetteredPicture("bok006");
  // Needs ReadMail to exist and hold a mail; the at(0) calls below throw on an empty store.
  // HandleMailText tests the count before it builds the window.
  TVex_Mail& mails = *Mail().ReadMail;
  Tqe_Button& picture = MailButton(*this, 27, 30, 52, 80, "bok008", true);
  picture.SetEnabled(false);
  SenderLabel = &MailLabel(*this, 91, 31, 0xFFFF, 31);
  SenderLabel->SetCaption(MarkNameEdges(mails.Senders.at(0)));
  TitleLabel = &MailLabel(*this, 91, 63, 31, 0);
  TitleLabel->SetCaption(Censored(mails.Titles.at(0)));
  ReplyButton = &MailButton(*this, 79, 267, 48, 20, "bok001", true);
  ReplyButton->FontColor = 0xFFE0;
  ReplyButton->OnClick = [this] { Reply(); };
  CloseButton = &MailButton(*this, 148, 267, 48, 20, "bok002", true);
  CloseButton->FontColor = 0xFFE0;
  CloseButton->OnClick = [this] { CloseReader(); };
  Body = &NewChild<TVex_Memo>();
  Body->SetBounds(32, 101, 201, 153);
  Body->ReadOnly = 1;
  Body->SetVisible(true);
  Thumb = &AddVerticalThumb(
      *this, {235, kReadThumbTop, 12, 12, kReadThumbBottom}, MenuPicture("scr005"), [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  UpButton = &MailButton(*this, 234, 99, 12, 12, "bok003", false);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &MailButton(*this, 234, 245, 12, 12, "bok004", false);
  DownButton->OnClick = [this] { ScrollDown(); };
  mails.Bodies.at(0) = Censored(mails.Bodies[0]);
}

// Closing the reader frees the mail too, so references into ReadMail must not be kept past it.
TVex_ReadMailForm::~TVex_ReadMailForm() { Mail().ReadMail.reset(); }

void TVex_ReadMailForm::ScrollUp() {
  if (Body->FirstLine >= 1) {
    --Body->FirstLine;
    ++Body->CaretRow;
  }
  PlaceThumb();
}

void TVex_ReadMailForm::ScrollDown() {
  if (Body->FirstLine + Body->VisibleRows < static_cast<std::int32_t>(Body->Lines.size())) {
    ++Body->FirstLine;
    --Body->CaretRow;
  }
  PlaceThumb();
}

void ScrollMemoToThumb(TVex_Memo& body, const Tqe_ScrollButton& thumb, std::int32_t top, std::int32_t bottom) {
  const auto lines = static_cast<std::int32_t>(body.Lines.size());
  if (body.VisibleRows < lines) {
    const std::int32_t first = (thumb.Top - top) * (lines - body.VisibleRows) / (bottom - top);
    body.CaretRow = body.FirstLine + body.CaretRow - first;
    body.FirstLine = first;
  } else {
    body.FirstLine = 0;
  }
}

void TVex_ReadMailForm::ThumbMoved() { ScrollMemoToThumb(*Body, *Thumb, kReadThumbTop, kReadThumbBottom); }

void TVex_ReadMailForm::PlaceThumb() {
  if (Body == nullptr || Thumb == nullptr) return;
  const auto lines = static_cast<std::int32_t>(Body->Lines.size());
  // Refreshed even when the text is too short to scroll.
  BodyLineCount = lines;
  if (Body->VisibleRows < lines)
    Thumb->SetTop(kReadThumbTop + Body->FirstLine * (kReadThumbBottom - kReadThumbTop) / (lines - Body->VisibleRows));
}

// Kind 1 tests a single byte and ignores `second`. Kind 2 joins the two bytes, the first one high,
// so 0xA1 and 0x40 are looked up as 0xA140. Other kinds yield false.
bool TVex_ReadMailForm::IsBlankLooking(int kind, std::uint8_t first, std::uint8_t second) {
  if (kind == 1) return first == 0x00 || first == 0x20;
  const auto code = static_cast<std::uint16_t>(first << 8 | second);
  return kind == 2 && std::find(std::begin(kBlankLooking), std::end(kBlankLooking), code) != std::end(kBlankLooking);
}

// Makes a blank-looking first or last character of a sender's name visible, so that it can't pass
// for the same name without it. Blanks inside the name stay, and the length doesn't change: " ab"
// only has its first byte replaced by 0x0A.
Bytes TVex_ReadMailForm::MarkNameEdges(std::string_view name) {
  Bytes out(name);
  const std::size_t length = out.size();
  // The position p counts from 1. The walk must start at the front, because the second byte of a
  // pair can't be told from a single character when seen alone.
  for (std::size_t p = 1; p <= length;) {
    const auto byte = static_cast<std::uint8_t>(out[p - 1]);
    if (byte > 0x7F) {
      // A first byte of a pair with nothing after it spoils the name, and an empty one is
      // returned.
      if (p == length) return {};
      // A pair is at the end when it starts at length - 1: in a name of two pairs, 4 bytes long,
      // the tests fall on p = 1 and p = 3.
      if ((p == 1 || p == length - 1) && IsBlankLooking(2, byte, static_cast<std::uint8_t>(out[p]))) {
        out[p - 1] = '\xA1';
        out[p] = '\xB7';
      }
      p += 2;
    } else {
      if ((p == 1 || p == length) && IsBlankLooking(1, byte, 0)) out[p - 1] = '\x0A';
      p += 1;
    }
  }
  return out;
}

void TVex_ReadMailForm::Reply() {
  const TVex_Mail* mails = Mail().ReadMail.get();
  // An open window can be left with an emptied store when a text message brings no mail, so the
  // count is tested as well as the pointer.
  if (mails == nullptr || mails->Count < 1) return;
  // Copies, so nothing below depends on the store that goes with the reader.
  const Bytes sender = mails->Senders[0];
  const Bytes title = mails->Titles[0];
  // The title must begin with this text. A reply's title begins with "Re:", so an answer to such a
  // reply takes the ordinary path below.
  if (std::string_view(title).substr(0, kConfession.size()) == kConfession) {
    // The confession name list is asked for afresh with the board.
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->CheerList.clear();
    if (Tqe_MsgSender* s = EconomySender()) s->SendMailListRequest(1);
    TVex_EditMailForm& editor = OpenConfessionEditor();
    // Sender and title came in GBK: simplified mode gives them no BIG5-to-GB conversion.
    editor.RecipientInput->SetText(sender);
    // Recipient and title are fixed in a confession reply; just the body is left to write.
    editor.RecipientInput->Editable = 0;
    editor.TitleInput->SetText(ReplyTitle(title));
    editor.TitleInput->Editable = 0;
    CloseReader();
    return Focus(editor.Body);
  }
  if (std::string_view(sender).find(kServiceCentre) != std::string_view::npos) Mail().ServiceLetter = true;
  TVex_EditMailForm& editor = OpenMailEditor(sender, ReplyTitle(title));
  // The reader closes before the focus is set, so the editor has it at the end. After this call
  // only locals and the editor may be used, not this window's members.
  CloseReader();
  Focus(editor.Body);
}

void TVex_ReadMailForm::CloseReader() { DropEconomyWindow(Mail().MailReadWindow); }

void TVex_ReadMailForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void TVex_ReadMailForm::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the server's messages ---

void HandleMailList(Tqe_StageCtrl&, std::string_view body) {
  MailUnit& unit = Mail();
  if (!unit.ListMail) unit.ListMail = std::make_unique<TVex_Mail>();
  unit.ListMail->ClearMails();
  Bytes rest(body);
  while (!rest.empty()) unit.ListMail->AddMailHeader(rest);
  // In states 2 and 3 the player is reading or writing, so the list is not opened and does not
  // take the focus.
  const std::uint8_t state = MailButtonState();
  if (state == 2 || state == 3) {
    // An open list keeps no rows of the replaced mails: its indexes would ask for other mails.
    if (unit.MailListWindow) unit.MailListWindow->FillRows();
    return;
  }
  TVex_ListMailForm& window = EnsureMailWindow(unit.MailListWindow);
  window.FillRows();
  Focus(&window);
  SetMailButtonState(1);
}

void HandleMailText(Tqe_StageCtrl&, std::string_view body) {
  MailUnit& unit = Mail();
  if (!unit.ReadMail) unit.ReadMail = std::make_unique<TVex_Mail>();
  unit.ReadMail->ClearMails();
  Bytes rest(body);
  while (!rest.empty())
    if (!unit.ReadMail->AddMailText(rest)) return;
  // Without any mail no reading window opens.
  if (unit.ReadMail->Count < 1) {
    // With no reader open, nobody would free the emptied store later. An open reader keeps it and
    // frees it in its destructor.
    if (!unit.MailReadWindow) unit.ReadMail.reset();
    return;
  }
  // The store is complete by now, as the constructor requires. If the message held several mails,
  // the first one's text is shown.
  TVex_ReadMailForm& window = EnsureMailWindow(unit.MailReadWindow);
  window.Body->SetText(unit.ReadMail->Bodies[0]);
  window.BodyLineCount = window.Body->LineCount;
  Focus(&window);
  SetMailButtonState(2);
}

void HandleMailNotice(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t sender = in.DWord();
  const std::uint8_t flag = in.Byte();
  // This flag asks the client for a message and says nothing about mail, so it is answered before
  // the sender is looked at.
  if (flag == kRequestFlag) {
    ctrl.Commute().QueueMessage(std::string("\x24\x15", 2));
    return;
  }
  if (sender == kFirstServiceSender) AddStageNote(kSystemMailed, 0);
  // Numbers above the first service sender stand for the numbered service staff: the first plus 3
  // gives "客服中心 GM3寄信给你".
  if (sender > kFirstServiceSender)
    AddStageNote(Bytes(kServiceGm) + std::to_string(sender - kFirstServiceSender) + Bytes(kMailedYou), 0);
  Tqe_BirdButton* bird = Bird();
  // Sender 0 reports the state of the mailbox, and this is the one case that can also turn the
  // waiting sign off.
  if (sender == 0) {
    if (bird != nullptr) bird->SetMailWaiting(flag != 0);
  } else if (flag == kFullFlag) {
    if (const Bytes name = KnownPlayerName(sender); !name.empty()) AddStageNote(name + Bytes(kMailboxFull), 0);
  } else if (bird != nullptr) {
    bird->SetMailWaiting(true);
    bird->AllRead = 0;
  }
}

// --- wiring ---

void RegisterMailHandlers() {
  RegisterServerMessageHandler(62, HandleMailList);
  RegisterServerMessageHandler(63, HandleMailNotice);
  RegisterServerMessageHandler(70, HandleMailText);
  RegisterServerMessageHandler(152, HandleOrgMail);
}

void RegisterMailWindows() {
  RegisterWindowKind(RegisteredWindow::MailList, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                                  [](Tqe_GrBasic&, std::int32_t, std::int32_t) {
                                                    MailUnit& unit = Mail();
                                                    // Opening from the registry may come before any list
                                                    // message. An empty store is then made and the
                                                    // window shows no rows; otherwise the headers
                                                    // already held are shown again.
                                                    if (!unit.ListMail) unit.ListMail = std::make_unique<TVex_Mail>();
                                                    TVex_ListMailForm& window = EnsureMailWindow(unit.MailListWindow);
                                                    window.FillRows();
                                                    Focus(&window);
                                                    SetMailButtonState(1);
                                                  }});
  // The first argument 1 writes to customer service.
  RegisterWindowKind(RegisteredWindow::MailEditor, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                                    [](Tqe_GrBasic&, std::int32_t a, std::int32_t) {
                                                      // The cast turns the returned editor into nothing,
                                                      // as this function returns no value. This branch
                                                      // leaves before state 3 is set below.
                                                      if (a == 1) return static_cast<void>(OpenServiceMailEditor());
                                                      OpenMailEditor({}, {});
                                                      SetMailButtonState(3);
                                                    }});
}

void ConnectMailButton() {
  // The hooks find the sender when the button is used, so they can be connected before there is
  // one; a request without a sender does nothing.
  ControlFormHooks& hooks = ControlFormServices();
  hooks.requestMail = [] {
    if (Tqe_MsgSender* s = EconomySender()) s->SendBirdMessage();
  };
  hooks.openMailEditor = [] { OpenBirdMailEditor(); };
}

}  // namespace xv
