/*
 * Plays a light effect on a stage of its own and manages that stage's life. ShowLightDemo creates
 * the stage and its window if needed and hands the effect to LoadEffect; after that Tick picks the
 * layers and frames, and Draw puts them over the scenery and the figures. The window reaches the
 * stage through EditLight, which is null when none is open, and changes its public fields
 * directly. Two static slots own the two objects until CloseLightDemo empties them and restores
 * the scene. Whether the player is the target decides the placing of figures and names, and who
 * may close.
 */
#include "features/life_skills/rov_edit_light.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "client/qe_stage.h"
#include "features/life_skills/ods_build_light.h"
#include "features/minigames/game_area.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kDemoBackArchive = "pic\\SceneBG.mrg";
constexpr std::string_view kFirstEffectArchive = "pic\\KongFu6.mrg", kSecondEffectArchive = "pic\\KongFu7.mrg";
// Drawn from (-300, -100), the picture covers x up to 900 and y up to 500.
constexpr std::int32_t kDemoBackWidth = 1200, kDemoBackHeight = 600, kDemoBackX = -300, kDemoBackY = -100;
constexpr int kShortEffect = 80;
constexpr std::uint8_t kDemoSceneKind = 10, kLightStageKind = 11;
constexpr std::uint16_t kDemoNameInk = 0xFFE0;
constexpr std::string_view kBarArchive = "FightPic\\FightPic.mrg";
constexpr std::int32_t kOnlookerFigure = 10507, kFigureDirection = 2;
// The bar picture's two bands: left edge, rows, and the right edge of an empty band.
constexpr std::int32_t kBandLeft = 768, kBandRight = 798, kFullSecondBand = 36, kBandGap = 7;

// The one owner of the stage; an empty slot means that no demonstration is open.
std::unique_ptr<TROV_EditLight>& DemoStageSlot() {
  static std::unique_ptr<TROV_EditLight> stage;
  return stage;
}
std::unique_ptr<TROV_KFDemo>& DemoWindowSlot() {
  static std::unique_ptr<TROV_KFDemo> window;
  return window;
}

std::int32_t OwnCharacterId() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? static_cast<std::int32_t>(stage->OwnId) : 0;
}

// Null when there is no manager or the id is not on the map, so callers must test the result.
Tqe_Man* ManOnMap(std::int32_t id) {
  const Tqe_ManManager* men = ManManager();
  const int index = men != nullptr ? men->IndexOfId(id) : -1;
  return index >= 0 ? men->ManAt(index) : nullptr;
}

Bytes NameOfMan(std::int32_t id) {
  const Tqe_Man* man = ManOnMap(id);
  return man != nullptr ? man->GetName() : Bytes();
}

// The second band of the own figure follows the own hit points: full at the maximum.
std::int32_t OwnSecondBand() {
  const Tqe_Role* role = Role();
  // A maximum of zero or less counts as full, which also keeps the division below from dividing by
  // zero. With 50 of 200 the band is 36 * 50 / 200 = 9; the product is taken in 64 bits so that
  // large values do not overflow.
  if (role == nullptr || role->MaxQi <= 0 || role->Qi >= role->MaxQi) return kFullSecondBand;
  return std::max(0, static_cast<std::int32_t>(static_cast<std::int64_t>(kFullSecondBand) * role->Qi / role->MaxQi));
}

bool ArchiveHasEntry(std::string_view archive, std::string_view entry) {
  // An archive that cannot be read counts as not having the entry, so LoadEffect goes on to the
  // second archive instead of failing here.
  try {
    return Tqe_MrgFile(archive).MrgIndexOf(entry) >= 0;
  } catch (const GameError&) {
    return false;
  }
}

}  // namespace

TROV_EditLight::TROV_EditLight() {
  // Must run before ShowLightDemo changes the scene kind, since CloseLightDemo may put this value
  // back.
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) PreviousSceneKind = scene->SceneKind;
  std::vector<std::uint8_t> buffer;
  LoadGameJpeg(kDemoBackArchive, "g10002", kDemoBackWidth, kDemoBackHeight, Background, buffer);
  LoadGameSprite(kBarArchive, "chip2", Bar);
}

void TROV_EditLight::DrawFigure(const Tqe_Man* man, std::int32_t x, std::int32_t y) const {
  if (man == nullptr || !MainRoleExists()) return;
  AppearanceItems looks = man->DrawnLooks();
  MainRole().DrawDressedFigure({x, y, nullptr, man->GetProfession(), FigureAction, kFigureDirection, FigureFrame, 0}, looks,
                               ScreenPic(), false, 1, true, 0, 0);
}

void TROV_EditLight::DrawBands(std::int32_t x, std::int32_t y, std::int32_t secondBand) const {
  if (Bar.Width() == 0) return;
  Tqe_PlainPic& screen = ScreenPic();
  // An empty band is still 30 wide (768 to 798). A counter of 35 makes the first one 65 wide, and
  // a full second band is 66.
  screen.DrawClipped(x, y, Bar, {kBandLeft, 10, kBandRight + BarCounter, 14}, 1);
  screen.DrawClipped(x, y + kBandGap, Bar, {kBandLeft, 16, kBandRight + secondBand, 20}, 1);
}

void TROV_EditLight::DrawFigures() const {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  // Id 0 stands for no target. Testing it first matters because OwnCharacterId also gives 0 when
  // there is no stage control.
  const bool target = TargetId != 0 && TargetId == OwnCharacterId();
  // The performer stands in front, the target behind him; the own figure is drawn first and the
  // other one over it.
  if (own != nullptr) {
    DrawFigure(own, 600, target ? 280 : 400);
    DrawBands(target ? 525 : 555, target ? 163 : 283, OwnSecondBand());
  }
  // The other figure is the performer when the player is the target, otherwise the target if there
  // is one. His second band is drawn full whatever his condition.
  if (const Tqe_Man* other = target ? ManOnMap(PerformerId) : (TargetId != 0 ? ManOnMap(TargetId) : nullptr)) {
    DrawFigure(other, target ? 600 : 570, target ? 400 : 280);
    DrawBands(target ? 555 : 525, target ? 283 : 163, kFullSecondBand);
  }
  if (!MainRoleExists()) return;
  for (const auto& [x, y] : {std::pair{280, 160}, std::pair{180, 200}, std::pair{80, 240}})
    MainRole().DrawFigure({x, y, nullptr, kOnlookerFigure, FigureAction, kFigureDirection, FigureFrame, 0}, ScreenPic(), 1,
                          true, 0, 0);
}

void TROV_EditLight::LoadEffect(std::int32_t performerId, std::int32_t targetId, int mode, std::string_view sound,
                                const std::array<std::uint8_t, 4>& effects) {
  int end = 0;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // Numbers up to 80 take 6 frames, higher ones 12, and the ends add up: effects 10, 90, 20, 85
    // give 6, 18, 24, 36. Four short ones end at 24, just below the 25 at which StepMs changes
    // from 50 to 10.
    end += effects[i] <= kShortEffect ? 6 : 12;
    FrameEnds[i] = end;
    char name[8];
    // Three digits at least, so 7 becomes "1007"; a byte has no more than three, so the buffer is
    // large enough.
    std::snprintf(name, sizeof name, "1%.3d", static_cast<int>(effects[i]));
    LoadGameSprite(ArchiveHasEntry(kFirstEffectArchive, name) ? kFirstEffectArchive : kSecondEffectArchive, name, Effects[i]);
  }
  PerformerId = performerId;
  TargetId = targetId;
  Sound = std::string(sound);
  if (!Sound.empty()) PlaySoundOnce(Sound, 0);
  // Only a new stage creates the clock; an open one keeps its own when it gets another effect.
  if (mode == 1) Clock.Create();
  Step = 0;
}

void TROV_EditLight::Tick() {
  Clock.Start();
  // Runs 0..35 and starts again, one step on every tick, whatever the step clock says.
  BarCounter = BarCounter >= 35 ? 0 : BarCounter + 1;
  // Set on every tick and replaced by 7 below once the effect is over, so a replay brings the
  // figures back to 5 without extra work.
  FigureAction = 5;
  // Asked once: the figures and the effect step on the same answer.
  const bool expired = Clock.Expired(static_cast<std::int32_t>(StepMs()));
  if (expired) FigureFrame = (FigureFrame + 1) % 8;
  const auto [c1, c2, c3, c4] = FrameEnds;
  const std::int32_t t = Step;
  // Tested before the clock, so the closing state holds on every tick. Step no longer moves from
  // here; only Replay or LoadEffect leads out, by setting it to 0. The figures' own frames still
  // advance above.
  if (t >= c4 - 3) {
    FigureAction = 7;
    Layer1 = Layer2 = kNoLayer;
    return;
  }
  if (!expired) return;
  const auto between = [t](int low, int high) { return t >= low && t <= high; };
  // With ends 6, 12, 18, 24 picture 0 shows alone at steps 0-4, both 0 and 1 at 5, 1 alone at 6-9,
  // 1 and 2 at 10, 2 alone at 11-14, 2 and 3 at 15, and 3 alone at 16-19. Step 20 matches no
  // branch and keeps the layers of 19; from 21 on the effect is over.
  if (between(0, c1 - 2)) {
    Layer1 = 0, Layer2 = kNoLayer;
  } else if (t == c1 - 1) {
    Layer1 = 0, Layer2 = 1;
  } else if (between(c1, c2 - 3)) {
    Layer1 = kNoLayer, Layer2 = 1;
  } else if (t == c2 - 2) {
    Layer1 = 2, Layer2 = 1;
  } else if (between(c2 - 1, c3 - 4)) {
    Layer1 = 2, Layer2 = kNoLayer;
  } else if (t == c3 - 3) {
    Layer1 = 2, Layer2 = 3;
  } else if (between(c3 - 2, c4 - 5)) {
    Layer1 = kNoLayer, Layer2 = 3;
  }
  const auto advance = [](int& frame, int wrap) { frame = frame + 1 == wrap ? 0 : frame + 1; };
  // Two counters serve four pictures, the first for 0 and 2, the second for 1 and 3. Each range
  // has as many steps as its picture has frames, so a counter that began at 0 is back at 0 when
  // its next picture starts. With ends 6 and 12 the second one runs over steps 5-10, six in all.
  if (t <= c1 - 1) advance(Frame1, c1);
  if (between(c1 - 1, c2 - 2)) advance(Frame2, c2 - c1);
  if (between(c2 - 2, c3 - 3)) advance(Frame1, c3 - c2);
  if (between(c3 - 3, c4 - 4)) advance(Frame2, c4 - c3);
  Step = t + 1;
}

void TROV_EditLight::Draw() {
  if (!ScreenPicturesExist()) return;
  Tqe_PlainPic& screen = ScreenPic();
  if (Background.Width() > 0 && Background.Pixels() != nullptr) screen.DrawTo(kDemoBackX, kDemoBackY, Background, 0);
  DrawFigures();
  const auto layer = [&](int picture, int frame) {
    // The no-layer value lies past the end of the four-picture array, so it must be tested before
    // the index is used. A picture without width is skipped too.
    if (picture == kNoLayer || Effects[static_cast<std::size_t>(picture)].Width() == 0) return;
    // The frames lie below one another in one picture: frame 3 is rows 1050 to 1400.
    screen.DrawAdditiveClipped(EffectX, EffectY, Effects[static_cast<std::size_t>(picture)],
                               {0, kEffectSide * frame, kEffectSide, kEffectSide * frame + kEffectSide}, 1);
  };
  layer(Layer1, Frame1);
  layer(Layer2, Frame2);
}

TROV_KFDemo::TROV_KFDemo() {
  // The window covers only the strip above y = 95, where the clickable area of StageClick begins.
  SetBounds(0, 0, 800, 95);
  Frame = MenuPicture("cwugon5");
  ReplayButton = &AddPictureButton(*this, 595, 40, 90, 25, MenuPicture("cwugon10"));
  ReplayButton->OnClick = [this] { Replay(); };
  CloseButton = &AddPictureButton(*this, 700, 40, 50, 25, LetteredPicture("cwugon19", "cwugon20"));
  CloseButton->OnClick = [this] { CloseClicked(); };
}

void TROV_KFDemo::Paint() {
  DrawMenuPicture(Frame, 565, 10, true);
  const TROV_EditLight* stage = EditLight();
  if (stage == nullptr) return;
  const std::int32_t own = OwnCharacterId();
  const bool target = stage->TargetId != 0 && stage->TargetId == own;
  const TextLook look = LineLook(kDemoNameInk, 200);
  // Names stand 17 rows above the bands that DrawFigures places, so the two sets of positions must
  // be changed together.
  if (!target) {
    DrawSmallText(585, 266, NameOfMan(own), look);
    if (stage->TargetId != 0) DrawSmallText(555, 146, NameOfMan(stage->TargetId), look);
  } else {
    DrawSmallText(585, 146, NameOfMan(own), look);
    DrawSmallText(585, 266, NameOfMan(stage->PerformerId), look);
  }
}

void TROV_KFDemo::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

void TROV_KFDemo::Replay() {
  TROV_EditLight* stage = EditLight();
  if (stage == nullptr) return;
  // The layers need no reset: the next step of Tick chooses them again from step 0. Ids, pictures
  // and the effect's place stay as they are.
  stage->Step = stage->Frame1 = stage->Frame2 = 0;
  if (!stage->Sound.empty()) PlaySoundOnce(stage->Sound, 0);
}

void TROV_KFDemo::StageClick(std::int32_t x, std::int32_t y, bool left) {
  TROV_EditLight* stage = EditLight();
  if (!left || stage == nullptr || x < 17 || x > 780 || y < 95 || y > 440) return;
  // Centres the effect on the press: (400, 300) gives the corner (225, 125).
  stage->EffectX = x - TROV_EditLight::kEffectSide / 2;
  stage->EffectY = y - TROV_EditLight::kEffectSide / 2;
  Replay();
}

void TROV_KFDemo::CloseClicked() {
  const TROV_EditLight* stage = EditLight();
  // For the target the button does nothing, and the stage stays open.
  if (stage != nullptr && stage->TargetId != 0 && stage->TargetId == OwnCharacterId()) return;
  CloseLightDemo();
}

TROV_EditLight* EditLight() { return DemoStageSlot().get(); }
TROV_KFDemo* KFDemo() { return DemoWindowSlot().get(); }

void ShowLightDemo(std::int32_t performerId, std::int32_t targetId, std::string_view sound,
                   const std::array<std::uint8_t, 4>& effects) {
  // Noted before the stage is made, because it selects the mode for LoadEffect at the end.
  const bool open = DemoStageSlot() != nullptr;
  if (!open) {
    // The constructor reads the old scene kind, so it has to run before the next line overwrites
    // it.
    DemoStageSlot() = std::make_unique<TROV_EditLight>();
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kDemoSceneKind;
    // The stage takes the whole screen: the system buttons and the message pop-up step aside.
    QueueHeadUpWindows(false);
  }
  if (!DemoWindowSlot()) {
    DemoWindowSlot() = std::make_unique<TROV_KFDemo>();
    // The handler gets a plain pointer while the slot keeps the ownership, so the window must be
    // removed from the handler before it is freed.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DemoWindowSlot().get());
    DemoWindowSlot()->SetVisible(true);
  }
  DemoStageSlot()->LoadEffect(performerId, targetId, open ? 2 : 1, sound, effects);
}

void CloseLightDemo() {
  // Both slots are emptied first: EditLight and KFDemo give null from here on, and a second call
  // finds nothing to do. The local pointer keeps the stage alive to the end, as its target and
  // previous scene kind are still needed below.
  std::unique_ptr<TROV_EditLight> stage = std::move(DemoStageSlot());
  if (std::unique_ptr<TROV_KFDemo> window = std::move(DemoWindowSlot())) {
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->SetModal(false, window.get());
      handler->RemoveWindow(window.get());
      // Closing runs inside the window's own button: freed after the frame.
      handler->QueueFree(std::move(window));
    }
  }
  if (!stage) return;
  QueueHeadUpWindows(true);
  Tqe_SceneCtrl* scene = SceneCtrl();
  if (scene == nullptr) return;
  const bool target = stage->TargetId != 0 && stage->TargetId == OwnCharacterId();
  // A performer with a light form returns to the light stage, not to the kind that was noted at
  // the start.
  if (!target && LightForm() != nullptr) {
    scene->SceneKind = kLightStageKind;
    ShowLightFormAgain();
    return;
  }
  // With no light stage behind it the scene goes back to the kind the stage found, as the
  // target's does.
  scene->SceneKind = stage->PreviousSceneKind;
}

}  // namespace xv
