/*
 * Collects a title and a wish, typed or taken from stock lists, and sends them with a sky lantern
 * to one player. The receiver comes from a click in the world or from a typed name, and both ways
 * end in SendLantern. The window is hidden before the receiver is known, yet the object stays
 * alive in a static slot, because the pending callbacks hold its pointer and SendLantern reads the
 * text from its editors. The drop-down lists belong to the form while the menu handler holds plain
 * pointers to them, so they must leave the handler before they are freed.
 */
#include "windows/ny_air_light_form.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "ui/ny_general_memo.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/ny_text_input_form.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kAirPickCursor = 7;
constexpr int kAirWishChannel = 13, kAirLogKind = 14;
// The name road's friend list of the shared name dialog.

std::unique_ptr<Tny_AirLightForm>& AirLightSlot() {
  static std::unique_ptr<Tny_AirLightForm> form;
  return form;
}

// The casts to unsigned matter: GBK lead bytes lie above 0x7F, and where char is signed they would
// compare as negative and be cut off as blanks.
Bytes AirTrim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return Bytes(s);
}

// Null while there is no stage; SendLantern checks for it.
Tqe_MsgSender* AirSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

}  // namespace

// ---- Tny_AirLightForm ----

Tny_AirLightForm::Tny_AirLightForm() {
  SetBounds(80, 100, 400, 300);
  Picture = LetteredPicture("tnd001");
  // Without the simplified script both entries stay at -1 and Paint skips them.
  if (IsSimplifiedMode(false)) OverlayPictures = {MenuPicture("tnd001s1"), MenuPicture("tnd001s2")};
  CloseButton = &AddPictureButton(*this, 600, 25, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [this] {
    // The close button only hides the form; the object stays in its slot for the next opening.
    FreeLists();
    SetVisible(false);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  };
  SendNamedButton = &AddPictureButton(*this, 358, 215, 90, 25, LetteredPicture("lvr003"));
  SendNamedButton->OnClick = [this] { SendToNamed(); };
  SendClickButton = &AddPictureButton(*this, 184, 215, 90, 25, LetteredPicture("lvr002"));
  SendClickButton->OnClick = [this] { SendByClick(); };
  ThemeButton = &AddPictureButton(*this, 210, 70, 16, 18, MenuPicture("tnd004"));
  ThemeButton->OnClick = [this] { ToggleThemes(); };
  WishButton = &AddPictureButton(*this, 599, 94, 16, 18, MenuPicture("tnd004"));
  WishButton->OnClick = [this] { ToggleWishes(); };
  AddPictureButton(*this, 601, 124, 13, 12, MenuPicture("tnd002"));
  AddPictureButton(*this, 601, 195, 13, 12, MenuPicture("tnd003"));
  AddVerticalThumb(*this, {603, 134, 10, 10, 185}, MenuPicture("scr005"), [] {});
  TitleEditor = &NewChild<Tqe_Editor>();
  TitleEditor->SetFontSize(0);
  // The limit counts bytes, so 8 leaves room for four double-byte GBK characters.
  TitleEditor->SetMaxLength(static_cast<std::int32_t>(kTitleBytes));
  TitleEditor->FontColor = 0xFFE0;
  TitleEditor->BackColor = 0;
  TitleEditor->CaretPicture = MenuPicture("crt007");
  TitleEditor->SetBounds(237, 66, 100, 26);
  TitleEditor->SetVisible(true);
  TextArea = &NewChild<Tny_GeneralMemo>();
  TextArea->SetBounds(31, 119, 570, 80);
  TextArea->VisibleRows = 4;
  TextArea->SetVisible(true);
  TextArea->OnChange = [this] { ThemeListOpen = WishListOpen = 0; };
  ThemeLabel = &NewChild<Tqe_Label>();
  ThemeLabel->SetPos(127, 71);
  WishLabel = &NewChild<Tqe_Label>();
  WishLabel->SetPos(127, 95);
  for (Tqe_Label* label : {ThemeLabel, WishLabel}) {
    label->SetFontColor(0x07E0);
    label->SetBackColor(0);
    label->Transparent = 1;
    label->SetVisible(true);
  }
  // Must come last, since Reset uses the labels, the title editor and the text area made above.
  Reset();
}

// The lists have to be taken out of the menu handler before their owner goes; the unique_ptr
// members alone would not do that.
Tny_AirLightForm::~Tny_AirLightForm() { FreeLists(); }

void Tny_AirLightForm::Reset() {
  ThemeLabel->SetCaption("主题范例"_gbk);
  TitleEditor->Clear();
  WishLabel->SetCaption("点选右边箭头按钮可挑选经典愿望"_gbk);
  TextArea->Clear();
  ReceiverName.clear();
  Title.clear();
  Wish.clear();
  // Since this clears the lantern, the opener sets LanternItem after calling Reset.
  LanternItem = 0;
}

void Tny_AirLightForm::Open() {
  SetVisible(true);
  SendNamedButton->SetVisible(true);
  SendClickButton->SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The title field rather than the window takes the focus: a title typed at once would
    // otherwise be lost, and the lantern would rise with a blank one.
    handler->SetFocusControl(TitleEditor);
    handler->SetModal(true, this);
  }
}

void Tny_AirLightForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  static constexpr std::array<std::array<std::int32_t, 2>, 2> kOverlayAt = {{{239, 27}, {27, 65}}};
  for (std::size_t i = 0; i < OverlayPictures.size(); ++i)
    if (OverlayPictures[i] >= 0) DrawMenuPicture(OverlayPictures[i], Left + kOverlayAt[i][0], Top + kOverlayAt[i][1], true);
}

void Tny_AirLightForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The window's own claim comes before the base class's pass, so a claim made during that pass
  // comes later than this one.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tny_AirLightForm::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { ThemeListOpen = WishListOpen = 0; }

Tny_AirLightList& Tny_AirLightForm::MakeList(std::unique_ptr<Tny_AirLightList>& list, std::string_view layout,
                                             std::int32_t dx, std::int32_t dy) {
  // A list is made on first use and kept until FreeLists; layout therefore counts only on the call
  // that creates it.
  if (!list) {
    list = std::make_unique<Tny_AirLightList>(layout);
    // The captured list pointer is valid as long as the callback, because the callback is stored
    // in that same list.
    list->OnPick = [this, picked = list.get()](std::uint8_t, std::int32_t entry) { PickedFromList(*picked, entry); };
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(list.get());
  }
  // Placed again on each call, so the list follows the form if Left or Top has changed.
  list->SetBounds(Left + dx, Top + dy, list->Width, list->Height);
  return *list;
}

void Tny_AirLightForm::ToggleThemes() {
  ThemeListOpen = ThemeListOpen != 0 ? 0 : 1;
  if (ThemeListOpen == 0) {
    if (ThemeList) ThemeList->Hide();
    return;
  }
  Tny_AirLightList& list = MakeList(ThemeList, "tnd005", 123, 87);
  // Refilled on each opening, because the list object is reused and would otherwise gather the
  // entries twice.
  list.Texts.clear();
  for (const std::string_view theme : WishLightTitles.Entries()) list.Texts.emplace_back(theme);
  list.PageSize = 6;
  list.Show(0);
}

void Tny_AirLightForm::ToggleWishes() {
  WishListOpen = WishListOpen != 0 ? 0 : 1;
  if (WishListOpen == 0) {
    if (WishList) WishList->Hide();
    return;
  }
  Tny_AirLightList& list = MakeList(WishList, "tnd006", 123, 112);
  list.Texts.clear();
  // Rows are cut to 56 bytes for display only. They must keep the table's order, as PickedFromList
  // uses the row number to fetch the full wish.
  for (const std::string_view wish : WishLightLines.Entries()) list.Texts.push_back(CutGbkText(wish, kWishListBytes));
  list.PageSize = 6;
  list.Show(1);
}

void Tny_AirLightForm::PickedFromList(Tny_AirLightList& list, std::int32_t entry) {
  // entry is used as an index without a check, so the list must report only rows it holds.
  const Bytes& text = list.Texts[static_cast<std::size_t>(entry)];
  if (list.Mode == 0) {
    ThemeLabel->SetCaption(text);
    // The stock texts are held in GBK, so they go in as they stand in either script: read as
    // BIG5 and converted, they would come out as other characters.
    TitleEditor->SetText(text);
    ThemeListOpen = 0;
    list.Hide();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(TitleEditor);
  } else if (list.Mode == 1) {
    WishLabel->SetCaption(text);
    // Takes the whole wish from the table, not the shortened row. The added blank separates it
    // from what the player types next at the caret, and WishText trims it if nothing follows.
    TextArea->SetText(Bytes(WishLightLines[entry]) + " ");
    TextArea->MoveCaretToEnd();
    WishListOpen = 0;
    list.Hide();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(TextArea);
  }
}

// Can be called repeatedly: an empty slot is skipped. The close button, both send buttons and the
// destructor rely on that.
void Tny_AirLightForm::FreeLists() {
  Tqe_MenuHandler* handler = MenuHandler();
  for (std::unique_ptr<Tny_AirLightList>* list : {&ThemeList, &WishList}) {
    if (!*list) continue;
    // Removal comes before the reset, or the handler would be left with a pointer to a freed list.
    if (handler != nullptr) handler->RemoveWindow(list->get());
    list->reset();
  }
  ThemeListOpen = WishListOpen = 0;
}

void Tny_AirLightForm::SendByClick() {
  FreeLists();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(this);
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->SetKind(kAirPickCursor);
  // The handler's Hit is read when the click happens, not when the action is armed, so it is the
  // object under the mouse at that moment.
  cursor->ArmAction([this](std::int32_t, platform::ShiftState) {
    const Tqe_MenuHandler* handler = MenuHandler();
    OnReceiverClicked(handler != nullptr ? handler->Hit : nullptr);
  });
}

void Tny_AirLightForm::OnReceiverClicked(HitObject* hit) {
  // The cast also gives null for a null hit, so a click on nothing ends in the same note as a
  // click on something that is not a man.
  const auto* man = dynamic_cast<const Tqe_Man*>(hit);
  if (man == nullptr || man->Id <= 0) {
    // The action stays armed: the next click tries again.
    AddStageNote("赠送天灯请点选玩家"_gbk, 0);
    return;
  }
  SendLantern(man->Id, man->GetName());
  // Disarmed only after a lantern went out, so one successful click sends one lantern.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

void Tny_AirLightForm::SendToNamed() {
  FreeLists();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(this);
  // The prompt answers later through the callback, which reaches this hidden form by its captured
  // pointer.
  if (Tny_TextInputForm* prompt = NameInputForm())
    prompt->Open("请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)"_gbk, Tny_TextInputForm::kFriends,
                 [this](bool ok, const Bytes& name) { OnReceiverName(ok, name); });
}

void Tny_AirLightForm::OnReceiverName(bool ok, const Bytes& name) {
  // A cancelled prompt sends nothing, and nothing here shows the window again.
  if (!ok) return;
  const Tqe_PlayerManager* players = PlayerManager();
  // The typed name must belong to a player the manager holds; the id sent comes from that entry
  // and not from the text.
  const Tqe_Player* p = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (p == nullptr || p->Id <= 0) {
    AddStageNote("无此玩家或玩家未上线，所以无法送天灯"_gbk, 0);
    return;
  }
  SendLantern(p->Id, name);
}

Bytes Tny_AirLightForm::WishText() const {
  Bytes joined;
  for (const Bytes& line : TextArea->Lines) {
    // A stored line ends in its terminator (a line end, or a blank that trimming drops).
    std::string_view body(line);
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    // The lines "  may all \r" and "be well" give "may all be well". Empty lines at the start add
    // nothing, while an empty line in the middle still adds its separator, leaving two blanks
    // there.
    if (!joined.empty()) joined += ' ';
    joined += AirTrim(body);
  }
  return AirTrim(joined);
}

void Tny_AirLightForm::SendLantern(std::int32_t receiverId, std::string_view receiverName) {
  ReceiverName = Bytes(receiverName);
  // Title and wish are read at the moment of sending, so they hold what the hidden editors contain
  // then.
  Title = TitleEditor->Text;
  Wish = WishText();
  Tqe_MsgSender* sender = AirSender();
  if (sender != nullptr) {
    sender->SendSkyLantern(static_cast<std::uint32_t>(receiverId), LanternItem, Title);
    Bytes payload;
    // Puts the receiver's id before the wish as four bytes, lowest first: 0x00012345 becomes 45 23
    // 01 00. With an empty wish the message is just these four bytes.
    for (int shift = 0; shift < 32; shift += 8) payload += static_cast<char>((static_cast<std::uint32_t>(receiverId) >> shift) & 0xFF);
    sender->SendChannelChat(kAirWishChannel, payload + Wish);
  }
  const Tqe_Role* role = Role();
  const Bytes ownName = role != nullptr ? role->GetName() : Bytes();
  Bytes line;
  // Three wordings for the player's own log: with a wish, the sender, receiver and text; without
  // one, a silent gift, worded differently when the receiver's id is the player's own.
  if (!Wish.empty()) line = Bytes("<愿>"_gbk) + ownName + ": " + ReceiverName + "," + Wish;
  else if (role != nullptr && static_cast<std::uint32_t>(receiverId) == role->OwnId) line = Bytes("<愿>你默然不语地送了一个天灯给自己"_gbk);
  else line = Bytes("<愿>你默然不语地送了一个天灯给"_gbk) + ReceiverName;
  AddStageChatLine(line, kAirLogKind, 1, -1);
}

// Null until OpenAirLightForm has run, and again after DestroyAirLightForm.
Tny_AirLightForm* AirLightForm() { return AirLightSlot().get(); }

void OpenAirLightForm(std::uint16_t lanternItem) {
  auto& slot = AirLightSlot();
  if (!slot) {
    slot = std::make_unique<Tny_AirLightForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  // A reused form still holds the last title, wish and receiver, so it is cleared before each
  // opening.
  slot->Reset();
  slot->LanternItem = lanternItem;
  slot->Open();
}

void DestroyAirLightForm() {
  auto& slot = AirLightSlot();
  if (!slot) return;
  // The handler lets go of the form first; the reset then runs the destructor, which does the same
  // for the lists.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(slot.get());
  slot.reset();
}

}  // namespace xv
