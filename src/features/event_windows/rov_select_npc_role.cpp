/*
 * Runs the role-choice window from its painting and its clicks. Each paint stores the mouse point,
 * draws the rows and the line-up, steps the preview figure and checks the countdown, which ends in
 * Leave. A click turns the page or sets the chosen role and then sends the choice. The single
 * window is owned by a slot in this file: opening fills the slot, and leaving empties it before
 * the window is handed over for freeing. The line-up is read from the scene again on each use, so
 * nothing here keeps a copy of it.
 */
#include "features/event_windows/rov_select_npc_role.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/hero_roles.h"
#include "features/event_windows/event_paint.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "messages/npc_tournament_answers.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// Rows count from 1, so kRowTop lies one step above the first of them: row 1 is drawn at 80 + 25 =
// 105, row 9 at 305.
constexpr std::int32_t kChoiceLeft = 100, kChoiceTop = 60, kChoiceWidth = 599, kChoiceHeight = 422;
constexpr std::int32_t kRowLeft = 80, kRowTop = 80, kRowStep = 25, kRowHeight = 16, kByteWidth = 16;
constexpr std::int32_t kArrowLeft = 540, kUpTop = 80, kDownTop = 320, kArrowSize = 25;
constexpr std::int32_t kLineUpLeft = 150;
constexpr std::uint16_t kChoiceTitleInk = 0xFFE0, kRowInk = 0xFFE0, kRowHotInk = 0xF800, kChosenInk = 0x07E0,
                        kLineUpInk = 0x001F, kLineUpBack = 0xFFFF, kPageInk = 0xFFFF, kSkillInk = 0xFD55;
constexpr std::uint32_t kPreviewStepMs = 150;
constexpr std::int32_t kPreviewFrames = 7, kPreviewLeft = 425, kPreviewTop = 240, kPreviewDirection = 4;
// The contest command's sub-codes of the choice and of leaving.
constexpr int kChooseRole = 15, kLeaveChoice = 19;
constexpr int kFirstHealer = 34;

std::unique_ptr<Trov_SelectNpcRole>& ChoiceSlot() {
  static std::unique_ptr<Trov_SelectNpcRole> window;
  return window;
}

void SendContest(int subCode, std::string_view body) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendContestCommand(subCode, body);
}

// Sixteen pixels a byte: a name of 6 bytes is 96 wide. Drawing and RoleAt share this width, so the
// click box follows the text box, and an empty name can't be hit.
std::int32_t RowWidth(const Bytes& name) { return kByteWidth * static_cast<std::int32_t>(name.size()); }

// Id 0 marks an empty line-up entry and never counts as the own character.
bool IsOwn(std::int32_t id) {
  const Tqe_Man* own = OwnMan();
  return own != nullptr && id != 0 && own->Id == id;
}

// The known character of the id (the own one included), null for a stranger.
const Tqe_Man* KnownMan(std::int32_t id) {
  if (IsOwn(id)) return OwnMan();
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || id == 0) return nullptr;
  return men->ManAt(men->IndexOfId(id));
}

}  // namespace

// OK and cancel do the same thing. OK needs no sending of its own because each click in the window
// has already sent the choice.
Trov_SelectNpcRole::Trov_SelectNpcRole() {
  SetBounds(kChoiceLeft, kChoiceTop, kChoiceWidth, kChoiceHeight);
  Picture = MenuPicture("merc02");
  const auto button = [this](std::int32_t x, std::string_view picture) {
    Tqe_Button& b = NewChild<Tqe_Button>();
    b.SetBounds(x, 350, 56, 30);
    b.Picture = MenuPicture(picture);
    b.OnClick = [this] { Leave(); };
    return &b;
  };
  OkButton = button(165, "saf001");
  CancelButton = button(365, "saf002");
  // Only the constructor sets the start tick; showing an existing window again doesn't restart the
  // countdown.
  OpenedAt = FrameClock;
}

void Trov_SelectNpcRole::ShowChoice(std::uint8_t mode) {
  if (mode == 1) Individual = true;
  ShowFocusedAndModal(*this);
}

// Whole seconds, rounded down: after 12,900 ms elapsed is 12 and 33 are left. The test before the
// subtraction keeps the unsigned result from wrapping below 0.
std::uint32_t Trov_SelectNpcRole::SecondsLeft() const {
  const std::uint32_t elapsed = (FrameClock - OpenedAt) / 1000;
  return elapsed >= kSeconds ? 0 : kSeconds - elapsed;
}

// Strictly greater, so the window stays through second 45 showing 00 and times out once 46,000 ms
// have passed.
bool Trov_SelectNpcRole::TimedOut() const { return (FrameClock - OpenedAt) / 1000 > kSeconds; }

// Page 3, row 2 is role 9 * 2 + 2 = 20, with its top at 130. A row takes 16 of the 25 pixels of a
// step; the 9 between rows hit nothing.
int Trov_SelectNpcRole::RoleAt(std::int32_t x, std::int32_t y) const {
  for (int row = 1; row <= kRowsPerPage; ++row) {
    const int role = kRowsPerPage * (Page - 1) + row;
    const std::int32_t top = kRowTop + kRowStep * row;
    if (x >= kRowLeft && x < kRowLeft + RowWidth(HeroRoleName(role)) && y >= top && y < top + kRowHeight) return role;
  }
  return 0;
}

// Entry 0 is skipped, so the scene's list must hold at least six entries.
std::vector<Tqe_SceneCtrl::HeroRolePick> Trov_SelectNpcRole::ShownPicks() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return {};
  return {scene->HeroRolePicks.begin() + 1, scene->HeroRolePicks.begin() + 1 + kShownPicks};
}

std::vector<int> Trov_SelectNpcRole::UsedRoles() const {
  std::vector<int> roles;
  for (const Tqe_SceneCtrl::HeroRolePick& pick : ShownPicks())
    if (pick.HeroRole != 0 && !IsOwn(pick.CharacterId) && KnownMan(pick.CharacterId) != nullptr)
      roles.push_back(pick.HeroRole);
  return roles;
}

// The page of a role is (role - 1) / 9 + 1: role 9 is on page 1, role 10 on page 2. Unlike
// UsedRoles, this keeps the own character.
std::vector<std::pair<int, Bytes>> Trov_SelectNpcRole::LineUpOnPage() const {
  std::vector<std::pair<int, Bytes>> out;
  for (const Tqe_SceneCtrl::HeroRolePick& pick : ShownPicks()) {
    const Tqe_Man* man = pick.HeroRole != 0 ? KnownMan(pick.CharacterId) : nullptr;
    if (man == nullptr || (pick.HeroRole - 1) / kRowsPerPage + 1 != Page) continue;
    out.emplace_back(pick.HeroRole, man->GetName());
  }
  return out;
}

// The range check matters beyond the message: Chosen indexes the skill and figure tables directly
// when painting.
void Trov_SelectNpcRole::ChooseRole(int role) {
  if (role < 1 || role > kRoles) return;
  Chosen = static_cast<std::uint8_t>(role);
  SendChoice();
}

void Trov_SelectNpcRole::SendChoice() {
  if (Individual && Chosen >= kFirstHealer) return Notice("个人赛不能使用此角色"_gbk);
  // The role travels as one raw byte. It is sent before the check for a taken role, so that notice
  // only informs and doesn't hold the choice back.
  SendContest(kChooseRole, Bytes(1, static_cast<char>(Chosen)));
  const std::vector<int> taken = UsedRoles();
  if (Chosen != 0 && std::find(taken.begin(), taken.end(), Chosen) != taken.end()) Notice("此角色已有人使用"_gbk);
}

void Trov_SelectNpcRole::Leave() {
  // The slot is emptied first, so SelectNpcRole() already answers null while the message goes out.
  // Leave runs inside a button's click or the window's own paint, which is why the window goes to
  // FreeClosedWindow and isn't deleted on the spot.
  std::unique_ptr<Trov_SelectNpcRole> self = std::move(ChoiceSlot());
  SendContest(kLeaveChoice, {});
  if (self.get() == this) {
    FreeClosedWindow(std::move(self));
  } else if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && handler->ModalWindow == this) {
    handler->SetModal(false, this);
  }
}

void Trov_SelectNpcRole::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPictureClipped(MenuPicture("map013"), {0, 0, kArrowSize, kArrowSize}, Left + kArrowLeft, Top + kUpTop, true);
  DrawMenuPictureClipped(MenuPicture("map014"), {0, 0, kArrowSize, kArrowSize}, Left + kArrowLeft, Top + kDownTop, true);
  DrawSmallText(Left + 486, Top + 95, std::to_string(Page) + "/4", {kPageInk, 0, 40, 12, true, 0});
  DrawLargeText(Left + 240, Top + 50, "岱川群侠大对决"_gbk, {kChoiceTitleInk, 0, 168, 20, true, 0});
  if (Chosen != 0) {
    const Bytes name = HeroRoleName(Chosen);
    DrawLargeText(Left + 290, Top + 110, name, {kChosenInk, 0, 12 * static_cast<std::int32_t>(name.size()), 20, true, 0});
    DrawSmallText(Left + 300, Top + 260, "比武特技"_gbk, {kSkillInk, 0, 96, 20, true, 0});
    const std::string_view skill = HeroRoleSkills[Chosen];
    DrawLargeText(Left + 360, Top + 280, skill, {kSkillInk, 0, 12 * static_cast<std::int32_t>(skill.size()), 20, true, 0});
  }
  char left[8];
  // At least two digits, so 7 seconds show as 07.
  std::snprintf(left, sizeof left, "%.2u", SecondsLeft());
  DrawSmallText(Left + 470, Top + 350, Bytes("剩余: "_gbk) + left + Bytes("秒"_gbk), {kChoiceTitleInk, 0, 200, 20, true, 0});
}

void Trov_SelectNpcRole::PaintChosen() {
  for (const auto& [role, name] : LineUpOnPage()) {
    // The inverse of RoleAt's sum: role 20 gives (19 % 9) + 1 = row 2, which puts the member's
    // name level with the role's row.
    const std::int32_t row = (role - 1) % kRowsPerPage + 1;
    DrawSmallText(Left + kLineUpLeft, Top + kRowTop + kRowStep * row, name,
                  {kLineUpInk, kLineUpBack, RowWidth(name), 12, false, 0});
  }
  const int hot = RoleAt(mouseX_ - Left, mouseY_ - Top);
  for (int row = 1; row <= kRowsPerPage; ++row) {
    const int role = kRowsPerPage * (Page - 1) + row;
    const Bytes name = HeroRoleName(role);
    const bool lit = role == hot || role == Chosen;
    DrawSmallText(Left + kRowLeft, Top + kRowTop + kRowStep * row, name, {lit ? kRowHotInk : kRowInk, 0, RowWidth(name), 12, true, 0});
  }
  if (Chosen == 0) return;
  // At most one frame per paint, however much time has passed; the frame runs 0..6 and carries on
  // when another role is chosen.
  if (FrameClock - PreviewStepAt > kPreviewStepMs) {
    PreviewFrame = (PreviewFrame + 1) % kPreviewFrames;
    PreviewStepAt = FrameClock;
  }
  event_paint::Figure(Left + kPreviewLeft, Top + kPreviewTop, HeroFigureCodes[Chosen], PreviewFrame, 1, kPreviewDirection);
}

void Trov_SelectNpcRole::PaintAndHitTest(PaintHandler& handler) {
  // The window exists only while it is shown; the countdown is read while it paints, and the
  // time left is still drawn in the frame that leaves.
  if (TimedOut()) {
    Paint();
    // Must stay the last step: the window has been given up, so the rest of the painting can't
    // follow.
    return Leave();
  }
  mouseX_ = handler.PaintMouseX();
  mouseY_ = handler.PaintMouseY();
  Paint();
  PaintChosen();
  if (GetBoundsRect().Contains(mouseX_, mouseY_)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Trov_SelectNpcRole::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  x -= Left;
  y -= Top;
  const auto inArrow = [x, y](std::int32_t top) {
    return x >= kArrowLeft && x < kArrowLeft + kArrowSize && y >= top && y < top + kArrowSize;
  };
  // Both arrows wrap round: down goes from page 4 to 4 % 4 + 1 = 1, up from page 1 to 4. The
  // choice survives a page turn.
  if (inArrow(kDownTop)) Page = static_cast<std::uint8_t>(Page % kPages + 1);
  if (inArrow(kUpTop)) Page = static_cast<std::uint8_t>(Page == 1 ? kPages : Page - 1);
  if (const int role = RoleAt(x, y); role != 0) Chosen = static_cast<std::uint8_t>(role);
  // Every click tells the server the choice again, a page turn or a miss as well.
  SendChoice();
}

Trov_SelectNpcRole* SelectNpcRole() { return ChoiceSlot().get(); }

Trov_SelectNpcRole& OpenSelectNpcRole(std::uint8_t mode) {
  if (ChoiceSlot() == nullptr) {
    ChoiceSlot() = std::make_unique<Trov_SelectNpcRole>();
    // Added to the handler only when made, so opening it again can't enter it twice.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ChoiceSlot().get());
  }
  ChoiceSlot()->ShowChoice(mode);
  return *ChoiceSlot();
}

}  // namespace xv
