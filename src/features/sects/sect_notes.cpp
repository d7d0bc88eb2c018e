/*
 * Shows a sect's notes from one received block, lets the sect head change them locally and sends
 * the differences when the window closes. Fill parses the block into parallel title and content
 * lists; a click on a title selects a note, and editing or deleting acts on that selected note.
 * Dialog and editor answers find the window again through SectNotesWindow. Received is left as it
 * arrived, because BuildChanges compares against it. The modal state passes to the editor while it
 * is open and back to the notes window afterwards.
 */
#include "features/sects/sect_notes.h"

#include <algorithm>
#include <utility>

#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sects/sect_fields.h"
#include "features/sects/sect_requests.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_memo.h"
#include "ui/ods_scroll_bar.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kNoteInk = 0x0841, kNoteWhite = 0xFFFF, kNoteYellow = 0xFFE0, kNoteBlue = 0x001F;
constexpr std::uint16_t kNoteHoverInk = 0xF800, kNoteHoverBack = 0x07E0;
constexpr std::size_t kShownWidth = 31, kEditorWidth = 29, kShownLines = 4;
// Drawing, hover tests, click tests and the scroll bar's RowStep share this step, so rows stay
// aligned with what the mouse hits.
constexpr std::int32_t kNoteRowStep = 20;
constexpr std::int32_t kScreenRight = 800, kScreenBottom = 600, kParkedLeft = 780, kParkedTop = 580;

// Doubles as the mark of an empty note: ParseNotes and DeleteConfirmed store it, while the click
// handler and BuildChanges compare titles with it. TitleEntered refuses it as a real title for
// that reason.
std::string_view NoteEmptyTitle() { return "新记事"_gbk; }

std::unique_ptr<TOds_MyFactionRecord>& NoteInstance() {
  static std::unique_ptr<TOds_MyFactionRecord> window;
  return window;
}

void NoteText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, 300, back, 16));
}

void NoteMakeModal(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, window);
}

}  // namespace

// Returns at least one line, even for empty text, and LoadText relies on that. The remainder is
// added even when nothing is left: 60 bytes of double-byte text at width 29 give lines of 30, 30
// and 0 bytes.
std::vector<Bytes> SplitNoteLines(std::string_view text, std::size_t width) {
  std::vector<Bytes> lines;
  if (text.size() >= width + 2) {
    while (text.size() > width) {
      // Character boundaries are found by stepping from the start of the line, since a GBK trail
      // byte can't be recognised on its own. At width 29, fourteen double-byte characters reach 28
      // and the fifteenth moves the cut to 30.
      std::size_t cut = 0;
      while (cut < width) cut += static_cast<std::uint8_t>(text[cut]) >= 0x80 ? 2 : 1;
      cut = std::min(cut, text.size());
      lines.emplace_back(text.substr(0, cut));
      text.remove_prefix(cut);
    }
  }
  lines.emplace_back(text);
  return lines;
}

// --- the editor ---

TOds_EditMemo::TOds_EditMemo() {
  SetBounds(380, 200, 353, 217);
  Picture = MenuPicture("amuse21");
  FramePicture = MenuPicture("amuse22");
  OKButton = &NewChild<Tqe_Button>();
  OKButton->SetBounds(118, 170, 48, 20);
  OKButton->Picture = MenuPicture("yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(187, 170, 48, 20);
  CancelButton->Picture = MenuPicture("yes002");
  CancelButton->OnClick = [this] { Cancel(); };
  Memo = &NewChild<TOds_Memo>();
  Memo->SetBounds(56, 57, 265, 102);
  Memo->SetMaxLength(kMaxBytes);
  // LoadText splits at 29, which gives lines of up to 30 bytes, so loaded lines fit this wrap
  // width.
  Memo->WrapBytes = 30;
  SetVisible(false);
}

void TOds_EditMemo::LoadText(std::string_view text) {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Memo);
    handler->SetModal(true, this);
  }
  Memo->UpdateLayout();
  std::vector<Bytes> lines = SplitNoteLines(text, kEditorWidth);
  // Copied before the move below takes the lines away; SetText still needs it.
  const Bytes last = lines.back();
  Memo->Lines = std::move(lines);
  Memo->LoadLine(static_cast<std::int32_t>(Memo->Lines.size()) - 1);
  Memo->SetText(last);
}

// The line being edited is read from LineText, the others from Lines. The 100-byte cut matters for
// the request: with the 16-byte title the note comes to 116 bytes, which fills a 117-byte slot
// after its length byte.
Bytes TOds_EditMemo::Text() const {
  Bytes joined;
  for (std::size_t i = 0; i < Memo->Lines.size(); ++i)
    joined += orb::TrimText(static_cast<std::int32_t>(i) == Memo->CurrentLine ? Memo->LineText : Memo->Lines[i]);
  return CutOnCharacter(joined, kMaxBytes);
}

// Only the notes window's copy changes here; the server hears of it when that window closes.
void TOds_EditMemo::Confirm() {
  const Bytes text = Text();
  SetVisible(false);
  if (TOds_MyFactionRecord* notes = SectNotesWindow()) {
    notes->ContentEdited(text);
    NoteMakeModal(notes);
  }
}

// Leaves the note's content as it was. A title entered just before stays, because TitleEntered
// stores it before it opens the editor.
void TOds_EditMemo::Cancel() {
  SetVisible(false);
  if (TOds_MyFactionRecord* notes = SectNotesWindow()) NoteMakeModal(notes);
}

void TOds_EditMemo::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  Dragging = true;
  // The grab point is kept relative to the window's corner, so the window doesn't jump to the
  // pointer on the first drag step.
  GrabX = x - Left;
  GrabY = y - Top;
}

void TOds_EditMemo::MouseDrag(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Dragging) return;
  SetLeft(std::max(0, x - GrabX));
  SetTop(std::max(0, y - GrabY));
}

// The drag itself only stops at the left and top edges. A window released at or beyond x 800 or y
// 600 is put back at 780 or 580, which leaves a 20-pixel strip to grab.
void TOds_EditMemo::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  Dragging = false;
  if (Left >= kScreenRight) SetLeft(kParkedLeft);
  if (Top >= kScreenBottom) SetTop(kParkedTop);
}

void TOds_EditMemo::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(FramePicture, Left + 46, Top + 50, true);
}

void TOds_EditMemo::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the notes window ---

TOds_MyFactionRecord::TOds_MyFactionRecord() {
  SetBounds(125, 80, 599, 422);
  Picture = MenuPicture("merc02");
  FramePicture = MenuPicture("teach04");
  StripPicture = MenuPicture("myteam06");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(560, 27, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  TitleBar = &TOds_ScrollBar::Create(*this);
  TitleBar->SetUpButtonPicture("scr001");
  TitleBar->SetDownButtonPicture("scr002");
  TitleBar->SetThumbPicture("scr003");
  TitleBar->SetBackPicture("vscrBG1");
  TitleBar->RowStep = kNoteRowStep;
  TitleBar->SetBounds(516, 88, 25, 240);
  TitleBar->VisibleRows = kTitleRows;
  SetVisible(false);
}

// The handler holds the editor by raw pointer, so the editor is withdrawn before the member frees
// it. After CloseWindow has handed the editor to the free queue, Editor is null and nothing
// happens here.
TOds_MyFactionRecord::~TOds_MyFactionRecord() {
  if (Editor)
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->SetModal(false, Editor.get());
      handler->RemoveWindow(Editor.get());
    }
}

// Editing rights are settled once per fill; painting, clicks and closing then go by Editable
// without asking again.
void TOds_MyFactionRecord::Fill(std::string_view body) {
  Editable = sect_fields::OwnHeadsSect();
  ParseNotes(body);
  TitleBar->SetCount(static_cast<std::int32_t>(kNotes));
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Slots are 117 bytes, a length byte and up to 116 bytes of text, and k counts from 1: note 3
// starts at byte 234. k must be 1..15, as nothing checks it here. A slot whose first 16 text bytes
// are blank counts as empty, whatever follows them.
Bytes TOds_MyFactionRecord::ReceivedText(std::size_t k) const {
  const std::size_t at = (k - 1) * kNoteBytes;
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(Received[at]), kNoteBytes - 1);
  const Bytes text = Received.substr(at + 1, n);
  return orb::TrimText(text.substr(0, kTitleBytes)).empty() ? Bytes() : text;
}

void TOds_MyFactionRecord::ParseNotes(std::string_view body) {
  // A short body leaves the missing notes empty.
  Received.assign(kNotes * kNoteBytes, '\0');
  // Received keeps its full 15 * 117 = 1755 bytes, which ReceivedText needs for its indexing;
  // bytes of the body beyond that are ignored.
  Received.replace(0, std::min(body.size(), Received.size()), body.substr(0, Received.size()));
  Titles.clear();
  Contents.clear();
  for (std::size_t k = 1; k <= kNotes; ++k) {
    const Bytes text = ReceivedText(k);
    if (text.empty()) {
      Titles.emplace_back(NoteEmptyTitle());
      Contents.emplace_back();
    } else {
      Titles.push_back(orb::TrimText(text.substr(0, kTitleBytes)));
      Contents.push_back(text.size() > kTitleBytes ? text.substr(kTitleBytes) : Bytes());
    }
  }
  // The first note is selected afresh, so Selected is a valid index into both lists from here on.
  Selected = 0;
  ShownTitle = Titles[0];
  SplitContent(Contents[0]);
}

// Affects the display only; the whole text stays in Contents. Content of 100 bytes fits the four
// lines: plain ASCII splits into 31, 31, 31 and 7.
void TOds_MyFactionRecord::SplitContent(std::string_view text) {
  ShownLines = text.empty() ? std::vector<Bytes>{} : SplitNoteLines(text, kShownWidth);
  if (ShownLines.size() > kShownLines) ShownLines.resize(kShownLines);
}

// The editor is made on first use and then reused, since its OK and cancel buttons only hide it.
// It must be known to the handler before LoadText makes it modal.
void TOds_MyFactionRecord::OpenEditor() {
  if (!Editor) {
    Editor = std::make_unique<TOds_EditMemo>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Editor.get());
  }
  Editor->LoadText(Contents[static_cast<std::size_t>(Selected)]);
}

// A refused prompt, a blank title or the placeholder changes nothing and only gives the modal
// state back. On success OpenEditor passes that state to the editor instead.
void TOds_MyFactionRecord::TitleEntered(bool ok, std::string_view text) {
  if (!ok) return NoteMakeModal(this);
  // Cut to the 16 bytes of the title field, because PadField leaves a longer text whole and the
  // content would then start too late.
  const Bytes title = CutOnCharacter(orb::TrimText(text), kTitleBytes);
  if (title.empty() || title == NoteEmptyTitle()) return NoteMakeModal(this);
  Titles[static_cast<std::size_t>(Selected)] = title;
  ShownTitle = title;
  OpenEditor();
}

void TOds_MyFactionRecord::ContentEdited(std::string_view text) {
  Contents[static_cast<std::size_t>(Selected)] = Bytes(text);
  SplitContent(text);
}

// The slot is kept and only emptied, so the numbers of the other notes don't shift. BuildChanges
// turns it into a blank entry on closing if the server had a note there.
void TOds_MyFactionRecord::DeleteConfirmed(bool ok) {
  if (ok) {
    Titles[static_cast<std::size_t>(Selected)] = Bytes(NoteEmptyTitle());
    Contents[static_cast<std::size_t>(Selected)].clear();
    ShownTitle = Bytes(NoteEmptyTitle());
    ShownLines.clear();
  }
  NoteMakeModal(this);
}

Bytes TOds_MyFactionRecord::BuildChanges() const {
  Bytes entries;
  for (std::size_t k = 1; k <= kNotes; ++k) {
    const Bytes& title = Titles[k - 1];
    const Bytes received = ReceivedText(k);
    Bytes text;
    if (title == NoteEmptyTitle()) {
      // Empty before and empty now: nothing to tell the server.
      if (received.empty()) continue;
      text = Bytes(kTitleBytes, ' ');  // the server's mark of an empty slot
    } else {
      text = sect_fields::PadField(title, kTitleBytes) + Contents[k - 1];
      // The comparison is made on the title padded to 16 bytes plus the content, the same form the
      // entry is sent in.
      if (text == received) continue;
    }
    entries += static_cast<char>(k);
    // The length fits one byte, being at most 16 + 100. Note 3 with a 4-byte title and 10 bytes of
    // content goes out as 3, 26, the title, 12 spaces and the content.
    entries += static_cast<char>(text.size());
    entries += text;
  }
  return entries;
}

void TOds_MyFactionRecord::CloseWindow() {
  // Lets only the current window close itself; a second call finds the instance gone and neither
  // sends nor frees again.
  if (NoteInstance().get() != this) return;
  if (Editable)
    if (const Bytes changes = BuildChanges(); !changes.empty()) sect::SendNotes(changes);
  // Taken out of the holder first, so SectNotesWindow returns null from here on and a late dialog
  // answer is dropped.
  std::unique_ptr<TOds_MyFactionRecord> gone = std::move(NoteInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (gone->Editor) {
      handler->SetModal(false, gone->Editor.get());
      handler->RemoveWindow(gone->Editor.get());
      handler->QueueFree(std::move(gone->Editor));
    }
    handler->SetModal(false, gone.get());
    handler->RemoveWindow(gone.get());
    // Freed through the queue and not at once, because this runs inside the click handler of a
    // button the window owns.
    handler->QueueFree(std::move(gone));
  }
}

// Titles are tested before Editable, so members who can't edit may still choose a note to read.
void TOds_MyFactionRecord::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  for (std::int32_t i = 0; i < kTitleRows; ++i) {
    const std::size_t note = static_cast<std::size_t>(i + TitleBar->TopRow);
    if (note >= Titles.size()) break;
    // The clickable width follows the title at 8 pixels a byte: a 6-byte title reaches from 365 to
    // 418.
    const auto right = 370 + 8 * static_cast<std::int32_t>(Titles[note].size());
    if (x >= 365 && x <= right && y >= 110 + kNoteRowStep * i && y <= 126 + kNoteRowStep * i) {
      Selected = static_cast<std::int32_t>(note);
      ShownTitle = Titles[note];
      SplitContent(Contents[note]);
      return;
    }
  }
  if (!Editable || y < 355 || y > 371) return;
  const Bytes& title = Titles[static_cast<std::size_t>(Selected)];
  if (x >= 363 && x <= 427) {
    // A named note goes straight to the editor; an empty one is asked for its title first, and
    // TitleEntered opens the editor after that.
    if (title != NoteEmptyTitle()) return OpenEditor();
    if (Tqe_TextInputForm* prompt = TextInputForm())
      prompt->AskText("请输入记事的标题"_gbk, [](bool ok, const Bytes& text) {
        // The window is looked up again instead of captured, since it may have closed before the
        // answer comes.
        if (TOds_MyFactionRecord* notes = SectNotesWindow()) notes->TitleEntered(ok, text);
      });
  } else if (x >= 457 && x <= 521 && title != NoteEmptyTitle()) {
    if (Tqe_OKCancelForm* question = OKCancelForm())
      question->AskWithTag(Bytes("确定要删除"_gbk) + title + Bytes("标题"_gbk), 0, [](bool ok, std::int32_t) {
        if (TOds_MyFactionRecord* notes = SectNotesWindow()) notes->DeleteConfirmed(ok);
      });
  }
}

void TOds_MyFactionRecord::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // Three cuts of one picture are stacked into a taller frame. They are 85, 79 and 76 pixels high,
  // so they meet at 173 and 252 and end at 328, level with the scroll bar's bottom.
  DrawMenuPictureClipped(FramePicture, {0, 0, 285, 85}, Left + 71, Top + 88, true);
  DrawMenuPictureClipped(FramePicture, {0, 6, 285, 85}, Left + 71, Top + 173, true);
  DrawMenuPictureClipped(FramePicture, {0, 17, 285, 93}, Left + 71, Top + 252, true);
  if (Editable) {
    DrawMenuPictureClipped(StripPicture, {0, 0, 88, 24}, Left + 351, Top + 350, true);
    DrawMenuPictureClipped(StripPicture, {0, 0, 88, 24}, Left + 445, Top + 350, true);
    NoteText(Left + 363, Top + 355, "掌门编辑"_gbk, kNoteWhite);
    NoteText(Left + 457, Top + 355, "删除记事"_gbk, kNoteWhite);
  }
  NoteText(Left + 404, Top + 90, "记事标题"_gbk, kNoteYellow);
  DrawLargeText(Left + 236, Top + 50, "门派记事"_gbk, LineLook(kNoteWhite, 200, 0, 24));
  NoteText(Left + 85, Top + 100, "标题_"_gbk, kNoteBlue);
  NoteText(Left + 85, Top + 120, "内容_"_gbk, kNoteBlue);
  NoteText(Left + 133, Top + 100, ShownTitle, kNoteInk);
  for (std::size_t i = 0; i < ShownLines.size(); ++i)
    NoteText(Left + 85, Top + 140 + kNoteRowStep * static_cast<std::int32_t>(i), ShownLines[i], kNoteInk);
}

void TOds_MyFactionRecord::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  // Redraws the two captions over those from Paint while the mouse is on them. The ranges match
  // the ones in MouseLeftDown, so what lights up is what a click hits.
  if (Editable && my >= 355 && my <= 371) {
    if (mx >= 363 && mx <= 427) NoteText(Left + 363, Top + 355, "掌门编辑"_gbk, kNoteInk, kNoteWhite);
    if (mx >= 457 && mx <= 521) NoteText(Left + 457, Top + 355, "删除记事"_gbk, kNoteInk, kNoteWhite);
  }
  // Titles are drawn here and not in Paint because their colours depend on the mouse. The selected
  // note's look takes precedence over the hover look.
  for (std::int32_t i = 0; i < kTitleRows; ++i) {
    const std::size_t note = static_cast<std::size_t>(i + TitleBar->TopRow);
    if (note >= Titles.size()) break;
    const std::int32_t y = 110 + kNoteRowStep * i;
    const auto right = 370 + 8 * static_cast<std::int32_t>(Titles[note].size());
    const bool hover = mx >= 365 && mx <= right && my >= y && my <= y + 16;
    if (static_cast<std::int32_t>(note) == Selected) NoteText(Left + 365, Top + y, Titles[note], kNoteInk, kNoteWhite);
    else NoteText(Left + 365, Top + y, Titles[note], hover ? kNoteHoverInk : kNoteWhite, hover ? kNoteHoverBack : 0);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_MyFactionRecord* SectNotesWindow() { return NoteInstance().get(); }

// A new window starts hidden and without notes; Fill must run before it is used, as clicks index
// the lists by Selected.
TOds_MyFactionRecord& OpenSectNotesWindow() {
  if (!NoteInstance()) {
    NoteInstance() = std::make_unique<TOds_MyFactionRecord>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(NoteInstance().get());
  }
  return *NoteInstance();
}

// Drops the window at once and sends no changes, unlike CloseWindow. The handler has to let go of
// it before the reset frees it.
void DestroySectNotesWindow() {
  if (!NoteInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, NoteInstance().get());
    handler->RemoveWindow(NoteInstance().get());
  }
  NoteInstance().reset();
}

}  // namespace xv
