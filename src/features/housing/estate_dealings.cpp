/*
 * Turns the answers to land and house dealings into notices and into changes of the client's
 * state. The router calls the handler registered for a sub-code with the message body, and the
 * handler takes the fields off a BodyCursor in wire order, so a field nobody uses must still be
 * read to reach the next one. Answers that carry a balance write it to the role, the door and
 * instalment answers write to the home handle, and the two offers end in the trade form. Role,
 * home, scene and drawer are looked up anew for a message and tested for null, so a notice can
 * appear even when there is nothing to update.
 */
#include "features/housing/estate_dealings.h"

#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/permit_fri_list_form.h"
#include "features/housing/housing_world.h"
#include "messages/family_common.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// The amount is the new total and not a difference, so applying the same answer twice does no
// harm. Without a role it is dropped.
std::uint32_t SetMoney(std::uint32_t money) {
  if (Tqe_Role* role = Role()) role->Money = money;
  return money;
}

// The text of a result code, empty for a code without one.
std::string_view TextOf(std::uint8_t result, std::initializer_list<std::pair<std::uint8_t, std::string_view>> texts) {
  // The codes are compared in the order given and the first match wins. Callers pass an unlisted
  // code's empty text on to Notice as it is.
  for (const auto& [code, text] : texts)
    if (code == result) return text;
  return {};
}

// Success is 1 here, while building and selling a house report success as 0; the two conventions
// must not be mixed when a handler is copied.
void ShowParcelBought(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The map word and one more byte are read only to move on: 2 + 1 bytes put the result at offset
  // 3 and the balance at offset 4.
  in.Word();
  in.Byte();
  const std::uint8_t result = in.Byte();
  const std::uint32_t money = in.DWord();
  if (result == 1) {
    SetMoney(money);
    Notice("此空地已经被你买起来了"_gbk);
  } else {
    Notice("买地失败"_gbk);
  }
}

void ShowHouseBuilt(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  in.Bytes(2);
  const std::uint8_t result = in.Byte();
  const std::uint32_t money = in.DWord();
  // The balance is present whatever the result but is taken over only on success. On a failure the
  // role keeps the amount it had.
  if (result == 0) SetMoney(money);
  Notice(TextOf(result, {{0, "此空地已经被你建造房屋了"_gbk},
                         {1, "此空地不属于你的"_gbk},
                         {2, "此房屋款式不能在此空地建造 请注意家的种类及家的方向"_gbk},
                         {3, "你的金钱不足, 购买失败"_gbk},
                         {4, "房屋已经存在"_gbk}}));
}

void ShowHouseSold(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  const std::uint8_t result = in.Byte();
  // The three amounts are read only for result 0; for other results the body is not read beyond
  // the result byte.
  if (result == 0) {
    // Each declarator is a full expression, so the reads run left to right: both shares, then the
    // new balance. Written as arguments of one call, their order would not be fixed.
    const std::uint32_t toYou = in.DWord(), toBank = in.DWord(), money = in.DWord();
    SetMoney(money);
    Notice(JoinText("你的房屋已成功卖给系统  "_gbk, DecimalText(toYou), "两加到你身上"_gbk, DecimalText(toBank), "两加到钱庄"_gbk));
    if (const auto& close = HousingPortSet().closeHomeAttributes) close();
    return;
  }
  Notice(TextOf(result, {{1, "你不是屋主 交易失败"_gbk}, {2, "此屋出租中...... 交易失败"_gbk}}));
}

// Shared by granting and withdrawing a permission, which differ only in the texts around the name.
// A code outside 1..3 hands Notice an empty text.
void ShowNamedResult(std::string_view body, std::string_view before, std::string_view okTail, std::string_view failTail) {
  BodyCursor in(body);
  in.Word();
  const std::uint8_t result = in.Byte();
  // The name has no length byte and runs to the end of the body, so it has to be the last field
  // read.
  const Bytes name(in.Rest());
  if (result == 1)
    Notice(JoinText(before, name, okTail));
  else if (result == 2)
    Notice(JoinText(before, name, failTail));
  else if (result == 3)
    Notice("查无此人或此人不在线上"_gbk);
  else
    Notice({});
}

void ShowAuthoriseResult(Tqe_StageCtrl&, std::string_view body) {
  ShowNamedResult(body, "授权给"_gbk, "成功"_gbk, "失败(满额)"_gbk);
}

void ShowUnauthoriseResult(Tqe_StageCtrl&, std::string_view body) {
  ShowNamedResult(body, "取消授权给"_gbk, "成功"_gbk, "失败(此人未被授权)"_gbk);
}

void ShowAllUnauthorised(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor(body).Word();
  Notice("你已经取消授权给所有人"_gbk);
}

void ReadAuthorisedFriends(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  const bool organisation = in.Byte() == 1;
  // Each name is a length byte followed by that many bytes: 3, three bytes, 2, two bytes gives two
  // names. A zero length adds an empty name but still uses up its length byte, so the loop ends.
  std::vector<Bytes> names;
  while (in.Remaining() > 0) names.emplace_back(in.Bytes(in.Byte()));
  AddPermitNames(organisation, names, true);
}

// One sub-code answers both requests: 1 confirms the grant to the organisation, 2 its withdrawal.
void ShowOrgAuthoriseResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  Notice(TextOf(in.Byte(), {{1, "授权给组织成功"_gbk}, {2, "取消授权给组织成功"_gbk}}));
}

void ShowSignResult(Tqe_StageCtrl&, std::string_view body) {
  // Listed by sign kind from 1, so kind 2 reads entry 1. The limit of 6 below must change together
  // with this table, or the index runs past its end.
  static constexpr std::string_view kSigns[] = {"门派招牌"_gbk,   "武器店招牌"_gbk, "杂货店招牌"_gbk,
                                                "防具店招牌"_gbk, "木工所招牌"_gbk, "食堂招牌"_gbk};
  BodyCursor in(body);
  in.Word();
  const std::uint8_t kind = in.Byte();
  if (kind == 0)
    Notice("你的家目前没有放置招牌"_gbk);
  else if (kind <= 6)
    Notice(JoinText("招牌放置成功, 目前的招牌是"_gbk, kSigns[kind - 1]));
  else
    Notice({});
}

// The kept index of the house may be stale after a new parcel list: the house is found again by
// its floor map.
void SetHouseDoor(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  const std::uint8_t state = in.Byte();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  Tmir_homeHandle* home = HomeHandle();
  if (scene == nullptr || home == nullptr) return;
  const std::uint16_t map = scene->MapId;
  // An odd map number is taken as the first floor and an even one as the second: map 101 would set
  // Door1, map 102 Door2. This needs house maps numbered in pairs that start odd.
  const bool first = map % 2 == 1;
  for (Rmir_EmptySpace& p : home->Parcels) {
    if (p.FloorMaps[0] != map && p.FloorMaps[1] != map) continue;
    (first ? p.Door1 : p.Door2) = state;
    break;
  }
  if (state == 1 || state == 2) {
    static constexpr std::string_view kTexts[] = {"你已经把1楼房子的门打开"_gbk, "你已经把1楼房子的门关闭"_gbk,
                                                  "你已经把2楼房子的门打开"_gbk, "你已经把2楼房子的门关闭"_gbk};
    // Each floor has two texts, open before closed: state 2 on the second floor gives 2 + 2 - 1 =
    // 3, the last one. Other states are stored in the parcel without a notice and must not reach
    // this index.
    Notice(kTexts[(first ? 0 : 2) + state - 1]);
  }
  // Runs after the parcel has its new door state and before the drawer is given House.Door2; keep
  // that order.
  home->SelectHouseOfScene();
  if (TROV_KDraw* drawer = HomeMap()) drawer->DoorState = home->House.Door2;
}

// Both kinds of offer come through here, mode 0 for a rent and 1 for a land sale. During a battle
// or without a home handle the offer is dropped silently and no form opens.
void AskOffer(std::uint8_t mode, std::uint16_t map, std::uint32_t offerer, std::uint8_t parcel, std::int32_t price) {
  if (BattleExists()) return;
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  home->AnswerMode = mode;
  OpenHousingTradeForm().ShowOffer(map, offerer, parcel, price);
}

void AskRentOffer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t map = in.Word();
  const std::uint32_t tenant = in.DWord();
  const auto rent = static_cast<std::int32_t>(in.DWord());
  // A rent offer carries no parcel number, so 0 is passed for it.
  AskOffer(0, map, tenant, 0, rent);
}

void ShowRentAnswer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.DWord();
  const std::uint32_t rent = in.DWord();
  if (in.Byte() == 1) {
    // The message brings the rent alone and not a balance, so it is added. Unlike SetMoney,
    // handling the same answer twice would add it twice.
    if (Tqe_Role* role = Role()) role->Money += rent;
    Notice("租贷人已同意 此房屋已租贷成功"_gbk);
  } else {
    Notice("租贷人已拒绝 此房屋已租贷失败"_gbk);
  }
}

void ShowRentRefusal(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  Notice(TextOf(in.Byte(), {{1, "你不是屋主 无法出租此屋"_gbk},
                            {2, "此屋已经出租 无法出租此屋"_gbk},
                            {3, "屋主尚未清空家俱 无法出租此屋"_gbk},
                            {4, "屋主尚未缴清房贷 无法出租此屋"_gbk}}));
}

void ShowLoanInstalmentPaid(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  const std::uint8_t result = in.Byte();
  const std::uint8_t left = in.Byte();
  // The remaining instalments are stored before the result is looked at, so a refused payment
  // refreshes them too.
  if (Tmir_homeHandle* home = HomeHandle()) home->House.InstalmentsLeft = left;
  if (result == 0) {
    Notice(JoinText("你的房税贷已成功缴纳贷款期数剩"_gbk, DecimalText(left), "期"_gbk));
    return;
  }
  Notice(TextOf(result, {{1, "你不是屋主 交易失败"_gbk},
                         {2, "你的金钱不足, 缴税失败"_gbk},
                         {3, " 无法提前付款 交易失败"_gbk},
                         {4, "已经付清"_gbk}}));
}

void ShowTaxLoanResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  const std::uint8_t result = in.Byte();
  // Result 3 is handled apart because its text contains the current game date; that is why the
  // table below has no entry for it. Without a scene there is no date and no notice appears.
  if (result == 3) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr) return;
    // The scene's date and time fields count from zero, hence the + 1: a GameMonth of 0 is shown
    // as month 1.
    Notice(JoinText("今天日期: "_gbk, DecimalText(scene->GameYear + 1), "年"_gbk, DecimalText(scene->GameMonth + 1),
                    "月"_gbk, DecimalText(scene->GameDay + 1), "日"_gbk, DecimalText(scene->DoubleHour + 1), "时"_gbk,
                    DecimalText(scene->DoubleHourStep + 1), "刻"_gbk, " 无法提前付款 交易失败"_gbk));
    return;
  }
  Notice(TextOf(result, {{0, "你的房税贷已成功缴纳"_gbk},
                         {1, "你不是屋主 交易失败"_gbk},
                         {2, "你的金钱不足, 缴贷失败"_gbk},
                         {4, "房贷尚未缴完前 不用缴税"_gbk}}));
}

void ShowLandSold(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  in.Byte();
  const std::uint8_t result = in.Byte();
  if (result == 1) {
    // Here the balance comes before the two shares, whereas the house sale sends it last. Reusing
    // that order would show the balance as a share.
    const std::uint32_t money = in.DWord(), toYou = in.DWord(), toBank = in.DWord();
    SetMoney(money);
    Notice(JoinText("你的空地已成功卖给系统  "_gbk, DecimalText(toYou), "两加到你身上"_gbk, DecimalText(toBank), "两加到钱庄"_gbk));
  } else if (result == 2) {
    Notice("你的空地卖给系统失败"_gbk);
  } else {
    Notice({});
  }
}

void AskLandOffer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t map = in.Word();
  const std::uint8_t parcel = in.Byte();
  const std::uint32_t buyer = in.DWord();
  const auto price = static_cast<std::int32_t>(in.DWord());
  AskOffer(1, map, buyer, parcel, price);
}

void ShowLandSaleAnswer(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t buyer = in.DWord();
  const std::uint32_t money = in.DWord();
  const std::uint8_t result = in.Byte();
  // A buyer whose name is not known yields an empty name, and the notice then starts with the text
  // that follows it.
  const Bytes name = KnownPlayerName(static_cast<std::int32_t>(buyer)).value_or(Bytes());
  if (result == 1) {
    SetMoney(money);
    Notice(JoinText(name, "已同意 此空地已成功卖出"_gbk));
  } else {
    Notice(JoinText(name, "对方已拒绝 此空地卖出失败"_gbk));
  }
}

void ShowLandTaxResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Word();
  in.Byte();
  Notice(TextOf(in.Byte(), {{0, "你已成功缴纳地税"_gbk},
                            {1, "非地主 缴纳地税失败"_gbk},
                            {2, "你的金钱不足 缴纳地税失败"_gbk},
                            {3, "无法提前预缴"_gbk}}));
}

}  // namespace

// The numbers are those of the wire. Sub-codes 16, 31 and 34 of the same message belong to
// RegisterEstatePlotSubCodes and must stay free here.
void RegisterEstateDealingSubCodes(SubCodeRouter& router) {
  router.Register(1, ShowParcelBought);
  router.Register(2, ShowHouseBuilt);
  router.Register(3, ShowHouseSold);
  router.Register(4, ShowAuthoriseResult);
  router.Register(5, ShowUnauthoriseResult);
  router.Register(6, ShowAllUnauthorised);
  router.Register(7, ReadAuthorisedFriends);
  router.Register(8, ShowOrgAuthoriseResult);
  router.Register(9, ShowSignResult);
  router.Register(10, SetHouseDoor);
  router.Register(11, AskRentOffer);
  router.Register(12, ShowRentAnswer);
  router.Register(13, ShowRentRefusal);
  router.Register(14, ShowLoanInstalmentPaid);
  router.Register(15, ShowTaxLoanResult);
  router.Register(32, ShowLandSold);
  router.Register(35, AskLandOffer);
  router.Register(36, ShowLandSaleAnswer);
  router.Register(37, ShowLandTaxResult);
}

}  // namespace xv
