/*
 * Runs the trade in stored-value cards with two windows, each held in its own slot: the list of
 * offers and the form for entering a new one. Sub-code 105 opens the list and fills it; a press on
 * a row sets Selected, and Buy sends that offer's seller, while Withdraw looks for the own offer
 * instead. Submit checks the form's five fields in turn, packs them into one request, wipes the
 * card's secrets and closes both windows. Requests leave through SendContest, and the offers shown
 * change only when the next 105 message arrives or the list is reset.
 */
#include "features/event_windows/rov_month_card.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/qe_chinese.h"
#include "screens/qe_note_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "windows/choice_list_table.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kOffersSubCode = 105;
constexpr std::uint8_t kWithdrawCard = 0x3C, kWithdrawCard2 = 0x42, kBuyCard = 0x3D, kBuyCard2 = 0x43;
constexpr std::uint8_t kSellCard = 0x3B, kSellCard16 = 0x41;
constexpr std::int32_t kCardThumbTop = 42, kCardThumbBottom = 345;
// The row values are offsets from the window's Top, but the action strip is in screen coordinates
// and does not follow the window.
constexpr std::int32_t kCardRowTop = 80, kCardRowPitch = 21, kActionTop = 454, kActionBottom = 472;
constexpr std::uint32_t kMostCount = 65000, kMostPrice = 6000000;
constexpr std::uint16_t kCardGreen = 2016;

std::unique_ptr<Trov_MonthCard_info_type>& CardSlot() {
  static std::unique_ptr<Trov_MonthCard_info_type> window;
  return window;
}
std::unique_ptr<Trov_InputPriceForm>& PriceSlot() {
  static std::unique_ptr<Trov_InputPriceForm> window;
  return window;
}
// The last offer queued while the debug flag is set, for the debug re-send button. The entry
// window closes once it has queued an offer, so the copy outlives the window (the button is
// on the next one); it holds the card's number and password, and is wiped when replaced and
// when a window opens without the debug flag.
Bytes& DebugOfferCopy() {
  static Bytes copy;
  return copy;
}

// Reads a little-endian number by going from the highest byte down: bytes 2C 01 give 0x012C, which
// is 300. The cast to an unsigned byte keeps values from 0x80 up from being sign-extended into the
// higher bits. The caller must make sure that all the bytes lie inside b.
std::uint32_t CardField(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Keeps the low 16 bits, low byte first, and stays two bytes long even when one of them is zero.
// CardDWord relies on this to put the low word first: 6000000 (0x5B8D80) becomes 80 8D 5B 00.
Bytes CardWord(std::uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
Bytes CardDWord(std::uint32_t v) { return CardWord(v) + CardWord(v >> 16); }

void CardNotice(std::string_view text, int colour = 0) {
  if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, static_cast<std::uint8_t>(colour));
}

// Without a sender the request is dropped silently; callers go on and close their windows all the
// same.
void SendContest(std::uint8_t sub, std::string_view body) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendContestCommand(sub, body);
}

void CardText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::uint16_t back = 0,
              std::int32_t width = 250, std::uint8_t style = 0) {
  TextLook look = LineLook(colour, width, back, 20);
  look.style = style;
  DrawSmallText(x, y, text, look);
}

// Overwritten before it is let go, so no copy of a secret outlives the request.
void Wipe(Bytes& secret) {
  // The bytes are overwritten before clear(), which by itself only resets the length and leaves
  // the characters in memory.
  WipeBytes(secret.data(), secret.size());
  secret.clear();
}

// Empty text counts as not numeric, so callers test for an optional empty field first. Signs and
// spaces fail too, which leaves std::stoul only plain digits to convert.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace

std::vector<CardOffer> ReadCardOffers(std::string_view body) {
  std::vector<CardOffer> offers;
  // Only whole records are read; a shorter remainder at the end is ignored, and an empty body
  // gives an empty list.
  for (std::size_t at = 0; at + kCardOfferSize <= body.size(); at += kCardOfferSize) {
    CardOffer o;
    o.sellerId = static_cast<std::int32_t>(CardField(body, at, 4));
    o.points = static_cast<std::uint16_t>(CardField(body, at + 4, 2));
    o.days = static_cast<std::uint16_t>(CardField(body, at + 6, 2));
    o.price = static_cast<std::int32_t>(CardField(body, at + 8, 4));
    o.itemCount = static_cast<std::uint16_t>(CardField(body, at + 12, 2));
    o.itemId = static_cast<std::uint16_t>(CardField(body, at + 14, 2));
    o.itemValue = static_cast<std::uint16_t>(CardField(body, at + 16, 2));
    o.itemSub = static_cast<std::uint8_t>(body[at + 18]);
    // The length byte comes from the message and is cut to the 16 bytes of the name field: a value
    // of 40 is read as 16.
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(body[at + 19]), 16);
    // The byte after the name decides whether its last byte begins a character cut in two.
    o.sellerName = CutOnCharacter(body.substr(at + 20, length + 1), length);
    // Kind 1 makes Buy and Withdraw use the second of their two request codes.
    o.cardKind = static_cast<std::uint8_t>(body[at + 36]);
    offers.push_back(std::move(o));
  }
  return offers;
}

Trov_MonthCard_info_type::Trov_MonthCard_info_type() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  Picture = MenuPicture("cser_1");
  const auto button = [this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view picture) -> Tqe_Button& {
    return AddPictureButton(*this, x, y, w, h, MenuPicture(picture));
  };
  button(455, 32, 12, 12, "scr007").OnClick = [this] { ScrollBy(-1); };
  button(455, 370, 12, 12, "scr008").OnClick = [this] { ScrollBy(1); };
  button(470, 0, 16, 16, "cls002").OnClick = [this] { Close(); };
  // The last callback, ScrollBy(0), keeps the first shown row and sets the thumb exactly on that
  // row's place, since a drag can leave it between two rows.
  Thumb = &AddVerticalThumb(
      *this, {453, kCardThumbTop, 15, 27, kCardThumbBottom}, MenuPicture("cser_2"), [this] { ThumbMoved(); },
      [this] { ScrollBy(0); });
}

void Trov_MonthCard_info_type::Reset() {
  Offers.clear();
  Selected = -1;
  ScrollPosition = 0;
  // Runs after the list is emptied, so that the thumb is placed for zero rows.
  ScrollBy(0);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(this);
}

void Trov_MonthCard_info_type::TakeOffers(std::string_view body) {
  // The selection is an index into Offers. It has to go with the old list, or Buy could send the
  // seller of whatever offer now stands at that place.
  Reset();
  Offers = ReadCardOffers(body);
}

void Trov_MonthCard_info_type::ScrollBy(int step) {
  const int rows = static_cast<int>(Offers.size());
  // The last possible first row is the one that still fills the window: with three offers more
  // than kVisibleRows it is 3. The inner max keeps the upper bound at 0 for short lists, because
  // std::clamp needs a low bound no greater than the high one.
  ScrollPosition = std::clamp(ScrollPosition + step, 0, std::max(rows - kVisibleRows, 0));
  if (Thumb) PlaceThumbAtRow(*Thumb, ScrollPosition, rows, kVisibleRows);
}

void Trov_MonthCard_info_type::ThumbMoved() {
  // Only the row changes here; the thumb is left where the drag has put it.
  if (Thumb) ScrollPosition = RowOfThumb(*Thumb, static_cast<std::int32_t>(Offers.size()), kVisibleRows, ScrollPosition);
}

void Trov_MonthCard_info_type::Withdraw() {
  const Tqe_Role* role = Role();
  const std::int32_t own = role ? static_cast<std::int32_t>(role->OwnId) : 0;
  // The offer is found by the own id, whatever row is selected. The request has an empty body and
  // differs only in its code, which is why the offer's kind is needed.
  const auto mine = std::find_if(Offers.begin(), Offers.end(), [own](const CardOffer& o) { return o.sellerId == own; });
  if (mine == Offers.end()) {
    CardNotice("你并未贩卖储值卡"_gbk);
    return;
  }
  SendContest(mine->cardKind == 1 ? kWithdrawCard2 : kWithdrawCard, {});
  Close();
}

void Trov_MonthCard_info_type::Buy() {
  if (Offers.empty()) return;
  if (Selected < 0 || static_cast<std::size_t>(Selected) >= Offers.size()) {
    CardNotice("请选择欲购买的储值卡"_gbk);
    return;
  }
  const CardOffer& o = Offers[static_cast<std::size_t>(Selected)];
  const Tqe_Role* role = Role();
  const std::uint32_t money = role ? role->Money : 0;
  // The item must match in id, value and sub value; other variants of the same item do not count.
  // An offer with an item count of 0 passes this part with nothing held.
  const int held = role ? role->CountItemExact({o.itemId, o.itemValue, o.itemSub}) : 0;
  if ((o.price >= 0 && money < static_cast<std::uint32_t>(o.price)) || held < o.itemCount || o.sellerId <= 0) {
    CardNotice("金额或所需物品数量不足"_gbk);
    return;
  }
  // The offer is named by its seller's id alone. The request goes out before Close, since o refers
  // into this window's list.
  SendContest(o.cardKind == 1 ? kBuyCard2 : kBuyCard, CardDWord(static_cast<std::uint32_t>(o.sellerId)));
  Close();
}

void Trov_MonthCard_info_type::OpenMall() {
  // The list closes even when the mall window could not be made.
  if (EnsureWindow(RegisteredWindow::ItemMall)) OpenWindow(RegisteredWindow::ItemMall);
  Close();
}

void Trov_MonthCard_info_type::Close() {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  FreeClosedWindow(std::move(CardSlot()));
}

void Trov_MonthCard_info_type::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // Each action returns at once because Withdraw, Buy and OpenMall can close this window, after
  // which its members must not be read by the row loop.
  if (y >= kActionTop && y <= kActionBottom) {
    if (x >= 330 && x <= 420) return OpenInputPriceForm();
    if (x >= 463 && x <= 514) return Withdraw();
    if (x >= 538 && x <= 626) return Buy();
    if (x >= 643 && x <= 748) return OpenMall();
  }
  for (int i = 0; i < kVisibleRows; ++i) {
    const std::int32_t top = Top + kCardRowTop + kCardRowPitch * i;
    // Adds the scroll position to the row in view. With Top at 40, row 1 covers y 141 to 156, so a
    // press at y 143 after scrolling by 2 picks entry 3. The five pixels between rows pick
    // nothing, and places below the last offer are ignored.
    const int entry = i + ScrollPosition;
    if (x >= Left + 45 && x < Left + 450 && y >= top && y < top + 16 && static_cast<std::size_t>(entry) < Offers.size()) {
      Selected = entry;
      return;
    }
  }
}

void Trov_MonthCard_info_type::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("cser_3"), Left + 24, Top + 40, true);
  DrawLargeText(Left + 200, Top + 15, "储值交易"_gbk, LineLook(2047, 200, 0, 20));
  if (Offers.empty()) {
    CardText(Left + 180, Top + 130, "尚未有储值卡交易"_gbk, 63519, 0, 250, kStyleOutline);
  } else {
    const std::pair<std::int32_t, std::string_view> heads[] = {
        {84, "卖家名称"_gbk}, {210, "点数"_gbk}, {270, "天数"_gbk}, {330, "所需价格"_gbk}, {410, "+物品"_gbk}};
    for (const auto& [x, text] : heads) CardText(Left + x, Top + 55, text, 65028, 0, 250, kStyleOutline);
  }
  const std::int32_t underline = MenuPicture("Life07");
  const std::pair<std::int32_t, std::string_view> actions[] = {
      {332, "贩卖储值卡"_gbk}, {436, "取消贩卖"_gbk}, {540, "购买储值卡"_gbk}, {644, "点数兑换宝物"_gbk}};
  for (const auto& [x, text] : actions) {
    CardText(x, 456, text, kCardGreen, 0, 250, kStyleOutline);
    DrawMenuPictureClipped(underline, {0, 0, 86, 2}, x, 474, true);
  }
}

void Trov_MonthCard_info_type::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The rows are drawn here and not in Paint because their colours and item text depend on the
  // mouse position, which the handler supplies.
  for (int i = 0; i < kVisibleRows; ++i) {
    const std::size_t e = static_cast<std::size_t>(i + ScrollPosition);
    if (e >= Offers.size()) break;
    const CardOffer& o = Offers[e];
    const std::int32_t y = Top + kCardRowTop + kCardRowPitch * i;
    const bool hovered = mx >= Left + 45 && mx < Left + 450 && my >= y && my < y + 16;
    const std::uint16_t colour = hovered || static_cast<int>(e) == Selected ? 0xFFE0 : 0xFFFF, back = hovered ? 0xF800 : 0;
    // The number counts rows in view, so the top row is 1 however far the list is scrolled.
    CardText(Left + 40, y, std::to_string(i + 1) + "." + std::string(Trimmed(o.sellerName)), colour, back);
    const auto number = [&](std::int32_t end, const std::string& digits, std::string_view unit) {
      // Aligns the digits to the right at 8 pixels each: with end 224, "300" starts at 200 and
      // "15" at 208, and the units stand in one column.
      CardText(Left + end - 8 * static_cast<std::int32_t>(digits.size()), y, digits + " " + std::string(unit), colour, back);
    };
    number(224, std::to_string(o.points), "点"_gbk);
    number(284, std::to_string(o.days), "天"_gbk);
    number(374, std::to_string(o.price), "两"_gbk);
    if (o.itemId < 1) {
      CardText(Left + 424, y, "无"_gbk, colour, back);
    } else if (hovered) {
      // Under the mouse the row names the item and count, drawn again at the top of the window
      // outside the narrow 80-pixel column; other rows only say that something is needed.
      const Bytes want = Bytes(ItemRecord(o.itemId).name.View()) + "x" + std::to_string(o.itemCount) + Bytes("个"_gbk);
      CardText(Left + 416, y, want, colour, back, 80);
      CardText(Left + 316, Top + 20, want, kCardGreen, 0, 250, kStyleOutline);
    } else {
      CardText(Left + 416, y, "需要"_gbk, colour, back);
    }
  }
  // The action strip is claimed over the full width of the screen, with 4 pixels more at the
  // bottom for the underlines drawn at y 474.
  if (GetBoundsRect().Contains(mx, my) || (my >= kActionTop && my <= kActionBottom + 4)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Trov_InputPriceForm::Trov_InputPriceForm() {
  SetBounds(350, 80, 300, 400);
  Picture = MenuPicture("ash004");
  // The order is fixed, because Submit reads the fields by index: card number, password, item
  // name, count, price. The last value is the longest text allowed; 5 and 7 characters are just
  // enough for the limits 65000 and 6000000.
  const struct {
    std::int32_t x, y, w, h;
    std::string_view picture;
    std::int32_t most;
  } fields[] = {{130, 45, 140, 32, "yes003", 16},
                {130, 80, 140, 32, "yes003", 16},
                {60, 196, 198, 32, "cwugon26", 20},
                {100, 254, 140, 32, "yes003", 5},
                {100, 310, 140, 32, "yes003", 7}};
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    Tqe_Editor& e = NewChild<Tqe_Editor>();
    e.SetBounds(fields[i].x, fields[i].y, fields[i].w, fields[i].h);
    e.Picture = MenuPicture(fields[i].picture);
    e.SetMaxLength(fields[i].most);
    e.FontColor = 0xFFE0;
    e.Enabled = true;
    Fields[i] = &e;
  }
  // "flw002s" and "flw003s" are taken in the simplified script, as every lettered picture is.
  Tqe_Button& ok = NewChild<Tqe_Button>();
  ok.SetBounds(56, 358, 48, 20);
  ok.Picture = LetteredPicture("flw002");
  ok.OnClick = [this] { Submit(); };
  Tqe_Button& cancel = NewChild<Tqe_Button>();
  cancel.SetBounds(178, 358, 48, 20);
  cancel.Picture = LetteredPicture("flw003");
  cancel.OnClick = [this] { Close(); };
  if (DebugFlag != 0) {
    ResendButton = &NewChild<Tqe_Button>();
    ResendButton->SetBounds(0, 0, 48, 20);
    ResendButton->Picture = MenuPicture("flw002");
    ResendButton->OnClick = [this] { Resend(); };
  } else {
    Wipe(DebugOfferCopy());
  }
}

// A field outside the range moves no focus, but the form still becomes modal.
void Trov_InputPriceForm::FocusField(int field) {
  if (Tqe_MenuHandler* m = MenuHandler()) {
    if (field >= 0 && field < static_cast<int>(Fields.size())) m->SetFocusControl(Fields[static_cast<std::size_t>(field)]);
    m->SetModal(true, this);
  }
}

void Trov_InputPriceForm::Submit() {
  // Every refusal leaves the form open with the cursor in the field concerned. Empty text gives no
  // notice, and `empty` also clears that field. Nothing has been sent or wiped at that point, so
  // the player can correct the entry and confirm again.
  const auto refuse = [this](std::string_view text, int field, bool empty = false) {
    if (!text.empty()) CardNotice(text, 2);
    if (empty) Fields[static_cast<std::size_t>(field)]->Clear();
    FocusField(field);
  };
  Tqe_Editor& number = *Fields[0];
  Tqe_Editor& password = *Fields[1];
  const Bytes itemName = Fields[2]->Text, count = Fields[3]->Text, price = Fields[4]->Text;
  if (number.Text.empty()) return refuse("请输入正确数字"_gbk, 0);
  // At least 9 characters are needed here; a 16-character card number later asks for exactly 16.
  if (password.Text.size() <= 8) return refuse("请输入正确数字"_gbk, 1);
  std::uint16_t itemId = 0;
  if (!itemName.empty()) {
    itemId = FindItemByName(itemName);
    if (itemId == 0) return refuse("无此样物品,请输入正确的物品名称"_gbk, 2);
    const std::uint8_t trade = ItemRecord(itemId).handlingClass;
    if (trade != 1 && trade != 2 && trade != 10 && trade != 11) return refuse("此样物品不能交易"_gbk, 2);
  }
  // Item name and count must be given together, and without them a price is required. An offer can
  // thus ask for money, for items or for both.
  if (!count.empty() && itemName.empty()) return refuse("请输入物品名称"_gbk, 2);
  if (!itemName.empty() && count.empty()) return refuse("请输入正确数字"_gbk, 3);
  if (count.empty() && price.empty()) return refuse("请输入正确数字"_gbk, 4);
  if (itemName.empty()) Fields[3]->Clear();
  if (!count.empty() && !AllDigits(count)) return refuse({}, 3, true);
  // Nine digits at most are converted, so std::stoul cannot overflow even where unsigned long has
  // 32 bits.
  if (!count.empty() && std::stoul(count.substr(0, 9)) > kMostCount) return refuse("交易数量不能超过 65000"_gbk, 3, true);
  if (!price.empty() && !AllDigits(price)) return refuse({}, 4, true);
  if (!price.empty() && std::stoul(price.substr(0, 9)) > kMostPrice) return refuse("交易金额不能超过 6000000"_gbk, 4, true);
  const std::size_t length = number.Text.size();
  // A short number is brought to ten characters: "AB123" keeps "AB", and 123 is padded to
  // "AB00000123". Characters after the first two that are not digits are skipped, so "AB12-3"
  // gives the same result. The new text goes back into the editor, from which the request is
  // built.
  if (length >= 2 && length <= 10) {
    // Two leading characters, then the rest as an eight-digit number.
    const std::string_view rest = Trimmed(std::string_view(number.Text).substr(2));
    long value = 0;
    for (const char c : rest)
      if (c >= '0' && c <= '9' && value < 100000000) value = value * 10 + (c - '0');
    char digits[24];
    std::snprintf(digits, sizeof digits, "%.8ld", value);
    Bytes rewritten = number.Text.substr(0, 2) + digits;
    WipeBytes(digits, sizeof digits);
    number.SetText(rewritten);
    Wipe(rewritten);
  } else if (length != 16 || password.Text.size() != 16) {
    // Reached by a single character, by 11 to 15 characters, and by a 16-character number whose
    // password is not 16 long.
    return refuse("请输入正确数字"_gbk, 0);
  }
  const Tqe_Role* role = Role();
  const std::uint32_t ownId = role ? role->OwnId : 0;
  const std::uint32_t money = price.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(price));
  const std::uint16_t items = count.empty() ? 0 : static_cast<std::uint16_t>(std::stoul(count));
  const std::uint8_t sub = itemId != 0 ? ItemRecord(itemId).subKind : 0;
  // After the password come 11 bytes: price (4), item count (2), item id (2), a zero word (2) and
  // the item's sub kind (1). Parts not asked for are sent as 0.
  Bytes body = CardDWord(ownId) + number.Text + password.Text + CardDWord(money) + CardWord(items) + CardWord(itemId) +
               CardWord(0) + Bytes(1, static_cast<char>(sub));
  const std::uint8_t code = length <= 10 ? kSellCard : kSellCard16;
  if (DebugFlag != 0) {
    Wipe(DebugOfferCopy());
    // The request code goes in front of the body, where Resend takes it off again.
    DebugOfferCopy() = Bytes(1, static_cast<char>(code)) + body;
  }
  SendContest(code, body);
  Wipe(body);
  Wipe(number.Text);
  Wipe(password.Text);
  // From here on the form and its editors must not be used; the list is therefore reached through
  // the free function MonthCardWindow.
  Close();
  if (Trov_MonthCard_info_type* list = MonthCardWindow()) list->Close();
}

void Trov_InputPriceForm::Resend() {
  const Bytes& copy = DebugOfferCopy();
  // The test for an empty copy also protects the read of copy[0], as no offer may have been queued
  // yet.
  if (DebugFlag == 0 || copy.empty()) return;
  SendContest(static_cast<std::uint8_t>(copy[0]), std::string_view(copy).substr(1));
}

void Trov_InputPriceForm::Close() {
  // Cancelling comes through here as well as sending, so card number and password are overwritten
  // before the editors go.
  for (Tqe_Editor* field : Fields) Wipe(field->Text);
  FreeClosedWindow(std::move(PriceSlot()));
}

void Trov_InputPriceForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const auto text = [this](std::int32_t x, std::int32_t y, std::string_view t, std::uint16_t colour = 2113) {
    DrawSmallText(Left + x, Top + y, t, LineLook(colour, 250, 0, 12));
  };
  text(30, 20, "请确定身上或钱庄尚有足够空间"_gbk, 31);
  text(30, 56, "储值卡卡号"_gbk, 31);
  text(30, 90, "储值卡密码"_gbk, 31);
  text(30, 140, "《请输入购买此储值卡所需价格》"_gbk);
  text(116, 170, "物品名称"_gbk);
  text(140, 234, "X");
  text(52, 264, "数量"_gbk);
  text(140, 290, "+");
  text(52, 320, "金额"_gbk);
}

void Trov_InputPriceForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // Claimed without a bounds test: while the form is visible, it takes the mouse anywhere on the
  // screen.
  handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

Trov_MonthCard_info_type* MonthCardWindow() { return CardSlot().get(); }
Trov_InputPriceForm* InputPriceWindow() { return PriceSlot().get(); }

void OpenInputPriceForm() {
  // A form that is already open is reused with the text typed so far; only the focus returns to
  // the card number.
  if (!PriceSlot()) {
    PriceSlot() = std::make_unique<Trov_InputPriceForm>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(PriceSlot().get());
  }
  PriceSlot()->SetVisible(true);
  PriceSlot()->FocusField(0);
}

void RegisterMonthCardSubCodes(SubCodeRouter& events) {
  events.Register(kOffersSubCode, [](Tqe_StageCtrl&, std::string_view body) {
    // The window is created by the arrival of the message, and a later one refills the same
    // window. It is added to the menu handler before TakeOffers, which asks that handler for the
    // focus. An empty body still opens it, with the text that there are no offers.
    if (!CardSlot()) {
      CardSlot() = std::make_unique<Trov_MonthCard_info_type>();
      if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(CardSlot().get());
    }
    CardSlot()->SetVisible(true);
    CardSlot()->TakeOffers(body);
  });
}

}  // namespace xv
