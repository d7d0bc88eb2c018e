/*
 * Applies the server's dice and word lottery messages to the client's state. A start message
 * creates a table handle and switches the scene to it, and later throws are passed on to that
 * handle, or dropped when none is open. The lottery messages change the player's role directly,
 * its money, tickets and issue, and tell the player through stage notes or a chat line. Bodies
 * carry no field names, so the reads must keep the order in which the fields are sent.
 */
#include "features/minigames/dice_messages.h"

#include <string>

#include "client/qe_gameset.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "features/game_master/gm_messages.h"
#include "features/minigames/tlf_dice.h"
#include "features/minigames/tlf_multi_dice.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// Values of the first byte of message 154; HandleDiceAndLockList ignores others.
constexpr std::uint8_t kSingleDiceStart = 1, kTeamDiceStart = 3, kLockListWithReasons = 4;
constexpr std::size_t kWordLotteryNewsOption = 25;
constexpr std::uint8_t kWordLotteryChatKind = 8;
constexpr int kTicketList = 3;

// The scene switched to the dice table of the kind; the kind it left is the table's to restore.
template <typename Handle>
void OpenDiceScene(Handle& handle, std::int32_t diceKind) {
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  // Must come before the next line, which overwrites the kind being saved.
  handle.SavedSceneKind = scene->SceneKind;
  scene->SceneKind = kSceneDice;
  scene->DiceKind = diceKind;
  QueueHeadUpWindows(false);
}

}  // namespace

void HandleDiceAndLockList(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t sub = BodyCursor(body).Byte();
  // A table already open keeps the scene it will return to.
  if (sub == kSingleDiceStart && DiceHandle() == nullptr) OpenDiceScene(CreateDiceHandle(), 0);
  if (sub == kTeamDiceStart && MultiDiceHandle() == nullptr) OpenDiceScene(CreateMultiDiceHandle(), 1);
  if (sub == kLockListWithReasons) HandleLockListWithReasons(body.substr(1));
}

void HandleDiceResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Declarators are evaluated left to right, so the dice bytes are read in the order sent, and the
  // money after them.
  const std::uint8_t d1 = in.Byte(), d2 = in.Byte(), d3 = in.Byte();
  const std::uint32_t money = in.DWord();
  if (TLF_DiceHandle* handle = DiceHandle()) handle->OnResult(d1, d2, d3, money);
}

void HandleTeamDice(Tqe_StageCtrl&, std::string_view body) {
  if (TLF_MultiDiceHandle* handle = MultiDiceHandle()) handle->OnTeamDice(body);
}

void HandleWordLotteryBought(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  ItemKey ticket;
  ticket.id = in.Word();
  ticket.value = in.Word();
  ticket.sub = in.Byte();
  const std::uint32_t money = in.DWord();
  const auto issue = static_cast<std::int32_t>(in.DWord());
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The message brings the new balance, not the price, so it is assigned and not subtracted.
  role->Money = money;
  AddStageNote("您已经成功购得字花"_gbk);
  role->AddItem(ticket, ItemState::Ready);
  role->WordLotteryIssue = issue;
}

void HandleWordLotteryDraw(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t money = BodyCursor(body).DWord();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Taken before Money is overwritten, as the message holds only the new total: 1000 before and
  // 1500 now is a gain of 500. The signed 64-bit type lets a lower total come out negative and
  // count as no win; unsigned, 900 - 1000 would be a huge prize.
  const std::int64_t gain = static_cast<std::int64_t>(money) - role->Money;
  role->Money = money;
  if (gain <= 0) AddStageNote("您未中奖"_gbk);
  else AddStageNote(Bytes("本期字花开奖您共赢得"_gbk) + std::to_string(gain) + Bytes("元"_gbk));
  const RoleItemList& tickets = role->ItemList(kTicketList);
  for (int i = 0; i < tickets.Length && i < RoleItemList::kRoom; ++i)
    if (tickets.Entries[static_cast<std::size_t>(i)].ItemId == kWordLotteryTicket) role->DeleteItemAt(kTicketList, i);
}

void HandleWordLotteryNews(Tqe_StageCtrl&, std::string_view body) {
  const Tqe_GameSet* settings = GameSet();
  // The player's option switches these lines off; without settings they stay hidden too.
  if (settings == nullptr || settings->Options[kWordLotteryNewsOption] == 0) return;
  AddStageChatLine(Bytes("<字花>: "_gbk) + Bytes(body), kWordLotteryChatKind, 0, -1);
}

void RegisterDiceMessageHandlers() {
  // Message 154 also brings the lock list, so this entry serves more than the dice.
  RegisterServerMessageHandler(154, HandleDiceAndLockList);
  RegisterServerMessageHandler(155, HandleDiceResult);
  RegisterServerMessageHandler(164, HandleWordLotteryBought);
  RegisterServerMessageHandler(165, HandleWordLotteryDraw);
  RegisterServerMessageHandler(166, HandleWordLotteryNews);
  RegisterServerMessageHandler(171, HandleTeamDice);
  RegisterDiceHandle();
  RegisterMultiDiceHandle();
}

}  // namespace xv
