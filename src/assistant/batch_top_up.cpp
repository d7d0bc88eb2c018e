/*
 * Sends a pasted list of cards one by one and lists the outcome of each. Button1Click parses Memo1
 * into cards_ and sets BatchState to ready; Pace sends one card and sets waiting; TakeAnswer
 * records the matching answer and sets ready again, until Pace finds no card left or Button2Click
 * stops the batch. BatchState and current_ carry the whole progress between these calls.
 * FormCreate must run first, because it adds the controls that the other methods look up by name.
 */
#include "assistant/batch_top_up.h"

#include <utility>

#include "assistant/assistant_ports.h"
#include "client/msg_sender.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "core/text_helpers.h"

namespace xv {
namespace {

using namespace xv::literals;
using platform::SideControl;
using platform::SideControlKind;

std::unique_ptr<TForm4>& TopUpSlot() {
  static std::unique_ptr<TForm4> form;
  return form;
}

constexpr platform::SideRect kTopUpPlace{965, 268, 467, 352};
constexpr std::uint32_t kTopUpPaceMs = 300;
constexpr std::size_t kCardTextMin = 10, kCardTextMax = 20;
constexpr int kRepeatCard = 8;
constexpr int kBatchSource = 1;
// IsWaitingForResult in the header compares with the literal 2 and BatchState starts at the
// literal 3, so these values must not be renumbered alone.
constexpr std::uint8_t kReady = 1, kWaiting = 2, kStopped = 3;

bool CardTextFits(std::string_view text) { return text.size() >= kCardTextMin && text.size() <= kCardTextMax; }

std::string_view TopUpResultText(int code) {
  switch (code) {
    case 0: return "成功"_gbk;
    case 1: return "卡片资料错误"_gbk;
    case 2: return "卡号或密码错误"_gbk;
    case 3: return "卡已使用过"_gbk;
    case 4: return "卡片资料错误"_gbk;
    case 5: return "充值失败"_gbk;
    case 6: return "非指定卡号"_gbk;
    case 7: return "卡号类别错误"_gbk;
    default: return {};
  }
}

void WipeLines(std::vector<std::string>& lines) {
  // The bytes are overwritten first because clear only destroys the strings and may leave their
  // old characters in memory.
  for (std::string& line : lines) WipeBytes(line.data(), line.size());
  lines.clear();
}

}  // namespace

TForm4::TForm4() : window_(std::string(), kTopUpPlace), view_(std::make_unique<platform::NullSideWindowView>()) {}

TForm4::~TForm4() { EndBatch(); }

void TForm4::SetView(std::unique_ptr<platform::SideWindowView> view) {
  view_ = view ? std::move(view) : std::make_unique<platform::NullSideWindowView>();
}

void TForm4::Present() {
  if (view_) view_->Present(window_);
}

void TForm4::FormCreate() {
  const auto add = [this](const char* name, SideControlKind kind, platform::SideRect r) -> SideControl& {
    return window_.Add(name, kind, -1, r);
  };
  add("Label2", SideControlKind::Label, {8, 7, 204, 13});
  add("Memo1", SideControlKind::Memo, {7, 23, 249, 281});
  add("Button1", SideControlKind::Button, {301, 24, 100, 25}).onClick = [this] { Button1Click(); };
  add("Button2", SideControlKind::Button, {301, 64, 100, 25}).onClick = [this] { Button2Click(); };
  add("Label1", SideControlKind::Label, {264, 96, 48, 13});
  add("Memo2", SideControlKind::Memo, {262, 118, 179, 186}).readOnly = true;
  window_.Place(kTopUpPlace);
  window_.onShow = [this] { FormShow(); };
  BatchState = kStopped;
  ApplyTexts();
}

void TForm4::ApplyTexts() {
  window_.SetTextCodePage(DisplayCodePage());
  window_.SetWindowCaption(ToDisplayText("批量冲"_gbk));
  window_.SetCaption("Button1", ToDisplayText("冲卡"_gbk), 0);
  window_.SetCaption("Button2", ToDisplayText("中断"_gbk), 0);
  window_.SetCaption("Label1", ToDisplayText("成功"_gbk), 0);
  window_.SetCaption("Label2", ToDisplayText("每行一个，卡号与密码之间请保留空格"_gbk), 0);
  // Both memos are emptied here, so calling this again also discards cards pasted but not yet
  // started.
  WipeLines(window_.At("Memo1").lines);
  window_.SetLines("Memo2", {});
}

void TForm4::FormShow() { window_.SetTopmost(true); }

void TForm4::AddResultLine(std::string_view text) { window_.AddLine("Memo2", ToDisplayText(text)); }

void TForm4::Button1Click() {
  if (window_.At("Memo1").lines.empty()) {
    AddResultLine("无卡号信息"_gbk);
    return;
  }
  if (!ParseCards()) {
    // A list over the limit is refused whole, though up to 50 cards are already in cards_. Memo1
    // is wiped by now, so the player has to paste the list again.
    EndBatch();
    AddResultLine("卡号超过50张"_gbk);
    return;
  }
  if (cards_.empty()) {
    // No valid line: nothing would ever be sent, so the batch ends at once.
    AddResultLine("无卡号信息"_gbk);
    return;
  }
  // Started here so that the first card also waits out the 300 ms.
  paceWatch_.Start();
  window_.SetCaption("Button1", ToDisplayText("正在冲卡"_gbk), 0);
  window_.SetEnabled("Button1", false);
  window_.SetLines("Memo2", {});
  AddResultLine("冲卡开始"_gbk);
  BatchState = kReady;
}

void TForm4::Button2Click() {
  AddResultLine("冲卡中断！"_gbk);
  BatchState = kStopped;
  // With the state no longer waiting, a late answer to the card in flight is dropped by
  // TakeAnswer; the next Pace gives Button1 back.
  EndBatch();
}

bool TForm4::ParseCards() {
  // Emptied first, so HasCard below finds duplicates within the new list only.
  EndBatch();
  std::vector<std::string>& lines = window_.At("Memo1").lines;
  bool fits = true;
  for (const std::string& line : lines) {
    const Bytes number = NthField(line, 1, " ");
    const Bytes password = NthField(line, 2, " ");
    const bool valid = CardTextFits(number) && CardTextFits(password) && !HasCard(number);
    // With 50 cards stored, a 51st valid line makes the result false. A repeated number or a text
    // outside 10 to 20 bytes is not valid and does not count.
    if (valid && cards_.size() == kTopUpCards) fits = false;
    if (valid && fits) cards_.push_back({SecretText(number), SecretText(password)});
    Bytes wipeNumber = number, wipePassword = password;
    WipeBytes(wipeNumber.data(), wipeNumber.size());
    WipeBytes(wipePassword.data(), wipePassword.size());
  }
  WipeLines(lines);
  window_.Repaint();
  return fits;
}

bool TForm4::HasCard(std::string_view cardNumber) const {
  for (const Card& c : cards_)
    if (c.number.Reveal() == cardNumber) return true;
  return false;
}

void TForm4::EndBatch() {
  cards_.clear();  // each text wipes itself
  current_ = 0;
}

void TForm4::Pace() {
  if (BatchState == kStopped) {
    // Button1 is re-enabled here alone, for a finished batch and a stopped one alike.
    if (!window_.At("Button1").enabled) {
      window_.SetEnabled("Button1", true);
      window_.SetCaption("Button1", ToDisplayText("冲卡"_gbk), 0);
    }
    return;
  }
  if (cards_.empty() || BatchState != kReady || !paceWatch_.Passed(kTopUpPaceMs)) return;
  paceWatch_.Start();
  // current_ counts from 1, with 0 for nothing sent: with two cards the third ready pass makes it
  // 3, which is past CardCount() and ends the batch.
  ++current_;
  if (current_ > CardCount()) {
    AddResultLine("冲卡完毕！"_gbk);
    BatchState = kStopped;
    EndBatch();
    return;
  }
  const Card& card = cards_[static_cast<std::size_t>(current_ - 1)];
  const AssistantPorts& ports = AssistantPortSet();
  if (Tqe_MsgSender* sender = ports.sender ? ports.sender() : nullptr)
    sender->SendCardTopUp(card.number.Reveal(), card.password.Reveal(), kBatchSource);
  BatchState = kWaiting;
}

void TForm4::ShowCardResult(std::string_view cardNumber, int resultCode) {
  if (resultCode == kRepeatCard) {
    // Steps back so that Pace, which counts up before it sends, lands on the same card: 3 becomes
    // 2 and then 3 again.
    --current_;
    return;
  }
  if (cardNumber.empty()) return;
  Bytes line = MaskedCardNumber(cardNumber);
  line += ' ';
  line += TopUpResultText(resultCode);
  AddResultLine(line);
}

void TForm4::TakeAnswer(std::string_view cardNumber, int resultCode) {
  if (!IsWaitingForResult() || current_ < 1 || current_ > CardCount() ||
      cards_[static_cast<std::size_t>(current_ - 1)].number.Reveal() != cardNumber)
    return;
  ShowCardResult(cardNumber, resultCode);
  SetState(kReady);
}

TForm4* TopUpForm() { return TopUpSlot().get(); }

TForm4& CreateTopUpForm() {
  // The new form is built before the old one is destroyed; a pointer from an earlier TopUpForm
  // call dangles afterwards.
  TopUpSlot() = std::make_unique<TForm4>();
  TopUpSlot()->FormCreate();
  return *TopUpSlot();
}

void DestroyTopUpForm() { TopUpSlot().reset(); }

}  // namespace xv
