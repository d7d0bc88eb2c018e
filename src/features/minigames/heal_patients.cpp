/*
 * Runs a game of keeping four patients alive against a steady loss of health and angels that fall
 * towards their beds. Tick checks the time, derives SpawnLevel, steps the patients, then the
 * angels, and stores LastTick last because the angels' fall is measured from it; MouseDown changes
 * the same patients and angels between steps. Once the game is over Finish is called again on each
 * step, so figures keep moving until it closes the game. Draw changes nothing but the tool's
 * animation frame.
 */
#include "features/minigames/heal_patients.h"

#include <algorithm>
#include <string>

#include "core/gbk_text.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kHosArchive = "pic\\OdsGame3.mrg";
constexpr std::string_view kHosBackArchive = "pic\\OdsGB3.mrg";
constexpr std::int32_t kHosFigureRow = 90, kHosJarRow = 70, kHosNeedleRow = 50;
constexpr std::int32_t kHosMaxHealth = 200, kHosJarHealsBelow = 180, kHosJarDose = 30;
constexpr std::int32_t kHosAngelReaches = 214;
constexpr std::int32_t kHosSoulGone = -99;
constexpr std::int32_t kHosPatientScreenY = 232;
constexpr std::int32_t kHosCursorHidden = -1, kHosCursorArrow = 0;

void HosShowScreenCursor(std::int32_t slot) {
  if (Tqe_Cursor* cursor = GameCursor()) cursor->ApplyCursor(slot);
}

// Frame f of a sheet whose frames lie one below the other, each `row` high.
PixelRect HosRowFrame(const Tqe_Mem8bit& sheet, std::int32_t f, std::int32_t row) {
  return PixelRect{0, f * row, sheet.Width(), (f + 1) * row};
}

}  // namespace

const std::array<std::pair<std::int32_t, std::int32_t>, 4>& TVex_Hos::Beds() {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> kBeds{{{44, 231}, {212, 228}, {352, 227}, {506, 229}}};
  return kBeds;
}

TVex_Hos::TVex_Hos(std::int32_t level) : SpawnLevel(level) {
  StartTick = FrameClock;
  HosShowScreenCursor(kHosCursorHidden);
  LoadGameJpeg(kHosBackArchive, "HosBack", 640, 480, Background, DecodeBuffer);
  static constexpr std::array<std::int32_t, 4> kKinds{0, 1, 1, 2};
  for (std::size_t i = 0; i < Patients.size(); ++i) {
    THosPatient& p = Patients[i];
    p.Kind = kKinds[i];
    // Starts at 181 to 200, above the level at which the jar begins to work.
    p.Health = kHosMaxHealth - static_cast<std::int32_t>(MiniGameRandom(20));
    p.Frame = static_cast<std::int32_t>(MiniGameRandom(6));
    p.X = Beds()[i].first;
    p.Y = Beds()[i].second;
  }
  for (THosAngel& a : Angels) {
    a.Lane = static_cast<std::int32_t>(MiniGameRandom(4));
    a.X = Beds()[static_cast<std::size_t>(a.Lane)].first;
    // State 2 is waiting and state 0 falling; StepAngel moves an angel to y -90 when it releases
    // it, but keeps the lane drawn here.
    a.Y = -static_cast<std::int32_t>(MiniGameRandom(20)) - 200;
    a.State = 2;
    a.Frame = static_cast<std::int32_t>(MiniGameRandom(7));
  }
  static constexpr std::array<std::string_view, 3> kLiving{"PMLeft", "PMMid", "PMMRight"};
  static constexpr std::array<std::string_view, 3> kDead{"SKL", "SKM", "SKR"};
  for (std::size_t k = 0; k < 3; ++k) {
    LoadGameSprite(kHosArchive, kLiving[k], PatientSheets[k]);
    LoadGameSprite(kHosArchive, kDead[k], DeadSheets[k]);
  }
  LoadGameSprite(kHosArchive, "Angel", AngelSheet);
  LoadGameSprite(kHosArchive, "PosCan", JarSheet);
  LoadGameSprite(kHosArchive, "Sword", NeedleSheet);
  LoadGameSprite(kHosArchive, "Ghost", GhostSheet);
  LoadGameSprite(kHosArchive, "LifeBar", LifeBarSheet);
}

void TVex_Hos::Destroy() { HosShowScreenCursor(kHosCursorArrow); }

// True means the wait is over and the object may be gone, so Tick must return at once. The first
// call fixes the outcome: full time is a win, anything earlier means no patient was left.
bool TVex_Hos::Finish() {
  const std::uint32_t now = FrameClock;
  if (!Over) {
    Over = true;
    OverTick = now;
    if (now - StartTick > kPlayMs - 1) {
      MiniGameResult = 1;
    } else {
      Lost = true;
      MiniGameResult = 0;
    }
  }
  HosShowScreenCursor(kHosCursorArrow);
  if (now - OverTick <= kMoverEndShownMs) return false;
  // The end frees this game; nothing of it is touched after.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
  return true;
}

void TVex_Hos::StepPatient(THosPatient& p) {
  const std::uint32_t now = FrameClock;
  const std::int32_t before = p.Health;
  if (p.PatientTick == 0) p.PatientTick = now;
  // One point goes for each full 100 ms: 250 ms cost 2 points and the rest is dropped by the
  // reset.
  if (p.Health > 0 && now - p.PatientTick > 100 && !Over) {
    p.Health -= static_cast<std::int32_t>((now - p.PatientTick) / 100);
    p.PatientTick = now;
  }
  // Just a death by running out passes here; the angel and the needle set 0 themselves. Health 1
  // less 2 would be -1, and DrawLifeBars tests for exactly 0.
  if (p.Health <= 0 && before > 0) {
    p.Health = 0;
    p.Frame = 0;
    p.PatientTick = now;
  }
  if (p.Health <= 0) {
    // The soul climbs 15 pixels at a time: from 231 it reaches -99 after 22 moves, makes one more
    // to -114 and stops, no longer drawn.
    if (now - p.PatientTick > 200 && p.Y >= kHosSoulGone) {
      p.Y -= 15;
      p.PatientTick = now;
      p.Frame = (p.Frame + 1) % 6;
    }
  } else if (now - p.PatientTick > 50) {
    // PatientTick is left alone, since the drain above measures its 100 ms from it; a reset here
    // would hold the drain off.
    p.Frame = (p.Frame + 1) % 6;
  }
}

void TVex_Hos::StepAngel(THosAngel& a) {
  const std::uint32_t now = FrameClock;
  if (a.State == 0) {
    // One pixel for 10 ms, so a 50 ms step moves an angel by 5.
    a.Y += static_cast<std::int32_t>((now - LastTick) / 10);
    if (a.Y > kHosAngelReaches && !Over) {
      a.State = 2;
      // ActiveAngels counts the angels in state 0 and must change with each switch, here, below
      // and in MouseDown, or the limit set by SpawnLevel drifts.
      --ActiveAngels;
      Patients[static_cast<std::size_t>(a.Lane)].Health = 0;
    }
  }
  if (ActiveAngels < SpawnLevel) {
    // The draw is over the whole pool, not just a. At SpawnLevel 3 a waiting angel is released in
    // 3 of 100 draws, and during play only over a living patient.
    THosAngel& k = Angels[MiniGameRandom(static_cast<std::uint32_t>(Angels.size()))];
    if (k.State == 2) {
      const auto r = static_cast<std::int32_t>(MiniGameRandom(100));
      if (r < SpawnLevel && (Over || Patients[static_cast<std::size_t>(k.Lane)].Health >= 1)) {
        k.State = 0;
        k.Y = -90;
        ++ActiveAngels;
      }
    }
  }
  a.Frame = (a.Frame + 1) % 7;
}

void TVex_Hos::Tick() {
  const std::uint32_t now = FrameClock;
  if (LastTick == 0) LastTick = now;
  if (now - StartTick > kPlayMs && Finish()) return;
  // 25 seconds in, this gives 3, so up to three angels may fall at once.
  SpawnLevel = static_cast<std::int32_t>((now - StartTick) / 10000) + 1;
  bool allDead = true;
  for (THosPatient& p : Patients) {
    // Read before StepPatient, so the last death is noticed on the following step.
    if (p.Health > 0) allDead = false;
    StepPatient(p);
  }
  if (allDead && Finish()) return;
  for (THosAngel& a : Angels) StepAngel(a);
  LastTick = now;
}

void TVex_Hos::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button == platform::MouseButton::mbRight) {
    Tool = (Tool + 1) % 2;
    return;
  }
  if (button != platform::MouseButton::mbLeft) return;
  for (THosPatient& p : Patients) {
    const std::int32_t w = PatientSheets[static_cast<std::size_t>(p.Kind)].Width();
    // The box reaches 5 pixels beyond a frame at (p.X + 74, p.Y + 4) that is w wide and 90 high.
    if (!PointInRect(x, y, p.X + 69, p.Y - 1, p.X + w + 79, p.Y + 99)) continue;
    if (Tool == kNeedle) p.Health = 0;
    // 160 becomes 190 and 179 is capped at 200; from 180 up, or at 0, the jar does nothing.
    if (p.Health > 0 && p.Health < kHosJarHealsBelow && Tool == kJar) p.Health = std::min(p.Health + kHosJarDose, kHosMaxHealth);
  }
  if (Tool != kNeedle) return;
  for (THosAngel& a : Angels) {
    if (a.State != 0 || !PointInRect(x, y, a.X + 69, a.Y - 1, a.X + 144, a.Y + 99)) continue;
    a.State = 2;
    --ActiveAngels;
  }
}

void TVex_Hos::DrawPatients() {
  for (const THosPatient& p : Patients) {
    const auto kind = static_cast<std::size_t>(std::clamp(p.Kind, 0, 2));
    if (p.Health > 0) {
      DrawAreaSprite(PatientSheets[kind], HosRowFrame(PatientSheets[kind], p.Frame, kHosFigureRow), p.X + 74, kHosPatientScreenY);
      continue;
    }
    const Tqe_Mem8bit& dead = DeadSheets[kind];
    DrawAreaSprite(dead, PixelRect{0, 0, dead.Width(), dead.Height()}, p.X + 79, kHosPatientScreenY);
    if (p.Y >= kHosSoulGone) DrawAreaSprite(GhostSheet, HosRowFrame(GhostSheet, p.Frame, kHosFigureRow), p.X + 79, p.Y + 4);
  }
}

void TVex_Hos::DrawAngels() {
  for (const THosAngel& a : Angels)
    if (a.State == 0 && a.Y + 4 >= -90) DrawAreaSprite(AngelSheet, HosRowFrame(AngelSheet, a.Frame, kHosFigureRow), a.X + 74, a.Y + 4);
}

void TVex_Hos::DrawLifeBars() {
  for (const THosPatient& p : Patients) {
    if (p.Health == 0) continue;
    // 50 pixels stand for 200 points, so 120 gives 30.
    const auto width = static_cast<std::int32_t>(p.Health / 200.0 * 50);
    DrawAreaSprite(LifeBarSheet, PixelRect{0, 0, width, 5}, p.X + 74, 304);
  }
}

void TVex_Hos::DrawTool() {
  const Tqe_MenuHandler* m = MenuHandler();
  const std::int32_t mx = m != nullptr ? m->MouseX : 0, my = m != nullptr ? m->MouseY : 0;
  if (Tool == kJar) {
    CursorFrame = (CursorFrame + 1) % 4;
    // Drawn centred on the mouse, in place of the cursor the constructor hid.
    DrawSheetPart(JarSheet, HosRowFrame(JarSheet, CursorFrame, kHosJarRow), mx - JarSheet.Width() / 2, my - kHosJarRow / 2);
  } else {
    CursorFrame = (CursorFrame + 1) % 2;
    DrawSheetPart(NeedleSheet, HosRowFrame(NeedleSheet, CursorFrame, kHosNeedleRow), mx - NeedleSheet.Width() / 2,
                  my - kHosNeedleRow / 2);
  }
}

void TVex_Hos::Draw() {
  using namespace xv::literals;
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  DrawAreaText(false, 488, 400, 0xFFE0, 0, 200, "1.按滑鼠右键切换针与药罐"_gbk);
  DrawAreaText(false, 488, 420, 0xFFE0, 0, 200, "2.用针赶走天使"_gbk);
  DrawAreaText(false, 488, 440, 0xFFE0, 0, 200, "3.用药罐医治病患"_gbk);
  DrawPatients();
  DrawAngels();
  DrawLifeBars();
  if (!Over) {
    DrawTool();
    const auto left = 60 - static_cast<std::int32_t>((now - StartTick) / 1000);
    DrawAreaText(true, 380, 400, 0xF800, 0, 100, std::to_string(left));
  } else if (now % 2 == 0) {
    if (Lost) {
      DrawAreaText(true, 380, 200, 0xF800, 0, 300, "Loser");
    } else {
      DrawAreaText(true, 380, 200, 0xFFE0, 0, 300, "Winner");
      DrawAreaText(true, 300, 300, 0xFFE0, 0, 300, "Score:");
    }
  }
  // Last, so the bars cover sprites that reach the edge of the area.
  Bars.Draw(ScreenPic());
}

}  // namespace xv
