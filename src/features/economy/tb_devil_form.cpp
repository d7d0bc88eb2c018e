/*
 * Shows the ghost's state in a window and turns the player's clicks into messages to the server.
 * The setters take in one value at a time and update the captions, the hunger bar and the figure.
 * SetGrowth also picks the stage, which decides the food that ListStageItems looks for in the bag.
 * Foods and the item grid hold the same entries at the same indexes, so a clicked cell leads
 * straight to its item. Hit points or hunger at zero close the window.
 */
#include "features/economy/tb_devil_form.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/code_convert.h"
#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_mainrole.h"
#include "screens/qe_close_button.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/ods_scroll_bar.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/tb_item_grid.h"
#include "windows/window_closing.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kDevilLeft = 150, kDevilTop = 50, kDevilWidth = 500, kDevilHeight = 379;
constexpr std::int32_t kGhostFigureX = 540, kGhostFigureY = 220;
constexpr std::uint32_t kGhostFrameMs = 150;
constexpr std::uint16_t kGhostLabelInk = 2113;
constexpr int kGhostColumns = 5, kGhostRows = 4, kLastStageStep = 100;
constexpr int kWarnedHunger = 6, kHungerForFullBar = 24;
constexpr std::size_t kLongestHungerLine = 35;

struct GhostStage {
  int lastStep;  // the last growth div 6 of the stage
  std::string_view name, attack;
  std::uint16_t figure, food;
};
// The rows stand in ascending order of lastStep, since StageOf takes the first row whose limit is
// not exceeded.
constexpr GhostStage kGhostStages[] = {
    {23, "魂胎期"_gbk, "特殊攻击:无"_gbk, 10550, 46012},
    {71, "成长期"_gbk, "特殊攻击:小鬼噬人"_gbk, 10551, 46011},
    {kLastStageStep, "成熟期"_gbk, "特殊攻击:小鬼噬人"_gbk, 10552, 46010},
};

std::unique_ptr<TB_DevilForm>& DevilInstance() {
  static std::unique_ptr<TB_DevilForm> window;
  return window;
}

Tqe_Label& GhostLabel(TB_DevilForm& form, std::int32_t left, std::int32_t top, std::string_view text) {
  Tqe_Label& label = form.NewChild<Tqe_Label>();
  label.SetBounds(left, top, 100, 20);
  label.SetBackColor(0);
  label.SetFontColor(kGhostLabelInk);
  label.SetCaption(text);
  return label;
}

// Runs the given callable on the stage's message sender. With no stage or no sender the callable
// is not run, and the caller is not told.
void SendGhost(const auto& send) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) send(*sender);
}

}  // namespace

TB_DevilForm::TB_DevilForm() {
  SetBounds(kDevilLeft, kDevilTop, kDevilWidth, kDevilHeight);
  Picture = MenuPicture("sghost01");
  NameLabel = &GhostLabel(*this, 350 + 40, 210, {});
  NameLabel->SetBounds(390, 210, 80, 20);
  GhostLabel(*this, 45, 40, "饥饿度:"_gbk);
  StageLabel = &GhostLabel(*this, 365, 173, {});
  AttackLabel = &GhostLabel(*this, 325, 260, "特殊攻击:"_gbk);
  SkillLabel = &GhostLabel(*this, 325, 285, "特殊技能:"_gbk);
  HpLabel = &GhostLabel(*this, 325, 310, "HP:"_gbk);
  ExperienceLabel = &GhostLabel(*this, 325, 335, "经验值:"_gbk);
  Grid = &NewChild<TB_ItemGrid>();
  Grid->SetBounds(45, 105, 232, 168);
  Grid->SetLayout(kGhostColumns, kGhostRows);
  // Cells are 32 pixels square and 40 pixels apart, so row 2, column 3 starts at (170, 190).
  for (int i = 0; i < kGhostRows; ++i)
    for (int j = 0; j < kGhostColumns; ++j) Grid->Cell(i, j) = {50 + 40 * j, 110 + 40 * i, 32, 32};
  Grid->OnLeftDown = [this](std::int32_t index) { FeedCell(index); };
  Scroller = &TOds_ScrollBar::Create(*this);
  Scroller->SetUpButtonPicture("Scr001");
  Scroller->SetDownButtonPicture("Scr002");
  Scroller->SetThumbPicture("Scr003");
  Scroller->SetTrackPicture({});
  Scroller->SetUpButtonBounds(254, 109, 18, 20);
  Scroller->SetDownButtonBounds(254, 248, 18, 20);
  Scroller->SetBounds(251, 105, 28, 168);
  Scroller->VisibleRows = kGhostRows;
  // Writes to the scroll bar, so it can run only after Scroller has been made.
  CountFoodRows();
  DiscardButton = &AddPictureButton(*this, 70, 315, 48, 20, LetteredPicture("pad008"));
  DiscardButton->OnClick = [this] { DiscardClick(); };
  NameButton = &AddPictureButton(*this, 195, 315, 48, 20, LetteredPicture("pad022"));
  NameButton->OnClick = [this] { NameClick(); };
  Tqe_CloseButton& close = NewChild<Tqe_CloseButton>();
  close.SetBounds(474, 10, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  CloseButton = &close;
  SetVisible(true);
}

// Growth is cut to whole steps of six: 143 gives step 23 and stage 0, 144 gives step 24 and stage
// 1, 605 gives step 100 and stage 2, and 606 gives step 101 and so -1.
int TB_DevilForm::StageOf(std::int32_t growth) {
  const std::int32_t step = growth / 6;
  if (step < 0) return -1;
  for (int s = 0; s < 3; ++s)
    if (step <= kGhostStages[s].lastStep) return s;
  return -1;
}

std::uint16_t TB_DevilForm::StageFood(int stage) { return stage >= 0 && stage < 3 ? kGhostStages[stage].food : 0; }

// A hunger of 24 fills all 167 pixels; 12 gives 83.5, which rounds to the even 84.
std::int32_t TB_DevilForm::HungerBarOf(std::uint8_t hunger) {
  return static_cast<std::int32_t>(RoundQuotientHalfEven(std::int64_t{hunger} * kHungerBarWidth, kHungerForFullBar));
}

void TB_DevilForm::ShowModal() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetWindowVisible(this, true);
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  SetVisible(true);
}

void TB_DevilForm::Close() {
  // Does nothing unless this object is the one the global pointer owns, so a second call after
  // closing has no effect.
  if (DevilInstance().get() == this) CloseWindowOf(DevilInstance());
}

// Counts one row more than the full ones: 7 entries in five columns give 1 + 1 = 2 rows, and an
// empty list still gives 1.
void TB_DevilForm::CountFoodRows() { Scroller->SetCount(static_cast<std::int32_t>(Foods.size()) / kGhostColumns + 1); }

// Reads Stage, so SetGrowth has to come first. Grid and Foods are emptied together and filled in
// step, because FeedCell uses one index for both. A food of 0 means there is none for the stage,
// and the list stays empty.
void TB_DevilForm::ListStageItems() {
  Grid->Clear();
  Foods.clear();
  const std::uint16_t food = StageFood(Stage);
  if (const Tqe_Role* role = Role(); role != nullptr && food != 0)
    for (const RoleItemList& list : role->ItemLists)
      for (std::int32_t i = 0; i < list.Length && i < RoleItemList::kRoom; ++i)
        if (const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)]; e.ItemId == food) {
          Foods.push_back({e.ItemId, e.Value, e.SubValue});
          // Item icons are numbered by the item's id.
          Grid->AddItem({e.ItemId, e.ItemId, e.SubValue});
        }
  CountFoodRows();
}

// The window may be gone by the time the answer comes, so the callback looks it up again through
// DevilForm instead of capturing this.
void TB_DevilForm::NameClick() {
  if (Tqe_TextInputForm* ask = TextInputForm())
    ask->AskText("请输入小鬼的名称(最大五个中文字或十个英文字)"_gbk, [](bool ok, const Bytes& text) {
      if (TB_DevilForm* ghost = DevilForm()) ghost->NameAnswered(ok, text);
    });
}

// A ghost without a name has to get one now: cancelling, an empty text or more than ten bytes
// closes its window. Once it has a name, the same answers leave the window open and the old name
// in place.
void TB_DevilForm::NameAnswered(bool ok, const Bytes& text) {
  NameRequested = false;
  if (!ok) {
    if (Unnamed) Close();
    return;
  }
  bool acceptable = true;
  if (text.empty()) {
    AddStageNote("请输入文字"_gbk);
    acceptable = false;
  } else if (text.size() > kLongestName) {
    AddStageNote("文字长度超出限制"_gbk);
    acceptable = false;
  }
  if (!acceptable) {
    if (Unnamed) Close();
    return;
  }
  // Tells the sender whether this is a first name or a change. Unnamed stays true until SetName is
  // called, so sending alone does not count as naming.
  const bool first = Unnamed;
  SendGhost([&](Tqe_MsgSender& sender) { sender.SendGhostText(first, text); });
  // SetName shows its success note only while this is set.
  NameRequested = true;
}

void TB_DevilForm::DiscardClick() {
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithText("确定要丢弃小鬼？"_gbk, {}, [](bool ok, const Bytes&) {
      if (!ok) return;
      // The command goes out first and the window closes right after it, without waiting for a
      // reply.
      SendGhost([](Tqe_MsgSender& sender) { sender.SendGhostCommand(); });
      if (TB_DevilForm* ghost = DevilForm()) ghost->Close();
    });
}

void TB_DevilForm::FeedCell(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Foods.size())) return;
  const ItemKey item = Foods[static_cast<std::size_t>(index)];
  Tqe_Role* role = Role();
  // The || stops at the first success, so the item is taken once even if it could be found in both
  // states.
  if (role == nullptr || !(role->RemoveItem(item, ItemState::Ready) || role->RemoveItem(item, ItemState::OnHotKeys))) return;
  SendGhost([&](Tqe_MsgSender& sender) { sender.SendGhostItemUse(item.id, item.value, item.sub); });
  // Both lists drop the same index, so the entries behind it move up together and stay paired.
  Foods.erase(Foods.begin() + index);
  Grid->DeleteItem(index);
  CountFoodRows();
}

// The animation restarts on every call, even for a growth that has no stage. In that case the
// stage, the figure and the captions keep their former values.
void TB_DevilForm::SetGrowth(std::int32_t growth) {
  Frame = 0;
  FrameTime = FrameClock;
  const int stage = StageOf(growth);
  if (stage < 0) return;
  const GhostStage& s = kGhostStages[stage];
  Stage = static_cast<std::uint8_t>(stage);
  Figure = s.figure;
  StageLabel->SetCaption(s.name);
  AttackLabel->SetCaption(s.attack);
  // The two earlier stages reset the caption to none. In the last stage it is left alone, so a
  // skill shown by SetSkill survives a later growth update.
  if (stage < 2) SkillLabel->SetCaption("特殊技能:无"_gbk);
}

void TB_DevilForm::ShowHpLine() {
  HpLabel->SetCaption(Bytes("HP:"_gbk) + std::to_string(HP) + "/" + std::to_string(MaxHP));
}

void TB_DevilForm::SetHP(std::int32_t hp) {
  HP = hp;
  ShowHpLine();
  if (hp == 0) Close();
}

void TB_DevilForm::SetMaxHP(std::int32_t maxHp) {
  MaxHP = maxHp;
  ShowHpLine();
}

void TB_DevilForm::SetExperience(std::int32_t experience) {
  Experience = experience;
  ExperienceLabel->SetCaption(Bytes("经验值:"_gbk) + std::to_string(experience));
}

// The lower the number, the hungrier the ghost. Zero reports its death, sends the same command as
// discarding and closes the window, while 1 to 6 only brings a plea for food.
void TB_DevilForm::SetHunger(std::uint8_t hunger) {
  Hunger = hunger;
  HungerBar = HungerBarOf(hunger);
  if (hunger == 0) {
    AddStageNote("饥饿度已达零，小鬼死亡"_gbk);
    SendGhost([](Tqe_MsgSender& sender) { sender.SendGhostCommand(); });
    Close();
  } else if (hunger <= kWarnedHunger) {
    // The whole line, name included, is held to 35 bytes.
    AddStageNote((Name + Bytes("说_"_gbk) + Bytes("我饿扁了，快给我东西吃"_gbk)).substr(0, kLongestHungerLine));
  }
}

// Skills 1 to 3 pick entries 0 to 2. Any other number is stored but leaves the caption as it is.
void TB_DevilForm::SetSkill(std::uint8_t skill) {
  static constexpr std::string_view kSkills[] = {"特殊技能:万毒燎原"_gbk, "特殊技能:恶鬼噬人"_gbk, "特殊技能:疯鬼缠身"_gbk};
  Skill = skill;
  if (skill >= 1 && skill <= 3) SkillLabel->SetCaption(kSkills[skill - 1]);
}

void TB_DevilForm::SetName(std::string_view name) {
  Name = Bytes(name.substr(0, kLongestName));
  NameLabel->SetCaption(Name);
  // Centres the name in 80 pixels, counting 8 for each byte: 4 bytes give 350 + (80 - 32) / 2 =
  // 374, and ten bytes give 350.
  NameLabel->SetLeft(350 + (80 - 8 * static_cast<std::int32_t>(Name.size())) / 2);
  Unnamed = false;
  if (NameRequested) AddStageNote("设定小鬼名字成功"_gbk);
}

void TB_DevilForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const std::int32_t strips = MenuPicture("sghost03");
  DrawMenuPictureClipped(strips, PixelRect{0, 37, 175, 67}, Left + 106, Top + 36, true);
  DrawMenuPictureClipped(strips, PixelRect{0, 0, 172, 36}, Left + 303, Top + 200, true);
  // The source rectangle is only HungerBar pixels wide, so the bar picture is cut off on the right
  // as hunger falls.
  if (HungerBar > 0) DrawMenuPictureClipped(MenuPicture("sghost04"), PixelRect{0, 0, HungerBar, 22}, Left + 110, Top + 40, true);
  DrawMenuPicture(MenuPicture("sghost02"), Left + 325, Top + 40, true);
  DrawMenuPicture(MenuPicture("market03"), Left + 45, Top + 105, true);
}

void TB_DevilForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // The scroll bar counts its top row from 0 and the grid from 1. The value is copied before the
  // base class pass so that the grid follows the bar in the same frame.
  Grid->TopRow = static_cast<std::uint8_t>(Scroller->TopRow + 1);
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  // The figure.
  if (FrameClock - FrameTime > kGhostFrameMs) {
    FrameTime = FrameClock;
    if (++Frame > 7) Frame = 0;
  }
  // Drawn after the base class pass, so the figure lies on top of what that pass has drawn. Figure
  // stays 0 until SetGrowth has found a stage.
  if (Figure != 0 && MainRoleExists()) {
    const FigureDraw d{kGhostFigureX, kGhostFigureY, nullptr, Figure, 1, 4, Frame};
    MainRole().DrawFigurePreview(d, GameBackSurface(), PixelRect{});
  }
}

TB_DevilForm* DevilForm() { return DevilInstance().get(); }

// An existing window is returned as it is. A new one is not made modal here; that is left to
// ShowModal.
TB_DevilForm& OpenDevilForm() {
  if (!DevilInstance()) {
    DevilInstance() = std::make_unique<TB_DevilForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DevilInstance().get());
  }
  return *DevilInstance();
}

// The window is destroyed on return, when the local pointer goes out of scope, so this must not be
// called from the window's own methods or callbacks. Ownership is taken first, so DevilForm
// already answers null while the handler is being told.
void FreeDevilForm() {
  std::unique_ptr<TB_DevilForm> window = std::move(DevilInstance());
  if (window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // Modal state is dropped only when this window holds it, so another modal window is left
    // undisturbed.
    if (handler->ModalWindow == window.get()) handler->SetModal(false, nullptr);
    handler->RemoveWindow(window.get());
  }
}

}  // namespace xv
