/*
 * Reads the server's shop answers record by record and applies them to the role and the current
 * TVex_Store. A confirmed trade runs through here in steps: the sale result sets the store ready
 * and sends the purchase, and the purchase result clears the buying picks and asks for new prices.
 * The store may already be gone when an answer arrives; role changes are still made then, and the
 * store steps are skipped. Actions outside the shop go through PointsLinkSet, where an unset link
 * means no action.
 */
#include "features/shop/shop_messages.h"

#include <string>

#include "client/msg_sender.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/shop/vex_store.h"
#include "features/shop/vex_store_form.h"
#include "screens/command_restrictions.h"
#include "screens/qe_message_form.h"
#include "screens/shared_dialogs.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"

namespace xv {
namespace {

using namespace xv::literals;

// Sums of the fields read per record: stock 2+2+4, purchase 1+2+2+4, price offer 2+2+1+4, sale
// 1+2+2+1+4. Change a size together with its loop, or the loop would read past a short last
// record.
constexpr std::size_t kStockRecord = 8, kBuyRecord = 9, kOfferRecord = 9, kSellRecord = 10;

void SendPriceRefresh() {
  if (Tqe_MsgSender* sender = ShopSender()) sender->SendCmd43();
}

}  // namespace

PointsLinks& PointsLinkSet() {
  static PointsLinks links;
  return links;
}

void HandleShopStock(std::string_view body) {
  BodyCursor in(body);
  // The status byte stands once before the records, so a body of 17 bytes carries two of them.
  const std::uint8_t status = in.Byte();
  if (status == 1) return ShopNote("物价更改中,无法交易"_gbk);
  if (status == 2) return ShopNote("善恶度不符,无法交易"_gbk);
  TVex_Store* store = CurrentStore();
  if (store == nullptr) return;
  while (in.Remaining() >= kStockRecord) {
    // Id and value are read into names first because the order in which call arguments are
    // evaluated is not fixed; only one read may stay inside the call.
    const std::uint16_t id = in.Word(), value = in.Word();
    store->AddStockEntry(id, value, 0, in.DWord());
  }
}

void HandleBuyResults(std::string_view body) {
  BodyCursor in(body);
  Tqe_Role* role = ShopRole();
  while (in.Remaining() >= kBuyRecord) {
    const std::uint8_t result = in.Byte();
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint32_t money = in.DWord();
    if (result == 2) {
      ShopNote("物价更改中,无法交易"_gbk);
    } else if (result == 3) {
      ShopNote("钱不够"_gbk);
    } else if (role != nullptr) {
      // The record has no sub value, so a bought item starts with the full value from the item
      // table.
      role->AddItem({id, value, ItemRecord(id).fullValue}, ItemState::Ready);
      // The server sends the new balance, not the cost, so it replaces the purse; after several
      // records the last successful one stands.
      role->Money = money;
    }
  }
  if (TVex_Store* store = CurrentStore()) {
    // Done for refused purchases as well, so that the player can pick and confirm again.
    store->Ready = 1;
    store->ClearBuySelection();
    SendPriceRefresh();
  }
  if (TVex_Store_Form* form = StoreForm()) form->RecountBagRows();
}

void HandleShopOffer(std::string_view body) {
  BodyCursor in(body);
  Tqe_Role* role = ShopRole();
  // Old marks go before the new ones are set, so an item missing from this answer does not keep an
  // earlier price.
  if (role != nullptr) role->ClearItemMarks();
  while (in.Remaining() >= kOfferRecord) {
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t sub = in.Byte();
    const std::uint32_t price = in.DWord();
    if (role != nullptr) role->MarkItem({id, value, sub}, static_cast<std::int32_t>(price));
  }
  // The window shows the current shop: without one there is nothing to show.
  TVex_Store* store = CurrentStore();
  if (store != nullptr && StoreForm() == nullptr) OpenStoreForm();
  if (Tqe_MsgSender* sender = ShopSender()) sender->SendCmd36(5, 2);
  // SendBuyRequest takes the permission to close away; it comes back here with the prices, not
  // with the purchase result.
  if (store != nullptr) store->CloseAllowed = 1;
}

void HandleSellResults(std::string_view body) {
  BodyCursor in(body);
  Tqe_Role* role = ShopRole();
  bool refresh = false;
  while (in.Remaining() >= kSellRecord) {
    const std::uint8_t result = in.Byte();
    const std::uint16_t id = in.Word(), value = in.Word();
    const std::uint8_t sub = in.Byte();
    const std::uint32_t money = in.DWord();
    if (result == 2) {
      ShopNote("物价更改中,无法交易"_gbk);
      refresh = true;
    } else if (result == 3) {
      ShopNote("东西不足,无法交易"_gbk);
    } else if (role != nullptr && role->RemoveItem({id, value, sub}, ItemState::OfferedForSale)) {
      role->Money = money;
    }
  }
  // One request after the loop, however many records were refused for changed prices.
  if (refresh) SendPriceRefresh();
  if (TVex_Store* store = CurrentStore()) {
    // Must come before SendBuyRequest, which returns at once while Ready is 0 and would leave the
    // purchase half of the trade unsent.
    store->Ready = 1;
    store->ClearSellSelection();
    store->SendBuyRequest();
  }
}

void HandleTextMessageResult(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sub = in.Byte();
  // The route also delivers other sub-codes; they carry no text message result and are ignored.
  if (sub != 1 && sub != 2) return;
  const std::uint32_t points = in.DWord();
  ShopNote(Bytes(sub == 1 ? "简讯发送成功  剩余点数:"_gbk : "简讯发送失败  剩余点数:"_gbk) + std::to_string(points) +
           Bytes("点"_gbk));
}

void HandlePointsToMonthFee(std::string_view body) {
  BodyCursor in(body);
  const PointsLinks& links = PointsLinkSet();
  switch (in.Byte()) {
    case 1: {
      const double today = links.now ? links.now() : NowDateTime();
      // The time of day is the fraction, so the question starts at midnight: 37772.99 still shows
      // the old list, 37773.0 asks.
      if (today >= static_cast<double>(kMonthFeeQuestionDay)) {
        if (links.askMonthFee) links.askMonthFee();
      } else if (links.showOldMonthFeeList) {
        links.showOldMonthFeeList();
      }
      break;
    }
    case 2:
      if (Tqe_MessageForm* window = MessageForm()) window->ShowMessage("剩余点数不足以转成月费"_gbk);
      break;
    case 3:
    case 4:
      // The cursor has already moved past the sub-code, hence the look back at the body: 3
      // switches the month fee on, 4 off.
      if (links.setMonthFee) links.setMonthFee(body[0] == 3);
      break;
    case 5:
      ShopNote("你已服用过千年灵蛇胆"_gbk);
      break;
    case 6:
      if (links.setHeadquartersOwners) links.setHeadquartersOwners(body);
      break;
    default:
      break;
  }
}

void RegisterShopHandlers() {
  // Fits a handler that needs only the body to the dispatcher's signature; the function pointer is
  // captured by value because the result outlives this call.
  const auto body = [](void (*handler)(std::string_view)) {
    return [handler](Tqe_StageCtrl&, std::string_view b) { handler(b); };
  };
  RegisterServerMessageHandler(9, body(HandleShopStock));
  RegisterServerMessageHandler(10, body(HandleBuyResults));
  RegisterServerMessageHandler(27, body(HandleShopOffer));
  RegisterServerMessageHandler(52, body(HandleSellResults));
  RegisterServerMessage151(Route151::TextMessageResult, body(HandleTextMessageResult));
  RegisterServerMessageHandler(157, body(HandlePointsToMonthFee));
  RegisterShopEffect();
}

void RegisterShopEffect() {
  RegisterEffectKind(10, [](TVex_Effect& effect, const EventActor&, std::uint32_t serial) {
    Tqe_SceneCtrl* scene = SceneCtrl();
    const Tqe_Role* role = ShopRole();
    if (role != nullptr && IsStaffId(role->OwnId)) {
      if (scene != nullptr) scene->FinishEffect(serial);
      return;
    }
    // The store must exist before the service is asked for, since HandleShopStock drops stock that
    // finds no current store.
    TVex_Store::Create();
    // Keeps the serial, not the scene pointer: the scene is looked up again on closing and may be
    // gone by then.
    ShopCloseLinkSet().finishEffect = [serial] {
      if (Tqe_SceneCtrl* s = SceneCtrl()) s->FinishEffect(serial);
    };
    if (Tqe_MsgSender* sender = ShopSender()) sender->SendOpenNpcService(effect.Param);
  });
}

}  // namespace xv
