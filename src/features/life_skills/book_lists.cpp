/*
 * Lets the player pick a manual or book from a list and sends the choice to the server.
 * OpenBookList chooses the flow by kind: binding first asks for manuals or books and then lists
 * built-in ids, while exchanging, restoring and doubling list the ids passed in. All of them share
 * one list window, so starting a list closes the one shown. Row callbacks receive just a row
 * number; the id behind it comes from BookRowItems for binding and exchanging, and from the
 * window's ItemIds for restoring and doubling.
 */
#include "features/life_skills/book_lists.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_name.h"
#include "core/net_common.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "windows/item_use_study.h"
#include "windows/server_list.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

struct BookIdRange {
  std::uint16_t first, last;
};

// Counts the ids at compile time, both ends included, because the expanded array needs its size as
// a constant: {57007, 57018} counts 12.
template <std::size_t N>
constexpr std::size_t IdsIn(const std::array<BookIdRange, N>& ranges) {
  std::size_t n = 0;
  for (const BookIdRange& r : ranges) n += static_cast<std::size_t>(r.last - r.first + 1);
  return n;
}

// Writes the ranges out in table order. Count must be what IdsIn gives for the same ranges: a
// smaller one fails to compile, a larger one leaves zeros at the end. The counter is wider than
// the ids so that a range ending at 65535 would still terminate.
template <std::size_t Count, std::size_t N>
constexpr std::array<std::uint16_t, Count> Expanded(const std::array<BookIdRange, N>& ranges) {
  std::array<std::uint16_t, Count> ids{};
  std::size_t k = 0;
  for (const BookIdRange& r : ranges)
    for (std::uint32_t id = r.first; id <= r.last; ++id) ids[k++] = static_cast<std::uint16_t>(id);
  return ids;
}

// The order is the order of the rows on screen and is not ascending: 57169 stands between 57074
// and 57075. Sorting or merging ranges would move rows.
constexpr std::array<BookIdRange, 67> kManualRanges{{
    {57001, 57001}, {57004, 57004}, {57007, 57018}, {57021, 57026}, {57040, 57040}, {57043, 57043},
    {57045, 57046}, {57048, 57049}, {57051, 57053}, {57062, 57062}, {57065, 57066}, {57068, 57069},
    {57071, 57071}, {57074, 57074}, {57169, 57169}, {57075, 57082}, {57084, 57086}, {57094, 57095},
    {57097, 57102}, {57104, 57108}, {57111, 57112}, {57114, 57117}, {57119, 57121}, {57123, 57123},
    {57170, 57172}, {57124, 57128}, {57131, 57134}, {57136, 57136}, {57138, 57138}, {57140, 57141},
    {57143, 57148}, {57150, 57150}, {57152, 57156}, {57158, 57158}, {57161, 57162}, {57164, 57165},
    {57168, 57168}, {57002, 57002}, {57005, 57006}, {57019, 57020}, {57028, 57030}, {57033, 57033},
    {57036, 57036}, {57041, 57042}, {57044, 57044}, {57047, 57047}, {57050, 57050}, {57064, 57064},
    {57067, 57067}, {57070, 57070}, {57072, 57073}, {57090, 57091}, {57173, 57173}, {57096, 57096},
    {57103, 57103}, {57109, 57110}, {57174, 57178}, {57129, 57129}, {57139, 57139}, {57142, 57142},
    {57149, 57149}, {57179, 57193}, {57151, 57151}, {57157, 57157}, {57054, 57054}, {57194, 57196},
    {57198, 57280},
}};
constexpr std::array<BookIdRange, 7> kBookRanges{{
    {49291, 49291}, {57701, 57860}, {57862, 57900}, {33553, 33557}, {33624, 33635}, {33742, 33742}, {33788, 33812},
}};
static_assert(IdsIn(kManualRanges) == 245 && IdsIn(kBookRanges) == 243);
// AddBookRows cuts a list at the size of the row table, so a table that is too small would
// silently lose the last manuals. The 243 books fit wherever the 245 manuals do.
static_assert(IdsIn(kManualRanges) <= Tmir_HighLevelSkill::kBookRows);

constexpr auto kManualIds = Expanded<IdsIn(kManualRanges)>(kManualRanges);
constexpr auto kBookIds = Expanded<IdsIn(kBookRanges)>(kBookRanges);

constexpr std::uint16_t kBindingChoice = 48024, kBookExchange = 58520, kBookRestore = 58522, kDoublingItem = 58535;
// These equal the row numbers of the binding choice (1 and 2), are stored as BindingKind and go to
// the server as the first byte of the order.
constexpr std::uint8_t kBindManuals = 1, kBindBooks = 2;
constexpr int kBindSubCode = 19;
constexpr std::uint16_t kChoiceHeaderColour = 31, kChoiceRowColour = 2113, kListHeaderColour = 2113, kListRowColour = 31;
constexpr std::size_t kLeastManualsOfBook = 5;

// The list window with the books' look: "cwugon2" at (280, 140), 295 x 326.
TOds_Form* StartBookList(std::string_view header) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return nullptr;
  // The window is shared, so a list still showing is closed before it is set up again.
  if (list->Shown) list->CloseList();
  StartServerList(*list, {280, 140, 295, 326, "cwugon2", header, kListHeaderColour, false, kListRowColour, 0});
  list->HeaderTop1 = 42;
  return list;
}

void ShowBookRows(TOds_Form& list) {
  list.ShowList(2);
  list.SetRowHeight(20);
  list.SetTextTop(58);
}

// Rows of the ids, each id kept in the advanced skills' row table.
void AddBookRows(TOds_Form& list, Tmir_HighLevelSkill& skills, std::span<const std::uint16_t> ids) {
  // Clearing the whole table first keeps ids of a longer, earlier list from answering for rows the
  // new one lacks.
  skills.BookRowItems.fill(0);
  const std::size_t n = std::min(ids.size(), skills.BookRowItems.size());
  for (std::size_t i = 0; i < n; ++i) {
    list.AddLine(ItemName(ids[i]));
    skills.BookRowItems[i] = ids[i];
  }
}

std::uint16_t BookRowItem(std::int32_t row) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Rows count from 1, so row 3 reads entry 2. A result of 0 means no item, and the callers stop
  // on it.
  if (skills == nullptr || row < 1 || static_cast<std::size_t>(row) > skills->BookRowItems.size()) return 0;
  return skills->BookRowItems[static_cast<std::size_t>(row - 1)];
}

// The first id, then the used item as the command menu remembers it: id, value, sub-value.
Bytes WithUsedItem(std::uint16_t id) {
  // The used item is read when the row is chosen, not when the list was opened. The value is cut
  // to its low 16 bits.
  const Tqe_CommandForm& menu = CommandForm();
  TNetCommon_Write body;
  body.WriteWord(id);
  body.WriteWord(menu.RememberedItemId);
  body.WriteWord(static_cast<std::uint16_t>(menu.RememberedItemValue));
  body.WriteByte(menu.RememberedSubValue);
  return body.GetBuffer();
}

void ShowBindingChoice() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  if (list->Shown) list->CloseList();
  StartServerList(*list, {300, 200, 194, 133, "add009", "请选择要装订的书类"_gbk, kChoiceHeaderColour, false,
                          kChoiceRowColour, 25});
  list->HeaderTop1 = 22;
  list->AddLine(Bytes("1.") + Bytes("秘本"_gbk));
  list->AddLine(Bytes("2.") + Bytes("宝典"_gbk));
  list->OnRowChosen = ChooseBindingKind;
  // Showing in mode 1 lays the rows out evenly; their own spacing is set after it.
  list->ShowList(1);
  list->SetRowHeight(30);
  list->SetTextTop(56);
}

void ShowExchangeList(const std::vector<std::uint16_t>& ids) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Without the skills object the list is not even started, so a window already showing stays as
  // it is.
  TOds_Form* list = skills != nullptr ? StartBookList("选 择 欲 合 定 的 宝 典"_gbk) : nullptr;
  if (list == nullptr) return;
  AddBookRows(*list, *skills, ids);
  list->OnRowChosen = ExchangeBookRow;
  ShowBookRows(*list);
}

// A list of the given items' names, each id kept by row in the window's `ItemIds`.
void ShowListedItems(std::string_view header, const std::vector<std::uint16_t>& ids, void (*chosen)(std::int32_t)) {
  TOds_Form* list = StartBookList(header);
  if (list == nullptr) return;
  // These rows are kept in the window itself and leave BookRowItems alone, so their callbacks must
  // read them through ListedItem, not BookRowItem.
  list->ItemIds.fill(0);
  const std::size_t n = std::min(ids.size(), list->ItemIds.size());
  for (std::size_t i = 0; i < n; ++i) {
    list->AddLine(ItemName(ids[i]));
    list->ItemIds[i] = ids[i];
  }
  list->OnRowChosen = chosen;
  ShowBookRows(*list);
}

// The id behind a listed row of the window's `ItemIds`, 0 past the rows.
std::uint16_t ListedItem(std::int32_t row) {
  const TOds_Form* list = OdsForm();
  // The row must exist in the list as it stands now as well as in the id table, which is longer or
  // shorter than the list independently of it.
  if (list == nullptr || row < 1 || static_cast<std::size_t>(row) > list->Rows.size() ||
      static_cast<std::size_t>(row) > list->ItemIds.size())
    return 0;
  return list->ItemIds[static_cast<std::size_t>(row - 1)];
}

}  // namespace

std::span<const std::uint16_t> BindableManualIds() { return kManualIds; }
std::span<const std::uint16_t> BindableBookIds() { return kBookIds; }

bool ManualNotBindable(std::uint16_t id) { return IsExchangeExcluded(id); }

// A result of 0 is taken by the callers as a book that no manual leads to.
std::uint16_t ManualOfBook(std::uint16_t bookId) { return TreasureBookSource(bookId); }

void OpenBookList(std::uint16_t kind, const std::vector<std::uint16_t>& ids) {
  switch (kind) {
    // The passed ids are ignored for this kind; its lists come from the built-in tables.
    case kBindingChoice: return ShowBindingChoice();
    case kBookExchange: return ShowExchangeList(ids);
    case kBookRestore: return ShowListedItems("选择欲还原的宝典或秘本"_gbk, ids, RestoreBookRow);
    // The distinct materials of the fourth list that a doubling may take.
    case kDoublingItem: return ShowListedItems("请选择加倍原料"_gbk, ids, ChooseDoublingMaterial);
    default: return;
  }
}

void ChooseBindingKind(std::int32_t row) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  // The old rows and kind are replaced before the row is checked, so after any other choice
  // BindManualRow finds no id to act on.
  skills->BookRowItems.fill(0);
  // The range check precedes the cast because row 257 would otherwise shrink to 1 and pass for
  // manuals.
  skills->BindingKind = static_cast<std::uint8_t>(row >= 0 && row <= 255 ? row : 0);
  if (row != kBindManuals && row != kBindBooks) return;
  // Reuses the window that showed the choice; StartBookList closes it first if it is still up.
  TOds_Form* list = StartBookList(row == kBindManuals ? "选 择 欲 合 定 的 秘 本"_gbk : "选 择 欲 合 定 的 宝 典"_gbk);
  if (list == nullptr) return;
  if (row == kBindManuals)
    AddBookRows(*list, *skills, kManualIds);
  else
    AddBookRows(*list, *skills, kBookIds);
  list->OnRowChosen = BindManualRow;
  ShowBookRows(*list);
}

void BindManualRow(std::int32_t row) {
  const std::uint16_t id = BookRowItem(row);
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (id == 0 || skills == nullptr) return;
  // The kind comes from the earlier choice, since the callback is the same for both lists.
  if (skills->BindingKind == kBindManuals) {
    if (ManualNotBindable(id)) return;
    // The argument runs opposite to BindingKind: manuals ask with 2 (the note speaks of 20
    // fragments), books with 1 (15 fragments). Passing BindingKind here would swap the two
    // demands.
    if (!skills->HasEnoughFragments(2)) return AddStageNote("你身上要有20本以上的残章才能换秘本"_gbk);
  } else if (skills->BindingKind == kBindBooks) {
    const std::uint16_t manual = ManualOfBook(id);
    if (manual == 0) return AddStageNote("无法合成此宝典"_gbk);
    if (!skills->HasEnoughFragments(1)) return AddStageNote("你身上要有15本以上的残章加相关秘本5本"_gbk);
    // Books also need their source manual: 4 copies bring the note, 5 let the order through.
    if (static_cast<std::size_t>(skills->CountThirdListItem(manual)) < kLeastManualsOfBook)
      return AddStageNote(Bytes("需要5本以上的["_gbk).append(ItemName(manual)).append("],才可以制作!"_gbk));
  } else {
    return;
  }
  // The order names the item to be made, not the materials: the kind as a byte, then the id
  // widened to 32 bits.
  TNetCommon_Write body;
  body.WriteByte(skills->BindingKind);
  body.WriteDWord(id);
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd163(kBindSubCode, body.GetBuffer());
}

void ExchangeBookRow(std::int32_t row) {
  const std::uint16_t id = BookRowItem(row);
  if (id == 0) return;
  // Checks just that the book has a source manual; unlike BindManualRow it counts no materials
  // before sending.
  if (ManualOfBook(id) == 0) return AddStageNote("无法合成此宝典"_gbk);
  if (Tqe_MsgSender* sender = ListSender()) sender->SendHomeCmd83(WithUsedItem(id));
}

void RestoreBookRow(std::int32_t row) {
  const std::uint16_t id = ListedItem(row);
  if (id == 0) return;
  // No check beyond a listed row: the chosen id goes out together with the used item.
  if (Tqe_MsgSender* sender = ListSender()) sender->SendHomeCmd84(WithUsedItem(id));
}

void ChooseDoublingMaterial(std::int32_t row) {
  const std::uint16_t id = ListedItem(row);
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (id == 0 || ask == nullptr) return;
  // The question shows the item's name but carries the row as its tag, which ConfirmDoubling turns
  // back into an id.
  ask->AskWithTag(Bytes("确定要加倍吗?("_gbk).append(ItemName(id)).append(")"), row, ConfirmDoubling);
}

// The row is read again on the answer: a list rebuilt meanwhile doubles nothing it no longer shows.
void ConfirmDoubling(bool ok, std::int32_t row) {
  const std::uint16_t id = ListedItem(row);
  if (!ok || id == 0) return;
  // Sends the id alone, without the used item that the exchange and restore orders add.
  if (Tqe_MsgSender* sender = ListSender()) sender->SendHomeCmd79(id);
}

// Hooks OpenBookList into the study items' port, through which that code reaches these lists; it
// has to run before a list is asked for there.
void ConnectBookLists() { StudyItemPortSet().showBookList = OpenBookList; }

}  // namespace xv
