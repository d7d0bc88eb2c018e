#include <algorithm>
#include <array>
#include <string>

#include "battle/battle_frame.h"
#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"
#include "messages/holy_beast_rows.h"
#include "world/martial/status_show.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kDrawFirstNpcId = 100000000;
constexpr std::int32_t kDrawBoundUnit = 38179;
constexpr std::int32_t kDrawSharedHpUnit = 38520;
constexpr std::string_view kDrawOwnScore = "我方分数:"_gbk;
constexpr std::string_view kDrawOtherScore = "敌方分数:"_gbk;
constexpr std::string_view kDrawJumpLabel = "轻功跳跃"_gbk;
constexpr std::string_view kDrawStealthLabel = "隐身中"_gbk;
constexpr std::string_view kDrawSleepLabel = "『ZZZzzz…』"_gbk;
constexpr std::string_view kDrawCampLabel = "阵营:"_gbk;
// The timed effect's strip: 150-pixel frames, 13 of them, one every 50 ms; its end is told to
// the server with this message.
constexpr std::int32_t kDrawEffectFrame = 150;
constexpr std::uint64_t kDrawEffectStepMs = 50;
constexpr std::string_view kDrawEffectEnded = "\x31\x04";
constexpr std::int32_t kDrawCountdownCentreX = 400, kDrawCountdownTop = 60;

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

// A giant monster cut from its battle picture: the frame by its action, the point by its part;
// fading with its fade level as alpha, else in its colour effect.
void DrawGiantMonster(TGU& gu, const Human& h, std::int32_t x, std::int32_t y, std::int32_t effect) {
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
  // The effects start with the monster's third frame; smoke and fire stand behind the body,
  // the collapsing wood in front of it.
  const std::uint8_t trigger = frame == 3 ? 3 : 0;
  if (h.Kind == 50001) {
    gu.PlaySmoke(0, trigger, x + 319, y - 561);
    gu.PlayFire(trigger, x + 456, y - 384);
  } else if (h.Kind == 50003) {
    gu.PlaySmoke(0, trigger, x + 169, y - 597);
  }
  // Without the giant pictures (made by the sea-travel controller) nothing is drawn.
  TheFighterCanvas().Cell(gu.GiantMonsterPictures[picture].get(), 0, frame, 0, 0, w, ht, px, py,
                          h.GiantFlag ? 100 + h.FadeLevel : effect);
  if (h.Kind == 50001) gu.PlayWood(trigger, x + 150, y - 814);
  if (h.Kind == 50003) gu.PlayWood(trigger, x, y - 850);
  // The first part of the great octopus is where the boss effect plays.
  if (h.Kind == 50002 && h.SideIndex == 0)
    if (TGU_Fight* f = BattleState()) {
      f->EventTrigger = static_cast<std::uint8_t>(frame);
      f->EventX = px;
      f->EventY = py;
    }
}

// The character table's timed pictures over a fighter while their flags run (picture timers of
// merged indexes below 250 only).
void DrawTimedPictures(TGU_Fight& f, int index, std::int32_t x, std::int32_t y) {
  if (index < 0 || index >= kSideSlots) return;
  TGU_Fight::FighterPictureTimer& pt = f.PictureTimers[static_cast<std::size_t>(index)];
  FighterCanvas& canvas = TheFighterCanvas();
  if (pt.FlagA) {
    canvas.ManCell(ManPicture::Timed350, pt.A, x - 150, y - 200);
    if (pt.A > 29) pt.FlagA = 0;
  }
  if (pt.FlagB) {
    canvas.ManCell(ManPicture::TimedB, pt.B, x - 100, y - 150);
    canvas.ManCell(ManPicture::TimedC, pt.C, x - 100, y - 150);
    if (pt.B >= 28 || pt.C >= 21) pt.FlagB = 0;
  }
}

// The aura of a fighter that has one, off the battleground maps, lifted with its jump.
void DrawAura(const Human& h, std::int32_t x, std::int32_t y) {
  if (!h.AuraOn) return;
  const auto& mapOf = BattlePortSet().ownMapId;
  const std::int32_t map = mapOf ? mapOf() : 0;
  if (map >= 17001 && map <= 17090) return;
  const std::int32_t lift = h.LightnessOn ? h.JumpHeight : 0;
  const TGU& gu = BattleCtrl();
  TheFighterCanvas().ManCell(ManPicture::Aura150, gu.FastCounterA, x - 75, y - 120 - lift);
  TheFighterCanvas().ManCell(ManPicture::Aura200, gu.FastCounterB, x - 100, y - 150 - lift);
}

// The four bosses of the boss battles (60720..60723) glow with the picture their mark names
// (message 169's boss marks): marks 2, 3 and 4 give the third, second and first ranked
// players' pictures as the scenes show them, behind the figure, on the kind-14 counter E.
void DrawBossMarkPicture(const TGU& gu, const TGU_Fight& f, std::int32_t kind, std::int32_t x, std::int32_t y) {
  struct Glow {
    ManPicture picture;
    std::int32_t dx, dy;
  };
  static constexpr std::array<Glow, 3> kGlows = {{{ManPicture::RankedThird, -70, -50},
                                                  {ManPicture::RankedSecond, -90, -150},
                                                  {ManPicture::RankedFirst, -100, -150}}};
  const std::uint8_t mark = f.BossMarks[static_cast<std::size_t>(kind - 60720)];
  if (mark < 2 || mark > 4) return;
  const Glow& g = kGlows[static_cast<std::size_t>(mark - 2)];
  TheFighterCanvas().ManCell(g.picture, gu.Kind14CounterE, x + g.dx, y + g.dy);
}

bool DrawIsHallComponent(std::int32_t k) {
  return (k >= 44003 && k <= 44007) || (k >= 44016 && k <= 44018) || (k >= 41391 && k <= 41399);
}

// The figure a hall component shows outside the hall battle: the grown holy beast of the siege
// zone the own character stands in, else none (0). The hall-object table the drawing reads by
// zone (own map mod 9600, less 5 above 5) is the stage controller's holy-beast record of that
// zone: its kind byte says a beast is there and its figure is the one drawn.
std::int32_t DrawHallBeastFigure() {
  const auto& mapOf = BattlePortSet().ownMapId;
  const int zone = HolyBeastZoneOfMap(mapOf ? mapOf() : 0);
  if (zone == 0) return 0;
  const HolyBeastZone& beast = HolyBeastOfZone(zone);
  return beast.Stage != 0 ? beast.FigureNumber : 0;
}

// A shown mount with life left, under its rider in colour effect 8. The sprite sets draw a mount
// whole, so its front part is not drawn apart; the look source's own dressed mount (65535) is
// not known to the battle.
void DrawMount(const Human& h, std::int32_t pose, std::uint8_t direction, std::int32_t frame, std::int32_t x,
               std::int32_t y) {
  if (h.MountFigure == 0 || h.MountFigure == 65535 || !h.MountShown || h.MountLife <= 0) return;
  TheFighterCanvas().Figure(h.MountFigure, pose == 1 ? 1 : 2, direction, frame, x + 10, y + 35, 8, false);
}

// The contest battles' pose of a character: walking, acting, or standing with a four-frame idle.
std::int32_t DrawContestPose(const Human& h, std::int32_t& frame) {
  if (h.Performing == 0) {
    frame %= 4;
    return 2;
  }
  if (h.Performing == 1) return 1;
  if (h.Performing >= 2 && h.Performing <= 6) return 3;
  return 2;
}

// The label over a jumping character: the own character's light-body art, another's jump text.
void DrawJumpLabel(const Human& h, bool ownCharacter, std::int32_t x, std::int32_t y) {
  const std::string label = ownCharacter ? OwnLightSkillName() : std::string(kDrawJumpLabel);
  TheFighterCanvas().Label(1, x - 30, y - h.JumpHeight - 60, label, TGU::BlinkColour());
}

// A character in the contest battles (kinds 11 and 13): the role's figure when its table row
// names one, else its own look; its timed pictures; jumping, a shadow, the lifted figure and the
// jump's label.
void DrawContestCharacter(TGU_Fight& f, int index, const Human& h, const BattleLook& look, bool ownCharacter,
                          std::int32_t x, std::int32_t y, std::uint8_t direction, std::int32_t frame,
                          std::int32_t effect) {
  std::int32_t figure = 0;
  if (f.BattleKind == 13 && h.EventTableIndex != 0 && EminentFights.Contains(h.EventTableIndex))
    figure = EminentFights[h.EventTableIndex].figure;
  DrawTimedPictures(f, index, x, y);
  const std::int32_t pose = DrawContestPose(h, frame);
  FighterCanvas& canvas = TheFighterCanvas();
  auto body = [&](std::int32_t by, std::int32_t e) {
    if (figure != 0)
      canvas.Figure(figure, pose, direction, frame, x, by, e, false);
    else
      canvas.DressedFigure(look.profession, look.looks, pose, direction, frame, x, by, e);
  };
  if (h.LightnessOn) {
    body(y + 10, 4);
    body(y - h.JumpHeight, effect);
    DrawJumpLabel(h, ownCharacter, x, y);
  } else {
    body(y, effect);
  }
}

// The hall battle (kind 15): every character is the hall fighter's figure; the own one carries
// the hall effect while it is active, until its counter passes 120.
void DrawHallCharacter(TGU_Fight& f, const Human& h, bool ownCharacter, std::int32_t x, std::int32_t y,
                       std::uint8_t direction, std::int32_t frame, std::int32_t effect) {
  FighterCanvas& canvas = TheFighterCanvas();
  const std::int32_t pose = DrawContestPose(h, frame);
  canvas.Figure(42103, pose, direction, frame, x, y, effect, false);
  if (!ownCharacter || !f.HallEffectActive) return;
  if (f.HallEffectCounter > 120) {
    f.HallEffectActive = 0;
    f.HallEffectCounter = 0;
    return;
  }
  const std::int32_t step = f.HallEffectType == 2 ? 8 : 12;
  if (f.HallEffectType < 1 || f.HallEffectType > 3) return;
  f.HallEffectCounter = static_cast<std::uint8_t>(f.HallEffectCounter + step);
  const std::int32_t c = f.HallEffectCounter;
  if (f.HallEffectType == 1) {
    for (const std::int32_t dx : {-22, -4, 14}) canvas.Figure(42007, 1, 0, c, x + dx, y + 60, 0, false);
  } else if (f.HallEffectType == 2) {
    canvas.Figure(41163, 1, 0, c, x, y + c - 100, 0, false);
  } else {
    for (const std::int32_t dx : {-10, 10}) canvas.Figure(42008, 1, 0, c, x + dx, y + 50, 0, false);
  }
}

// The camp and cell of a fighter for those who may see the debug view.
void DrawDebugLines(const TGU_Fight& f, const Human& h, std::int32_t own, std::int32_t x, std::int32_t y) {
  if (!f.DebugView || own == 0 || !IsDebugViewer(own)) return;
  FighterCanvas& canvas = TheFighterCanvas();
  canvas.Label(1, x - 30, y - 160, std::string(kDrawCampLabel) + std::to_string(h.Camp), 0xFFFF);
  canvas.Label(1, x - 30, y - 180, std::to_string(h.CellX) + "," + std::to_string(h.CellY), 0xFFFF);
}

// Step 9: the timed effect over a character. Its end is told to the server for the own
// character; the frame of that draw still shows.
void DrawTimedEffect(TGU_Fight& f, const Human& F, bool own, std::int32_t X, std::int32_t Y) {
  if (F.Side != 1 || F.SideIndex >= kSideSlots) return;
  TGU_Fight::FighterTimedEffect* effect = f.TimedEffects1[F.SideIndex].get();
  if (!effect || !effect->Running) return;
  if (BattleNowMs() - effect->StartMs > std::uint64_t{effect->Seconds} * 1000) {
    if (own) {
      const auto& queue = BattlePortSet().queueMessage;
      if (queue) queue(kDrawEffectEnded);
    }
    effect->Running = 0;
  }
  if (effect->Frame > 13) effect->Frame = 0;
  effect->FrameClock.BeginInterval();
  if (effect->FrameClock.IntervalPassed(kDrawEffectStepMs)) ++effect->Frame;
  if (effect->Frame > 12) effect->Frame = 0;
  TheFighterCanvas().Cell(effect->Picture.get(), effect->Frame, 0, 0, 0, kDrawEffectFrame, kDrawEffectFrame, X - 75,
                          Y - 120, 11);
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

// The once-per-battle item's countdown over the score panel: frame n (1..8) of its strip, centred
// at the top; each draw moves it on, and the battle step ends the battle once it has shown the
// last. It runs on without its picture; the stand-in picture of a name no archive has is no
// countdown strip, so it is not drawn.
void DrawItemCountdown(TGU& gu, TGU_Fight& f, FighterCanvas& canvas) {
  constexpr std::int32_t frames = TGUBattlePictures::kCountdownFrames;
  TMyImage* picture = gu.CountdownPicture.get();
  if (picture && picture->Picture && picture->FoundIn >= 0) {
    const std::int32_t w = picture->Picture->Width() / frames, h = picture->Picture->Height();
    const std::int32_t frame = std::min<std::int32_t>(f.ItemCountdown, frames);
    canvas.Cell(picture, 0, frame - 1, 0, 0, w, h, kDrawCountdownCentreX - w / 2, kDrawCountdownTop, 0);
  }
  if (f.ItemCountdown < frames) ++f.ItemCountdown;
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
  if (own != 0 && F.Kind == own && f.ItemCountdown != 0) DrawItemCountdown(*this, f, canvas);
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
      record.Performing = 0;
      if (record.FadeLevel == 0) record.FadeLevel = 250;
      if (F.FadeLevel > 10) {
        DrawFighterBody(2, c, X, Y, F.ShownFrame, F.Facing);
        // The monster fades out by 5 a drawn frame.
        if (record.FadeLevel > 5) record.FadeLevel = static_cast<std::uint8_t>(record.FadeLevel - 5);
      }
    }
  } else if (F.Id != 0 && !F.Hidden) {
    const bool boundUnit = computer && ((F.Kind == kDrawBoundUnit && F.OwnerId == f.Side1[0].Id && F.OwnerId != 0) ||
                                        F.Kind == kDrawSharedHpUnit);
    if (computer && DrawIsGiantKind(F.Kind))
      DrawFighterBody(2, c, X, Y, F.ShownFrame, F.Facing);
    else if (boundUnit)
      DrawBoundUnit(F.ObjectIndex, c, X, Y, F.ShownFrame, F.Facing);
    else
      DrawFighterBody(computer ? 1 : 0, c, X, Y, F.ShownFrame, F.Facing);
  }
  if (!computer) DrawFighterShows(f, F, X, Y);
  if (own != 0 && F.Id == own) RunBattlePort(BattlePortSet().checkOwnTimedItems);
  if (!computer) DrawTimedEffect(f, F, own != 0 && F.Id == own, X, Y);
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
    if (!shown->GiantFlag && shown->StatusShown[1] != 0) {
      canvas.Cell(Picture110.get(), 0, shown->StatusShown[1], 0, 0, 160, 160, X - 80, Y - 120, 11);
      const auto& ownValue = BattlePortSet().ownStatus2Value;
      if (own != 0 && shown->Id == own && ownValue)
        f.Side1[0].Status2Value = std::max(f.Side1[0].Status2Value, ownValue());
    }
  }
  if (c == 0 && f.OpeningMarkCounter != 0) {
    canvas.Cell(Picture003.get(), 0, f.OpeningMarkCounter, 0, 0, 150, 150, X - 70, Y - 70, 0);
    if (f.OpeningMarkCounter < 8) ++f.OpeningMarkCounter;
  }
}

void TGU::DrawBoundUnit(std::int32_t lookLink, int index, std::int32_t x, std::int32_t y, std::uint8_t frame,
                        std::uint8_t direction) {
  TGU_Fight* fp = BattleState();
  if (!fp || index < 0 || index >= kAllFighterSlots || lookLink < 0 || lookLink >= kAllFighterSlots) return;
  const Human& unit = fp->AllFighters[static_cast<std::size_t>(index)];
  const Human& owner = fp->AllFighters[static_cast<std::size_t>(lookLink)];
  if (unit.Hidden) return;
  std::int32_t shownFrame = frame;
  const std::int32_t pose = FigureStyle(static_cast<std::uint8_t>(DrawBasePose(unit, shownFrame)), index);
  const std::int32_t effect = StatusEffectCode(0, index);
  FighterCanvas& canvas = TheFighterCanvas();
  if (owner.Id >= kDrawFirstNpcId) {
    canvas.Figure(DrawNpcFigure(owner), DrawFigureSet(pose), direction, shownFrame, x, y, effect, false);
    return;
  }
  const auto& lookOf = BattlePortSet().fighterLook;
  const std::optional<BattleLook> look = lookOf ? lookOf(owner.Id) : std::nullopt;
  if (!look) return;
  canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y, effect);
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
    if (f.BattleKind == 11 || f.BattleKind == 13) {
      DrawContestCharacter(f, index, h, *look, ownCharacter, x, y, direction, shownFrame, effect);
      return;
    }
    if (f.BattleKind == 15) {
      DrawHallCharacter(f, h, ownCharacter, x, y, direction, shownFrame, effect);
      return;
    }
    if (h.LightnessOn) {
      canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y + 10, 4);
      canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y - h.JumpHeight, 0);
      DrawJumpLabel(h, ownCharacter, x, y);
    } else {
      const bool unseen = !(h.Stealth[0] == 0 && h.Stealth[1] != 1);
      const auto& transformedOf = BattlePortSet().transformedPlayer;
      const std::pair<std::int32_t, std::uint8_t> transformed =
          transformedOf ? transformedOf() : std::pair<std::int32_t, std::uint8_t>{0, 0};
      if (!ownCharacter && unseen && !f.SeeStealth) {
        // A stealthed character shows at most its bare body.
        if (h.Stealth[0] != 2) return;
        canvas.DressedFigure(look->profession, {}, pose, direction, shownFrame, x, y, 0);
      } else if (f.BattleKind == 5 && (h.Transform == 1 || h.Transform == 2)) {
        canvas.Figure(42014 + h.Transform, DrawFigureSet(pose), direction, shownFrame, x, y, effect, false);
      } else if (transformed.first != 0 && h.Kind == transformed.first && f.BattleKind != kBattlegroundKind) {
        canvas.DressedFigure((transformed.second & 0x80) ? 131 : 5, look->looks, pose, direction, shownFrame, x, y,
                             effect);
      } else if (f.BattleKind == kBattlegroundKind && !ownCharacter) {
        DrawFighterFigure(x, y, direction, shownFrame, static_cast<std::uint8_t>(pose), index);
      } else {
        canvas.DressedFigure(look->profession, look->looks, pose, direction, shownFrame, x, y, effect);
        DrawDebugLines(f, h, own, x, y);
      }
    }
    DrawAura(h, x, y);
    DrawTimedPictures(f, index, x, y);
    DrawMount(h, pose, direction, shownFrame, x, y);
    return;
  }
  if (mode == 1) {
    const std::int32_t k = h.Kind;
    const std::int32_t figure = DrawNpcFigure(h);
    // This kind always carries its mark.
    if (k == 40022) f.AllFighters[static_cast<std::size_t>(index)].MarkFlags[0] = 1;
    if (k >= 60720 && k <= 60723) DrawBossMarkPicture(*this, f, k, x, y);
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
    // While the snake runs (the third picture flag) these kinds are not drawn.
    if (k >= 40238 && k <= 44242 && f.SnakeFlag) return;
    if (DrawIsHallComponent(k) && f.BattleKind != 15) {
      std::int32_t bx = x, by = y;
      std::int32_t shown = figure;
      if (const std::int32_t beast = DrawHallBeastFigure(); beast != 0) {
        ObjectPictureOffset(k, bx, by);
        shown = beast;
      }
      canvas.Figure(shown, DrawFigureSet(pose), direction, shownFrame, bx, by, effect, false);
      return;
    }
    // The wall frame is a plain figure until its counter runs, then its own figure under the
    // counter's cell of its picture.
    if (k == 60443 && AnimCounters[0] >= 1) {
      canvas.Figure(10694, DrawFigureSet(pose), direction, shownFrame, x, y, effect, false);
      canvas.Cell(WallFramePicture.get(), 0, AnimCounters[0] % 20, 0, 0, 250, 390, x - 130, y - 330, 11);
      return;
    }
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
  if (mode == 2) DrawGiantMonster(*this, h, x, y, effect);
}

}  // namespace xv
