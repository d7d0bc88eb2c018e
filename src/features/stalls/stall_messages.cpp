/*
 * Turns the stall sub-codes of message 189 into changes of client state. The two public handlers
 * deal with what only their own stall kind has and pass the rest to HandleStallTwin, where a
 * portable and a rented sub-code meet as one case number. From there the data goes to the own
 * role's items and stall list, the pending prices, the windows, or the stall manager and the men
 * on the map. Bodies are read strictly in wire order, so a field without a use is still read to
 * reach the next one.
 */
#include "features/stalls/stall_messages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/stalls/stall_ctrl.h"
#include "features/stalls/stall_objects.h"
#include "features/stalls/stall_windows.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_control_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Distance between a portable sub-code and its rented twin: 22 and 42 both reach the shared
// handler as 2.
constexpr std::uint8_t kRentedOffset = 20;
constexpr std::uint16_t kRentTermItem = 23062;
constexpr int kItemIndexLimit = 30000;
// Bytes kept of one stall text, by stall kind. Longer texts are cut after reading, not refused.
constexpr std::size_t kPortableTextBytes = 20, kRentedTextBytes = 50;

// The item's extra byte (the item table's full sub-value); an id whose index lies past the table
// ends the message.
std::uint8_t ExtraByteOf(std::uint16_t itemId) {
  // The lookup fills `index`, so the limit can be tested only after it; 30000 still passes and
  // 30001 throws.
  std::uint16_t index = 0;
  const ItemData& record = ItemRecord(itemId, index);
  if (index > kItemIndexLimit) throw RangeError("message 189: item index past the item table");
  return record.fullValue;
}

// Sets no price: an entry made here keeps the view's default price fields until ApplyStallPrice or
// SetStallPrice gives it one.
RoleStallState::Entry StallEntryOf(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint16_t count) {
  StallEntryView v;
  v.ItemId = id;
  v.Value = value;
  v.SubValue = sub;
  v.Count = count;
  return v.ToEntry();
}

Bytes CountedItemText(std::string_view before, int count, std::uint16_t itemId, std::string_view after) {
  return Bytes(before) + std::to_string(count) + Bytes("个"_gbk) + ItemName(itemId) + Bytes(after);
}

template <StallKind K>
void ApplyAcceptedPrice(std::uint16_t id, std::uint16_t value) {
  // Only the id and value are handed on, not the price, so this has to run before the pending
  // entry is removed. Either window may be closed, hence the two separate tests.
  if (StallInOutItemForm<K>* items = StallInOutItemForm<K>::Instance()) items->ApplyPendingPrice(id, value);
  if (SetItemPriceForm<K>* prices = SetItemPriceForm<K>::Instance()) prices->ApplyPendingPrice(id, value);
}

template <StallKind K>
void OpenPurchase(const StallGoodsRecord& record) {
  StallTradeForm<K>::OpenInstance().ShowGoods(record);
}

Tqe_ControlForm* Bar() { return ControlForm(); }

void SetOwnStallOpen(bool open) {
  if (Tqe_ControlForm* bar = Bar()) bar->OwnStallOpen = open ? 1 : 0;
}

// Without a role this gives 0, so a comparison with an owner id then matches nothing but an owner
// id of 0.
std::uint32_t OwnIdOfRole() { return Role() != nullptr ? Role()->OwnId : 0; }

// The stall's goods bytes and texts of one record of 26 or 46, read past when `keep` is false.
struct StallRecordTail {
  Bytes goods;
  std::vector<Bytes> texts;
};

// Reads three bytes per goods, a count byte, then that many texts, each behind its own length
// byte. Two goods therefore take 6 bytes before the text count.
StallRecordTail ReadGoodsAndTexts(BodyCursor& in, std::uint8_t goodsCount, std::size_t textBytes) {
  StallRecordTail tail;
  tail.goods = Bytes(in.Bytes(3u * goodsCount));
  const std::uint8_t count = in.Byte();
  for (std::uint8_t i = 0; i < count; ++i) {
    const std::string_view text = in.Bytes(in.Byte());
    // The cut applies to the copy only. The cursor has already moved over the full length sent, so
    // the next field is still found.
    tail.texts.emplace_back(text.substr(0, textBytes));
  }
  return tail;
}

// TextCount keeps the number sent even when it exceeds the room in Texts, so readers must bound
// their loops by both, as AddStall does. With no texts, Texts is left as it was.
void SetStallTexts(StallObject& stall, const std::vector<Bytes>& texts) {
  stall.TextCount = static_cast<std::uint8_t>(texts.size());
  if (texts.empty()) return;
  stall.Texts = {};
  for (std::size_t i = 0; i < std::min<std::size_t>(texts.size(), stall.Texts.size()); ++i) stall.Texts[i] = texts[i];
}

void OtherPortableStalls(std::string_view body) {
  BodyCursor in(body);
  // The loop goes on only while at least 10 bytes are left; a shorter remainder is ignored.
  while (in.Remaining() > 9) {
    const std::uint32_t id = in.DWord();
    // Throwing ends the whole message, but stalls from earlier records of the same body have been
    // added by then.
    if (static_cast<std::int32_t>(id) < 0) throw RangeError("message 189/26: negative player id");
    const std::uint8_t kind = in.Byte();
    in.Byte();
    const std::uint8_t goods = in.Byte();
    const StallRecordTail tail = ReadGoodsAndTexts(in, goods, kPortableTextBytes);
    Tqe_Man* man = WorldManOfId(static_cast<std::int32_t>(id));
    // The record has no position of its own, so a stall without a known owner can't be placed. The
    // test comes after the goods and texts are read, which leaves the cursor at the next record.
    if (man == nullptr) continue;
    StallObject stall;
    stall.OwnerId = id;
    stall.MapId = man->MapId;
    stall.X = man->GetX();
    stall.Y = man->GetY();
    stall.Goods = tail.goods;
    stall.Kind = kind;
    stall.Colour = StallColourOfKind(kind);
    SetStallTexts(stall, tail.texts);
    EnsureItemNpcManager().AddStall(stall);
    // The man carries his stall's place, colour and hawking lines.
    man->Hawk.StallX = stall.X;
    man->Hawk.StallY = stall.Y;
    // For other kinds StallColourOfKind gives 0; the test keeps the man's former colour instead of
    // overwriting it with that.
    if (kind >= 1 && kind <= 10) man->Hawk.Colour = stall.Colour;
    man->Hawk.Shown = stall.TextCount > 0 ? 1 : 0;
    // Without texts the old lines stay on the man, with Shown at 0.
    if (!tail.texts.empty()) man->Hawk.Lines = stall.Texts;
  }
}

void OtherRentedStalls(std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 9) {
    StallObject stall;
    stall.Rented = true;
    stall.OwnerId = in.DWord();
    // Kept, not read: nothing names them the stall's place, which is its owner's man's.
    stall.ValueB = in.DWord();
    stall.ValueC = in.DWord();
    const std::uint8_t colourKind = in.Byte();
    stall.SecondByte = in.Byte();
    const std::uint8_t goods = in.Byte();
    const StallRecordTail tail = ReadGoodsAndTexts(in, goods, kRentedTextBytes);
    // The stall's name follows the texts on the wire, so it can be read only after
    // ReadGoodsAndTexts has consumed them.
    stall.Name = Bytes(in.Bytes(in.Byte()));
    stall.Goods = tail.goods;
    stall.Kind = colourKind;
    stall.Colour = StallColourOfKind(colourKind);
    SetStallTexts(stall, tail.texts);
    // Unlike the portable loop, this one adds the stall even when its owner isn't known on the
    // map; the place then stays at the StallObject defaults.
    if (const Tqe_Man* man = WorldManOfId(static_cast<std::int32_t>(stall.OwnerId))) {
      stall.MapId = man->MapId;
      stall.X = man->GetX();
      stall.Y = man->GetY();
    }
    EnsureItemNpcManager().AddStall(stall);
    // The own rented stall arrives in the same list as everybody else's, and finding it there is
    // what marks it open on the control bar.
    if (stall.OwnerId == OwnIdOfRole()) SetOwnStallOpen(true);
  }
}

// The body is a plain list of four-byte owner ids, the same for both stall kinds. The steps for
// one id are independent: the hawking lines and the own open mark are cleared even when no manager
// exists or it holds no such stall.
void RemoveStalls(std::string_view body) {
  BodyCursor in(body);
  // Fetched without creating one, since there is nothing to remove from a manager that doesn't
  // exist yet.
  TOds_ItemNpcManager* manager = ItemNpcManager();
  while (in.Remaining() >= 4) {
    const std::uint32_t id = in.DWord();
    if (manager != nullptr) manager->RemoveStall(id);
    if (Tqe_Man* man = WorldManOfId(static_cast<std::int32_t>(id))) man->Hawk.Shown = 0;
    if (id == OwnIdOfRole()) SetOwnStallOpen(false);
  }
}

// A sale of the own goods: the goods leave the stall and, when they were priced in an item, the
// takings join it. The product of two 16-bit values is taken wide and held at the stall's cap.
void OwnGoodsSold(Tqe_Role& role, std::uint16_t id, std::uint16_t value, std::uint16_t count) {
  const int slot = role.IndexOfStallItem(id, value);
  if (count == 0 || slot < 0) return;
  // Copied by value because the price is still needed after TakeStallItem has changed the list the
  // entry lives in.
  const StallEntryView sold = *role.StallEntry(slot);
  role.TakeStallItem(id, value, 0, count);
  // A sale priced in money stops here: the goods are gone from the stall, and no takings are
  // booked by this function.
  if (sold.PriceItem == 0 || sold.PriceCount == 0) return;
  // Selling 3 at a price of 20 items brings 60. The braces widen before multiplying; two plain
  // 16-bit operands would be promoted to int, which 65535 * 65535 overflows, while the product
  // 4294836225 still fits 32 unsigned bits.
  std::uint32_t takings = std::uint32_t{count} * sold.PriceCount;
  if (takings > RoleStallState::kMaxCount) {
    takings = RoleStallState::kMaxCount;
    Notice("再也放不下这样物品"_gbk);
  }
  role.AddStallItem(StallEntryOf(sold.PriceItem, 0, ExtraByteOf(sold.PriceItem), static_cast<std::uint16_t>(takings)));
}

// The texts of the twin sub-codes.
constexpr std::string_view kStallText0 = "已将"_gbk;
constexpr std::string_view kStallText1 = "放入随身摊"_gbk;
constexpr std::string_view kStallText2 = "放入身上"_gbk;
constexpr std::string_view kStallText3 = "变更价格成功"_gbk;
constexpr std::string_view kStallText4 = "变更价格失败"_gbk;
constexpr std::string_view kStallText5 = "设定第"_gbk;
constexpr std::string_view kStallText6 = "句对话"_gbk;
constexpr std::string_view kStallText7 = "成功"_gbk;
constexpr std::string_view kStallText8 = "失败"_gbk;
constexpr std::string_view kStallText9 = "购买失败"_gbk;
constexpr std::string_view kStallText10 = "购买"_gbk;

// `k` is the sub-code less 20 for the portable stall or less 40 for the rented one, and K selects
// the pending list and the windows. Item ids and shout lines are checked even without a role, so a
// bad one ends the message in either state.
template <StallKind K>
void HandleStallTwin(std::uint8_t k, std::string_view body) {
  Tqe_Role* role = Role();
  BodyCursor in(body);
  switch (k) {
    case 1:  // goods listed into the stall
      // A record is three words and one skipped byte, 7 in all: a body of 15 bytes gives two
      // records and the last byte is ignored.
      while (in.Remaining() > 6) {
        const std::uint16_t id = in.Word(), value = in.Word(), count = in.Word();
        in.Byte();
        const std::uint8_t extra = ExtraByteOf(id);
        if (role) role->AddStallItem(StallEntryOf(id, value, extra, count));
      }
      return;
    case 2:
    case 3: {
      const std::uint16_t id = in.Word(), value = in.Word();
      const std::uint8_t extra = in.Byte();
      const std::uint16_t count = in.Word();
      // Called only for its exception on an id outside the item table; the extra byte used below
      // is the one from the message.
      ExtraByteOf(id);
      if (role == nullptr) return;
      if (k == 2) {
        role->AddStallItem(StallEntryOf(id, value, extra, count));
        role->RemoveItems({id, value, extra}, count, ItemState::Ready);
        Notice(CountedItemText(kStallText0, count, id, kStallText1));
      } else {
        // AddItem is called once per piece, so a count of 5 means five calls.
        for (int i = 0; i < count; ++i) role->AddItem({id, value, extra}, ItemState::Ready);
        Notice(CountedItemText(kStallText0, count, id, kStallText2));
        role->TakeStallItem(id, value, 1, count);
      }
      return;
    }
    case 4: {
      const std::uint16_t id = in.Word(), value = in.Word();
      const std::uint8_t result = in.Byte();
      ExtraByteOf(id);
      // Any other result leaves the pending entry in place and shows no notice.
      if (result != 1 && result != 2) return;
      if (result == 1) {
        Notice(kStallText3);
        // The answer carries no price, so the new one comes from the request remembered when it
        // was sent. The pointer leads into the pending list and must not be used after the Remove
        // below.
        const PendingPriceEntry* pending = PendingPrices(K).Find(id, value);
        if (role && pending) {
          const auto price = pending->PriceBytes();
          role->ApplyStallPrice(id, value, &price);
        }
        ApplyAcceptedPrice<K>(id, value);
      } else {
        Notice(kStallText4);
      }
      // Runs after both acceptance and refusal, because either one settles the request. Only the
      // first match goes, so a later queued change of the same goods waits for its own answer.
      PendingPrices(K).Remove(id, value);
      return;
    }
    case 5: {
      const std::uint8_t line = in.Byte(), result = in.Byte();
      // The line number is shown whatever the result; a result other than 1 or 2 just gets no
      // closing word.
      Bytes text = Bytes(kStallText5) + std::to_string(line) + Bytes(kStallText6);
      if (result == 1) text += Bytes(kStallText7);
      if (result == 2) text += Bytes(kStallText8);
      Notice(text);
      return;
    }
    case 7:
      RemoveStalls(body);
      return;
    case 8: {
      // Five words and one double word make 14 bytes; a shorter body opens no purchase window.
      if (body.size() < 14) return;
      StallGoodsRecord record;
      record.ItemId = in.Word();
      record.ExtraValue = in.Word();
      record.Count = in.Word();
      record.PriceItemId = in.Word();
      record.PriceItemCount = in.Word();
      record.MoneyPrice = in.DWord();
      // The sub-value isn't part of the body and is taken from the item table.
      record.SubValue = ExtraByteOf(record.ItemId);
      OpenPurchase<K>(record);
      return;
    }
    case 9: {
      const std::uint8_t kind = in.Byte();
      const std::uint16_t id = in.Word(), value = in.Word(), count = in.Word();
      const std::uint8_t extra = ExtraByteOf(id);
      if (role == nullptr) return;
      // Kind 1 reports goods sold from the own stall, kind 2 the result of an own purchase, where
      // a count of 0 means that it failed.
      if (kind == 1) return OwnGoodsSold(*role, id, value, count);
      if (kind != 2) return;
      if (count == 0) return Notice(kStallText9);
      for (int i = 0; i < count; ++i) role->AddItem({id, value, extra}, ItemState::Ready);
      Notice(CountedItemText(kStallText10, count, id, kStallText7));
      return;
    }
    case 10: {  // a stall's goods shown on the ground go
      // The group is the stall owner's id, under which AddStall laid the goods out; the index
      // picks out one of them, where AddStall and RemoveStall pass -1.
      const std::uint32_t group = in.DWord();
      if (static_cast<std::int32_t>(group) < 0) throw RangeError("message 189: negative item group");
      const std::uint8_t index = in.Byte();
      if (Tqe_GdItemManager* ground = GroundItems()) ground->RemoveItems(group, index);
      return;
    }
    case 11: {
      int records = 0;
      while (in.Remaining() > 2) {
        const std::uint8_t line = in.Byte();
        if (line < 1 || line > RoleStallTalk::kLines) throw RangeError("message 189: shout line outside 1..5");
        const std::string_view text = in.Bytes(in.Byte());
        if (role) role->StallTalk.Lines[line - 1u] = Bytes(text.substr(0, RoleStallTalk::kLineBytes));
        ++records;
      }
      // Set from the number of records read, so an empty body brings it to 0.
      if (role) role->StallTalk.LineCount = static_cast<std::uint8_t>(records);
      return;
    }
    case 12:
      while (in.Remaining() > 11) {
        // The first 4 bytes of a record go to the start of the entry and the other 8, the price,
        // to kPriceAt. The id is stored low byte first: 0x34 0x12 is 0x1234.
        const std::string_view record = in.Bytes(12);
        RoleStallState::Entry entry{};
        std::memcpy(entry.data(), record.data(), 4);
        std::memcpy(entry.data() + RoleStallState::kPriceAt, record.data() + 4, 8);
        ExtraByteOf(static_cast<std::uint16_t>(entry[0] | entry[1] << 8));
        if (role) role->SetStallPrice(entry);
      }
      return;
    default:
      return;
  }
}

}  // namespace

// Half a day gives 43200. 49711 days would pass the 32-bit range and give 0xFFFFFFFF; the
// comparison precedes the cast because converting a double outside the target's range is
// undefined. On false, `seconds` is left untouched.
bool DaysToSeconds(double days, std::uint32_t& seconds) {
  if (!std::isfinite(days) || days < 0) return false;
  constexpr double kSecondsPerDay = 86400.0, kLargest = 4294967295.0;
  const double value = days * kSecondsPerDay;
  seconds = value >= kLargest ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value);
  return true;
}

void HandlePortableStallMessage(Tqe_StageCtrl&, std::uint8_t subCode, std::string_view body) {
  if (subCode == 26) return OtherPortableStalls(body);
  if (subCode == 33) {
    BodyCursor in(body);
    const std::uint16_t setting1 = in.Word();
    const std::uint32_t setting2 = in.DWord();
    if (Tqe_Role* role = Role()) {
      role->StallSetting1 = setting1;
      role->StallSetting2 = setting2;
    }
    return;
  }
  // 26 and 33 have returned above, so the shared handler never sees 6 or 13 from here.
  if (subCode >= 21 && subCode <= 32) HandleStallTwin<StallKind::Portable>(static_cast<std::uint8_t>(subCode - 20), body);
}

void HandleRentedStallMessage(Tqe_StageCtrl&, std::uint8_t subCode, std::string_view body) {
  BodyCursor in(body);
  Tqe_ControlForm* bar = Bar();
  switch (subCode) {
    case 46:
      return OtherRentedStalls(body);
    case 53: {
      const std::uint32_t money = in.DWord();
      if (bar) bar->RentMoney = money;
      return;
    }
    case 54:
    case 55: {
      const std::string_view raw = in.Bytes(8);
      double days = 0;
      // The eight bytes are copied rather than read through a cast pointer, as the body has no
      // guaranteed alignment for a double.
      std::memcpy(&days, raw.data(), sizeof days);
      std::uint32_t seconds = 0;
      if (!DaysToSeconds(days, seconds) || bar == nullptr) return;
      if (subCode == 54) {
        bar->RentTerm1 = seconds;
        // The start is stored beside the term so that the time left can be worked out later. The
        // term is in seconds, the start in the units of FamilyNowMs.
        bar->RentTerm1Start = FamilyNowMs();
        // The state changes only while the role carries the rent term item; otherwise it keeps its
        // value though the term has been renewed. Sub-code 55 sets its state without such a
        // condition.
        if (Role() != nullptr && Role()->CountItem(kRentTermItem) > 0) bar->RentState1 = 1;
      } else {
        bar->RentTerm2 = seconds;
        bar->RentTerm2Start = FamilyNowMs();
        bar->RentState2 = 2;
      }
      return;
    }
    case 56:
      if (bar) bar->OwnStallOpen = 1;
      return;
    case 57: {
      const std::uint8_t state = in.Byte();
      if (bar == nullptr) return;
      bar->RentState1 = state;
      // The tick is stamped for state 2 alone; other states leave the former one standing.
      if (state == 2) bar->RentState1Tick = FamilyNowMs();
      return;
    }
    case 58:
      if (bar) bar->RentState2 = 1;
      return;
    default:
      if (subCode >= 41 && subCode <= 52)
        HandleStallTwin<StallKind::Rented>(static_cast<std::uint8_t>(subCode - kRentedOffset - 20), body);
      return;
  }
}

void RegisterStallSubCodes(SubCodeRouter& router) {
  // Each lambda captures `sub` by value and so keeps its own number after the loop has moved on.
  for (int sub = 21; sub <= 33; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl& ctrl, std::string_view body) {
      HandlePortableStallMessage(ctrl, static_cast<std::uint8_t>(sub), body);
    });
  for (int sub = 41; sub <= 58; ++sub)
    router.Register(static_cast<std::uint8_t>(sub), [sub](Tqe_StageCtrl& ctrl, std::string_view body) {
      HandleRentedStallMessage(ctrl, static_cast<std::uint8_t>(sub), body);
    });
}

}  // namespace xv
