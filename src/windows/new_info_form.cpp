/*
 * Draws a two-column menu of guide topics and, once a topic is confirmed, turns the same window
 * into a full-screen page viewer. PageMode is the switch that the paint and mouse methods test
 * first. Confirm sets it and loads a picture; TurnPage either loads the next picture or clears it,
 * which brings the menu back. Topic and PageCounter together decide which picture LoadPage
 * fetches.
 */
#include "windows/new_info_form.h"

#include <memory>

#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

// The order is fixed: an entry's index is the Topic value, and index + 1 is the number PageName
// builds on.
constexpr std::string_view kTopicLabels[Tqe_NewInfoForm::kTopics] = {
    "注意事项"_gbk, "新手说明"_gbk, "门派介绍"_gbk, "武功介面"_gbk, "装备介面"_gbk, "指令介面"_gbk, "系统介面"_gbk,
    "学习武功"_gbk, "生活技能"_gbk, "安全交易"_gbk, "商店买卖"_gbk, "物品拍卖"_gbk, "组织说明"_gbk};
constexpr int kThreePageTopic = 2;  // 0-based: "门派介绍"

struct TopicPlace {
  std::int32_t left, top;
};

// Odd k goes left, even k right: k = 4 gives (130, 45), and k = 13 stands alone at (30, 145).
TopicPlace TopicAt(int k) {  // k 1-based
  return {30 + 100 * ((k - 1) % 2), 25 + 20 * ((k - 1) / 2)};
}

bool OnTopic(int k, std::int32_t rx, std::int32_t ry) {
  const TopicPlace p = TopicAt(k);
  return rx >= p.left && rx <= p.left + 64 && ry >= p.top && ry <= p.top + 16;
}

}  // namespace

Tqe_NewInfoForm::Tqe_NewInfoForm() {
  SetBounds(290, 180, 238, 210);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add005");
  AddDialogButton<Tqe_Button>(50, 165, "yes001").OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(135, 165, "yes002");
}

// Topic 2 page 1 gives "n003_2" and topic 9 gives "n010_1". Topic 1 is the exception, with a fixed
// name and no page suffix.
std::string Tqe_NewInfoForm::PageName(int topic, int page) {
  const int k = topic + 1;
  if (k == 2) return "n201";
  const std::string number = std::to_string(k);
  return (k <= 9 ? "n00" : "n0") + number + "_" + std::to_string(topic == kThreePageTopic ? page + 1 : 1);
}

void Tqe_NewInfoForm::Paint() {
  if (PageMode) return;
  DrawMenuPicture(Picture, Left, Top, true);
  const Tqe_MenuHandler* m = MenuHandler();
  for (int k = 1; k <= kTopics; ++k) {
    const TopicPlace p = TopicAt(k);
    const bool hover = m != nullptr && OnTopic(k, m->MouseX - Left, m->MouseY - Top);
    TextLook look = LineLook(2113, 128, 0, 18);
    if (Topic == k - 1) look = LineLook(0xF800, 128, 0, 18);
    // The chosen topic keeps its red under the mouse, as the chosen gift of the card gift pick.
    if (hover && Topic != k - 1) look = LineLook(31, 128, 2016, 18);
    DrawSmallText(Left + p.left, Top + p.top, kTopicLabels[k - 1], look);
  }
}

void Tqe_NewInfoForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintWindow(handler);
  if (!PageMode) return;
  // The page covers the screen and takes every press.
  handler.ClaimHit(this);
  // Drawn after PaintWindow so that the page lies over whatever that call painted.
  if (PagePicture >= 0 && CachePicDBExists()) CachePicDB().DrawNewInfoBackground(PagePicture, GameBackSurface());
}

void Tqe_NewInfoForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (PageMode) return TurnPage();
  for (int k = 1; k <= kTopics; ++k) {
    if (OnTopic(k, x - Left, y - Top)) {
      Topic = k - 1;
      return;
    }
  }
}

void Tqe_NewInfoForm::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  if (PageMode) TurnPage();
}

void Tqe_NewInfoForm::TurnPage() {
  // The counter moves only for the three-page topic: presses take it to 1 and 2, each loading a
  // page, and the third falls through to the menu. The other topics fall through on the first
  // press.
  if (Topic == kThreePageTopic && ++PageCounter < 3) return LoadPage();
  PageCounter = 0;
  PageMode = false;
}

void Tqe_NewInfoForm::LoadPage() {
  std::string name = PageName(Topic, PageCounter);
  if (IsSimplifiedMode(false)) name += "s";
  // With -1 the paint pass draws no page but still claims the hit, so a press can leave page mode.
  PagePicture = CachePicDBExists() ? CachePicDB().NewInfoPicture(name) : -1;
}

void Tqe_NewInfoForm::Confirm() {
  if (Topic == kSectTopic - 1) {
    // As a press of Cancel: the guide closes after the pressed look.
    CancelButton->MouseLeftDown({}, 0, 0);
    if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->OpenRulePages(3);
    return;
  }
  PageMode = true;
  LoadPage();
}

// Topic is not reset, so a window that is opened again keeps its last choice.
void Tqe_NewInfoForm::Open() {
  ReleaseButtons();
  PageMode = false;
  PageCounter = 0;
  if (Tqe_MenuHandler* m = MenuHandler()) m->QueueShow(this);
}

void OpenNewInfoForm() {
  if (auto* form = dynamic_cast<Tqe_NewInfoForm*>(EnsureWindow(RegisteredWindow::PlayerGuide))) form->Open();
}

void RegisterNewInfoForm() {
  RegisterWindowKind(RegisteredWindow::PlayerGuide,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<Tqe_NewInfoForm>(); }, nullptr});
}

}  // namespace xv
