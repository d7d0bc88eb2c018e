/*
 * Draws the effects of blows, announced arts and shooting cell objects, and moves the battle on
 * when they end. DrawSkillEffects picks the fighters and objects with something to play and hands
 * blows and shots to StartFighterSkillEffect, which draws them through the KF manager. Once an
 * effect reports its end, the fighter's ActionStage is raised or the object's Flags[0] cleared,
 * and the battle commands that fall due are sent. That change of state stops the same blow from
 * being drawn and reported again. With a battle present, the draw finishes by stepping the
 * animation counters by the clock.
 */
#include <exception>
#include <string>

#include "battle/battle_clock.h"
#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/xv_log.h"
#include "messages/rule_checks.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

// Offsets added to an index before StartEffect: index 3 of side 1, side 2 and the cell objects
// gives 3, 1003 and 2003, so the three do not share a slot.
constexpr int kSkillSide2Slot = 1000;
constexpr int kSkillObjectSlot = 2000;
constexpr std::int32_t kSkillCommonArt = 801001;
constexpr std::int32_t kSkillHeavyArt = 801401;
constexpr std::int32_t kSkillBoundUnit = 38179;

std::uint32_t SkillTickMs() {
  const auto& clock = BattlePortSet().frameClockMs;
  return clock ? clock() : 0;
}

// The effect class of an art: byte 7 of its attribute record (0 for an unknown art).
int SkillEffectClass(const TLF_KFManager& kf, std::int32_t art) {
  const int i = kf.SkillIndex(art);
  if (i < 0 || i >= static_cast<int>(kf.Attributes().size())) return 0;
  return kf.Attributes()[static_cast<std::size_t>(i)].Raw[7];
}

// The cell's corner on the screen (its place in the cell pixel table).
void SkillCorner(TGU_Fight& f, int row, int col, std::int32_t& x, std::int32_t& y) {
  const FightCell& c = f.Cell(row, col);
  x = c.ScreenX;
  y = c.ScreenY;
}

// One entry's step; a failure (an effect that cannot load, a bad index) skips only that entry.
template <typename Step>
void SkillGuarded(const char* what, int index, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    LogError(std::string("skill effect of ") + what + " " + std::to_string(index) + ": " + e.what());
  }
}

// Side-2 kinds whose blows send no command 216. Kind 44008 lies between the ranges and is left out
// on purpose of the test, so it does send one.
bool SkillReportingKind(std::int32_t k) {
  return (k >= 44003 && k <= 44007) || (k >= 44009 && k <= 44999) || (k >= 41391 && k <= 41399);
}

bool SkillCellObjectKind(std::uint16_t k) {
  return k == 45006 || k == 45007 || (k >= 45023 && k <= 45027);
}

// One step of a counter that wraps from above `last` back to `first`.
template <typename T>
void SkillWrap(T& counter, std::int32_t first, std::int32_t last) {
  // With first 5 and last 12 a counter at 12 goes back to 5, while one that starts at 0 climbs
  // through 1 to 4 just once.
  counter = static_cast<T>(counter + 1);
  if (counter > last) counter = static_cast<T>(first);
}

void SkillPictureStep(TMyImage* picture, std::int32_t last) {
  if (picture) SkillWrap(picture->Counter, 0, last);
}

}  // namespace

void TGU::DrawSkillEffects() {
  TGU_Fight* fp = BattleState();
  if (!fp) return;
  TGU_Fight& f = *fp;
  // Without the KF manager only the drawing is left out; the counters at the end still step.
  TLF_KFManager* kf = KFManager();
  // An attack in its blow plays from the fighter to its target cell; when the phase moves on,
  // the next phase's frames count from 0.
  const auto attack = [&](int kind, int i, Human& h) {
    if (!h.InUse || h.ActionStage != 2) return;
    std::int32_t cx = 0, cy = 0;
    SkillCorner(f, h.ClickCellY, h.ClickCellX, cx, cy);
    // Kept for comparison because StartFighterSkillEffect may raise ActionStage itself.
    const std::uint8_t before = h.ActionStage;
    StartFighterSkillEffect(kind, i, h.PixelX + f.ViewX + 120, h.PixelY + f.ViewY + 50, cx + 45, cy - 50);
    if (h.ActionStage != before) h.ActionFrame = 0;
  };
  if (kf) {
    for (int i = 0; i < f.Side1Count && i < kSideSlots; ++i)
      SkillGuarded("side 1", i, [&] {
        Human& h = f.Side1[static_cast<std::size_t>(i)];
        attack(1, i, h);
        if (h.AnnouncedArt != 0) {
          int kind = 0;
          const int n = kf->StartEffect(h.AnnouncedArt, kind, 0, i);
          // The label moves 4 pixels left for each byte of text, which centres it when a byte is 8
          // pixels wide: 10 bytes start at 130 - 40 = 90.
          const auto len = static_cast<std::int32_t>(h.AnnouncedText.View().size());
          TheFighterCanvas().Label(1, h.PixelX + f.ViewX + 130 - 4 * len, h.PixelY + f.ViewY + 10,
                                   h.AnnouncedText.View(), BlinkColour());
          std::int32_t cx = 0, cy = 0;
          SkillCorner(f, h.CellY, h.CellX, cx, cy);
          // Start and target are the same point, so the effect plays over the fighter's own cell.
          // A true result means it has ended, and clearing the art then stops label and effect
          // together.
          if (kf->DrawEffect(cx + 45, cy - 50, cx + 45, cy - 50, n)) {
            h.AnnouncedArt = 0;
            h.AnnouncedText.Assign("");
            h.AnnounceBytes = {};
          }
        }
      });
    for (int i = 0; i < f.Side2Count && i < kSideSlots; ++i)
      SkillGuarded("side 2", i, [&] {
        attack(2, i, f.Side2[static_cast<std::size_t>(i)]);
      });
    const std::uint8_t k = f.BattleKind;
    const bool objectsShoot = k != 11 && k != 13 && k != 15;
    // The count comes from the messages: only the 1,501 records are visited.
    for (int i = 0; objectsShoot && i < f.FieldObjectCount && i < kFieldObjectSlots; ++i)
      SkillGuarded("cell object", i, [&] {
        const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
        // Flags[0] marks a shot still to be played; Flags[1] and Flags[2] hold its target row and
        // column.
        if (!o.InUse || o.State == 2 || o.Flags[0] == 0 || !SkillCellObjectKind(o.Kind)) return;
        std::int32_t ox = 0, oy = 0, cx = 0, cy = 0;
        SkillCorner(f, o.AnchorRow, o.AnchorCol, ox, oy);
        SkillCorner(f, o.Flags[1], o.Flags[2], cx, cy);
        // The number chosen here selects the art in StartFighterSkillEffect: 45026 becomes 7 and
        // plays 407301, while 5 and 6 share one art.
        const int kind = o.Kind == 45025 ? 6 : o.Kind == 45026 ? 7 : o.Kind == 45027 ? 8 : 5;
        // A Depth of 2 starts the shot at oy + 16, and each further unit raises it by 32 pixels.
        StartFighterSkillEffect(kind, i, ox + 48, oy + 16 - (o.Depth * 32 - 64), cx + 45, cy - 50);
      });
  }
  StepAnimationCounters(SkillTickMs());
}

void TGU::StepAnimationCounters(std::uint32_t t) {
  TGU_Fight* f = BattleState();
  const std::uint8_t kind = f ? f->BattleKind : 0;
  // Unsigned subtraction keeps the interval right when the millisecond clock wraps. A late call
  // still steps once, however much time has gone by.
  if (t - SlowStepMs > 300) {
    SkillWrap(SlowCounter, 0, 5);
    SlowStepMs = t;
  }
  if (t - FastStepMs > 80) {
    FastStepMs = t;
    SkillWrap(FastCounterA, 0, 10);
    SkillWrap(FastCounterB, 0, 28);
    SkillPictureStep(StatusPicture.get(), 11);
    SkillPictureStep(TwelvePictures[1].get(), 5);  // the first "nBArt"
    SkillPictureStep(TwelvePictures[7].get(), 7);  // "Twelve" 1
    if (f && f->PictureFlag1)
      if (TMyImage* p = TwelvePictures[9].get(); p && p->Counter < 5) ++p->Counter;  // "Twelve" 3 stays at 5
    if (f && f->PictureFlag2)
      if (TMyImage* p = TwelvePictures[10].get()) {  // "Twelve" 4 clears its flag at 5
        SkillWrap(p->Counter, 0, 5);
        // The counter is left at 5, so the first step after the flag is set again wraps it to 0.
        if (p->Counter == 5) f->PictureFlag2 = 0;
      }
    // Only a counter above 0 moves, and wrapping to 0 stops it, so a start at 1 gives one run up
    // to 39. Counters 70 and 71 work alike, while 83 wraps to 1 and runs on until the
    // twenty-second limit sets it to 0.
    if (kind == 21 && AnimCounters[0] > 0) SkillWrap(AnimCounters[0], 0, 39);
    if (f && f->SnakeFlag) ++AnimCounters[6];
    if (kind == 19) {
      SkillWrap(AnimCounters[68], 0, 5);
      SkillWrap(AnimCounters[69], 0, 41);
      SkillWrap(AnimCounters[73], 0, 41);
      if (AnimCounters[70] > 0) SkillWrap(AnimCounters[70], 0, 19);
      if (AnimCounters[71] > 0) SkillWrap(AnimCounters[71], 0, 19);
      if (AnimCounters[83] > 0) SkillWrap(AnimCounters[83], 1, 19);
    }
    if (t - WeatherStartMs > 3000) RunBattlePort(BattlePortSet().clearWeatherKind);
    if (TwentySecondFlag && t - TwentySecondStartMs > 20000) {
      TwentySecondFlag = 0;
      AnimCounters[83] = 0;
    }
  }
  // Slot 121 holds a time, not a count; the casts keep its bits, so the unsigned difference stays
  // right.
  auto& midStepMs = AnimCounters[121];
  if (t - static_cast<std::uint32_t>(midStepMs) > 200) {
    midStepMs = static_cast<std::int32_t>(t);
    if (f && f->SnakeFlag) {
      SkillWrap(AnimCounters[5], 0, 3);
      ++AnimCounters[6];
    }
    if (kind == 19) SkillWrap(AnimCounters[72], 0, 23);
    // A kind of 14 implies a battle, since kind is 0 without one, so f needs no test of its own.
    if (kind == 14 && f->BattleArg == 1713200) SkillWrap(Kind14CounterE, 5, 12);
    if (kind == 14 && f->BattleArg == 1713300) SkillWrap(Kind14CounterF, 0, 5);
  }
}

void TGU::StartFighterSkillEffect(int kind, int index, std::int32_t sx, std::int32_t sy, std::int32_t tx,
                                  std::int32_t ty) {
  TGU_Fight* fp = BattleState();
  TLF_KFManager* kf = KFManager();
  if (!fp || !kf) return;
  TGU_Fight& f = *fp;
  int effectKind = 0;
  if (kind == 1 || kind == 2) {
    Human& h = kind == 1 ? f.Fighter1(index) : f.Fighter2(index);
    if (h.Id != 0) kf->DrawingFighterId = h.Id;
    const int effectClass = SkillEffectClass(*kf, h.ArtId);
    // The replacement serves the drawing only: h.ArtId is unchanged and is what LastAttackArt
    // records. The effect class is looked at before Performing.
    std::int32_t art = h.ArtId;
    if (effectClass == 10) art = kSkillCommonArt;
    else if (effectClass == 15) art = kSkillHeavyArt;
    else if (kind == 1 && h.Performing >= 171 && h.Performing <= 173) art = kSkillCommonArt;
    else if (kind == 1 && h.Performing == 4) art = kSkillHeavyArt;
    const int n = kf->StartEffect(art, effectKind, 0, kind == 1 ? index : index + kSkillSide2Slot);
    if (h.Id != 0) kf->SetEffectSpeed(h.Id);
    if (kind == 1) {
      // Has to follow SetEffectSpeed, so that nothing set there outlives the 0.
      if (IsSpecialMoveId(h.ArtId)) kf->EffectSpeed = 0;
      // A pending first strike of side-1 slot 0 is used up without being drawn: the stage moves on
      // and no command is sent.
      if (f.FirstStrike == 1 && index == 0) {
        f.FirstStrike = 0;
        ++h.ActionStage;
        h.Performing = 0;
        return;
      }
    }
    bool ended = kf->DrawEffect(sx, sy, tx, ty, n);
    // Here slot 0's blow counts as ended after a single draw, so its commands go out at once.
    if (kind == 1 && index == 0 && !ended && IsSpecialBattleOn() && h.ActionsAllowed) {
      if (TLF_KFHandle* effect = kf->Effect(n)) effect->ResetCycle();
      ended = true;
    }
    if (!ended) return;
    ++h.ActionStage;
    if (kind == 1) {
      // Noted for every side-1 fighter, but only slot 0 goes on to send commands.
      f.LastAttackMs = BattleNowMs();
      f.LastAttackArt = h.ArtId;
      if (index != 0) return;
      const std::uint8_t k = f.BattleKind;
      // Kinds 11 and 15, and kind 12 on 9601 to 9603, send 242 in place of 216. The others send
      // 216, which kind 5 follows with 242 and kind 8 with 246.
      if (k == 11 || k == 15 || (k == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603)) {
        SendBattleCommand(242, 0, 0);
        if (k != 12) f.BlowReportOff = 1;
      } else {
        SendBattleCommand(216, 0, 0);
      }
      if (k == 5) SendBattleCommand(242, 0, 0);
      if (k == 8) SendBattleCommand(246, 0, 0);
      return;
    }
    const bool ownUnit = h.Kind == kSkillBoundUnit && h.OwnerId == f.Side1[0].Id;
    // The stage has already been raised, so the fighter's action moves on even when this returns
    // without a command.
    if (f.DrivesNpcs == 0 && !ownUnit) return;
    const std::int32_t K = h.Kind;
    // In battle kind 5 a fighter of kind 44010 sends only 244, while one of kind 44008 sends 216
    // and then 242.
    if (!SkillReportingKind(K)) SendBattleCommand(216, 1, index);
    if (f.BattleKind == 5) {
      if ((K >= 44003 && K <= 44999 && K != 44008) || (K >= 41391 && K <= 41399))
        SendBattleCommand(244, 4, index);
      else
        SendBattleCommand(242, 1, index);
    }
    if (f.BattleKind == 8) SendBattleCommand(246, 1, index);
    return;
  }
  if (kind < 5 || kind > 8) return;
  FieldObject& o = f.FieldObjects[BattleIndex(index, 0, kFieldObjectSlots - 1, "cell object")];
  const std::int32_t art = kind <= 6 ? kSkillHeavyArt : kind == 7 ? 407301 : 407201;
  const int n = kf->StartEffect(art, effectKind, 0, index + kSkillObjectSlot);
  if (!kf->DrawEffect(sx, sy, tx, ty, n)) return;
  if (o.Flags[0] != 0 && f.DrivesNpcs != 0) SendBattleCommand(241, 5, index);
  // Cleared whether or not a command went out; otherwise DrawSkillEffects would play the shot
  // again.
  o.Flags[0] = 0;
}

}  // namespace xv
