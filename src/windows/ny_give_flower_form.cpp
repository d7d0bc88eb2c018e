/*
 * Lets the player write a message, by hand or from a list of stock phrases, and send it with a
 * flower to another player. The recipient is chosen by clicking a character or by typing a name;
 * PickMode records which way is in use, and the form is hidden but kept alive meanwhile. Both ways
 * gather the memo's lines into Words and end in Send, which sends the flower, then the chat
 * message, and adds a line to the own chat log. The phrase list is a separate pop-up owned by the
 * form, and the last words and name sent are kept in static stores.
 */
#include "windows/ny_give_flower_form.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/ny_text_input_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kFlowerPickCursor = 7;
constexpr int kFlowerLoveChannel = 11, kFlowerLogKind = 14;
// Limits the index a click may hand to PhraseChosen to 0..52.
constexpr std::int32_t kFlowerPhraseCount = 53;
constexpr std::int32_t kFlowerListThumbMin = 17, kFlowerListThumbMax = 67;
constexpr std::string_view kFlowerHint = "点选右边箭头按钮可挑选经典情话"_gbk;

std::unique_ptr<Tny_GiveFlowerForm>& FlowerSlot() {
  static std::unique_ptr<Tny_GiveFlowerForm> form;
  return form;
}

// Static, so the words outlast the form that sent them. They start with the recipient's four id
// bytes.
Bytes& PendingWordsStore() {
  static Bytes words;
  return words;
}

Bytes& PendingNameStore() {
  static Bytes name;
  return name;
}

// Drops blanks and control bytes at both ends, with inner ones kept. The unsigned casts matter:
// bytes of GBK text are above 0x80 and, as negative chars, would count as smaller than a blank and
// be cut off.
Bytes FlowerTrim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return Bytes(s);
}

// Lowest byte first and four bytes whatever the value, which Send relies on when it cuts them off
// again: 258 gives 02 01 00 00.
Bytes FlowerIdBytes(std::int32_t id) {
  Bytes out;
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((static_cast<std::uint32_t>(id) >> shift) & 0xFF);
  return out;
}

// Null while there is no stage, so callers have to test the result.
Tqe_MsgSender* FlowerSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void QueueFlowerHide(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(window);
}

}  // namespace

// ---- Tny_Memo, Tny_ListBox, Tny_ListBoxForm ----

void Tny_Memo::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { owner_.PhraseListShown = false; }

// Turns a visible row into an index of Items, for painting and clicking alike, so both agree on
// what stands where. With DrawSelected off the chosen entry is left out and the later ones move
// up: with TopIndex 0, RowsBelowTop 3 and entry 1 chosen, rows 0, 1, 2 are entries 0, 2, 3 and row
// 3 gives -1.
std::int32_t Tny_ListBox::EntryOfRow(std::int32_t r) const {
  std::int32_t shown = -1;
  for (std::int32_t i = TopIndex; i <= TopIndex + RowsBelowTop && i < static_cast<std::int32_t>(Items.size()); ++i) {
    if (i == ItemIndex && !DrawSelected) continue;
    if (++shown == r) return i;
  }
  return -1;
}

void Tny_ListBox::Paint() {
  // Left and Top are relative to the parent, and the unchecked cast requires that parent to be a
  // Tqe_Form.
  const WidgetPoint o = Parent != nullptr ? static_cast<const Tqe_Form*>(Parent)->GetClientOrigin() : WidgetPoint{};
  if (Picture >= 0) DrawMenuPicture(Picture, o.x + Left, o.y + Top, true);
}

void Tny_ListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetPoint o = Parent != nullptr ? static_cast<const Tqe_Form*>(Parent)->GetClientOrigin() : WidgetPoint{};
  const std::int32_t x0 = o.x + Left, y0 = o.y + Top;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::int32_t r = 0; r <= RowsBelowTop; ++r) {
    const std::int32_t entry = EntryOfRow(r);
    // Rows are filled from the top without gaps, so the first one lacking an entry ends the list.
    if (entry < 0) break;
    const Bytes& item = Items[static_cast<std::size_t>(entry)];
    // The limit counts bytes, not characters; substr leaves shorter items whole.
    const std::string_view text = std::string_view(item).substr(0, static_cast<std::size_t>(MaxTextBytes));
    const std::int32_t y = y0 + 10 + r * CharHeight;
    const bool hovered = mx >= x0 + 9 && mx < x0 + 9 + CharWidth * MaxTextBytes && my >= y && my < y + CharHeight;
    DrawSmallText(x0 + 9, y, text, hovered ? LineLook(0x07E0, RowWidth, 0xF800, CharHeight) : LineLook(0xF800, RowWidth, 0, CharHeight));
  }
  // The whole block of rows is claimed, blank rows and a margin of 2 above and below included, so
  // a press between the texts still reaches the list.
  if (mx >= x0 && mx < x0 + RowWidth && my >= y0 - 2 && my < y0 + (RowsBelowTop + 1) * CharHeight + 2) handler.ClaimHit(this);
}

// Finds the row with the same row heights as the painting, but the width that reacts follows the
// item's own length: ten bytes of 12 make 120.
void Tny_ListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const WidgetPoint o = Parent != nullptr ? static_cast<const Tqe_Form*>(Parent)->GetClientOrigin() : WidgetPoint{};
  const std::int32_t x0 = o.x + Left, y0 = o.y + Top;
  for (std::int32_t r = 0; r <= RowsBelowTop; ++r) {
    const std::int32_t entry = EntryOfRow(r);
    if (entry < 0) break;
    const auto bytes = static_cast<std::int32_t>(Items[static_cast<std::size_t>(entry)].size());
    const std::int32_t top = y0 + 10 + r * CharHeight;
    if (x >= x0 + 20 && x < x0 + 20 + CharWidth * bytes && y >= top && y < top + CharHeight) {
      ItemIndex = entry;
      break;
    }
  }
  // A press beside every row takes the last choice again.
  if (ItemIndex >= 0 && ItemIndex <= kFlowerPhraseCount - 1) owner_.PhraseChosen(ItemIndex);
}

// The list starts empty; TogglePhraseList fills it. It keeps a reference to the owning form for
// reporting a choice, so the pop-up must not outlive that form.
Tny_ListBoxForm::Tny_ListBoxForm(Tny_GiveFlowerForm& owner) {
  SetBounds(218, 241, 452, 95);
  Picture = MenuPicture("lvr007");
  PhraseList = &NewChild<Tny_ListBox>(owner);
  PhraseList->SetBounds(0, 0, 440, 50);
  PhraseList->AutoSize = false;
  PhraseList->RowWidth = 440;
  PhraseList->CharWidth = 12;
  PhraseList->CharHeight = 18;
  PhraseList->SetVisible(true);
  UpButton = &AddPictureButton(*this, 433, 6, 12, 12, MenuPicture("lvr008"));
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = &AddPictureButton(*this, 433, 77, 12, 12, MenuPicture("lvr009"));
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &AddVerticalThumb(*this, {435, kFlowerListThumbMin, 10, 10, kFlowerListThumbMax}, MenuPicture("scr005"),
                            [this] { ThumbMoved(); }, [this] { PlaceThumb(); });
}

void Tny_ListBoxForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tny_ListBoxForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tny_ListBoxForm::ScrollUp() {
  if (PhraseList->TopIndex > 0) --PhraseList->TopIndex;
  PlaceThumb();
}

void Tny_ListBoxForm::ScrollDown() {
  const auto count = static_cast<std::int32_t>(PhraseList->Items.size());
  // At the lower limit RowsBelowTop entries are left from the top one on, one fewer than the rows
  // that EntryOfRow can fill.
  if (PhraseList->TopIndex < count - PhraseList->RowsBelowTop) ++PhraseList->TopIndex;
  PlaceThumb();
}

// With 53 items the travel of 50 meets 53 - 3 = 50 steps, one entry per pixel: a thumb at 42 gives
// entry 25.
void Tny_ListBoxForm::ThumbMoved() {
  const auto count = static_cast<std::int32_t>(PhraseList->Items.size());
  PhraseList->TopIndex = PhraseList->RowsBelowTop < count
                             ? (Thumb->Top - kFlowerListThumbMin) * (count - 3) / (kFlowerListThumbMax - kFlowerListThumbMin)
                             : 0;
}

void Tny_ListBoxForm::PlaceThumb() {
  const auto count = static_cast<std::int32_t>(PhraseList->Items.size());
  // The test on count keeps the divisor above zero; the top entry needs no sum.
  Thumb->Top = PhraseList->TopIndex == 0 || count <= 3
                   ? kFlowerListThumbMin
                   : kFlowerListThumbMin + PhraseList->TopIndex * (kFlowerListThumbMax - kFlowerListThumbMin) / (count - 3);
}

// ---- Tny_GiveFlowerForm ----

Tny_GiveFlowerForm::Tny_GiveFlowerForm() {
  SetBounds(100, 160, 613, 237);
  Picture = LetteredPicture("lvr001");
  CloseButton = &AddPictureButton(*this, 576, 21, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] { CloseAndFree(); };
  HintLabel = &NewChild<Tqe_Label>();
  HintLabel->SetPos(122, 63);
  HintLabel->SetFontColor(0xF800);
  HintLabel->SetBackColor(0);
  HintLabel->Transparent = 1;
  HintLabel->SetCaption(kFlowerHint);
  HintLabel->SetVisible(true);
  PhraseButton = &AddPictureButton(*this, 569, 60, 16, 20, MenuPicture("lvr006"));
  PhraseButton->OnClick = [this] { TogglePhraseList(); };
  WordsMemo = &NewChild<Tny_Memo>(*this);
  WordsMemo->SetBounds(30, 90, 540, 100);
  WordsMemo->VisibleRows = kVisibleLines;
  WordsMemo->SetVisible(true);
  ScrollUpButton = &AddPictureButton(*this, 573, 90, 13, 13, MenuPicture("lvr004"));
  ScrollUpButton->OnClick = [this] { ScrollUp(); };
  ScrollDownButton = &AddPictureButton(*this, 573, 162, 13, 13, MenuPicture("lvr005"));
  ScrollDownButton->OnClick = [this] { ScrollDown(); };
  Thumb = &AddVerticalThumb(*this, {574, kThumbMin, 10, 10, kThumbMax}, MenuPicture("scr005"), [this] { ThumbMoved(); },
                            [this] { PlaceThumb(); });
  PickButton = &AddPictureButton(*this, 184, 184, 90, 25, LetteredPicture("lvr002"));
  PickButton->OnClick = [this] { PickRecipient(); };
  NameButton = &AddPictureButton(*this, 358, 184, 90, 25, LetteredPicture("lvr003"));
  NameButton->OnClick = [this] { AskRecipientName(); };
  SetVisible(false);
}

// The pop-up is registered with the handler as a window of its own. It has to be taken out before
// the member pointer frees it, or the handler would keep a dangling pointer.
Tny_GiveFlowerForm::~Tny_GiveFlowerForm() {
  if (PhrasePopup)
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(PhrasePopup.get());
}

// Starts a fresh message: text and hint left from an earlier use of the same form are replaced.
void Tny_GiveFlowerForm::Open() {
  HintLabel->SetCaption(kFlowerHint);
  WordsMemo->Clear();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(WordsMemo);
  WordsMemo->Focused = true;
}

void Tny_GiveFlowerForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  // Set again at each painting, so the memo stays the place for typing even after another control
  // was pressed.
  WordsMemo->Focused = true;
}

void Tny_GiveFlowerForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tny_GiveFlowerForm::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { PhraseListShown = false; }

void Tny_GiveFlowerForm::TogglePhraseList() {
  PhraseListShown = !PhraseListShown;
  if (!PhraseListShown) {
    if (PhrasePopup) QueueFlowerHide(PhrasePopup.get());
    return;
  }
  // Built at the first opening and afterwards just hidden and shown, so the phrases are copied
  // once and the list keeps its scroll position and last choice.
  if (!PhrasePopup) {
    PhrasePopup = std::make_unique<Tny_ListBoxForm>(*this);
    PhrasePopup->PhraseList->Clear();
    for (const std::string_view phrase : LoveLetterLines.Entries()) PhrasePopup->PhraseList->Items.emplace_back(phrase);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PhrasePopup.get());
  }
  PhrasePopup->SetVisible(true);
}

// Replaces whatever was typed. The index must be valid for the phrase table; the list checks it
// before calling.
void Tny_GiveFlowerForm::PhraseChosen(std::int32_t index) {
  const std::string_view phrase = LoveLetterLines[index];
  PhraseListShown = false;
  // 52 bytes hold 26 two-byte characters; a shorter phrase is taken whole.
  HintLabel->SetCaption(phrase.substr(0, 52));
  WordsMemo->Clear();
  // The added blank serves as the line's terminator, which AssembleWords trims away again.
  WordsMemo->SetText(Bytes(phrase) + " ");
  if (PhrasePopup) QueueFlowerHide(PhrasePopup.get());
}

void Tny_GiveFlowerForm::ScrollUp() {
  if (WordsMemo->FirstLine > 0) {
    --WordsMemo->FirstLine;
    ++WordsMemo->CaretRow;
  }
  PlaceThumb();
}

void Tny_GiveFlowerForm::ScrollDown() {
  const auto lines = static_cast<std::int32_t>(WordsMemo->Lines.size());
  if (WordsMemo->FirstLine < lines - kVisibleLines) {
    ++WordsMemo->FirstLine;
    --WordsMemo->CaretRow;
  }
  PlaceThumb();
}

void Tny_GiveFlowerForm::ThumbMoved() {
  const auto lines = static_cast<std::int32_t>(WordsMemo->Lines.size());
  if (lines <= kVisibleLines) {
    WordsMemo->FirstLine = 0;
    return;
  }
  const std::int32_t old = WordsMemo->FirstLine;
  WordsMemo->FirstLine = (Thumb->Top - kThumbMin) * (lines - kVisibleLines) / (kThumbMax - kThumbMin);
  WordsMemo->CaretRow += old - WordsMemo->FirstLine;
}

// Also renews LineCount. Text that fits the visible lines puts the thumb at the top and avoids a
// division by zero.
void Tny_GiveFlowerForm::PlaceThumb() {
  const auto lines = static_cast<std::int32_t>(WordsMemo->Lines.size());
  LineCount = lines;
  Thumb->Top = lines <= kVisibleLines ? kThumbMin
                                      : kThumbMin + WordsMemo->FirstLine * (kThumbMax - kThumbMin) / (lines - kVisibleLines);
}

// Hides without freeing, because the recipient step still needs PickMode and the memo's lines.
void Tny_GiveFlowerForm::HideAll() {
  if (PhrasePopup) QueueFlowerHide(PhrasePopup.get());
  QueueFlowerHide(this);
}

// The mode is set first, as OnRecipientClicked ignores clicks unless it is 1.
void Tny_GiveFlowerForm::PickRecipient() {
  PickMode = 1;
  HideAll();
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->SetKind(kFlowerPickCursor);
  cursor->ArmAction([this](std::int32_t, platform::ShiftState) {
    const Tqe_MenuHandler* handler = MenuHandler();
    // The target is what the handler holds as hit at the moment of the click; the coordinates
    // passed to the action are not used.
    OnRecipientClicked(handler != nullptr ? handler->Hit : nullptr);
  });
}

void Tny_GiveFlowerForm::AskRecipientName() {
  PickMode = 2;
  HideAll();
  if (Tny_TextInputForm* prompt = NameInputForm())
    prompt->Open("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)"_gbk, Tny_TextInputForm::kFriends,
                 [this](bool ok, const Bytes& name) { OnRecipientName(ok, name); });
}

// Joins the memo's lines with one blank after each: "ab\r" and "cd " become "ab cd ". An empty
// line adds just its blank.
void Tny_GiveFlowerForm::AssembleWords() {
  Words.clear();
  for (const Bytes& line : WordsMemo->Lines) {
    // A stored line ends in its terminator (a line end, or a blank that trimming drops).
    std::string_view body(line);
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    Words += FlowerTrim(body) + " ";
  }
}

// The words are gathered even when the prompt was cancelled, but nothing is sent then.
void Tny_GiveFlowerForm::OnRecipientName(bool confirmed, const Bytes& text) {
  AssembleWords();
  if (PickMode != 2 || !confirmed) return;
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* p = players != nullptr ? players->PlayerAt(players->IndexOfName(text)) : nullptr;
  // Folds a missing player manager, an unknown name and a player without a valid id into one test.
  const std::int32_t id = p != nullptr ? p->Id : 0;
  if (id <= 0) {
    AddStageNote("无此玩家或玩家未上线，所以无法送花"_gbk, 0);
    return;
  }
  Send(id, text);
}

void Tny_GiveFlowerForm::OnRecipientClicked(HitObject* hit) {
  if (PickMode != 1) return;
  Words.clear();
  // A null hit, a window or another object that is not a character all give null here and end in
  // the same note.
  const auto* man = dynamic_cast<const Tqe_Man*>(hit);
  if (man == nullptr || man->Id <= 0) {
    // The action stays armed: the next click tries again.
    AddStageNote("欲送花请点选玩家!"_gbk, 0);
    return;
  }
  AssembleWords();
  Send(man->Id, man->GetName());
  // Disarmed after a successful pick; left armed, the next click on a player would send another
  // flower.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

// Words must be gathered before the call. The stores are filled first and the message is then read
// back from them. Without a sender the stores and the own chat line are still written.
void Tny_GiveFlowerForm::Send(std::int32_t recipientId, std::string_view name) {
  PendingWordsStore() = FlowerIdBytes(recipientId) + Words;
  PendingNameStore() = Bytes(name);
  Tqe_MsgSender* sender = FlowerSender();
  // The flower: 0x80, the item, 0, 200 and the recipient's id (found again by the name).
  if (sender != nullptr) sender->SendFlowers(FlowerItemId, name);
  // Skips the four id bytes: for id 258 and the words "hi " the store holds 02 01 00 00 and then
  // the text, and just "hi " remains.
  const Bytes text = PendingWordsStore().substr(4);
  const Bytes trimmed = FlowerTrim(PendingNameStore());
  // The chat body carries the id in front of the text, while the line for the own log below shows
  // the name instead.
  if (sender != nullptr) sender->SendChannelChat(kFlowerLoveChannel, FlowerIdBytes(recipientId) + text);
  const Tqe_Role* role = Role();
  AddStageChatLine(Bytes("<情>"_gbk) + (role != nullptr ? role->GetName() : Bytes()) + ": " + trimmed + "," + text,
                   kFlowerLogKind, 1, -1);
}

// Runs from the close button's own handler, so the form is passed to the queue for freeing and not
// deleted here.
void Tny_GiveFlowerForm::CloseAndFree() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (PhrasePopup && handler != nullptr) handler->RemoveWindow(PhrasePopup.get());
  if (FlowerSlot().get() != this) return;
  // Emptying the slot at once makes GiveFlowerForm return null, and a new opening builds a new
  // form even while this one still waits to be freed.
  std::unique_ptr<Tny_GiveFlowerForm> self = std::move(FlowerSlot());
  if (handler == nullptr) return;
  handler->RemoveWindow(this);
  handler->QueueFree(std::move(self));
}

Tny_GiveFlowerForm* GiveFlowerForm() { return FlowerSlot().get(); }

// A form that was merely hidden after an earlier flower is used again; the item is replaced before
// Open shows it.
void OpenGiveFlowerForm(std::uint16_t flowerItem) {
  auto& slot = FlowerSlot();
  if (!slot) {
    slot = std::make_unique<Tny_GiveFlowerForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  slot->FlowerItemId = flowerItem;
  slot->Open();
}

// Holds the data of the latest Send and is empty before the first. A reader has to skip the four
// id bytes to reach the text.
const Bytes& PendingFlowerWords() { return PendingWordsStore(); }
const Bytes& PendingFlowerName() { return PendingNameStore(); }

}  // namespace xv
