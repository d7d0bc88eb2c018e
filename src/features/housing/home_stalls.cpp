#include "features/housing/home_stalls.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "core/text_helpers.h"
#include "world/characters/role/qe_role.h"
#include "features/housing/housing_world.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

template <class W>
std::unique_ptr<W>& StallSlot() {
  static std::unique_ptr<W> form;
  return form;
}

template <class W>
W& OpenStallWindow() {
  std::unique_ptr<W>& slot = StallSlot<W>();
  if (slot == nullptr) {
    slot = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  return *slot;
}

// Freed after the frame: a window closes inside one of its own clicks.
template <class W>
void CloseStallWindow() {
  std::unique_ptr<W> window = std::move(StallSlot<W>());
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

void ShowStallModal(Tqe_Form& form) {
  form.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&form);
    handler->SetModal(true, &form);
  }
}

// The list sized from the home handle's row counter.
void SizeStallFromCounter(SellStallList& list) {
  const Tmir_homeHandle* home = HomeHandle();
  list.RowCount = home != nullptr ? home->SellRowCount : 0;
  list.ScrollStep = SellStallList::ScrollStepOf(list.RowCount);
  list.VisibleRows = list.RowCount < list.TopRow + SellStallList::kShownRows ? list.RowCount : SellStallList::kShownRows;
}

using namespace xv::literals;

constexpr std::int64_t kMaxOrderCount = 200, kMaxOrderTotal = 6000000;

std::uint32_t OwnId() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->OwnId : 0;
}

std::uint32_t OwnMoney() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->Money : 0;
}

// The stall's operator: the owner of an unlet house or its tenant.
bool IsOperator() {
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return false;
  home->SelectHouseOfScene();
  if (home->House.TenantId != 0) return OwnId() == home->House.TenantId;
  return OwnId() == home->House.OwnerId;
}

Bytes Word(std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
Bytes DWord(std::uint32_t v) { return Word(static_cast<std::uint16_t>(v & 0xFFFF)) + Word(static_cast<std::uint16_t>(v >> 16)); }

struct IdRange {
  std::uint16_t first, last;
};
constexpr IdRange kBuyUpRanges[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061}, {14001, 14049}, {15001, 15072},
    {16001, 16033}, {18001, 18022}, {18024, 18047}, {18049, 18055}, {20001, 20028}, {20030, 20044}, {20046, 20046},
    {22001, 22019}, {22021, 22028}, {22030, 22031}, {22033, 22051}, {22053, 22053}, {23001, 23030}, {24001, 24017},
    {24019, 24024}, {25001, 25026}, {25028, 25041}, {25043, 25043}, {26001, 26034}, {26036, 26059}, {26061, 26061},
    {27001, 27058}, {27068, 27078}, {27080, 27113}, {27115, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143},
    {29001, 29016}, {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004}, {38101, 38105}, {40295, 40306},
    {40331, 40333}, {40478, 40481}, {40497, 40499}, {40515, 40515}, {40788, 40797}, {40805, 40813}, {40822, 40826},
    {40917, 40917}, {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017}, {46001, 46012}, {48004, 48009},
    {52001, 52019}, {54001, 54010}, {54012, 54012}, {54014, 54017}, {55001, 55048}, {55601, 55605}, {55701, 55717},
};

}  // namespace

bool IsBuyUpItem(std::uint16_t itemId) {
  for (const IdRange& r : kBuyUpRanges)
    if (itemId >= r.first && itemId <= r.last) return true;
  return false;
}

void Tmir_RegraterForm::BuildKindTable() {
  Kinds.clear();
  bool fullLogged = false;
  for (int index = 1; index <= ItemCount && index < kItemTableRoom; ++index) {
    const ItemData& item = ItemTable[static_cast<std::size_t>(index)];
    if (!IsBuyUpItem(item.id) || (item.handlingClass != 1 && item.handlingClass != 2)) continue;
    if (static_cast<int>(Kinds.size()) == kKinds) {
      if (!fullLogged) LogError("buy-up kinds: more than 2500, the rest left out");
      fullLogged = true;
      break;
    }
    BuyUpKind kind;
    kind.Name = BuyUpKindName(item.name.Text());
    kind.KindId = item.id;
    kind.KindByte = item.fullValue;
    kind.KindValue = item.price;
    Kinds.push_back(kind);
  }
  for (int j = 0; j < kOrders; ++j) {
    BuyUpOrder& order = Orders[static_cast<std::size_t>(j)];
    if (order.KindId == 0) continue;
    for (BuyUpKind& kind : Kinds) {
      if (kind.KindId != order.KindId) continue;
      kind.Count = order.Count;
      kind.Total = order.Total;
      kind.Listed = 1;
      order.Name = kind.Name.substr(0, 10);
      order.KindWord = kind.KindWord;
      order.KindByte = kind.KindByte;
      order.KindValue = kind.KindValue;
      break;
    }
  }
  for (const BuyUpKind& kind : Kinds) {
    if (kind.Listed != 1) continue;
    for (const BuyUpOrder& order : Orders)
      if (order.KindId == kind.KindId) {
        if (order.Slot >= 1 && order.Slot <= kOrders) SlotMarks[static_cast<std::size_t>(order.Slot - 1)] = order.Slot;
        break;
      }
  }
}

Bytes BuyUpKindName(std::string_view name) {
  std::size_t start = std::string_view::npos;
  if (const std::size_t p = name.find(')'); p != std::string_view::npos) start = p + 1;
  else if (const std::size_t q = name.find('_'); q != std::string_view::npos) start = q + 2;
  Bytes shown(name);
  if (start != std::string_view::npos && start < name.size()) shown = Bytes(name.substr(start));
  return shown.substr(0, 12);
}

bool Tmir_RegraterForm::PickKind(int row) {
  if (!IsOperator()) {
    AddStageNote("你不是收购摊主人 无法点选此栏位"_gbk);
    return false;
  }
  int listed = 0;
  for (const BuyUpKind& kind : Kinds) listed += kind.Listed == 1 ? 1 : 0;
  if (listed >= kOrders) {
    AddStageNote("你已经超过收购数量"_gbk);
    return false;
  }
  if (row < 0 || row >= static_cast<int>(Kinds.size())) return false;
  SelectedKind = row;
  if (Kinds[static_cast<std::size_t>(row)].Listed == 1) {
    AddStageNote("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"_gbk);
    return false;
  }
  return true;
}

bool Tmir_RegraterForm::PlaceOrder(std::string_view countText, std::string_view totalText) {
  // Digits only, at least one; a number past 32 bits is no number either.
  const auto number = [](std::string_view text) -> std::optional<std::uint64_t> {
    if (!IsAllDigits(text)) return std::nullopt;
    std::uint64_t v = 0;
    bool any = false;
    for (const char c : text) {
      if (c < '0' || c > '9') continue;
      any = true;
      v = std::min<std::uint64_t>(v * 10 + static_cast<std::uint64_t>(c - '0'), 1ull << 40);
    }
    if (!any || v > 0xFFFFFFFFull) return std::nullopt;
    return v;
  };
  const std::optional<std::uint64_t> typedCount = number(countText), typedTotal = number(totalText);
  if (!typedCount || !typedTotal) {
    AddStageNote("请输入正确数字"_gbk);
    return false;
  }
  const std::uint64_t count = *typedCount, total = *typedTotal;
  if (total > OwnMoney() || count > kMaxOrderCount || total > kMaxOrderTotal) {
    AddStageNote("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"_gbk);
    return false;
  }
  if (SelectedKind < 0 || SelectedKind >= static_cast<int>(Kinds.size())) return false;
  for (int n = 1; n <= kOrders; ++n) {
    std::uint8_t& mark = SlotMarks[static_cast<std::size_t>(n - 1)];
    if (mark != 0) continue;
    mark = static_cast<std::uint8_t>(n);
    const std::uint16_t itemId = Kinds[static_cast<std::size_t>(SelectedKind)].KindId;
    if (Tqe_MsgSender* sender = HousingSender())
      sender->SendHomeCmd17(n, Word(itemId) + Word(static_cast<std::uint16_t>(count)) + DWord(static_cast<std::uint32_t>(total)));
    return true;
  }
  return false;
}

void Tmir_Chandlery_BuyerForm::ChooseRow(int row) {
  Tmir_homeHandle* home = HomeHandle();
  if (home != nullptr) home->SelectHouseOfScene();
  if (home != nullptr && OwnId() == home->House.OwnerId) {
    AddStageNote("你是贩卖摊主人 无法点选此栏位"_gbk);
    return;
  }
  if (row < 0 || row >= SellStallList::kRows) return;
  SellRow& chosen = List.Rows[static_cast<std::size_t>(row)];
  if (chosen.Chosen != 0 || chosen.Listed != 1) return;
  const std::int64_t total = PurchaseTotal + chosen.Price;
  if (total > OwnMoney() || total > kMaxPurchase) {
    AddStageNote("你的金钱不足或购买金额超过6百万  此物品将不被列入"_gbk);
    return;
  }
  if (static_cast<int>(Cart.size()) >= kCart) {
    AddStageNote("你已经超过收购数量"_gbk);
    return;
  }
  chosen.Chosen = 1;
  PurchaseTotal = total;
  Cart.clear();
  for (const SellRow& r : List.Rows)
    if (r.Chosen != 0) Cart.push_back(r.Number);
}

void Tmir_Chandlery_BuyerForm::Buy() {
  if (Cart.empty() || PurchasePending) return;
  Bytes body;
  for (const std::uint8_t number : Cart) {
    if (number < 1 || number > SellStallList::kRows) continue;
    const SellRow& r = List.Rows[static_cast<std::size_t>(number - 1)];
    body += static_cast<char>(r.Number);
    body += Word(r.ItemId) + Word(r.Count);
    body += static_cast<char>(r.ItemByte);
  }
  Cart.clear();
  PurchasePending = true;
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd23(body);
}

Tmir_RegraterForm::Tmir_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  Visible = false;
}

void Tmir_RegraterForm::ShowStall() {
  BuildKindTable();
  ShowStallModal(*this);
}

void Tmir_RegraterForm::CloseStall() {
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd29();
  CloseStallWindow<Tmir_RegraterForm>();
}

Tmir_ChandleryForm::Tmir_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  Visible = false;
}

void Tmir_ChandleryForm::ShowStall() {
  SizeStallFromCounter(List);
  ShowStallModal(*this);
}

void Tmir_ChandleryForm::AddRow(std::string_view name, std::uint16_t itemId, std::int32_t price, std::int32_t itemValue,
                                std::uint8_t itemByte, std::uint16_t count) {
  Tmir_homeHandle* home = HomeHandle();
  for (SellRow& row : List.Rows) {
    if (row.Listed == 1) continue;
    row = SellRow{Bytes(name.substr(0, 10)), itemId, count, itemByte, itemValue, price, 1, 0, 0};
    if (home != nullptr) row.Number = ++home->SellRowCount;
    return;
  }
}

void Tmir_ChandleryForm::Close() {
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd28();
  CloseStallWindow<Tmir_ChandleryForm>();
}

Tmir_Chandlery_BuyerForm::Tmir_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  Visible = false;
}

void Tmir_Chandlery_BuyerForm::ShowStall() {
  SizeStallFromCounter(List);
  ShowStallModal(*this);
}

void Tmir_Chandlery_BuyerForm::CloseAfterPurchase() {
  Cart.clear();
  PurchasePending = false;
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

void Tmir_Chandlery_BuyerForm::Close() {
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd28();
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

Tmir_RegraterForm* RegraterForm() { return StallSlot<Tmir_RegraterForm>().get(); }
Tmir_ChandleryForm* ChandleryForm() { return StallSlot<Tmir_ChandleryForm>().get(); }
Tmir_Chandlery_BuyerForm* ChandleryBuyerForm() { return StallSlot<Tmir_Chandlery_BuyerForm>().get(); }
Tmir_RegraterForm& OpenRegraterForm() { return OpenStallWindow<Tmir_RegraterForm>(); }
Tmir_ChandleryForm& OpenChandleryForm() { return OpenStallWindow<Tmir_ChandleryForm>(); }
Tmir_Chandlery_BuyerForm& OpenChandleryBuyerForm() { return OpenStallWindow<Tmir_Chandlery_BuyerForm>(); }

void ResetHomeStalls() {
  CloseStallWindow<Tmir_RegraterForm>();
  CloseStallWindow<Tmir_ChandleryForm>();
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

}  // namespace xv
