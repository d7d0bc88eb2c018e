// Items whose use is a choice: treasure boxes opened with keys, the numbered choice lists, the
// bonus pages, the prize exchange list and the guardian gods.
#include <array>
#include <cstdio>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "messages/attribute_weapons.h"
#include "messages/mini_game_ports.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "windows/choice_list_table.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv::item_use_steps {

namespace {

// ---- treasure boxes and keys ----

struct KeyRow {
  std::uint16_t key;
  std::uint16_t box;
  std::string_view refusal;
  std::string_view question;  // empty: used at once
  // Passed back unchanged to the answer. It tells apart the two keys that share
  // OnAnswerClassicKey: 37158 gives 0 and 37257 gives 1.
  std::int32_t tag;
  // Called on the item form with the player's choice and the tag. It may be null only when the
  // question is empty, because then nothing is asked.
  void (Tqe_ItemForm::*answer)(bool, std::int32_t);
};

// One row per key, while a box may appear in several: 37156 opens with 37158 or 37257, and 37197
// with 37198, 37199 or 37333.
const std::array<KeyRow, 6>& KeyRows() {
  static const std::array<KeyRow, 6> rows{{
      {37158, 37156, "需有「经典秘宝」才能开启"_gbk, "确定使用「经典秘钥」开启宝箱吗？"_gbk, 0, &Tqe_ItemForm::OnAnswerClassicKey},
      {37257, 37156, "需有「经典秘宝」才能开启"_gbk, "确定使用「经典金钥」开启宝箱吗？"_gbk, 1, &Tqe_ItemForm::OnAnswerClassicKey},
      {37198, 37197, "需有「究极宝盒」才能开启"_gbk, "确定使用「究极金钥」开启宝箱吗？"_gbk, 0, &Tqe_ItemForm::OnAnswerUltimateKey},
      {37199, 37197, "需有「究极宝盒」才能开启"_gbk, "确定使用「究极银钥」开启宝箱吗？"_gbk, 0, &Tqe_ItemForm::OnAnswerUltimateKey},
      {37333, 37197, "需有「究极宝盒」才能开启"_gbk, "确定使用「黄金钥匙」开启宝箱吗？"_gbk, 0, &Tqe_ItemForm::OnAnswerGoldenKey},
      {37254, 37255, "需有「武学宝盒」才能开启"_gbk, std::string_view(), 0, nullptr},
  }};
  return rows;
}

// Finds the key's row by id, checks that the matching box is carried, then uses the key at once or
// asks first. The form is hidden on each of these paths, also after a refusal.
UseOutcome OpenBoxWithKey(const ItemUse& use) {
  for (const KeyRow& row : KeyRows()) {
    if (row.key != use.id) continue;
    const Tqe_Role* role = Role();
    // A missing own character counts as carrying no box, so the refusal is shown instead of a
    // question.
    if (role == nullptr || role->CountItem(row.box) < 1) {
      Note(row.refusal);
    } else if (row.question.empty()) {
      UseThird(use);
    } else if (Tqe_OKCancelForm* ask = OKCancelForm(); ask != nullptr && use.form != nullptr) {
      // The lambda keeps copies of the form pointer and the member pointer, since the use is gone
      // by the time the player answers. The form must still exist then.
      Tqe_ItemForm* form = use.form;
      const auto answer = row.answer;
      ask->AskWithTag(row.question, row.tag, [form, answer](bool ok, std::int32_t tag) { (form->*answer)(ok, tag); });
    }
    break;
  }
  Hide(use);
  return UseOutcome::Done;
}

// ---- the numbered choice lists ----

bool InParty() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->GetPartyId() != 0;
}

// Opens the numbered list of this kind and hides the item form unless told otherwise. The hiding
// also happens when the list could not be opened.
void OpenChoice(const ItemUse& use, std::uint8_t kind, std::string_view data, bool hide = true) {
  try {
    OpenChoiceList(kind, data);
  } catch (const RangeError&) {
    // The list stays empty and hidden; the use ends as if nothing was chosen.
  }
  if (hide) Hide(use);
}

// Picks the list kind and the text handed to it by item id: the id itself, the inventory row, or
// nothing. A refusal returns before OpenChoice, so the item form stays open for another choice.
UseOutcome ChoiceOfItem(const ItemUse& use) {
  const std::uint16_t id = use.id;
  if (IdIn(id, 28299, 28305)) {
    // Seven consecutive ids map to seven consecutive kinds: 28299 gives 37, 28301 gives 39 and
    // 28305 gives 43.
    OpenChoice(use, static_cast<std::uint8_t>(37 + (id - 28299)), std::to_string(id));
  } else if (id == 37136 || id == 37137) {
    OpenChoice(use, static_cast<std::uint8_t>(id == 37136 ? 27 : 28), std::to_string(use.row));
  } else if (IdIn(id, 37122, 37124)) {
    if (BattleExists()) return Note("战斗中不能使用此物品"_gbk), UseOutcome::Done;
    OpenChoice(use, 25, std::to_string(id));
  } else if (id == 58521) {
    if (InParty()) return Note("组队状态下不可使用此物品"_gbk), UseOutcome::Done;
    if (BattleExists()) return Note("战斗中不能使用此物品"_gbk), UseOutcome::Done;
    OpenChoice(use, 2, std::to_string(use.row));
  } else if (id == 63011) {
    OpenChoice(use, 10, {});
  } else if (id == 63036) {
    // Two values travel in one text, divided by @: sub 2 in row 14 becomes "2@14".
    OpenChoice(use, 11, std::to_string(use.sub) + "@" + std::to_string(use.row));
  } else if (id == 63534) {
    // The island chart is refused in a battle before the party is looked at.
    if (BattleExists()) return Note("战斗中不能使用此物品"_gbk), UseOutcome::Done;
    if (InParty()) return Note("组队状态下不可使用此物品"_gbk), UseOutcome::Done;
    OpenChoice(use, 17, {});
  } else if (id == 37509) {
    // The key is noted on the own character before the list opens, and the row afterwards, because
    // the list itself gets no data here that names the item.
    if (Tqe_Role* role = Role()) role->BoxKey = 37509;
    OpenChoice(use, 44, {});
    if (const auto& remember = ItemUsePortSet().keyBoxRememberRow) remember(use.row);
  } else if (id == 37116) {
    // Ends without a notice in a battle, unlike the other battle checks in this function.
    if (BattleExists()) return UseOutcome::Done;
    if (!item_use_steps::AncientWeaponInHand()) return Note("请先装备上古武器"_gbk), UseOutcome::Done;
    // The only list that leaves the item form open.
    OpenChoice(use, 24, {}, false);
  }
  return UseOutcome::Done;
}

// ---- bonus pages ----

UseOutcome BonusPage(const ItemUse& use) {
  // 58006 gives page 5 and 58116 page 6. Page 7 is the fallback, reached in the table by 58136
  // alone, so another id routed here would need its own branch.
  const int page = use.id == 58006 ? 5 : use.id == 58116 ? 6 : 7;
  const auto& exists = MiniGamePortSet().bonusExists;
  // An unset bonusExists counts as no bonus window, so the page opens. If one already exists, the
  // press only hides the item form.
  if (const auto& open = InventoryPortSet().openBonusPage; open && !(exists && exists())) open(page);
  Hide(use);
  return UseOutcome::Done;
}

// ---- guardian gods: the stage controller's two hosting entries ----

constexpr std::uint16_t kFirstGodItem = 37185;

// Refuses only when both hosting entries are taken; one with kind 0 is enough to go on. Without a
// stage controller the item is still used, but no message follows.
UseOutcome NewGuardian(const ItemUse& use) {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  // Kind 0 marks a free hosting entry, the same test the two cases below rely on.
  if (ctrl != nullptr && ctrl->Hosting[0].kind != 0 && ctrl->Hosting[1].kind != 0) {
    Note("守护神数量已达上限"_gbk);
    Hide(use);
    return UseOutcome::Done;
  }
  UseThird(use);
  if (Tqe_StageCtrl* stage = StageCtrl())
    if (Tqe_MsgSender* sender = stage->MsgSender()) sender->SendRaw(std::string_view("\x31\x8C", 2));
  Hide(use);
  return UseOutcome::Done;
}

// Looks for the hosting entry whose god belongs to this item. With no match the use goes on to the
// category step, so an item whose god is not hosted is handled there.
UseOutcome GuardianOfItem(const ItemUse& use) {
  if (BattleExists()) return Note("战斗中不能使用此物品"_gbk), UseOutcome::Done;
  const Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr) return UseOutcome::Category;
  for (int slot = 0; slot < static_cast<int>(ctrl->Hosting.size()); ++slot) {
    const Tqe_StageCtrl::HostingEntry& entry = ctrl->Hosting[static_cast<std::size_t>(slot)];
    // The kind is the item's distance from 37185: item 37188 matches kind 3, and the table's range
    // 37186 to 37191 covers kinds 1 to 6. Free entries are skipped first.
    if (entry.kind == 0 || entry.kind + kFirstGodItem != use.id) continue;
    // A non-zero end time means the hosting is still running, so only a notice appears and the
    // window stays closed.
    if (entry.endTime != 0.0) {
      Note("守护神寄祀中..."_gbk);
    } else if (const auto& open = InventoryPortSet().openGuardianWindow) {
      // The window counts entries from 1, the array from 0.
      open(slot + 1);
    }
    Hide(use);
    return UseOutcome::Done;
  }
  return UseOutcome::Category;
}

// Offers the list only when at least one god is hosted; otherwise the category step takes over.
UseOutcome GuardianChoice(const ItemUse& use) {
  const Tqe_StageCtrl* ctrl = StageCtrl();
  if (ctrl == nullptr || (ctrl->Hosting[0].kind == 0 && ctrl->Hosting[1].kind == 0)) return UseOutcome::Category;
  OpenChoice(use, 36, {});
  return UseOutcome::Done;
}

constexpr const char* kBoxFamily = "boxes and keys";
constexpr const char* kChoiceFamily = "choice lists";
constexpr const char* kGodFamily = "guardian gods";

// Each id range must agree with the case it runs, since the cases test the id again. A key added
// here without a row in KeyRows would only hide the form.
const ItemUseRow kBoxRows[] = {
    {37158, 37158, OpenBoxWithKey, kBoxFamily},  {37257, 37257, OpenBoxWithKey, kBoxFamily},
    {37198, 37199, OpenBoxWithKey, kBoxFamily},  {37333, 37333, OpenBoxWithKey, kBoxFamily},
    {37254, 37254, OpenBoxWithKey, kBoxFamily},  {28299, 28305, ChoiceOfItem, kChoiceFamily},
    {37136, 37137, ChoiceOfItem, kChoiceFamily}, {37122, 37124, ChoiceOfItem, kChoiceFamily},
    {58521, 58521, ChoiceOfItem, kChoiceFamily}, {63011, 63011, ChoiceOfItem, kChoiceFamily},
    {63036, 63036, ChoiceOfItem, kChoiceFamily}, {63534, 63534, ChoiceOfItem, kChoiceFamily},
    {37509, 37509, ChoiceOfItem, kChoiceFamily}, {37116, 37116, ChoiceOfItem, kChoiceFamily},
    {58006, 58006, BonusPage, kChoiceFamily},
    {58116, 58116, BonusPage, kChoiceFamily},    {58136, 58136, BonusPage, kChoiceFamily},
    {37162, 37162, NewGuardian, kGodFamily},     {37186, 37191, GuardianOfItem, kGodFamily},
    {37163, 37163, GuardianChoice, kGodFamily},
};

// Upper bound for reading an item's content arrays; a zero id ends the list earlier.
constexpr std::size_t kMostPrizes = 15;

}  // namespace

std::span<const ItemUseRow> BoxRows() { return kBoxRows; }

// Fills the shared list window with the prizes held in the item's own record and sends the chosen
// row to the server. The list is reset first, so lines of an earlier use do not remain.
void ListExchangePrizes(const ItemUse& use) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->ResetList();
  StartServerList(*list, {250, 80, 263, 312, "lote02", "请选择兑换物品"_gbk, 31, true, 2113, 0});
  const ItemData& record = ItemRecord(use.id);
  // The bound is tested before the array is read, so a full record of 15 prizes needs no closing
  // zero.
  for (std::size_t i = 0; i < kMostPrizes && record.contentIds[i] != 0; ++i) {
    Bytes row = ItemRecord(record.contentIds[i]).name.Text();
    row += "x" + std::to_string(record.contentCounts[i]);
    list->AddLine(row);
  }
  // Only the id is captured, by value, because the row is chosen long after this use has ended.
  const std::uint16_t id = use.id;
  list->OnRowChosen = [id](std::int32_t row) {
    Tqe_StageCtrl* ctrl = StageCtrl();
    Tqe_MsgSender* sender = ctrl != nullptr ? ctrl->MsgSender() : nullptr;
    // The row travels as a single byte, so anything outside 0 to 255 is dropped rather than cut:
    // 256 would otherwise arrive as 0.
    if (sender == nullptr || row < 0 || row > 255) return;
    Bytes message("\xA2\x33", 2);
    message += sender->WordToChars(id);
    message += static_cast<char>(row);
    sender->SendRaw(message);
  };
  // Shown first: only a scrolling list gives its scroll bar the row height.
  list->ShowList(2);
  list->SetRowHeight(21);
}

}  // namespace xv::item_use_steps
