/*
 * Shows the result of an earlier request as a notice and carries out what follows from it. A
 * sub-code first passes Ignored, then the switch handles those with a received text or a further
 * effect, and the default case takes the rest from the fixed table. Windows, handles and crafting
 * are reached through the family ports, money and items through the role.
 */
#include "messages/result_notice.h"

#include <algorithm>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kResultNoticeCode = 26;
constexpr std::uint8_t kFirstResult = 3;
constexpr std::uint8_t kLastResult = 106;
constexpr std::uint16_t kWordLotteryTicket = 40322;
constexpr int kTicketList = 3;
constexpr std::uint32_t kWeddingFee = 200;
constexpr int kChatChannelNotice = 10;
constexpr int kResultLinksOn = 1;
constexpr std::int32_t kResultNoSender = -1;

// The search takes the first match, so a sub-code should have one row; the order of the rows has
// no other meaning.
struct FixedResult {
  std::uint8_t subCode;
  std::string_view text;
};

// The results whose only effect (or whose text, where a handler below adds more) is a fixed
// notice.
constexpr FixedResult kFixedResults[] = {
    {7, "钱不够,无法发信"_gbk},
    {9, "Server空间已满,寄件失败"_gbk},
    {10, "已有驿站信件"_gbk},
    {16, "您没有任何物品"_gbk},
    {17, "托镖失败,您的钱不够"_gbk},
    {18, "托镖失败,没有这个玩家"_gbk},
    {19, "托镖失败,Server储存槽已满"_gbk},
    {20, "您的身上已经有打工物品"_gbk},
    {21, "您送错镖局了"_gbk},
    {22, "您的押金不够喔"_gbk},
    {23, "没有举荐值"_gbk},
    {24, "创立组织失败"_gbk},
    {25, "非帮主"_gbk},
    {26, "非帮众"_gbk},
    {27, "组织位阶已满"_gbk},
    {28, "钱不够"_gbk},
    {29, "不在线上"_gbk},
    {31, "订立组规成功"_gbk},
    {32, "订立组规失败"_gbk},
    {33, "本身的组织位阶不够高"_gbk},
    {34, "组织人数满额"_gbk},
    {35, "已经是其他组织的成员"_gbk},
    {36, "组织领导人不能对自己下脱离"_gbk},
    {37, "已经撤销罢免权"_gbk},
    {38, "7日内不能加入任何组织"_gbk},
    {40, "对方未开启参战开关"_gbk},
    {42, "可以学习的特殊武功已经满了"_gbk},
    {43, "无法学习"_gbk},
    {44, "此内功无特殊附属能力"_gbk},
    {46, "对方无PK值"_gbk},
    {47, "没有这个玩家"_gbk},
    {48, "条件不合无法修练内力"_gbk},
    {49, "参战人数已满"_gbk},
    {50, "导师人数满"_gbk},
    {51, "推举导师失败"_gbk},
    {52, "设定成为导师"_gbk},
    {53, "不再当导师"_gbk},
    {54, "此人目前未担任导师"_gbk},
    {55, "组织名称已经有人用过"_gbk},
    {56, "字花张数已达最大值"_gbk},
    {57, "此时刻不可买字花"_gbk},
    {59, "此期字花尚未开奖"_gbk},
    {60, "本字花摊尚在筹备中"_gbk},
    {61, "玩家救出成功，该玩家将会传送至柏云枢处"_gbk},
    {63, "掷骰中,没有办法删人"_gbk},
    {64, "没有这个组织"_gbk},
    {65, "宣战的条件不足"_gbk},
    {66, "求援的条件不足"_gbk},
    {67, "一日游戏时间只能宣战一次"_gbk},
    {69, "被宣战的组织或在战争中才能求援"_gbk},
    {70, "组织战中的宣战者不能求援"_gbk},
    {71, "已经设定求援的对象"_gbk},
    {72, "双方非同盟的组织"_gbk},
    {73, "组织帮主不在线上"_gbk},
    {74, "战争中的组织不能向其他组织要求同盟"_gbk},
    {75, "只能预约一场婚礼"_gbk},
    {76, "已婚者不能预约婚礼"_gbk},
    {77, "没有预约任何婚礼或婚礼已经结束,所以就没有礼品"_gbk},
    {78, "要有二枚结婚戒指才能预约时间"_gbk},
    {80, "喔喔...我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意"_gbk},
};

// An empty view means there is no row, and the default case tests for it before showing a notice.
std::string_view FixedText(std::uint8_t subCode) {
  for (const FixedResult& r : kFixedResults)
    if (r.subCode == subCode) return r.text;
  return {};
}

// Covers the numbers outside 3 to 106 and the gaps within. A sub-code that passes has either a
// case in HandleResultNotice or a row in the table, so a new one needs one of these and must not
// be listed here.
bool Ignored(std::uint8_t subCode) {
  return subCode < kFirstResult || subCode > kLastResult || subCode == 6 || subCode == 13 || subCode == 30 ||
         subCode == 45 || (subCode >= 81 && subCode <= 99);
}

// The escort handle freed; true when there was one.
bool FreeEscortHandle() {
  // The answer matters to sub-code 11, which turns to the post office handle only when there was
  // no escort handle.
  if (!PortSays(Ports().escortHandleExists)) return false;
  CallPort(Ports().freeEscortHandle);
  return true;
}

void StopAssistantSynthesis() {
  // Several results end a synthesis whether or not one is going on, so the stop is sent only while
  // it runs.
  if (PortSays(Ports().assistantSynthesisRunning)) CallPort(Ports().stopAssistantSynthesis);
}

void ConsignmentAccepted(std::string_view fields) {
  BodyCursor in(fields);
  const std::uint8_t count = in.Byte();
  // The braces matter: they fix the reading order from left to right, so the two words and the
  // byte come off the cursor as sent. Function arguments in parentheses would not promise that
  // order.
  const ItemKey item{in.Word(), in.Word(), in.Byte()};
  Notice("托镖成功"_gbk);
  if (Tqe_Role* role = Role()) role->RemoveItems(item, count, ItemState::Ready);
}

void DeleteExpiredTickets() {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleItemList& list = role->ItemList(kTicketList);
  for (int i = 0; i < list.Length; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    // The top bit of State is masked out before the test: 0x80 counts as 0 and the ticket is
    // deleted, 0x81 counts as 1 and it stays.
    if (e.ItemId == kWordLotteryTicket && (e.State & 0x7F) == 0) role->DeleteItemAt(kTicketList, i);
  }
}

}  // namespace

void HandleResultNotice(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  if (Ignored(subCode)) return;
  // For sub-codes that show a received text this is the text itself, without a length in front, up
  // to the end of the body.
  const std::string_view rest = body.substr(1);
  FamilyPorts& ports = Ports();
  switch (subCode) {
    case 3: Notice(Bytes("信件已成功寄给："_gbk) + Bytes(rest)); return;
    case 4: Notice(Bytes("对方信箱已满,无法寄信给："_gbk) + Bytes(rest)); return;
    case 5:
      Notice("没有新信件"_gbk);
      if (ports.setMailWaiting) ports.setMailWaiting(false);
      return;
    case 8: Notice(Bytes("寄件失败,查无以下玩家："_gbk) + Bytes(rest)); return;
    case 11:
      Notice("您送错地方了"_gbk);
      CallPort(ports.hideTalkWindow);
      // At most one of the two handles is freed for one message, the escort's first.
      if (!FreeEscortHandle()) CallPort(ports.freePostOfficeHandle);
      return;
    case 12:
      Notice("无法领取"_gbk);
      FreeEscortHandle();
      return;
    case 14: ConsignmentAccepted(rest); return;
    case 15:
      Notice("托镖失败,对方镖物满"_gbk);
      if (PortSays(ports.talkWindowVisible)) CallPort(ports.hideTalkWindow);
      FreeEscortHandle();
      return;
    case 16: case 17: case 18: case 19: case 22:
      // These share the table's texts and differ from the default case only in the clean-up that
      // follows.
      Notice(FixedText(subCode));
      CallPort(ports.hideTalkWindow);
      // Nothing waits to be received.
      if (subCode == 16 && ports.setEscortReceiveState) ports.setEscortReceiveState(2);
      FreeEscortHandle();
      return;
    case 20: case 21:
      Notice(FixedText(subCode));
      FreeEscortHandle();
      return;
    case 39:
      Notice("空间或负重不足"_gbk);
      CallPort(ports.shopSellReady);
      // Work goes on after the notice only when the role is in auto-work mode 1 and the hook is
      // set.
      if (Role() != nullptr && Role()->AutoWorkMode == 1 && ports.continueAutoWork) ports.continueAutoWork(1);
      return;
    case 41:
      Notice("等级或原料不够,无法合成"_gbk);
      CallPort(ports.stopAutoCrafting);
      StopAssistantSynthesis();
      return;
    case 58:
      Notice("字花已过期"_gbk);
      DeleteExpiredTickets();
      return;
    case 62:
      Notice("离商人太远"_gbk);
      CallPort(ports.finishSceneEffect);
      return;
    case 68:
      Notice("组织钱不够"_gbk);
      StopAssistantSynthesis();
      return;
    case 79:
      Notice("进入结婚礼堂缴交礼金200元"_gbk);
      // The fee must match the amount written in the notice. Money stops at zero and does not wrap
      // around: 500 becomes 300, while 200 or 150 becomes 0.
      if (Tqe_Role* role = Role()) role->Money = role->Money > kWeddingFee ? role->Money - kWeddingFee : 0;
      return;
    case 100: Notice(rest); return;
    case 101:
      // The flag belongs to a battle, so the result has no effect outside one.
      if (RunningBattle() != nullptr) CallPort(ports.setBattleSpecialItemFlag);
      return;
    // The only result that goes to the chat and not to a notice.
    case 102: AddStageChatLine(rest, kChatChannelNotice, kResultLinksOn, kResultNoSender); return;
    case 103: Notice("刊登失败"_gbk); return;
    case 104:
      Notice(rest);
      // A success is counted only while the assistant is synthesising, and the run goes on; 105
      // and 106 show their text the same way but stop it.
      if (PortSays(ports.assistantSynthesisRunning)) CallPort(ports.countAssistantSuccess);
      return;
    case 105: case 106:
      Notice(rest);
      StopAssistantSynthesis();
      return;
    default:
      if (const std::string_view text = FixedText(subCode); !text.empty()) Notice(text);
      return;
  }
}

void RegisterResultNoticeHandler() { RegisterServerMessageHandler(kResultNoticeCode, HandleResultNotice); }

}  // namespace xv
