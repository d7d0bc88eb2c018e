/*
 * Carries a trade between two players from the server's start message to its end. Three statics
 * make up the running trade: the handle with both offers, its window and the partner's id. Own
 * goods leave the role when the server reports them offered and are recorded in the handle, while
 * the partner's are just noted until the trade is done. EndTrade gives the own goods back and
 * FinishTrade lets them go; both clear all three statics. The gate conditions are checked again on
 * messages 31 to 35, not just at the start.
 */
#include "features/economy/player_trade.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/xv_log.h"
#include "features/economy/player_trade_form.h"
#include "features/economy/tb_devil_form.h"
#include "messages/family_common.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// The settings byte that lets the trade window show points.
constexpr int kOptionTradePoints = 67;

constexpr std::string_view kAsksForTrade = "要求进行安全交易"_gbk;
constexpr std::string_view kPartnerBusy = "对方没空进行安全交易"_gbk;
constexpr std::string_view kTradeDone = "交易完成"_gbk;
constexpr std::string_view kTradeCancelled = "交易取消"_gbk;
constexpr std::string_view kPartnerConfirmed = "对方已经确认交易"_gbk;
constexpr std::string_view kServerCancelled = "Server取消交易"_gbk;
constexpr std::string_view kPartnerWithdrew = "对方已经取消确认交易"_gbk;
constexpr std::string_view kFinalQuestion = "你确认要完成此交易吗？"_gbk;
constexpr std::string_view kPartnerConfirmedAgain = "对方已经再度确认了"_gbk;

constexpr std::uint8_t kPutIn = 1, kTakeOut = 2;
constexpr std::size_t kItemStringBytes = 4;
constexpr int kFinalYes = 3, kFinalNo = 4;

std::unique_ptr<TLF_PlayerTradeHandle>& TradeState() {
  static std::unique_ptr<TLF_PlayerTradeHandle> state;
  return state;
}

std::unique_ptr<TLF_PlayerTradeItemForm>& TradeWindow() {
  static std::unique_ptr<TLF_PlayerTradeItemForm> window;
  return window;
}

void TradeNote(std::string_view text) { AddStageNote(text, 0); }

Tqe_MsgSender* TradeSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

std::uint32_t OwnId() { return Role() != nullptr ? Role()->OwnId : 0; }

void GiveOwnMoney(std::uint32_t amount) {
  if (Tqe_Role* role = Role()) role->Money += amount;
}

// An unset link counts as a closed window.
bool Linked(const std::function<bool()>& open) { return open && open(); }

// Trading switched on and no window of the gate open; the start also needs the inlay closed.
bool TradeGateOpen(bool start) {
  const Tqe_GameSet* settings = GameSet();
  // Missing settings leave trading on, whereas TradeWindowForValues takes them as off.
  if (settings != nullptr && settings->Options[kTradeSwitchOption] == 0) return false;
  const TradeLinks& links = TradeLinkSet();
  if (Linked(links.studyOpen) || Linked(links.practiceOpen) || Linked(links.shopOpen) || Linked(links.craftingOpen))
    return false;
  // An open inlay window refuses a new trade but does not hold up the messages of a running one.
  return !(start && Linked(links.inlayOpen));
}

// The window out of the window manager and freed after the frame.
void DropTradeWindow() {
  // Moved out first, so PlayerTradeWindow answers null at once although the window itself lives
  // until the queue frees it. Without a handler it is freed on return.
  std::unique_ptr<TLF_PlayerTradeItemForm> window = std::move(TradeWindow());
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    handler->QueueFree(std::move(window));
  }
}

void MakeTradeWindowModal() {
  TLF_PlayerTradeItemForm* window = TradeWindow().get();
  Tqe_MenuHandler* handler = MenuHandler();
  if (window == nullptr || handler == nullptr) return;
  handler->SetFocusControl(window);
  handler->SetModal(true, window);
}

// Stops at the first match, so with two equal items in an offer a removal clears one of them.
TradeSlot* FirstSlot(std::array<TradeSlot, kTradeSlots>& slots, const std::function<bool(const TradeSlot&)>& match) {
  for (TradeSlot& s : slots)
    if (match(s)) return &s;
  return nullptr;
}

TradeSlot* FreeSlot(std::array<TradeSlot, kTradeSlots>& slots) {
  return FirstSlot(slots, [](const TradeSlot& s) { return s.ItemId == 0; });
}

// The partner of a trade between the own character and `requester`/`target`.
std::uint32_t PartnerOf(std::uint32_t requester, std::uint32_t target) { return requester == OwnId() ? target : requester; }

// Kept apart from the handle, so both ways of ending a trade must set it back to 0; a stale id
// would let IsTrader accept the former partner.
std::uint32_t& PartnerIdOfTrade() {
  static std::uint32_t id = 0;
  return id;
}

// Only the two traders own items and money in a trade; other ids are dropped and logged.
bool IsTrader(std::uint32_t owner, std::string_view what) {
  if (owner == OwnId() || owner == PartnerIdOfTrade()) return true;
  LogInfo("trade: " + std::string(what) + " of a player outside the trade dropped (" + std::to_string(owner) + ")");
  return false;
}

}  // namespace

TradeLinks& TradeLinkSet() {
  static TradeLinks links;
  return links;
}

void ResetTradeLinks() { TradeLinkSet() = {}; }

TLF_PlayerTradeHandle* PlayerTrade() { return TradeState().get(); }
TLF_PlayerTradeItemForm* PlayerTradeWindow() { return TradeWindow().get(); }

bool IsGameMasterId(std::uint32_t id) { return id >= 351 && id <= 360; }

// Empty when the player cannot be found; HandleTradeStart then leaves out its note.
Bytes KnownPlayerName(std::uint32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr) return {};
  const int index = players->IndexOfId(static_cast<std::int32_t>(id));
  const Tqe_Player* player = index >= 0 ? players->PlayerAt(index) : nullptr;
  return player != nullptr ? player->Name : Bytes();
}

// Game masters are named by number without a player lookup: 355 gives "GM355".
Bytes TradeNameOf(std::uint32_t id) { return IsGameMasterId(id) ? "GM" + std::to_string(id) : KnownPlayerName(id); }

// Gives nothing back from a trade it replaces, so EndTrade must run first. The partner's name and
// id are not set here; SetNames has to follow.
TLF_PlayerTradeHandle& TLF_PlayerTradeHandle::Create() {
  TradeState() = std::make_unique<TLF_PlayerTradeHandle>();
  TLF_PlayerTradeHandle& trade = *TradeState();
  TradeWindow() = std::make_unique<TLF_PlayerTradeItemForm>();
  TradeWindow()->UpdateScrollLimits();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(TradeWindow().get());
    handler->SetWindowVisible(TradeWindow().get(), true);
  }
  TradeWindow()->SetVisible(true);
  MakeTradeWindowModal();
  trade.OwnName = Role() != nullptr ? Role()->GetName() : Bytes();
  return trade;
}

void TLF_PlayerTradeHandle::SetNames(std::uint32_t requester, std::uint32_t target) {
  OwnName = Role() != nullptr ? Role()->GetName() : Bytes();
  // The requester may be the own character, so the target's name is taken when the requester's
  // equals the own. With own id 500, requester 500 and target 700, both the name and the id end up
  // those of 700.
  PartnerName = TradeNameOf(requester);
  if (PartnerName == OwnName) PartnerName = TradeNameOf(target);
  PartnerIdOfTrade() = PartnerOf(requester, target);
}

void TLF_PlayerTradeHandle::OwnItemAdded(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  // The slot is found before the item leaves the role: with a full offer nothing changes, and no
  // item is taken without a record to return it from.
  TradeSlot* slot = FreeSlot(OwnOffer);
  if (slot == nullptr) return;
  if (Tqe_Role* role = Role()) role->RemoveItem({id, value, sub}, ItemState::Ready);
  *slot = {id, value, sub, 0};
  ++OwnItemCount;
}

void TLF_PlayerTradeHandle::OwnItemRemoved(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  TradeSlot* slot = FirstSlot(OwnOffer, [&](const TradeSlot& s) {
    return s.ItemId != 0 && s.ItemId == id && s.Value == value && s.SubValue == sub;
  });
  // Without a match nothing is added, since the role would otherwise gain an item that was not
  // held here.
  if (slot == nullptr) return;
  *slot = {};
  --OwnItemCount;
  if (Tqe_Role* role = Role()) role->AddItem({id, value, sub}, ItemState::Ready);
}

void TLF_PlayerTradeHandle::PartnerItemAdded(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (TradeSlot* slot = FreeSlot(PartnerOffer)) *slot = {id, value, sub, 0};
}

void TLF_PlayerTradeHandle::PartnerItemRemoved(std::uint16_t id, std::uint16_t value, std::uint8_t) {
  TradeSlot* slot =
      FirstSlot(PartnerOffer, [&](const TradeSlot& s) { return s.ItemId != 0 && s.ItemId == id && s.Value == value; });
  if (slot != nullptr) *slot = {};
}

void TLF_PlayerTradeHandle::RestoreOwnItems() {
  Tqe_Role* role = Role();
  for (TradeSlot& s : OwnOffer) {
    if (s.ItemId != 0 && role != nullptr) role->AddItem({s.ItemId, s.Value, s.SubValue}, static_cast<ItemState>(s.State));
    // Emptying each slot keeps a second call from adding the items again.
    s = {};
  }
  OwnItemCount = 0;
}

// Leaves the offer in place, so a second call would credit it twice; HandleTradeDone destroys the
// handle right after.
void TLF_PlayerTradeHandle::ReceivePartnerGoods() {
  GiveOwnMoney(PartnerMoneyOffer);
  Tqe_Role* role = Role();
  for (const TradeSlot& s : PartnerOffer)
    if (s.ItemId != 0 && role != nullptr) role->AddItem({s.ItemId, s.Value, s.SubValue}, static_cast<ItemState>(s.State));
}

// Takes the money offer back and returns what can then be offered. With 700 left and 300 taken,
// the role is back at 1000 and 1000 is returned; zeroing the taken sum keeps EndTrade from paying
// the 300 a second time.
std::uint32_t TLF_PlayerTradeHandle::ReopenMoneyOffer() {
  GiveOwnMoney(TakenOwnMoney);
  TakenOwnMoney = 0;
  OwnMoneyOffer = 0;
  return Role() != nullptr ? Role()->Money : 0;
}

void TLF_PlayerTradeHandle::EndTrade() {
  // Moving the handle out makes PlayerTrade null before any goods go back. With no trade running
  // only the window and the id are cleared, so HandleTradeStart can call this unconditionally.
  std::unique_ptr<TLF_PlayerTradeHandle> trade = std::move(TradeState());
  if (trade) {
    GiveOwnMoney(trade->TakenOwnMoney);
    trade->RestoreOwnItems();
  }
  DropTradeWindow();
  PartnerIdOfTrade() = 0;
}

void TLF_PlayerTradeHandle::FinishTrade() {
  // No refund here: the money and items already taken from the role stay gone, as the own side of
  // the exchange.
  TradeState().reset();
  DropTradeWindow();
  PartnerIdOfTrade() = 0;
}

void TLF_PlayerTradeHandle::AskFinalConfirmation() {
  // The tag lets the cancel message recognise this question in the shared dialog later.
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(kFinalQuestion, kTradeQuestionTag, [](bool ok, std::int32_t) { OnFinalAnswer(ok); });
}

// A yes moves no goods: it tells the server and makes the trade window modal again until message
// 34 or a cancel arrives. A no ends the trade at once without waiting for a reply; the check
// covers a trade that ended while the question was open.
void TLF_PlayerTradeHandle::OnFinalAnswer(bool yes) {
  if (Tqe_MsgSender* sender = TradeSender()) sender->SendTradeAction(yes ? kFinalYes : kFinalNo);
  if (yes) {
    MakeTradeWindowModal();
    return;
  }
  if (PlayerTrade() != nullptr) EndTrade();
}

void DiscardTrade() { TLF_PlayerTradeHandle::EndTrade(); }

void HandleTradeStart(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t requester = in.DWord(), target = in.DWord();
  if (TradeGateOpen(true)) {
    // A trade still open is ended properly first, so its offered items and money come back.
    TLF_PlayerTradeHandle::EndTrade();
    TLF_PlayerTradeHandle::Create().SetNames(requester, target);
    return;
  }
  const std::uint32_t own = OwnId();
  // With the gate closed nothing is sent back. The asked player reads who wants to trade, the
  // asking one that the partner is busy.
  if (target == own) {
    const Bytes name = KnownPlayerName(requester);
    if (!name.empty()) TradeNote(name + Bytes(kAsksForTrade));
  } else if (requester == own) {
    TradeNote(kPartnerBusy);
  }
}

void ApplyTradeItem(std::uint32_t owner, std::uint8_t action, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  TLF_PlayerTradeHandle* trade = PlayerTrade();
  if (trade == nullptr || !IsTrader(owner, "an item")) return;
  const bool own = owner == OwnId();
  if (action == kPutIn) {
    if (own)
      trade->OwnItemAdded(id, value, sub);
    else
      trade->PartnerItemAdded(id, value, sub);
  } else if (action == kTakeOut) {
    if (own)
      trade->OwnItemRemoved(id, value, sub);
    else
      trade->PartnerItemRemoved(id, value, sub);
  }
}

void HandleTradeItem(Tqe_StageCtrl&, std::string_view body) {
  if (!TradeGateOpen(false)) return;
  BodyCursor in(body);
  if (in.Byte() != 1 || in.Byte() != 1) return;
  const std::uint32_t owner = in.DWord();
  const std::uint8_t action = in.Byte();
  const std::string_view key = in.String16();
  const std::uint8_t sub = in.Byte();
  // The item string holds the id in bytes 0 and 1 and the value in bytes 2 and 3; a shorter one
  // cannot supply both, and anything beyond four bytes is ignored.
  if (key.size() < kItemStringBytes) {
    LogInfo("trade: an item message with an item string of " + std::to_string(key.size()) + " bytes dropped");
    return;
  }
  ApplyTradeItem(owner, action, WordOf(key.substr(0, 2)), WordOf(key.substr(2, 2)), sub);
}

void HandleTradeMoney(Tqe_StageCtrl&, std::string_view body) {
  if (!TradeGateOpen(false)) return;
  BodyCursor in(body);
  const std::uint32_t owner = in.DWord();
  const std::uint32_t amount = in.DWord();
  TLF_PlayerTradeHandle* trade = PlayerTrade();
  if (trade == nullptr || !IsTrader(owner, "money")) return;
  if (owner != OwnId()) {
    trade->PartnerMoneyOffer = amount;
    return;
  }
  Tqe_Role* role = Role();
  // More than the own money takes nothing, so a cancel gives back only what was taken.
  if (role == nullptr || amount > role->Money) return;
  // Both sums move together because refunds are paid from TakenOwnMoney: an offer of 300 out of
  // 1000 leaves 700 with the role and 300 to give back.
  role->Money -= amount;
  trade->TakenOwnMoney += amount;
}

void HandleTradeDone(Tqe_StageCtrl&, std::string_view) {
  if (!TradeGateOpen(false)) return;
  TLF_PlayerTradeHandle* trade = PlayerTrade();
  if (trade == nullptr) return;
  // Must come before FinishTrade, which destroys the handle holding the partner's offer; `trade`
  // must not be used after that.
  trade->ReceivePartnerGoods();
  TLF_PlayerTradeHandle::FinishTrade();
  TradeNote(kTradeDone);
}

void HandleTradeState(Tqe_StageCtrl&, std::string_view body) {
  if (!TradeGateOpen(false)) return;
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  // Kinds 0 to 3 carry a player id; for the later ones none is read.
  const std::uint32_t player = kind <= 3 ? in.DWord() : 0;
  TLF_PlayerTradeHandle* trade = PlayerTrade();
  switch (kind) {
    case 0:
      TradeNote(kTradeCancelled);
      if (trade == nullptr) return;
      TLF_PlayerTradeHandle::EndTrade();
      TradeNote(kTradeCancelled);
      // The dialog is shared, so it is closed only when it is visible and shows this trade's own
      // question.
      if (Tqe_OKCancelForm* dialog = OKCancelForm();
          dialog != nullptr && dialog->Visible && dialog->QuestionTag() == kTradeQuestionTag) {
        dialog->Cancel();
        if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueHide(dialog);
      }
      return;
    case 1:
      // The own confirmation coming back must not count as the partner's.
      if (trade == nullptr || player == OwnId()) return;
      TradeNote(kPartnerConfirmed);
      trade->PartnerConfirmed = 1;
      return;
    case 2:
      if (trade == nullptr) return;
      TLF_PlayerTradeHandle::EndTrade();
      TradeNote(kServerCancelled);
      return;
    case 3:
      if (player == OwnId()) return;
      TradeNote(kPartnerWithdrew);
      if (trade != nullptr) trade->PartnerConfirmed = 0;
      return;
    case 4:
      TLF_PlayerTradeHandle::AskFinalConfirmation();
      return;
    case 5:
      if (trade != nullptr) trade->StatusText = Bytes(kPartnerConfirmedAgain);
      return;
    default:
      return;
  }
}

namespace {

// The trade window's values from the server show only with the trade option on and while no
// study, practice, shop or crafting window is open.
TLF_PlayerTradeItemForm* TradeWindowForValues() {
  const Tqe_GameSet* settings = GameSet();
  if (settings == nullptr || settings->Options[kOptionTradePoints] == 0) return nullptr;
  const TradeLinks& links = TradeLinkSet();
  // Asks whether a practice window exists, where the trade gate asks whether it is open; unset
  // links are passed over.
  for (const auto* open : {&links.studyOpen, &links.practiceWindowExists, &links.shopOpen, &links.craftingOpen})
    if (*open && (*open)()) return nullptr;
  return PlayerTradeWindow();
}

}  // namespace

void SetTradePoints(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t owner = in.DWord();
  const std::uint16_t points = in.Word();
  // Null means either no trade window or values that are not to be shown now; the message is then
  // dropped, not kept for later.
  TLF_PlayerTradeItemForm* window = TradeWindowForValues();
  if (window == nullptr) return;
  (owner == OwnId() ? window->OwnPoints : window->PartnerPoints) = points;
}

void HandleTradeChips(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint32_t owner = in.DWord();
  // Chips are signed: a field of 0xFFFFFFFF is stored as -1.
  const auto chips = static_cast<std::int32_t>(in.DWord());
  TLF_PlayerTradeItemForm* window = TradeWindowForValues();
  if (window == nullptr) return;
  (owner == OwnId() ? window->OwnChips : window->PartnerChips) = chips;
}

// Points and chips arrive as sub-codes of other message families and so go into the given routers,
// while types 31 to 35 have handlers of their own.
void RegisterTradeHandlers(SubCodeRouter& estate, SubCodeRouter& horseAndShark) {
  RegisterServerMessageHandler(31, HandleTradeStart);
  RegisterServerMessageHandler(32, HandleTradeItem);
  RegisterServerMessageHandler(33, HandleTradeMoney);
  RegisterServerMessageHandler(34, HandleTradeDone);
  RegisterServerMessageHandler(35, HandleTradeState);
  estate.Register(93, SetTradePoints);
  horseAndShark.Register(51, HandleTradeChips);
}

}  // namespace xv
