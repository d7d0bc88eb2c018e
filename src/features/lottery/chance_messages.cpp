/*
 * Turns the bodies of the chance games' sub-codes into notices, prize layouts and window updates.
 * RegisterChanceSubCodes ties a number to a handler, which reads its fields in wire order through
 * a BodyCursor. Prize lists are stored on the role in a locally shuffled order, so a later result
 * names a prize and its position has to be searched for there before the window's light can run. A
 * list must therefore arrive before its result; a result without a matching slot starts no run.
 */
#include "features/lottery/chance_messages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "features/lottery/dru_laba.h"
#include "features/lottery/rov_happy_poke.h"
#include "features/lottery/rov_laba.h"
#include "features/lottery/treasure_box.h"
#include "messages/activity_message.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "ui/game_clock.h"
#include "ui/weak_handle.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Sizes in bytes as the readers below consume them: a prize is 1 + 2 + 1 = 4, a ranking record
// three double words plus two name fields, 12 + 17 + 13 = 42. A change to either reader needs the
// same change here.
constexpr std::size_t kPrizeEntry = 4, kRankRecord = 42, kPokeCells = 100;
// Room for the characters alone; the length byte in front makes the fields 17 and 13 bytes long.
constexpr std::size_t kRankPlayerRoom = 16, kRankServerRoom = 12;
constexpr std::uint16_t kBoxNameItem = 37505;

// The notice of a result byte from a table (1-based unless `first` says otherwise).
void NoticeOf(std::uint8_t result, std::initializer_list<std::string_view> texts, std::uint8_t first = 1) {
  // A result outside the table stays silent. With first = 2 and three texts, 2 to 4 give a notice,
  // while 1 and 5 give none.
  if (result < first || result - first >= static_cast<int>(texts.size())) return;
  Notice(*(texts.begin() + (result - first)));
}

RolePrizeSlot ReadPrize(BodyCursor& in) {
  RolePrizeSlot slot;
  slot.Kind = in.Byte();
  slot.Item = in.Word();
  slot.Count = in.Byte();
  return slot;
}

// Entries 1..n read in order (missing ones empty), slot k taking the entry the k-th number of a
// random order names.
template <std::size_t N>
void LayOutPrizes(std::string_view body, std::array<RolePrizeSlot, N>& slots) {
  // Read into a local array first, because the shuffle needs random access to the entries. A short
  // body leaves the tail empty, and a trailing piece under four bytes is not read.
  std::array<RolePrizeSlot, N> entries{};
  BodyCursor in(body);
  for (std::size_t k = 0; k < N && in.Remaining() >= kPrizeEntry; ++k) entries[k] = ReadPrize(in);
  slots = {};
  // The order is text with two digits a number: if it starts "0317", slot 0 takes entry 3 (index
  // 2) and slot 1 takes entry 17. A number outside 1..N leaves its slot empty, as the slots were
  // cleared just before.
  const Bytes order = ShuffledNumbers(static_cast<std::uint8_t>(N), 1);
  for (std::size_t k = 0; k < N && 2 * k + 1 < order.size(); ++k) {
    const int entry = std::atoi(order.substr(2 * k, 2).c_str());
    if (entry >= 1 && static_cast<std::size_t>(entry) <= N) slots[k] = entries[static_cast<std::size_t>(entry - 1)];
  }
}

// The first slot (1-based) holding the prize, 0 for none.
template <std::size_t N>
std::uint8_t SlotOf(const std::array<RolePrizeSlot, N>& slots, const RolePrizeSlot& prize) {
  // When a prize lies on the ring twice, the first slot is the one reported. Callers take 0 as no
  // match, hence the shift to 1-based.
  const auto at = std::find(slots.begin(), slots.end(), prize);
  return at == slots.end() ? 0 : static_cast<std::uint8_t>(at - slots.begin() + 1);
}

// Without a random source, or with a pick outside the bound, the result is 0, so a caller may
// index an array of `bound` elements with it. The bound has to be at least 1.
int RandomBelow(int bound) {
  const auto& random = Ports().random;
  const int pick = random ? random(bound) : 0;
  return pick >= 0 && pick < bound ? pick : 0;
}

// A short string of the ranking: a length byte and its field; a length past the field is cut
// to it.
Bytes RankName(BodyCursor& in, std::size_t room) {
  // The whole field is consumed whatever the length byte says, which keeps the next field aligned.
  // The byte is made unsigned before the comparison, so 200 is cut to the room and cannot turn
  // negative.
  const std::string_view field = in.Bytes(room + 1);
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), room);
  return Bytes(field.substr(1, length));
}

void HandleMallResult(Tqe_StageCtrl&, std::string_view body) {
  NoticeOf(BodyCursor(body).Byte(), {"购买成功"_gbk, "剩余点数不足,或商品已售完"_gbk, "该物品已超过单日购买上限"_gbk, "尚未开放"_gbk,
                                      "商城购买人数太拥挤了，请等待"_gbk, "点数不足"_gbk, "购买失败"_gbk, "物品信息有误"_gbk});
}

void HandleSlotMachineOpen(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t result = BodyCursor(body).Byte();
  // Result 1 opens the board without a notice, so the table of refusals starts at 2.
  if (result == 1) return EnsureSlotMachineBoard().ShowModal();
  NoticeOf(result, {"点数不足"_gbk, "资格不符"_gbk, "物品种类不对"_gbk}, 2);
}

void HandleSlotMachineTarget(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t id = BodyCursor(body).Word();
  // An id of 0 is the refusal. Any other id is looked up among the role's cells, and the light
  // gets its 1-based position; an unknown id does nothing.
  if (id == 0) return Notice("点数不足"_gbk);
  TRov_Laba* board = SlotMachineBoard();
  const Tqe_Role* role = Role();
  if (board == nullptr || role == nullptr) return;
  const auto& cells = role->SlotMachineCells;
  const auto at = std::find(cells.begin(), cells.end(), id);
  if (at != cells.end()) board->StartSpin(static_cast<std::uint8_t>(at - cells.begin() + 1), FrameClock);
}

void HandleSlotMachineBet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  const std::uint8_t result = in.Byte();
  if (TRov_Laba* board = SlotMachineBoard()) board->StartBet(result, FrameClock);
}

void HandleSlotMachinePurchase(Tqe_StageCtrl&, std::string_view body) {
  NoticeOf(BodyCursor(body).Byte(), {"购买成功"_gbk, "点数不足"_gbk, "资格不符"_gbk, "物品种类不对"_gbk});
}

void HandlePokeBoardOpen(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t number = in.Word();
  const std::uint32_t key = in.DWord();
  // At most 100 cells are taken; a shorter body passes on what it has.
  const std::string_view cells = in.Bytes(std::min(in.Remaining(), kPokeCells));
  TRov_HappyPoke& board = EnsurePokeBoard();
  board.SetBoard(cells, number, key);
  board.ShowModal();
}

void HandlePokeBoardUpdate(Tqe_StageCtrl&, std::string_view body) {
  TRov_HappyPoke* board = PokeBoard();
  if (board == nullptr) return;
  BodyCursor in(body);
  in.Word();
  // An update for a board with another key is ignored and the open window stays as it is. The key
  // is checked before any count is touched.
  if (in.DWord() != board->Key) return;
  const std::uint8_t column = in.Byte(), row = in.Byte();
  const std::uint8_t blanks = in.Byte(), consolation = in.Byte(), first = in.Byte();
  // The first cell byte says whether a cell opened; a cell off the board opens nothing.
  if (column != 0) board->OpenCell(row, column);
  board->BlanksLeft = blanks;
  board->ConsolationLeft = consolation;
  board->FirstPrizesLeft = first;
}

void HandlePokeResult(Tqe_StageCtrl&, std::string_view body) {
  TRov_HappyPoke* board = PokeBoard();
  if (board == nullptr) return;
  BodyCursor in(body);
  in.Word();
  // Unlike an update, a result with a foreign key closes the board.
  if (in.DWord() != board->Key) return TRov_HappyPoke::Close();
  const std::uint8_t column = in.Byte(), row = in.Byte(), outcome = in.Byte();
  const std::uint16_t item = in.Word();
  const std::uint8_t count = in.Byte();
  // Outcomes 2 to 4 open the cell and 5, too few points, leaves it shut. Poking is allowed again
  // after each of them. The message carries the column first, while OpenCell takes the row first.
  if (outcome >= 2 && outcome <= 4) board->OpenCell(row, column);
  NoticeOf(outcome, {"铭谢惠顾.."_gbk, "安慰奖.."_gbk, "头奖.."_gbk, "点数不足"_gbk}, 2);
  board->PokeAllowed = true;
  if (item >= 1) Notice(GbkString<"获得 ">() + ItemName(item) + "*" + std::to_string(count));
}

void HandlePokeBoardClose(Tqe_StageCtrl&, std::string_view) { TRov_HappyPoke::Close(); }

void HandleOnlinePrizes(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The cells are laid out before the window is shown, so it finds the new prizes on the role.
  LayOutPrizes(body, role->OnlineLabaCells);
  TMQ_Online_Laba& machine = EnsureOnlineSlotMachine();
  machine.OnHoverCell = BoundTo(&machine, &TMQ_Online_Laba::ShowCellInfo);
  machine.Show();
}

void HandleOnlineDraw(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const RolePrizeSlot prize = ReadPrize(in);
  TMQ_Online_Laba* machine = OnlineSlotMachine();
  const Tqe_Role* role = Role();
  if (machine == nullptr || role == nullptr) return;
  if (const std::uint8_t cell = SlotOf(role->OnlineLabaCells, prize); cell != 0) machine->StartRun(cell, FrameClock);
}

void HandleBoxPrizes(Tqe_StageCtrl&, std::string_view body) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  LayOutPrizes(body, role->BoxPrizes);
  TDRU_Laba& box = EnsureTreasureBoxWindow();
  // The window may be left from the previous box. Both the state and the target must be reset,
  // since PressButton counts the box as idle only with kIdle and target 0.
  box.SpinState = TDRU_Laba::kIdle;
  box.Light.Target = 0;
  box.OnHoverSlot = BoundTo(&box, &TDRU_Laba::ShowSlotItem);
  box.TakeKeyCounts();
  box.ShowModal();
}

void HandleBoxResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  RolePrizeSlot prize = ReadPrize(in);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const bool special = role->BoxKey == kSpecialBoxItem;
  Bytes text;
  if (special) {
    // Drawn once, because the pick may be random: the text and the slot search below must speak of
    // the same item.
    prize.Item = SpecialBoxItem(prize.Item, prize.Count);
    text = GbkString<"恭喜获得">() + ItemName(prize.Item) + ItemName(kBoxNameItem) + std::to_string(prize.Count) + GbkString<"个">();
  }
  TDRU_Laba* box = TreasureBoxWindow();
  if (box == nullptr) {
    // With the window gone there is no light to run, so the special box's text is shown at once;
    // otherwise it waits in Congratulation for Close.
    if (special) Notice(text);
    return;
  }
  if (special) {
    box->Congratulation = text;
    // The ring is searched with a count of 1, after the text has taken the real one: a count of 26
    // reads as 26 in the text but is looked up as item 37510, count 1.
    prize.Count = 1;
  }
  if (const std::uint8_t slot = SlotOf(role->BoxPrizes, prize); slot != 0) box->StartRun(slot, FrameClock);
}

void HandleStakeRaised(Tqe_StageCtrl&, std::string_view) {
  if (TDRU_Laba* box = TreasureBoxWindow()) {
    // TakeKeyCounts overwrites all three counts, so the golden-key box count is put back and just
    // the silver and gold keys are refreshed.
    const std::int32_t items = box->GoldenKeyItems;
    box->TakeKeyCounts();
    box->GoldenKeyItems = items;
  }
  Notice("加码成功.."_gbk);
}

void HandleBoxRanking(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t own = in.Word();
  auto& table = ctrl.Families.BoxRanking;
  // Cleared first, so a shorter ranking leaves empty records, which the window's painting skips by
  // their empty player name.
  table = {};
  for (std::size_t k = 0; k < table.size() && in.Remaining() >= kRankRecord; ++k) {
    // A cursor of its own for the record keeps the next one on its 42-byte boundary.
    BodyCursor record(in.Bytes(kRankRecord));
    BoxRankRecord& r = table[k];
    r.First = record.DWord();
    r.Second = record.DWord();
    r.Boxes = static_cast<std::int32_t>(record.DWord());
    r.Player = RankName(record, kRankPlayerRoom);
    r.Server = RankName(record, kRankServerRoom);
  }
  bool created = false;
  TDRU_KeyKing& window = EnsureBoxRankingWindow(created);
  if (created) window.OwnCount = own;
  window.ShowRanking();
}

void HandleExchangeResult(Tqe_StageCtrl&, std::string_view body) {
  // This table starts at 0, so 0 is the success here, unlike the mall's 1.
  NoticeOf(BodyCursor(body).Byte(), {"兑换成功！"_gbk, "兑换点数不足"_gbk, "物品信息有误"_gbk}, 0);
}

}  // namespace

std::uint16_t SpecialBoxItem(std::uint16_t item, std::uint8_t count) {
  // The count selects the item and the given item matters only for counts not listed. A count of 2
  // with a pick of 1 gives 37273; a count of 3 returns the item unchanged.
  switch (count) {
    case 1: {
      constexpr std::array<std::uint16_t, 3> kOnes = {37269, 37271, 37511};
      return kOnes[static_cast<std::size_t>(RandomBelow(3))];
    }
    case 2: return static_cast<std::uint16_t>(37272 + RandomBelow(2));
    case 5: return static_cast<std::uint16_t>(37274 + RandomBelow(2));
    case 10: return 37276;
    case 26: return 37510;
    case 66: return 37270;
    default: return item;
  }
}

void RegisterChanceSubCodes(SubCodeRouter& router) {
  router.Register(95, HandleMallResult);
  router.Register(96, HandleSlotMachineOpen);
  router.Register(97, HandleSlotMachineTarget);
  router.Register(98, HandleSlotMachineBet);
  router.Register(99, HandleSlotMachinePurchase);
  router.Register(101, HandlePokeBoardOpen);
  router.Register(102, HandlePokeBoardUpdate);
  router.Register(103, HandlePokeResult);
  router.Register(104, HandlePokeBoardClose);
  router.Register(112, HandleOnlinePrizes);
  router.Register(113, HandleOnlineDraw);
  router.Register(115, HandleBoxPrizes);
  router.Register(116, HandleBoxResult);
  router.Register(119, HandleStakeRaised);
  router.Register(120, HandleBoxRanking);
  router.Register(125, HandleExchangeResult);
}

void FreeChanceWindows() {
  TRov_Laba::Close();
  TRov_Laba_Select2::Close();
  TRov_HappyPoke::Close();
  TRov_ShowBmp::Close();
  TMQ_Online_Laba::Close();
  // This Close can still queue a request or use an item, so the role has to be in place if those
  // effects are wanted.
  TDRU_Laba::Close();
  TDRU_KeyKing::Close();
}

}  // namespace xv
