/*
 * Builds, draws and drives the trade window: the own bag in tabs, the two offer grids, and the
 * buttons for money, points and chips. A press on a cell or button changes no items here; it is
 * checked and sent as a request, and the grids are read again from the current trade at every
 * paint, so they show what has been recorded there. The three amount buttons open the shared
 * number prompt, whose answer comes back through a callback that makes the window modal again
 * before it looks at the amount. Trade, role, sender and window are fetched anew where they are
 * needed and tested for null, since a trade can end between two calls. The four points and chips
 * figures are fields of the window itself, while names, money and status text come from the trade.
 */
#include "features/economy/player_trade_form.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "features/economy/player_trade.h"
#include "features/economy/tb_devil_form.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "ui/picture_button.h"

namespace xv {
namespace {

using namespace xv::literals;

// These texts are GBK bytes, two for each Chinese character, and the width and padding sums
// further down count bytes, not characters.
constexpr std::string_view kNotTradable = "此物品不可交易"_gbk;
constexpr std::string_view kEmptyPouchFirst = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kEmptyBagFirst = "请先取出百纳袋所有物品"_gbk;
constexpr std::string_view kStallFrozen = "摆摊时间冻结中，无法交易"_gbk;
constexpr std::string_view kGhostLeft = "小鬼离开了"_gbk;
constexpr std::string_view kTooFewPoints = "你没这么多点数喔!"_gbk;
constexpr std::string_view kTooFewChips = "你没这么多娱乐币喔!"_gbk;
constexpr std::string_view kMoneyHint = "请按钮输入交易金额"_gbk;
constexpr std::string_view kPointsHint = "请按钮输入交易点数"_gbk;
// Five spaces, five characters of two bytes and five spaces make 20 bytes; AmountPrompt centres
// its range on the middle of that, so a title of another length needs another kRangeWidth.
constexpr std::string_view kAmountTitle = "     请输入金额     "_gbk;
constexpr std::string_view kPointsTitle = "     请输入点数     "_gbk;
constexpr std::string_view kMoneyUnit = "两"_gbk;
constexpr std::string_view kPointsUnit = "点"_gbk;

// Colours are 16 bits wide with five bits red, six green and five blue: 0xF800 is full red, and
// 2113 (0x0841) is almost black.
constexpr std::uint16_t kYellow = 0xFFE0, kRed = 0xF800, kWhite = 0xFFFF, kHintInk = 2113;
constexpr std::uint32_t kTooltipDelayMs = 400;
constexpr int kTradeRequest = 28, kTradeFamily = 1, kChipsRow = 5, kPointsRow = 6;
constexpr int kStatusCancel = 0, kStatusConfirm = 1, kStatusSecond = 2;
constexpr std::uint8_t kOffer = 1, kWithdraw = 2;
constexpr std::uint16_t kWaistPouch = 40943, kStorageBag = 58276, kStallTimer = 37148, kGhostItem = 45030;
// Half of the 20-byte titles, in bytes.
constexpr std::size_t kRangeWidth = 10;

// Both ends belong to the range, so {11180, 11184} covers five ids.
struct IdRange {
  std::uint16_t first, last;
};
// First-tab items that may be traded whatever their restriction class.
constexpr IdRange kTab1Tradable[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                     {15119, 15123}, {15901, 15906}, {18120, 18124}};
// Being listed here spares an item the restriction class check and nothing else: 58276 and 37148
// still have to pass their own state checks in OnCellPressed.
constexpr std::uint16_t kTab3Tradable[] = {40840, 58276, 37122, 37123, 37124, 37148};

bool InRanges(std::uint16_t id) {
  return std::any_of(std::begin(kTab1Tradable), std::end(kTab1Tradable),
                     [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

void FormNote(std::string_view text) { AddStageNote(text, 0); }

// Null while there is no stage; the callers then send nothing and carry on.
Tqe_MsgSender* FormSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// Rows 5 and 6 of the trade request are the window's own: 28, 1, the row, a signed 32-bit amount.
void SendWindowRow(int row, std::int32_t amount) {
  // Goes straight into the message queue, not through the sender object that the other requests of
  // this window use.
  Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return;
  // The cast to unsigned keeps the bit pattern and makes the shifts well defined for any sign.
  const auto a = static_cast<std::uint32_t>(amount);
  Bytes message{static_cast<char>(kTradeRequest), static_cast<char>(kTradeFamily), static_cast<char>(row)};
  // Lowest byte first: 300 is 0x0000012C and goes out as 2C 01 00 00, which makes a message of
  // seven bytes.
  for (int shift = 0; shift < 32; shift += 8) message += static_cast<char>((a >> shift) & 0xFF);
  ctrl->Commute().QueueMessage(message);
}

void SendStatus(int status) {
  if (Tqe_MsgSender* sender = FormSender()) sender->SendTradeAction(status);
}

// Without a role the answer is false, so callers that go on to use the role must test it
// themselves.
bool OwnIsGameMaster() { return Role() != nullptr && IsGameMasterId(Role()->OwnId); }

// The number prompt takes the input while it is open, so each answer, cancelled or not, has to
// hand focus and modality back to the trade window. If the trade ended meanwhile there is no
// window and nothing happens.
void MakeModalAgain() {
  TLF_PlayerTradeItemForm* window = PlayerTradeWindow();
  Tqe_MenuHandler* handler = MenuHandler();
  if (window == nullptr || handler == nullptr) return;
  handler->SetFocusControl(window);
  handler->SetModal(true, window);
}

// A points or chips answer: more than held is refused with `refusal`, else the window's row goes.
void SendHeldAmount(bool ok, std::int32_t amount, const std::function<std::uint32_t()>& held, std::string_view refusal,
                    int row) {
  // Comes before the test of `ok`, or a cancelled prompt would leave the trade window without its
  // modal state.
  MakeModalAgain();
  if (!ok) return;
  // A negative entry counts as 0, and 0 is a valid amount that is sent.
  const std::int32_t n = std::max(amount, 0);
  // The holding is read now, not when the prompt opened, because it may have changed in between.
  // With no link set it counts as 0, so any larger amount is refused.
  if (static_cast<std::uint32_t>(n) > (held ? held() : 0)) return FormNote(refusal);
  SendWindowRow(row, n);
}

void AskAmount(std::string_view title, std::uint64_t available, std::string_view unit, NumberPromptAnswer answer) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskNumber(TLF_PlayerTradeItemForm::AmountPrompt(title, available, unit), 0, std::move(answer));
}

void DrawTradeText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
                   std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(colour, width, back));
}

// The offers are stored column by column: column 1, row 2 is index 1 * 6 + 2 = 8. There is no
// range check, so callers must stay within columns 0..1 and rows 0..5, as the cells made in the
// constructor do. Null without a trade.
const TradeSlot* OfferSlot(TradeCellKind kind, std::int32_t column, std::int32_t row) {
  const TLF_PlayerTradeHandle* trade = PlayerTrade();
  if (trade == nullptr) return nullptr;
  const auto index = static_cast<std::size_t>(column * kTradeRows + row);
  return &(kind == TradeCellKind::Own ? trade->OwnOffer : trade->PartnerOffer)[index];
}

}  // namespace

// --- the item cells ---

TLF_PlayerTradeItemImage::TLF_PlayerTradeItemImage(TLF_PlayerTradeItemForm& form, TradeCellKind kind, std::int32_t column,
                                                   std::int32_t row)
    : Column(column), Row(row), Kind(kind), form_(form) {}

// Painting also decides whether the cell can be pressed: it starts inactive and becomes active
// once an item is found, and MouseLeftDown ignores inactive cells. An early return therefore
// leaves an empty cell that does not react.
void TLF_PlayerTradeItemImage::Paint() {
  SetInactive(true);
  Picture = 0;
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
  if (Kind == TradeCellKind::Bag) {
    const Tqe_Role* role = Role();
    const int slot = form_.BagSlotOf(Column, Row);
    const int list = form_.CurrentTab();
    // Scrolled far down, a cell can point past the end of the list, so the slot is checked before
    // it is used as an index.
    if (role == nullptr || slot < 0 || slot >= RoleItemList::kRoom || !role->IsItemUsable(list, slot)) return;
    const RoleItemEntry& e = role->ItemList(list).Entries[static_cast<std::size_t>(slot)];
    id = e.ItemId;
    value = e.Value;
    sub = e.SubValue;
  } else if (const TradeSlot* s = OfferSlot(Kind, Column, Row)) {
    id = s->ItemId;
    value = s->Value;
    sub = s->SubValue;
  }
  if (id == 0) return;
  SetInactive(false);
  // The item id serves directly as the picture number.
  Picture = id;
  Tqe_Image::Paint();
  // The info opens once per hover: showing it disarms the cell until the mouse enters again. An
  // empty cell has returned before this point and stays armed, so an item that arrives under a
  // resting mouse after the 400 ms shows its info at the next paint.
  if (HoverArmed && GameTickMs() - HoverTick > kTooltipDelayMs) {
    HoverArmed = false;
    const WidgetRect r = ScreenRect();
    ShowItemInfo(id, value, sub, r.left, r.top, -1);
  }
}

void TLF_PlayerTradeItemImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  HoverArmed = true;
  HoverTick = GameTickMs();
}

void TLF_PlayerTradeItemImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  HoverArmed = false;
  // Takes down the item info that Paint may have opened; the popup is cleared even if none was
  // shown.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

// The image's own press first: the cursor shows the item while the button is held (no drop is
// bound, so the release only ends that); the request goes at once, the server's answer moves it.
void TLF_PlayerTradeItemImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftDown(shift, x, y);
  if (!Inactive) form_.OnCellPressed(*this);
}

void TLF_TradeMoneyButton::DrawHint() {
  const WidgetRect r = ScreenRect();
  // The box is sized at 8 px per byte, 16 px per Chinese character, plus 4: a hint of nine
  // characters is 18 bytes and gives 148 px.
  DrawSmallText(r.left + 2, r.top + 2, Hint, LineLook(kHintInk, 8 * static_cast<std::int32_t>(Hint.size()) + 4, kYellow, 19));
}

// --- the window ---

TLF_PlayerTradeItemForm::TLF_PlayerTradeItemForm() {
  const bool simplified = IsSimplifiedMode(false);
  SetBounds(150, 30, 549, 433);
  Picture = MenuPicture(simplified ? "frm005s" : "frm005");
  NumberBoxPicture = MenuPicture("NumBx");
  // Id carries the number of the selected tab, counted from 1; it must agree with the tab marked
  // as selected at the end of the constructor.
  Id = 1;
  const auto button = [this](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                             const char* picture) -> Tqe_Button& {
    return AddMenuPictureButton(*this, left, top, width, height, picture);
  };
  const auto entry = [this](std::int32_t left, std::int32_t top, std::int32_t width, const char* picture,
                            std::string_view hint) -> TLF_TradeMoneyButton& {
    TLF_TradeMoneyButton& b = NewChild<TLF_TradeMoneyButton>();
    b.SetBounds(left, top, width, 23);
    b.Picture = MenuPicture(picture);
    b.SetHint(hint);
    b.SetShowHint(true);
    return b;
  };
  ConfirmButton = &button(325, 361, 56, 30, "saf001");
  ConfirmButton->OnClick = [this] { OnConfirm(); };
  SecondButton = &button(398, 361, 56, 30, "saf002");
  SecondButton->OnClick = [] { SendStatus(kStatusSecond); };
  CloseButton = &button(510, 17, 16, 16, "cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { SendStatus(kStatusCancel); };
  MoneyButton = &entry(370, 330, 38, simplified ? "sil001s" : "sil001", kMoneyHint);
  MoneyButton->OnClick = [this] { AskMoney(); };
  PointsButton = &entry(120, 370, 76, simplified ? "TrainP_s" : "TrainP", kPointsHint);
  PointsButton->OnClick = [this] { AskPoints(); };
  ChipsButton = &entry(120, 305, 76, simplified ? "Orb_Coins" : "Orb_Coin", kMoneyHint);
  ChipsButton->OnClick = [this] { AskCoins(); };
  for (int i = 1; i <= kTabs; ++i) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    tab.SetBounds(50 * i + 4, 111, 56, 20);
    tab.Picture = MenuPicture("tab00" + std::to_string(i) + (simplified ? "s" : ""));
    tab.Id = i;
    tab.OnClick = [this, i] { SelectTab(i); };
    Tabs[static_cast<std::size_t>(i - 1)] = &tab;
  }
  // Bag cells are stored row by row, unlike the offer cells below, which go column by column to
  // match the order of the trade's slots.
  for (int r = 0; r < kBagRows; ++r)
    for (int c = 0; c < kBagColumns; ++c) {
      auto& cell = NewChild<TLF_PlayerTradeItemImage>(*this, TradeCellKind::Bag, c, r);
      cell.SetBounds(56 + 40 * c, 134 + 40 * r, 36, 36);
      BagCells[static_cast<std::size_t>(r * kBagColumns + c)] = &cell;
    }
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < kTradeRows; ++r) {
      const auto index = static_cast<std::size_t>(c * kTradeRows + r);
      auto& own = NewChild<TLF_PlayerTradeItemImage>(*this, TradeCellKind::Own, c, r);
      own.SetBounds(295 + 40 * c, 79 + 40 * r, 36, 36);
      OwnCells[index] = &own;
      auto& partner = NewChild<TLF_PlayerTradeItemImage>(*this, TradeCellKind::Partner, c, r);
      partner.SetBounds(404 + 40 * c, 79 + 40 * r, 36, 36);
      PartnerCells[index] = &partner;
    }
  ScrollBar = &CreateGameScrollBar(*this, 257, 130);
  ScrollBar->OnChange = [this] { OnScroll(); };
  Tabs[0]->SetSelected(true);
}

// Example: with the tab's top row at 3, the cell in row 1, column 2 shows slot (3 + 1) *
// kBagColumns + 2. The result may lie past the list's end, which the callers check.
int TLF_PlayerTradeItemForm::BagSlotOf(std::int32_t column, std::int32_t row) const {
  const int tab = std::clamp(CurrentTab(), 1, kTabs);
  return (TopRow[static_cast<std::size_t>(tab - 1)] + row) * kBagColumns + column;
}

void TLF_PlayerTradeItemForm::UpdateScrollLimits() {
  const Tqe_Role* role = Role();
  for (int t = 1; t <= kTabs; ++t) {
    const int n = role != nullptr ? role->ItemList(t).Count : 0;
    // The number of visible rows is not subtracted, so the list scrolls on until its last rows
    // stand at the top of the grid. An empty list gives 0, not -1.
    LastTopRow[static_cast<std::size_t>(t - 1)] = std::max((n + 4) / kBagColumns - 1, 0);
  }
  const auto tab = static_cast<std::size_t>(std::clamp(CurrentTab(), 1, kTabs) - 1);
  ScrollBar->SetMax(LastTopRow[tab]);
  ScrollBar->SetPosition(TopRow[tab]);
}

void TLF_PlayerTradeItemForm::SelectTab(int tab) {
  if (tab < 1 || tab > kTabs) return;
  // Set before the limits are worked out, so that the scroll bar gets the values of the new tab
  // and not of the one being left.
  Id = tab;
  for (int t = 1; t <= kTabs; ++t) Tabs[static_cast<std::size_t>(t - 1)]->SetSelected(t == tab);
  UpdateScrollLimits();
  const auto i = static_cast<std::size_t>(tab - 1);
  ScrollBar->SetParams(0, LastTopRow[i], TopRow[i]);
}

void TLF_PlayerTradeItemForm::OnScroll() {
  // Each tab keeps its own top row, so coming back to a tab finds it where it was left.
  TopRow[static_cast<std::size_t>(std::clamp(CurrentTab(), 1, kTabs) - 1)] = ScrollBar->ScrollPos;
}

void TLF_PlayerTradeItemForm::OnCellPressed(const TLF_PlayerTradeItemImage& cell) {
  // A game master can neither offer nor withdraw items; the test stands before both branches.
  if (OwnIsGameMaster()) return;
  if (cell.Kind == TradeCellKind::Own) return RequestRemoveItem(cell.Column, cell.Row);
  if (cell.Kind == TradeCellKind::Partner) return;
  const Tqe_Role* role = Role();
  const int tab = CurrentTab();
  const int slot = BagSlotOf(cell.Column, cell.Row);
  if (role == nullptr || tab < 1 || tab > kTabs || slot < 0 || slot >= RoleItemList::kRoom) return;
  const RoleItemEntry& e = role->ItemList(tab).Entries[static_cast<std::size_t>(slot)];
  const std::uint16_t id = e.ItemId;
  if (id == 0) return;
  switch (tab) {
    case 1:
      // Any one of the three passes is enough on this tab: a listed range, an allowed kind, or
      // special kind 2.
      if (!InRanges(id) && !ItemKindAllowed(id, 0) && SpecialItemKind(id) != 2) return FormNote(kNotTradable);
      break;
    case 2:
    case 4:
      if (!ItemKindAllowed(id, 0)) return FormNote(kNotTradable);
      break;
    default: {
      // The state checks come before the list, because 58276 is listed and would otherwise go
      // through while BagFlag is set. The pouch is not listed, so even when empty it still needs
      // an allowed kind.
      if (id == kWaistPouch && role->HasPouchItems()) return FormNote(kEmptyPouchFirst);
      if (id == kStorageBag && role->BagFlag != 0) return FormNote(kEmptyBagFirst);
      const bool listed = std::find(std::begin(kTab3Tradable), std::end(kTab3Tradable), id) != std::end(kTab3Tradable);
      if (!listed && !ItemKindAllowed(id, 0)) return FormNote(kNotTradable);
      const auto& frozen = TradeLinkSet().stallFrozen;
      if (id == kStallTimer && frozen && frozen()) return FormNote(kStallFrozen);
      break;
    }
  }
  const TLF_PlayerTradeHandle* trade = PlayerTrade();
  // With all 12 slots taken the press is dropped without a note.
  if (trade == nullptr || trade->OwnItemCount >= kTradeSlots) return;
  RequestAddItem(id, e.Value, e.SubValue);
}

void TLF_PlayerTradeItemForm::RequestRemoveItem(std::int32_t column, std::int32_t row) {
  const TradeSlot* s = OfferSlot(TradeCellKind::Own, column, row);
  if (s == nullptr || s->ItemId == 0) return;
  // Only the request goes out; the slot stays filled until the trade's own state changes.
  if (Tqe_MsgSender* sender = FormSender()) sender->SendTradeItem(kWithdraw, s->ItemId, s->Value, s->SubValue);
}

void TLF_PlayerTradeItemForm::RequestAddItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (RefuseActivatedItem(id, value, sub)) return;
  if (Tqe_MsgSender* sender = FormSender()) sender->SendTradeItem(kOffer, id, value, sub);
}

Bytes TLF_PlayerTradeItemForm::AmountPrompt(std::string_view title, std::uint64_t available, std::string_view unit) {
  Bytes range = "0~" + std::to_string(available) + Bytes(unit);
  const std::size_t half = range.size() / 2;
  // The test also keeps the unsigned subtraction from wrapping for long ranges. Example: 500 with
  // the unit gives "0~500" plus two bytes, 7 in all; half is 3, so 7 spaces go in front and the
  // middle falls near byte 10.
  if (half < kRangeWidth) range = Bytes(kRangeWidth - half, ' ') + range;
  return Bytes(title) + range;
}

// Walks the name as GBK, so that a second byte in the ASCII range is not taken for a character of
// its own. The pair A1 40 is replaced by A1 B7; other pairs and plain ASCII are copied.
Bytes TLF_PlayerTradeItemForm::SanitizeName(std::string_view text) {
  Bytes out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      out += text[i++];
      continue;
    }
    // A lead byte with nothing after it empties the whole name, not just its last character.
    if (i + 1 >= text.size()) return {};
    if (lead == 0xA1 && static_cast<std::uint8_t>(text[i + 1]) == 0x40)
      out += "\xA1\xB7";
    else
      out.append(text.substr(i, 2));
    i += 2;
  }
  return out;
}

void TLF_PlayerTradeItemForm::AskMoney() {
  if (OwnIsGameMaster()) return;
  TLF_PlayerTradeHandle* trade = PlayerTrade();
  if (trade == nullptr) return;
  // The money taken so far has to be back before the prompt opens, so that the upper limit shown
  // includes it: 700 in hand and 300 already taken allow up to 1000.
  const std::uint32_t available = trade->ReopenMoneyOffer();
  AskAmount(kAmountTitle, available, kMoneyUnit, [this](bool ok, std::int32_t n) { OnMoneyEntered(ok, n); });
}

void TLF_PlayerTradeItemForm::AskPoints() {
  const auto& points = TradeLinkSet().ownPoints;
  AskAmount(kPointsTitle, points ? points() : 0, kPointsUnit, [this](bool ok, std::int32_t n) { OnPointsEntered(ok, n); });
}

void TLF_PlayerTradeItemForm::AskCoins() {
  if (OwnIsGameMaster()) return;
  const auto& chips = TradeLinkSet().ownChips;
  AskAmount(kAmountTitle, chips ? chips() : 0, kMoneyUnit, [this](bool ok, std::int32_t n) { OnCoinsEntered(ok, n); });
}

void TLF_PlayerTradeItemForm::OnMoneyEntered(bool ok, std::int32_t amount) {
  MakeModalAgain();
  TLF_PlayerTradeHandle* trade = PlayerTrade();
  Tqe_MsgSender* sender = FormSender();
  if (trade == nullptr) return;
  const auto n = static_cast<std::uint32_t>(std::max(amount, 0));
  if (!ok) {
    // Opening the prompt has already given the earlier offer back, so a cancel means an offer of
    // 0, and the server is told so.
    trade->OwnMoneyOffer = 0;
    if (sender != nullptr) sender->SendTradeMoney(0);
    return;
  }
  // An amount above the own money leaves the offer as it is and sends nothing.
  if (Role() == nullptr || n > Role()->Money) return;
  trade->OwnMoneyOffer += n;
  if (sender != nullptr) sender->SendTradeMoney(trade->OwnMoneyOffer);
}

void TLF_PlayerTradeItemForm::OnPointsEntered(bool ok, std::int32_t amount) {
  SendHeldAmount(ok, amount, TradeLinkSet().ownPoints, kTooFewPoints, kPointsRow);
}

void TLF_PlayerTradeItemForm::OnCoinsEntered(bool ok, std::int32_t amount) {
  SendHeldAmount(ok, amount, TradeLinkSet().ownChips, kTooFewChips, kChipsRow);
}

void TLF_PlayerTradeItemForm::OnConfirm() {
  SendStatus(kStatusConfirm);
  // The little ghost leaves with its item: once none is held, the server is told at the confirm.
  const TB_DevilForm* ghost = DevilForm();
  // A ghost that is gone, unnamed, or still has its item 45030 in the role's possession causes no
  // command.
  if (ghost == nullptr || ghost->Unnamed || Role() == nullptr || Role()->CountItem(kGhostItem) != 0) return;
  FormNote(kGhostLeft);
  if (Tqe_MsgSender* sender = FormSender()) sender->SendGhostCommand();
}

void TLF_PlayerTradeItemForm::Paint() {
  const WidgetRect r = ScreenRect();
  DrawMenuPicture(Picture, r.left, r.top, true);
  // Boxes for the points (upper offset 371) and the chips (306), own on the left and the partner's
  // on the right; the figures are drawn into them by PaintAndHitTest.
  for (const auto& [x, y] : {std::pair{49, 371}, std::pair{199, 371}, std::pair{49, 306}, std::pair{199, 306}})
    DrawMenuPicture(NumberBoxPicture, r.left + x, r.top + y, true);
  if (const TLF_PlayerTradeHandle* trade = PlayerTrade())
    DrawTradeText(r.left + 58, r.top + 366, trade->StatusText, kYellow, 300);
}

void TLF_PlayerTradeItemForm::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  // The tabs overlap by 6 px: the current one lies over its neighbours and takes the overlap's
  // clicks; then the bag cells, the texts, and the scroll bar, the close button and the rest.
  std::vector<Tqe_GrBasic*> early;
  AppendTabsSelectedLast(early, Tabs, CurrentTab());
  early.insert(early.end(), BagCells.begin(), BagCells.end());
  for (Tqe_GrBasic* child : early) child->PaintAndHitTest(handler);
  const TLF_PlayerTradeHandle* trade = PlayerTrade();
  if (trade != nullptr) {
    // These texts use screen coordinates, not offsets from the window, and fit its fixed place at
    // 150, 30: the own points at 200, 405 lie at 50, 375 inside the window, just within the box at
    // 49, 371. Moving the window means moving them too.
    DrawTradeText(434, 80, SanitizeName(trade->OwnName), kWhite, 100, kRed);
    DrawTradeText(550, 80, SanitizeName(trade->PartnerName), kWhite, 100, kRed);
    DrawTradeText(312, 371, std::to_string(Role() != nullptr ? Role()->Money : 0), kRed, 100);
    DrawTradeText(455, 365, std::to_string(trade->OwnMoneyOffer), kRed, 100);
    DrawTradeText(565, 365, std::to_string(trade->PartnerMoneyOffer), kRed, 100);
  }
  // Drawn even without a trade, since these four values belong to the window.
  DrawTradeText(200, 405, std::to_string(OwnPoints), kRed, 100);
  DrawTradeText(350, 405, std::to_string(PartnerPoints), kRed, 100);
  DrawTradeText(200, 340, std::to_string(OwnChips), kRed, 100);
  DrawTradeText(350, 340, std::to_string(PartnerChips), kRed, 100);
  PaintChildrenInOrder(handler, {ScrollBar, CloseButton}, early);
}

}  // namespace xv
