/*
 * Runs the buttons' hover animation, sliding, hit testing and presses, and keeps the buttons in
 * static slots. A paint pass drives them through PaintAndHitTest, which advances the slide, draws
 * and then claims the mouse, so the hit area follows the moving column. A press passes the
 * refusals in MouseLeftDown before Act calls a window's open function from SysButtonWindowSet,
 * which may be followed by hiding the others. Each button carries its own slide state, so toggling
 * and restoring go through all slots to keep the column together.
 */
#include "screens/qe_sys_button.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "resources/script_setting.h"
#include "screens/command_restrictions.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

struct SysButtonPlace {
  std::int32_t left, top, width, height;
  std::string_view picture, simplified;
};
// (left, top, width, height): the five strips stand 44 wide against the screen's right edge
// (756 + 44 = 800), one under the other 61 apart; 61 wide they would reach 17 pixels past it.
constexpr std::array<SysButtonPlace, Tqe_SysButton::kButtons> kSysButtonPlaces{{
    {756, 0, 44, 61, "yu031", "yu036"},
    {756, 61, 44, 61, "yu032", "yu037"},
    {756, 122, 44, 61, "yu033", "yu038"},
    {756, 183, 44, 61, "yu034", "yu039"},
    {756, 244, 44, 65, "yu035", "yu040"},
    {767, 315, 24, 24, "yu013", "yu013"},
}};

std::array<std::unique_ptr<Tqe_SysButton>, Tqe_SysButton::kButtons>& SysButtonSlots() {
  static std::array<std::unique_ptr<Tqe_SysButton>, Tqe_SysButton::kButtons> buttons;
  return buttons;
}

bool SysButtonAsk(const std::function<bool()>& f) { return f && f(); }

CommandCheckState SysButtonWorld() {
  const CommandMenuPorts& p = CommandMenuPortSet();
  return p.checkState ? p.checkState() : CommandCheckState{};
}

// In a battle and on these maps the column is neither drawn nor hit.
bool SysButtonsOutOfPlay() {
  if (BattleExists()) return true;
  const std::int32_t map = SysButtonWorld().mapNumber;
  // Maps 9606 to 9613 count only while the hall tool window exists; on map 9607 without it the
  // test falls through to the last range and the column stays in play.
  if (map >= 9606 && map <= 9613 && SysButtonAsk(SysButtonWindowSet().hallToolWindowExists)) return true;
  return map >= 17011 && map <= 17090;
}

bool QuizArenaMap(std::int32_t map) { return map == 1300 || map == 2800 || map == 3300 || map == 8100; }
bool SpecialSceneMap(std::int32_t map) { return map == 1741 || map == 1742 || map == 1743 || map == 6457; }

void SysButtonNote(std::string_view text) { AddStageNote(text, 0); }

}  // namespace

SysButtonWindows& SysButtonWindowSet() {
  static SysButtonWindows windows;
  return windows;
}

void ResetSysButtonWindows() { SysButtonWindowSet() = {}; }

void HideSysWindowsExcept(SysWindow keep, SysWindow keep2) {
  for (std::size_t i = 0; i < kSysWindowCount; ++i) {
    const auto w = static_cast<SysWindow>(i);
    if (w == keep || w == keep2) continue;
    if (const auto& hide = SysButtonWindowSet().windows[i].hide) hide();
  }
}

void BringWindowToFront(Tqe_GrBasic& window, bool focus) {
  Tqe_MenuHandler* m = MenuHandler();
  if (m == nullptr) return;
  const std::int32_t index = m->Windows.IndexOf(&window);
  if (index < 0) return;
  m->Windows.BringToTop(index);
  m->SetWindowVisible(&window, true);
  if (focus) m->SetFocusControl(&window);
}

Tqe_SysButton::Tqe_SysButton(int number) {
  // at() throws for a number outside 0 to 5; a negative one becomes a huge index through the cast
  // and throws too.
  const SysButtonPlace& place = kSysButtonPlaces.at(static_cast<std::size_t>(number));
  Id = number;
  SetBounds(place.left, place.top, place.width, place.height);
  Picture = MenuPicture(IsSimplifiedMode(false) ? place.simplified : place.picture);
  if (number == kSlideButton) ExtraPicture = MenuPicture("yu012");
}

void Tqe_SysButton::Toggle() {
  Collapsed = Collapsed != 0 ? 0 : 1;
  // Slide measures its step from this tick, so a toggle in mid-slide turns the column round at its
  // current offset and starts slowly again.
  ToggleTick = FrameClock;
}

void Tqe_SysButton::MouseEnter() {
  Tqe_Button::MouseEnter();
  if (Id == kSlideButton) {
    Animating = 0;
    State = 1;
  } else {
    Animating = 1;
  }
}

void Tqe_SysButton::MouseLeave() {
  Tqe_Button::MouseLeave();
  Animating = 0;
  State = 0;
}

void Tqe_SysButton::Paint() {
  // The pressed frame lasts two paints.
  if (State == 2 && ++PressCount > 1) {
    State = 1;
    PressCount = 0;
  }
  if (Animating != 0) {
    if (State < 2) {
      State = kFirstAnimationFrame;
      AnimTick = FrameClock;
    }
    if (FrameClock - AnimTick > kAnimationStepMs) {
      ++State;
      AnimTick = FrameClock;
    }
    if (State > kLastAnimationFrame) State = kFirstAnimationFrame;
  }
  if (Id == kSlideButton) DrawMenuPicture(ExtraPicture, Left - 9, Top - 10 + SlideOffset, true);
  // The frames lie side by side in one picture: State 3 of a 44 wide button reads columns 132 up
  // to 176.
  DrawMenuPictureClipped(Picture, {State * Width, 0, State * Width + Width, Height}, Left, Top + SlideOffset, true);
}

void Tqe_SysButton::Slide() {
  // The step grows with the time since the toggle, so the column speeds up as it goes.
  const double step = static_cast<double>(FrameClock - ToggleTick) * kSlidePxPerMs;
  if (Collapsed != 0 && SlideOffset > kCollapsedOffset) {
    // Each step is taken from the offset already reached: paints at 100 and 200 ms after the
    // toggle move 8 and then 16 pixels. Truncation goes towards zero, so a step of 0.8 from offset
    // 0 does not move yet.
    SlideOffset = static_cast<std::int32_t>(std::trunc(SlideOffset - step));
    // At -309 the fifth strip, whose lower edge is 244 + 65 = 309, is just off the top, while the
    // slide button rests at 315 - 309 = 6 and can still be pressed.
    if (SlideOffset < kCollapsedOffset) SlideOffset = kCollapsedOffset;
  } else if (Collapsed == 0 && SlideOffset < 0) {
    SlideOffset = static_cast<std::int32_t>(std::trunc(SlideOffset + step));
    if (SlideOffset > 0) SlideOffset = 0;
  }
}

void Tqe_SysButton::PaintAndHitTest(PaintHandler& handler) {
  if (SysButtonsOutOfPlay()) return;
  // Slides before the Visible test so that a hidden button stays in step with the column. Out of
  // play the offset stands still, and the next step then counts the whole time since the toggle.
  Slide();
  if (!Visible) return;
  Paint();
  const std::int32_t x = handler.PaintMouseX() - Left;
  const std::int32_t y = handler.PaintMouseY() - Top - SlideOffset;
  // The opacity test reads the frame just drawn, so its transparent pixels leave the mouse
  // unclaimed.
  if (x >= 0 && y >= 0 && x < Width && y < Height && MenuPictureOpaqueAt(Picture, x + Width * State, y))
    handler.ClaimHit(this);
}

void Tqe_SysButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  State = 2;
  // Buttons 0 to 3 face refusals that the system menu button (4) and the slide button (5) are
  // spared.
  const bool opensWindow = Id <= 3;
  const CommandCheckState world = SysButtonWorld();
  constexpr std::string_view kQuizRuns = "「智力大挑战活动尚未结束」"_gbk;
  if (opensWindow && (world.quizWindow || world.quizFlag == 1)) return SysButtonNote(kQuizRuns);
  if (opensWindow && SysButtonAsk(SysButtonWindowSet().fishArenaMenuShown)) return;
  const std::int32_t scene = world.sceneNumber;
  // Only buttons 4 and 5 can still get here with quizFlag 1, so on the quiz maps this test stops
  // them as well.
  if (QuizArenaMap(scene) && world.quizFlag == 1) return SysButtonNote(kQuizRuns);
  if (opensWindow && SpecialSceneMap(scene)) return SysButtonNote("特殊场景不能使用此指令"_gbk);
  if (scene == 17004 || (scene >= 17011 && scene <= 17090)) return;
  Act();
}

void Tqe_SysButton::Act() {
  SysButtonWindows& set = SysButtonWindowSet();
  const auto open = [&set](SysWindow w) {
    // Returns whether a function was set, so that a button without an open function does not hide
    // the other windows.
    const auto& f = set[w].open;
    if (f) f();
    return static_cast<bool>(f);
  };
  const bool merchant = IsMerchantCode(SysButtonWorld().appearance);
  switch (Id) {
    case 0:
      if (merchant) return SysButtonNote("商人,不能使用此指令"_gbk);
      if (open(SysWindow::MartialArts)) HideSysWindowsExcept(SysWindow::MartialArts);
      return;
    case 1:
      if (open(merchant ? SysWindow::MerchantSheet : SysWindow::CharacterSheet))
        HideSysWindowsExcept(SysWindow::CharacterSheet, SysWindow::MerchantSheet);
      return;
    case 2:
      // The inventory's open keeps its own refusals and hides the other windows only once it opens.
      open(SysWindow::Inventory);
      return;
    case 3:
      if (open(SysWindow::CommandMenu)) HideSysWindowsExcept(SysWindow::CommandMenu);
      return;
    case 4:
      if (open(SysWindow::SystemMenu)) HideSysWindowsExcept(SysWindow::SystemMenu);
      return;
    default:
      ToggleSystemButtons();
      State = 0;
      return;
  }
}

Tqe_SysButton* SystemButton(int number) {
  if (number < 0 || number >= Tqe_SysButton::kButtons) return nullptr;
  return SysButtonSlots()[static_cast<std::size_t>(number)].get();
}

void MakeSystemButtons() {
  Tqe_MenuHandler* m = MenuHandler();
  for (int i = 0; i < Tqe_SysButton::kButtons; ++i) {
    auto& slot = SysButtonSlots()[static_cast<std::size_t>(i)];
    if (slot) continue;
    slot = std::make_unique<Tqe_SysButton>(i);
    // Without a menu handler the button is made but not registered, and a later call skips its
    // filled slot, so the handler has to exist first.
    if (m != nullptr) {
      m->AddWindow(slot.get());
      m->SetWindowVisible(slot.get(), true);
    }
  }
}

void DestroySystemButtons() {
  for (auto& slot : SysButtonSlots()) {
    // The handler was given a raw pointer, so the button leaves it before the slot frees the
    // button.
    if (slot && MenuHandler() != nullptr) MenuHandler()->RemoveWindow(slot.get());
    slot.reset();
  }
}

void ToggleSystemButtons() {
  for (auto& slot : SysButtonSlots())
    if (slot) slot->Toggle();
}

std::uint8_t SystemButtonsCollapsedByte() {
  const Tqe_SysButton* first = SystemButton(0);
  return first != nullptr ? first->Collapsed : 0;
}

void RestoreSystemButtons(std::uint8_t collapsed) {
  for (auto& slot : SysButtonSlots()) {
    if (!slot) continue;
    // Toggle flips the value and stamps the clock: a saved 1 becomes 0 here and 1 after it, and
    // the column slides up from offset 0.
    slot->Collapsed = collapsed != 0 ? 0 : 1;
    slot->Toggle();
  }
}

void ConnectSystemButtons() {
  RegisterStagePart(StagePart::WorldSystemButtons, {[](Tqe_StageCtrl&) { MakeSystemButtons(); }, nullptr});
}

}  // namespace xv
