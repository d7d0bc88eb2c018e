/*
 * Keeps the client's side of the auction: one file-local unit owns the state and both windows,
 * user actions turn into requests, and server messages change the channels, the player's money and
 * the items. Opening creates the state before the window, and handlers for channel data do nothing
 * while no state exists, whereas request results are applied regardless. A batch starts as pending
 * entries of one kind, collapses into a single staged item with a count once a price is accepted,
 * and is then sent. A forced close leaves a mark that the final sale results clear again.
 */
#include "features/economy/auction.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/xv_log.h"
#include "features/economy/economy_windows.h"
#include "features/economy/player_trade.h"
#include "messages/family_common.h"
#include "messages/rank_union.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kSellsBidQuestion = "请输入金额"_gbk;
constexpr std::string_view kSellsBidTooLow = "您的喊价太低了"_gbk;
constexpr std::string_view kSellsPriceRefused = "数目不能太大或零"_gbk;
constexpr std::string_view kSellsYour = "您的"_gbk;
constexpr std::string_view kSellsListedIn = "已经列入"_gbk;
constexpr std::string_view kSellsNumber = "第"_gbk;
constexpr std::string_view kSellsAuctionWord = "拍卖"_gbk;
constexpr std::string_view kSellsChannelWord = "频道"_gbk;
constexpr std::string_view kSellsChannelFull = "该频道的拍卖物品已满"_gbk;
constexpr std::string_view kAuctionShortOfMoney = "您的钱不够喔"_gbk;
constexpr std::string_view kSellsAlready = "已经"_gbk;
constexpr std::string_view kSellsSold = "拍卖成功"_gbk;
constexpr std::string_view kSellsFailed = "拍卖失败"_gbk;
constexpr std::string_view kSellsFailedToEscort = "拍卖失败您的物品将存放于镖局"_gbk;
constexpr std::string_view kSellsWillBe = "将在"_gbk;
constexpr std::string_view kSellsBought = "您已经成功买到"_gbk;
constexpr std::string_view kSellsKeptAtEscort = "您的物品将存放于镖局"_gbk;

// The item id whose return after a failed sale (result kind 5) also triggers the pouchReturned
// link.
constexpr std::uint16_t kAuctionPouch = 40943;
constexpr std::uint8_t kOwnSellPositionsSubCode = 32;
// Channel cells sit side by side in one row: with a step of 167 their left edges are 168, 335, 502
// and 669.
constexpr std::int32_t kChannelCellLeft = 168, kChannelCellStep = 167, kChannelCellTop = 98;

// Sole owner of the three objects. The window manager is only handed raw pointers, so a window has
// to leave the manager before its pointer here is reset.
struct AuctionUnit {
  std::unique_ptr<TLF_SellsHandle> state;
  std::unique_ptr<TLF_SellsMainForm> window;
  std::unique_ptr<TLF_SellsSelectObjForm> select;
};

AuctionUnit& Unit() {
  static AuctionUnit unit;
  return unit;
}

void AuctionNote(std::string_view text) { AddStageNote(text, 0); }

// The mark lives in the stage controller when there is one, otherwise in a local static, so
// callers can read and write the reference without checking for a controller.
bool& ClosedByForce() {
  static bool fallback = false;
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->Families.AuctionClosing : fallback;
}

void Empty(TSellsObjType& o) { o = TSellsObjType{}; }

// The channel byte 1..4 as an index, or a range error.
int ChannelIndex(std::uint8_t channel) {
  // Handlers index Channels with the result, so a bad byte has to stop here: 1 gives 0, 4 gives 3,
  // while 0 and 5 throw.
  if (channel < 1 || channel > kAuctionChannels) throw RangeError("auction channel outside 1..4");
  return channel - 1;
}

// Fields arrive unsigned but are kept as signed 32-bit values; anything from 0x80000000 up turns
// negative in the cast and throws, with `what` naming the field in the error.
std::int32_t NotNegative(std::uint32_t raw, const char* what) {
  const auto v = static_cast<std::int32_t>(raw);
  if (v < 0) throw RangeError(std::string("auction ") + what + " below 0");
  return v;
}

// Reads six bytes in wire order: id (2), value (2), sub-value (1), count (1). The order of the
// reads is the message format; the name is not sent but looked up from the id.
TSellsObjType Batch(BodyCursor& in) {
  TSellsObjType o;
  o.ItemId = in.Word();
  o.Value = in.Word();
  o.SubValue = in.Byte();
  o.Count = in.Byte();
  o.Name = ItemName(o.ItemId);
  return o;
}

// Runs after a batch has reached its final result (kinds 4 to 7). Without the mark it does
// nothing; with it, the mark is cleared first, so one forced close is followed up once.
void ForcedCloseFollowUp() {
  bool& forced = ClosedByForce();
  if (!forced) return;
  forced = false;
  if (Unit().state) {
    Unit().state->Destroy();
    Unit().state.reset();
  }
}

}  // namespace

AuctionLinks& AuctionLinkSet() {
  static AuctionLinks links;
  return links;
}

TLF_SellsHandle* Auction() { return Unit().state.get(); }
TLF_SellsMainForm* AuctionWindow() { return Unit().window.get(); }
TLF_SellsSelectObjForm* AuctionSelectWindow() { return Unit().select.get(); }

TLF_SellsSelectObjForm& EnsureAuctionSelectWindow() {
  AuctionUnit& unit = Unit();
  if (!unit.select) {
    unit.select = std::make_unique<TLF_SellsSelectObjForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.select.get());
  }
  return *unit.select;
}

// True only if the auction window exists, so callers may use AuctionWindow() without a null check
// after it.
bool AuctionPositionsShown() {
  const TLF_SellsMainForm* window = AuctionWindow();
  const Tqe_MenuHandler* handler = MenuHandler();
  return window != nullptr && window->PositionPop && handler != nullptr && handler->PopList == window->PositionPop.get();
}

// --- the state ---

TLF_SellsHandle::TLF_SellsHandle() {
  // Constructing the state already sends the open request, so an instance must not be made just to
  // inspect it.
  if (Tqe_MsgSender* s = EconomySender()) s->SendAuctionOpen();
  for (int c = 0; c < kAuctionChannels; ++c) {
    auto cell = std::make_unique<TLF_SellsItemImage>(c, 0, TLF_SellsItemImage::kChannelCell);
    cell->SetBounds(kChannelCellLeft + kChannelCellStep * c, kChannelCellTop, 36, 36);
    cell->SetVisible(true);
    ChannelCells[static_cast<std::size_t>(c)] = std::move(cell);
  }
}

TLF_SellsHandle::~TLF_SellsHandle() = default;

// The state doubles as the "is open" flag: a second call returns before a second open request is
// sent. The window is added to the manager before Activate runs.
void OpenAuction() {
  AuctionUnit& unit = Unit();
  if (unit.state) return;
  unit.state = std::make_unique<TLF_SellsHandle>();
  unit.window = std::make_unique<TLF_SellsMainForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.window.get());
  unit.window->Activate();
}

// Frees the cells and gives up the pending batch, but leaves the object itself to its owner, which
// resets the pointer afterwards. A repeated call finds empty cells and an empty lot.
void TLF_SellsHandle::Destroy() {
  for (auto& cell : ChannelCells) cell.reset();
  ReleaseLot();
}

void TLF_SellsHandle::Bid(int channel) {
  if (channel < 0 || channel >= kAuctionChannels) return;
  // Remembered because the prompt answers later and OnBidAmount takes the channel from this field.
  Channel = static_cast<std::uint8_t>(channel);
  if (Channels[static_cast<std::size_t>(channel)].Batch.ItemId == 0) return;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  // The callback looks the state up again instead of capturing `this`, since the auction may be
  // closed while the prompt is still open.
  prompt->AskNumber(kSellsBidQuestion, 0, [](bool ok, std::int32_t amount) {
    if (TLF_SellsHandle* state = Auction()) state->OnBidAmount(ok, amount);
  });
}

// A cancelled prompt is dropped silently and a negative amount counts as 0. With a counter of 20
// and the margin of 100, a bid of 120 is refused with a note and 121 is sent.
void TLF_SellsHandle::OnBidAmount(bool ok, std::int32_t amount) {
  if (!ok) return;
  const std::int32_t bid = std::max(amount, 0);
  // The counter byte, not the price, is what the bid must beat by more than the margin.
  if (bid > Channels[Channel % kAuctionChannels].Counter + kBidMargin) {
    if (Tqe_MsgSender* s = EconomySender()) s->SendAuctionBid(Channel, static_cast<std::uint32_t>(bid));
    return;
  }
  AuctionNote(kSellsBidTooLow);
}

// Does not create the selection window: without an earlier EnsureAuctionSelectWindow() it stores
// the channel and returns. That stored channel is the one OnStartPrice later sells on.
void TLF_SellsHandle::OpenSelect(int channel) {
  if (channel < 0 || channel >= kAuctionChannels) return;
  Channel = static_cast<std::uint8_t>(channel);
  TLF_SellsSelectObjForm* select = AuctionSelectWindow();
  Tqe_MenuHandler* handler = MenuHandler();
  if (select == nullptr || handler == nullptr) return;
  select->SetVisible(true);
  handler->SetFocusControl(select);
  handler->SetModal(true, select);
}

// A lot holds one kind of item, judged by the first pending cell alone. While that cell is empty,
// any item matches.
bool TLF_SellsHandle::MatchesLot(std::uint16_t id, std::uint16_t value, std::uint8_t sub) const {
  const TSellsObjType& first = Pending[0][0];
  return first.ItemId == 0 || (first.ItemId == id && first.Value == value && first.SubValue == sub);
}

void TLF_SellsHandle::ReleaseLot() {
  for (auto& row : Pending)
    for (TSellsObjType& e : row) {
      if (e.ItemId != 0) FindBagItemSlot(e.ItemId, e.Value, e.SubValue);
      Empty(e);
    }
  PendingCount = 0;
}

// Only empties the entries; unlike ReleaseLot it makes no bag lookup and PendingCount keeps its
// value.
void TLF_SellsHandle::ClearLot() {
  for (auto& row : Pending)
    for (TSellsObjType& e : row) Empty(e);
}

// Cancelling or entering an unusable price gives up the whole lot. Accepted prices run from 1 to
// 11999999, as the limit itself is refused.
void TLF_SellsHandle::OnStartPrice(bool ok, std::int32_t amount) {
  if (!ok) return ReleaseLot();
  const std::int32_t price = std::max(amount, 0);
  if (price == 0 || price >= kStartPriceLimit) {
    AuctionNote(kSellsPriceRefused);
    return ReleaseLot();
  }
  int n = 0;
  for (auto& row : Pending)
    for (TSellsObjType& e : row) {
      if (e.ItemId == 0) continue;
      // Each filled entry stands for one item. Overwriting the same staged key every time is
      // enough because the entries share one kind; three filled entries end as one staged item
      // with a count of 3.
      Staged.ItemId = e.ItemId;
      Staged.Value = e.Value;
      Staged.SubValue = e.SubValue;
      Empty(e);
      ++n;
    }
  // An empty lot sends nothing. The count fits its byte, since there are at most 24 pending
  // entries.
  if (n == 0) return;
  Staged.Count = static_cast<std::uint8_t>(n);
  PendingCount = 0;
  if (Tqe_MsgSender* s = EconomySender())
    s->SendAuctionSell(Channel + 1, Staged.ItemId, Staged.Value, Staged.SubValue, n, static_cast<std::uint32_t>(price));
}

// The xv:: qualifier is needed: unqualified, the name would find this member first and the call
// would recurse without end.
bool TLF_SellsHandle::IsBagEntryShown(int list, int index) { return xv::IsBagEntryShown(list, index); }

void TLF_SellsMainForm::CloseAuction() {
  AuctionUnit& unit = Unit();
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) {
    // Modality is lifted and the prompt hidden before the windows go, so neither outlasts the
    // auction it belongs to.
    handler->SetModal(false, nullptr);
    if (Tqe_TextInputForm* prompt = TextInputForm()) handler->SetWindowVisible(prompt, false);
  }
  if (Tqe_MsgSender* s = EconomySender()) s->SendAuctionClose();
  DropEconomyWindow(unit.select);
  DropEconomyWindow(unit.window);
  if (unit.state) {
    // Destroy() releases items still pending, which a bare reset would not do.
    unit.state->Destroy();
    unit.state.reset();
  }
  // The command menu opens the auction while its registry row holds no instance.
  TakeWindowInstance(RegisteredWindow::Auction);
}

// Returns false, leaving the mark alone, when no auction window exists. The mark is set before
// closing, so it is already in place for whatever the close sets off and for the results that
// arrive later.
bool CloseAuctionByForce() {
  if (!Unit().window) return false;
  ClosedByForce() = true;
  TLF_SellsMainForm::CloseAuction();
  return true;
}

// Unlike CloseAuction this sends nothing and skips Destroy(), so pending entries vanish without
// being released.
void DiscardAuction() {
  AuctionUnit& unit = Unit();
  const auto drop = [](Tqe_GrBasic* window) {
    Tqe_MenuHandler* handler = MenuHandler();
    if (window == nullptr || handler == nullptr) return;
    // Modality is ended only if this very window holds it, so another window's modal state
    // survives.
    if (handler->ModalWindow == window) handler->SetModal(false, window);
    handler->RemoveWindow(window);
  };
  drop(unit.select.get());
  drop(unit.window.get());
  unit.select.reset();
  unit.window.reset();
  unit.state.reset();
  TakeWindowInstance(RegisteredWindow::Auction);
}

// --- the server's messages ---

void HandleAuctionOffer(Tqe_StageCtrl&, std::string_view body) {
  TLF_SellsHandle* state = Auction();
  if (state == nullptr) return;
  BodyCursor in(body);
  const int c = ChannelIndex(in.Byte());
  // The fixed part is read into a local first, so a negative bidder or price throws before the
  // shown channel has changed.
  TChanelInfo fresh;
  fresh.Batch = Batch(in);
  const std::int32_t bidder = NotNegative(in.DWord(), "bidder");
  fresh.Counter = in.Byte();
  fresh.Price = NotNegative(in.DWord(), "price");
  fresh.Bidder = KnownPlayerName(static_cast<std::uint32_t>(bidder));
  TChanelInfo& info = state->Channels[static_cast<std::size_t>(c)];
  // Replaces the queue as well, so slots the message does not fill end up empty rather than
  // keeping old batches.
  info = fresh;
  // A queued batch takes 6 bytes: 30 remaining bytes fill all five slots, 36 throw at the sixth. A
  // tail shorter than 6 bytes is ignored.
  for (int q = 0; in.Remaining() >= 6; ++q) {
    if (q >= kAuctionQueue) throw RangeError("auction offer with a sixth queued batch");
    info.Queue[static_cast<std::size_t>(q)] = Batch(in);
  }
  if (info.Batch.Count == 0 && AuctionPositionsShown()) AuctionWindow()->FillChannelList(c + 1, std::nullopt);
}

// Needs no open auction, because a result may arrive after the window was closed. All fields are
// read up front in wire order, and the kind then decides which of them matter; unknown kinds do
// nothing.
void HandleAuctionResult(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  const std::uint8_t channel = in.Byte();
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint8_t sub = in.Byte();
  const std::uint8_t count = in.Byte();
  // The money is checked where it is used (kinds 4, 9, 10, 11); the other kinds leave it unread.
  const std::uint32_t money = in.DWord();
  const Bytes name = ItemName(id);
  const Bytes n = std::to_string(channel);
  Tqe_Role* role = Role();
  const auto release = [&] {
    for (int i = 0; i < count; ++i) FindBagItemSlot(id, value, sub);
  };
  // Takes out `count` items, one per pass, and only in the ForAuction state, so equal items the
  // player still has ready are not touched.
  const auto removeSetAside = [&] {
    for (int i = 0; role != nullptr && i < count; ++i) role->RemoveItem({id, value, sub}, ItemState::ForAuction);
  };
  // The message carries the new total, not a difference. A negative value throws even without a
  // role, which also skips whatever follows in the case.
  const auto setMoney = [&] {
    const std::int32_t amount = NotNegative(money, "money");
    if (role != nullptr) role->Money = static_cast<std::uint32_t>(amount);
  };
  switch (kind) {
    case 1:
      AuctionNote(Bytes(kSellsYour) + name + Bytes(kSellsListedIn) + Bytes(kSellsNumber) + n + Bytes(kSellsAuctionWord) + Bytes(kSellsChannelWord));
      break;
    case 2:
      AuctionNote(kSellsChannelFull);
      release();
      break;
    case 3:
      release();
      AuctionNote(kAuctionShortOfMoney);
      break;
    case 4:
      AuctionNote(Bytes(kSellsYour) + name + Bytes(kSellsAlready) + Bytes(kSellsSold));
      setMoney();
      removeSetAside();
      ForcedCloseFollowUp();
      break;
    case 5:
      AuctionNote(kSellsFailed);
      release();
      if (id == kAuctionPouch && AuctionLinkSet().pouchReturned) AuctionLinkSet().pouchReturned();
      ForcedCloseFollowUp();
      break;
    case 6:
    case 7:
      AuctionNote(kind == 6 ? kSellsFailedToEscort : kSellsFailed);
      removeSetAside();
      ForcedCloseFollowUp();
      break;
    case 8:
      AuctionNote(Bytes(kSellsYour) + name + Bytes(kSellsWillBe) + Bytes(kSellsNumber) + n + Bytes(kSellsChannelWord) + Bytes(kSellsAuctionWord));
      if (AuctionPositionsShown()) AuctionWindow()->FillChannelList(channel, std::string_view(name));
      break;
    case 9:
      // Money comes first, so a rejected amount adds no items.
      setMoney();
      AuctionNote(Bytes(kSellsBought) + name);
      for (int i = 0; role != nullptr && i < count; ++i) role->AddItem({id, value, sub}, ItemState::Ready);
      break;
    case 10:
      setMoney();
      AuctionNote(Bytes(kSellsBought) + name + Bytes(kSellsKeptAtEscort));
      break;
    case 11:
      setMoney();
      AuctionNote(kSellsBought);
      break;
    default:
      break;
  }
}

// Here the bidder precedes the channel byte, the reverse of message 55. Batch and queue stay as
// they are; only bidder, price and counter change.
void HandleAuctionBid(Tqe_StageCtrl&, std::string_view body) {
  TLF_SellsHandle* state = Auction();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::uint32_t bidder = in.DWord();
  const int c = ChannelIndex(in.Byte());
  // Unlike the channel state of 55, a new bid's price is taken as it comes.
  const auto price = static_cast<std::int32_t>(in.DWord());
  TChanelInfo& info = state->Channels[static_cast<std::size_t>(c)];
  info.Bidder = KnownPlayerName(bidder);
  info.Price = price;
  // A new bid starts the counter over; message 60 then raises or sets it from the server's byte.
  info.Counter = 0;
}

// Ignored while the forced-close mark is set, even if a state exists.
void HandleAuctionOfferStatus(Tqe_StageCtrl&, std::string_view body) {
  TLF_SellsHandle* state = Auction();
  if (state == nullptr || ClosedByForce()) return;
  BodyCursor in(body);
  const int c = ChannelIndex(in.Byte());
  state->Channels[static_cast<std::size_t>(c)].Counter = in.Byte();
}

void RegisterAuctionHandlers() {
  RegisterServerMessageHandler(55, HandleAuctionOffer);
  RegisterServerMessageHandler(56, HandleAuctionResult);
  RegisterServerMessageHandler(58, HandleAuctionBid);
  RegisterServerMessageHandler(60, HandleAuctionOfferStatus);
  Activity181Router().Register(kOwnSellPositionsSubCode, HandleOwnSellPositions);
}

void RegisterAuctionWindow() {
  RegisterWindowKind(RegisteredWindow::Auction,
                     {[] { return std::make_unique<EconomyRegistryDoor>(); }, [](Tqe_GrBasic&, std::int32_t, std::int32_t) { OpenAuction(); }});
}

}  // namespace xv
