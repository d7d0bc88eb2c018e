/*
 * Shows the letter window, lets the player fill it in and turns its contents into the server
 * request that fits the letter's kind. The openers create or reuse a window through a reference in
 * the shared unit returned by Mail(), and SendMail later reads those references and the
 * ServiceLetter flag to choose the request. The friends picker works on the same unit: a click on
 * a row changes the unit's picked text, which then goes into the ordinary editor's recipient box.
 * CloseEditor resets this shared state, and HandleOrgMail opens the organisation editor or posts a
 * note when the server answers.
 */
#include "features/economy/mail_editor.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/date_time.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "features/economy/economy_windows.h"
#include "features/economy/mail.h"
#include "features/economy/mail_archive.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/vex_editor.h"
#include "ui/vex_memo.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kNoTitle = "无标题"_gbk;
constexpr std::string_view kEditServiceCentre = "客服中心"_gbk;
constexpr std::string_view kWholeOrg = "全组织人员"_gbk;
constexpr std::string_view kWholeSect = "全门派人员"_gbk;
constexpr std::string_view kConfessionTitle = "情人节告白信"_gbk;
constexpr std::string_view kConfessionRefused = "您的条件不符合，请参考月老的刊登告白教学。"_gbk;
constexpr std::string_view kFriendsTitle = "线上好友"_gbk;
constexpr std::string_view kNameHeader = "姓名"_gbk;
constexpr std::string_view kOrgMailCost = "寄信给全组织人员，共需花费："_gbk;
constexpr std::string_view kOrgShort = "组织里的钱不够，需花费："_gbk;
constexpr std::string_view kOrgSent = "已经成功寄给"_gbk;
constexpr std::string_view kPeople = "人"_gbk;

// The reply prefix is 15 bytes: "Re:" takes 3 and the six GBK characters of kConfessionTitle take
// 2 each, so 12 more. SendMail compares exactly this many bytes, so another title text needs
// another length here.
constexpr std::size_t kTitleField = 30, kConfessionReplyBytes = 15;
constexpr std::uint16_t kConfessionItem = 37280;
constexpr std::uint32_t kConfessionMoney = 100000;
constexpr int kSectMailSubCode = 14;
// Limits for the top edge of the 12-pixel body thumb. They fit the arrow buttons: the upper one
// spans 99 to 111, and a thumb at 233 ends at 245, where the lower one starts.
constexpr std::int32_t kBodyThumbTop = 111, kBodyThumbBottom = 233;
constexpr std::int32_t kFriendThumbTop = 78;

TVex_Editor& EditorInput(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t maxLength) {
  TVex_Editor& e = form.NewChild<TVex_Editor>();
  e.SetBounds(left, top, width, 20);
  e.SetMaxLength(maxLength);
  e.FontColor = 31;
  e.BackColor = 0;
  return e;
}

void FocusEditorWidget(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && widget != nullptr) handler->SetFocusControl(widget);
}

// The editor of a kind's reference, made and shown when it is not set.
TVex_EditMailForm& EnsureEditor(TVex_EditMailForm*& reference) {
  // The parameter is a reference to the pointer inside the unit, so setting it here is what later
  // tells SendMail which kind is open. The unit's Editors list owns the window. The raw pointer
  // survives growth of that list, because only the unique_ptrs move and not the windows.
  MailUnit& unit = Mail();
  if (reference == nullptr) {
    unit.Editors.push_back(std::make_unique<TVex_EditMailForm>());
    reference = unit.Editors.back().get();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(reference);
  }
  reference->SetVisible(true);
  return *reference;
}

// A recipient fixed by the kind: shown, never typed.
void FixRecipient(TVex_EditMailForm& editor, std::string_view text, bool disable) {
  editor.RecipientInput->SetText(text);
  editor.RecipientInput->Editable = 0;
  if (disable) editor.RecipientInput->SetEnabled(false);
}

// Does nothing when there is no sender. SendMail gets no result from it and closes the editor in
// either case.
void Send(const std::function<void(Tqe_MsgSender&)>& send) {
  if (Tqe_MsgSender* s = EconomySender()) send(*s);
}

}  // namespace

// One shared set of links for the whole program. Until someone fills in confessionAnswered it is
// an empty function, so SendMail tests it before the call and takes an empty one as "not
// answered".
MailEditorLinks& MailEditorLinkSet() {
  static MailEditorLinks links;
  return links;
}

// Reads the format that the friends picker writes, where every name is followed by a comma.
// "Ann,Bob," gives Ann and Bob, while "Ann,Bob" gives Ann alone, since the search finds no comma
// after Bob and the loop stops.
std::vector<Bytes> PickedNames(std::string_view text) {
  std::vector<Bytes> names;
  for (std::size_t at = 0; at < text.size() && names.size() < kMailRecipientsMost;) {
    const std::size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) break;
    // A name's length is one byte: a run longer than that cannot go out whole.
    names.emplace_back(text.substr(at, std::min(comma - at, kMailNameLongest)));
    at = comma + 1;
  }
  return names;
}

// {"Ann", "Bob"} becomes the bytes 2, 3, "Ann", 3, "Bob"; an empty list becomes a single 0 byte.
// The masks lose nothing for SendMail's lists, which hold at most 255 names of at most 255 bytes.
// A longer list would need its own cap first, or the count would wrap.
Bytes RecipientsBlock(const std::vector<Bytes>& names) {
  Bytes block(1, static_cast<char>(names.size() & 0xFF));
  for (const Bytes& n : names) block += static_cast<char>(n.size() & 0xFF) + n;
  return block;
}

// --- the editor ---

TVex_EditMailForm::TVex_EditMailForm() {
  SetBounds(400, 60, 274, 315);
  Picture = LetteredPicture("bok006");
  ArchivePicture = MenuPicture("rea002");
  RecipientInput = &EditorInput(*this, 89, 31, 128, static_cast<std::int32_t>(kMailRecipientBytes));
  // Enter walks through the form: from the recipient to the title, and from the title to the body.
  RecipientInput->OnEnter = [this](std::uint16_t&, ShiftState) { FocusTitle(); };
  TitleInput = &EditorInput(*this, 89, 63, 155, static_cast<std::int32_t>(kTitleField));
  TitleInput->OnEnter = [this](std::uint16_t&, ShiftState) { FocusBody(); };
  FriendsButton = &AddPictureButton(*this, 221, 32, 24, 24, MenuPicture("scr003"));
  FriendsButton->OnClick = [this] { OpenFriendPicker(); };
  ArchiveButton = &AddPictureButton(*this, 181, 267, 48, 20, LetteredPicture("rea001"));
  ArchiveButton->OnClick = [this] { LoadMailArchive(*this); };
  SendButton = &AddPictureButton(*this, 45, 267, 48, 20, LetteredPicture("bok007"));
  SendButton->FontColor = 0xFFE0;
  SendButton->OnClick = [this] { SendMail(); };
  CloseButton = &AddPictureButton(*this, 113, 267, 48, 20, LetteredPicture("bok002"));
  CloseButton->FontColor = 0xFFE0;
  CloseButton->OnClick = [this] { CloseEditor(); };
  Body = &NewChild<TVex_Memo>();
  Body->SetBounds(32, 101, 201, 153);
  Body->SetVisible(true);
  // The two callbacks work in opposite directions: ThumbMoved derives the first visible line from
  // the thumb, PlaceThumb derives the thumb from the first visible line.
  Thumb = &AddVerticalThumb(
      *this, {235, kBodyThumbTop, 12, 12, kBodyThumbBottom}, MenuPicture("bok005"), [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  UpButton = &AddPictureButton(*this, 234, 99, 12, 12, MenuPicture("bok003"));
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddPictureButton(*this, 234, 245, 12, 12, MenuPicture("bok004"));
  DownButton->OnClick = [this] { ScrollDown(); };
}

void TVex_EditMailForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (ArchivePicture >= 0) DrawMenuPicture(ArchivePicture, Left + 18, Top + 255, true);
}

void TVex_EditMailForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

void TVex_EditMailForm::FocusTitle() { FocusEditorWidget(TitleInput); }
void TVex_EditMailForm::FocusBody() { FocusEditorWidget(Body); }

Bytes TVex_EditMailForm::BodyText() const {
  Bytes text;
  // Cuts exactly one byte, the line end, off each non-empty line. The lines are joined with
  // nothing in between, so the letter carries no mark of where they broke.
  for (const Bytes& line : Body->Lines)
    if (!line.empty()) text += line.substr(0, line.size() - 1);
  return text;
}

// Works in a fixed order: compose the title and body, archive them, build the text and recipients,
// send by kind, close. The kind comes from the unit's references and not from this window, so the
// order of the tests below decides when more than one is set.
void TVex_EditMailForm::SendMail() {
  MailUnit& unit = Mail();
  unit.PickedRecipients.clear();
  // The stock title is held in GBK, so simplified mode gives it no BIG5-to-GB conversion.
  Bytes title = TitleInput->Text.empty() ? Bytes(kNoTitle) : TitleInput->Text;
  // The title fills a field of fixed width, so the body starts at byte 30 of the joined text. The
  // stock title is 6 bytes in GBK and gets 24 spaces.
  if (title.size() < kTitleField) title.append(kTitleField - title.size(), ' ');
  const Bytes body = BodyText();
  // A letter that cannot be archived is not sent; the editor stays open.
  if (!ArchiveMail(title, body)) return;
  // The word filter runs over the title and body only; the time is added afterwards and stays as
  // formatted. The archive above received the text before filtering.
  const Bytes text = CensorText(title + body + " ") + "  " + DateTimeToGbText(NowDateTime()) + " ";
  std::vector<Bytes> recipients;
  const Bytes& typed = RecipientInput->Text;
  // Without the picker the box holds one typed name, which needs no comma and is cut to the 255
  // bytes its length byte can express. Once OpenFriendPicker has set PickedRecipients to 1, the
  // box is read as a comma-ended list instead. An empty box in that mode leaves the list empty,
  // and the block is then just a 0 count.
  if (PickedRecipients == 0 && PickSense == 0)
    recipients.push_back(typed.substr(0, kMailNameLongest));
  else if (PickedRecipients == 1 && !typed.empty())
    recipients = PickedNames(typed);
  const Bytes block = RecipientsBlock(recipients);
  const auto sendLetter = [&] { Send([&](Tqe_MsgSender& s) { s.SendMailArchive(block, text); }); };
  // The organisation and sect letters carry no recipient block, as the request itself names the
  // audience. The same goes for the service letter, which shares the MailEditor reference with
  // ordinary mail and is told apart by the flag alone.
  if (unit.OrgMailEditor != nullptr) {
    Send([&](Tqe_MsgSender& s) { s.SendCmd85(text); });
  } else if (unit.SectMailEditor != nullptr) {
    Send([&](Tqe_MsgSender& s) { s.SendFactionCommand(kSectMailSubCode, text); });
  } else if (unit.ServiceLetter) {
    Send([&](Tqe_MsgSender& s) { s.SendServiceMail(text); });
    unit.ServiceLetter = false;
  } else if (unit.ConfessionEditor != nullptr) {
    const Bytes replyTitle = "Re:" + Bytes(kConfessionTitle);
    // A title that begins with "Re:" and the confession title marks an answer to a confession;
    // another title here means a new confession, which has conditions to meet.
    if (TitleInput->Text.substr(0, kConfessionReplyBytes) == replyTitle) {
      const Tqe_Role* role = Role();
      const auto& answered = MailEditorLinkSet().confessionAnswered;
      // The answer counts as already on the board only if the link, the role and a recipient all
      // exist and the link says so. Otherwise notice 2 goes out before the letter. The letter
      // itself is sent in both cases.
      const bool onBoard = answered && role != nullptr && !recipients.empty() && answered(recipients[0], role->GetName());
      if (!onBoard) Send([](Tqe_MsgSender& s) { s.SendMailArchiveNotice(2); });
      sendLetter();
    } else {
      const Tqe_Role* role = Role();
      // The tests run left to right, so the null test must stay first. On money, 99999 is refused
      // and 100000 passes. A refusal posts the note and closes the editor without sending,
      // although the letter has passed the archive step by then.
      if (role == nullptr || role->CompareItemCount(kConfessionItem, 1, 1) || role->Money < kConfessionMoney) {
        AddStageNote(kConfessionRefused, 0);
        return CloseEditor();
      }
      Send([](Tqe_MsgSender& s) { s.SendMailArchiveNotice(1); });
      sendLetter();
    }
  } else {
    sendLetter();
  }
  CloseEditor();
}

// Ends the letter whether it was sent or abandoned. The child widgets are cleared first, because
// after the drop below this window may no longer be used; the rest touches only the unit.
void TVex_EditMailForm::CloseEditor() {
  MailUnit& unit = Mail();
  unit.PickedRecipients.clear();
  RecipientInput->Clear();
  Body->Clear();
  for (auto& editor : unit.Editors)
    if (editor.get() == this) DropEconomyWindow(editor);
  // The emptied entry is removed after the loop, since erasing inside it would invalidate the
  // iteration.
  std::erase_if(unit.Editors, [](const auto& editor) { return editor == nullptr; });
  // All four references are cleared, not just the one that led to this window. A friends picker
  // still open therefore finds no ordinary editor and stops filling in names.
  unit.MailEditor = unit.OrgMailEditor = unit.SectMailEditor = unit.ConfessionEditor = nullptr;
  // State 3 is what the bird, organisation and sect openers set. Any other state belongs to
  // someone else and is left alone.
  if (MailButtonState() == 3) SetMailButtonState(0);
  unit.ServiceLetter = false;
}

void TVex_EditMailForm::OpenFriendPicker() {
  MailUnit& unit = Mail();
  // The organisation and sect letters have a fixed audience, and a confession takes a typed name,
  // so these kinds get no picker.
  if (unit.OrgMailEditor != nullptr || unit.SectMailEditor != nullptr || unit.ConfessionEditor != nullptr) return;
  RecipientInput->Editable = 0;
  PickedRecipients = 1;
  // The sense flips at each opening: 1 the first time, 0 the second. The new picker's marks start
  // at 0 and a click turns one to 1, so with sense 1 the first click on a row adds the name, and
  // with sense 0 it removes it. The picked text itself is kept between openings.
  PickSense = static_cast<std::uint8_t>(1 - PickSense);
  DropEconomyWindow(unit.FriendPicker);
  unit.FriendPicker = std::make_unique<Tmir_FriListForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.FriendPicker.get());
  // Fill comes after AddWindow because it asks the menu handler to focus this window and make it
  // modal.
  unit.FriendPicker->Fill();
}

void TVex_EditMailForm::ScrollUp() {
  if (Body->FirstLine > 0) {
    --Body->FirstLine;
    ++Body->CaretRow;
  }
  PlaceThumb();
}

void TVex_EditMailForm::ScrollDown() {
  // The last allowed first line is the line count less the visible rows. A text that fits the view
  // gives zero or less, so it does not scroll.
  if (Body->FirstLine < static_cast<std::int32_t>(Body->Lines.size()) - Body->VisibleRows) {
    ++Body->FirstLine;
    --Body->CaretRow;
  }
  PlaceThumb();
}

void TVex_EditMailForm::ThumbMoved() { ScrollMemoToThumb(*Body, *Thumb, kBodyThumbTop, kBodyThumbBottom); }

void TVex_EditMailForm::PlaceThumb() {
  const auto lines = static_cast<std::int32_t>(Body->Lines.size());
  BodyLineCount = lines;
  if (Body->VisibleRows >= lines)
    Thumb->SetTop(kBodyThumbTop);
  else
    Thumb->SetTop(kBodyThumbTop + Body->FirstLine * (kBodyThumbBottom - kBodyThumbTop) / (lines - Body->VisibleRows));
}

// --- the openers ---

TVex_EditMailForm& OpenMailEditor(std::string_view recipient, std::string_view title) {
  TVex_EditMailForm& editor = EnsureEditor(Mail().MailEditor);
  editor.Body->Clear();
  editor.RecipientInput->SetText(recipient);
  editor.TitleInput->SetText(title);
  // With the recipient already given, as for an answer, typing can start in the body; without one
  // the recipient box comes first.
  FocusEditorWidget(recipient.empty() ? static_cast<Tqe_GrBasic*>(editor.RecipientInput) : editor.Body);
  return editor;
}

TVex_EditMailForm& OpenBirdMailEditor() {
  TVex_EditMailForm& editor = EnsureEditor(Mail().MailEditor);
  editor.RecipientInput->Clear();
  editor.TitleInput->Clear();
  FocusEditorWidget(editor.RecipientInput);
  SetMailButtonState(3);
  return editor;
}

TVex_EditMailForm& OpenServiceMailEditor() {
  TVex_EditMailForm& editor = EnsureEditor(Mail().MailEditor);
  FixRecipient(editor, kEditServiceCentre, false);
  editor.TitleInput->Clear();
  editor.FriendsButton->SetEnabled(false);
  editor.ArchiveButton->SetEnabled(false);
  // Without this flag SendMail would treat the letter as ordinary mail and send it to the text
  // shown in the recipient box.
  Mail().ServiceLetter = true;
  // The command menu's entry leaves the bird button's state alone (only the bird's own editor,
  // the organisation's and the sect's set it).
  FocusEditorWidget(editor.TitleInput);
  return editor;
}

TVex_EditMailForm& OpenOrgMailEditor() {
  TVex_EditMailForm& editor = EnsureEditor(Mail().OrgMailEditor);
  editor.Body->Clear();
  FixRecipient(editor, kWholeOrg, true);
  editor.TitleInput->Clear();
  editor.TitleInput->UpdateLayout();
  FocusEditorWidget(editor.TitleInput);
  SetMailButtonState(3);
  return editor;
}

TVex_EditMailForm& OpenSectMailEditor() {
  TVex_EditMailForm& editor = EnsureEditor(Mail().SectMailEditor);
  editor.Body->Clear();
  FixRecipient(editor, kWholeSect, true);
  editor.TitleInput->Clear();
  editor.TitleInput->UpdateLayout();
  FocusEditorWidget(editor.TitleInput);
  SetMailButtonState(3);
  return editor;
}

TVex_EditMailForm& OpenConfessionEditor() {
  TVex_EditMailForm& editor = EnsureEditor(Mail().ConfessionEditor);
  editor.RecipientInput->Clear();
  editor.TitleInput->SetText(kConfessionTitle);
  // The locked title keeps the letter on SendMail's path for a new confession, since it does not
  // begin with "Re:".
  editor.TitleInput->Editable = 0;
  FocusEditorWidget(editor.RecipientInput);
  return editor;
}

void HandleOrgMail(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sub = in.Byte();
  // The number is read before the subcode is known because all three answers carry it: a cost for
  // 1 and 2, a count of people for 3.
  const auto value = static_cast<std::int32_t>(in.DWord());
  switch (sub) {
    case 1:
      OpenOrgMailEditor();
      AddStageNote(Bytes(kOrgMailCost) + std::to_string(value), 0);
      return;
    case 2:
      AddStageNote(Bytes(kOrgShort) + std::to_string(value), 0);
      // A refusal opens no editor, so the button is released here instead of in CloseEditor.
      if (MailButtonState() == 3) SetMailButtonState(0);
      return;
    case 3: AddStageNote(Bytes(kOrgSent) + std::to_string(value) + Bytes(kPeople), 0); return;
    default: return;
  }
}

// --- the friends picker ---

Tmir_FriListForm::Tmir_FriListForm() {
  // The bounds come first because the lower button and the thumb's limit are derived from Height:
  // with 350 they lie at 318 and 300.
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  Mail().FriendMarks.clear();
  TrackPicture = MenuPicture("scr004");
  Picture = MenuPicture("add010");
  CloseButton = &AddPictureButton(*this, 223, 5, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { CloseFriends(); };
  UpButton = &AddPictureButton(*this, 230, 60, 12, 12, MenuPicture("scr007"));
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddPictureButton(*this, 230, Height - 32, 12, 12, MenuPicture("scr008"));
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &AddVerticalThumb(
      *this, {231, kFriendThumbTop, 10, 10, Height - 50}, MenuPicture("scr005"), [this] { ThumbMoved(); },
      [this] { PlaceThumb(); });
  LoadBorderStyle2();
}

void Tmir_FriListForm::Fill() {
  const Tqe_GameSet* settings = GameSet();
  Names = settings != nullptr ? settings->FriendNames : std::vector<Bytes>{};
  // RowClick needs a mark for every name, so the marks are sized together with the list and all
  // start at 0.
  Mail().FriendMarks.assign(Names.size(), 0);
  Total = static_cast<std::int32_t>(Names.size());
  // Five friends give five drawn rows and no scrolling; 12 or more give the full 12 rows. No
  // settings object gives an empty list.
  if (Total < kRows) {
    DrawnRows = Total;
    ScrollPos = 0;
  } else {
    DrawnRows = kRows;
  }
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

std::int32_t Tmir_FriListForm::RowAt(std::int32_t x, std::int32_t y) const {
  // Rows are 21 pixels apart but only 16 high, so a click in the gap hits nothing: row 0 covers
  // Top + 80 to 95, row 1 covers Top + 101 to 116.
  for (std::int32_t r = 0; r < DrawnRows; ++r)
    if (x >= Left + 10 && x < Left + 224 && y >= Top + 80 + 21 * r && y < Top + 96 + 21 * r) return r;
  return -1;
}

void Tmir_FriListForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  if (TrackPicture >= 0) {
    DrawMenuPictureClipped(TrackPicture, PixelRect{0, 0, 10, 40}, Left + 239, Top + 85, true);
    DrawMenuPictureClipped(TrackPicture, PixelRect{0, 100, 10, 296}, Left + 239, Top + 125, true);
  }
  DrawLargeText(Left + 76, Top + 15, kFriendsTitle, LineLook(0x07FF, 224));
  DrawSmallText(Left + 64, Top + 50, kNameHeader, LineLook(0xFFE0, 32, 0, 20));
}

void Tmir_FriListForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  const std::vector<std::uint8_t>& marks = Mail().FriendMarks;
  for (std::int32_t r = 0; r < DrawnRows; ++r) {
    const auto n = static_cast<std::size_t>(r + ScrollPos);
    // CloseFriends empties Names but leaves DrawnRows as it was, so this stop keeps a later paint
    // from reading past the list.
    if (n >= Names.size()) break;
    const bool lit = r == hovered || (n < marks.size() && marks[n] == 1);
    DrawSmallText(Left + 18, Top + 80 + 21 * r, Names[n], LineLook(lit ? 0xFFE0 : 0xFFFF, 128, 0xF800, 20));
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_FriListForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { RowClick(x, y); }

void Tmir_FriListForm::RowClick(std::int32_t x, std::int32_t y) {
  const std::int32_t r = RowAt(x, y);
  if (r < 0) return;
  const std::int32_t n = r + ScrollPos;
  MailUnit& unit = Mail();
  if (n < 0 || n >= static_cast<std::int32_t>(Names.size()) || n >= static_cast<std::int32_t>(unit.FriendMarks.size())) return;
  SelectedIndex = n;
  std::uint8_t& mark = unit.FriendMarks[static_cast<std::size_t>(n)];
  mark = static_cast<std::uint8_t>(1 - mark);
  // A picker whose ordinary editor was closed by another editor picks for nobody.
  TVex_EditMailForm* editor = unit.MailEditor;
  if (editor == nullptr) return;
  const Bytes& name = Names[static_cast<std::size_t>(n)];
  // Compares the flipped mark with the editor's sense to decide between adding and removing. The
  // comma after the last name is part of the format, as PickedNames drops a name without one.
  if (mark == editor->PickSense)
    unit.PickedRecipients += name + ",";
  else
    unit.PickedRecipients = RemoveName(unit.PickedRecipients, name);
  // The friend list holds its names in GBK: no BIG5-to-GB conversion in simplified mode.
  editor->RecipientInput->SetText(unit.PickedRecipients);
}

Bytes Tmir_FriListForm::RemoveName(std::string_view text, std::string_view name) {
  // Comparing whole entries, comma included, protects names that merely end alike: removing "Ann"
  // from "Joann,Ann," leaves "Joann,". Text without a match comes back unchanged.
  const Bytes entry = Bytes(name) + ",";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t comma = text.find(',', at);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma + 1;
    if (text.substr(at, end - at) == entry) return Bytes(text.substr(0, at)) + Bytes(text.substr(end));
    at = end;
  }
  return Bytes(text);
}

void Tmir_FriListForm::CloseFriends() {
  MailUnit& unit = Mail();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  Names.clear();
  // OpenFriendPicker locked the recipient box. If nothing was picked it is unlocked again, so that
  // a name can be typed.
  if (TVex_EditMailForm* editor = unit.MailEditor; editor != nullptr && editor->RecipientInput->Text.empty())
    editor->RecipientInput->Editable = 1;
  DropEconomyWindow(unit.FriendPicker);
}

void Tmir_FriListForm::ScrollUp() {
  if (ScrollPos >= 1) --ScrollPos;
  PlaceThumb();
}

void Tmir_FriListForm::ScrollDown() {
  if (ScrollPos < Total - kRows) ++ScrollPos;
  PlaceThumb();
}

void Tmir_FriListForm::ThumbMoved() {
  const std::int32_t bottom = Height - 50;
  // The inverse of PlaceThumb, rounded down. With 32 friends the thumb's 222 pixels cover 20
  // positions, so a top of 189 gives 111 * 20 / 222 = 10. The test keeps a short list at its
  // position.
  if (Total > kRows) ScrollPos = (Thumb->Top - kFriendThumbTop) * (Total - kRows) / (bottom - kFriendThumbTop);
}

void Tmir_FriListForm::PlaceThumb() {
  const std::int32_t bottom = Height - 50;
  // With exactly 12 friends the divisor would be 0, so that case belongs to the resting position.
  Thumb->SetTop(Total <= kRows ? kFriendThumbTop : kFriendThumbTop + (bottom - kFriendThumbTop) * ScrollPos / (Total - kRows));
}

}  // namespace xv
