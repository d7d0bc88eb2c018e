#include <string>

#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "world/martial/status_show.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kDrawFirstNpcId = 100000000;
constexpr std::string_view kDrawOwnScore = "我方分数:"_gbk;
constexpr std::string_view kDrawOtherScore = "敌方分数:"_gbk;
constexpr std::string_view kDrawJumpLabel = "轻功跳跃"_gbk;
constexpr std::string_view kDrawStealthLabel = "隐身中"_gbk;
constexpr std::string_view kDrawSleepLabel = "『ZZZzzz…』"_gbk;

std::int32_t DrawOwnId() {
  const auto& own = BattlePortSet().ownCharacterId;
  return own ? own() : 0;
}

std::uint32_t DrawClockMs() {
  const auto& clock = BattlePortSet().frameClockMs;
  return clock ? clock() : 0;
}

bool DrawIsGiantKind(std::int32_t kind) { return kind >= 50001 && kind <= 50005; }

// The base pose of a fighter from its action byte and phase; the frame may be replaced.
std::int32_t DrawBasePose(const Human& h, std::int32_t& frame) {
  switch (h.Performing) {
    case 0: return 7;
    case 1: return 1;
    case 2: return 5;
    case 4: case 5: case 6: return 4;
    case 3: case 17: case 19: case 20: case 171: case 172: case 173: case 174: case 175: case 176:
      if (h.ActionStage == 1) return 2;
      if (h.ActionStage == 2) {
        frame = h.ActionFrame % 12;
        return 4;
      }
      if (h.ActionStage == 3) return 3;
      return 7;
    default: return 7;
  }
}

// Plain figures have three sets (walk 1, stand 2, act 3): the battle poses fall onto them.
std::int32_t DrawFigureSet(std::int32_t pose) {
  if (pose == 1) return 1;
  if (pose == 3 || pose == 4 || pose == 5) return 3;
  return 2;
}

std::int32_t DrawNpcFigure(const Human& h) {
  if (h.NpcIndex < 0 || h.NpcIndex >= kNpcTableRoom) return 0;
  return NpcTable[static_cast<std::size_t>(h.NpcIndex)].figure;
}

// A giant monster cut from its battle picture: the frame by its action, the point by its part.
void DrawGiantMonster(TGU& gu, const Human& h, std::int32_t x, std::int32_t y) {
  const std::int32_t v = h.ActionFrame, a = h.Performing;
  const bool acting = a >= 2 && a <= 6;
  std::int32_t frame = a < 2 ? (v % 8) / 4 : v % 2;
  std::size_t picture = 0;
  std::int32_t w = 0, ht = 0, px = 0, py = 0;
  if (h.Kind == 50001) {
    if (acting) frame = (v / 2) % 5 + 2;
    w = 946, ht = 656, px = x - 117, py = y - 900;
  } else if (h.Kind == 50003) {
    picture = 5;
    if (a < 2) frame = (v % 9) / 3;
    if (acting) frame = (v / 2) % 4 + 3;
    w = 895, ht = 1570, px = x - 740, py = y - 750;
  } else if (h.Kind == 50002) {
    const int part = h.SideIndex;
    if (part == 0 || part == 1) {
      picture = part == 0 ? 1 : 2;
      if (acting) frame = (v / 2) % 3 + 1;
      w = part == 0 ? 384 : 426, ht = part == 0 ? 269 : 288, px = x - 100, py = part == 0 ? y - 70 : y - 415;
    } else if (part == 3 || part == 5 || part == 8) {
      picture = 4;
      if (acting) frame = (v / 2) % 3 + 2;
      w = 625, ht = 639, px = x - 350, py = y - 293;
    } else {
      picture = 3;
      if (acting) frame = (v / 2) % 4;
      w = 709, ht = 505, px = x - 100, py = y - 680;
    }
  } else {
    return;
  }
  // Without the giant pictures (made by the sea-travel controller) nothing is drawn.
  TheFighterCanvas().Cell(gu.GiantMonsterPictures[picture].get(), 0, frame, 0, 0, w, ht, px, py,
                          h.GiantFlag ? 100 + h.FadeLevel : 0);
}

// A character's status flashes over its body: the show reads and clears the bytes of its side
// record (the merged copy follows).
void DrawFighterShows(TGU_Fight& f, Human& merged, std::int32_t x, std::int32_t y) {
  TROV_PureShow* show = PureShow();
  if (!show || (merged.Side != 1 && merged.Side != 2)) return;
  Human& h = merged.Side == 1 ? f.Fighter1(merged.SideIndex) : f.Fighter2(merged.SideIndex);
  const ShowFighter fighter{h.Id, &h.ShowStatus[0], &h.ShowStatus[1], &h.InnerShowStatus};
  const std::uint8_t s1 = h.ShowStatus[0], s3 = h.InnerShowStatus;
  if ((s1 >= 17 && s1 <= 19) || (s1 >= 21 && s1 <= 33) || (s1 >= 59 && s1 <= 62)) show->DrawFighter(2, x, y, fighter);
  if ((s3 >= 34 && s3 <= 43) || s3 == 73) show->DrawFighter(3, x, y, fighter);
  merged.ShowStatus = h.ShowStatus;
  merged.InnerShowStatus = h.InnerShowStatus;
}

}  // namespace

void TGU::DrawFighter(std::int32_t entry) {
  TGU_Fight* fp = BattleState();
  if (!fp || entry < 0 || entry >= kDrawListSlots) return;
  TGU_Fight& f = *fp;
  const std::int32_t c = f.DrawList[static_cast<std::size_t>(entry)].Id;
  if (c < 0 || c >= kAllFighterSlots) return;
  const std::uint32_t t = DrawClockMs();
  // Timers are kept for the first 250 merged indexes only; a later fighter has none.
  if (c < kSideSlots) {
    TGU_Fight::FighterPictureTimer& pt = f.PictureTimers[static_cast<std::size_t>(c)];
    if (t - pt.LastStepMs > 100) {
      if (pt.FlagA && ++pt.A > 30) pt.A = 20;
      if (pt.FlagB) {
        if (++pt.B > 28) pt.B = 0;
        if (++pt.C > 21) pt.C = 0;
      }
      pt.LastStepMs = t;
    }
  }
  Human& F = f.AllFighters[static_cast<std::size_t>(c)];
  const std::int32_t own = DrawOwnId();
  FighterCanvas& canvas = TheFighterCanvas();
  if (f.BattleKind == 11 && own != 0 && F.Kind == own) {
    const bool campOne = f.Side1[0].Camp == 1;
    std::string ours(kDrawOwnScore), theirs(kDrawOtherScore);
    ours += std::to_string(campOne ? ScoreA : ScoreB);
    theirs += std::to_string(campOne ? ScoreB : ScoreA);
    canvas.Label(1, 60, 20, ours, 0xFFE0);
    canvas.Label(1, 60, 40, theirs, 0xF800);
  }
  if (f.FightersHidden || !F.InUse) return;
  const bool sideInUse =
      (F.Side == 1 && f.Side1[static_cast<std::size_t>(c < kSideSlots ? c : 0)].InUse && c < kSideSlots) ||
      (F.Side == 2 && c - f.Side1Count >= 0 && c - f.Side1Count < kSideSlots &&
       f.Side2[static_cast<std::size_t>(c - f.Side1Count)].InUse);
  if (!sideInUse) return;
  const std::int32_t x0 = F.PixelX + f.ViewX, y0 = F.PixelY + f.ViewY;
  if (!TGU_Fight::IsNearScreen(x0, y0) && !DrawIsGiantKind(F.Kind)) return;
  const bool computer = F.Id >= kDrawFirstNpcId;
  const std::int32_t X = x0 + 130;
  std::int32_t Y = y0 + ((computer && F.Kind / 1000 == 40 && F.Kind != 40022) ? 120 : 100);
  if (F.GiantFlag) {
    const int side2 = c - f.Side1Count;
    if (computer && DrawIsGiantKind(F.Kind) && side2 >= 0 && side2 < kSideSlots) {
      Human& record = f.Side2[static_cast<std::size_t>(side2)];
      if (record.FadeLevel == 0) record.FadeLevel = 250;
      if (F.FadeLevel > 10) {
        DrawFighterBody(2, c, X, Y, F.ShownFrame, F.Facing);
        // The monster fades out by 5 a drawn frame.
        if (record.FadeLevel > 5) record.FadeLevel = static_cast<std::uint8_t>(record.FadeLevel - 5);
      }
    }
  } else if (F.Id != 0 && !F.Hidden) {
    if (computer && DrawIsGiantKind(F.Kind))
      DrawFighterBody(2, c, X, Y, F.ShownFrame, F.Facing);
    else
      DrawFighterBody(computer ? 1 : 0, c, X, Y, F.ShownFrame, F.Facing);
  }
  if (!computer) DrawFighterShows(f, F, X, Y);
  if (own != 0 && F.Id == own) RunBattlePort(BattlePortSet().checkOwnTimedItems);
  if (F.LightnessOn) Y -= F.JumpHeight;
  if (F.MarkFlags[0] && F.MarkFlags[1] && F.StatusMode != 1)
    canvas.Cell(Picture217.get(), 0, F.MarkCell, 0, 0, 200, 200, X - 100, Y - 150, 0);
  // The status pictures: a bound unit shows those of the fighter it stands for.
  const Human* shown = &F;
  if (computer && F.Kind == 38179 && F.ObjectIndex >= 0 && F.ObjectIndex < kAllFighterSlots)
    shown = &f.AllFighters[static_cast<std::size_t>(F.ObjectIndex)];
  if (!F.Hidden) {
    if (shown->StatusShown[0] != 0) {
      if (shown->StatusMode == 7)
        canvas.Cell(Picture048.get(), 0, shown->StatusShown[0], 0, 0, 150, 150, X - 80, Y - 130, 11);
      if (shown->StatusMode != 8)
        canvas.Cell(Picture092.get(), 0, shown->StatusShown[0], 0, 0, 150, 150, X - 75, Y - 110, 11);
    }
    if (!shown->GiantFlag && shown->StatusShown[1] != 0)
      canvas.Cell(Picture110.get(), 0, shown->StatusShown[1], 0, 0, 160, 160, X - 80, Y - 120, 11);
  }
  if (c == 0 && f.OpeningMarkCounter != 0) {
    canvas.Cell(Picture003.get(), 0, f.OpeningMarkCounter, 0, 0, 150, 150, X - 70, Y - 70, 0);
    if (f.OpeningMarkCounter < 8) ++f.OpeningMarkCounter;
  }
}

void TGU::DrawFighterBody(int mode, int index, std::int32_t x, std::int32_t y, std::uint8_t frame,
                          std::uint8_t direction) {
  TGU_Fight* fp = BattleState();
  if (!fp || index < 0 || index >= kAllFighterSlots) return;
  TGU_Fight& f = *fp;
  const Human& h = f.AllFighters[static_cast<std::size_t>(index)];
  if (h.Hidden) return;
  FighterCanvas& canvas = TheFighterCanvas();
  std::int32_t shownFrame = frame;
  const std::int32_t pose = FigureStyle(static_cast<std::uint8_t>(DrawBasePose(h, shownFrame)), index);
  const std::int32_t effect = StatusEffectCode(0, index);
  const std::int32_t own = DrawOwnId();
  if (mode == 0) {
    const auto& lookOf = BattlePortSet().fighterLook;
    const std::optional<BattleLook> look = lookOf ? lookOf(h.Id) : std::nullopt;
    if (!look) return;
    const bool ownCharacter = own != 0 && h.Kind == own;
    if (h.LightnessOn) {
      canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y + 10, 4);
      canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y - h.JumpHeight, 0);
      // The own character's label names its light-body art.
      const std::string label = ownCharacter ? OwnLightSkillName() : std::string(kDrawJumpLabel);
      canvas.Label(1, x - 30, y - h.JumpHeight - 60, label, BlinkColour());
      return;
    }
    const bool unseen = !(h.Stealth[0] == 0 && h.Stealth[1] != 1);
    if (!ownCharacter && unseen && !f.SeeStealth) {
      if (h.Stealth[0] != 2) return;
      canvas.DressedFigure(look->profession, {}, pose, direction, shownFrame, x, y, 0);
      return;
    }
    if (f.BattleKind == kBattlegroundKind && !ownCharacter) {
      DrawFighterFigure(x, y, direction, shownFrame, static_cast<std::uint8_t>(pose), index);
      return;
    }
    canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y, effect);
    return;
  }
  if (mode == 1) {
    const std::int32_t k = h.Kind;
    const std::int32_t figure = DrawNpcFigure(h);
    if (k >= 40035 && k <= 40037) {
      canvas.Figure(20452, DrawFigureSet(pose), direction, shownFrame, x, y + 50, 0, false);
      canvas.Figure(20452, DrawFigureSet(pose), direction, shownFrame, x - 2, y + 52, 0, false);
      canvas.Figure(20452, DrawFigureSet(pose), direction, shownFrame, x + 2, y + 52, 0, false);
      return;
    }
    if (k == 42102) {
      canvas.Figure(figure, DrawFigureSet(pose), direction, shownFrame, x, y + 25, effect, true);
      return;
    }
    if (((k >= 44009 && k <= 44013) || (k >= 44019 && k <= 44021)) && f.SleepFlag)
      canvas.Label(4, x - 80, y - 250, kDrawSleepLabel, 0xFFFF);
    // The third picture flag hides these kinds while it is set.
    if (k >= 40238 && k <= 44242 && f.PictureFlag3) return;
    if (k == 38779 && f.BattleKind == 14 && f.BattleArg == 1739900) {
      canvas.Figure(figure, DrawFigureSet(pose), direction, 0, x, y, effect, false);
      return;
    }
    if (h.Stealth[0] || h.Stealth[1]) {
      if (!f.SeeStealth || (k >= 63029 && k <= 63032)) return;
      canvas.Figure(figure, DrawFigureSet(pose), direction, shownFrame, x, y, 10, false);
      canvas.Label(1, x - 20, y - 35, kDrawStealthLabel, 31);
      return;
    }
    canvas.Figure(figure, DrawFigureSet(pose), direction, shownFrame, x, y, (k == 56471 || k == 56472) ? 10 : effect,
                  false);
    return;
  }
  if (mode == 2) DrawGiantMonster(*this, h, x, y);
}

}  // namespace xv
