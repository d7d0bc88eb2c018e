/*
 * Runs the windows in which a player stocks, prices, advertises and sets out a stall, and the one
 * in which a buyer purchases from it, for the portable and the rented kind. The windows are class
 * templates on the stall kind with at most one instance per kind, opened on demand, made modal,
 * and talking to the server through SendStall. The two goods windows copy the role's stall entries
 * into Rows beside a list box; both must keep the same order, since a list row is used directly as
 * an index into Rows. A new price is sent and remembered in PendingPrices, and reaches the shown
 * rows later through ApplyPendingPrice. Prompt answers look their window up again through
 * Instance, because it may have been closed in the meantime.
 */
#include "features/stalls/stall_windows.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/text_tables_housing.h"
#include "features/stalls/stall_money_form.h"
#include "features/stalls/stall_objects.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "ui/ods_grid.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_list_box.h"
#include "world/characters/role/qe_role.h"
#include "ui/picture_button.h"

namespace xv {
namespace {

// 16-bit 5-6-5 colours: 0xF800 is full red, 2016 (0x07E0) full green and 31 full blue. DrawText
// takes a background of 0 as none, so black cannot be asked for as a background.
constexpr std::uint16_t kRed = 0xF800, kGreen = 2016, kNearBlack = 2113, kBlue = 31, kDarkBlue = 21, kWhite = 0xFFFF;
// Length limit of one shout line in bytes, not characters: with two-byte GBK characters it holds
// ten of them. The inputs are limited to it and OkClicked cuts to it again before sending.
constexpr std::size_t kShoutBytes = 20;

// A sender link that is set decides alone: when it returns null there is no fall back to the
// stage's sender. Null is a normal result, which SendStall handles.
Tqe_MsgSender* StallSender() {
  if (const auto& link = StallLinkSet().sender) return link();
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// The body writer of the stall requests: little-endian fields.
struct StallBody {
  // The bytes collected so far. They may hold zero bytes, so they must be passed on as a counted
  // string and never as a C string.
  Bytes bytes;
  StallBody& U8(int v) {
    bytes += static_cast<char>(v & 0xFF);
    return *this;
  }
  // Low byte first: U16(0x1234) appends 34 and then 12. U8 masks its value, so bits of v above the
  // sixteenth are dropped. U32 is built from two such halves, the low half first.
  StallBody& U16(int v) { return U8(v).U8(v >> 8); }
  StallBody& U32(std::uint32_t v) { return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>(v >> 16)); }
};

// Without a sender the request is dropped and the caller is not told.
void SendStall(int subCode, const StallBody& body) {
  if (Tqe_MsgSender* sender = StallSender()) sender->SendStallCommand(subCode, body.bytes);
}

void StallNote(std::string_view text) { AddStageNote(text, 0); }

// Shows the window, gives it the focus and makes it modal. Since this moves the focus to the
// window itself, a caller that wants an input focused must set that focus after this call. Without
// a menu handler the window is not even made visible here.
void MakeModal(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    window->SetVisible(true);
    handler->SetFocusControl(window);
    handler->SetModal(true, window);
  }
}

// The owner of the one window of type W. The static lives once per template argument, so the
// portable and the rented version of a window have separate owners and can exist side by side. It
// is a reference, so that opening can fill it and closing can empty it.
template <class W>
std::unique_ptr<W>& InstanceOf() {
  static std::unique_ptr<W> instance;
  return instance;
}

// Creates and registers the window on first use and otherwise returns the existing one with its
// state untouched. Showing it and filling it with current data is left to the caller.
template <class W>
W& OpenWindow() {
  auto& instance = InstanceOf<W>();
  if (!instance) {
    instance = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(instance.get());
  }
  return *instance;
}

// Modal state off, out of the window list, freed after the frame.
template <class W>
bool CloseWindow() {
  // The owner is emptied first, so Instance() returns null from here on even though the object
  // still lives. Closing twice is harmless for the same reason: the second call finds nothing and
  // returns false.
  std::unique_ptr<W> window = std::move(InstanceOf<W>());
  if (!window) return false;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    // The window is often closed from a click on its own button, so its code may still be running.
    // The handler takes ownership and frees it later; the two calls above need the pointer, so
    // they must come before the move. Without a handler the window is destroyed at the end of this
    // function.
    handler->QueueFree(std::move(window));
  }
  return true;
}

Tqe_Button& AddStallButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                           const char* picture) {
  return AddMenuPictureButton(form, left, top, width, height, picture);
}

// The input is created as a child of the form, and the returned reference is only for setting it
// up and keeping a pointer to it. maxLength limits what can be typed, and the callers rely on it
// for their number ranges.
Tqe_Editor& AddStallInput(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                          const char* picture, int maxLength) {
  Tqe_Editor& input = form.NewChild<Tqe_Editor>();
  input.SetBounds(left, top, width, height);
  input.Picture = MenuPicture(picture);
  input.CaretPicture = MenuPicture("crt007");
  input.FontColor = 0xFFE0;
  input.SetMaxLength(maxLength);
  return input;
}

// Draws one text in the small or large font, with line heights of 20 or 24 pixels. A background of
// 0 draws the text transparently.
void DrawText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
              std::uint16_t back = 0, bool large = false) {
  TextLook look;
  look.font = colour;
  look.back = back;
  look.width = width;
  look.lineHeight = large ? 24 : 20;
  look.transparent = back == 0;
  if (large)
    DrawLargeText(x, y, text, look);
  else
    DrawSmallText(x, y, text, look);
}

// An empty text counts as digits here (unlike the core's digit test): the price inputs read an
// empty count or money as 0, so an empty name and count with a money sum is a money-only price.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads leading digits only and gives 0 when there are none or when the number does not fit. "12a"
// would give 12, so callers test AllDigits first; an empty text passes that test and gives 0 here.
std::int64_t NumberOf(std::string_view text) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The sub value a unit must have to count as whole: putting goods in and paying with price items
// both compare against it.
std::uint8_t FullSubValue(std::uint16_t itemId) { return ItemRecord(itemId).fullValue; }

// The price as the hover texts and the purchase window show it.
Bytes HoverPriceText(const StallGoodsRecord& r) {
  // Builds the item part first and then the money part. Two of an item plus 100 money reads "name
  // X 2", the word for money and 100; money alone drops the first part. An item without a name in
  // the table is left out. The result is empty when there is nothing to show, which the hover code
  // uses to choose its caption.
  Bytes text;
  const Bytes name = ItemRecord(r.PriceItemId).name.Text();
  if (r.PriceItemId != 0 && !name.empty()) text = name + " X " + std::to_string(r.PriceItemCount);
  if (r.MoneyPrice != 0) {
    if (text.empty())
      text = GbkString<"金钱 ">() + std::to_string(r.MoneyPrice);
    else
      text += " " + GbkString<"金钱">() + " " + std::to_string(r.MoneyPrice);
  }
  return text;
}

Bytes GoodsName(std::uint16_t itemId) { return ItemRecord(itemId).name.Text(); }


}  // namespace

// These three members hand the file-local owner functions to code outside this file, so there is
// one owner per window type whoever asks.
template <class W>
W* StallWindow<W>::Instance() {
  return InstanceOf<W>().get();
}

template <class W>
W& StallWindow<W>::OpenInstance() {
  return OpenWindow<W>();
}

template <class W>
bool StallWindow<W>::CloseTheInstance() {
  return CloseWindow<W>();
}

StallLinks& StallLinkSet() {
  static StallLinks links;
  return links;
}

void ResetStallLinks() { StallLinkSet() = {}; }

// Tells whether the player's own stall stands. For the portable kind only the object on the map
// counts; for the rented kind the open flag counts as well, even with no object on this map. An
// own id of 0 means the player is not known yet and never matches an object.
bool OwnStallOut(StallKind kind) {
  const StallLinks& links = StallLinkSet();
  const std::uint32_t own = links.ownId ? links.ownId() : (Role() != nullptr ? Role()->OwnId : 0);
  const TOds_ItemNpcManager* manager = ItemNpcManager();
  const bool onMap = manager != nullptr && own != 0 && manager->StallOf(own) != nullptr;
  if (kind == StallKind::Rented) return onMap || (links.rentedStallOpen && links.rentedStallOpen());
  return onMap;
}

// --- the item window ---

template <StallKind K>
StallInOutItemForm<K>::StallInOutItemForm() {
  SetBounds(200, 70, 500, 379);
  Picture = MenuPicture("sghost01");
  Grid = &NewChild<TOds_Grid>();
  Grid->SetBounds(25, 100, 232, 168);
  Grid->SetPicture("market03");
  Grid->Setup(0, 0, 0, 0);
  Grid->DragLocked = true;
  // The grid reports the sub value before the cell index, while PutInOne and AskPutIn take the
  // index before the sub value. All are plain integers, so a swapped pair would still compile.
  Grid->OnCellLeftUp = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t, std::uint16_t index,
                              const Bytes&) { return PutInOne(id, value, index, sub); };
  Grid->OnCellRightDown = [this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                                 std::uint16_t index, const Bytes&) { return AskPutIn(id, value, index, sub); };
  List = &TB_ListBox::Create(*this);
  List->SetBackground("clrball4", 0, 0, 181, 201);
  List->SetTrack("cwugon21", 180, 0, 15, 200);
  List->SetUpButton("cwugon22", 180, 0, 15, 15);
  List->SetDownButton("cwugon23", 180, 185, 15, 15);
  List->SetThumb("cwugon24", 180, 15, 13, 13);
  List->MoveTo(270, 80);
  List->HoverHighlight = 1;
  List->OnItemClick = [this](std::int32_t row) { TakeOutOne(row); };
  List->OnItemRightClick = [this](std::int32_t row) { AskTakeOut(row); };
  List->OnItemHover = [this](std::int32_t row) { RowHover(row); };
  CloseButton = &AddStallButton(*this, 475, 10, 16, 16, "cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { CloseInstance(); };
}

template <StallKind K>
void StallInOutItemForm<K>::CloseInstance() {
  StallWindow<StallInOutItemForm>::CloseTheInstance();
}

// Rereads the goods before showing, so a window that was left open does not keep old rows.
template <StallKind K>
void StallInOutItemForm<K>::RefreshAndShow() {
  Refresh();
  MakeModal(this);
}

// Both goods windows start a refresh from no rows and no hovered row.
template <class W>
void ClearGoodsRows(W& window) {
  window.HoveredRow = -1;
  window.RowCount = 0;
  window.Rows = {};
  window.List->Clear();
}

// Rebuilds the rows from the role's stall slots. Empty slots give no entry and are skipped, so a
// row number is not a slot number; TakeOutOne looks the slot up again for that reason.
template <StallKind K>
void StallInOutItemForm<K>::Refresh() {
  ClearGoodsRows(*this);
  if (const Tqe_Role* role = Role())
    for (int slot = 0; slot < kStallKinds; ++slot)
      if (const auto entry = role->StallEntry(slot)) UpdateRow(StallGoodsRecord::From(*entry), true);
}

// The rows both the item window and the price window keep: the row of the goods, and the price a
// waiting change gives it once the server accepted the change.
template <class W>
int RowOfGoods(const W& window, std::uint16_t itemId, std::uint16_t extraValue) {
  // Goods are told apart by item id and extra value together, so the same item with another extra
  // value has its own row. The sub value plays no part in the match.
  for (int r = 0; r < window.RowCount; ++r) {
    const StallGoodsRecord& row = window.Rows[static_cast<std::size_t>(r)];
    if (row.ItemId == itemId && row.ExtraValue == extraValue) return r;
  }
  return -1;
}

// Copies the remembered price into the matching row and recolours it: red with a price, 0 without.
// Nothing happens when the goods have no row or no price is waiting. The waiting entry is only
// read, so the item window and the price window can both apply the same one.
template <class W>
void ApplyPendingPriceToRow(W& window, StallKind kind, std::uint16_t itemId, std::uint16_t extraValue) {
  const int r = RowOfGoods(window, itemId, extraValue);
  const PendingPriceEntry* pending = PendingPrices(kind).Find(itemId, extraValue);
  if (r < 0 || pending == nullptr) return;
  StallGoodsRecord& row = window.Rows[static_cast<std::size_t>(r)];
  row.PriceItemId = pending->PriceItemId;
  row.PriceItemCount = pending->PriceItemCount;
  row.MoneyPrice = pending->MoneyPrice;
  window.List->SetItemColor(r, HasPrice(row) ? kRed : 0);
}

template <StallKind K>
int StallInOutItemForm<K>::RowOf(std::uint16_t itemId, std::uint16_t extraValue) const {
  return RowOfGoods(*this, itemId, extraValue);
}

template <StallKind K>
int StallInOutItemForm<K>::StallCountOf(std::uint16_t itemId, std::uint16_t extraValue) const {
  const int r = RowOf(itemId, extraValue);
  return r < 0 ? 0 : Rows[static_cast<std::size_t>(r)].Count;
}

// Brings one row to the state of the record: a new row for unknown goods, a changed text for known
// ones, and removal at count 0. With putBack the units that left the stall return to the grid:
// from 5 to 3 the loop runs for 3 and 4 and adds two units. A rising count adds none.
template <StallKind K>
void StallInOutItemForm<K>::UpdateRow(const StallGoodsRecord& record, bool putBack) {
  const Bytes text = StallRowText(K, GoodsName(record.ItemId), record.Count);
  int r = RowOf(record.ItemId, record.ExtraValue);
  if (r < 0) {
    // Unknown goods with count 0 need no row, and a full table ignores further goods; the array
    // has no room past kStallKinds.
    if (record.Count == 0 || RowCount >= kStallKinds) return;
    r = RowCount++;
    Rows[static_cast<std::size_t>(r)] = record;
    List->AddItem(text);
  } else {
    const int old = Rows[static_cast<std::size_t>(r)].Count;
    if (putBack && Grid != nullptr)
      for (int i = record.Count; i < old; ++i) Grid->AddItemByKind(record.ItemId, record.ExtraValue, record.SubValue, 0, 0);
    if (record.Count == 0) {
      // The list row and the array row go together so that both keep the same numbering. With 4
      // rows, deleting row 1 moves rows 2 and 3 to 1 and 2, and the freed row 3 is cleared.
      List->DeleteItem(r);
      std::copy(Rows.begin() + r + 1, Rows.begin() + RowCount, Rows.begin() + r);
      Rows[static_cast<std::size_t>(--RowCount)] = {};
      return;
    }
    Rows[static_cast<std::size_t>(r)] = record;
    List->SetItemText(r, text);
  }
  if (HasPrice(record)) List->SetItemColor(r, kRed);
}

template <StallKind K>
void StallInOutItemForm<K>::ApplyPendingPrice(std::uint16_t itemId, std::uint16_t extraValue) {
  ApplyPendingPriceToRow(*this, K, itemId, extraValue);
}

// True, with a note to the player, when the rent has run out. The portable kind has no term. A
// rented stall without a term link counts as expired, and so does a remaining term of exactly 0.
template <StallKind K>
bool StallInOutItemForm<K>::TermOver() {
  if (K != StallKind::Rented) return false;
  const auto& term = StallLinkSet().rentTerm;
  if (term && term() > 0) return false;
  StallNote("摊位期限已到期！"_gbk);
  return true;
}

// The rented stall's goods do not move while its control-bar flag is up; a set-out stall and an
// expired term refuse with their texts.
template <StallKind K>
bool StallInOutItemForm<K>::GoodsMoveBlocked() {
  // This case refuses without a note. The next test asks for the portable kind even in the rented
  // window, because that form looks at the stall object on the map alone.
  if (K == StallKind::Rented && StallLinkSet().rentedStallOpen && StallLinkSet().rentedStallOpen()) return true;
  if (OwnStallOut(StallKind::Portable)) {
    StallNote("摆摊时不能做这件事"_gbk);
    return true;
  }
  return TermOver();
}

// The checks that a click and a prompted amount share, with a note for nearly every refusal.
// oneUnit adds the tests for a single clicked unit: it must be whole and there must be room for
// it. AskPutIn passes false because it counts the whole units and the room itself.
template <StallKind K>
bool StallInOutItemForm<K>::MayPutIn(std::uint16_t itemId, std::uint16_t extraValue, std::uint8_t sub, bool oneUnit) {
  const Tqe_Role* role = Role();
  if (role == nullptr || GoodsMoveBlocked()) return false;
  // The limit is on kinds of goods, not units, so goods that already have a row may still be
  // topped up when all kinds are used.
  if (RowOf(itemId, extraValue) < 0 && role->StallKindCount() >= kStallKinds) {
    StallNote("随身摊内的物品种类已达上限"_gbk);
    return false;
  }
  // The pouch can be put in only once nothing is left in it.
  if (itemId == kWaistPouchItem && role->HasPouchItems()) {
    StallNote("请先卸下霹雳腰包上的东西"_gbk);
    return false;
  }
  // kAnyClassGoods skips both tests of this line. For other items the stall item itself is
  // refused, and then whatever has a handling class that stalls may not trade.
  if (itemId != kAnyClassGoods && (itemId == kStallItem || !IsStallTradeClass(ItemRecord(itemId).handlingClass))) {
    StallNote("随身摊不能摆这种东西"_gbk);
    return false;
  }
  if (SpecialItemKind(itemId) == 1) {
    StallNote("随身摊不能摆这种东西"_gbk);
    return false;
  }
  if (!oneUnit) return true;
  if (sub != FullSubValue(itemId)) {
    StallNote("已使用过或已受损的物品不能放入随身摊"_gbk);
    return false;
  }
  if (StallCountOf(itemId, extraValue) >= kStallUnitCap) {
    StallNote("再也放不下这样物品"_gbk);
    return false;
  }
  return true;
}

// Sends one unit and takes it out of the grid at once, from the cell that was clicked. The stall's
// list is not touched here; its row changes through UpdateRow. The return value is true for a
// refused unit too.
template <StallKind K>
bool StallInOutItemForm<K>::PutInOne(std::uint16_t itemId, std::uint16_t extraValue, std::uint16_t cell, std::uint8_t sub) {
  if (!MayPutIn(itemId, extraValue, sub, true)) return true;
  SendStall(StallRulesOf(K).putIn, StallBody().U16(itemId).U16(extraValue).U8(sub).U16(1));
  if (Grid != nullptr) Grid->RemoveItem(itemId, extraValue, sub, Grid->CurrentPage() + 1, cell);
  return true;
}

// Asks how many units to put in. The offered range ends at the smaller of the whole units held and
// the room left: with 10 held and room for 3, n becomes 3 and the prompt reads (1..3). Role() was
// already tested inside MayPutIn, so it can be used directly below.
template <StallKind K>
bool StallInOutItemForm<K>::AskPutIn(std::uint16_t itemId, std::uint16_t extraValue, std::uint16_t, std::uint8_t sub) {
  if (!MayPutIn(itemId, extraValue, sub, false)) return true;
  const std::uint8_t full = FullSubValue(itemId);
  int n = Role()->CountItemExact({itemId, extraValue, full});
  if (n == 0) {
    StallNote("无完整的物品可放入随身摊"_gbk);
    return true;
  }
  const int c = StallCountOf(itemId, extraValue);
  if (c >= kStallUnitCap) {
    StallNote("再也放不下这样物品"_gbk);
    return true;
  }
  if (n + c > kStallUnitCap) n = kStallUnitCap - c;
  // The goods and the limit are kept in the window because the answer brings only the amount. The
  // full sub value is stored, not that of the clicked unit, since only whole units were counted.
  Prompted = {itemId, extraValue, full, 0, 0, 0, 0};
  PromptLargest = n;
  Bytes question;
  AppendCut(question, GbkString<"请输入要放入「">() + GoodsName(itemId), 78);
  AppendCut(question, "」"_gbk, 80);
  AppendCut(question, "的数量"_gbk, 86);
  AppendCut(question, "(1.." + std::to_string(n) + ")", 90);
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(question, 0, [](bool ok, std::int32_t a) {
      if (StallInOutItemForm* window = Instance()) window->PutInAnswered(ok, a);
    });
  return true;
}

// A cancelled prompt or an amount outside 1..PromptLargest sends nothing. An accepted amount
// leaves the grid at once, and the window becomes modal again after the prompt.
template <StallKind K>
void StallInOutItemForm<K>::PutInAnswered(bool ok, std::int32_t amount) {
  if (!ok || amount < 1 || amount > PromptLargest) return;
  SendStall(StallRulesOf(K).putIn,
            StallBody().U16(Prompted.ItemId).U16(Prompted.ExtraValue).U8(Prompted.SubValue).U16(amount));
  if (Grid != nullptr) Grid->RemoveItemsByKind(Prompted.ItemId, Prompted.ExtraValue, Prompted.SubValue, amount);
  MakeModal(this);
}

// Sends a request for one unit of the row. The role's stall is searched again by item id and extra
// value, and nothing is sent when the goods are no longer there. The row itself stays as it is
// until UpdateRow changes it.
template <StallKind K>
void StallInOutItemForm<K>::TakeOutOne(int row) {
  if (row < 0 || row >= RowCount || GoodsMoveBlocked()) return;
  const StallGoodsRecord& r = Rows[static_cast<std::size_t>(row)];
  const Tqe_Role* role = Role();
  const int slot = role != nullptr ? role->IndexOfStallItem(r.ItemId, r.ExtraValue) : -1;
  if (slot < 0) return;
  const auto entry = role->StallEntry(slot);
  SendStall(StallRulesOf(K).takeOut, StallBody().U16(entry->ItemId).U16(entry->Value).U16(1));
}

template <StallKind K>
void StallInOutItemForm<K>::AskTakeOut(int row) {
  if (row < 0 || row >= RowCount || GoodsMoveBlocked()) return;
  // A copy, not a reference: rows can shift or vanish through UpdateRow while the prompt is open,
  // and the answer must still apply to the goods that were asked about.
  Prompted = Rows[static_cast<std::size_t>(row)];
  PromptLargest = Prompted.Count;
  const bool rented = K == StallKind::Rented;
  Bytes question;
  // The limits grow with the bytes of the piece added. The rented text closes the name with a
  // one-byte "_", the portable one with a two-byte GBK bracket, so 85 and 86 stand against 86 and
  // 88; the next piece has three characters, 6 bytes, in both.
  AppendCut(question, (rented ? GbkString<"请输入要从随身摊收回_">() : GbkString<"请输入要从随身摊收回「">()) +
                          GoodsName(Prompted.ItemId),
            rented ? 85 : 86);
  AppendCut(question, rented ? Bytes("_") : Bytes("」"_gbk), rented ? 86 : 88);
  AppendCut(question, "的数量"_gbk, rented ? 92 : 94);
  AppendCut(question, "(1.." + std::to_string(PromptLargest) + ")", rented ? 96 : 98);
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(question, 0, [](bool ok, std::int32_t a) {
      if (StallInOutItemForm* window = Instance()) window->TakeOutAnswered(ok, a);
    });
}

template <StallKind K>
void StallInOutItemForm<K>::TakeOutAnswered(bool ok, std::int32_t amount) {
  if (!ok || amount < 1 || amount > PromptLargest) return;
  SendStall(StallRulesOf(K).takeOut, StallBody().U16(Prompted.ItemId).U16(Prompted.ExtraValue).U16(amount));
  MakeModal(this);
}

// The hover texts of a row; shared by the item window and the price window.
template <class W>
void HoverStallRow(W& window, int row, bool priceWindow, bool otherWindowUp) {
  // Staying on the same row ends here, so the popup and the texts are not rebuilt for repeated
  // reports. Row -1 means that no row is hovered and closes the popup.
  if (row == window.HoveredRow) return;
  window.HoveredRow = row;
  window.PriceCaption.clear();
  window.PriceText.clear();
  if (row < 0) {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
    return;
  }
  // The texts have already been cleared and the row recorded, so while a further window is up the
  // row shows no price and opens no popup.
  if (otherWindowUp || row >= window.RowCount) return;
  const StallGoodsRecord& r = window.Rows[static_cast<std::size_t>(row)];
  const Tqe_MenuHandler* handler = MenuHandler();
  ShowItemInfo(r.ItemId, r.ExtraValue, r.SubValue, window.List->Left + window.Left - 150,
               handler != nullptr ? handler->MouseY : window.Top, -1);
  window.PriceText = HoverPriceText(r);
  if (!window.PriceText.empty())
    window.PriceCaption = "单价="_gbk;
  else if (priceWindow)
    window.PriceCaption = "尚未设定"_gbk;
}

template <StallKind K>
void StallInOutItemForm<K>::RowHover(int row) {
  HoverStallRow(*this, row, false, SetItemPriceForm<K>::Instance() != nullptr || SetHawkString<K>::Instance() != nullptr);
}

// Places the action labels in two columns 150 pixels apart, two to a column. With the window at
// (200, 70), action 3 of the portable kind lies at x = 200 + 30 + 150 = 380 and y = 70 + 300 + 30
// = 400. The width is 8 pixels per GBK byte, so four Chinese characters take 64. Clicks and
// drawing both use this rectangle.
template <StallKind K>
WidgetRect StallInOutItemForm<K>::LabelRect(int action) const {
  const int step = K == StallKind::Portable ? 30 : 26;
  const std::int32_t x = Left + 30 + (action / 2) * 150, y = Top + 300 + (action % 2) * step;
  const auto width = static_cast<std::int32_t>(8 * Bytes(StallMenu[action]).size());
  return {x, y, x + width, y + 20};
}

// Carries out one label: 0 prices, 1 shout lines, 2 setting out, 3 taking down, 5 the rented
// stall's money box. Numbers outside these do nothing.
template <StallKind K>
void StallInOutItemForm<K>::DoAction(int action) {
  const StallRules& rules = StallRulesOf(K);
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Taking down and the money box stay usable after the term has ended, so that the player can
  // still clear the stall and reach the money.
  if (action != 3 && action != 5 && TermOver()) return;
  const bool out = OwnStallOut(K);
  switch (action) {
    case 0:
      if (OwnStallOut(StallKind::Portable)) return StallNote("摆摊时不能做这件事"_gbk);
      if (role->StallKindCount() == 0) return StallNote("目前随身摊内无任何物品"_gbk);
      SetItemPriceForm<K>::OpenInstance().ShowFor(this);
      return;
    case 1:
      if (OwnStallOut(StallKind::Portable)) return StallNote("摆摊时不能做这件事"_gbk);
      SetHawkString<K>::OpenInstance().ShowFor(this);
      return;
    case 2: {
      const StallLinks& links = StallLinkSet();
      // The setting-out goes from cheap tests to costly ones: the player's state, the goods, the
      // place, the tiles and at last the placed objects. Nothing is sent or changed until all have
      // passed.
      if (role->CartId != 0 || role->ShipId != 0) return StallNote("此地不宜摆摊"_gbk);
      if (out) return StallNote("摊位已经摆好了"_gbk);
      // At least one kind of goods needs a price; goods without one do not count here.
      if (role->PricedStallKindCount() == 0) return StallNote("目前随身摊内无任何可供贩卖的物品"_gbk);
      const auto position = links.ownPosition ? links.ownPosition() : std::nullopt;
      if (!position) return;
      const auto [x, y] = *position;
      const int sceneKind = links.sceneKind ? links.sceneKind() : 0;
      const StallPlaceTest test = StallPlaceAreaOf(K, sceneKind, links.mapId ? links.mapId() : 0, x, y);
      if (!test.area) return StallNote("此地不宜摆摊"_gbk);
      const StallPlaceArea& a = *test.area;
      for (int row = a.firstRow; row <= a.lastRow; ++row)
        for (int col = a.firstColumn; col <= a.lastColumn; ++col) {
          // Every cell of the area must be free. The tile test takes column then row, the scene
          // test row then column. A missing blocked-cell link counts as blocked, so without map
          // data no stall can be set out; the extra object test on tile maps is skipped when it
          // has no link.
          const bool blocked = a.tileMap ? (!links.tileBlocked16 || links.tileBlocked16(col, row)) ||
                                               (links.itemNpcCell && links.itemNpcCell(col, row))
                                         : (!links.sceneBlockedCell || links.sceneBlockedCell(row, col));
          if (blocked) return StallNote("这个地方太小了"_gbk);
        }
      // The setting-out asks the placing check over every placed object, not only the stalls.
      if (const TOds_ItemNpcManager* manager = ItemNpcManager(); manager && manager->IsNearItemNpc(x, y))
        return StallNote("这个地方太小了"_gbk);
      if (K == StallKind::Portable) {
        // The player's figure is halted before the request goes out. The rented kind sends nothing
        // here and opens the carpet chooser instead.
        if (links.haltOwnMan) links.haltOwnMan();
        SendStall(24, {});
      } else if (links.openCarpetChooser) {
        links.openCarpetChooser();
      }
      // The window may already be destroyed after this call, so no member may be used behind it;
      // the same holds for the take-down below.
      CloseInstance();
      return;
    }
    case 3:
      if (!out) return StallNote("还没摆摊子"_gbk);
      // The open flag is lowered before the request, because OwnStallOut reads it and would go on
      // reporting the rented stall as out.
      if (K == StallKind::Rented && StallLinkSet().setRentedStallOpen) StallLinkSet().setRentedStallOpen(false);
      SendStall(rules.takeDown, {});
      CloseInstance();
      return;
    case 5:
      if (K == StallKind::Rented && StallLinkSet().openMoneyBox) StallLinkSet().openMoneyBox();
      return;
    default:
      return;
  }
}

// While the stall is out only the take-down label reacts; otherwise labels 0 to 2 do, and for the
// rented kind the money label. PaintAndHitTest draws by the same condition, so a change to one
// needs the same change in the other.
template <StallKind K>
void StallInOutItemForm<K>::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (OwnStallOut(K)) {
    if (LabelRect(3).Contains(x, y)) DoAction(3);
    return;
  }
  for (int action = 0; action < 3; ++action)
    if (LabelRect(action).Contains(x, y)) return DoAction(action);
  // This rectangle must match the one that PaintAndHitTest uses for the money label: x 230 to 291
  // and y 420 to 439.
  if (K == StallKind::Rented && x >= 230 && x < 292 && y >= 420 && y < 440) DoAction(5);
}

template <StallKind K>
void StallInOutItemForm<K>::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (Grid != nullptr) Grid->Paint();
  DrawLargeText(Left + 105, Top + 30, "身上"_gbk, {kDarkBlue, 0, 100, 24});
  DrawLargeText(Left + 325, Top + 30, "随身摊"_gbk, {kDarkBlue, 0, 100, 24});
  DrawText(Left + 270, Top + 60, "红字-已设定价格可以贩卖"_gbk, kRed, 250);
  DrawText(Left + 325, Top + 340, Bytes("目前已存放"_gbk) + std::to_string(RowCount) + Bytes("种物品"_gbk), kGreen, 200);
  DrawText(Left + 280, Top + 290, PriceCaption, kWhite, 100);
  DrawText(Left + 280, Top + 310, PriceText, kWhite, 200);
}

template <StallKind K>
void StallInOutItemForm<K>::PaintAndHitTest(PaintHandler& handler) {
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (!PaintAndClaim(handler)) return;
  const bool out = OwnStallOut(K);
  for (int action = 0; action < 4; ++action) {
    // Skips the labels that do not fit the state: with the stall out only label 3 is drawn,
    // otherwise only 0 to 2.
    if (out != (action == 3)) continue;
    const WidgetRect r = LabelRect(action);
    const bool over = r.Contains(mx, my);
    DrawText(r.left, r.top, Bytes(StallMenu[action]), over ? kNearBlack : kBlue, 200,
             over ? kGreen : 0);
  }
  if (K == StallKind::Rented) {
    if (!out) {
      const bool over = mx >= 230 && mx < 292 && my >= 420 && my < 440;
      DrawText(230, 420, "提领金钱"_gbk, over ? kNearBlack : kBlue, 200, over ? kGreen : 0);
    }
    const std::uint32_t money = StallLinkSet().rentMoney ? StallLinkSet().rentMoney() : 0;
    DrawText(330, 420, Bytes("摊位内金额:"_gbk) + std::to_string(money), kRed, 200);
  }
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the price window ---

template <StallKind K>
SetItemPriceForm<K>::SetItemPriceForm() {
  SetBounds(300, 50, 317, 449);
  Picture = MenuPicture("lote04");
  CloseButton = &AddStallButton(*this, 291, 10, 16, 16, "cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { CloseInstance(); };
  List = &TB_ListBox::Create(*this);
  List->MoveTo(29, 80);
  List->HoverHighlight = 1;
  List->OnItemClick = [this](std::int32_t row) { AskPrice(row); };
  List->OnItemRightClick = [this](std::int32_t row) { AskCancelSale(row); };
  List->OnItemHover = [this](std::int32_t row) { RowHover(row); };
}

// When this window really was open, the item window below it becomes modal again. Without that
// early return a needless close would bring the item window to the front.
template <StallKind K>
void SetItemPriceForm<K>::CloseInstance() {
  if (!StallWindow<SetItemPriceForm>::CloseTheInstance()) return;
  if (StallInOutItemForm<K>* items = StallInOutItemForm<K>::Instance()) MakeModal(items);
}

template <StallKind K>
void SetItemPriceForm<K>::ShowFor(StallInOutItemForm<K>* itemWindow) {
  BoundToItemWindow = itemWindow != nullptr;
  Refresh();
  MakeModal(this);
}

// Adds one row per filled stall slot in slot order. The loop visits kStallKinds slots at most, so
// RowCount stays within the array.
template <StallKind K>
void SetItemPriceForm<K>::Refresh() {
  ClearGoodsRows(*this);
  if (const Tqe_Role* role = Role())
    for (int slot = 0; slot < kStallKinds; ++slot)
      if (const auto entry = role->StallEntry(slot)) {
        const int r = RowCount++;
        // The reference is bound to the stored row, not to the temporary, so the lines below read
        // what the window keeps.
        const StallGoodsRecord& row = Rows[static_cast<std::size_t>(r)] = StallGoodsRecord::From(*entry);
        List->AddItem(GoodsName(row.ItemId) + " X " + std::to_string(row.Count));
        if (HasPrice(row)) List->SetItemColor(r, kRed);
      }
}

template <StallKind K>
int SetItemPriceForm<K>::RowOf(std::uint16_t itemId, std::uint16_t extraValue) const {
  return RowOfGoods(*this, itemId, extraValue);
}

template <StallKind K>
void SetItemPriceForm<K>::AskPrice(int row) {
  if (row < 0 || row >= RowCount) return;
  const StallGoodsRecord& r = Rows[static_cast<std::size_t>(row)];
  // The limit on priced kinds applies only to goods that have no price yet. Goods already on sale
  // can be repriced at the limit, since that does not raise the number of kinds.
  if (StallRulesOf(K).pricedKindLimit && !HasPrice(r) && Role() != nullptr &&
      Role()->PricedStallKindCount() >= PricedKindLimit(Role()->StallTradeLevel()))
    return StallNote("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品"_gbk);
  Bytes title;
  AppendCut(title, GbkString<"《请输入">() + GoodsName(r.ItemId), 72);
  AppendCut(title, "的单价》"_gbk, 80);
  // The row number travels through the input window and comes back as `at`. The input starts from
  // the current price, so confirming it unchanged sends nothing.
  InputPriceForm<K>::OpenInstance().Ask(row, title, r.MoneyPrice, r.PriceItemCount, GoodsName(r.PriceItemId),
                                        [](int at, std::uint16_t item, std::int32_t count, std::int64_t money) {
                                          if (SetItemPriceForm* window = Instance()) window->PriceEntered(at, item, count, money);
                                        });
}

// Only a row with a price can be taken off sale, so a right click on an unpriced row does nothing.
// The row number is the tag of the question and is checked again when the answer comes.
template <StallKind K>
void SetItemPriceForm<K>::AskCancelSale(int row) {
  if (row < 0 || row >= RowCount || !HasPrice(Rows[static_cast<std::size_t>(row)])) return;
  const Bytes name = GoodsName(Rows[static_cast<std::size_t>(row)].ItemId);
  const Bytes question = GbkString<"确定要取消贩卖">() + name + (K == StallKind::Rented ? Bytes("_") : Bytes("？"_gbk));
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithTag(question, row, [](bool ok, std::int32_t tag) {
      if (SetItemPriceForm* window = Instance()) window->CancelSaleAnswered(ok, tag);
    });
}

template <StallKind K>
void SetItemPriceForm<K>::CancelSaleAnswered(bool ok, int row) {
  if (!ok || row < 0 || row >= RowCount) return;
  const StallGoodsRecord& r = Rows[static_cast<std::size_t>(row)];
  // A price of item 0, count 0 and money 0 is how a sale is cancelled. It is remembered like any
  // other price, so ApplyPendingPrice later clears the row and its red colour.
  SendStall(StallRulesOf(K).price, StallBody().U16(r.ItemId).U16(r.ExtraValue).U16(0).U16(0).U32(0));
  PendingPrices(K).Remember(K, {r.ItemId, r.ExtraValue, 0, 0, 0});
}

// Sends a changed price and remembers it. Without a price item the count is forced to 0, so
// money-only prices have a single form and the comparison below is reliable. Entering the row's
// present price again sends nothing.
template <StallKind K>
void SetItemPriceForm<K>::PriceEntered(int row, std::uint16_t priceItemId, std::int32_t count, std::int64_t money) {
  if (row < 0 || row >= RowCount) return;
  if (priceItemId == 0) count = 0;
  const StallGoodsRecord& r = Rows[static_cast<std::size_t>(row)];
  // Clamped before narrowing: a plain cast would wrap 65536 to 0 and turn a large count into none.
  const auto count16 = static_cast<std::uint16_t>(std::clamp<std::int32_t>(count, 0, 0xFFFF));
  const auto money32 = static_cast<std::uint32_t>(std::clamp<std::int64_t>(money, 0, 0xFFFFFFFF));
  if (priceItemId == r.PriceItemId && count16 == r.PriceItemCount && money32 == r.MoneyPrice) return;
  SendStall(StallRulesOf(K).price, StallBody().U16(r.ItemId).U16(r.ExtraValue).U16(priceItemId).U16(count16).U32(money32));
  PendingPrices(K).Remember(K, {r.ItemId, r.ExtraValue, priceItemId, count16, money32});
}

template <StallKind K>
void SetItemPriceForm<K>::RowHover(int row) {
  HoverStallRow(*this, row, true, InputPriceForm<K>::Instance() != nullptr);
}

template <StallKind K>
void SetItemPriceForm<K>::ApplyPendingPrice(std::uint16_t itemId, std::uint16_t extraValue) {
  ApplyPendingPriceToRow(*this, K, itemId, extraValue);
}

template <StallKind K>
void SetItemPriceForm<K>::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 85, Top + 20, "《设定价格》"_gbk, {kDarkBlue, 0, 200, 24});
  DrawText(Left + 20, Top + 60, "滑鼠左键=设定价格，滑鼠右键=取消贩卖"_gbk, kGreen, 500);
  DrawText(Left + 30, Top + 400, PriceCaption, kWhite, 100);
  DrawText(Left + 30, Top + 420, PriceText, kWhite, 200);
}

template <StallKind K>
void SetItemPriceForm<K>::PaintAndHitTest(PaintHandler& handler) {
  PaintWindow(handler);
}

// --- the unit-price input ---

template <StallKind K>
InputPriceForm<K>::InputPriceForm() {
  // The count input takes at most 4 characters and the money input 7, so typed digits stay at or
  // below 9999 and 9999999, well inside the 16-bit and 32-bit fields of the request.
  SetBounds(350, 150, 250, 350);
  Picture = MenuPicture("ash001");
  NameInput = &AddStallInput(*this, 40, 85, 198, 32, "cwugon26", 20);
  CountInput = &AddStallInput(*this, 78, 140, 158, 32, "yes003", 4);
  MoneyInput = &AddStallInput(*this, 78, 200, 158, 32, "yes003", 7);
  OkButton = &AddStallButton(*this, 30, 250, 74, 30, "pad020");
  OkButton->OnClick = [] {
    if (InputPriceForm* window = Instance()) window->OkClicked();
  };
  CancelButton = &AddStallButton(*this, 150, 250, 74, 30, "pad021");
  CancelButton->OnClick = [] { CloseInstance(); };
}

template <StallKind K>
void InputPriceForm<K>::CloseInstance() {
  StallWindow<InputPriceForm>::CloseTheInstance();
}

// Shows the window with a starting price and keeps the callback for OkClicked. An empty title
// leaves the one from before. The focus goes to the name last, because MakeModal has put it on the
// window.
template <StallKind K>
void InputPriceForm<K>::Ask(int row, std::string_view title, std::uint32_t money, std::uint16_t priceCount,
                            std::string_view priceName, Callback callback) {
  Row = row;
  OnPrice = std::move(callback);
  if (!title.empty()) Title = Bytes(title);
  MakeModal(this);
  NameInput->SetText(priceName);
  CountInput->SetText(std::to_string(priceCount));
  MoneyInput->SetText(std::to_string(money));
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(NameInput);
}

// Checks the three inputs, hands the price to the callback and closes. A refused input leaves the
// window open with its texts. With an empty name and count and money "500" the callback gets item
// 0, count 0 and 500; with all three empty it gets zeros, which cancels the sale.
template <StallKind K>
void InputPriceForm<K>::OkClicked() {
  const Bytes name = NameInput->Text, count = CountInput->Text, money = MoneyInput->Text;
  std::uint16_t priceItem = 0;
  if (!name.empty()) {
    // The result is an index into ItemTable with 0 for not found; the price needs the item's id,
    // which is read from the record below.
    const std::uint16_t index = FindItemByName(name);
    if (index == 0) return StallNote("无此样物品,请输入正确的物品名称"_gbk);
    const ItemData& found = ItemTable[index];
    if (!IsStallTradeClass(found.handlingClass)) return StallNote("此样物品不能交易"_gbk);
    if (count.empty()) return StallNote("请输入物品数量"_gbk);
    if (!AllDigits(count) || NumberOf(count) < 1) return StallNote("请输入大于1的整数"_gbk);
    priceItem = found.id;
  } else {
    if (!AllDigits(count)) return StallNote("请输入大于1的整数"_gbk);
    if (NumberOf(count) > 0) return StallNote("请输入物品名称"_gbk);
  }
  if (!AllDigits(money)) return StallNote("请输入大于1的整数"_gbk);
  // The callback and the row are copied out first, so that the call does not depend on this window
  // should the callee close it.
  const Callback callback = OnPrice;
  const int row = Row;
  const auto countValue = static_cast<std::int32_t>(NumberOf(count));
  const std::int64_t moneyValue = NumberOf(money);
  if (callback) callback(row, priceItem, countValue, moneyValue);
  CloseInstance();
}

template <StallKind K>
void InputPriceForm<K>::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  // Eight pixels per byte centre the title: 20 bytes are 160 pixels, which in the 250-pixel window
  // start 45 from its left edge.
  const auto titleWidth = static_cast<std::int32_t>(Title.size() * 8);
  DrawText(Left + (Width - titleWidth) / 2, Top + 20, Title, kNearBlack, titleWidth);
  DrawText(Left + 100, Top + 60, "物品名称"_gbk, kNearBlack, 112);
  DrawText(Left + 120, Top + 120, "X", kNearBlack, 20);
  DrawText(Left + 33, Top + 148, "数量"_gbk, kNearBlack, 32);
  DrawText(Left + 120, Top + 175, "+", kNearBlack, 20);
  DrawText(Left + 33, Top + 210, "金钱"_gbk, kNearBlack, 32);
  DrawText(Left + 58, Top + 40, "没有价格=取消贩卖"_gbk, kNearBlack, 200);
}

template <StallKind K>
void InputPriceForm<K>::PaintAndHitTest(PaintHandler& handler) {
  PaintWindow(handler);
}

// --- the purchase window ---

template <StallKind K>
StallTradeForm<K>::StallTradeForm() {
  SetBounds(300, 50, 317, 449);
  Picture = MenuPicture("lote04");
  QuantityInput = &AddStallInput(*this, 30, 260, 158, 32, "yes003", 4);
  BuyButton = &AddStallButton(*this, 60, 380, 56, 30, "Buy002");
  BuyButton->OnClick = [] {
    if (StallTradeForm* window = Instance()) window->BuyClicked();
  };
  CancelButton = &AddStallButton(*this, 200, 380, 56, 30, "Buy003");
  CancelButton->OnClick = [] { CloseInstance(); };
}

template <StallKind K>
void StallTradeForm<K>::CloseInstance() {
  StallWindow<StallTradeForm>::CloseTheInstance();
}

// Gathers what the buyer owns and can carry and leaves the calculation to the free function; the
// xv:: is needed because this member hides that name. Price items count only when whole and with
// extra value 0. Without a role nothing can be bought.
template <StallKind K>
std::int64_t StallTradeForm<K>::MaxPurchase(const StallGoodsRecord& record) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return 0;
  BuyerState buyer;
  buyer.heldPriceItems = role->CountItemExact({record.PriceItemId, 0, FullSubValue(record.PriceItemId)});
  buyer.money = role->Money;
  buyer.heldItemCount = role->HeldItemCount(true);
  buyer.maxLoad = role->MaxLoad();
  buyer.currentLoad = role->CurrentLoad();
  buyer.goodsWeight = ItemRecord(record.ItemId).weight;
  return xv::MaxPurchase(record, buyer);
}

// Takes a copy of the goods and prepares the texts, the limit and the controls. The stall's stock
// caps what the buyer can afford: with means for 12 and a stock of 5, the prompt offers 1..5. When
// nothing can be bought, the input and the buy button are hidden, and a later call with affordable
// goods shows them again.
template <StallKind K>
void StallTradeForm<K>::ShowGoods(const StallGoodsRecord& record) {
  Goods = record;
  RemainingText = Bytes("还剩"_gbk) + std::to_string(record.Count) + Bytes("个"_gbk);
  PriceText.clear();
  if (record.PriceItemId != 0) PriceText = GoodsName(record.PriceItemId) + " x " + std::to_string(record.PriceItemCount);
  if (!PriceText.empty() && record.MoneyPrice != 0) PriceText += " + ";
  if (record.MoneyPrice != 0) PriceText += Bytes("金钱"_gbk) + " " + std::to_string(record.MoneyPrice);
  Largest = MaxPurchase(record);
  MakeModal(this);
  if (Largest > 0) {
    Largest = std::min<std::int64_t>(Largest, record.Count);
    PromptText = Bytes("请问要买几个？(1.."_gbk) + std::to_string(Largest) + ")";
    QuantityInput->SetVisible(true);
    BuyButton->SetVisible(true);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(QuantityInput);
  } else {
    PromptText = "没有足够的金钱或物品可购买或负重不足"_gbk;
    QuantityInput->SetVisible(false);
    BuyButton->SetVisible(false);
  }
}

// A typed number above Largest is lowered to it without a note: 9 typed with a limit of 5 asks for
// 5. The request names the seller and the slot from the role, not from Goods, so StallOwnerId and
// StallGoodsSlot must belong to the goods that are shown.
template <StallKind K>
void StallTradeForm<K>::BuyClicked() {
  const Bytes typed = QuantityInput->Text;
  if (typed.empty() || !AllDigits(typed) || NumberOf(typed) < 1) return StallNote("请输入大于1的整数"_gbk);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  // A pouch given as payment must be emptied first, by the same rule as for putting one in the
  // stall.
  if (Goods.PriceItemId == kWaistPouchItem && role->HasPouchItems()) return StallNote("请先卸下霹雳腰包上的东西"_gbk);
  const std::int64_t quantity = std::min(NumberOf(typed), Largest);
  SendStall(StallRulesOf(K).buy,
            StallBody().U32(role->StallOwnerId).U8(role->StallGoodsSlot).U16(static_cast<int>(quantity)));
  CloseInstance();
}

template <StallKind K>
void StallTradeForm<K>::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("vendor01"), Left + 23, Top + 23, true);
  // The two rules above the price and the prompt: the top four rows of "vendor02".
  const std::int32_t rule = MenuPicture("vendor02");
  DrawMenuPictureClipped(rule, {0, 0, 297, 4}, Left + 10, Top + 170, true);
  DrawMenuPictureClipped(rule, {0, 0, 297, 4}, Left + 10, Top + 220, true);
  if (Goods.ItemId != 0 && DXSurItemDBExists()) DXSurItemDB().DrawItemPicture(Left + 30, Top + 30, Goods.ItemId);
  // The large font is measured at 12 pixels per byte: with a two-digit count the text has 4 + 2 +
  // 2 = 8 bytes and is given 96 pixels.
  DrawText(Left + 165, Top + 75, RemainingText, kGreen, static_cast<std::int32_t>(12 * RemainingText.size()), 0, true);
  DrawText(Left + 22, Top + 190, "单价 ="_gbk, kGreen, 100);
  DrawText(Left + 80, Top + 190, PriceText, kGreen, static_cast<std::int32_t>(8 * PriceText.size()));
  DrawText(Left + 22, Top + 240, PromptText, kGreen, static_cast<std::int32_t>(8 * PromptText.size()));
}

template <StallKind K>
void StallTradeForm<K>::PaintAndHitTest(PaintHandler& handler) {
  PaintWindow(handler);
  if (!Visible) return;
  // The goods' tooltip opens once while the mouse rests on their picture and closes as it leaves.
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The goods' picture is taken as a square of 120 by 120 pixels, 30 pixels in from the window's
  // top-left corner, where Paint draws it.
  const bool onPicture = mx >= Left + 30 && mx < Left + 150 && my >= Top + 30 && my < Top + 150;
  if (onPicture && !TooltipShown) {
    TooltipShown = true;
    ShowItemInfo(Goods.ItemId, Goods.ExtraValue, Goods.SubValue, Left - 120, Top, -1);
  } else if (!onPicture && TooltipShown) {
    TooltipShown = false;
    if (Tqe_MenuHandler* menu = MenuHandler()) menu->SetPopup(nullptr);
  }
}

// --- the shout window ---

template <StallKind K>
SetHawkString<K>::SetHawkString() {
  SetBounds(100, 50, 522, 397);
  Picture = MenuPicture("market01");
  // The inputs stand 45 pixels apart, with tops at 80, 125, 170, 215 and 260; Paint places its
  // labels by the same step.
  for (std::size_t i = 0; i < LineInputs.size(); ++i)
    LineInputs[i] = &AddStallInput(*this, 200, 80 + 45 * static_cast<std::int32_t>(i), 198, 32, "cwugon26", kShoutBytes);
  OkButton = &AddStallButton(*this, 140, 310, 74, 30, "pad020");
  OkButton->OnClick = [] {
    if (SetHawkString* window = Instance()) window->OkClicked();
  };
  CancelButton = &AddStallButton(*this, 300, 310, 74, 30, "pad021");
  CancelButton->OnClick = [] { CloseInstance(); };
}

// Hands the modal state back to the item window, but only when this window was open.
template <StallKind K>
void SetHawkString<K>::CloseInstance() {
  if (!StallWindow<SetHawkString>::CloseTheInstance()) return;
  if (StallInOutItemForm<K>* items = StallInOutItemForm<K>::Instance()) MakeModal(items);
}

template <StallKind K>
void SetHawkString<K>::ShowFor(StallInOutItemForm<K>* itemWindow) {
  BoundToItemWindow = itemWindow != nullptr;
  LoadLines();
  MakeModal(this);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(LineInputs[0]);
}

// Fills the inputs from the role's stored lines. Without a role they keep their texts.
template <StallKind K>
void SetHawkString<K>::LoadLines() {
  if (const Tqe_Role* role = Role())
    for (std::size_t i = 0; i < LineInputs.size(); ++i) LineInputs[i]->SetText(role->StallTalk.Lines[i]);
}

// Sends only the lines that differ from the role's stored ones and then stores them, so a second
// confirmation sends nothing. An emptied line counts as a change and goes out as its number alone.
template <StallKind K>
void SetHawkString<K>::OkClicked() {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  RoleStallTalk& talk = role->StallTalk;
  // Counted from the inputs, which already hold the new state; talk.Lines is updated only in the
  // loop below.
  talk.LineCount = static_cast<std::uint8_t>(
      std::count_if(LineInputs.begin(), LineInputs.end(), [](const Tqe_Editor* e) { return !e->Text.empty(); }));
  for (std::size_t i = 0; i < LineInputs.size(); ++i) {
    const Bytes& text = LineInputs[i]->Text;
    if (text == talk.Lines[i]) continue;
    StallBody body;
    // The line number starts at 1 and the text follows without a length: "hi" as the third line
    // gives the bytes 03 68 69.
    body.U8(static_cast<int>(i + 1)).bytes += text.substr(0, kShoutBytes);
    SendStall(StallRulesOf(K).shout, body);
    talk.Lines[i] = Bytes(text.substr(0, kShoutBytes));
  }
  CloseInstance();
}

template <StallKind K>
void SetHawkString<K>::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 150, Top + 30, "《请输入叫卖对话》"_gbk, {kDarkBlue, 0, 250, 24});
  for (std::size_t i = 0; i < 5u; ++i)
    DrawText(Left + 120, Top + 90 + 45 * static_cast<std::int32_t>(i), Bytes(StallLineLabels[static_cast<int>(i)]), kDarkBlue, 100, 0, true);
}

template <StallKind K>
void SetHawkString<K>::PaintAndHitTest(PaintHandler& handler) {
  PaintWindow(handler);
}

// The template members are defined in this file, so other files can link to them only through
// these explicit instantiations. A new window or stall kind needs its lines here and in the list
// below.
template struct StallWindow<TB_StallInOutItemForm>;
template struct StallWindow<TK_StallInOutItemForm>;
template struct StallWindow<TB_SetItemPriceForm>;
template struct StallWindow<TK_SetItemPriceForm>;
template struct StallWindow<TB_InputPriceForm>;
template struct StallWindow<TK_InputPriceForm>;
template struct StallWindow<TB_StallTradeForm>;
template struct StallWindow<TK_StallTradeForm>;
template struct StallWindow<TB_SetHawkString>;
template struct StallWindow<TK_SetHawkString>;
template class StallInOutItemForm<StallKind::Portable>;
template class StallInOutItemForm<StallKind::Rented>;
template class SetItemPriceForm<StallKind::Portable>;
template class SetItemPriceForm<StallKind::Rented>;
template class InputPriceForm<StallKind::Portable>;
template class InputPriceForm<StallKind::Rented>;
template class StallTradeForm<StallKind::Portable>;
template class StallTradeForm<StallKind::Rented>;
template class SetHawkString<StallKind::Portable>;
template class SetHawkString<StallKind::Rented>;

// Opens the item window of the kind. The portable stall needs a trade level above 0 and otherwise
// gives a note and false; the rented one opens without a test here, and an expired term is handled
// by its actions.
bool UseStallItem(StallKind kind) {
  if (kind == StallKind::Portable) {
    const Tqe_Role* role = Role();
    if (role == nullptr || role->StallTradeLevel() == 0) return StallNote("商道等级不足"_gbk), false;
    TB_StallInOutItemForm::OpenInstance().RefreshAndShow();
    return true;
  }
  TK_StallInOutItemForm::OpenInstance().RefreshAndShow();
  return true;
}

// The item window must go first: closing the price or shout window makes an open item window modal
// again, which would bring back a window that is about to be closed. Windows that are not open are
// passed over.
template <StallKind K>
void CloseStallWindowsOf() {
  StallInOutItemForm<K>::CloseInstance();
  SetItemPriceForm<K>::CloseInstance();
  InputPriceForm<K>::CloseInstance();
  SetHawkString<K>::CloseInstance();
  StallTradeForm<K>::CloseInstance();
}

void CloseStallWindows(StallKind kind) {
  if (kind == StallKind::Portable)
    CloseStallWindowsOf<StallKind::Portable>();
  else {
    // The money input belongs to the rented stall alone, so closing the portable windows leaves it
    // open.
    Trov_InputEditForm_Money::Close();
    CloseStallWindowsOf<StallKind::Rented>();
  }
}

}  // namespace xv
