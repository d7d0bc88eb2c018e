/*
 * Turns the server's home-stall and home-service sub-messages into changes of the stall windows,
 * the player's money and the notices on screen. Each handler that takes data reads its body front
 * to back through a BodyCursor, so the order of the reads is the wire format, and a field nobody
 * uses must still be read past. The two list messages open a window and fill it; the add, remove
 * and purchase answers work on a window that is already open. Money arrives as a new total and
 * overwrites the role's. The sell stall's row counter lives in the home handle and must be up to
 * date before a list is sized from it.
 */
#include "features/housing/home_stall_messages.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/housing/game_board.h"
#include "features/housing/home_stalls.h"
#include "features/housing/housing_world.h"
#include "world/mir_high_level_skill.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/family_common.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// These bound loops and indices into the windows' fixed arrays (Orders, SlotMarks, Rows), so
// raising one needs the array behind it to grow as well.
constexpr int kOrderLimit = 12, kSellRowLimit = 30, kSoldNameLimit = 12;
constexpr std::uint16_t kPorterBundleItem = 28007;
constexpr std::int32_t kHotKeyReach = 400;
constexpr std::int32_t kRestCursor = 15;

// Takes the new total, not a difference. Without a role the amount is dropped.
void SetStallMoney(std::uint32_t money) {
  if (Tqe_Role* role = Role()) role->Money = money;
}

std::uint32_t StallOwnMoney() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->Money : 0;
}

// Empty for a player whose name is not known; the notices are then shown without a name.
Bytes StallPlayerName(std::uint32_t id) { return KnownPlayerName(static_cast<std::int32_t>(id)).value_or(Bytes()); }

// Null when there is no stage; callers test it before sending.
Tqe_MsgSender* StallSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// ---- the buy-up stall (17..23) ----

void ReadBuyUpList(Tqe_StageCtrl&, std::string_view body) {
  // One order is nine bytes: slot (1), kind id (2), count (2), total (4). No name is sent; it is
  // filled in later from the item table.
  BodyCursor in(body);
  Tmir_RegraterForm& form = OpenRegraterForm();
  // The orders are appended behind those the open window holds; a list beyond the twelfth order
  // stops there (a new window starts empty).
  while (in.Remaining() > 0) {
    // Tested before the read, so the bytes of a thirteenth order stay unread and the twelve stored
    // ones are kept.
    if (form.OrderCount >= kOrderLimit) break;
    BuyUpOrder& order = form.Orders[form.OrderCount];
    order = {};
    order.Slot = in.Byte();
    order.KindId = in.Word();
    order.Count = in.Word();
    order.Total = static_cast<std::int32_t>(in.DWord());
    ++form.OrderCount;
  }
  // Comes after the loop because ShowStall rebuilds the kind table from Orders, and that is where
  // the names, the listed kinds and the slot marks come from.
  form.ShowStall();
}

// The answer to an order sent by PlaceOrder. All fields are read up front, since the money at the
// end of the body is applied even when the window has been closed meanwhile.
void AddBuyUpEntry(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  const std::uint8_t slot = in.Byte();
  const std::uint16_t kindId = in.Word();
  const std::uint16_t count = in.Word();
  const std::uint32_t money = in.DWord();
  // Taken before SetStallMoney overwrites it below; the difference is what the order cost. With
  // 50000 before and 42000 in the message, the chosen kind shows a total of 8000.
  const std::uint32_t before = StallOwnMoney();
  if (Tmir_RegraterForm* form = RegraterForm()) {
    if (result == 1 && form->OrderCount < kOrderLimit) {
      BuyUpOrder& order = form->Orders[form->OrderCount++];
      order = {};
      order.Slot = slot;
      order.KindId = kindId;
      order.Count = count;
      // The message names the kind by id only; name and the other kind values are copied from the
      // table row with that id.
      for (const BuyUpKind& kind : form->Kinds) {
        if (kind.KindId != kindId) continue;
        order.Name = kind.Name.substr(0, 10);
        order.KindWord = kind.KindWord;
        order.KindByte = kind.KindByte;
        order.KindValue = kind.KindValue;
      }
      // SelectedKind is the table row the player last picked, and it may be unset, hence the range
      // test before indexing.
      if (form->SelectedKind >= 0 && form->SelectedKind < static_cast<int>(form->Kinds.size())) {
        BuyUpKind& chosen = form->Kinds[static_cast<std::size_t>(form->SelectedKind)];
        chosen.Count = count;
        // What the order holds back: the money it took.
        chosen.Total = static_cast<std::int32_t>(before - money);
        chosen.Listed = 1;
      }
    } else if (result != 1 && slot >= 1 && slot <= kOrderLimit) {
      // PlaceOrder marked this slot when it sent the order. A refusal clears the mark so the slot
      // can be given out again: slot 3 frees SlotMarks[2].
      form->SlotMarks[static_cast<std::size_t>(slot - 1)] = 0;
    }
  }
  SetStallMoney(money);
}

// Works in steps: blank the order with this slot, unlist its kind, close the gap in Orders, then
// free the slot mark.
void RemoveBuyUpEntry(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t slot = in.Byte();
  const std::uint32_t money = in.DWord();
  if (Tmir_RegraterForm* form = RegraterForm()) {
    // Searched by Slot, because an order's place in the array shifts when earlier ones are removed
    // while its slot number stays.
    for (int i = 0; i < form->OrderCount; ++i)
      if (form->Orders[static_cast<std::size_t>(i)].Slot == slot) {
        form->Orders[static_cast<std::size_t>(i)] = {};
        break;
      }
    const Tmir_homeHandle* home = HomeHandle();
    // The body carries no kind id, so the kind is the one kept in the home handle. The fallback 0
    // matches nothing, as the accepted ids start at 11001.
    const std::uint16_t cancelled = home != nullptr ? home->BuyUpKindToCancel : 0;
    for (BuyUpKind& kind : form->Kinds)
      if (kind.KindId == cancelled) {
        kind.Count = kind.Total = 0;
        kind.Listed = 0;
        break;
      }
    // Finds the first blank order below OrderCount and moves the later ones down by one. With A,
    // B, C and B blanked, i is 1, C moves to index 1 and OrderCount goes from 3 to 2.
    for (int i = 0; i < form->OrderCount; ++i) {
      if (form->Orders[static_cast<std::size_t>(i)].KindId != 0) continue;
      for (int k = i; k + 1 < Tmir_RegraterForm::kOrders; ++k)
        form->Orders[static_cast<std::size_t>(k)] = form->Orders[static_cast<std::size_t>(k + 1)];
      form->Orders[Tmir_RegraterForm::kOrders - 1] = {};
      --form->OrderCount;
      break;
    }
    if (slot >= 1 && slot <= kOrderLimit) form->SlotMarks[static_cast<std::size_t>(slot - 1)] = 0;
  }
  SetStallMoney(money);
}

// Registered for both stalls, as sub-codes 20 and 25.
void ShowStallBusy(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Notice(StallPlayerName(in.DWord()) + Bytes("正在使用此摊位, 其他人不能使用"_gbk));
}

void ShowBuyUpPaid(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  SetStallMoney(in.DWord());
  Notice("被收购成功 收购总额已付款给你"_gbk);
}

// Only codes 1 and 2 have a text; any other code is passed over silently.
void ShowStallTradeFailure(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  switch (in.Byte()) {
    case 1: Notice("你的物品数量不足 交易失败"_gbk); break;
    case 2: Notice("主人身上物品超过负重 交易失败"_gbk); break;
    default: break;
  }
}

// Only reports the purchase; the role's money is left as it is here.
void ShowBoughtUp(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t seller = in.DWord();
  const std::uint16_t itemId = in.Word();
  const std::uint16_t count = in.Word();
  const std::uint32_t sum = in.DWord();
  Notice(JoinText("你要收购数量"_gbk, DecimalText(count), "金额"_gbk, DecimalText(sum), "两的"_gbk, ItemName(itemId),
                  "已成功向"_gbk, StallPlayerName(seller), "收购"_gbk));
}

// ---- the sell stall (24..30) ----

// The owner's view for the owner of an unlet house or its tenant, else the buyer's.
bool StallOwnerView() {
  Tmir_homeHandle* home = HomeHandle();
  const Tqe_Role* role = Role();
  if (home == nullptr || role == nullptr) return false;
  // Must run before House is read, so that the tenant and owner belong to the house of the present
  // scene.
  home->SelectHouseOfScene();
  // A tenant takes the owner's place entirely. With owner 5 and tenant 7, player 7 gets the
  // owner's view and player 5 the buyer's.
  if (home->House.TenantId != 0) return role->OwnId == home->House.TenantId;
  return role->OwnId == home->House.OwnerId;
}

void ReadSellStall(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const bool owner = StallOwnerView();
  // Only the window of the chosen view is opened, and the list is written straight into it.
  SellStallList& list = owner ? OpenChandleryForm().List : OpenChandleryBuyerForm().List;
  Tmir_homeHandle* home = HomeHandle();
  std::uint8_t counter = 0;
  // The message replaces the whole list, unlike the buy-up list, which is appended to. Clearing
  // also drops old Chosen marks.
  list.Rows = {};
  while (in.Remaining() > 0 && counter < kSellRowLimit) {
    SellRow& row = list.Rows[counter];
    row.ItemId = in.Word();
    row.Count = in.Word();
    row.ItemByte = in.Byte();
    row.Price = static_cast<std::int32_t>(in.DWord());
    row.Name = ItemName(row.ItemId).substr(0, 10);
    row.Listed = 1;
    // Numbers start at 1: the row at index 0 gets Number 1, and after the last row counter equals
    // the number of rows.
    row.Number = ++counter;
  }
  // Stored before ShowStall, which sizes the list from this counter and not from the rows.
  if (home != nullptr) home->SellRowCount = counter;
  if (owner)
    ChandleryForm()->ShowStall();
  else
    ChandleryBuyerForm()->ShowStall();
}

void AddSellEntry(Tqe_StageCtrl&, std::string_view body) {
  Tmir_ChandleryForm* form = ChandleryForm();
  if (form == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  // A byte that is not used here but has to be read, or every later field would be off by one.
  in.Byte();
  const std::uint16_t itemId = in.Word();
  const std::uint16_t count = in.Word();
  const std::uint8_t itemByte = in.Byte();
  const auto price = static_cast<std::int32_t>(in.DWord());
  if (result != 1) {
    Notice("设置贩卖物品失败"_gbk);
    return;
  }
  const Bytes name = ItemName(itemId);
  const std::uint16_t index = ItemIndexOf(itemId);
  // The row's extra value is the item record's price (the record's value in taels, 32 bits).
  const std::int32_t value = index != 0 && index < kItemTableRoom ? ItemRecord(itemId).price : 0;
  // AddRow raises the home handle's SellRowCount, so the row count must be copied from there
  // afterwards.
  form->AddRow(name, itemId, price, value, itemByte, count);
  SellStallList& list = form->List;
  const Tmir_homeHandle* home = HomeHandle();
  list.RowCount = home != nullptr ? home->SellRowCount : list.RowCount;
  list.ScrollStep = SellStallList::ScrollStepOf(list.RowCount);
  list.VisibleRows = list.RowCount < list.TopRow + SellStallList::kShownRows ? list.RowCount : SellStallList::kShownRows;
}

// The body is not read: the row to drop is the one the owner clicked, kept in the home handle as a
// number from 1.
void RemoveSellEntry(Tqe_StageCtrl&, std::string_view) {
  Tmir_ChandleryForm* form = ChandleryForm();
  Tmir_homeHandle* home = HomeHandle();
  if (form == nullptr || home == nullptr) return;
  const int e = home->SellRowToRemove;
  // Zero would index before the first row, and anything above 30 past the last.
  if (e < 1 || e > kSellRowLimit) return;
  SellStallList& list = form->List;
  // Moves the later rows up and renumbers them, so Number stays index + 1. For e = 3 the row at
  // index 3 moves to index 2 and becomes number 3.
  for (int k = e; k < kSellRowLimit; ++k) {
    list.Rows[static_cast<std::size_t>(k - 1)] = list.Rows[static_cast<std::size_t>(k)];
    list.Rows[static_cast<std::size_t>(k - 1)].Number = static_cast<std::uint8_t>(k);
  }
  list.Rows[kSellRowLimit - 1] = {};
  list.Rows[kSellRowLimit - 1].Number = kSellRowLimit;
  if (home->SellRowCount > 0) --home->SellRowCount;
  // Scrolls back by one row, so a list scrolled towards its end does not point past the shortened
  // rows.
  if (list.TopRow > 0) --list.TopRow;
  list.RowCount = home->SellRowCount;
  list.ScrollStep = SellStallList::ScrollStepOf(list.RowCount);
  list.VisibleRows = list.TopRow + SellStallList::kShownRows <= list.RowCount + 1 ? SellStallList::kShownRows : list.RowCount;
}

void ShowPurchaseDone(Tqe_StageCtrl&, std::string_view) {
  Tmir_Chandlery_BuyerForm* form = ChandleryBuyerForm();
  if (form == nullptr) return;
  // Takes the window out of its slot and queues it for freeing, so form must not be used after
  // this call.
  form->CloseAfterPurchase();
  Notice("你已成功买入点选物品"_gbk);
}

void ShowPurchaseFailed(Tqe_StageCtrl&, std::string_view body) {
  Tmir_Chandlery_BuyerForm* form = ChandleryBuyerForm();
  if (form == nullptr) return;
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  // Each record is six bytes in the layout Buy sends: number, item id, count, item byte. Only the
  // number matters here; its row loses the Chosen mark.
  while (in.Remaining() > 0) {
    const std::uint8_t number = in.Byte();
    in.Word();
    in.Word();
    in.Byte();
    // Ends the loop only; the notice and the clean-up below still run.
    if (number < 1 || number > kSellRowLimit) break;
    form->List.Rows[static_cast<std::size_t>(number - 1)].Chosen = 0;
  }
  if (result == 1) Notice("你的金钱不足, 购买失败"_gbk);
  if (result == 2) Notice("你的物品太多放不下 交易失败"_gbk);
  form->Cart.clear();
  form->PurchasePending = false;
}

void ShowSoldToBuyer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t buyer = in.DWord();
  const std::uint32_t money = in.DWord();
  Bytes text = StallPlayerName(buyer) + Bytes("已成功向你买入"_gbk);
  // A record is five bytes: item id, count and one byte, of which only the id is used. At most
  // twelve names go into the notice.
  for (int n = 0; in.Remaining() > 0 && n < kSoldNameLimit; ++n) {
    const std::uint16_t itemId = in.Word();
    in.Word();
    in.Byte();
    text += ItemName(itemId) + " ";
  }
  // Money and notice come after all names are read, so a cut record leaves both undone.
  SetStallMoney(money);
  Notice(text);
}

// ---- rest, game board, strongbox and porter (38..45) ----

Bytes StallPriceText(std::uint32_t price) {
  // The price is signed on the wire; a negative one is asked as 0.
  const auto signedPrice = static_cast<std::int32_t>(price);
  // 0xFFFFFFFF is -1 once signed and is shown as 0, while 500 stays 500.
  return DecimalText(signedPrice < 0 ? 0 : signedPrice);
}

// Shared by the rest and the game question; send is the message that goes out on OK. Without the
// dialog nothing is asked and nothing is sent.
void AskStallPrice(std::string_view head, std::uint32_t price, std::string_view tail, void (Tqe_MsgSender::*send)()) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithTag(JoinText(head, StallPriceText(price), " 两"_gbk, tail), 0, [send](bool ok, std::int32_t) {
    // The sender is looked up when the player answers, not when the question is put, since the
    // stage may have changed by then. Cancel gives null and sends nothing.
    if (Tqe_MsgSender* sender = ok ? StallSender() : nullptr) (sender->*send)();
  });
}

void AskGamePrice(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  AskStallPrice("小游戏,需要要花银两 "_gbk, in.DWord(), "是否要使用？"_gbk, &Tqe_MsgSender::SendHomeCmd36);
}

void AskRestPrice(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  AskStallPrice("休息要花银两 "_gbk, in.DWord(), "是否要休息？"_gbk, &Tqe_MsgSender::SendHomeCmd35);
}

// Result 1 shows the done text with the price, 2 the failure text, and any other value calls
// Notice with an empty text.
void StallPriceResult(std::string_view body, std::string_view done, std::string_view failed) {
  BodyCursor in(body);
  const std::uint32_t price = in.DWord();
  const std::uint8_t result = in.Byte();
  if (result == 1)
    Notice(JoinText(done, DecimalText(static_cast<std::int32_t>(price)), " 两"_gbk));
  else if (result == 2)
    Notice(failed);
  else
    Notice({});
}

void ShowBoardPriceResult(Tqe_StageCtrl&, std::string_view body) {
  StallPriceResult(body, "设定棋盘价格成功 一次"_gbk, "设定棋盘价格失败"_gbk);
}

void ShowBedPriceResult(Tqe_StageCtrl&, std::string_view body) {
  StallPriceResult(body, "设定床的价格成功 一次"_gbk, "设定床的价格失败"_gbk);
}

void StartHomeRest(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  const std::uint32_t money = in.DWord();
  // The money field is applied for results 1 and 2 only; for any other result it is read but
  // ignored.
  if (result == 2) {
    SetStallMoney(money);
    Notice("钱不够休息失败"_gbk);
    return;
  }
  if (result != 1) {
    Notice({});
    return;
  }
  SetStallMoney(money);
  Notice("过夜休息..."_gbk);
  if (Tqe_MsgSender* sender = StallSender()) sender->SendCmd87Sub4();
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->RestTick = FrameClock;
  RestActive = 1;
  RestRecovering = 1;
  if (Tqe_Cursor* cursor = GameCursor()) {
    // The file is loaded into cursor kind 15 before that kind is made the current one.
    cursor->LoadCursorFile(kRestCursor, "cursor\\cur40_02.ani");
    cursor->SetKind(kRestCursor);
    cursor->SetTargetMode(true);
  }
  Tqe_ControlForm* bar = ControlForm();
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && bar != nullptr && bar->ChatInput != nullptr)
    handler->SetFocusControl(bar->ChatInput);
}

// As with the rest, the money is taken over for results 1 and 2 only; the board opens on 1.
void AnswerGameTable(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  const std::uint32_t money = in.DWord();
  if (result == 1) {
    SetStallMoney(money);
    OpenGameBoard();
  } else if (result == 2) {
    SetStallMoney(money);
    Notice("钱不够,不能使用"_gbk);
  } else {
    Notice({});
  }
}

void SetHasStrongbox(Tqe_StageCtrl&, std::string_view) {
  if (Tmir_HighLevelSkill* skill = HighLevelSkill()) skill->HasStrongBox = true;
}

void ShowPorterDelivery(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t itemId = in.Word();
  // The message carries the item id alone, so the amount comes from the fixed table in
  // PorterDeliveryCount. An id outside it counts as 0, and the notice then says 0.
  const int count = PorterDeliveryCount(itemId);
  Notice(JoinText("脚夫帮你送来"_gbk, DecimalText(count), "个"_gbk, ItemName(itemId)));
  if (Tqe_Role* role = Role()) role->ChangeItemCount(itemId, count, 0);
  // Runs after the bag has been credited, and only for item 28007.
  if (itemId == kPorterBundleItem) PutItemsOnHotKeys(ctrl, itemId, kHotKeyReach);
}

}  // namespace

int PorterDeliveryCount(std::uint16_t itemId) {
  switch (itemId) {
    case kPorterBundleItem: return 5;
    case 45001: case 45007: case 45010: case 45401: case 45403: case 45421: case 45423: return 3;
    default: return 0;
  }
}

// The numbers are the wire's sub-codes and must match what the server sends. 31 to 37 are not
// registered here.
void RegisterHomeStallSubCodes(SubCodeRouter& router) {
  router.Register(17, ReadBuyUpList);
  router.Register(18, AddBuyUpEntry);
  router.Register(19, RemoveBuyUpEntry);
  router.Register(20, ShowStallBusy);
  router.Register(21, ShowBuyUpPaid);
  router.Register(22, ShowStallTradeFailure);
  router.Register(23, ShowBoughtUp);
  router.Register(24, ReadSellStall);
  router.Register(25, ShowStallBusy);
  router.Register(26, AddSellEntry);
  router.Register(27, RemoveSellEntry);
  router.Register(28, ShowPurchaseDone);
  router.Register(29, ShowPurchaseFailed);
  router.Register(30, ShowSoldToBuyer);
  router.Register(38, AskGamePrice);
  router.Register(39, AskRestPrice);
  router.Register(40, ShowBoardPriceResult);
  router.Register(41, ShowBedPriceResult);
  router.Register(42, StartHomeRest);
  router.Register(43, AnswerGameTable);
  router.Register(44, SetHasStrongbox);
  router.Register(45, ShowPorterDelivery);
}

}  // namespace xv
