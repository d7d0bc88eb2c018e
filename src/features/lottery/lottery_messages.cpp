/*
 * Decodes the two lottery ranges of message 151 and turns them into window changes, notices and
 * replies to the server. Each handler reads the sub-code first and then takes fields from one
 * cursor, so the order of the reads is the layout of the message. WordBallMode links requests to
 * answers: it is set to 0 for the exchange or 1 for a trade before the card counts are requested,
 * and sub-code 11 reads it to choose the window. The registration functions must run before
 * messages arrive, since the ticket and prize windows are opened through the registry.
 */
#include "features/lottery/lottery_messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/server_message_table.h"
#include "core/battle_presence.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/lottery/lf_lottery_handle.h"
#include "features/lottery/lottery_common.h"
#include "features/lottery/rov_lotto2.h"
#include "features/lottery/tb_lottery_anim.h"
#include "features/lottery/tb_num_gift_form.h"
#include "features/lottery/tb_select_num_form.h"
#include "features/lottery/word_ball_forms.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;
using lottery::Decimal;
using lottery::Note;

constexpr int kDrawOption = 82;
constexpr int kDrawChatChannel = 12;
constexpr std::int32_t kWordBallCommand = 8018;

bool OnMap(std::int32_t id) { return WorldManOfId(id) != nullptr; }

// The server sends the new balance, not a difference, so the value replaces the old one. Without a
// role it is dropped.
void SetMoney(std::uint32_t money) {
  if (Tqe_Role* role = Role()) role->SetAttribute(60, money);
}

// Throws instead of returning null, so callers can use the reference unchecked.
TB_SelectNumForm& Tickets() {
  TB_SelectNumForm* form = TB_SelectNumForm::Open();
  if (form == nullptr) throw GameError("the lottery ticket window is not registered");
  return *form;
}

TB_Num_Gift_Form& Prizes() {
  TB_Num_Gift_Form* form = TB_Num_Gift_Form::Open();
  if (form == nullptr) throw GameError("the lottery prize window is not registered");
  return *form;
}

// Copies six bytes without looking at the length, so the caller must pass at least six; the
// callers here pass groups from Whole(6).
LotteryTicket TicketOf(std::string_view six) {
  LotteryTicket t{};
  std::copy_n(six.begin(), t.size(), t.begin());
  return t;
}

void PackageResult(BodyCursor& in, std::string_view success, std::string_view failure) {
  // Called only for its effect of opening the ticket window; the result is not used.
  Tickets();
  const std::uint8_t result = in.Byte();
  if (result == 1) Note(success);
  if (result == 2) Note(failure);
  // The balance follows the result byte in success and failure alike, so it is read whatever the
  // result was.
  SetMoney(in.DWord());
}

void AnswerCardTrade(bool yes, std::int32_t partner) {
  Tqe_MsgSender* sender = lottery::Sender();
  if (sender == nullptr) return;
  sender->SendLotteryCmd5(static_cast<std::uint32_t>(partner), yes ? 1 : 0);
  if (!yes) return;
  // The mode must be 1 before the counts come back, or sub-code 11 would put them into the
  // exchange window instead of the trade window.
  WordBallMode() = 1;
  sender->SendLotteryCardRequest();
}

TB_ChangeWordForm& ShownTradeWindow() {
  // Has to be read before Open, after which a new window can't be told from an old one. Only a
  // newly opened window is shown here; one that already exists keeps its state.
  const bool absent = ChangeWordForm() == nullptr;
  TB_ChangeWordForm* trade = TB_ChangeWordForm::Open();
  if (absent) trade->ShowWindow();
  return *trade;
}

void Draw(BodyCursor& in, TB_SelectNumForm& tickets) {
  const std::uint16_t period = in.Word();
  // Seven whole numbers, or no draw to show.
  const auto numbers = in.Whole(7);
  if (!numbers) return;
  std::array<std::uint8_t, 7> drawn{};
  std::copy_n(numbers->begin(), 7, drawn.begin());
  // A draw of the current period ends its sales: the prize window is closed and the ticket window
  // hidden. This comes before the choice of display below, so it also happens when no animation is
  // played. A draw of another period leaves sales as they are.
  if (period == tickets.CurrentPeriod) {
    tickets.SalesClosed = 1;
    if (NumGiftForm() != nullptr) TB_Num_Gift_Form::Close();
    if (tickets.Visible) tickets.Hide();
  }
  const Tqe_GameSet* settings = GameSet();
  const bool drawShown = settings != nullptr && settings->Options[kDrawOption] != 0;
  // With the option off, no settings loaded or a battle running, the result goes out as text lines
  // and the animation window is not touched.
  if (!drawShown || BattleExists()) return AddDrawResultLines(period, drawn);
  TB_LotteryAnim* anim = LotteryAnim() != nullptr ? LotteryAnim() : TB_LotteryAnim::Open();
  anim->Start();
  if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryNumberQuery(period);
  anim->SetResult(period, drawn);
}

void PeriodDetail(BodyCursor& in) {
  // Opened before the detail byte is looked at, so even a detail that changes nothing needs the
  // ticket window to be registered.
  TB_SelectNumForm& tickets = Tickets();
  switch (in.Byte()) {
    case 1: tickets.CurrentPeriod = in.Word(); return;
    case 2:
      AddStageChatLine(GbkString<"乐透讯息:第">() + Decimal(in.Word()) + GbkString<"期乐透彩即将开奖">(), kDrawChatChannel, 1, -1);
      return;
    case 4: return Draw(in, tickets);
    case 5: {
      const std::uint8_t drawn = in.Byte();
      // Only 0 and 1 are taken; another value leaves the sales state as it was.
      if (drawn <= 1) tickets.SalesClosed = drawn;
      return;
    }
    default:
      // Detail 3 (one number of a draw in progress) changes nothing here.
      return;
  }
}

}  // namespace

void HandleLotteryCardMessage(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint8_t subCode = in.Byte();
  switch (subCode) {
    case 11: {
      const std::string_view records = in.Rest();
      // The mode is read when the answer arrives, not when it was requested, so the latest choice
      // decides which window gets the counts.
      if (WordBallMode() == 0) {
        TB_ChangeGiftForm* gift = TB_ChangeGiftForm::Open();
        gift->SetHeldCounts(records);
        gift->ShowWindow();
      } else if (WordBallMode() == 1) {
        TB_ChangeWordForm* trade = TB_ChangeWordForm::Open();
        trade->SetHeldCounts(records);
        trade->ShowWindow();
      }
      return;
    }
    case 12: {
      const std::uint8_t result = in.Byte();
      // Returns before the card byte is read, so a failure message need not carry one.
      if (result == 2) return Note("彩球卡储值失败"_gbk);
      if (result != 1) return;
      TB_ChangeGiftForm* gift = TB_ChangeGiftForm::Open();
      const std::uint8_t card = in.Byte();
      // Cards 1 to 17 map to indexes 0 to 16, so card 5 adds to index 4. Card 18 has no index of
      // its own and opens the word chooser instead.
      if (card >= 1 && card <= 17) gift->AddDepositedWord(card - 1);
      if (card == 18) TB_ChooseWordForm::Open();
      return;
    }
    case 14: {
      const std::uint8_t result = in.Byte();
      if (result == 1) Note("兑奖成功"_gbk);
      if (result == 2) Note("兑奖失败"_gbk);
      return;
    }
    case 15: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      const Tqe_Man* man = WorldManOfId(id);
      Tqe_OKCancelForm* ask = OKCancelForm();
      // The question needs the asker's name, so someone not on the map gets no dialog. The
      // callback receives the id as its tag and never holds `man`, who may be gone by the time the
      // player answers.
      if (man == nullptr || ask == nullptr) return;
      ask->AskWithTag(man->GetName() + GbkString<"想与你换彩球卡，是否同意？">(), id, [](bool yes, std::int32_t tag) { AnswerCardTrade(yes, tag); });
      return;
    }
    case 16: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      const std::uint8_t result = in.Byte();
      // An agreed trade opens even when the partner has left the map (his name stays empty);
      // a refusal is told only about a partner on the map.
      if (result == 1) {
        WordBallMode() = 1;
        TB_ChangeWordForm::Open()->SetPartner(id);
        if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryCardRequest();
      } else if (result == 2 && OnMap(id)) {
        Note("拒绝与你换彩球卡"_gbk);
      }
      return;
    }
    case 17: {
      TB_ChangeWordForm& trade = ShownTradeWindow();
      // The message carries the partner's whole offer, not a change to it: side 1 is emptied
      // first, so a card missing from the records drops out of the offer.
      trade.ClearOffer(1);
      // Every record counts; one naming no kind (0, or past the last) sets nothing.
      while (in.Remaining() > 0) {
        // A record is three bytes, the card and a 16-bit count. Card 3 with count 5 sets index 2
        // to 5.
        const std::uint8_t card = in.Byte();
        const std::uint16_t count = in.Word();
        trade.SetPartnerOffer(card - 1, count);
      }
      return;
    }
    case 18:
      if (TB_ChangeWordForm* trade = ChangeWordForm()) {
        Note("对方已经再度确认了"_gbk);
        trade->MarkTraded(1);
      }
      return;
    case 19: {
      const std::uint8_t result = in.Byte();
      // The trade window goes away whatever the result is; the result only selects the notice.
      if (ChangeWordForm() != nullptr) TB_ChangeWordForm::Close();
      if (result == 0 || result == 2) Note("交易取消"_gbk);
      if (result == 1) Note("交易成功"_gbk);
      return;
    }
    case 20: {
      const auto id = static_cast<std::int32_t>(in.DWord());
      TB_ChangeWordForm* trade = ChangeWordForm();
      if (trade == nullptr || !OnMap(id)) return;
      const Tqe_Role* role = Role();
      // Side 0 is the player and side 1 the partner. The server names who confirmed by id, so the
      // own id marks side 0 and another id side 1.
      trade->MarkConfirmed(role != nullptr && static_cast<std::uint32_t>(id) == role->OwnId ? 0 : 1);
      Note("对方已经确认了"_gbk);
      return;
    }
    case 22: {
      TB_ChangeWordForm& trade = ShownTradeWindow();
      trade.SetMoney(1, static_cast<std::int32_t>(in.DWord()));
      return;
    }
    default:
      return;
  }
}

void HandleLuckyNumberMessage(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  const std::uint8_t subCode = in.Byte();
  switch (subCode) {
    case 31: {
      TB_SelectNumForm& tickets = Tickets();
      tickets.OwnPicksBought = in.Word();
      SetMoney(in.DWord());
      Note("购买玩家选号成功"_gbk);
      Note(GbkString<"您的玩家选号已有">() + Decimal(tickets.OwnPicksBought) + GbkString<"组">());
      // The count, the balance and the notices are already in place here; a body with fewer than
      // six bytes left just adds no row.
      if (const auto group = in.Whole(6)) tickets.AddTicket(TicketOf(*group));
      return;
    }
    case 32: {
      TB_SelectNumForm& tickets = Tickets();
      tickets.ComputerPicksBought = in.Word();
      SetMoney(in.DWord());
      Note("购买电脑选号成功"_gbk);
      Note(GbkString<"您的电脑选号已有">() + Decimal(tickets.ComputerPicksBought) + GbkString<"组">());
      // Steps over a 16-bit field so that the six-byte groups start at the right place. The loop
      // then ends at the first incomplete group: 14 bytes left give two tickets, and the last two
      // bytes are ignored.
      in.Word();
      while (const auto group = in.Whole(6)) tickets.AddTicket(TicketOf(*group));
      return;
    }
    // The three package kinds share one body layout, a result byte and the balance, and differ
    // only in their notices.
    case 33: return PackageResult(in, "购买连碰包牌成功"_gbk, "购买连碰包牌失败"_gbk);
    case 34: return PackageResult(in, "购买聪明包牌成功"_gbk, "购买聪明包牌失败"_gbk);
    case 35: return PackageResult(in, "购买组合包牌成功"_gbk, "购买组合包牌失败"_gbk);
    case 36: {
      TB_Num_Gift_Form& prizes = Prizes();
      in.Word();  // the period
      const std::uint16_t count = in.Word();
      prizes.SetPeriodResults(count, in.Rest());
      return;
    }
    case 37: return PeriodDetail(in);
    case 38: {
      TB_Num_Gift_Form& prizes = Prizes();
      in.Word();  // the period
      const std::uint8_t kind = in.Byte();
      const std::uint16_t count = in.Word();
      const std::string_view numbers = in.Rest();
      // The list goes to the data form while the animation is on screen and that form exists,
      // otherwise to the prize window. The bytes are passed on undecoded with their kind and
      // count.
      const TB_LotteryAnim* anim = LotteryAnim();
      if (anim != nullptr && anim->Visible && DataForm() != nullptr)
        DataForm()->ShowPurchases(kind, count, numbers);
      else
        prizes.ShowPurchases(kind, count, numbers);
      return;
    }
    case 39: {
      in.Word();
      in.DWord();
      // The order is fixed by the kind byte: kind 1 takes the first text and kind 5 the last.
      static constexpr std::string_view kClaimed[] = {"自选号码兑奖成功"_gbk, "电脑号码兑奖成功"_gbk, "连碰包牌兑奖成功"_gbk,
                                                      "聪明包牌兑奖成功"_gbk, "组合包牌兑奖成功"_gbk};
      // Each record is 33 bytes long, of which only the first, the kind, is used. A kind outside 1
      // to 5 gives no notice but doesn't stop the loop, and a shorter remainder ends it.
      while (const auto record = in.Whole(33)) {
        const auto kind = static_cast<std::uint8_t>((*record)[0]);
        if (kind >= 1 && kind <= 5) Note(kClaimed[kind - 1]);
      }
      return;
    }
    case 40: return Note(GbkString<"第">() + Decimal(in.Word()) + GbkString<"期的奖已经兑过了">());
    case 41: {
      TB_Num_Gift_Form& prizes = Prizes();
      const std::uint16_t period = in.Word();
      prizes.ShowPrizePool(period, in.Rest());
      return;
    }
    case 42: {
      for (std::int32_t& count : LottoPrizeCounts()) {
        const auto value = static_cast<std::int32_t>(in.DWord());
        // A value with its top bit set turns negative in the cast and ends the handling before the
        // exchange window opens; counts stored earlier in the loop stay.
        if (value < 0) return;
        count = value;
      }
      OpenLottoExchange();
      return;
    }
    default:
      return;
  }
}

void RegisterLotteryHandlers() {
  RegisterServerMessage151(Route151::LotteryCard, HandleLotteryCardMessage);
  RegisterServerMessage151(Route151::LuckyNumber, HandleLuckyNumberMessage);
}

void RegisterLotteryWindows() {
  RegisterNumberLotteryWindow();
  // The command menu's word-ball entry: the own balls, counted by the server, in the exchange
  // window (the answer, sub-code 11, reads the mode).
  RegisterCommandAction(kWordBallCommand, [](Tqe_CommandForm&) {
    // Set before the request, because an earlier trade may have left the mode at 1.
    WordBallMode() = 0;
    if (Tqe_MsgSender* sender = lottery::Sender()) sender->SendLotteryCardRequest();
  });
  // Tickets() and Prizes() depend on this row and the next one; they throw GameError when Open
  // gives them no window.
  RegisterWindowKind(RegisteredWindow::SelectNumber,
                     {[] { return std::make_unique<TB_SelectNumForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<TB_SelectNumForm&>(window).ShowSelectNumForm(); }});
  RegisterWindowKind(RegisteredWindow::NumberGift,
                     {[] { return std::make_unique<TB_Num_Gift_Form>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<TB_Num_Gift_Form&>(window).Show(); }});
}

void FreeLotteryWindows() {
  TB_LotteryAnim::Close();
  TRov_Lotto2::Close();
  FreeWordBallForms();
  SetWindowInstance(RegisteredWindow::NumberGift, nullptr);
  TLF_LotteryHandle::Close();
  SetWindowInstance(RegisteredWindow::SelectNumber, nullptr);
  // The counts live outside the windows, so freeing those doesn't reset them.
  LottoPrizeCounts() = {};
}

}  // namespace xv
