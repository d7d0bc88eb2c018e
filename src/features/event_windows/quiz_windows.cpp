/*
 * Runs a quiz event: shows a question and sends the picked answer, looks up the score, and trades
 * points for prizes. The window registry holds one instance of each kind, and FillQuizPorts hands
 * out pointers to the texts and the score inside the live windows, which painting reads afresh
 * each frame. The question window is only hidden between questions, while Close takes a window out
 * of the registry before it is freed. The score window passes its points by value to the exchange
 * window, which settles the typed count against them before an order goes out.
 */
#include "features/event_windows/quiz_windows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/quiz_event_data.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

namespace ep = event_paint;
using W = RegisteredWindow;

// MouseLeftDown compares the line index with 0 and 1, so the order of these lines decides what a
// click does.
constexpr std::array<std::string_view, 2> kScoreLines = {"1.「 查询答对题数与积分 」"_gbk, "2.「 积分兑换奖品 」"_gbk};
// A box is 32 high on a step of 35: the first answer takes 150 to 182 and the second starts at
// 185, so a click in the gap picks nothing.
constexpr std::int32_t kAnswerX = 38, kAnswerTop = 150, kAnswerStep = 35, kAnswerRight = 550, kAnswerHeight = 32;
constexpr std::array<std::int32_t, 4> kAnswerTextY = {150, 185, 220, 258};
// Screen positions, not offsets: drawing and hit test use them without Left and Top, which fits
// the window at 150, 60. Moving the window means changing these too.
constexpr std::int32_t kUpX = 320, kUpY = 420, kDownY = 432, kQuizArrowSize = 11;
// Four digits keep a typed count at 9999 or less, which fits both std::stoi and the 16-bit Count.
constexpr std::size_t kCountChars = 4;

// Tier i: row 0 holds tiers 0..5, row 1 6..11, row 2 12..14.
std::pair<std::int32_t, std::int32_t> TierCell(std::size_t tier) {
  // Tier 13 falls in row 2 and gets column 13 - 6 x 2 = 1.
  const auto row = static_cast<std::int32_t>(tier < 6 ? 0 : (tier < 12 ? 1 : 2));
  return {static_cast<std::int32_t>(tier) - 6 * row, row};
}

bool InQuizBox(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // Both edges count, so an arrow of size 11 covers 12 pixels: up takes 420 to 431 and down starts
  // at 432, without overlap.
  return x >= left && x <= right && y >= top && y <= bottom;
}


}  // namespace

// ---- the question window ----

Trov_StitchQA::Trov_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("ash006");
  AnswerBox = MenuPicture("ash009");
  SelectedBox = MenuPicture("ash010");
  // The button parameter is a reference to the member, so one call both creates the child and
  // fills the field; run is copied into the click handler because it must outlive the call.
  const auto button = [this](Tqe_Button*& b, std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w,
                             std::int32_t h, void (Trov_StitchQA::*run)()) {
    b = &NewChild<Tqe_Button>();
    b->SetBounds(x, y, w, h);
    b->Picture = MenuPicture(picture);
    b->OnClick = [this, run] { (this->*run)(); };
  };
  button(OkButton, "Buy002", 110, 315, 56, 30, &Trov_StitchQA::Answer);
  button(SecondButton, "Buy003", 300, 315, 56, 30, &Trov_StitchQA::NotOverYet);
  button(CloseButton, "cls002", 460, 5, 16, 16, &Trov_StitchQA::Quit);
}

void Trov_StitchQA::ShowModal() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(OkButton);
    handler->SetModal(true, this);
  }
}

void Trov_StitchQA::Answer() {
  if (Texts.Finished) return Close();
  // Selected counts from 0 and the message from 1: the third answer, Selected 2, goes out as 3.
  // The initial 10 fails the test and becomes the no-answer byte.
  const std::uint8_t answer = Selected < 4 ? static_cast<std::uint8_t>(Selected + 1) : quiz::kNoAnswerByte;
  ep::SendRaw(Bytes{'\x31', '\x09', static_cast<char>(answer)});
  // Hidden, not closed: the next question shows it again with the last pick still marked.
  ep::ReleaseModal(*this);
  // Releasing alone is not enough: PaintAndHitTest calls ShowModal on each visible frame and would
  // take the modal state back.
  SetVisible(false);
}

void Trov_StitchQA::NotOverYet() { ep::Note("「智力大挑战活动尚未结束」"_gbk); }

void Trov_StitchQA::Quit() {
  ep::SendRaw(Bytes{'\x31', '\x20'});
  ep::Note("结束「智力大挑战活动」"_gbk);
  if (Tqe_Role* role = Role()) role->EventMapFlag = 0;
  // Comes last, because it hands the window over to be freed and no member may be used afterwards.
  Close();
}

// Once the instance is taken out, QuizQuestionWindow() gives null, and the next question gets a
// new window with no answer picked.
void Trov_StitchQA::Close() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::QuizQuestion));
}

void Trov_StitchQA::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < 4; ++i) {
    const std::int32_t top = Top + kAnswerTop + kAnswerStep * i;
    if (InQuizBox(x, y, Left + kAnswerX, top, Left + kAnswerRight, top + kAnswerHeight)) {
      Selected = static_cast<std::uint8_t>(i);
      return;
    }
  }
}

void Trov_StitchQA::Paint() {
  ep::Picture(Picture, Left, Top);
  ep::Text(Left + 25, Top + 40, Texts.Question, {.lineHeight = 32, .wrap = 476, .font = ep::kBlack, .large = true});
  // kAnswerTextY is indexed by the answer and has four entries, so Texts.Answers must not hold
  // more.
  for (std::size_t i = 0; i < Texts.Answers.size(); ++i)
    ep::Text(Left + 76, Top + kAnswerTextY[i], Texts.Answers[i],
             {.lineHeight = 18, .wrap = 476, .font = ep::kBlack, .large = true});
}

void Trov_StitchQA::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // A wide area around the close button at 460, 5 brings up the warning before the pointer reaches
  // the button itself.
  if (InQuizBox(mx, my, Left + 370, Top - 30, Left + 570, Top + 80))
    ep::Text(Left + 360, Top + 33, "若点选 「 X 」,即视同放弃比赛！"_gbk,
             {.lineHeight = 18, .wrap = 250, .font = ep::kWhite, .back = ep::kRed});
  if (!Texts.Finished)
    for (std::int32_t i = 0; i < 4; ++i)
      ep::Picture(i == Selected ? SelectedBox : AnswerBox, Left + kAnswerX, Top + 155 + kAnswerStep * i);
  ShowModal();
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// ---- the score query ----

Trov_Inquire_QA::Trov_Inquire_QA() {
  CloseButton = ep::SetUpSmallPop(*this, 300, 200, [this] { Close(); });
}

void Trov_Inquire_QA::Paint() { ep::SmallPopBackground(*this); }

void Trov_Inquire_QA::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowFocusedAndModal(*this);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (ScoreShown != 0) {
    const ep::TextLook look{.lineHeight = 16, .wrap = 216, .font = ep::kBlue, .back = ep::kGreen};
    ep::Text(Left + 18, Top + 45, Bytes("目前累计答对题数："_gbk) + std::to_string(Score.Right) + Bytes("题"_gbk), look);
    ep::Text(Left + 18, Top + 70, Bytes("目前累计积分："_gbk) + std::to_string(Score.Points) + Bytes("分"_gbk), look);
  } else {
    ep::Text(Left + 55, Top + 20, "积分查询及奖品兑换"_gbk, {.lineHeight = 12, .wrap = 216, .font = ep::kBlue});
    ep::OptionLines(*this, kScoreLines, mx, my);
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_Inquire_QA::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (ScoreShown != 0) return;
  const std::int32_t line = ep::OptionLineAt(*this, kScoreLines, x, y);
  if (line == 0) ScoreShown = 1;
  if (line != 1 || WindowInstance(W::QuizExchange) != nullptr) return;
  if (auto* exchange = static_cast<Trov_QA_Exchange*>(EnsureWindow(W::QuizExchange))) {
    // The points are copied, since Score goes away with this window in the Close below.
    exchange->SetScore(Score.Points);
    ShowFocusedAndModal(*exchange);
  }
  Close();
}

// After this the score port returns null, so a score that comes in late has no window to be
// written to.
void Trov_Inquire_QA::Close() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::QuizScore));
}

// ---- the prize exchange ----

Trov_QA_Exchange::Trov_QA_Exchange() {
  SetBounds(150, 60, 500, 399);
  SetBorderWidth(8);
  TierBox = MenuPicture("ash007");
  SelectedTierBox = MenuPicture("ash008");
  UpArrow = MenuPicture("lottery2");
  DownArrow = MenuPicture("lottery3");
  PointsBox = MenuPicture("Life05");
  Picture = MenuPicture("clrball3");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(470, 0, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { Close(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(400, 345, 70, 30);
  OkButton->Picture = MenuPicture("famark24");
  OkButton->OnClick = [this] { Confirm(); };
  CountEditor = &NewChild<Tqe_Editor>();
  CountEditor->SetBounds(82, 345, 80, 32);
  CountEditor->SetMaxLength(static_cast<std::int32_t>(kCountChars));
  CountEditor->FontColor = ep::kYellow;
  CountEditor->BackColor = 0;
  CountEditor->SetText("0");
}

bool Trov_QA_Exchange::IsDigits(std::string_view text) {
  // True for empty text as well, so callers test for empty first; std::stoi would throw on it.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The editor text is the source; Count and Total are derived from it, so this runs after each
// click, in each paint and again before sending. With 500 points and a cost of 100, a typed 5
// gives Total 500 and stands. A typed 6 gives 600, and count, total and text all go to 0, not back
// to 5.
void Trov_QA_Exchange::SettleCount() {
  const Bytes& text = CountEditor->Text;
  const std::int32_t cost = quiz::kPrizeTiers[Tier].cost;
  if (!text.empty() && IsDigits(text)) {
    Count = static_cast<std::uint16_t>(std::stoi(text));
  } else {
    Count = 0;
    CountEditor->SetText("0");
  }
  Total = cost * Count;
  if (Points < 0 || Points < Total) {
    Count = 0;
    Total = 0;
    CountEditor->SetText("0");
  }
}

void Trov_QA_Exchange::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::size_t tier = 0; tier < quiz::kPrizeTiers.size(); ++tier) {
    const auto [c, row] = TierCell(tier);
    const std::int32_t left = Left + 30 + 75 * c, top = Top + 40 + 20 * row;
    if (InQuizBox(x, y, left, top, left + 11, top + 9)) Tier = static_cast<std::uint8_t>(tier);
  }
  // Read after the tier boxes, so a click that changes the tier already uses the new price.
  const std::int32_t cost = quiz::kPrizeTiers[Tier].cost;
  const auto shown = [this] {
    const Bytes& text = CountEditor->Text;
    return text.empty() || !IsDigits(text) ? 0 : std::stoi(text);
  };
  if (InQuizBox(x, y, kUpX, kUpY, kUpX + kQuizArrowSize, kUpY + kQuizArrowSize)) {
    // The other half of the arrow picture is drawn once here; the next Paint puts the usual half
    // back.
    ep::Part(UpArrow, 11, 0, 22, 11, kUpX, kUpY);
    const std::int32_t count = shown();
    // Refusing the step here keeps the present count; letting it through would make SettleCount
    // reset it to 0.
    if ((count + 1) * cost <= Points) CountEditor->SetText(std::to_string(count + 1));
  } else if (InQuizBox(x, y, kUpX, kDownY, kUpX + kQuizArrowSize, kDownY + kQuizArrowSize)) {
    ep::Part(DownArrow, 11, 0, 22, 11, kUpX, kDownY);
    const std::int32_t count = shown();
    if (count > 0) CountEditor->SetText(std::to_string(count - 1));
  }
  // A new tier can make the old count too dear: 3 at 100 fits 300 points, but at 200 it costs 600
  // and the count drops to 0.
  SettleCount();
}

void Trov_QA_Exchange::Paint() {
  ep::Picture(Picture, Left, Top);
  ep::Text(Left + 180, Top + 12, "积分兑换选单"_gbk,
           {.lineHeight = 30, .wrap = 250, .font = ep::kOrange, .large = true, .style = 1});
  for (std::size_t tier = 0; tier < quiz::kPrizeTiers.size(); ++tier) {
    const auto [c, row] = TierCell(tier);
    const std::string cost = std::to_string(quiz::kPrizeTiers[tier].cost);
    ep::Picture(TierBox, Left + 30 + 75 * c, Top + 40 + 20 * row);
    ep::Text(Left + 45 + 75 * c, Top + 40 + 20 * row, cost,
             {.lineHeight = 16, .wrap = 20 * static_cast<std::int32_t>(cost.size()), .font = ep::kBlue, .back = ep::kGreen});
  }
  const auto [c, row] = TierCell(Tier);
  ep::Picture(SelectedTierBox, Left + 30 + 75 * c, Top + 40 + 20 * row);
  // Must precede the texts below, which show Points - Total; the typed digits may have changed
  // since the last frame.
  SettleCount();
  ep::Part(PointsBox, 50, 5, 100, 21, 240, 420);
  ep::Text(Left + 30, Top + 340,
           Bytes("目前累计积分："_gbk) + std::to_string(Points) + Bytes("  兑换后剩余："_gbk) + std::to_string(Points - Total),
           {.lineHeight = 16, .wrap = 350, .font = ep::kBlue, .back = ep::kGreen});
  ep::Text(Left + 30, Top + 360, std::to_string(quiz::kPrizeTiers[Tier].cost),
           {.lineHeight = 16, .wrap = 40, .font = ep::kWhite, .back = ep::kRed});
  ep::Text(Left + 70, Top + 360, "X", {.lineHeight = 16, .wrap = 20, .font = ep::kBlue});
  ep::Text(Left + 145, Top + 360, "份"_gbk, {.lineHeight = 16, .wrap = 20, .font = ep::kBlue});
  ep::Part(UpArrow, 0, 0, 11, 11, kUpX, kUpY);
  ep::Part(DownArrow, 0, 0, 11, 11, kUpX, kDownY);
}

void Trov_QA_Exchange::ShowPrizeInfo(std::int32_t index) {
  // Only the last decimal digit counts: index 23 reads prize 3 of the current Tier, whatever the
  // tens say.
  const std::uint16_t item = quiz::kPrizeTiers[Tier].prizes[static_cast<std::size_t>(index % 10)];
  if (item == 0) return;
  if (DXSurItemDBExists()) DXSurItemDB().DrawItemPicture(Left + 250, Top + 140, item);
  ep::Text(Left + 375, Top + 150, ItemRecord(item).description.View(),
           {.lineHeight = 16, .wrap = 112, .font = ep::kYellow, .style = 1});
}

void Trov_QA_Exchange::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  bool hovered = false;
  const auto& prizes = quiz::kPrizeTiers[Tier].prizes;
  // The first 0 ends the list, so a tier's prizes must stand together at the front.
  for (std::size_t k = 0; k < prizes.size() && prizes[k] != 0; ++k) {
    const auto y = static_cast<std::int32_t>(195 + 36 * k);
    if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(180, y, true, prizes[k]);
    const Bytes text = "<<" + ItemName(prizes[k]) + ">>";
    ep::Text(217, y + 10, text, {.lineHeight = 16, .wrap = 300, .font = 63519});
    // The hover width follows the byte length at 8 pixels a byte: a 10-byte text reaches 232 + 80
    // = 312.
    if (InQuizBox(mx, my, 180, y, 232 + 8 * static_cast<std::int32_t>(text.size()), y + 36)) {
      ShowPrizeInfo(Tier * 10 + static_cast<std::int32_t>(k));
      hovered = true;
    }
  }
  if (!hovered) ShowPrizeInfo(0);
  if (Tqe_MenuHandler* menu = MenuHandler()) {
    // Repeated each frame, so the keyboard focus stays with the count editor while the window is
    // visible.
    menu->SetFocusControl(CountEditor);
    menu->SetModal(true, this);
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_QA_Exchange::Confirm() {
  SettleCount();
  // A count the points do not cover is already 0 here, so it gets this same notice and nothing is
  // sent.
  if (Count == 0 || CountEditor->Text.empty()) return ep::Note("未选择需兑换的数量！"_gbk);
  const std::uint16_t cost = quiz::kPrizeTiers[Tier].cost;
  // The tier is named by its cost, not its index, and both numbers go low byte first: cost 300 and
  // count 2 become 2C 01 02 00.
  ep::SendRaw(Bytes{'\x31', '\x0B', static_cast<char>(cost & 0xFF), static_cast<char>(cost >> 8),
                    static_cast<char>(Count & 0xFF), static_cast<char>(Count >> 8)});
  Close();
}

void Trov_QA_Exchange::Close() {
  ep::ReleaseModal(*this);
  FreeClosedWindow(TakeWindowInstance(W::QuizExchange));
}

// ---- registration ----

Trov_StitchQA* QuizQuestionWindow() { return static_cast<Trov_StitchQA*>(WindowInstance(W::QuizQuestion)); }
// The cast relies on RegisterQuizWindows making this type for this kind; a null instance stays
// null.
Trov_Inquire_QA* QuizScoreWindow() { return static_cast<Trov_Inquire_QA*>(WindowInstance(W::QuizScore)); }
Trov_QA_Exchange* QuizExchangeWindow() { return static_cast<Trov_QA_Exchange*>(WindowInstance(W::QuizExchange)); }

void RegisterQuizWindows() {
  RegisterWindowKind(W::QuizQuestion, {[] { return std::make_unique<Trov_StitchQA>(); },
                                       [](Tqe_GrBasic& w, std::int32_t, std::int32_t) {
                                         w.SetVisible(true);
                                         static_cast<Trov_StitchQA&>(w).ShowModal();
                                       }});
  RegisterWindowKind(W::QuizScore, {[] { return std::make_unique<Trov_Inquire_QA>(); },
                                    [](Tqe_GrBasic& w, std::int32_t, std::int32_t) {
                                      ep::SendRaw(Bytes{'\x31', '\x0A'});
                                      ShowFocusedAndModal(w);
                                    }});
  RegisterWindowKind(W::QuizExchange, {[] { return std::make_unique<Trov_QA_Exchange>(); },
                                       [](Tqe_GrBasic& w, std::int32_t points, std::int32_t) {
                                         // Set before the window is shown, because SettleCount in
                                         // the first paint already compares against the points.
                                         static_cast<Trov_QA_Exchange&>(w).SetScore(points);
                                         ShowFocusedAndModal(w);
                                       }});
}

void FillQuizPorts() {
  QuizPorts& ports = QuizPortSet();
  ports.showQuestionWindow = []() -> QuizQuestionTexts* {
    // A window hidden by Answer is still registered and is used again, which keeps its last pick.
    if (QuizQuestionWindow() == nullptr) EnsureWindow(W::QuizQuestion);
    Trov_StitchQA* window = QuizQuestionWindow();
    if (window == nullptr) return nullptr;
    window->SetVisible(true);
    window->ShowModal();
    // Points into the window itself, so it is valid only until Close frees that window and should
    // be fetched anew for each question.
    return &window->Texts;
  };
  ports.scoreWindow = []() -> QuizScoreValues* {
    Trov_Inquire_QA* window = QuizScoreWindow();
    return window != nullptr ? &window->Score : nullptr;
  };
}

}  // namespace xv
