// Rows and picks of choice-list kinds 1 to 17, and what the kinds share.
#include <array>
#include <charconv>
#include <random>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/dgl_dirty_word.h"
#include "screens/qe_text_input_form.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/item_table.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "screens/qe_note_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/member_lists.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {


namespace choice_rows {

// Shared confirm step of the pick functions below. The tag handed in comes back as the answered
// number and is all the confirm function learns about the pick, so the offset each caller adds
// must match the one its confirm function takes off. Cancelling runs nothing, and without the
// dialog the pick is dropped silently.
void Ask(TOds_Form& form, std::string_view question, std::int32_t tag, Confirmation confirm) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithTag(question, tag, BoundTo(&form, [confirm](TOds_Form& f, bool ok, std::int32_t answered) {
                    if (ok) confirm(f, answered);
                  }));
}

Bytes ItemName(std::uint16_t itemId) { return Bytes(ItemRecord(itemId).name.View()); }

// Strict parse: the whole text must be one decimal number that fits 32 bits. "12" gives 12 and
// "-5" gives -5, while "", "12a", " 12" and "+12" throw RangeError, as does an overflowing value.
std::int32_t DecimalOf(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) throw RangeError("choice list: the data is not a number");
  return value;
}

Bytes Quoted(std::string_view text) { return Bytes("「"_gbk) + Bytes(text) + Bytes("」"_gbk); }

// The position counts from 0 and must lie below the list's room; an outside position or an absent
// role makes this a no-op.
void UseThirdListItem(std::int32_t position) {
  if (position < 0 || position >= RoleItemList::kRoom) return;
  if (Tqe_Role* role = Role()) role->UseItem(3, position, 0);
}

namespace {

// Result lies in 0 to n - 1. n must be at least 1, because the fallback computes n - 1 in unsigned
// arithmetic and 0 would wrap to the largest value. The local engine serves only while there is no
// scene.
std::uint32_t RandomBelow(std::uint32_t n) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) return scene->Random(n);
  static std::minstd_rand engine;
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
}

// Bounds-checked read for list data. Reading past the end throws RangeError instead of yielding a
// made-up value, and the cast to unsigned keeps bytes from 0x80 up from turning negative.
std::uint8_t ByteAt(std::string_view data, std::size_t at) {
  if (at >= data.size()) throw RangeError("choice list: the data is cut short");
  return static_cast<std::uint8_t>(data[at]);
}

// Low byte first: the bytes 0x34 0x12 give 0x1234. Both reads go through ByteAt, so a lone
// trailing byte throws.
std::uint16_t WordAt(std::string_view data, std::size_t at) {
  return static_cast<std::uint16_t>(ByteAt(data, at) | ByteAt(data, at + 1) << 8);
}

void ClearRowTexts(TOds_Form& form) { form.ClearLines(); }

// ---- kind 1 ----
constexpr std::array<std::string_view, 6> kTreasureNames = {"任督丹"_gbk, "生日祝福"_gbk, "属性提升"_gbk,
                                                            "气血涌现"_gbk, "浴火重生"_gbk, "随机财富"_gbk};
constexpr std::string_view kUnlimitedRow = "6.随机财富           不 限"_gbk;

// ---- kind 2 ----
constexpr std::array<std::string_view, 6> kPuppetGrades = {"一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk};
constexpr std::array<std::string_view, 6> kPuppetAudiences = {
    "适合实战10万玩家"_gbk, "适合实战500万玩家"_gbk, "适合实战1千万玩家"_gbk,
    "适合实战5千万玩家"_gbk, "适合实战1亿玩家"_gbk,  "适合实战1亿5千万玩家"_gbk};
// Added to the dialog tag, not to the row. Tags for this list run from 12 to 17, so row 1 gives
// 12009 + 12 = 12021 and row 6 gives 12026. Changing the tag offset in ChooseTrainingDummy would
// shift these numbers too.
constexpr std::int32_t kPuppetNpcBase = 12009;

// The grade is an index from 0 and is not checked here; callers pass 0 to 5.
Bytes PuppetName(std::size_t grade) { return Bytes(kPuppetGrades[grade]) + Bytes("级"_gbk) + Bytes("练功木偶"_gbk); }

// ---- kinds 3, 4 ----
constexpr std::array<std::uint16_t, 10> kPrizeItems = {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093};
// The row position in this list is what goes to the server, not the item id, so reordering the
// entries changes what a pick means. The same holds for the prize list above.
constexpr std::array<std::uint16_t, 2> kAwardItems = {58591, 58592};

// ---- kind 5 ----
constexpr std::array<std::string_view, 6> kWeaponCategories = {
    "制作『爪』类武器"_gbk, "制作『刀』类武器"_gbk, "制作『枪』类武器"_gbk,
    "制作『剑』类武器"_gbk, "制作『鞭』类武器"_gbk, "制作『棍』类武器"_gbk};

// ---- kind 10 ----
constexpr std::array<std::uint16_t, 18> kCrystalWeaponBases = {11521, 11621, 11721, 12521, 12621, 12721,
                                                               13521, 13621, 13721, 14521, 14621, 14721,
                                                               15521, 15621, 15721, 18521, 18621, 18721};
// Each base opens a run of ten consecutive ids: 11521 accepts 11521 to 11530 and refuses 11531.
bool CrystallisableWeapon(std::uint16_t id) {
  for (const std::uint16_t base : kCrystalWeaponBases)
    if (id >= base && id <= base + 9) return true;
  return false;
}

// ---- kind 12 ----
constexpr std::int32_t kNameChangeItem = 37750;

// ---- kind 17 ----
constexpr std::array<std::string_view, 4> kIslands = {"神龙岛"_gbk, "侠客岛"_gbk, "冰火岛"_gbk, "桃花岛"_gbk};

// Undoes the offset of 10 from ChooseTreasureReward: tag 13 sends row 3. The rows are cleared even
// when the tag is out of range and nothing was sent.
void ConfirmTreasureReward(TOds_Form& form, std::int32_t tag) {
  if (tag >= 11 && tag <= 16) Send(Request{0x9B, 0x38}.Byte(tag - 10));
  ClearRowTexts(form);
}

// Context holds the position of an item in the role's list 3, with -1 meaning there is none. The
// item is used before the battle is requested.
void ConfirmTrainingDummy(TOds_Form& form, std::int32_t tag) {
  if (tag >= 12 && tag <= 17 && form.Context != -1) {
    UseThirdListItem(form.Context);
    if (Tqe_MsgSender* sender = ListSender())
      sender->SendStartBattle(0, 1, 1, 0, 3, 0, 0, static_cast<std::uint32_t>(kPuppetNpcBase + tag), RandomBelow(99999), 0, 0);
    form.Context = 0;
  }
  ClearRowTexts(form);
}

// A character on the server's id list (message 47 sub-code 11) goes on to the award option.
bool OwnIdIsListedForPrizes() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr && Tqe_Man::IsListed(men->OwnMan->Id);
}

void ConfirmPrize(TOds_Form&, std::int32_t tag) {
  // AskPrize adds 30, so tag 33 is row 3.
  const std::int32_t row = tag - 30;
  if (row < 1 || row > static_cast<std::int32_t>(kPrizeItems.size())) return;
  // For a listed character the prize is not requested yet. The row travels as decimal text into
  // list kind 4, and ConfirmBonusPrize later sends both requests. Everyone else gets the single
  // request below.
  if (OwnIdIsListedForPrizes()) {
    try {
      OpenChoiceList(4, std::to_string(row));
    } catch (const RangeError&) {
    }
    return;
  }
  Send(Request{0x31, 0x32}.Byte(row));
}

// Second half of the two-step prize pick. Context must hold the prize row from the first list,
// since it fills the same request ConfirmPrize sends directly. That request goes first and the
// bonus option follows: prize 3 with option 2 sends 3 under 0x32, then 2 under 0x34.
void ConfirmBonusPrize(TOds_Form& form, std::int32_t tag) {
  const std::int32_t option = tag - 30;
  if (option < 1 || option > 2) return;
  Send(Request{0x31, 0x32}.Byte(form.Context));
  Send(Request{0x31, 0x34}.Byte(option));
}

void ConfirmWeaponCategory(TOds_Form&, std::int32_t tag) {
  if (tag >= 1 && tag <= static_cast<std::int32_t>(kWeaponCategories.size())) Send(Request{0x31, 0x35}.Byte(tag));
}

// The tag here is an index from 0, unlike most lists, so 1 is added back for the row check. The 3
// given to HasRow matches the three value lists read below; all three must be filled in step with
// the rows.
void ConfirmCrystalWeapon(TOds_Form& form, std::int32_t tag) {
  const std::int32_t row = tag + 1;
  if (!HasRow(form, row, 3)) return;
  const auto at = static_cast<std::size_t>(tag);
  Send(Request{0x9B, 0x3E}.Word(form.Values1[at]).Word(form.Values2[at]).Byte(form.Values3[at]));
  form.ClearLines();
}

// The tag is again an index from 0. Only the item id from Values1 is sent, which is why HasRow is
// asked for one value list.
void ConfirmVirtualItem(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  Send(Request{0x31, 0x3E}.Word(form.Values1[static_cast<std::size_t>(tag)]));
  form.ClearLines();
}

// The tag is the row itself, counted from 1. The member is looked up by name among the known
// players; a miss leaves the id at 0, and the request then carries the name instead. With an id
// found, the name is sent empty. The row is removed without waiting for a reply.
void ConfirmExpelMember(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag) || static_cast<std::size_t>(tag) > form.ValueTexts.size()) return;
  const Bytes name = form.ValueTexts[static_cast<std::size_t>(tag - 1)];
  std::uint32_t memberId = 0;
  if (const Tqe_PlayerManager* players = PlayerManager()) {
    if (const Tqe_Player* player = players->PlayerAt(players->IndexOfName(name)))
      memberId = static_cast<std::uint32_t>(player->Id);
  }
  if (memberId == 0) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->PendingPlayerName = name;
  }
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd80(memberId, memberId == 0 ? std::string_view(name) : std::string_view());
  RemoveListRow(form, tag);
}

// A new nickname or name: not empty, no control bytes, nothing the word filter knows.
bool AcceptableName(std::string_view text) {
  if (text.empty()) return false;
  // The cast matters for GBK text: where char is signed, a lead byte such as 0xB5 would be -75 and
  // count as a control byte, refusing every Chinese name.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  const DGL_DirtyWord* filter = DirtyWordFilter();
  // Without a loaded filter the name passes on the checks above alone.
  return filter == nullptr || !filter->HasDirtyWord(text);
}

void AnswerNickname(bool ok, const Bytes& text) {
  if (!ok) return;
  if (!AcceptableName(text)) {
    Notice("不正确的新外号"_gbk);
    return;
  }
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->SendNickname(text);
}

// Cancelling stays silent, while a refused name shows a notice and sends nothing. The request
// carries the item number first and the name after it.
void AnswerNewName(bool ok, const Bytes& text) {
  if (!ok) return;
  if (!AcceptableName(text)) {
    Notice("不正确的新名称"_gbk);
    return;
  }
  Send(Request{0x31, 0x3B}.Word(kNameChangeItem).Text(text));
}

// Takes off the 10 added by ChoosePrizeItem, then sends the item id stored for the row rather than
// the row number, because these rows come from the server's data and have no fixed order.
void ConfirmPokeJackpot(TOds_Form& form, std::int32_t tag) {
  const std::int32_t row = tag - 10;
  if (!HasRow(form, row, 1)) return;
  Send(Request{0x31, 0x45}.Word(form.Values1[static_cast<std::size_t>(row - 1)]));
  ClearRowTexts(form);
}

void ConfirmIsland(TOds_Form& form, std::int32_t tag) {
  const std::int32_t row = tag - 10;
  if (row >= 1 && row <= static_cast<std::int32_t>(kIslands.size())) Send(Request{0x31, 0x48}.Byte(row));
  ClearRowTexts(form);
}

}  // namespace

// Expects five byte pairs, used then total, one for each of the first five rows; fewer than ten
// bytes throws RangeError, possibly after some rows were added. The sixth row has no count and its
// lock is not touched here.
void TreasureRewardRows(TOds_Form& form, std::string_view data) {
  form.RowLocks = true;
  for (std::size_t i = 0; i < 5; ++i) {
    const std::uint8_t used = ByteAt(data, 2 * i), total = ByteAt(data, 2 * i + 1);
    const Bytes label = std::to_string(i + 1) + "." + Bytes(kTreasureNames[i]);
    // The padding lines up the counts by GBK byte width: the first name has three characters (6
    // bytes + 14 spaces), the other four-character names take 8 bytes + 12 spaces, 20 in both
    // cases.
    form.AddLine(label + std::string(i == 0 ? 14 : 12, ' ') + std::to_string(used) + "/" + std::to_string(total));
    // A row locks once its uses are spent: 2/3 stays open, 3/3 locks, and so does 0/0.
    form.RowLocked[i] = total <= used ? 1 : 0;
  }
  form.AddLine(kUnlimitedRow);
}

void TrainingPuppetRows(TOds_Form& form, std::string_view) {
  for (std::size_t i = 0; i < kPuppetGrades.size(); ++i)
    form.AddLine(PuppetName(i) + "  (" + Bytes(kPuppetAudiences[i]) + ")");
}

void PrizeRows(TOds_Form& form, std::string_view) {
  for (const std::uint16_t id : kPrizeItems) form.AddLine(ItemName(id));
}

void PrizeOptionRows(TOds_Form& form, std::string_view) {
  for (const std::uint16_t id : kAwardItems) form.AddLine(ItemName(id));
}

void AwardItemRows(TOds_Form& form, std::string_view data) { PrizeOptionRows(form, data); }

void WeaponCategoryRows(TOds_Form& form, std::string_view) {
  for (std::size_t i = 0; i < kWeaponCategories.size(); ++i)
    form.AddLine(std::to_string(i + 1) + "." + Bytes(kWeaponCategories[i]));
}

// Filters the role's list 1 down to matching weapons and stores the id and two further values for
// each. Every push belongs to the line just added, so row n reads index n - 1 later; skipping a
// push for one weapon would make later rows send another weapon's values.
void CrystalWeaponRows(TOds_Form& form, std::string_view) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleItemList& list = role->ItemList(1);
  // Length is capped by the room of the entry array, so an oversized length cannot read past it.
  for (std::int32_t i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (!CrystallisableWeapon(e.ItemId)) continue;
    const Bytes name = ItemName(e.ItemId);
    // Numbered by rows added so far, not by list position, so skipped items leave no gaps.
    form.AddLine(std::to_string(form.Rows.size() + 1) + "." + name);
    form.ValueTexts.push_back(name);
    form.Values1.push_back(e.ItemId);
    form.Values2.push_back(e.Value);
    form.Values3.push_back(e.SubValue);
  }
}

void VirtualItemRows(TOds_Form& form, std::string_view data) {
  // The fill call receives only the tab number, so the data is put on the form before it.
  form.TabData = Bytes(data);
  form.TabIndex = 1;
  form.FillExchangeTab(1);
}

// Reads records of level byte, length byte and name. A 4-byte name makes a 6-byte record. A record
// cut short ends the list quietly, keeping the rows already read, and even an empty name advances
// by 2, so the loop ends.
void ExpelMemberRows(TOds_Form& form, std::string_view data) {
  // Keeps the list up while the question is asked; ChooseMemberToExpel relies on that.
  form.CloseOnChoice = false;
  std::size_t at = 0;
  while (at + 2 <= data.size()) {
    const std::uint8_t level = ByteAt(data, at), length = ByteAt(data, at + 1);
    if (at + 2 + length > data.size()) break;
    const Bytes name(data.substr(at + 2, length));
    form.AddLine(Bytes("第"_gbk) + std::to_string(level) + Bytes("位阶"_gbk) + "  " + name);
    form.ValueTexts.push_back(name);
    at += 2 + length;
  }
}

// Each 4-byte record is an item id and a price, both low byte first; one to three leftover bytes
// are ignored. The price is only shown in the row text, and just the id is kept for the request.
void PokeJackpotRows(TOds_Form& form, std::string_view data) {
  for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
    const std::uint16_t id = WordAt(data, at), price = WordAt(data, at + 2);
    const Bytes name = ItemName(id);
    form.AddLine(std::to_string(form.Rows.size() + 1) + "." + name + " (" + Bytes("「每格」所需点数:"_gbk) +
                 std::to_string(price) + Bytes("点"_gbk) + ")");
    form.ValueTexts.push_back(name);
    form.Values1.push_back(id);
  }
}

void NameChangeRows(TOds_Form& form, std::string_view) {
  form.AddLine("1.更改外号"_gbk);
  form.AddLine("2.更改名称(需扣除游戏点数100点)"_gbk);
}

void IslandRows(TOds_Form& form, std::string_view) {
  for (const std::string_view island : kIslands) form.AddLine(island);
}

}  // namespace choice_rows


void ChooseTreasureReward(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kTreasureNames.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::kTreasureNames[static_cast<std::size_t>(row - 1)]), row + 10,
      choice_rows::ConfirmTreasureReward);
}

// The tag offset is 11 here, not 10: row 1 becomes tag 12, which both the range check in
// ConfirmTrainingDummy and the number it sends depend on.
void ChooseTrainingDummy(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kPuppetGrades.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::PuppetName(static_cast<std::size_t>(row - 1))), row + 11, choice_rows::ConfirmTrainingDummy);
}

void AskPrize(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kPrizeItems.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::ItemName(choice_rows::kPrizeItems[static_cast<std::size_t>(row - 1)])), row + 30, choice_rows::ConfirmPrize);
}

void AskBonusPrize(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kAwardItems.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::ItemName(choice_rows::kAwardItems[static_cast<std::size_t>(row - 1)])), row + 30,
      choice_rows::ConfirmBonusPrize);
}

void AskWeaponCategory(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kWeaponCategories.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + Bytes(choice_rows::kWeaponCategories[static_cast<std::size_t>(row - 1)]) + "_", row,
      choice_rows::ConfirmWeaponCategory);
}

// Passes row - 1, so row 1 has tag 0. The extra size check covers the name read from ValueTexts
// for the question.
void PickCrystalWeapon(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 3) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row - 1,
      choice_rows::ConfirmCrystalWeapon);
}

void PickVirtualItem(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  const Tqe_Role* role = Role();
  const auto itemId = static_cast<std::uint16_t>(form.Values1[static_cast<std::size_t>(row - 1)]);
  // Remaining load must cover the item's weight, and an exact fit passes: with a maximum of 100
  // and 95 carried, weight 5 is accepted and 6 refused. Without a role, both this check and the
  // item count check are skipped.
  if (role != nullptr && static_cast<std::int32_t>(role->MaxLoad()) - role->CurrentLoad() < ItemRecord(itemId).weight) {
    choice_rows::Notice("空间或负重不足"_gbk);
    return;
  }
  // The count limit applies separately from weight: 299 held items still pass, 300 do not.
  if (role != nullptr && role->HeldItemCount(false) >= 300) {
    choice_rows::Notice("空间不足"_gbk);
    return;
  }
  choice_rows::Ask(form, Bytes("确定购买"_gbk) + choice_rows::Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row - 1,
      choice_rows::ConfirmVirtualItem);
}

void ChooseMemberToExpel(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  const Bytes& name = form.ValueTexts[static_cast<std::size_t>(row - 1)];
  // Picking one's own name does nothing, not even a notice.
  if (const Tqe_Role* role = Role(); role != nullptr && role->GetName() == name) return;
  // Ask is not used because it ignores a cancelled answer, and here the list must become modal
  // again in that case too.
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  // The list stays open under the question: whatever the answer, it is the modal window again.
  ask->AskWithTag(Bytes("确定要开除"_gbk) + choice_rows::Quoted(name), row,
                  BoundTo(&form, [](TOds_Form& f, bool ok, std::int32_t tag) {
                    if (ok) choice_rows::ConfirmExpelMember(f, tag);
                    // Runs after the expulsion and only while the list is still shown, so a hidden
                    // form is not made modal.
                    if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && f.Shown) handler->SetModal(true, &f);
                  }));
}

void ChooseRename(TOds_Form&, std::int32_t row) {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  if (row == 1) {
    prompt->AskText("请输入新的外号"_gbk, choice_rows::AnswerNickname);
    return;
  }
  Tqe_StageCtrl* stage = StageCtrl();
  // Only the second row, the paid name change, is blocked in transfer mode; the nickname row
  // returned above. With no stage the mode cannot be read and the prompt opens.
  if (row != 2 || (stage != nullptr && stage->Commute().TransferMode)) return;
  prompt->AskText("确定选择「更改名称」(确认后,将扣除游戏点数100点)"_gbk, choice_rows::AnswerNewName);
}

void ChoosePrizeItem(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row + 10,
      choice_rows::ConfirmPokeJackpot);
}

void ChooseIsland(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kIslands.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::kIslands[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row + 10,
      choice_rows::ConfirmIsland);
}

// Item removal: never all of a carried item, so one of them is always kept. The amount takes at
// most three digits; the prompt's usual limit comes back with the answer.
constexpr std::int32_t kDestroyAmountChars = 3, kDestroyPromptChars = 16;

// Values1 holds the carried count and Values2 the value sent to name the item. With a count of 5
// the prompt offers 1..4; with 1 or less there is nothing to give up and only a notice appears.
void ChooseItemToDestroy(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 2)) return;
  const std::int32_t count = form.Values1[static_cast<std::size_t>(row - 1)];
  if (count <= 1) return choice_rows::Notice("身上物品数量不可小于1"_gbk);
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  // The number prompt's answer carries just the amount, so the row waits in Context until
  // DestroyItemAmount reads it.
  form.Context = row;
  const Bytes name = form.Rows[static_cast<std::size_t>(row - 1)].text;
  prompt->AskNumber(Bytes("确定选择"_gbk) + choice_rows::Quoted(name) + Bytes("？    请输入数量 1.."_gbk) + std::to_string(count - 1), 0,
                    BoundTo(&form, [](TOds_Form& f, bool ok, std::int32_t number) { DestroyItemAmount(f, ok, number); }));
  if (prompt->PlainEditor != nullptr) prompt->PlainEditor->SetMaxLength(kDestroyAmountChars);
}

void DestroyItemAmount(TOds_Form& form, bool ok, std::int32_t number) {
  // Comes before the check for a cancelled answer, since the prompt is shared and would otherwise
  // keep the short limit for its next user.
  if (Tqe_TextInputForm* prompt = TextInputForm(); prompt != nullptr && prompt->PlainEditor != nullptr)
    prompt->PlainEditor->SetMaxLength(kDestroyPromptChars);
  if (!ok) return;
  const std::int32_t row = form.Context;
  // Row and count are checked afresh, because the list may have changed while the prompt was open.
  if (!choice_rows::HasRow(form, row, 2)) return;
  const std::int32_t count = form.Values1[static_cast<std::size_t>(row - 1)];
  // Typed input may break the range shown in the prompt. With a count of 5, the amounts 0 and 5
  // are both refused, and the request is sent only for 1 to 4.
  if (number <= 0 || number > count - 1) return choice_rows::Notice("请输入正确数量"_gbk);
  choice_rows::Send(choice_rows::Request{0x31, 0x5D}.Word(form.Values2[static_cast<std::size_t>(row - 1)]).Word(number));
  form.ValueTexts.clear();
  form.Values1.clear();
  form.Values2.clear();
  form.Values3.clear();
}

}  // namespace xv
