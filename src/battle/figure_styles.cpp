// How a fighter's figure looks (its style and status-effect code), fighters dressed like their
// owning character, and the field's one-shot fire, smoke and collapsing-wood animations.
#include <array>
#include <utility>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr std::uint8_t kFigureStanceSpecial = 8;
constexpr std::int32_t kFigureOwnLook = 38520;

// The performing values that show a figure in motion (attack, art, item and the like).
bool FigureInMotion(std::uint8_t performing) {
  // Values 1, 2, 4, 5 and 6 answer false here, so FigureStyle and DrawOwnedFighter both test those
  // themselves before they ask this.
  switch (performing) {
    case 3:
    case 17:
    case 19:
    case 20: return true;
    default: return performing >= 171 && performing <= 176;
  }
}

// The status list: the first counter set gives the code. Counter numbers are the battle
// messages' own.
struct FigureStatusCode {
  // Only the first `count` entries are read. The unused ones are zero-filled, and without the
  // count they would be taken for Status[0].
  std::array<std::uint8_t, 4> counters;
  std::uint8_t count;
  std::uint8_t code;
};
// The row order is the priority. A fighter with both counter 22 and counter 5 running shows 24,
// not 2, because the row for 22 comes first. Codes may repeat, so moving a row changes which
// effect hides which.
constexpr std::array<FigureStatusCode, 19> kFigureStatusCodes = {{
    {{21}, 1, 28},
    {{22}, 1, 24},
    {{23}, 1, 7},
    {{24}, 1, 1},
    {{25}, 1, 26},
    {{26}, 1, 27},
    {{27}, 1, 25},
    {{5}, 1, 2},
    {{11, 12, 13, 16}, 4, 4},
    {{kStatusComa}, 1, 7},
    {{kStatusSealedPoints}, 1, 7},
    {{kStatusParalysis}, 1, 7},
    {{7}, 1, 3},
    {{kStatusQiDeviation}, 1, 5},
    {{kStatusInternalInjury}, 1, 6},
    {{kStatusConfusion}, 1, 9},
    {{kStatusBleeding}, 1, 1},
    {{15}, 1, 21},
    {{19}, 1, 22},
}};

std::uint8_t FigureStatusListCode(const Human& h) {
  for (const FigureStatusCode& row : kFigureStatusCodes)
    for (std::uint8_t i = 0; i < row.count; ++i)
      if (h.Status[row.counters[i]] != 0) return row.code;
  return 0;
}

// The battleground rules' state bytes, tested in order, with the code each gives.
constexpr std::array<std::uint8_t, 6> kFigureGroundRuleCodes = {7, 2, 5, 21, 3, 7};

// Gives null for an index outside the table, so callers have to test the result before using it.
Human* FigureFighter(TGU_Fight& f, std::int32_t index) {
  if (index < 0 || index >= kAllFighterSlots) return nullptr;
  return &f.AllFighters[static_cast<std::size_t>(index)];
}

}  // namespace

// The proposed style comes back unchanged when there is no battle or no such fighter. Otherwise
// the first rule that applies decides: the special stance beats the battle kind, and the
// battleground rules ignore the proposal altogether.
std::uint8_t TGU::FigureStyle(std::uint8_t style, std::int32_t fighter) {
  TGU_Fight* f = BattleState();
  const Human* h = f ? FigureFighter(*f, fighter) : nullptr;
  if (!h) return style;
  if (h->Stance == kFigureStanceSpecial) return 1;
  const std::uint8_t kind = f->BattleKind;
  if (kind == 11 || kind == 13 || kind == 15) return style;
  if (kind == kBattlegroundKind) {
    const std::uint8_t p = h->Performing;
    if (p == 1) return 1;
    if ((p >= 2 && p <= 6) || FigureInMotion(p)) return 3;
    return 2;
  }
  if (const auto& ids = BattlePortSet().playerTableIds) {
    const std::array<std::int32_t, 2> kept = ids();
    // This returns even when the style is not 3, so such a fighter never reaches the role rule for
    // battle kind 5.
    if (h->Kind == kept[0] && h->Kind == kept[1]) return style == 3 ? 5 : style;
  }
  // Only styles 1 and 3 come out for these two roles: a proposed 4 becomes 3, while the resting 7
  // becomes 1.
  if (kind == 5 && (h->Kind5Role == 1 || h->Kind5Role == 2)) return (style >= 2 && style <= 4) ? 3 : 1;
  return style;
}

// Mode 1 asks only for the highlight (8 or 0). Mode 2 takes the status list from the fighter named
// by ObjectIndex. Mode 0 reads the fighter's own list and is the only mode that goes on to the
// overrides at the end.
std::uint8_t TGU::StatusEffectCode(std::uint8_t mode, std::int32_t fighter) {
  TGU_Fight* f = BattleState();
  const Human* h = f ? FigureFighter(*f, fighter) : nullptr;
  if (!h) return 0;
  if (mode == 1) return (h->InArea || h->OnCursor) ? 8 : 0;
  std::uint8_t code = 0;
  // The stance hides the highlight, and the highlight hides the status list. Under the cursor,
  // kinds 50000 to 50005 are highlighted only in mode 2, but being in the area highlights them in
  // any mode.
  if (h->Stance == kFigureStanceSpecial) {
    code = 10;
  } else if (h->InArea || (h->OnCursor && (mode == 2 || h->Kind < 50000 || h->Kind > 50005))) {
    code = 8;
  } else if (mode == 2) {
    const Human* shown = FigureFighter(*f, h->ObjectIndex);
    code = shown ? FigureStatusListCode(*shown) : 0;
  } else {
    code = FigureStatusListCode(*h);
  }
  if (mode != 0) return code;
  // A ground rule mark replaces whatever was chosen above, even 8 or 10. The first mark equal to 1
  // wins: with marks 1 and 3 both set the code is 2, not 21.
  if (f->BattleKind == kBattlegroundKind)
    for (std::size_t i = 0; i < kFigureGroundRuleCodes.size(); ++i)
      if (h->GroundRuleMarks[i] == 1) {
        code = kFigureGroundRuleCodes[i];
        break;
      }
  // Tested last, so it overrides the ground rule codes too.
  if (h->Id > 100000000 && h->Kind == 60399 && h->Hp <= 1000000) code = 1;
  return code;
}

// Two fighters take part: `entry` supplies only the picture, while `fighter` supplies the state,
// the owner's look and the effect.
void TGU::DrawOwnedFighter(std::uint16_t entry, std::uint16_t fighter, std::int32_t x, std::int32_t y,
                           std::int32_t frame, std::int32_t facing) {
  TGU_Fight* f = BattleState();
  const Human* h = f ? FigureFighter(*f, fighter) : nullptr;
  const Human* pictureOf = f ? FigureFighter(*f, entry) : nullptr;
  if (!h || !pictureOf || h->Hidden) return;
  // 7 stays when no case below applies. It is only a proposal, since FigureStyle may still replace
  // it.
  std::uint8_t proposed = 7;
  switch (h->Performing) {
    case 1: proposed = 1; break;
    case 2: proposed = 5; break;
    case 4:
    case 5:
    case 6: proposed = 4; break;
    default:
      if (FigureInMotion(h->Performing)) {
        if (h->Pose == 1) {
          proposed = 2;
        } else if (h->Pose == 3) {
          proposed = 3;
        } else if (h->Pose == 2) {
          proposed = 4;
          // This pose ignores the caller's frame and cycles through 12 of its own: step 29 shows
          // frame 5.
          frame = h->StepCount % 12;
        }
      }
  }
  const BattlePorts& ports = BattlePortSet();
  if (!ports.fighterLook || !ports.drawDressedFigure) return;
  const std::optional<BattleLook> look = ports.fighterLook(h->OwnerId);
  if (!look) return;
  BattleFigureDraw draw;
  draw.picture = pictureOf->NpcPicture;
  if (draw.picture == 0) return;
  draw.dress = DressOf(*look);
  draw.frame = frame;
  draw.facing = facing;
  draw.style = FigureStyle(proposed, fighter);
  const bool ownUnit = ports.ownCharacterId && h->OwnerId == ports.ownCharacterId();
  draw.x = x;
  // A leaping fighter is drawn twice, the shadow first so that the figure lands on top of it. With
  // y = 300 and a jump height of 40, the shadow is at 310, the figure at 260 and the caption at
  // 200.
  if (h->LightnessOn) {
    draw.effect = StatusEffectCode(ownUnit ? 2 : 0, fighter);
    draw.y = y + 10;
    draw.shadow = true;
    ports.drawDressedFigure(draw);
    draw.y = y - h->JumpHeight;
    draw.shadow = false;
    ports.drawDressedFigure(draw);
    const std::string caption = ownUnit ? OwnLightSkillName() : std::string("轻功跳跃"_gbk);
    DrawText(1, x - 30, y - h->JumpHeight - 60, caption, 15, BlinkColour());
    return;
  }
  draw.y = y;
  // Only the player's own unit shows status effects on the ground; the others get the fixed effect
  // 7.
  draw.effect = ownUnit && h->Kind != kFigureOwnLook ? StatusEffectCode(2, fighter) : 7;
  ports.drawDressedFigure(draw);
}

namespace {

// One step of a one-shot animation on its picture's counter: start on trigger 3 when idle (and
// allowed), draw the counter's frame, advance, and go idle when `ended` says so.
template <typename DrawFrame, typename Ended>
bool FigureAnimationStep(TMyImage* picture, std::uint8_t trigger, bool mayStart, DrawFrame draw, Ended ended) {
  // The picture's counter is the animation's whole state, 0 meaning idle, so each call is one
  // step. A trigger that stays at 3 does not restart a running animation, and the starting call
  // already draws with counter 1.
  if (!picture) return false;
  if (trigger == 3 && picture->Counter == 0 && mayStart) picture->Counter = 1;
  if (picture->Counter == 0) return false;
  draw(*picture, picture->Counter);
  ++picture->Counter;
  if (ended(picture->Counter)) picture->Counter = 0;
  return picture->Counter != 0;
}

}  // namespace

void TGU::PlayFire(std::uint8_t trigger, std::int32_t x, std::int32_t y) {
  // A missing wood picture counts as idle. Running wood only stops a new start; a fire already
  // burning plays on.
  const bool woodIdle = !WoodPicture() || WoodPicture()->Counter == 0;
  // The counter reaches 18 after the 17th drawing, and 18 / 2 = 9 ends the run.
  FigureAnimationStep(
      FirePicture(), trigger, woodIdle,
      [&](TMyImage& p, std::int32_t c) { p.DrawAdditive(c % 10, 0, 0, 0, 280, 210, x, y); },
      [](std::int32_t c) { return (c / 2) % 10 == 9; });
}

void TGU::PlaySmoke(std::uint8_t alphaFlag, std::uint8_t trigger, std::int32_t x, std::int32_t y) {
  const bool woodIdle = !WoodPicture() || WoodPicture()->Counter == 0;
  // Each frame lasts two steps. The run ends when the counter reaches 12 (12 / 2 = 6), so frame 6
  // is never drawn.
  FigureAnimationStep(
      SmokePicture(), trigger, woodIdle,
      [&](TMyImage& p, std::int32_t c) {
        if (alphaFlag)
          p.DrawAlpha((c / 2) % 7, 0, 0, 0, 568, 516, x, y, 200);
        else
          p.DrawAdditive((c / 2) % 7, 0, 0, 0, 568, 516, x, y);
      },
      [](std::int32_t c) { return (c / 2) % 7 == 6; });
}

void TGU::PlayWood(std::uint8_t trigger, std::int32_t x, std::int32_t y) {
  const bool running = FigureAnimationStep(
      WoodPicture(), trigger, true,
      [&](TMyImage& p, std::int32_t c) { p.Draw((c / 2) % 8, 0, 0, 0, 980, 730, x, y, 1, 0); },
      [](std::int32_t c) { return (c / 2) % 8 == 7; });
  // The flag drops to 0 in the same call that draws the last frame.
  if (TGU_Fight* f = BattleState()) f->WoodPlaying = running ? 1 : 0;
}

void TGU::DrawEventFire() {
  TGU_Fight* f = BattleState();
  if (!f || f->BattleKind != 8) return;
  const Human& guarded = f->Side2[0];
  // Once this test fails neither animation is stepped, so their counters stay where they were.
  if (!guarded.InUse || guarded.Kind != 50002 || guarded.Fallen) return;
  const std::uint8_t t = f->EventTrigger;
  // Smoke has to come before wood. It may start only while the wood counter is 0, and PlayWood
  // sets that counter on the same trigger; in the reverse order the smoke would be refused.
  PlaySmoke(1, t, f->EventX - 397, f->EventY - 53);
  PlayWood(t, f->EventX - 500, f->EventY - 350);
}

}  // namespace xv
