/*
 * Loads card sets and set bonuses from two data files and shows them in one modal window, where
 * the player files held cards into a set and claims its reward. Opening parses both files,
 * replaces any window already there and hands the new one to the menu handler. Two views share the
 * window: one with the held cards and the selected set, one with the bonuses; switching only
 * changes what is visible. Progress is not stored here: it is read from the stage's flags at each
 * paint. Filing and claiming only queue requests, so the window changes once those flags do.
 */
#include "features/prizes/card_system.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/lottery/lottery_common.h"
#include "messages/flag_sets.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/resource_root.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "ui/scroll_list_box.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kCardCells = 300;
constexpr std::uint32_t kCardHintMs = 400;
constexpr std::string_view kCardDoneLabel = "完成"_gbk;
// Attribute numbers in the bonus file start at 1, so number n is entry n - 1 here. The order is
// part of the file format: moving an entry renames every bonus that uses it.
constexpr std::string_view kBonusAttributes[23] = {
    "最大精"_gbk, "最大气"_gbk, "最大神"_gbk, "最大内"_gbk, "最大负重"_gbk, "臂力"_gbk, "胆识"_gbk,   "悟性"_gbk,
    "福缘"_gbk,   "定力"_gbk,   "机敏"_gbk,   "根骨"_gbk,   "名声"_gbk,     "江湖历练"_gbk, "物理攻击"_gbk, "物理防御"_gbk,
    "爆击"_gbk,   "闪避"_gbk,   "抗流血"_gbk, "抗混乱"_gbk, "抗麻痹"_gbk,   "抗内伤"_gbk, "抗一般毒"_gbk};

// Sole owner of the window; the menu handler is only given a plain pointer to it.
std::unique_ptr<TCard_System>& CardCell() {
  static std::unique_ptr<TCard_System> window;
  return window;
}

// A length byte and up to `width` bytes of text; the length is clamped to the field.
std::string_view CardField(std::string_view record, std::size_t at, std::size_t width) {
  // The length byte sits at `at` and the text starts one further. A stored length of 200 in a
  // field 10 wide reads 10 bytes, so a bad length can't run into the next field.
  const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(record[at]), width);
  return record.substr(at + 1, n);
}

// A decimal text as a number; 0 when it is not one.
std::int64_t CardNumber(std::string_view text) {
  // Only leading spaces are skipped. A trailing space or any other non-digit makes the whole text
  // 0, so "12 " reads as 0 and " 12" as 12.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Empty text, blanks alone or a lone sign end here.
  if (i == text.size()) return 0;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    v = v * 10 + (text[i] - '0');
    // Checked after each digit, which keeps the sum far from overflowing 64 bits; 4294967295 is
    // the largest value that passes, and 4294967296 gives 0.
    if (v > 0xFFFFFFFFLL) return 0;
  }
  return negative ? -v : v;
}

// Out-of-range numbers become 0 instead of being cut to 16 bits: 70000 gives 0, not 4464. The
// window treats 0 as no card, no reward or no set.
std::uint16_t CardWord(std::int64_t v) { return v >= 0 && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : 0; }

// Tells whether a card is filed in its set. Each set takes sixteen flag numbers, of which the
// first fourteen stand for its cards. Without a stage, or with a number outside 1..65535, the card
// counts as not filed.
bool CardFlag(std::int64_t k) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && k >= 1 && k <= 0xFFFF && TestFlag(*stage, static_cast<std::uint16_t>(k));
}

// Claims are kept in the small flags under the set's own id, apart from the card flags. Id 0 never
// counts as claimed.
bool CardClaimed(std::uint16_t setId) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && setId >= 1 && TestSmallFlag(*stage, setId);
}

// Lowers single-byte letters only. In GBK the second byte of a character can fall in the range of
// 'A'..'Z', so lowering it would turn the character into another one.
Bytes LowerAscii(std::string_view text) {
  Bytes out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (static_cast<unsigned char>(out[i]) >= 0x80) {
      ++i;  // the second byte of a double-byte character stays
      continue;
    }
    out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  }
  return out;
}

// An id whose item index is 0 gives an empty name, which a search can't match because it never
// runs with empty text.
Bytes CardItemName(std::uint16_t id) { return ItemIndexOf(id) == 0 ? Bytes() : Bytes(ItemRecord(id).name.View()); }

// Without a stage the request is dropped silently.
void QueueCardRequest(const Bytes& request) {
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(request);
}

}  // namespace

// The record count is at bytes 2..3 and the records start at byte 4. Input shorter than that
// header gives an empty list; nullopt is kept for a value that makes the file unusable.
std::optional<std::vector<CardSet>> ParseCardSets(std::string_view b) {
  std::vector<CardSet> out;
  if (b.size() < 4) return out;
  // The stored count is capped by the whole records that really follow, so a cut-off last record
  // is ignored and no read passes the end.
  const std::size_t n = std::min<std::size_t>(WordOf(b.substr(2, 2)), (b.size() - 4) / kCardSetRecordSize);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view r = b.substr(4 + i * kCardSetRecordSize, kCardSetRecordSize);
    CardSet s;
    s.id = CardWord(CardNumber(CardField(r, 0, 5)));
    s.name = Bytes(CardField(r, 6, 20));
    // Fourteen fields of 11 bytes, a length and 10 digits each: the first is at 27, the third at
    // 49 and the last at 170, which leads up to the first reward at 181.
    for (std::size_t k = 0; k < 14; ++k) s.cards[k] = CardWord(CardNumber(CardField(r, 27 + 11 * k, 10)));
    s.reward1 = CardWord(CardNumber(CardField(r, 181, 10)));
    // Only the low byte of a count is kept, so 300 would read as 44.
    s.count1 = static_cast<std::uint8_t>(CardNumber(CardField(r, 192, 10)));
    s.reward2 = CardWord(CardNumber(CardField(r, 203, 10)));
    s.count2 = static_cast<std::uint8_t>(CardNumber(CardField(r, 214, 10)));
    const std::int64_t third = CardNumber(CardField(r, 225, 10));
    // One such record rejects the whole file. This catches negatives and 2147483648 to 4294967295;
    // anything larger has already been read as 0.
    if (third < 0 || third > INT32_MAX) return std::nullopt;
    s.reward3 = static_cast<std::int32_t>(third);
    s.description = Bytes(CardField(r, 246, 160));
    out.push_back(std::move(s));
  }
  return out;
}

// Same header and count rule as the set file, but the fields are binary. The first two bytes of a
// record are not used.
std::optional<std::vector<CardBonus>> ParseCardBonuses(std::string_view b) {
  std::vector<CardBonus> out;
  if (b.size() < 4) return out;
  const std::size_t n = std::min<std::size_t>(WordOf(b.substr(2, 2)), (b.size() - 4) / kCardBonusRecordSize);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view r = b.substr(4 + i * kCardBonusRecordSize, kCardBonusRecordSize);
    CardBonus c{WordOf(r.substr(2, 2)), static_cast<std::uint8_t>(r[4]), WordOf(r.substr(5, 2)),
                static_cast<std::uint8_t>(r[7]), WordOf(r.substr(8, 2))};
    // These limits protect the name lookup in CardBonusRowText, which indexes the table without a
    // check of its own. The first attribute is required; 0 as the second means there is none.
    if (c.attribute1 < 1 || c.attribute1 > 23 || c.attribute2 > 23) return std::nullopt;
    out.push_back(c);
  }
  return out;
}

Bytes CardBonusRowText(const CardBonus& c) {
  Bytes text(kCardDoneLabel);
  // Pads the count to three places so the rows line up: 5 gets two spaces, 50 gets one and 100
  // none.
  if (c.sets < 10) text += " ";
  if (c.sets < 100) text += " ";
  text += std::to_string(c.sets) + Bytes("套　"_gbk) + Bytes(kBonusAttributes[c.attribute1 - 1]) + "+" + std::to_string(c.value1);
  if (c.attribute2 != 0) text += "_" + Bytes(kBonusAttributes[c.attribute2 - 1]) + "+" + std::to_string(c.value2);
  return text;
}

// ---- the cells ----

void TCard_ItemImage::PaintAndHitTest(PaintHandler& handler) {
  // Painting also does the hit test, so a hidden cell is neither drawn nor reachable by the mouse.
  if (!Visible) return;
  const bool card = ItemId >= kFirstCard && ItemId <= kLastCard;
  if (ItemId != 0 && DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(Left + (card ? 3 : 0), Top + (card ? 2 : 0), true, ItemId);
  // Fixed cells, the set's cards and its rewards, only show an icon: they never claim the mouse
  // and so give no hint.
  if (Fixed) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx < Left || mx >= Left + 36 || my < Top || my >= Top + 36) return;
  handler.ClaimHit(this);
  // The hint opens once the mouse has rested for more than 400 ms. Clearing HoverRunning makes it
  // open once per visit, since only a new MouseEnter starts the timer again.
  if (ItemId != 0 && HoverRunning && GameTickMs() - HoverTick > kCardHintMs) {
    HoverRunning = false;
    ShowItemInfo(ItemId, 0, SubValue, Left, Top, -1);
  }
}

void TCard_ItemImage::MouseEnter() {
  Tqe_GrBasic::MouseEnter();
  // A repeated enter keeps the first start time, so it can't put the hint off.
  if (HoverRunning) return;
  HoverRunning = true;
  HoverTick = GameTickMs();
}

// Stops a hint still waiting to open and clears the handler's popup.
void TCard_ItemImage::MouseLeave() {
  Tqe_GrBasic::MouseLeave();
  HoverRunning = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

// Only grid cells have Card set, and the check for an empty cell matters: PlaceCard would match
// item 0 with an unused slot of the set.
void TCard_ItemImage::DblClick() {
  if (Card && ItemId != 0)
    if (TCard_System* window = CardSystemWindow()) window->PlaceCard(*this);
}

// ---- the window ----

TCard_System* CardSystemWindow() { return CardCell().get(); }

// Both files are parsed before the old window is closed, so a value out of range leaves that
// window as it was. A set file that can't be read still opens a window, with empty lists; the
// bonus file is read only after the set file.
void OpenCardSystem() {
  std::vector<CardSet> sets;
  std::vector<CardBonus> bonuses;
  // The size limit is the header plus 65535 records, the most a 16-bit count can name.
  if (const auto bytes = ResourceFiles().ReadWholeFile(kCardSetFile, 4 + 0xFFFF * kCardSetRecordSize)) {
    auto parsed = ParseCardSets(*bytes);
    if (!parsed) return LogError("Xvcard1.dat: a value out of range");
    sets = std::move(*parsed);
    if (const auto more = ResourceFiles().ReadWholeFile(kCardBonusFile, 4 + 0xFFFF * kCardBonusRecordSize)) {
      auto parsedBonuses = ParseCardBonuses(*more);
      if (!parsedBonuses) return LogError("Xvcard2.dat: a value out of range");
      bonuses = std::move(*parsedBonuses);
    }
  }
  TCard_System::Close();
  auto& cell = CardCell();
  cell = std::make_unique<TCard_System>(std::move(sets), std::move(bonuses));
  // The handler must know the window before ShowModal asks it for focus and modal state.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  cell->ShowModal();
}

TCard_System::TCard_System(std::vector<CardSet> sets, std::vector<CardBonus> bonuses)
    : Sets(std::move(sets)), Bonuses(std::move(bonuses)) {
  SetBounds(65, 37, 700, 500);
  Enabled = true;
  Visible = true;
  // The window's children are made once and reused: later code only refills, moves and hides them.
  // Cells holds plain pointers to them for the grid.
  for (std::size_t i = 0; i < kCardCells; ++i) {
    TCard_ItemImage& c = NewChild<TCard_ItemImage>();
    c.SetBounds(0, 0, 36, 36);
    c.Card = true;
    Cells.push_back(&c);
  }
  // The first fourteen show the selected set's cards and the last two its item rewards.
  for (std::size_t i = 0; i < FixedCells.size(); ++i) {
    TCard_ItemImage& c = NewChild<TCard_ItemImage>();
    c.SetBounds(0, 0, 36, 36);
    c.Fixed = true;
    FixedCells[i] = &c;
  }
  SetList = &TScrollListBox::Create(*this);
  SetList->SetBounds(5, 120, 288, 270);
  SetList->ListColors[4] = 0xF800;
  BonusList = &TScrollListBox::Create(*this);
  BonusList->SetBounds(301, 120, 379, 325);
  BonusList->ClickSelect = false;
  // The grid's bar and the sort button stand at the window's corner plus these figures, as
  // children: right of the grid's last column (screen x 575 against the grid's 370..572).
  GridBar = &TOds_ScrollBar::Create(*this);
  GridBar->SetBounds(Left + 445, Top + 315, 27, 70);
  GridBar->SetUpButtonBounds(static_cast<std::uint16_t>(Left + 445), static_cast<std::uint16_t>(Top + 295), 27, 20);
  GridBar->SetDownButtonBounds(static_cast<std::uint16_t>(Left + 445), static_cast<std::uint16_t>(Top + 418), 27, 20);
  GridBar->SetThumbBounds(static_cast<std::uint16_t>(Left + 445), static_cast<std::uint16_t>(Top + 315), 27, 20);
  GridBar->SetTrackPicture("scr079");
  GridBar->SetBackPicture("scr079");
  GridBar->SetThumbPicture("scr003");
  GridBar->SetUpButtonPicture("scr077");
  GridBar->SetDownButtonPicture("scr078");
  SearchEditor = &NewChild<Tqe_Editor>();
  SearchEditor->SetBounds(27, 405, 248, 34);
  SearchEditor->SetMaxLength(16);
  SearchEditor->Picture = MenuPicture("Card_Br2");
  SearchEditor->SetFontSize(0);
  SearchEditor->FontColor = 0xFFE0;
  SearchEditor->BackColor = 0;
  SearchEditor->Visible = true;
  Tqe_Button& close = lottery::AddButton(*this, MenuPicture("cls002"), Width - 30, 14, 16, 16);
  close.OnClick = [] { Close(); };
  lottery::AddButton(*this, MenuPicture("Card_b3"), 40, 445, 114, 35).OnClick = [this] { ShowSetView(); };
  lottery::AddButton(*this, MenuPicture("Card_b4"), 163, 445, 114, 35).OnClick = [this] { ShowBonusView(); };
  ClaimButton = &lottery::AddButton(*this, MenuPicture("Card_b5"), 554, 445, 126, 35);
  ClaimButton->OnClick = [this] { ClaimReward(); };
  lottery::AddButton(*this, MenuPicture("Card_b1"), 266, 405, 34, 34).OnClick = [this] { Search(); };
  SortButton = &lottery::AddButton(*this, MenuPicture("scr009"), Left + 450, Top + 280, 12, 12);
  SortButton->SetCaption("s");
  SortButton->OnClick = [this] { SortCards(); };
  // The lists are filled and the view chosen last, because ShowSetView touches the search box,
  // both lists, the grid bar and the buttons, which must all exist by then.
  ListAllSets();
  for (const CardBonus& b : Bonuses) BonusList->AddItem(CardBonusRowText(b));
  ShowSetView();
}

void TCard_System::ShowModal() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  // Focusing shows the whole window, the other view's parts with it: the view is laid out again.
  if (View == 1)
    ShowBonusView();
  else
    ShowSetView();
}

void TCard_System::Close() { lottery::FreeWindowCell(CardCell()); }

// SetPositions gives the index in Sets for each row of the list. The two must be cleared and
// filled together, or a row would stand for the wrong set.
void TCard_System::ListAllSets() {
  SetList->Clear();
  SetPositions.clear();
  for (std::size_t p = 0; p < Sets.size(); ++p) {
    SetPositions.push_back(p);
    SetList->AddItem(SetRowText(p));
  }
}

void TCard_System::ShowSetView() {
  View = 2;
  // The selected row is read before the list is rebuilt and put back if that row still exists.
  // Otherwise it becomes -1, which SelectedSet takes as the first row.
  const std::int32_t selected = SetList->ItemIndex;
  ListAllSets();
  SetList->ItemIndex = selected < static_cast<std::int32_t>(SetPositions.size()) ? selected : -1;
  SearchEditor->SetText("");
  for (TCard_ItemImage* c : Cells) c->Visible = true;
  for (std::size_t i = 0; i < 14; ++i) FixedCells[i]->Visible = false;
  FixedCells[14]->Visible = FixedCells[15]->Visible = true;
  ClaimButton->Visible = SortButton->Visible = true;
  GridBar->SetAllVisible(true);
  BonusList->SetVisible(false);
}

// The set list and the search box stay in both views; only the parts on the right change places.
void TCard_System::ShowBonusView() {
  View = 1;
  for (TCard_ItemImage* c : Cells) c->Visible = false;
  for (TCard_ItemImage* c : FixedCells) c->Visible = false;
  ClaimButton->Visible = SortButton->Visible = false;
  GridBar->SetAllVisible(false);
  BonusList->SetVisible(true);
}

std::int32_t TCard_System::CardCount(std::size_t p) const {
  return static_cast<std::int32_t>(std::count_if(Sets[p].cards.begin(), Sets[p].cards.end(), [](std::uint16_t c) { return c != 0; }));
}

// Flag numbers run from the set's position in the file: the third set (p = 2) and its fifth card
// give 2 * 16 + 5 = 37. Slots without a card are skipped.
std::int32_t TCard_System::CollectedCount(std::size_t p) const {
  std::int32_t n = 0;
  for (std::size_t j = 1; j <= 14; ++j)
    if (Sets[p].cards[j - 1] != 0 && CardFlag(static_cast<std::int64_t>(p) * 16 + static_cast<std::int64_t>(j))) ++n;
  return n;
}

// A set that lists no cards counts as well, having 0 of 0.
std::int32_t TCard_System::CompletedSets() const {
  std::int32_t n = 0;
  for (std::size_t p = 0; p < Sets.size(); ++p)
    if (CollectedCount(p) == CardCount(p)) ++n;
  return n;
}

// A complete set shows its name alone. Others have the name padded to 24 bytes, room for twelve
// double-byte characters, and then the progress, such as 3/14.
Bytes TCard_System::SetRowText(std::size_t p) const {
  const std::int32_t got = CollectedCount(p), all = CardCount(p);
  if (got == all) return Sets[p].name;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%-24s%d/%d", Sets[p].name.c_str(), got, all);
  return Bytes(buf);
}

// The area must match where PaintAndHitTest draws the completed line: 170 wide from Width - 170
// and 24 high from Top + 450.
bool TCard_System::OverCompletedLine(std::int32_t x, std::int32_t y) const {
  return View == 1 && x >= Width - 170 && x < Width && y >= Top + 450 && y < Top + 474;
}

// Any row out of range, -1 included, falls back to the first row, so the result is empty only when
// the list has no rows.
std::optional<std::size_t> TCard_System::SelectedSet() const {
  if (SetPositions.empty()) return std::nullopt;
  const std::int32_t row = SetList->ItemIndex;
  return SetPositions[row >= 0 && static_cast<std::size_t>(row) < SetPositions.size() ? static_cast<std::size_t>(row) : 0];
}

// Lists the sets that need a card whose name contains the typed text, ignoring the case of Latin
// letters. Empty text leaves the list as it is.
void TCard_System::Search() {
  const Bytes wanted = LowerAscii(SearchEditor->Text);
  if (wanted.empty()) return;
  SetList->Clear();
  SetPositions.clear();
  for (std::size_t p = 0; p < Sets.size(); ++p)
    for (std::uint16_t card : Sets[p].cards)
      if (card != 0 && LowerAscii(CardItemName(card)).find(wanted) != Bytes::npos) {
        SetPositions.push_back(p);
        SetList->AddItem(SetRowText(p));
        // Stops at the first matching card, so a set with several matches is listed once.
        break;
      }
  if (SetPositions.empty()) {
    char buf[128];
    std::snprintf(buf, sizeof buf, std::string("找不到需要%s的套组"_gbk).c_str(), SearchEditor->Text.c_str());
    AddStageNote(buf, 0);
    // With no match the full list comes back, so the player is not left with an empty one.
    ListAllSets();
  }
  SetList->ItemIndex = 0;
}

void TCard_System::ClaimReward() {
  const auto p = SelectedSet();
  if (!p) return;
  const CardSet& set = Sets[*p];
  if (set.id == 0) return;
  if (CardClaimed(set.id)) return AddStageNote("奖励已经领过了"_gbk, 0);
  // Every listed card must be filed before a request goes out. Here flags are counted from the
  // set's id: id 3 and slot 5 give (3 - 1) * 16 + 5 = 37.
  for (std::size_t j = 1; j <= 14; ++j)
    if (set.cards[j - 1] != 0 && !CardFlag((static_cast<std::int64_t>(set.id) - 1) * 16 + static_cast<std::int64_t>(j)))
      return AddStageNote("套卡尚未搜集完成"_gbk, 0);
  // The id goes low byte first: 258 is sent as 2, 1. Nothing is marked as claimed here.
  QueueCardRequest(Bytes{0x0C, 4, static_cast<char>(set.id & 0xFF), static_cast<char>(set.id >> 8)});
}

// Finds the slot of the double-clicked card in the selected set, refuses a card that doesn't
// belong or is already filed, and otherwise asks before sending.
void TCard_System::PlaceCard(const TCard_ItemImage& cell) {
  const auto p = SelectedSet();
  if (!p) return;
  const CardSet& set = Sets[*p];
  if (set.id == 0) return;
  std::size_t slot = 0;
  for (std::size_t j = 1; j <= 14; ++j)
    if (set.cards[j - 1] == cell.ItemId) slot = j;
  const Bytes card = CardItemName(cell.ItemId);
  char buf[192];
  if (slot == 0) {
    std::snprintf(buf, sizeof buf, std::string("%s不属于%s"_gbk).c_str(), card.c_str(), set.name.c_str());
    return AddStageNote(buf, 0);
  }
  if (CardFlag((static_cast<std::int64_t>(set.id) - 1) * 16 + static_cast<std::int64_t>(slot))) {
    std::snprintf(buf, sizeof buf, std::string("%s已经存在于%s中"_gbk).c_str(), card.c_str(), set.name.c_str());
    return AddStageNote(buf, 0);
  }
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  std::snprintf(buf, sizeof buf, std::string("你确定要把[%s]加入[%s]"_gbk).c_str(), card.c_str(), set.name.c_str());
  // The answer comes through a callback, so the id is copied: `set` refers into the window's own
  // list and must not be used there. The slot travels as the dialog's tag.
  const std::uint16_t id = set.id;
  ask->AskWithTag(buf, static_cast<std::int32_t>(slot), [id](bool ok, std::int32_t tag) {
    // The window may have been closed by the time the question is answered; then nothing is sent.
    if (!ok || CardSystemWindow() == nullptr) return;
    QueueCardRequest(Bytes{0x0C, 5, static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(tag)});
  });
}

void TCard_System::FillHeldCards() {
  // Cells are emptied first, so a card no longer held leaves no icon behind. SubValue stays, but
  // it is used only where ItemId is not 0.
  for (TCard_ItemImage* c : Cells) {
    c->ItemId = 0;
    c->ListIndex = -1;
  }
  std::size_t filled = 0;
  if (const Tqe_Role* role = Role()) {
    // The held cards' list: the one the item table gives the cards.
    const int number = Tqe_Role::ListOfItem(kFirstCard);
    const RoleItemList& list = role->ItemList(number != 0 ? number : 3);
    for (int i = 0; i < 300 && i < RoleItemList::kRoom && filled < Cells.size(); ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId < kFirstCard || e.ItemId > kLastCard) continue;
      // Cards are packed without gaps whatever lies between them in the role's list; ListIndex
      // keeps the place each one came from.
      TCard_ItemImage& c = *Cells[filled++];
      c.ItemId = e.ItemId;
      c.SubValue = e.SubValue;
      c.KindByte = e.Amount;
      c.ListIndex = i;
    }
  }
  HeldCards = static_cast<std::int32_t>(filled);
  // Full rows of five plus three: 12 held cards give 12 / 5 + 3 = 5.
  GridBar->SetCount(HeldCards / 5 + 3);
}

void TCard_System::SortCards() {
  std::stable_sort(Cells.begin(), Cells.end(), [](const TCard_ItemImage* a, const TCard_ItemImage* b) {
    if ((a->ItemId == 0) != (b->ItemId == 0)) return b->ItemId == 0;
    return a->ItemId > b->ItemId;
  });
}

void TCard_System::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  DrawMenuPicture(MenuPicture("Card_BG"), Left, Top, true);
  DrawMenuPicture(MenuPicture("Card_Br1"), Left + 10, Top + 10, true);
  DrawMenuPicture(MenuPicture("Card_F1"), 82, 123, true);
  DrawSmallText(90, 133, "套组名称　　　　　　　　状态"_gbk, LineLook(0xFFE0, 280));
  // Row texts are rebuilt at each paint, so a newly filed card changes the count without reopening
  // the window.
  for (std::size_t r = 0; r < SetPositions.size() && r < SetList->Items.size(); ++r) SetList->Items[r] = SetRowText(SetPositions[r]);
  if (View == 1) {
    const std::int32_t done = CompletedSets();
    for (std::size_t r = 0; r < Bonuses.size() && r < BonusList->Items.size(); ++r) {
      // Stops at the first bonus not reached, which relies on the file listing them by rising set
      // count.
      if (done < Bonuses[r].sets) break;
      BonusList->Items[r] = "[[[fontcolor=Gold]]]" + CardBonusRowText(Bonuses[r]);
    }
    DrawMenuPicture(MenuPicture("Card_F3"), 371, 123, true);
    DrawSmallText(386, 133, "完成套组"_gbk, LineLook(0xFFE0, 80));
    DrawSmallText(477, 133, "附加效果"_gbk, LineLook(0xFFE0, 80));
    DrawLargeText(Width - 170, Top + 450, Bytes("已完成套组："_gbk) + std::to_string(done) + "/" + std::to_string(Sets.size()), LineLook(0xFFE0, 170));
    if (OverCompletedLine(handler.PaintMouseX(), handler.PaintMouseY()))
      DrawSmallText(Width - 170, Top + 450, "完成套组以领取奖励成功为基准"_gbk, LineLook(0x07E0, 300, 0xF800));
  } else {
    DrawMenuPicture(MenuPicture("Card_F2"), 371, 123, true);
    DrawSmallText(391, 133, "套组介绍与内容"_gbk, LineLook(0xFFE0, 200));
    DrawMenuPicture(MenuPicture("Card_br3"), Width - 80, Top + 320, true);
    DrawSmallText(Width - 75, Top + 350, "奖　励"_gbk, LineLook(0xFFE0, 20));
    FillHeldCards();
    const std::int32_t top = GridBar->TopRow;
    // All cells are hidden before the visible twenty are placed, so those scrolled out neither
    // paint nor take the mouse.
    for (std::size_t i = 0; i < Cells.size(); ++i) Cells[i]->Visible = false;
    for (std::int32_t j = 0; j < 20; ++j) {
      const std::int32_t x = 370 + 40 * (j % 5), y = 355 + 40 * (j / 5);
      DrawMenuPictureClipped(MenuPicture("Box001"), {0, 0, 42, 42}, x, y, true);
      // With top row 2, place j = 7 shows cell 2 * 5 + 7 = 17 at x = 370 + 40 * 2 = 450, y = 355 +
      // 40 = 395. Past the last cell only the empty frame is drawn.
      const std::int64_t k = static_cast<std::int64_t>(top) * 5 + j;
      if (k < 0 || k >= static_cast<std::int64_t>(Cells.size())) continue;
      TCard_ItemImage& c = *Cells[static_cast<std::size_t>(k)];
      c.SetBounds(x, y, 36, 36);
      c.Visible = true;
    }
    if (const auto p = SelectedSet()) {
      const CardSet& set = Sets[*p];
      DrawSmallText(391, 163, set.description, LineLook(0xFFFF, 350));
      for (std::size_t j = 1; j <= 14; ++j) {
        TCard_ItemImage& slot = *FixedCells[j - 1];
        slot.ItemId = set.cards[j - 1];
        slot.Visible = slot.ItemId != 0;
        if (!slot.Visible) continue;
        // Two rows of seven: j = 9 is the second place of the second row, at x = 391 + 50 = 441
        // and y = Top + 244.
        const std::int32_t x = 391 + 50 * static_cast<std::int32_t>((j - 1) % 7), y = Top + 194 + 50 * static_cast<std::int32_t>((j - 1) / 7);
        const bool placed = CardFlag(static_cast<std::int64_t>(*p) * 16 + static_cast<std::int64_t>(j));
        DrawMenuPictureClipped(MenuPicture(placed ? "Card_R1" : "Card_R2"), {0, 0, 42, 42}, x, y, true);
        // The cell stands on its frame; a card's icon is drawn 3 right and 2 down within it.
        slot.SetBounds(x, y, 36, 36);
      }
      // These cells are set even for a reward of 0, which clears the icon of the set chosen
      // before.
      FixedCells[14]->ItemId = set.reward1;
      FixedCells[14]->SetBounds(Left + 583, Top + 321, 36, 36);
      FixedCells[15]->ItemId = set.reward2;
      FixedCells[15]->SetBounds(Left + 583, Top + 361, 36, 36);
      if (set.reward1 != 0) {
        DrawMenuPicture(MenuPicture("Box001"), Left + 581, Top + 319, true);
        DrawSmallText(Left + 623, Top + 331, "x" + std::to_string(set.count1), LineLook(0xFFE0, 60));
      }
      if (set.reward2 != 0) {
        DrawMenuPicture(MenuPicture("Box001"), Left + 581, Top + 359, true);
        DrawSmallText(Left + 623, Top + 371, "x" + std::to_string(set.count2), LineLook(0xFFE0, 60));
      }
      if (set.reward3 != 0) {
        DrawMenuPicture(MenuPicture("Box001"), Left + 581, Top + 399, true);
        DrawMenuPicture(MenuPicture("Card_ic1"), Left + 583, Top + 401, true);
        DrawSmallText(Left + 623, Top + 411, "x" + std::to_string(set.reward3), LineLook(0xFFE0, 80));
      }
    }
  }
  // The window claims the mouse before its children paint, so that a child under the mouse can
  // still claim it afterwards.
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The children paint here, using the bounds, items and visibility set above for this frame.
  Tqe_Form::PaintAndHitTest(handler);
  // The claimed mark and the ticks below come after the children, so the reward cells and the list
  // can't cover them.
  if (View == 2)
    if (const auto p = SelectedSet(); p && CardClaimed(Sets[*p].id)) DrawMenuPicture(MenuPicture("Card_R3"), Width - 30, Top + 330, true);
  const std::int32_t top = SetList->TopRow();
  // Ticks cover ten rows, 23 pixels apart: the fourth visible row gets its tick at y = 162 + 23 *
  // 3 = 231. A set without cards gets none.
  for (std::int32_t row = top; row < top + 10 && row < static_cast<std::int32_t>(SetPositions.size()); ++row) {
    const std::size_t p = SetPositions[static_cast<std::size_t>(row)];
    if (CollectedCount(p) > 0 && CollectedCount(p) == CardCount(p)) DrawMenuPicture(MenuPicture("Card_Tk"), 282, 162 + 23 * (row - top), true);
  }
}

}  // namespace xv
