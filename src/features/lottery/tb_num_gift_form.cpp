/*
 * Shows a lottery period's draw, the player's purchases and wins and the prize money, and starts a
 * claim. FillPeriods offers the latest periods and asks for their results, which SetPeriodResults
 * stores under the same positions as the entries of the period list. QueryClick resets the wins
 * and sends the queries; the replies then reach ShowPurchases, which adds up MyWins, and
 * ShowPrizePool, which computes the player's shares from that sum. PurchaseRows turns purchase
 * records into text for this window and for the list beside the draw. A claim goes from ClaimClick
 * through the choice window to ClaimChosen and the exchange window.
 */
#include "features/lottery/tb_num_gift_form.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/lottery/lottery_common.h"
#include "features/lottery/rov_lotto2.h"
#include "features/lottery/tb_select_num_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_choose_form.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_item_grid.h"
#include "ui/tb_list_box.h"
#include "ui/window_registry.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kDrawBytes = 7, kStatisticsBytes = 32, kWinnerRecord = 19, kWinners = 10, kPoolBytes = 56;
constexpr std::int64_t kOrdinaryPrize = 2000;

using lottery::Decimal;

// Keeps the last two digits only: 7 gives 07, and 123 would give 23.
Bytes TwoDigits(std::uint8_t n) {
  return Bytes{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The callers check the size first, since substr throws for a start past the end.
std::uint32_t U32At(std::string_view data, std::size_t at) {
  return static_cast<std::uint32_t>(DWordOf(data.substr(at, 4)));
}

std::int64_t I64At(std::string_view data, std::size_t at) { return Int64Of(data.substr(at, 8)); }

// A field's numbers: up to the first zero byte, or every number of the whole field (a zero byte
// there is the field's zero fill, no number, and is passed over).
Bytes FieldNumbers(std::string_view record, std::size_t at, std::size_t size, bool whole) {
  Bytes out;
  for (char c : record.substr(at, size)) {
    if (c == '\0') {
      // Bytes 5, 0, 9 give 5 and 9 for a whole field, but only 5 otherwise.
      if (!whole) break;
      continue;
    }
    out += c;
  }
  return out;
}

// Numbers, each followed by ",", `first` to the first row and `next` to the later ones; the
// last row loses its final character (so a list that filled its row leaves an empty one).
void AddNumberRows(std::vector<Bytes>& rows, std::string_view numbers, std::size_t first, std::size_t next) {
  // With room for 8, eight numbers give a full row ending in a comma and then an empty row; nine
  // give a second row with the ninth number and no comma. An empty list adds no row at all.
  if (numbers.empty()) return;
  Bytes row;
  std::size_t inRow = 0, room = first;
  for (char n : numbers) {
    row += TwoDigits(static_cast<std::uint8_t>(n)) + ",";
    if (++inRow == room) {
      rows.push_back(row);
      row.clear();
      inRow = 0;
      room = next;
    }
  }
  if (!row.empty()) row.pop_back();
  rows.push_back(row);
}

constexpr std::string_view kBoughtTitles[] = {"您所购买的玩家选号共有"_gbk, "您所购买的电脑选号共有"_gbk, "您所购买的连碰包牌共有"_gbk,
                                              "您所购买的聪明包牌共有"_gbk, "您所购买的组合包牌共有"_gbk};
constexpr std::string_view kWinsTitles[] = {"您所购买的玩家选号中奖情形："_gbk, "您所购买的电脑选号中奖情形："_gbk,
                                            "您所购买的连碰包牌中奖情形："_gbk, "您所购买的聪明包牌中奖情形："_gbk,
                                            "您所购买的组合包牌中奖情形："_gbk};
// Kinds 1 and 2 hold six numbers, kind 3 one field of 49, kind 4 fields of 5 and 48, kind 5 two
// leading bytes and two fields of 48. The offsets in PurchaseRows must agree with these sizes.
constexpr std::size_t kRecordBytes[] = {6, 6, 49, 53, 98};

}  // namespace

std::uint16_t& LotteryPrizeSet() {
  static std::uint16_t set = 0;
  return set;
}

// ShowPrizePool compares its x with this word to choose between two lists of prize texts.
void SetLottoPeriod(std::string_view body) {
  BodyCursor in(body);
  LotteryPrizeSet() = in.Word();
}

// The data holds `count` records and, when reading.wins is set, 32 bytes of statistics behind
// them. Data that runs short gives the rows made so far and leaves the win counters alone; so does
// a count of zero, which ends before any statistics are read.
std::vector<Bytes> PurchaseRows(std::uint8_t kind, std::uint16_t count, std::string_view data, PurchaseReading reading) {
  std::vector<Bytes> rows;
  if (kind < 1 || kind > 5) return rows;
  const std::size_t k = kind - 1u;
  rows.push_back(Bytes(kBoughtTitles[k]) + Decimal(count) + GbkString<"组_">());
  if (count == 0) {
    rows.emplace_back();
    return rows;
  }
  const std::size_t size = kRecordBytes[k];
  std::size_t at = 0;
  // The counter is wider than `count`: a 16-bit one would wrap at 65535 and never end the loop.
  for (std::uint32_t i = 1; i <= count; ++i, at += size) {
    if (at + size > data.size()) return rows;
    const std::string_view r = data.substr(at, size);
    const Bytes number = Decimal(i);
    switch (kind) {
      case 1:
      case 2: {
        Bytes row;
        for (std::size_t j = 0; j < 6; ++j) row += (j > 0 ? "," : "") + TwoDigits(static_cast<std::uint8_t>(r[j]));
        rows.push_back(row);
        break;
      }
      case 3: {
        const Bytes numbers = FieldNumbers(r, 0, 49, reading.wholeFields);
        rows.push_back(GbkString<"第">() + number + GbkString<"组有">() + Decimal(static_cast<std::int64_t>(numbers.size())) + GbkString<"个数字：">());
        AddNumberRows(rows, numbers, 8, 8);
        break;
      }
      case 4: {
        const Bytes preferred = FieldNumbers(r, 0, 5, reading.wholeFields);
        const Bytes usable = FieldNumbers(r, 5, 48, reading.wholeFields);
        rows.push_back(GbkString<"第">() + number + GbkString<"组号码：">());
        rows.push_back(GbkString<"优先使用的号码数：">() + Decimal(static_cast<std::int64_t>(preferred.size())));
        // At most five: one row that never fills.
        AddNumberRows(rows, preferred, 6, 6);
        rows.push_back(GbkString<"其他可使用的号码数：">() + Decimal(static_cast<std::int64_t>(usable.size())));
        AddNumberRows(rows, usable, 9, 8);
        rows.emplace_back();
        break;
      }
      default: {
        // Byte 0 is the use count shown below; the two groups start behind the leading bytes, at 2
        // and 50.
        const Bytes one = FieldNumbers(r, 2, 48, reading.wholeFields);
        const Bytes two = FieldNumbers(r, 50, 48, reading.wholeFields);
        rows.push_back(GbkString<"第">() + number + GbkString<"组号码：">());
        rows.push_back(GbkString<"第一组数字数:">() + Decimal(static_cast<std::int64_t>(one.size())) + GbkString<"个:">());
        rows.push_back(GbkString<"第一组数字使用数:">() + Decimal(static_cast<std::uint8_t>(r[0])));
        AddNumberRows(rows, one, 9, 8);
        rows.push_back(GbkString<"第二组数字数:">() + Decimal(static_cast<std::int64_t>(two.size())) + GbkString<"个:">());
        AddNumberRows(rows, two, 9, 8);
        rows.emplace_back();
        break;
      }
    }
  }
  if (reading.wins == nullptr) {
    rows.emplace_back();
    return rows;
  }
  // Here `at` stands just behind the last record: three records of kind 1 put the statistics at
  // 18, so 50 bytes are needed.
  if (at + kStatisticsBytes > data.size()) return rows;
  LotteryWins wins{};
  for (std::size_t i = 0; i < wins.size(); ++i) wins[i] = U32At(data, at + 4 * i);
  rows.push_back(Bytes(kWinsTitles[k]));
  // The counters are not in prize order: 6 is the first prize, 7 the second, then come 5, 4 and 3.
  // ShowDrawResult and kClassWins rely on the same order.
  rows.push_back(GbkString<"头奖 x">() + Decimal(wins[6]));
  rows.push_back(GbkString<"二奖 x">() + Decimal(wins[7]));
  rows.push_back(GbkString<"三奖 x">() + Decimal(wins[5]));
  rows.push_back(GbkString<"四奖 x">() + Decimal(wins[4]));
  rows.push_back(GbkString<"普奖 x">() + Decimal(wins[3]));
  // Added, not assigned, because each kind of purchase comes in a call of its own and the prizes
  // are computed from the sum.
  for (std::size_t i = 0; i < wins.size(); ++i) (*reading.wins)[i] += wins[i];
  rows.emplace_back();
  return rows;
}

TB_Num_Gift_Form* NumGiftForm() { return dynamic_cast<TB_Num_Gift_Form*>(WindowInstance(RegisteredWindow::NumberGift)); }

TB_Num_Gift_Form* TB_Num_Gift_Form::Open() {
  return dynamic_cast<TB_Num_Gift_Form*>(EnsureWindow(RegisteredWindow::NumberGift));
}

TB_Num_Gift_Form::TB_Num_Gift_Form() {
  SetBounds(300, 50, 317, 449);
  Picture = MenuPicture("lote04");
  Enabled = true;
  TB_Label& label = NewChild<TB_Label>();
  label.AutoSize = 0;
  label.SetBounds(55, 25, 40, 20);
  label.SetFontColor(2113);
  label.SetBackColor(0);
  label.SetCaption("期数"_gbk);
  label.Visible = true;
  Periods = &TB_ComboBox::Create(*this);
  Periods->Offset(100, 20);
  QueryButton = &lottery::AddButton(*this, LetteredPicture("lote12"), 40, 63, 86, 30);
  QueryButton->OnClick = [this] { QueryClick(); };
  ClaimButton = &lottery::AddButton(*this, LetteredPicture("lote11"), 190, 63, 86, 30);
  ClaimButton->OnClick = [this] { ClaimClick(); };
  CloseButton = &lottery::AddButton(*this, MenuPicture("cls002"), 292, 9, 16, 16);
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [] { Close(); };
  List = &TB_ListBox::Create(*this);
  List->MoveTo(29, 103);
  Visible = false;
  FillPeriods();
}

// Offers at most four periods and sizes Results for those already drawn. With period 5 on sale the
// entries are 2 to 5 and the results 2 to 4; once sales are closed, period 5 gets a result too.
// Both start at f, so one position serves for entry and result. An unknown period (0) offers only
// "1" and asks for nothing.
void TB_Num_Gift_Form::FillPeriods() {
  const TB_SelectNumForm* tickets = TB_SelectNumForm::Open();
  const std::int32_t c = tickets != nullptr ? tickets->CurrentPeriod : 0;
  const std::uint8_t closed = tickets != nullptr ? tickets->SalesClosed : 0;
  Results.clear();
  if (c == 0) {
    Periods->AddItem("1");
    return;
  }
  const std::int32_t f = c > 3 ? c - 3 : 1;
  for (std::int32_t p = f; p <= c; ++p) Periods->AddItem(Decimal(p));
  const std::int32_t last = closed == 0 ? c - 1 : c;
  Results.resize(static_cast<std::size_t>(last - f + 1));
  // With nothing drawn yet (period 1 on sale) the range is empty and still asked for.
  if (Tqe_MsgSender* sender = lottery::Sender())
    sender->SendPrizeClaim(static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(last));
}

void TB_Num_Gift_Form::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void TB_Num_Gift_Form::Show() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TB_Num_Gift_Form::Close() {
  if (NumGiftForm() == nullptr) return;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FinishEffect();
  std::unique_ptr<Tqe_GrBasic> window = TakeWindowInstance(RegisteredWindow::NumberGift);
  // Uses the plain pointer before the move empties `window`. The handler takes the window over for
  // a queued release, as Close can run from the window's own close button.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->QueueFree(std::move(window));
  }
}

std::int32_t TB_Num_Gift_Form::ChosenEntry() const { return Periods->IndexOf(Periods->GetText()); }

std::vector<Bytes> TB_Num_Gift_Form::Rows() const {
  std::vector<Bytes> rows;
  for (std::int64_t i = 0; i < List->Count; ++i) rows.push_back(Bytes(List->GetItem(static_cast<std::int32_t>(i)).Text()));
  return rows;
}

void TB_Num_Gift_Form::AddRow(std::string_view text) { List->AddItem(text); }

void TB_Num_Gift_Form::QueryClick() {
  const std::int32_t entry = ChosenEntry();
  if (entry < 0) return lottery::Note("请选择期数"_gbk);
  MyWins = {};
  // A position in the list, not a period number: with entries 2 to 5, period 4 is stored as 2. It
  // is set before the queries go out because ShowDrawResult picks the result by it.
  ChosenPeriod = entry;
  const Bytes text = Periods->GetText();
  // The text was just found among the entries, which are all plain decimal numbers, so stoi can
  // read it.
  const auto period = static_cast<std::uint16_t>(std::stoi(text));
  List->Clear();
  const TB_SelectNumForm* tickets = SelectNumForm();
  const std::uint16_t current = tickets != nullptr ? tickets->CurrentPeriod : 0;
  const bool closed = tickets != nullptr && tickets->SalesClosed != 0;
  Tqe_MsgSender* sender = lottery::Sender();
  if (sender == nullptr) return;
  sender->SendLotteryNumberQuery(period);
  // Without the ticket window `current` is 0 and `closed` false, so only the number query is sent.
  if (period <= current || closed) sender->SendPrizeQuery29(period);
}

void TB_Num_Gift_Form::SetPeriodResults(std::uint16_t count, std::string_view data) {
  // The count must match what FillPeriods asked for, or results would land under the wrong
  // periods.
  if (count != Results.size() || data.size() < count * (kDrawBytes + kStatisticsBytes)) return;
  for (std::size_t i = 0; i < count; ++i) {
    PeriodResult& r = Results[i];
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(i * kDrawBytes), kDrawBytes, r.draw.begin());
    // All draws come first, then all statistics: for three periods the draws start at 0, 7 and 14
    // and the statistics at 21, 53 and 85.
    const std::size_t at = count * kDrawBytes + i * kStatisticsBytes;
    for (std::size_t j = 0; j < r.statistics.size(); ++j) r.statistics[j] = U32At(data, at + 4 * j);
    r.stored = true;
  }
}

void TB_Num_Gift_Form::ShowPurchases(std::uint8_t kind, std::uint16_t count, std::string_view data) {
  // Kind 6 carries no purchases but the first prize's winners, and it is what prints the draw.
  if (kind == 6) {
    if (data.size() < Winners.size()) return;
    std::copy_n(data.begin(), Winners.size(), Winners.begin());
    return ShowDrawResult();
  }
  for (const Bytes& row : PurchaseRows(kind, count, data, {false, &MyWins})) AddRow(row);
}

void TB_Num_Gift_Form::ShowDrawResult() {
  // A period still on sale has an entry but no result, so its position lies past the end and
  // nothing is printed.
  if (ChosenPeriod < 0 || static_cast<std::size_t>(ChosenPeriod) >= Results.size()) return;
  const PeriodResult& r = Results[static_cast<std::size_t>(ChosenPeriod)];
  if (!r.stored) return;
  const Bytes p = Periods->ItemText(ChosenPeriod);
  AddRow(GbkString<"第">() + p + GbkString<"期的开奖号码：">());
  Bytes draw;
  for (std::size_t i = 0; i < 6; ++i) draw += TwoDigits(r.draw[i]) + ",";
  AddRow(draw + GbkString<"特别号:">() + TwoDigits(r.draw[6]));
  AddRow("");
  AddRow(GbkString<"第">() + p + GbkString<"期所有玩家中奖总组数：">());
  const auto& s = r.statistics;
  AddRow(GbkString<"头奖：共">() + Decimal(s[6]) + GbkString<"组_">());
  for (std::size_t i = 0; i < kWinners; ++i) {
    const std::string_view record(reinterpret_cast<const char*>(Winners.data()) + i * kWinnerRecord, kWinnerRecord);
    // A record is a length byte, 16 bytes of name and a 16-bit count at 17. The cap keeps a larger
    // length from reading into the count; a zero length marks an unused record.
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(record[0]), 16);
    if (length == 0) continue;
    AddRow(GbkString<"由">() + Bytes(record.substr(1, length)) + GbkString<"获得">() + Decimal(WordOf(record.substr(17, 2))) + GbkString<"组_">());
  }
  AddRow(GbkString<"二奖：共">() + Decimal(s[7]) + GbkString<"组_">());
  AddRow(GbkString<"三奖：共">() + Decimal(s[5]) + GbkString<"组_">());
  AddRow(GbkString<"四奖：共">() + Decimal(s[4]) + GbkString<"组_">());
  AddRow(GbkString<"普奖：共">() + Decimal(s[3]) + GbkString<"组_">());
  AddRow("");
}

// Reads a 64-bit total and four pairs of 64-bit pool and 32-bit number of winning sets, 12 bytes
// each: the third pair starts at 32. A positive total prints the carried-over amounts and stops
// there. Otherwise the player's prizes follow, from MyWins as it stands, so the purchase replies
// must have come before.
void TB_Num_Gift_Form::ShowPrizePool(std::uint16_t x, std::string_view data) {
  if (data.size() < kPoolBytes) return;
  const std::int64_t total = I64At(data, 0);
  std::array<std::int64_t, 4> pool{};
  std::array<std::uint32_t, 4> winning{};
  for (std::size_t i = 0; i < 4; ++i) {
    pool[i] = I64At(data, 8 + 12 * i);
    winning[i] = U32At(data, 16 + 12 * i);
  }
  if (total > 0) {
    AddRow(GbkString<"总奖金：">() + Decimal(total));
    AddRow("上期累积奖金如下："_gbk);
    AddRow(GbkString<"头奖：共：">() + Decimal(pool[0]));
    AddRow(GbkString<"二奖：共：">() + Decimal(pool[1]));
    AddRow(GbkString<"三奖：共：">() + Decimal(pool[2]));
    AddRow(GbkString<"四奖：共：">() + Decimal(pool[3]));
    return;
  }
  AddRow("本期乐透总彩金分布:"_gbk);
  AddRow(GbkString<"头奖:">() + Decimal(pool[0]) + GbkString<"元">());
  AddRow(GbkString<"二奖:">() + Decimal(pool[1]) + GbkString<"元">());
  AddRow(GbkString<"三奖:">() + Decimal(pool[2]) + GbkString<"元">());
  AddRow(GbkString<"四奖:">() + Decimal(pool[3]) + GbkString<"元">());
  AddRow("");
  AddRow("您各奖所中的数量："_gbk);
  // My wins of the classes first..fourth, then the ordinary prize.
  static constexpr std::size_t kClassWins[] = {6, 7, 5, 4, 3};
  std::array<std::int64_t, 4> share{};
  // Divides before multiplying, so each winning set gets the same whole amount: a pool of 1000
  // with 3 winning sets gives 333 each, and 666 for two. A class nobody won has a share of 0
  // instead of a division by zero.
  for (std::size_t i = 0; i < 4; ++i)
    share[i] = winning[i] == 0 ? 0 : pool[i] / static_cast<std::int64_t>(winning[i]) * MyWins[kClassWins[i]];
  const bool setA = x == LotteryPrizeSet();
  const auto w = [this](std::size_t c) { return static_cast<std::int64_t>(MyWins[kClassWins[c]]); };
  const Bytes blank(" ");
  if (w(0) > 0) {
    AddRow("头奖："_gbk);
    if (setA) {
      AddRow(GbkString<"易经洗髓丹,脱胎换骨丹X">() + Decimal(w(0)) + blank + GbkString<"个">());
      AddRow(Decimal(share[0]) + GbkString<"元">());
    } else {
      AddRow(GbkString<"晶化钻X">() + Decimal(w(0)) + blank + GbkString<"个">() + Decimal(share[0]) + GbkString<"元">());
    }
    AddRow("");
  }
  if (w(1) > 0) {
    AddRow("二奖："_gbk);
    if (setA) {
      AddRow(GbkString<"乾坤丹X">() + Decimal(4 * w(1)) + GbkString<"或小孩书包">());
      AddRow(GbkString<"+乾坤丹X">() + Decimal(2 * w(1)) + blank + GbkString<"个">() + Decimal(share[1]) + GbkString<"元">());
    } else {
      AddRow(GbkString<"神威钻X">() + Decimal(2 * w(1)) + blank + GbkString<"个">() + Decimal(share[1]) + GbkString<"元">());
    }
    AddRow("");
  }
  if (w(2) > 0) {
    AddRow("三奖："_gbk);
    if (setA) {
      AddRow(GbkString<"替身娃娃X">() + Decimal(6 * w(2)) + blank + GbkString<"个">());
      AddRow(Decimal(share[2]) + GbkString<"元">());
    } else {
      AddRow(GbkString<"替身娃娃X">() + Decimal(3 * w(2)) + blank + GbkString<"个">() + Decimal(share[2]) + GbkString<"元">());
    }
    AddRow("");
  }
  if (w(3) > 0) {
    AddRow("四奖："_gbk);
    AddRow(Decimal(share[3]) + GbkString<"元">());
    AddRow("");
  }
  if (w(4) > 0) {
    AddRow("普奖："_gbk);
    // The ordinary prize has no pool and pays a fixed amount for each win: three wins give 6000.
    AddRow(Decimal(w(4) * kOrdinaryPrize) + GbkString<"元">());
    AddRow("");
  }
}

void TB_Num_Gift_Form::ClaimClick() {
  const std::int32_t entry = ChosenEntry();
  if (entry < 0) return lottery::Note("请选择期数"_gbk);
  const TB_SelectNumForm* tickets = SelectNumForm();
  const std::int32_t period = std::stoi(Periods->GetText());
  if (tickets != nullptr && period == tickets->CurrentPeriod && tickets->SalesClosed == 0)
    return lottery::Note("本期尚未开奖"_gbk);
  TB_ChooseForm::CreateShared();
  TB_ChooseForm* choose = TB_ChooseForm::Shared();
  if (choose == nullptr) return;
  // The window is looked up again when the answer comes, as it may have been closed meanwhile; a
  // captured pointer could dangle.
  choose->ShowChoice("请选择兑奖项目"_gbk, [](std::uint8_t confirmed, std::int32_t index) {
    if (TB_Num_Gift_Form* form = NumGiftForm()) form->ClaimChosen(confirmed, index);
  });
  for (std::string_view entryText : {"仅兑换自选号码"_gbk, "仅兑换电脑选号"_gbk, "仅兑换连碰包牌"_gbk, "仅兑换聪明包牌"_gbk,
                                     "仅兑换组合包牌"_gbk, "全部兑换"_gbk})
    choose->AddItem(entryText);
}

void TB_Num_Gift_Form::ClaimChosen(std::uint8_t confirmed, std::int32_t index) {
  if (confirmed == 0) return;
  if (index < 0) return lottery::Note("请选择选项"_gbk);
  // Choices 1 to 5 are the purchase kinds in the order PurchaseRows numbers them, and 6 claims
  // everything, so the entries added in ClaimClick must keep their order. Set before the exchange
  // window opens, which claims by it.
  ClaimChoice = static_cast<std::uint8_t>(index + 1);
  OpenLottoExchange();
}

}  // namespace xv
