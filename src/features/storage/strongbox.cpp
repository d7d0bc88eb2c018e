/*
 * Carries out the code-guarded strongbox actions through one small modal window. A left click on a
 * list row opens that window directly, while a right click first asks for an amount and opens it
 * once the answer passes the check. The chosen row and amount travel through the stage's shared
 * StrongboxState, so they must be set before confirming, which reads them back from there.
 * Confirming then closes the window, and the item list is held inactive while a withdrawal code is
 * typed.
 */
#include "features/storage/strongbox.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "resources/script_setting.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kApplyText = "申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码"_gbk;
constexpr std::string_view kTakeText = "提领物品请输入暗码"_gbk;
constexpr std::string_view kEndLeaseText = "不续租保险箱,请输入保险箱暗码"_gbk;
constexpr std::string_view kTakenOut = "已成功提领出:"_gbk;
constexpr std::string_view kAmountAsk = "您将提领"_gbk;
constexpr std::string_view kAmountRange = "  请输入数量 1.."_gbk;
constexpr std::string_view kTakeNotSoMany = "您没有那么多 "_gbk;
constexpr std::string_view kTakeAskAgain = " 请重新输入"_gbk;

constexpr std::uint16_t kStrongboxTextColour = 31, kCodeColour = 0xFFE0;
// The withdraw request's amount is one byte: the prompt keeps answers within it.
constexpr std::int32_t kLargestAmount = 255;

std::unique_ptr<Tmir_ApplyStrongBox>& ApplyUnit() {
  static std::unique_ptr<Tmir_ApplyStrongBox> window;
  return window;
}

Tqe_MsgSender* StrongboxSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

StrongboxState* Strongbox() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? &ctrl->Families.Strongbox : nullptr;
}

// ChosenRow counts from 1, so 0 means that nothing is chosen and 3 reads Records[2]. The pointer
// leads into the vector and must not be kept across anything that resizes Records.
const StrongboxRecord* ChosenRecord() {
  const StrongboxState* box = Strongbox();
  if (box == nullptr || box->ChosenRow < 1 || static_cast<std::size_t>(box->ChosenRow) > box->Records.size()) return nullptr;
  return &box->Records[static_cast<std::size_t>(box->ChosenRow - 1)];
}

// The code as the requests carry it: its length in one byte, then the typed bytes.
void AppendCode(Bytes& body, const Bytes& code) {
  // One byte is enough for the length because the entry is limited by kLongestCode (10). The code
  // "1234" becomes the byte 4 followed by the four typed bytes.
  body += static_cast<char>(code.size());
  body += code;
}

// Low byte first: item id 33553 (0x8311) goes out as 0x11, then 0x83.
void AppendWord(Bytes& body, std::uint16_t v) {
  body += static_cast<char>(v & 0xFF);
  body += static_cast<char>(v >> 8);
}

// Switching off leaves the modal place alone, since the code window claims it in ShowWithMode;
// switching on must claim it back for the list. A list that is not shown stays untouched, so it
// can't become modal while hidden.
void SetListActive(bool on) {
  TOds_Form* list = OdsForm();
  Tqe_MenuHandler* handler = MenuHandler();
  if (list == nullptr || !list->Shown) return;
  list->Enabled = on;
  list->HoverHighlight = on;
  if (on && handler != nullptr) handler->SetModal(true, list);
}

}  // namespace

Tmir_ApplyStrongBox::Tmir_ApplyStrongBox() {
  const bool simplified = IsSimplifiedMode(false);
  SetBounds(300, 200, 238, 150);
  SetBorderWidth(8);
  Picture = MenuPicture("add006");
  CodeEntry = &NewChild<Tqe_PasswdEditor>();
  CodeEntry->SetBounds(43, 71, 140, 32);
  CodeEntry->Picture = MenuPicture("yes003");
  CodeEntry->FontColor = kCodeColour;
  CodeEntry->BackColor = 0;
  CodeEntry->SetMaxLength(kLongestCode);
  CodeEntry->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(45, 110, 48, 20);
  OkButton->Picture = MenuPicture(simplified ? "flw002s" : "flw002");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(127, 110, 48, 20);
  CancelButton->Picture = MenuPicture(simplified ? "flw003s" : "flw003");
  CancelButton->OnClick = [this] { CloseAndFree(); };
}

// Both the typed code and its masked copy are overwritten before their buffers are released,
// whichever way the window is freed.
Tmir_ApplyStrongBox::~Tmir_ApplyStrongBox() {
  if (CodeEntry != nullptr) {
    WipeBytes(CodeEntry->Text.data(), CodeEntry->Text.size());
    WipeBytes(CodeEntry->Masked.data(), CodeEntry->Masked.size());
  }
}

void Tmir_ApplyStrongBox::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tmir_ApplyStrongBox::PaintAndHitTest(PaintHandler& handler) {
  // The background and the window's own claim first: the mode's text goes over the background.
  if (!PaintAndClaim(handler)) return;
  switch (Mode) {
    case kApply:
      DrawSmallText(Left + 12, Top + 14, kApplyText, LineLook(kStrongboxTextColour, 210));
      break;
    case kTakeOne:
    case kTakeAmount:
      DrawSmallText(Left + 22, Top + 36, kTakeText, LineLook(kStrongboxTextColour, 210));
      break;
    case kEndLease:
      DrawSmallText(Left + 42, Top + 18, kEndLeaseText, LineLook(kStrongboxTextColour, 160));
      break;
    default:
      break;
  }
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_ApplyStrongBox::ShowWithMode(std::uint8_t mode) {
  Mode = mode;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(CodeEntry);
    handler->SetModal(true, this);
  }
}

// Builds the request from the typed code and, for a withdrawal, the record chosen beforehand.
// `code` refers into CodeEntry, so it must be used before CloseAndFree. Without a sender or, for a
// withdrawal, a chosen record, nothing is sent, yet the window still closes.
void Tmir_ApplyStrongBox::Confirm() {
  Tqe_MsgSender* sender = StrongboxSender();
  const Bytes& code = CodeEntry->Text;
  const StrongboxRecord* record = ChosenRecord();
  const StrongboxState* box = Strongbox();
  Bytes body;
  switch (Mode) {
    case kApply:
      if (sender != nullptr) sender->SendStrongBoxApply(code);
      break;
    case kTakeOne:
    case kTakeAmount:
      if (record == nullptr) break;
      if (Mode == kTakeOne) AddStageNote(Bytes("\r") + Bytes(kTakenOut) + record->Name, 0);
      AppendCode(body, code);
      AppendWord(body, record->ItemId);
      AppendWord(body, record->Value);
      body += static_cast<char>(record->SubValue);
      // The last byte is the amount: 1 for a single item, otherwise the answer that
      // CheckWithdrawAmount stored, held to 0..255.
      body += static_cast<char>(Mode == kTakeOne ? 1 : (box != nullptr ? box->ChosenAmount : 0));
      if (sender != nullptr) sender->SendStrongBoxCmd38(body);
      WipeBytes(body.data(), body.size());
      break;
    case kEndLease:
      if (sender != nullptr) sender->SendStrongBoxCmd44(code);
      break;
    default:
      break;
  }
  CloseAndFree();
}

// Can run inside a callback of the window's own button or entry, so with a handler the object goes
// to QueueFree instead of being deleted here. Releasing the pointer empties ApplyUnit, so the next
// opening builds a fresh window with an empty code. Without a handler the object is deleted at
// once, and no member may be touched after that.
void Tmir_ApplyStrongBox::CloseAndFree() {
  const bool afterTakeOne = Mode == kTakeOne;
  std::unique_ptr<Tmir_ApplyStrongBox>& unit = ApplyUnit();
  if (unit.get() != this) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->UnqueueShow(this);
    handler->UnqueueHide(this);
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    SetVisible(false);
    handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(unit.release()));
  } else {
    unit.reset();
    return;
  }
  if (afterTakeOne) SetListActive(true);
}

Tmir_ApplyStrongBox* ApplyStrongBoxWindow() { return ApplyUnit().get(); }

void OpenApplyStrongBox(std::uint8_t mode) {
  std::unique_ptr<Tmir_ApplyStrongBox>& unit = ApplyUnit();
  if (!unit) {
    unit = std::make_unique<Tmir_ApplyStrongBox>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.get());
  }
  unit->ShowWithMode(mode);
}

// Frees at once and not through the queue, so it must not be called from the window's own
// callbacks. The modal place is given up only if this window holds it, which leaves another modal
// window undisturbed.
void DiscardApplyStrongBox() {
  std::unique_ptr<Tmir_ApplyStrongBox>& unit = ApplyUnit();
  if (unit)
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      if (handler->ModalWindow == unit.get()) handler->SetModal(false, unit.get());
      handler->RemoveWindow(unit.get());
    }
  unit.reset();
}

void ChooseWithdrawRow(std::int32_t row) {
  StrongboxState* box = Strongbox();
  if (box == nullptr || row < 0 || static_cast<std::size_t>(row) >= box->Records.size()) return;
  // `row` is a 0-based record number while ChosenRow counts from 1: row 2 is stored as 3, and
  // ChosenRecord then reads Records[2].
  box->ChosenRow = row + 1;
  SetListActive(false);
  OpenApplyStrongBox(Tmir_ApplyStrongBox::kTakeOne);
}

void AskWithdrawAmount(std::int32_t row) {
  StrongboxState* box = Strongbox();
  if (box == nullptr || row < 0 || static_cast<std::size_t>(row) >= box->Records.size()) return;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  box->ChosenRow = row + 1;
  const StrongboxRecord& record = box->Records[static_cast<std::size_t>(row)];
  // The list stays behind the prompt, still until the answer.
  if (TOds_Form* list = OdsForm()) list->HoverHighlight = false;
  prompt->AskNumber(Bytes(kAmountAsk) + record.Name + Bytes(kAmountRange) + std::to_string(record.Count), kLargestAmount,
                    CheckWithdrawAmount);
}

void CheckWithdrawAmount(bool ok, std::int32_t amount) {
  StrongboxState* box = Strongbox();
  const StrongboxRecord* record = ChosenRecord();
  if (box == nullptr || record == nullptr) return;
  if (ok) box->ChosenAmount = std::clamp(amount, 0, kLargestAmount);
  // With 12 in the row, an answer of 5 opens the code window, 15 gives the message and returns to
  // the list, and 0 or cancel returns without a message.
  if (!ok || amount <= 0 || amount > record->Count) {
    if (ok && amount > record->Count) AddStageNote(Bytes(kTakeNotSoMany) + record->Name + Bytes(kTakeAskAgain), 0);
    SetListActive(true);
    return;
  }
  SetListActive(false);
  OpenApplyStrongBox(Tmir_ApplyStrongBox::kTakeAmount);
}

}  // namespace xv
