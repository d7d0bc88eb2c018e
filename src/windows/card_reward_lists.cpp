/*
 * Builds the choice lists for a prepaid card and for converting points into months, and sends the
 * player's choice to the server. A builder is registered for each sub kind; it fills the form with
 * rows and keeps the card number and password in ValueTexts[0] and [1]. A chosen row goes through
 * AskCardReward to a yes/no question, whose answer reaches ConfirmCardReward together with the
 * list's tag base. That base is needed to turn the question's tag back into a reward number. The
 * months list skips the question and sends at once.
 */
#include "windows/card_reward_lists.h"

#include <algorithm>
#include <span>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "core/gbk_text.h"
#include "screens/shared_dialogs.h"
#include "ui/weak_handle.h"
#include "windows/server_list.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kRewardListKind = 255;
constexpr std::uint8_t kMonthsListSubKind = 114;
constexpr std::uint8_t kMonthFeeCode = 0x7F;
// The term-or-points lists share one tag base; their two questions are tags 75 and 76.
constexpr std::int32_t kTermOrPointsBase = 74;
constexpr std::int32_t kTermTag = 75, kPointsTag = 76;
constexpr std::uint8_t kLongCardReward = 255;
constexpr std::size_t kShortCardNumber = 10;
constexpr std::uint16_t kRewardTitleColour = 0x001F;
constexpr std::uint16_t kRewardRowColour = 0x0841;

// The lists' texts and the frame of their question.
constexpr std::string_view kRewardHeader = "请选择要储值的方式"_gbk;
constexpr std::string_view kAskOpen = "确定选择「"_gbk, kAskClose = "」"_gbk;
constexpr std::string_view kTermReward = "畅游30天"_gbk, kPointsReward = "储值点数"_gbk;
constexpr std::string_view kTermRow = "1.『畅游30天』"_gbk, kPointsRow = "2.『储值点数』"_gbk;
constexpr std::string_view kPointsOnlyRow = "1.『储值点数』"_gbk;
constexpr std::string_view kMonthsHeader = "请选择要转的月数"_gbk;
constexpr std::string_view kOneMonthRow = "1 个月"_gbk, kThreeMonthsRow = "3 个月"_gbk;

// Each row's reward is the list's shared beginning (list 118's pack) followed by its own text.
struct RewardList {
  std::uint8_t subKind;
  // Row 1 gets the tag tagBase + 1. Ranges of different lists overlap, so a tag means something
  // only together with its base.
  std::int32_t tagBase;
  std::span<const std::string_view> rewards;
  std::string_view shared = {};
};

constexpr std::string_view kRewards104[] = {"储值点数800点"_gbk, "嬉戏岱川72天"_gbk};
constexpr std::string_view kRewards109[] = {"天王保命丹 15颗"_gbk, "记忆天书(空) 5本"_gbk};
constexpr std::string_view kRewards115[] = {"三黄宝腊丹+召唤灵符"_gbk, "典藏百宝卷"_gbk};
// Ends with a comma because the row's own text is joined straight onto it.
constexpr std::string_view kGiftPack = "记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,"_gbk;
constexpr std::string_view kRewards118[] = {"挪动时空仪 1 个"_gbk, "内力不减丹7颗"_gbk, "九转灵宝丸10颗"_gbk,
                                            "订书器5个+许愿红蛋1颗"_gbk};
constexpr std::string_view kRewards119[] = {"火枪"_gbk, "记忆天书(空)5本"_gbk};
constexpr std::string_view kRewards122[] = {"负重袋,20支替身娃娃,脱胎换骨丹"_gbk, "负重袋,20支替身娃娃,易筋洗髓丹"_gbk};
constexpr std::string_view kRewards123[] = {"悟性丹"_gbk, "福缘丹"_gbk, "机敏丹"_gbk, "定力丹"_gbk,
                                            "胆识丹"_gbk, "臂力丹"_gbk, "根骨丹"_gbk};
constexpr std::string_view kRewards124[] = {"日系护心镜"_gbk, "月系护心镜"_gbk, "星系护心镜"_gbk};
constexpr std::string_view kRewards125[] = {"订书器 7个"_gbk, "内力不减丹 30个"_gbk};
constexpr std::string_view kRewards126[] = {"聚宝盒"_gbk, "乾坤袋"_gbk, "百纳袋"_gbk, "霹雳腰包"_gbk};
constexpr std::string_view kRewards127[] = {"小孩招唤符+ 天王保命丹x10个"_gbk, "小孩招唤符+ 三黄宝腊丹x10个"_gbk,
                                            "小孩招唤符+ 内力不减丹x10个"_gbk};
constexpr std::string_view kRewards128[] = {"乾坤丹X 2 + 悟性丹"_gbk, "乾坤丹X 2 + 福缘丹"_gbk, "乾坤丹X 2 + 机敏丹"_gbk,
                                            "乾坤丹X 2 + 定力丹"_gbk, "乾坤丹X 2 + 胆识丹"_gbk, "乾坤丹X 2 + 臂力丹"_gbk,
                                            "乾坤丹X 2 + 根骨丹"_gbk};
constexpr std::string_view kRewards129[] = {"百纳袋"_gbk, "聚宝盒"_gbk, "霹雳腰包"_gbk};
constexpr std::string_view kRewards130[] = {"《天王保命丹 20颗+50点数》"_gbk, "《记忆天书(满) 10本+50点数》"_gbk};
constexpr std::string_view kRewards131[] = {"《天王保命丹 40颗+50点数》"_gbk, "《记忆天书(满) 20本+50点数》"_gbk};
constexpr std::string_view kRewards132[] = {"属性丹"_gbk, "百纳袋"_gbk, "乾坤袋"_gbk, "霹雳腰包"_gbk, "聚宝盒"_gbk, "乾坤丹"_gbk};
constexpr std::string_view kRewards136[] = {"悟性丹"_gbk, "福缘丹"_gbk, "机敏丹"_gbk, "定力丹"_gbk, "胆识丹"_gbk, "臂力丹"_gbk,
                                            "根骨丹"_gbk, "百纳袋"_gbk, "负重袋"_gbk, "乾坤袋"_gbk, "乾坤丹"_gbk};
constexpr std::string_view kRewards137[] = {"《学点金牌 20面+50点数》"_gbk, "《实战金牌 20面+50点数》"_gbk};

// The order of each rewards array is part of the protocol, since the row number is what gets sent:
// reordering the texts would ask for one reward and request another. Sub kind 133 shows the same
// rewards as 129 under its own base.
constexpr RewardList kRewardLists[] = {
    {104, 20, kRewards104}, {109, 25, kRewards109}, {115, 30, kRewards115}, {118, 40, kRewards118, kGiftPack},
    {119, 35, kRewards119}, {122, 45, kRewards122}, {123, 50, kRewards123}, {124, 60, kRewards124},
    {125, 65, kRewards125}, {126, 66, kRewards126}, {127, 67, kRewards127}, {128, 68, kRewards128},
    {129, 69, kRewards129}, {130, 70, kRewards130}, {131, 71, kRewards131}, {132, 72, kRewards132},
    {133, 73, kRewards129}, {136, 30, kRewards136}, {137, 10, kRewards137},
};

// Null marks a sub kind without fixed rewards; the callers then offer the term-or-points choice.
const RewardList* RewardListOf(std::uint8_t subKind) {
  for (const RewardList& list : kRewardLists)
    if (list.subKind == subKind) return &list;
  return nullptr;
}

// The index counts from 0 and is not checked here; AskCardReward tests the row first and passes
// row - 1.
Bytes RewardText(const RewardList& list, std::size_t index) { return Bytes(list.shared) + Bytes(list.rewards[index]); }

bool AnyEditionFlag() {
  const TForm1* form = Form1();
  if (form == nullptr) return false;
  return std::any_of(form->VariantSwitch.begin(), form->VariantSwitch.end(), [](std::uint8_t f) { return f != 0; });
}

// The card number and password ride in ValueTexts until the player answers; the password is
// wiped once sent (or refused) and neither is logged.
void WipeCardPassword(TOds_Form& form) {
  // With fewer than two texts no password was stored, and index 1 would lie past the end.
  if (form.ValueTexts.size() < 2) return;
  Bytes& password = form.ValueTexts[1];
  std::fill(password.begin(), password.end(), '\0');
  password.clear();
}

void AskReward(TOds_Form& form, std::string_view reward, std::int32_t tag, std::int32_t tagBase) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  // Without the question window no answer will ever come, so the password is dropped here instead
  // of in ConfirmCardReward.
  if (ask == nullptr) {
    WipeCardPassword(form);
    return;
  }
  const Bytes question = Bytes(kAskOpen) + Bytes(reward) + Bytes(kAskClose);
  // The answer brings back only the tag, so the base travels in the capture.
  ask->AskWithTag(question, tag, BoundTo(&form, [tagBase](TOds_Form& f, bool ok, std::int32_t answered) {
                    ConfirmCardReward(f, tagBase, ok, answered);
                  }));
}

void BuildCardRewardList(TOds_Form& form, std::uint8_t subKind, std::string_view data) {
  StartServerList(form, {280, 150, 353, 217, "amuse21", kRewardHeader, kRewardTitleColour, false, kRewardRowColour, 30});
  constexpr std::string_view kSeparator = "@#@";
  // The first separator splits the data: "12@#@34" gives the number "12" and the password "34".
  // Without one the whole text is the number and the password is empty. Two texts are pushed
  // either way, as ConfirmCardReward requires.
  const std::size_t at = data.find(kSeparator);
  form.ValueTexts.push_back(Bytes(data.substr(0, at)));
  form.ValueTexts.push_back(at == std::string_view::npos ? Bytes() : Bytes(data.substr(at + kSeparator.size())));
  if (const RewardList* list = RewardListOf(subKind)) {
    for (std::size_t k = 0; k < list->rewards.size(); ++k) form.AddLine(std::to_string(k + 1) + "." + RewardText(*list, k));
  } else if (AnyEditionFlag()) {
    form.AddLine(kPointsOnlyRow);
  } else {
    form.AddLine(kTermRow);
    form.AddLine(kPointsRow);
  }
  // The sub kind is captured by value because the row callback runs long after this builder has
  // returned.
  form.OnRowChosen = BoundTo(&form, [subKind](TOds_Form& f, std::int32_t row) { AskCardReward(f, subKind, row); });
  form.ShowList(1);
}

void BuildMonthsList(TOds_Form& form, std::string_view) {
  StartServerList(form, {290, 160, 238, 200, "add003", kMonthsHeader, kRewardRowColour, false, kRewardTitleColour, 0});
  form.AddLine(kOneMonthRow);
  form.AddLine(kThreeMonthsRow);
  form.OnRowChosen = ChooseMonthConversion;
  form.ShowList(1);
}

}  // namespace

std::int32_t CardRewardNumber(std::int32_t tagBase, std::int32_t tag, std::string_view cardNumber) {
  // The base is tested before the tag because other lists reach the same tags: row 3 of list 132
  // has tag 72 + 3 = 75, which must give 3 and not the term's number.
  if (tagBase != kTermOrPointsBase) return tag - tagBase;
  if (tag == kTermTag) return cardNumber.size() > kShortCardNumber ? kLongCardReward : 1;
  return 0;
}

void AskCardReward(TOds_Form& form, std::uint8_t subKind, std::int32_t row) {
  if (const RewardList* list = RewardListOf(subKind)) {
    // Rows count from 1. A row outside the list asks nothing and ends the attempt, so the password
    // goes too.
    if (row < 1 || static_cast<std::size_t>(row) > list->rewards.size()) return WipeCardPassword(form);
    return AskReward(form, RewardText(*list, static_cast<std::size_t>(row - 1)), row + list->tagBase, list->tagBase);
  }
  // With an edition flag the one row is the points.
  if (AnyEditionFlag() || row == 2) return AskReward(form, kPointsReward, kPointsTag, kTermOrPointsBase);
  AskReward(form, kTermReward, kTermTag, kTermOrPointsBase);
}

void ConfirmCardReward(TOds_Form& form, std::int32_t tagBase, bool ok, std::int32_t tag) {
  // The number is computed from the same ValueTexts[0] that is sent, since its length decides the
  // term's reward number. The wipe has to follow the send, which still reads the password.
  if (ok && form.ValueTexts.size() >= 2)
    if (Tqe_MsgSender* sender = ListSender())
      sender->SendCardRecharge(form.ValueTexts[0], form.ValueTexts[1], CardRewardNumber(tagBase, tag, form.ValueTexts[0]));
  WipeCardPassword(form);
}

void ChooseMonthConversion(std::int32_t row) {
  // Other rows send nothing; without this test they would count as three months below.
  if (row != 1 && row != 2) return;
  if (Tqe_MsgSender* sender = ListSender()) sender->SendCoded(kMonthFeeCode, row == 1 ? Bytes("\x02") : Bytes("\x02\x03"));
}

void RegisterCardRewardLists() {
  RegisterServerListKind(kRewardListKind, kMonthsListSubKind, BuildMonthsList);
  for (const RewardList& list : kRewardLists)
    RegisterServerListKind(kRewardListKind, list.subKind,
                           [sub = list.subKind](TOds_Form& form, std::string_view data) { BuildCardRewardList(form, sub, data); });
  // These two have no entry in kRewardLists, so the shared builder gives them the term-or-points
  // rows.
  for (const std::uint8_t sub : {std::uint8_t{134}, std::uint8_t{135}})
    RegisterServerListKind(kRewardListKind, sub, [sub](TOds_Form& form, std::string_view data) { BuildCardRewardList(form, sub, data); });
}

}  // namespace xv
