// Item use of the festive, event and social items: the throwables and placed fun objects that
// arm a target cursor, the festive messages sent at once, the wedding item, the wish prompt and
// the windows of other features (greeting cards, flowers, lanterns, the quiz, pursuit and find),
// which are ports until their features are built. Registered once by RegisterFestiveItemUseRows.
#include <string>
#include <unordered_set>

#include "client/msg_sender.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "core/xv_log.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "ui/qe_editor.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "windows/item_use_services.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;
using item_use_steps::Hide;
using item_use_steps::Note;
using item_use_steps::UseThird;

// Milliseconds between two wedding messages, compared with a difference of FrameClock readings: a
// message at 10000 blocks a use at 14999 and allows one at 15000.
constexpr std::uint32_t kWeddingItemGapMs = 5000;

// May be null, so each handler here tests the result before it sends.
Tqe_MsgSender* FestiveSender() { return ListSender(); }

// A cursor file into a slot of the screen's table, shown as that kind; armed without a handler.
void ArmItemCursor(std::int32_t slot, std::string_view file, std::uint16_t cursorItem = 0) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->LoadCursorFile(slot, file);
  cursor->SetKind(slot);
  // An item of 0 means the caller has none to pass on, and the cursor keeps the ItemIndex it had.
  if (cursorItem != 0) cursor->ItemIndex = cursorItem;
  cursor->Armed = true;
}

// In a battle the use ends before anything is armed, and the inventory stays open.
UseOutcome Firework(const ItemUse& use) {
  if (BattleExists()) return UseOutcome::Done;
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->LoadCursorFile(44, "cursor\\cur46_01.ani");
    // The cursor arguments are signed 16-bit, so an id above 32767 is stored negative: 37007
    // becomes -28529. Whoever reads it back has to cast to uint16 to get the id again.
    cursor->SetCommandArgs(static_cast<std::int16_t>(use.id), static_cast<std::int16_t>(use.value), use.sub);
    // The pending action is cancelled before the new kind and Armed are set, so that whatever the
    // cancelling resets cannot undo them.
    cursor->CancelAction();
    cursor->SetKind(44);
    cursor->Armed = true;
  }
  Hide(use);
  return UseOutcome::Done;
}

// Nothing is sent for the item here; the prompt's answer goes to the fireworkText port, while the
// inventory closes without waiting for it.
UseOutcome TextFirework(const ItemUse& use) {
  if (BattleExists()) return UseOutcome::Done;
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskText("请输入烟火要产生的字(最多8个字)"_gbk, [](bool ok, const Bytes& text) {
      // The port is looked up when the player answers, so one set after the prompt opened still
      // counts. A refusal is passed on too, as ok false.
      if (const auto& answer = FestiveItemPortSet().fireworkText) answer(ok, text);
      else item_use_steps::LogMissingOnce("the text firework's answer");
    });
  Hide(use);
  return UseOutcome::Done;
}

// Both effects are optional and skipped silently when their port is unset; the use of the item
// goes ahead either way.
UseOutcome PointerFirework(const ItemUse& use) {
  const ItemUsePorts& ports = ItemUsePortSet();
  if (ports.fireworkAtPointer) ports.fireworkAtPointer();
  if (ports.flashMapView) ports.flashMapView();
  UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

// The throwables refused by the inventory's block reason, each with its own four texts.
struct Throwable {
  std::uint16_t id;
  const char* file;
  // In the order of the block reasons 1 to 4: riding, carriage, sailing, any other state.
  std::array<std::string_view, 4> refusals;
};
// Each id that a Throw row names needs an entry here; Throw does nothing but close the inventory
// for an id it cannot find.
const Throwable kThrowables[] = {
    {58107, "cursor\\cur60_02.ani",
     {"骑马不能进行雪球pk"_gbk, "坐马车不能进行雪球pk"_gbk, "航海不能进行雪球pk"_gbk, "目前状态不能进行雪球pk"_gbk}},
    {58109, "cursor\\cur63_02.ani", {"骑马不能放鞭炮"_gbk, "坐马车不能放鞭炮"_gbk, "航海不能放鞭炮"_gbk, "目前状态不能放鞭炮"_gbk}},
    {58465, "cursor\\cur68_02.ani", {"骑马不能丢水球"_gbk, "坐马车不能丢水球"_gbk, "航海不能丢水球"_gbk, "目前状态不能丢水球"_gbk}},
};

UseOutcome Throw(const ItemUse& use) {
  for (const Throwable& t : kThrowables) {
    if (t.id != use.id) continue;
    const int reason = Tqe_ItemForm::BlockReason(1);
    // Reasons count from 1 and the texts from 0, so reason 2 shows refusals[1], the carriage text.
    // A result outside 1 to 4, such as 0, arms the cursor.
    if (reason >= 1 && reason <= 4) Note(t.refusals[static_cast<std::size_t>(reason - 1)]);
    else ArmItemCursor(57, t.file);
  }
  Hide(use);
  return UseOutcome::Done;
}

// Needs an organisation first, then a scene of kind 0; the first failing test gives the one note
// shown. A missing scene controller does not refuse. Both items share a cursor file but use
// different slots, 102 for 63012 and 59 for the other, and the slot is also the cursor's kind.
UseOutcome SandCastleOrSnowman(const ItemUse& use) {
  const Tqe_Role* role = Role();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  const bool castle = use.id == 63012;
  if (role == nullptr || role->GetOrgId() == 0) Note("你不是组织成员"_gbk);
  else if (scene != nullptr && scene->SceneKind != 0) Note(castle ? "此地不能堆沙堡"_gbk : "此地不能堆雪人"_gbk);
  else ArmItemCursor(castle ? 102 : 59, "cursor\\Cur61_02.ani");
  Hide(use);
  return UseOutcome::Done;
}

// 58590 and 37380 hand their id to the cursor. The other ids of this handler share slot 56 and
// pass none, so the cursor does not learn which of them was used.
UseOutcome ItemCursorOnly(const ItemUse& use) {
  if (use.id == 58590) ArmItemCursor(70, "cursor\\cur62_02.ani", use.id);
  else if (use.id == 37380) ArmItemCursor(71, "cursor\\cur24_02.ani", use.id);
  else ArmItemCursor(56, "cursor\\Cur59_02.ani");
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome FestiveMessage(const ItemUse& use) {
  Tqe_MsgSender* sender = FestiveSender();
  // This item has a command of its own, 4 with an empty body, and returns before the map flash
  // that the others get.
  if (use.id == 40787) {
    if (sender != nullptr) sender->SendTableGameCommand(4, {});
    Hide(use);
    return UseOutcome::Done;
  }
  // The second value is the single byte sent as the body of command 3: 40917 sends a byte of 3. An
  // id added to the rows needs a pair here too, or it sends nothing.
  static constexpr std::pair<std::uint16_t, char> kKinds[] = {{40774, 1}, {31062, 2}, {40917, 3}, {58110, 4}, {31080, 5}};
  for (const auto& [id, kind] : kKinds)
    if (id == use.id && sender != nullptr) sender->SendTableGameCommand(3, std::string(1, kind));
  Hide(use);
  if (const auto& flash = ItemUsePortSet().flashMapView) flash();
  if (use.id == 40917) Note("祝端午节愉快..."_gbk);
  return UseOutcome::Done;
}

// Besides sending command 8, it leaves the item's id, value and sub value in the command form. The
// value is narrowed to signed 16 bits there, so 40000 is kept as -25536.
UseOutcome ItemMessage8(const ItemUse& use) {
  if (Tqe_MsgSender* sender = FestiveSender()) sender->SendTableGameCommand(8, item_use_steps::UseItemFields(use));
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = use.id;
  menu.RememberedItemValue = static_cast<std::int16_t>(use.value);
  menu.RememberedSubValue = use.sub;
  Hide(use);
  return UseOutcome::Done;
}

// The wedding item: one message in 5 s (the command menu's last wedding-item time, which the
// hot-key bar's use shares).
UseOutcome WeddingItem(const ItemUse& use) {
  Tqe_CommandForm& menu = CommandForm();
  // Too early a use ends silently and leaves the inventory open.
  if (FrameClock - menu.OrgRequestTime < kWeddingItemGapMs) return UseOutcome::Done;
  if (Tqe_MsgSender* sender = FestiveSender()) sender->SendWeddingItemUse(use.id, use.value, use.sub);
  // The time is taken even when there was no sender, so the gap then applies as well.
  menu.OrgRequestTime = FrameClock;
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome Wish(const ItemUse& use) {
  constexpr std::int32_t kWishBytes = 32;
  if (Tqe_TextInputForm* prompt = TextInputForm()) {
    // The limit is in bytes; a Chinese character takes two in GBK, so 32 allows 16 of them. It is
    // set before the prompt is shown.
    if (prompt->PlainEditor != nullptr) prompt->PlainEditor->SetMaxLength(kWishBytes);
    prompt->AskText("请输入你的许愿语"_gbk, [](bool ok, const Bytes& text) {
      if (const auto& answer = FestiveItemPortSet().wishText) answer(ok, text);
      else item_use_steps::LogMissingOnce("the wish's answer");
    });
  }
  Hide(use);
  return UseOutcome::Done;
}

// The windows of other features: made and opened through their ports.
UseOutcome FestiveWindow(const ItemUse& use) {
  const FestiveItemPorts& ports = FestiveItemPortSet();
  // Tested for the flowers and lanterns alone; an item already in use ends there without closing
  // the inventory.
  const bool inUse = use.state != 0;
  if (use.id >= 37309 && use.id <= 37313) {
    // On a transferred server the quiz is neither opened nor requested, and the inventory stays
    // open.
    if (const auto& moved = ItemUsePortSet().transferredServer; moved && moved()) return UseOutcome::Done;
    const Tqe_ItemForm* form = use.form;
    // The quiz opens as kind 4 when the inventory form marks item 62803 as held, otherwise, or
    // without a form, as kind 3.
    const int kind = form != nullptr && form->HoldsItem62803 != 0 ? 4 : 3;
    if (ports.openQuiz) ports.openQuiz(kind);
    else item_use_steps::LogMissingOnce("the question window");
    if (Tqe_MsgSender* sender = FestiveSender()) sender->SendRaw(std::string_view("\x31\xAF\x02", 3));
  } else if (use.id == 37125 || use.id == 58423) {
    if (BattleExists()) return Note("战斗中不能使用"_gbk), UseOutcome::Done;
    // With a card window already open the use stops here, so the item is not used a second time.
    if (ports.greetingCardOpen && ports.greetingCardOpen()) return UseOutcome::Done;
    if (ports.openGreetingCard) ports.openGreetingCard();
    else item_use_steps::LogMissingOnce("the greeting-card window");
    UseThird(use);
  } else if ((use.id >= 40304 && use.id <= 40306) || (use.id >= 58509 && use.id <= 58512)) {
    if (inUse) return UseOutcome::Done;
    // Unlike the quiz and the cards, the inventory closes before the new window opens; the early
    // return keeps the common Hide at the end from running again.
    Hide(use);
    if (ports.openFlowers) ports.openFlowers(use.id);
    else item_use_steps::LogMissingOnce("the send-flowers window");
    return UseOutcome::Done;
  } else if (use.id >= 40497 && use.id <= 40499) {
    if (inUse) return UseOutcome::Done;
    Hide(use);
    if (ports.openLantern) ports.openLantern(use.id);
    else item_use_steps::LogMissingOnce("the wish window");
    return UseOutcome::Done;
  }
  Hide(use);
  return UseOutcome::Done;
}

// A typed name goes to its answer port, logged once while that is missing.
void AskName(std::string_view prompt, std::function<void(bool, const Bytes&)> FestiveItemPorts::*answer,
             const char* what) {
  Tqe_TextInputForm* ask = TextInputForm();
  if (ask == nullptr) return;
  // The member pointer is captured rather than the port itself, so the port is read when the
  // answer comes. The text pointer is kept until then and must outlive the prompt, as the string
  // literals passed by the callers do.
  ask->AskText(prompt, [answer, what](bool ok, const Bytes& name) {
    if (const auto& port = FestiveItemPortSet().*answer) port(ok, name);
    else item_use_steps::LogMissingOnce(what);
  });
}

// The item is stored in the role's HotKeyItems before the name is asked for, because the answer
// port receives the name but not the item.
UseOutcome Pursuit(const ItemUse& use) {
  if (Tqe_Role* role = Role()) {
    role->HotKeyItems.HuntItemId = use.id;
    role->HotKeyItems.HuntItemValue = use.value;
    role->HotKeyItems.HuntItemSub = use.sub;
  }
  AskName("输入要追杀的玩家名字"_gbk, &FestiveItemPorts::pursuitName, "the pursuit's answer");
  // Clears the slot number, so the cursor does not still point at a hot-key slot from an earlier
  // use.
  if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = kNoHotKeySlot;
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome FindPlayer(const ItemUse& use) {
  // In a battle the use is handed on to the item's category step instead of ending here.
  if (BattleExists()) return UseOutcome::Category;
  CommandForm().RememberedSubValue = use.sub;
  AskName("请输入要寻找的人"_gbk, &FestiveItemPorts::findPlayerName, "the find answer");
  Hide(use);
  return UseOutcome::Done;
}

// The sect's field item: only for the sect of code 26, only on a field map (a multiple of 1000);
// the inventory closes whatever the answer.
UseOutcome SectFieldUse(const ItemUse& use) {
  constexpr int kFieldItemSect = 26;
  const Tqe_Role* role = Role();
  // The tests run in order and the first that fails gives the note. Map 12000 passes the last one,
  // 12001 does not; without a sender nothing is sent or shown.
  if (BattleExists()) {
    Note("战斗中不能使用"_gbk);
  } else if (role == nullptr || role->GetFactionId() != kFieldItemSect) {
    Note(Bytes("你不是"_gbk) + Bytes(SectName(kFieldItemSect)) + Bytes("弟子"_gbk));
  } else if (item_use_steps::OwnMap() % 1000 != 0) {
    Note("必须在野外才能使用"_gbk);
  } else if (Tqe_MsgSender* sender = FestiveSender()) {
    sender->SendCmd148(4, 0, {}, 0);
  }
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome HallTalkItem(const ItemUse& use) {
  constexpr int kItemTalkKind = 5;
  if (BattleExists()) return Note("战斗中不能使用"_gbk), UseOutcome::Done;
  const FestiveItemPorts& ports = FestiveItemPortSet();
  // An unset hallTalkOpen counts as not open. If the window is already open, the remembered sub
  // value stays as it was and the inventory just closes.
  if (!(ports.hallTalkOpen && ports.hallTalkOpen())) {
    if (ports.openHallTalk) ports.openHallTalk(kItemTalkKind);
    else item_use_steps::LogMissingOnce("the hall's talk window");
    CommandForm().RememberedSubValue = use.sub;
  }
  Hide(use);
  return UseOutcome::Done;
}

constexpr const char* kFestiveFamily = "festive and social items";

// Both ends of a range are included, so 37007 to 37011 covers five ids. Several handlers branch on
// the id again, so a new row often needs a matching case in its handler.
const ItemUseRow kFestiveRows[] = {
    {37007, 37011, Firework, kFestiveFamily},        {37013, 37015, Firework, kFestiveFamily},
    {37012, 37012, TextFirework, kFestiveFamily},    {37130, 37130, PointerFirework, kFestiveFamily},
    {58422, 58422, PointerFirework, kFestiveFamily}, {58643, 58643, PointerFirework, kFestiveFamily},
    {58107, 58107, Throw, kFestiveFamily},           {58109, 58109, Throw, kFestiveFamily},
    {58465, 58465, Throw, kFestiveFamily},           {63012, 63012, SandCastleOrSnowman, kFestiveFamily},
    {58106, 58106, SandCastleOrSnowman, kFestiveFamily}, {58590, 58590, ItemCursorOnly, kFestiveFamily},
    {37380, 37380, ItemCursorOnly, kFestiveFamily},  {40992, 40992, ItemCursorOnly, kFestiveFamily},
    {58215, 58215, ItemCursorOnly, kFestiveFamily},  {40774, 40774, FestiveMessage, kFestiveFamily},
    {31062, 31062, FestiveMessage, kFestiveFamily},  {40917, 40917, FestiveMessage, kFestiveFamily},
    {58110, 58110, FestiveMessage, kFestiveFamily},  {31080, 31080, FestiveMessage, kFestiveFamily},
    {40787, 40787, FestiveMessage, kFestiveFamily},  {37180, 37180, ItemMessage8, kFestiveFamily},
    {41014, 41014, ItemMessage8, kFestiveFamily},    {40386, 40386, WeddingItem, kFestiveFamily},
    {58108, 58108, Wish, kFestiveFamily},            {37309, 37313, FestiveWindow, kFestiveFamily},
    {37125, 37125, FestiveWindow, kFestiveFamily},   {58423, 58423, FestiveWindow, kFestiveFamily},
    {40304, 40306, FestiveWindow, kFestiveFamily},   {58509, 58512, FestiveWindow, kFestiveFamily},
    {40497, 40499, FestiveWindow, kFestiveFamily},   {48036, 48036, Pursuit, kFestiveFamily},
    {48021, 48021, FindPlayer, kFestiveFamily},      {40420, 40420, SectFieldUse, kFestiveFamily},
    {58204, 58204, HallTalkItem, kFestiveFamily},
};

}  // namespace

// One shared set, created on the first call and changed through the returned reference. Handlers
// read it at the moment of use, so ports may be filled after the rows are registered.
FestiveItemPorts& FestiveItemPortSet() {
  static FestiveItemPorts ports;
  return ports;
}

// The rows are a constant array of static lifetime, so the span stays valid for the whole run.
std::span<const ItemUseRow> FestiveItemUseRows() { return kFestiveRows; }

}  // namespace xv
