/*
 * Drives a paged window for bonus exchanges, a report code, the actions on an inventory item and
 * the introducer prompts. One static slot owns the single window: OpenBonus creates it and calls
 * ShowPage, a click goes through RowAt to HandleChoice, and from there shared dialogs ask for a
 * confirmation or an amount. While a dialog is up the window stays alive but hidden, since Page,
 * ChosenRow and Selected are needed for the answer. The callbacks find the window again through
 * Bonus(), which gives null after Close, and then send the request or close.
 */
#include "windows/ods_bonus.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kBnBonusPouch = 40943;
constexpr int kBnMostDropped = 50;
constexpr std::uint8_t kBnIntroducerAccount = 0x10, kBnBonusExchange = 0x11;
constexpr std::uint8_t kBnFirstPackageSubCode = 100;
constexpr std::size_t kBnIntroducerNameBytes = 16;
constexpr std::string_view kBnDefaultPrefixes = "TD,JF,LF,HK,GN";

struct BonusPageLayout {
  std::int32_t left, top, width, height;
  std::string_view picture;
  std::int32_t closeX, closeY;
  std::int32_t hoverWidth, wrap;
};

// Indexed by page number less one. Page 3 has no rows to choose, hence its zero hover width and
// wrap.
constexpr BonusPageLayout kBnBonusLayouts[] = {
    {300, 200, 196, 144, "add004", 170, 10, 96, 96},    // 1
    {300, 100, 254, 240, "ash002", 230, 10, 128, 200},  // 2
    {300, 10, 196, 144, "add004", 170, 10, 0, 0},       // 3
    {300, 200, 196, 144, "add004", 170, 10, 225, 208},  // 4
    {300, 110, 295, 326, "cwugon2", 258, 21, 220, 232}, // 5..7
};

// Pages 5 to 7 share the last layout: page 6 is clamped to 5 and reads index 4. A page below 1
// gets the first.
const BonusPageLayout& BonusLayoutOf(int page) { return kBnBonusLayouts[std::clamp(page, 1, 5) - 1]; }

// The slot owns the window until Close moves it out; a filled slot is what stops a second window
// from being made.
std::unique_ptr<TOds_Bonus>& BonusSlot() {
  static std::unique_ptr<TOds_Bonus> bonus;
  return bonus;
}

Tqe_MsgSender* BonusSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// A link that was never set counts as "no", so the rule behind it does not apply.
bool BonusYes(const std::function<bool()>& f) { return f && f(); }

// The row's top-left corner, relative to the window, for row i (from 0).
std::pair<std::int32_t, std::int32_t> BonusRowPlace(int page, int i) {
  switch (page) {
    case 1: return {50, 50 + 30 * i};
    case 2: return {14, 20 + 60 * i};
    case 4: return {25, 25 + 25 * i};
    default: return {46, 80 + 40 * i};
  }
}

// The position in each list matters: the row number, counted from 1, is what HandleChoice acts on
// and what the exchange requests carry.
std::vector<std::string> BonusFixedRows(int page) {
  switch (page) {
    case 1: return {std::string("填介绍人资料"_gbk), std::string("兑换回馈红利"_gbk)};
    case 2: return {std::string("A.回馈红利 3 点"_gbk), std::string("B.回馈红利 5 点"_gbk), std::string("C.回馈红利 10 点"_gbk)};
    case 4: return {std::string("1.放置快捷列"_gbk), std::string("2.丢弃此类物品"_gbk), std::string("3.系统资源回收"_gbk),
                    std::string("4.统计此类物品数量"_gbk)};
    case 5: return {std::string("无敌落跑鞋1 + 克晕丸1"_gbk), std::string("铁甲丸10 + 狂暴丹10 + 蛇胆1"_gbk),
                    std::string("霹雳弹1 + 迷宫记录仪1"_gbk), std::string("霹雳腰包1"_gbk)};
    case 6: return {std::string("避晕药一瓶"_gbk), std::string("海岛奇遇－求救信号弹一枚+飞影马一匹"_gbk),
                    std::string("武学秘笈－霹雳腰包"_gbk)};
    case 7: return {std::string("腊八粥"_gbk), std::string("雪□玉蟾丸"_gbk), std::string("头极明符"_gbk)};
    default: return {};
  }
}

void BonusText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::int32_t wrap, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, wrap, back, 18));
}

// Takes the item currently selected in the inventory. A tab outside 1 to 4 falls back to list 1,
// so the list number is valid for the role's item lists.
BonusItem BonusSelectedItem() {
  BonusItem item;
  if (const Tqe_ItemForm* form = InventoryForm()) {
    item.key = {form->ItemId, form->ItemValue, form->ItemSubValue};
    item.list = form->ItemTab >= 1 && form->ItemTab <= 4 ? form->ItemTab : 1;
  }
  return item;
}

// Reads the leading digits only: "12x" gives 12, and empty text gives 0.
int BonusHeldCount(std::string_view held) {
  int n = 0;
  for (char c : held) {
    if (c < '0' || c > '9') return n;
    n = n * 10 + (c - '0');
    // Stopping just past a million keeps the multiplication by ten from overflowing int on a long
    // run of digits.
    if (n > 1000000) return n;
  }
  return n;
}

std::uint16_t BonusOwnMap() {
  const Tqe_Man* own = OwnMan();
  return own != nullptr ? own->MapId : 0;
}

// Both ends of a range belong to it.
bool BonusInRanges(std::uint16_t id, std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (id >= lo && id <= hi) return true;
  return false;
}

// Fixed widths make 13 digits, so sorting the text sorts by id, value and sub value, and
// BuildRecycleRecords can cut the parts out by position. Item 321, value 7, sub value 2 becomes
// "0032100007002".
std::string RecycleKey(const RoleItemEntry& e) {
  char text[16];
  std::snprintf(text, sizeof text, "%05u%05u%03u", e.ItemId, e.Value, e.SubValue);
  return text;
}

bool BonusAllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only the typed prefix is raised to upper case; the configured list is compared as it stands, so
// its entries must be upper case and without spaces. With the default list "td" matches "TD".
bool BonusPrefixAccepted(std::string prefix) {
  for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string list = ConstantText("protocol.referral_prefixes", kBnDefaultPrefixes);
  std::size_t at = 0;
  while (at <= list.size()) {
    // With no further comma, find returns npos and min turns that into the end of the list, so the
    // last entry is compared too. The next start then lies past the end and stops the loop.
    const std::size_t end = std::min(list.find(',', at), list.size());
    if (list.substr(at, end - at) == prefix) return true;
    at = end + 1;
  }
  return false;
}

void AskIntroducerNameAgain() {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  // The callback looks the window up when the answer arrives instead of capturing a pointer, since
  // the window may have been closed by then.
  prompt->AskText("请输入介绍人游戏中「名称」"_gbk, [](bool ok, const Bytes& text) {
    if (TOds_Bonus* bonus = Bonus()) bonus->ConfirmIntroducerName(ok, text);
  });
}

}  // namespace

TOds_Bonus::TOds_Bonus() {
  const BonusPageLayout& l = BonusLayoutOf(1);
  SetBounds(l.left, l.top, l.width, l.height);
  Picture = MenuPicture(l.picture);
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(l.closeX, l.closeY, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
  CloseButton->SetVisible(true);
  SetVisible(false);
}

// Switches the window to a page and makes it modal. How data is read depends on the page: page 3
// takes a code and a pass phrase from it, page 4 an item name and a range, and the other pages
// ignore it.
void TOds_Bonus::ShowPage(int page, std::string_view data) {
  Page = static_cast<std::uint8_t>(std::clamp(page, 1, 7));
  const BonusPageLayout& l = BonusLayoutOf(Page >= 5 ? 5 : Page);
  SetBounds(l.left, l.top, l.width, l.height);
  Picture = MenuPicture(l.picture);
  CloseButton->SetBounds(l.closeX, l.closeY, 16, 16);
  Rows = BonusFixedRows(Page);
  if (Page == 3) {
    // The code is the first 10 bytes and the phrase up to 20 bytes after them. With 10 bytes or
    // fewer there is no phrase, and the size check keeps substr from starting past the end.
    ReportCode = std::string(data.substr(0, std::min<std::size_t>(10, data.size())));
    PassPhrase = data.size() > 10 ? std::string(data.substr(10, 20)) : std::string();
  }
  if (Page == 4) {
    // The item name stands before the "#@#" mark and the range text after it. Without a mark the
    // whole of data is the name and the range stays empty.
    const std::size_t mark = data.find("#@#");
    ItemNameText = std::string(data.substr(0, mark));
    const std::string range = mark == std::string_view::npos ? std::string() : std::string(data.substr(mark + 3));
    ShortcutPrompt = std::string("请输入要放置「"_gbk) + ItemNameText + std::string("」的物品到快捷列的数量"_gbk) + range;
    DropPrompt = std::string("请输入要丢弃「"_gbk) + ItemNameText + std::string("」物品的数量"_gbk) + range;
    RecyclePrompt = std::string("请输入要系统回收「"_gbk) + ItemNameText + std::string("」物品的数量"_gbk) + range;
    // Cuts the held amount out of the range by dropping four bytes in front and one behind:
    // "(1--25)" leaves "25". Five bytes or fewer leave it empty, which later counts as 0.
    HeldCount = range.size() > 5 ? range.substr(4, range.size() - 5) : std::string();
    // Taken once, when the page opens, so the later steps keep to this item even if the
    // inventory's selection changes.
    Selected = BonusSelectedItem();
  }
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Ends the window's life. Closed guards against a second run, and makes Bonus() return null for
// dialog answers that arrive late.
void TOds_Bonus::Close() {
  if (Closed) return;
  Closed = true;
  // The pass phrase is a secret: it does not outlive the window.
  std::fill(PassPhrase.begin(), PassPhrase.end(), '\0');
  // The bytes are overwritten first because clear only resets the length and need not touch the
  // storage.
  PassPhrase.clear();
  Rows.clear();
  SetVisible(false);
  // Moving the window out empties the slot at once, so a new page can be opened straight after
  // Close, as HandleChoice does on page 1.
  std::unique_ptr<TOds_Bonus> self = BonusSlot().get() == this ? std::move(BonusSlot()) : nullptr;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    // Freeing is left to the handler because Close runs inside the window's own click handling.
    // Callers should still not use members after it.
    if (self) handler->QueueFree(std::move(self));
  }
}

// Returns the row under the point, counted from 1, or 0 for none. On page 1 at 300, 200 the second
// row starts at 350, 280, so the point 360, 285 gives 2, while y = 296 already misses it.
int TOds_Bonus::RowAt(std::int32_t x, std::int32_t y) const {
  if (Page == 3) return 0;
  const BonusPageLayout& l = BonusLayoutOf(Page >= 5 ? 5 : Page);
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const auto [rx, ry] = BonusRowPlace(Page, static_cast<int>(i));
    // On pages 5 to 7 the row begins at its painted number, 30 pixels in, not at the text, so a
    // click on the number counts too.
    const std::int32_t left = Left + (Page >= 5 ? 30 : rx), top = Top + ry;
    if (x >= left && x < left + l.hoverWidth && y >= top && y < top + 16) return static_cast<int>(i) + 1;
  }
  return 0;
}

void TOds_Bonus::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TOds_Bonus::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const BonusPageLayout& l = BonusLayoutOf(Page >= 5 ? 5 : Page);
  // Uses the same test as MouseLeftDown, so the highlighted row is the one a click would choose.
  const int hovered = RowAt(handler.PaintMouseX(), handler.PaintMouseY());
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const auto [rx, ry] = BonusRowPlace(Page, static_cast<int>(i));
    const bool over = hovered == static_cast<int>(i) + 1;
    if (Page >= 5) BonusText(Left + 30, Top + ry, std::to_string(i + 1) + ".", over ? 0x07E0 : 0x001F, l.wrap, over ? 0xF800 : 0);
    BonusText(Left + rx, Top + ry, Rows[i], over ? 0x07E0 : 0x001F, l.wrap, over ? 0xF800 : 0);
  }
  if (Page == 2) {
    BonusText(Left + 30, Top + 40, "《3支替身娃娃+100点数》"_gbk, 0x001F, 200);
    BonusText(Left + 30, Top + 100, "《8支替身娃娃+200点数》"_gbk, 0x001F, 200);
    BonusText(Left + 30, Top + 160, "《16支替身娃娃+450点数+马车回数卷20回乙张+脱胎换骨丹抽奖卷乙张》"_gbk, 0x001F, 200);
  } else if (Page == 3) {
    BonusText(Left + 15, Top + 50, "报到代码："_gbk, 0x001F, 150);
    BonusText(Left + 95, Top + 50, ReportCode, 0xF800, 150);
    BonusText(Left + 15, Top + 80, "通关密语："_gbk, 0x001F, 200);
    BonusText(Left + 95, Top + 80, PassPhrase, 0xF800, 200);
  } else if (Page >= 5) {
    BonusText(Left + 74, Top + 40, "请选择要兑换的宝物"_gbk, 0x0841, 232);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TOds_Bonus::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int row = RowAt(x, y);
  if (row == 0) return;
  ChosenRow = row;
  HandleChoice();
}

// Acts on ChosenRow for the current page. Pages 1, 2 and 5 to 7 finish inside the switch; page 4
// breaks out of it to the item actions below.
void TOds_Bonus::HandleChoice() {
  Tqe_OKCancelForm* ask = OKCancelForm();
  switch (Page) {
    case 1:
      if (ChosenRow == 1) {
        Notice("活动已结束"_gbk);
        return Close();
      }
      // The old window has to leave the slot first, since OpenBonus does nothing while the slot is
      // filled.
      Close();
      return OpenBonus(2);
    case 2: {
      if (ask == nullptr) return Close();
      // Hidden, not closed: SendBonusExchange still needs this window and its ChosenRow when the
      // answer comes.
      SetVisible(false);
      constexpr std::string_view kLetters[] = {" A ", " B ", " C "};
      ask->AskWithTag(std::string("你已确定选择兑换"_gbk) + std::string(kLetters[std::clamp(ChosenRow, 1, 3) - 1]) + std::string("选项"_gbk),
                      ChosenRow, [](bool ok, std::int32_t) {
                        if (TOds_Bonus* bonus = Bonus()) bonus->SendBonusExchange(ok);
                      });
      return;
    }
    case 4:
      break;
    case 5:
    case 6:
    case 7: {
      if (ChosenRow < 1 || static_cast<std::size_t>(ChosenRow) > Rows.size() || ask == nullptr) return;
      SetVisible(false);
      ask->AskWithTag(std::string("确定要换『"_gbk) + Rows[static_cast<std::size_t>(ChosenRow - 1)] + "_" +
                          std::string("(一经按下「确认」后,恕无法退换宝物)"_gbk),
                      ChosenRow, [](bool ok, std::int32_t) {
                        if (TOds_Bonus* bonus = Bonus()) bonus->SendPackageExchange(ok);
                      });
      return;
    }
    default:
      return;
  }
  // Page 4: the selected inventory item's actions.
  const BonusItem& item = Selected;
  const BonusLinks& links = BonusLinkSet();
  Tqe_TextInputForm* prompt = TextInputForm();
  int row = ChosenRow;
  if (row == 1) {
    // The inventory asks the shortcut bar's rule of the item whose double-click opened these
    // actions (the rule shows its own refusal).
    const Tqe_ItemForm* inventory = InventoryForm();
    if (inventory == nullptr || !inventory->ClickedItemFitsHotKeys()) return;
    // Copied before Close, as the window that owns the prompt text is on its way out. The answer
    // goes to the putOnShortcuts link and needs no window.
    const std::string question = ShortcutPrompt;
    Close();
    if (prompt != nullptr)
      prompt->AskNumber(question, 0, [](bool ok, std::int32_t n) {
        if (ok && BonusLinkSet().putOnShortcuts) BonusLinkSet().putOnShortcuts(n);
      });
    return;
  }
  if (row == 4) {
    AddStageChatLine(std::string("您身上目前有「"_gbk) + HeldCount + std::string("」个「"_gbk) + ItemNameText + std::string("」"_gbk), 16, 0,
                     -1);
    return Close();
  }
  const std::uint16_t map = BonusOwnMap();
  // On these three maps, items 44002 to 44007 are recycled even when the player chose to drop
  // them. The change comes before the checks below, so those treat it as row 3.
  if ((map == 9122 || map == 9140 || map == 9141) && item.key.id >= 44002 && item.key.id <= 44007) row = 3;
  // These two refusals leave the window open, while the ones below close it with a notice.
  if (RefuseActivatedItem(item.key.id, item.key.value, item.key.sub) || map == 1802) return;
  if (BonusYes(links.inMatch)) {
    Notice("比赛中无法丢弃物品"_gbk);
    return Close();
  }
  const Tqe_Role* role = Role();
  // The pouch cannot go while it still holds items.
  if (item.key.id == kBnBonusPouch && role != nullptr && role->HasPouchItems()) {
    Notice("请先卸下霹雳腰包上的东西"_gbk);
    return Close();
  }
  // This concerns dropping on the ground only; recycling near such an NPC is allowed.
  if (row == 2 && BonusYes(InventoryPortSet().nearItemNpc)) {
    Notice("请留口饭给别人吧"_gbk);
    return Close();
  }
  const std::uint8_t kind = ItemRecord(item.key.id).kind;
  const bool undroppable = kind == 4 || kind == 5 || kind == 8 || kind == 9;
  // Items of these kinds pass only when they are being recycled and the recycle list names them.
  // Dropping them is refused in every case, and so is recycling when the link is not set.
  if (undroppable && !(row == 3 && links.recycleListItem && links.recycleListItem(item.key.id))) {
    Notice("此物品无法丢弃"_gbk);
    return Close();
  }
  if (prompt == nullptr) return Close();
  // Stores the row as possibly changed above, because AmountEntered reads ChosenRow to tell a drop
  // from a recycle.
  ChosenRow = row;
  SetVisible(false);
  prompt->AskNumber(row == 2 ? DropPrompt : RecyclePrompt, 0, [](bool ok, std::int32_t n) {
    if (TOds_Bonus* bonus = Bonus()) bonus->AmountEntered(ok, n);
  });
}

// Takes the amount for page 4. A drop is carried out at once, a recycle asks for confirmation
// first, and a cancelled or zero amount just closes the window.
void TOds_Bonus::AmountEntered(bool ok, std::int32_t n) {
  if (!ok) return Close();
  const BonusItem& item = Selected;
  const BonusLinks& links = BonusLinkSet();
  const int held = BonusHeldCount(HeldCount);
  if (ChosenRow == 2) {
    if (!BonusYes(links.dropLocked)) {
      // The limit is tested on the typed number before it is cut to what is held: with 12 held,
      // typing 60 gets the notice, while typing 30 drops 12.
      if (n > kBnMostDropped) {
        Notice("一次最多只能丢弃50个"_gbk);
      } else if (n > 0) {
        n = std::min(n, held);
        if (const Tqe_ItemForm* form = InventoryForm(); form == nullptr || form->CanDropOnGround(n)) {
          DropItems(n);
          // After a pouch drop the inventory window gets another picture and layout.
          if (item.key.id == kBnBonusPouch)
            if (Tqe_ItemForm* form = InventoryForm()) {
              form->Picture = MenuPicture("frm004");
              form->SetLayout(2);
            }
        } else {
          Notice("地上物太多，暂时无法丢弃"_gbk);
        }
      }
    }
    return Close();
  }
  // The pouch is never recycled: choosing row 3 for it ends in Close without a question.
  if (ChosenRow == 3 && n > 0 && item.key.id != kBnBonusPouch) {
    n = std::min(n, held);
    RecycleCount = n;
    if (Tqe_ItemForm* form = InventoryForm()) form->ItemCount = n;
    if (Tqe_OKCancelForm* ask = OKCancelForm()) {
      ask->AskWithTag(std::string("确定要系统回收「"_gbk) + ItemNameText + std::string("」物品"_gbk) + std::to_string(n) +
                          std::string("个"_gbk),
                      n, [](bool yes, std::int32_t) {
                        if (TOds_Bonus* bonus = Bonus()) bonus->SendRecycle(yes);
                      });
      // The window must stay alive here, as SendRecycle reads Selected and RecycleCount once the
      // question is answered.
      return;
    }
  }
  Close();
}

// Builds one record per dropped list entry, so dropping three pieces sends three records, each
// with its own position. The role's list is only read here, not changed.
void TOds_Bonus::DropItems(int n) {
  const BonusItem& item = Selected;
  Tqe_Role* role = Role();
  const Tqe_Man* own = OwnMan();
  if (role == nullptr || n <= 0) return;
  const RoleItemList& list = role->ItemList(item.list);
  // Such items can differ in value and sub value under one id, so only entries equal to the
  // selected one may go. For the others the id is enough.
  const bool exact = (item.list == 1 || item.list == 2) && SpecialItemKind(item.key.id) == 1;
  std::string records;
  int taken = 0;
  for (std::int32_t i = 0; i < list.Length && taken < n; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    // The top bit of State is ignored: 0x80 counts as 0 and qualifies, while a value in the low
    // seven bits rules the entry out.
    if (e.ItemId != item.key.id || (e.State & 0x7F) != 0) continue;
    if (exact && (e.Value != item.key.value || e.SubValue != item.key.sub)) continue;
    // Scatters the pieces around the character: a draw of 0 gives an offset of -10. Without a
    // random port they all land on the same spot.
    const int dx = Ports().random ? Ports().random(20) - 10 : 0, dy = Ports().random ? Ports().random(20) - 10 : 0;
    // Held at 0 or above, because a negative coordinate would wrap to a large number when cast to
    // 16 bits.
    const int x = std::max(0, (own != nullptr ? own->GetX() : 0) + dx), y = std::max(0, (own != nullptr ? own->GetY() : 0) + dy);
    records += PackWord(e.ItemId) + PackWord(e.Value) + std::string(1, static_cast<char>(e.SubValue)) +
               PackWord(static_cast<std::uint16_t>(x)) + PackWord(static_cast<std::uint16_t>(y));
    ++taken;
  }
  if (!records.empty())
    if (Tqe_MsgSender* sender = BonusSender()) sender->SendDropItems(records);
}

// Collects the matching entries, groups equal ones and returns one record with a count for each
// group. It also removes them from the role as it goes, so it has a side effect and must run once
// per confirmed recycle.
std::string TOds_Bonus::BuildRecycleRecords(int n) {
  const BonusItem& item = Selected;
  Tqe_Role* role = Role();
  if (role == nullptr || n <= 0) return {};
  const RoleItemList& list = role->ItemList(item.list);
  const int special = SpecialItemKind(item.key.id);
  const bool valueRange = BonusInRanges(item.key.id, {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123},
                                                  {15901, 15906}, {18120, 18124}});
  std::vector<std::string> keys;
  for (std::int32_t i = 0; i < list.Length; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    const int state = e.State & 0x7F;
    // Accepts state 4 besides 0, unlike DropItems, which takes 0 only.
    if (e.ItemId != item.key.id || (state != 0 && state != 4)) continue;
    bool same = true;
    // Decides how closely an entry must match. In list 1 the ranges above compare the value as
    // well, and special kinds 1 and 2 compare value and sub value; list 2 does the latter for kind
    // 1 only. In the remaining cases the id alone decides, so differing values may be recycled
    // together.
    if (item.list == 1) {
      if (valueRange) same = e.Value == item.key.value;
      if (special == 1 || special == 2) same = e.Value == item.key.value && e.SubValue == item.key.sub;
    } else if (item.list == 2 && special == 1) {
      same = e.Value == item.key.value && e.SubValue == item.key.sub;
    }
    if (same) keys.push_back(RecycleKey(e));
  }
  // Brings equal keys next to each other, which the run counting below depends on. It also means
  // the lowest values go first when only part of the stock is recycled.
  std::sort(keys.begin(), keys.end());
  // The list may hold fewer matching entries than were asked for, and the indexes below must stay
  // inside keys.
  n = std::min(n, static_cast<int>(keys.size()));
  std::string records;
  const auto record = [&](const std::string& key, int count) {
    const ItemKey k{static_cast<std::uint16_t>(std::stoi(key.substr(0, 5))), static_cast<std::uint16_t>(std::stoi(key.substr(5, 5))),
                    static_cast<std::uint8_t>(std::stoi(key.substr(10, 3)))};
    records += PackWord(k.id) + PackWord(k.value) + std::string(1, static_cast<char>(k.sub)) + PackWord(static_cast<std::uint16_t>(count));
    // The role's list changes here, which is possible because the keys are copies and the walk
    // over the list has ended.
    role->RemoveItems(k, count, ItemState::Ready);
  };
  // Each pass handles one run of equal keys. Sorted keys A, A, B with n = 3 give a record for A
  // with count 2 and one for B with count 1; with n = 2 only A is recorded.
  for (int i = 0; i < n;) {
    int run = 1;
    while (i + run < n && keys[static_cast<std::size_t>(i + run)] == keys[static_cast<std::size_t>(i)]) ++run;
    record(keys[static_cast<std::size_t>(i)], run);
    i += run;
  }
  return records;
}

void TOds_Bonus::SendRecycle(bool ok) {
  if (ok) {
    const BonusItem& item = Selected;
    const std::string body = BuildRecycleRecords(RecycleCount);
    // An empty body means that nothing matched, so no command goes out.
    if (!body.empty())
      if (Tqe_MsgSender* sender = BonusSender()) sender->SendCmd153("#" + body);
    const Tqe_Role* role = Role();
    // Must follow BuildRecycleRecords, which removes the items: the skill bonus tied to one of
    // these ids is lowered only when no free piece is left.
    for (std::uint16_t tied : {std::uint16_t{58396}, std::uint16_t{58397}, std::uint16_t{58398}, std::uint16_t{37147}})
      if (item.key.id == tied && role != nullptr && role->CountFreeItem(tied) == 0 && BonusLinkSet().lowerSkillBonus)
        BonusLinkSet().lowerSkillBonus(tied);
  }
  Close();
}

void TOds_Bonus::SendBonusExchange(bool ok) {
  // The row becomes a raw byte of the command, and the clamp keeps it at 1 to 3. A refusal sends
  // nothing and closes the window too.
  if (ok)
    if (Tqe_MsgSender* sender = BonusSender())
      sender->SendWeddingCommand(std::string{static_cast<char>(kBnBonusExchange), static_cast<char>(std::clamp(ChosenRow, 1, 3))});
  Close();
}

// Unlike the page 2 exchange, a refusal brings the page back, modal again, so that another package
// can be chosen.
void TOds_Bonus::SendPackageExchange(bool ok) {
  if (!ok) {
    SetVisible(true);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
    return;
  }
  // The page chooses the exchange (100..102), the row the package.
  if (Tqe_MsgSender* sender = BonusSender())
    sender->SendTableGameCommand(kBnFirstPackageSubCode + Page - 5, std::string(1, static_cast<char>(ChosenRow)));
  Close();
}

// Expects a two-letter prefix and eight digits. Each wrong input gets a notice, and the window
// closes in every case, so the player has to start again.
void TOds_Bonus::CheckIntroducerAccount(bool ok, std::string_view text) {
  if (ok) {
    if (text.size() != 10) {
      Notice("请填完整十码"_gbk);
    } else if (!BonusAllDigits(text.substr(2)) || !BonusPrefixAccepted(std::string(text.substr(0, 2)))) {
      Notice("请正确输入帐号"_gbk);
    } else {
      // Eight digits are at most 99999999, which fits 32 bits, and the digit check above means
      // stoi cannot throw here.
      const std::int32_t account = std::stoi(std::string(text.substr(2)));
      const Tqe_Man* own = OwnMan();
      if (own != nullptr && own->Id == account) {
        Notice("介绍人不能是自己"_gbk);
      } else if (Tqe_MsgSender* sender = BonusSender()) {
        sender->SendWeddingCommand(std::string(1, static_cast<char>(kBnIntroducerAccount)) + PackDWord(static_cast<std::uint32_t>(account)));
      }
    }
  }
  Close();
}

// Both answers lead to another question: a name has to be confirmed, and cancelling has to be
// confirmed as giving up. The name travels as the question's tag and comes back to
// SendIntroducerName, so the window need not store it.
void TOds_Bonus::ConfirmIntroducerName(bool ok, std::string_view name) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return Close();
  if (ok) {
    ask->AskWithText(std::string("确定推荐「"_gbk) + std::string(name) + std::string("」？"_gbk), name, [](bool yes, const Bytes& tag) {
      if (TOds_Bonus* bonus = Bonus()) bonus->SendIntroducerName(yes, tag);
    });
    return;
  }
  ask->AskWithTag("确定放弃推荐「介绍人」？"_gbk, 0, [](bool yes, std::int32_t) {
    if (TOds_Bonus* bonus = Bonus()) bonus->GiveUpAnswered(yes);
  });
}

void TOds_Bonus::SendIntroducerName(bool ok, std::string_view name) {
  // A "no" to the name returns to the name prompt and leaves the hidden window alive to receive
  // the next answer.
  if (!ok) return AskIntroducerNameAgain();
  if (Tqe_MsgSender* sender = BonusSender()) sender->SendRaw(std::string("\x31\x3C") + CutOnCharacter(name, kBnIntroducerNameBytes));
  Close();
}

void TOds_Bonus::GiveUpAnswered(bool ok) {
  // Not giving up after all leads back to the name prompt, so this loop ends only with a confirmed
  // name or a confirmed refusal.
  if (!ok) return AskIntroducerNameAgain();
  Close();
}

TOds_Bonus* Bonus() {
  TOds_Bonus* bonus = BonusSlot().get();
  // A closed window is treated as absent, so late callbacks do nothing.
  return bonus != nullptr && !bonus->Closed ? bonus : nullptr;
}

namespace {

TOds_Bonus* MakeBonus() {
  // Null tells the caller that a window already exists; that window is left as it is.
  if (BonusSlot()) return nullptr;
  BonusSlot() = std::make_unique<TOds_Bonus>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(BonusSlot().get());
  return BonusSlot().get();
}

// The hidden page-1 window that receives an introducer prompt's answer.
TOds_Bonus* MakeHiddenReceiver() {
  TOds_Bonus* bonus = MakeBonus();
  if (bonus != nullptr) {
    bonus->ShowPage(1, {});
    bonus->SetVisible(false);
    // ShowPage has just made the window visible and modal. Both are undone, since the window only
    // waits for the answer while the text prompt takes the input.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, bonus);
  }
  return bonus;
}

}  // namespace

// Does nothing while another bonus window is open, so the page in use is not replaced.
void OpenBonus(int page, std::string_view data) {
  if (TOds_Bonus* bonus = MakeBonus()) bonus->ShowPage(page, data);
}

void AskIntroducerAccount(std::string_view prefix) {
  Tqe_TextInputForm* prompt = TextInputForm();
  // The prompt is tested first, so no hidden window is created when there is nothing to ask with.
  if (prompt == nullptr || MakeHiddenReceiver() == nullptr) return;
  prompt->AskText("请输入介绍人游戏帐号(※请填完整十码)"_gbk, [](bool ok, const Bytes& text) {
    if (TOds_Bonus* bonus = Bonus()) bonus->CheckIntroducerAccount(ok, text);
  });
  // Filled in after AskText, so the prefix is set on the prompt as just opened and the player only
  // adds the rest.
  if (prompt->PlainEditor != nullptr) prompt->PlainEditor->SetText(prefix);
}

void AskIntroducerName() {
  if (MakeHiddenReceiver() == nullptr) return;
  AskIntroducerNameAgain();
}

BonusLinks& BonusLinkSet() {
  // Created on the first call and shared from then on. Links left empty are tested before use.
  static BonusLinks links;
  return links;
}

}  // namespace xv
