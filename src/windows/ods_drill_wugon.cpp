#include "windows/ods_drill_wugon.h"

#include <algorithm>
#include <memory>

#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "messages/rule_checks.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kDrillPracticeSpacingMs = 5000;
constexpr std::uint16_t kDrillHallLowestLevel = 200;
// Rows: name from Left + 10, proficiency ending at Left + 282, 16 high from Top + 80 + 21 i.
constexpr std::int32_t kDrillRowLeft = 10;
constexpr std::int32_t kDrillRowRight = 282;
constexpr std::int32_t kDrillRowTop = 80;
constexpr std::int32_t kDrillRowHigh = 16;
// The replenish switch's label.
constexpr std::int32_t kDrillToggleLeft = 15;
constexpr std::int32_t kDrillToggleTop = 25;
constexpr std::int32_t kDrillToggleWidth = 64;
constexpr std::int32_t kDrillToggleHigh = 20;
constexpr std::uint8_t kDrillResumeKind = 1;

std::unique_ptr<TOds_DrillWugon>& DrillInstance() {
  static std::unique_ptr<TOds_DrillWugon> instance;
  return instance;
}

std::int32_t DrillOwnMapId() {
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  return own != nullptr ? static_cast<std::int32_t>(own->MapId) : 0;
}

}  // namespace

TOds_DrillWugon::TOds_DrillWugon() {
  SetBounds(290, 85, 290, 300);
  Picture = MenuPicture("add011");
  TrackPicture = MenuPicture("scr004");
  VisibleLines = kVisibleRows;
  MarkedRow = -1;
  CloseButton->SetBounds(277, 5, 16, 16);
  UpButton->SetBounds(284, 60, 12, 12);
  UpButton->Picture = MenuPicture("scr007");
  DownButton->SetBounds(284, Height - 32, 12, 12);
  DownButton->Picture = MenuPicture("scr008");
  Thumb->SetBounds(285, 78, 10, 10);
  Thumb->Picture = MenuPicture("scr005");
  Thumb->SetMinPos(78);
  Thumb->SetMaxPos(Height - 50);
  ToggleText = Bytes("自动补精"_gbk);
}

void TOds_DrillWugon::ShowSkillList(std::uint8_t mode) {
  Names.clear();
  ArtIds.clear();
  Levels.clear();
  Proficiencies.clear();
  Mode = mode;
  const Tqe_Role* role = Role();
  const TLF_KFManager* catalogue = KFManager();
  const bool hall = DrillOwnMapId() == kPracticeHallMap;
  if (role != nullptr)
    for (const RoleMartialArt& art : role->MartialArts) {
      if (art.Id == 0) continue;
      if (hall && (art.Level < kDrillHallLowestLevel || !IsDrillableArt(art.Id))) continue;
      Names.push_back(catalogue != nullptr ? catalogue->SkillName(art.Id) : Bytes());
      ArtIds.push_back(art.Id);
      Levels.push_back(art.Level);
      Proficiencies.push_back(art.Proficiency);
    }
  if (hall && ArtIds.empty()) {
    AddStageNote("『修练等级不符』！"_gbk, 0);
    CloseAndFreeDrillWindow();
    return;
  }
  TotalLines = static_cast<std::int32_t>(ArtIds.size());
  FirstLine = 0;
  FirstDrawnRow = 0;
  DrawnRowCount = std::min(TotalLines, kVisibleRows);
  PlaceThumb();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(this);
}

void TOds_DrillWugon::ResumeAutoPractice(std::uint8_t replenish) {
  if (replenish == 0) return;
  AutoReplenish = 1;
  ToggleText = Bytes("取消补精"_gbk);
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr) return;
  for (std::int32_t i = 0; i < stage->Practice.FirstLine; ++i) ScrollDown();
  if (stage->Practice.ClickX != 0 && stage->Practice.ClickY != 0) PressAt(stage->Practice.ClickX, stage->Practice.ClickY);
}

void TOds_DrillWugon::PressAt(std::int32_t x, std::int32_t y) {
  if (FrameClock - LastPractice < kDrillPracticeSpacingMs) return;
  MarkedRow = -1;
  const bool onToggle = x >= Left + kDrillToggleLeft && x < Left + kDrillToggleLeft + kDrillToggleWidth &&
                        y >= Top + kDrillToggleTop && y < Top + kDrillToggleTop + kDrillToggleHigh;
  if (onToggle || x < Left + kDrillRowLeft || x > Left + kDrillRowRight) return;
  for (std::int32_t i = 0; i < DrawnRowCount; ++i) {
    const std::int32_t rowTop = Top + kDrillRowTop + kRowHeight * i;
    if (y < rowTop || y >= rowTop + kDrillRowHigh || FirstLine + i >= TotalLines) continue;
    MarkedRow = FirstLine + i;
    ClickX = x;
    ClickY = y;
    if (Tqe_StageCtrl* stage = StageCtrl()) {
      stage->Practice.FirstLine = FirstLine;
      stage->Practice.ClickX = x;
      stage->Practice.ClickY = y;
    }
    Stopped = 1;
    return;
  }
}

void TOds_DrillWugon::CloseWindow() { CloseAndFreeDrillWindow(); }

TOds_DrillWugon* DrillWindow() { return DrillInstance().get(); }

TOds_DrillWugon& CreateDrillWindow() {
  if (!DrillInstance()) {
    DrillInstance() = std::make_unique<TOds_DrillWugon>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(DrillInstance().get());
  }
  return *DrillInstance();
}

void CloseAndFreeDrillWindow() {
  std::unique_ptr<TOds_DrillWugon> window = std::move(DrillInstance());
  if (!window) return;
  window->Mode = 0;
  window->Stopped = 1;
  if (Tqe_Role* role = Role()) role->SelfPractice.Replenish = 0;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  // The automatic practice is no longer an activity to take up again.
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->ResumeActivity.Type == kDrillResumeKind)
    stage->ResumeActivity.Type = 0;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  handler->RemoveWindow(window.get());
  // Its own close button may be what runs now: the window is freed after the frame.
  handler->QueueFree(std::move(window));
}

}  // namespace xv
