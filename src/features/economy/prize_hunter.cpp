/*
 * Runs the two bounty services from one handle that is made on first use. The licence is a single
 * step: local checks, then the request. A bounty takes two prompts in a row: AskBountyTarget asks
 * the name, TargetEntered stores it and asks the amount, and AmountEntered compares that with the
 * role's money and sends both. TargetName and Amount carry the answers between these steps.
 */
#include "features/economy/prize_hunter.h"

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "features/economy/economy_windows.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kLicenceService = 16, kBountyService = 15;

std::unique_ptr<TLF_PrizeHunterHandle>& PrizeHunterInstance() {
  static std::unique_ptr<TLF_PrizeHunterHandle> handle;
  return handle;
}

}  // namespace

TLF_PrizeHunterHandle::TLF_PrizeHunterHandle() : BountyAmountPrompt(std::make_unique<Tqe_TextInputForm>()) {
  if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(BountyAmountPrompt.get());
}

// The prompt leaves the menu handler here because the destructor body runs before the members are
// destroyed, so the form still exists at this point.
TLF_PrizeHunterHandle::~TLF_PrizeHunterHandle() {
  if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(BountyAmountPrompt.get());
}

void TLF_PrizeHunterHandle::BuyLicence() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Any value other than zero refuses the licence, before the item list is searched.
  if (role->PkValue != 0) {
    AddStageNote("您的PK值需为零"_gbk, 0);
    return;
  }
  // The loop is bounded by the list's Length and also by kRoom, so a larger Length cannot lead
  // past the entries.
  const RoleItemList& list = role->ItemList(3);
  for (std::int32_t i = 0; i < list.Length && i < RoleItemList::kRoom; ++i)
    if (list.Entries[static_cast<std::size_t>(i)].ItemId == kLicenceItem) {
      AddStageNote("您身上已经有赏金猎人执照了"_gbk, 0);
      return;
    }
  if (Tqe_MsgSender* sender = EconomySender()) sender->SendBuyHunterLicence();
}

// Uses the shared text prompt for the name, while the amount has the handle's own prompt.
void TLF_PrizeHunterHandle::AskBountyTarget() {
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskText("请输入悬赏对象姓名"_gbk, [this](bool ok, const Bytes& text) { TargetEntered(ok, text); });
}

// A cancelled name ends the bounty and leaves the earlier TargetName as it was.
void TLF_PrizeHunterHandle::TargetEntered(bool ok, const Bytes& text) {
  if (!ok) return;
  TargetName = text;
  BountyAmountPrompt->AskNumber("请输入悬赏金额"_gbk, 0, [this](bool answered, std::int32_t number) { AmountEntered(answered, number); });
}

void TLF_PrizeHunterHandle::AmountEntered(bool ok, std::int32_t number) {
  // The prompt answers an input that is no number with -1.
  if (!ok || number < 0) return;
  Amount = number;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Both sides are widened to 64 bits, so the comparison does not depend on the type of Money. The
  // whole purse may be offered: with 500 in hand 500 is sent, while 501 gives the notice.
  if (static_cast<std::int64_t>(Amount) <= static_cast<std::int64_t>(role->Money)) {
    if (Tqe_MsgSender* sender = EconomySender()) sender->SendBounty(TargetName, static_cast<std::uint32_t>(Amount));
  } else {
    AddStageNote("您的钱不够喔"_gbk, 0);
  }
}

TLF_PrizeHunterHandle& PrizeHunterHandle() {
  if (!PrizeHunterInstance()) PrizeHunterInstance() = std::make_unique<TLF_PrizeHunterHandle>();
  return *PrizeHunterInstance();
}

TLF_PrizeHunterHandle* PrizeHunterHandleIfAny() { return PrizeHunterInstance().get(); }

void FreePrizeHunterHandle() { PrizeHunterInstance().reset(); }

void RegisterPrizeHunter() {
  RegisterWindowKind(RegisteredWindow::Bounty, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                                [](Tqe_GrBasic&, std::int32_t service, std::int32_t) {
                                                  // The handle is made inside each branch, so another
                                                  // service number creates nothing.
                                                  if (service == kLicenceService) PrizeHunterHandle().BuyLicence();
                                                  if (service == kBountyService) PrizeHunterHandle().AskBountyTarget();
                                                }});
}

}  // namespace xv
