/*
 * Runs the pet bank's small money window: choose withdraw or deposit, type an amount, have it
 * checked, send the move. The chosen direction is not kept here but in the open bank form's
 * DepositMoney, which drawing, mark presses and OkClicked reach through Depositing and
 * SetDepositing. One window exists at a time, owned by the static slot in MoneyInstance;
 * OpenPetMoneyDialog fills it and ClosePetMoneyDialog empties it. A refused amount goes back
 * through FocusInput, while an accepted one closes the window without this code changing the money
 * itself.
 */
#include "features/pets/rov_input_edit_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/pets/rov_pet_bank_form.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kMoneyLeft = 300, kMoneyTop = 200, kMoneyWidth = 194, kMoneyHeight = 133;
constexpr std::int32_t kMarkTop = 290, kWithdrawMark = 330, kDepositMark = 420;
constexpr int kMoneyOntoPet = 31, kMoneyOffPet = 32, kMostDigits = 7;
constexpr std::uint16_t kMoneyInk = 0x001F;

std::unique_ptr<Trov_InputEditForm>& MoneyInstance() {
  static std::unique_ptr<Trov_InputEditForm> instance;
  return instance;
}

// Press rectangles of the marks: 11 x 9 inside each 12-pixel picture.
bool InMark(std::int32_t markLeft, std::int32_t x, std::int32_t y) {
  // For the withdraw mark at 330 this accepts x 331 to 341 and y 291 to 299. Points are screen
  // coordinates, so the marks do not follow Left and Top.
  return x >= markLeft + 1 && x < markLeft + 12 && y >= kMarkTop + 1 && y < kMarkTop + 10;
}

// With no bank open the mode reads as deposit, and SetDepositing has nothing to write to.
bool Depositing() {
  const Trov_PetBankForm* bank = PetBankForm();
  return bank == nullptr || bank->DepositMoney;
}

void SetDepositing(bool deposit) {
  if (Trov_PetBankForm* bank = PetBankForm()) bank->DepositMoney = deposit;
}

}  // namespace

Trov_InputEditForm::Trov_InputEditForm() {
  SetBounds(kMoneyLeft, kMoneyTop, kMoneyWidth, kMoneyHeight);
  SetBorderWidth(8);
  Picture = MenuPicture("add004");
  Amount = &NewChild<Tqe_Editor>();
  Amount->SetBounds(18, 45, 140, 32);
  Amount->Picture = MenuPicture("yes003");
  // Seven digits allow up to 9,999,999, more than the pet cap and the ordinary own cap, so the
  // length limit does not replace the checks in OkClicked.
  Amount->SetMaxLength(kMostDigits);
  Amount->FontColor = 0xFFE0;
  Amount->Enabled = true;
  Amount->OnEnter = [this](std::uint16_t&, platform::ShiftState) { OkClicked(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(30, 102, 48, 20);
  OkButton->Picture = LetteredPicture("flw002");
  OkButton->OnClick = [this] { OkClicked(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(112, 102, 48, 20);
  CancelButton->Picture = LetteredPicture("flw003");
  CancelButton->OnClick = [] { ClosePetMoneyDialog(); };
  SetDepositing(true);
}

bool Trov_InputEditForm::IsAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Integer division drops the odd levels: profession 12 at level 25 gives 25 / 10 = 2, so
// 200,000,000, while the same profession at level 9 keeps 6,000,000.
std::int64_t Trov_InputEditForm::OwnMoneyCap(int profession, int commerceLevel) {
  const bool merchant = (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
  if (!merchant || commerceLevel < 10) return kOwnCap;
  return static_cast<std::int64_t>(commerceLevel / 10) * kMerchantCapPerTen;
}

void Trov_InputEditForm::FocusInput() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Amount);
    handler->SetModal(true, this);
  }
}

void Trov_InputEditForm::OkClicked() {
  const Bytes text = Amount->Text;
  // The empty text has to be caught here: IsAllDigits accepts it, and std::stoll throws when it
  // finds no digits.
  if (text.empty()) {
    Notice("请输入正确数字"_gbk, 2);
    return FocusInput();
  }
  if (!IsAllDigits(text)) {
    Amount->Clear();
    return FocusInput();
  }
  // Seven digits at most, so the amount and every sum below fit easily in 64 bits.
  const std::int64_t amount = std::stoll(text);
  const Tqe_Role* role = Role();
  const Tqe_Man* own = OwnMan();
  // A missing role counts as no money on either side, so an amount above zero is refused below in
  // both directions.
  const std::int64_t ownMoney = role != nullptr ? role->Money : 0;
  const std::int64_t petMoney = role != nullptr ? role->CurPetMoney() : 0;
  const auto refuse = [this](std::string_view note) {
    Notice(note, 2);
    Amount->Clear();
    FocusInput();
  };
  const bool deposit = Depositing();
  if (!deposit) {
    const std::int64_t cap = OwnMoneyCap(own != nullptr ? own->GetProfession() : 0,
                                         role != nullptr ? role->Sheet.CommerceLevel : 0);
    // Reaching the cap exactly is allowed: 5,500,000 plus 500,000 passes a cap of 6,000,000, and
    // one more is refused. The cap test comes first, so it picks the note when both tests fail.
    if (ownMoney + amount > cap) return refuse("玩家金额上限已满"_gbk);
    if (petMoney < amount) return refuse("宠物身上无那么多金额！"_gbk);
  } else {
    if (petMoney + amount > kPetCap) return refuse("宠物金额上限已满"_gbk);
    if (ownMoney < amount) return refuse("玩家身上无足够金额！"_gbk);
  }
  Tqe_StageCtrl* stage = StageCtrl();
  // An amount of 0 passes both checks but sends nothing; the dialog still closes.
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr; sender != nullptr && amount != 0)
    sender->SendPetBagCommand(deposit ? kMoneyOntoPet : kMoneyOffPet, static_cast<std::uint32_t>(amount));
  ClosePetMoneyDialog();
}

void Trov_InputEditForm::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  if (InMark(kWithdrawMark, x, y) || InMark(kDepositMark, x, y)) {
    SetDepositing(InMark(kDepositMark, x, y));
    FocusInput();
  }
  Tqe_Form::MouseLeftDown(shift, x, y);
}

void Trov_InputEditForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const bool deposit = Depositing();
  // The chosen mark gets "ash008" and the other one "ash007".
  DrawMenuPicture(MenuPicture(deposit ? "ash007" : "ash008"), kWithdrawMark, kMarkTop, true);
  DrawMenuPicture(MenuPicture(deposit ? "ash008" : "ash007"), kDepositMark, kMarkTop, true);
}

void Trov_InputEditForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (InMark(kWithdrawMark, mx, my) || InMark(kDepositMark, mx, my)) handler.ClaimHit(this);
  Paint();
  const Tqe_Role* role = Role();
  const TextLook look = LineLook(kMoneyInk, 160, 0, 12);
  DrawSmallText(320, 215, Bytes("玩家身上:"_gbk) + std::to_string(role != nullptr ? role->Money : 0), look);
  DrawSmallText(320, 234, Bytes("宠物身上:"_gbk) + std::to_string(role != nullptr ? role->CurPetMoney() : 0), look);
  DrawSmallText(320, 290, "   提领       存放"_gbk, look);
  Tqe_Form::PaintAndHitTest(handler);
}

Trov_InputEditForm& OpenPetMoneyDialog() {
  if (MoneyInstance() == nullptr) {
    MoneyInstance() = std::make_unique<Trov_InputEditForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(MoneyInstance().get());
  }
  MoneyInstance()->FocusInput();
  return *MoneyInstance();
}

Trov_InputEditForm* PetMoneyDialog() { return MoneyInstance().get(); }

void ClosePetMoneyDialog() {
  // The slot is emptied before anything else, so PetMoneyDialog() already answers null during the
  // close and a second call returns at once.
  std::unique_ptr<Trov_InputEditForm> window = std::move(MoneyInstance());
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    // A close runs inside the dialog's own click: keep it until the next close.
    static std::unique_ptr<Trov_InputEditForm> closed;
    closed = std::move(window);
    return;
  }
  // The handler lets go of the window while the pointer is still good; only then does ownership
  // pass to QueueFree, as the click being handled may belong to a button of this window.
  handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
  if (Trov_PetBankForm* bank = PetBankForm()) {
    handler->SetFocusControl(bank);
    handler->SetModal(true, bank);
  }
}

}  // namespace xv
