#include <array>
#include <optional>
#include <string>

#include "battle/battle_frame.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/fighter_canvas.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/text_tables_martial.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kOverlayMiss = "未命中"_gbk;
constexpr std::string_view kOverlayStealth = "隐身中"_gbk;
constexpr std::string_view kOverlayOf = "的"_gbk;
constexpr std::string_view kOverlayImp = "小鬼"_gbk;
constexpr std::string_view kOverlayLost = "负"_gbk;
constexpr std::string_view kOverlayWon = "胜"_gbk;
constexpr std::string_view kOverlayPoints = "分"_gbk;
constexpr std::string_view kOverlayTiger = "虎"_gbk;
constexpr std::string_view kOverlayTally = "符"_gbk;
constexpr std::string_view kOverlayGuardian = "守 护 神"_gbk;
constexpr std::string_view kOverlayMasked = "蒙面人"_gbk;
constexpr std::string_view kOverlayKillsLeft = "剩余人斩量:"_gbk;
constexpr std::string_view kOverlayCounter = "反击"_gbk;
constexpr std::string_view kOverlayBuffEnded = "效果结束"_gbk;
constexpr std::array<std::string_view, 6> kOverlayBuffNames = {"无敌"_gbk, "超狂暴"_gbk, "超铁甲"_gbk,
                                                             "双倍"_gbk, "狂暴"_gbk,   "铁甲"_gbk};
constexpr std::uint32_t kOverlayBuffLifeMs = 30000;
constexpr std::int32_t kOverlayFirstNpcId = 100000000;
constexpr std::uint16_t kOverlayGreen = 2016;
constexpr std::uint32_t kOverlayGainStillMs = 200;
constexpr std::uint8_t kOverlayGainSteps = 25;

bool OverlayKindIn(std::int32_t kind, std::int32_t low, std::int32_t high) { return kind >= low && kind <= high; }

// A battleground NPC whose state view is set keeps its name and bars to players who see states.
bool OverlayStateHidden(const TGU_Fight& f, const Human& h) {
  return f.BattleKind == 19 && h.Id > kOverlayFirstNpcId && h.StateView != 0 && f.StateView != 1;
}

bool OverlayBoundUnit(const Human& h) {
  return h.Id > kOverlayFirstNpcId && (h.Kind == 38179 || h.Kind == 38520) && !h.Hidden;
}

const Human* OverlayOwner(const TGU_Fight& f, const Human& h) {
  if (h.BoundIndex < 0 || h.BoundIndex >= kAllFighterSlots) return nullptr;
  return &f.AllFighters[static_cast<std::size_t>(h.BoundIndex)];
}

void OverlayCentred(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t colour) {
  TheFighterCanvas().Label(1, x - 4 * static_cast<std::int32_t>(text.size()), y, text, colour);
}

// The lines over a name: the hero role of the contest battles (kind 11 by its role, kind 13 a
// character's by the second table) and the escort's owner.
void OverlayRoleLines(const TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t LY, std::uint16_t colour) {
  const std::uint8_t role = h.TroopType;
  if (f.BattleKind == 11 && NpcMartials.Contains(role)) {
    const bool guardian = (f.GuardianKinds[0] != 0 && h.Kind == f.GuardianKinds[0]) ||
                          (f.GuardianKinds[1] != 0 && h.Kind == f.GuardianKinds[1]);
    OverlayCentred(NpcMartials[role].name, X, guardian ? LY - 71 : LY - 146, colour);
  }
  if (f.BattleKind == 13 && h.Id < kOverlayFirstNpcId && EminentFights.Contains(role))
    OverlayCentred(EminentFights[role].name, X, LY - 146, colour);
  // The killing contests count down each character's kills under its camp's badge.
  if (f.BattleKind == 13 && h.Id < kOverlayFirstNpcId && f.BattleArg >= 9601 && f.BattleArg <= 9613 &&
      (h.Camp == 1 || h.Camp == 2)) {
    const std::string left = std::to_string(h.KillsLeft);
    const std::int32_t digits = static_cast<std::int32_t>(left.size());
    TheFighterCanvas().Label(1, X - 4 * digits - 40, LY - 164, std::string(kOverlayKillsLeft) + left,
                             h.Camp == 1 ? 31 : 0xF800);
    TheFighterCanvas().Cell(BattleCtrl().BeastPicture.get(), 0, h.Camp == 1 ? 0 : 1, 0, 0, 36, 36, X - 18, LY - 75, 11);
  }
  if ((h.Kind == 60236 || h.Kind == 60237) && h.OwnerId > 0)
    for (int i = 0; i < f.FighterCount && i < kAllFighterSlots; ++i) {
      const Human& owner = f.AllFighters[static_cast<std::size_t>(i)];
      if (owner.InUse && owner.Id == h.OwnerId) {
        OverlayCentred(owner.ShortName.View(), X, LY - 148, colour);
        break;
      }
    }
}

// The name lines of one fighter (step 1.3); true for a fighter of its own, seen and present,
// over whom the lines after the name follow.
bool OverlayNameLine(const TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t LY, std::int32_t own) {
  const Human* owner = OverlayOwner(f, h);
  if (OverlayBoundUnit(h)) {
    if (owner) OverlayCentred(owner->ShortName.View(), X, LY - 131, TGU::CampColour(owner->Camp));
    return false;
  }
  // The kinds are the summoned fighter's own (the imp 45030 and the beasts of its owner), whose
  // owner is a character: its kind is its id.
  if (h.Id > kOverlayFirstNpcId && owner) {
    const std::int32_t k = h.Kind;
    if (k == 44001 || k == 44002 || k == 44008 || k == 40027 || k == 40035 || k == 38286 || k == 45030) {
      std::string text(owner->ShortName.View());
      text += kOverlayOf;
      if (k == 45030) {
        text += kOverlayImp;
        OverlayCentred(text, X, LY - 131, TGU::CampColour(f.Side1[0].Camp));
      } else {
        text += h.ShortName.View();
        OverlayCentred(text, X, LY - 131, TGU::CampColour(h.Camp));
      }
      return false;
    }
  }
  if (!TGU::LabelsVisible(h) || h.Hidden) return false;
  const std::uint16_t colour = TGU::CampColour(h.Camp);
  const std::string_view name = h.ShortName.View();
  OverlayRoleLines(f, h, X, LY, colour);
  if (f.BattleKind == 26 && h.Id < kOverlayFirstNpcId) {
    const auto& tagOf = BattlePortSet().playerTag;
    if (const std::optional<std::string> tag = tagOf ? tagOf(h.Kind) : std::nullopt)
      OverlayCentred("[" + *tag + "]", X, LY - 151, colour);
    TheFighterCanvas().Label(1, X - 24, LY - 131, kOverlayMasked, colour);
    return true;
  }
  if (f.BattleKind == 19 && h.Id > kOverlayFirstNpcId) {
    if (OverlayKindIn(h.Kind, 60328, 60332))
      TheFighterCanvas().Label(1, X - 4 * static_cast<std::int32_t>(name.size()) - 48, LY - 151, name, colour);
    else if (!OverlayStateHidden(f, h))
      OverlayCentred(name, X, LY - 131, colour);
    return true;
  }
  if (f.BattleKind == 19) {
    const bool veiled = TGU::FighterHasEquipment(h, 4167) || TGU::FighterHasEquipment(h, 4222);
    if (!veiled || (own != 0 && h.Kind == own)) OverlayCentred(name, X, LY - 131, colour);
    return true;
  }
  OverlayCentred(name, X, LY - 131, colour);
  return true;
}

// The companion the fighter brings, named in yellow under its own name.
void OverlayCompanionName(const Human& h, std::int32_t X, std::int32_t LY) {
  if (h.CompanionKind == 0 || h.CompanionCount <= 0) return;
  const std::string_view name = NpcNameOfKind(h.CompanionKind);
  TheFighterCanvas().Label(1, X - 4 * static_cast<std::int32_t>(name.size()) + 10, LY - 41, name, 0xFFE0);
}

// "+" and the gain over the character it names: still for 200 ms, then five pixels higher each
// frame until step 25 ends it.
void OverlayGainNotice(const Human& h, std::int32_t X, std::int32_t LY) {
  TGU& gu = BattleCtrl();
  if (gu.GainNoticeOn == 0 || h.Id > kOverlayFirstNpcId || h.Kind != gu.GainFighterId) return;
  const std::int32_t length = static_cast<std::int32_t>(gu.GainText.size());
  TheFighterCanvas().Label(4, X - 4 * length - 10, LY - 50 - 5 * gu.GainStep, "+" + gu.GainText, 0xFFFF);
  const auto& clock = BattlePortSet().frameClockMs;
  const std::uint32_t now = clock ? clock() : 0;
  if (now - gu.GainStart > kOverlayGainStillMs) ++gu.GainStep;
  if (gu.GainStep >= kOverlayGainSteps) {
    gu.GainNoticeOn = 0;
    gu.GainStep = 0;
  }
}

// The readiness and hit-point bars (step 5).
void OverlayBars(TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t LY, std::int32_t own) {
  FighterCanvas& canvas = TheFighterCanvas();
  const bool npc = h.Id > kOverlayFirstNpcId;
  const bool seen = TGU::LabelsVisible(h) && !h.Hidden;
  const bool wide = npc && OverlayKindIn(h.Kind, 60328, 60332);
  const std::int32_t bx = wide ? X - 48 : X, by = wide ? LY - 20 : LY;
  const bool veiled = (f.BattleKind == 19 && !npc &&
                       (TGU::FighterHasEquipment(h, 4167) || TGU::FighterHasEquipment(h, 4222)) &&
                       !(own != 0 && h.Kind == own)) ||
                      (!wide && OverlayStateHidden(f, h));
  if (seen && !veiled && (!npc || (h.Kind != 42102 && !OverlayKindIn(h.Kind, 60028, 60043))))
    canvas.Gauge(43, 0, bx, by, h.Readiness);
  const Human* owner = OverlayOwner(f, h);
  if (OverlayBoundUnit(h) && owner) {
    if (h.Kind == 38179)
      canvas.Gauge(owner->MaxHp, 1, X, LY, owner->Hp);
    else
      canvas.Gauge(owner->MaxHp, 1, X, LY, h.Hp);
  } else if ((npc && (wide || !OverlayStateHidden(f, h))) || (!npc && seen)) {
    canvas.Gauge(h.MaxHp, 1, bx, by, h.Hp);
  }
}

}  // namespace

void TGU::ShowGainNotice(std::int32_t fighterId, std::string_view text, std::uint32_t startTick) {
  GainFighterId = fighterId;
  GainText = std::string(text);
  GainStart = startTick;
  GainNoticeOn = 1;
  GainStep = 0;
}

std::int32_t TGU::ReloadBarWidth(std::int32_t seconds) {
  const std::int64_t w = 7 * static_cast<std::int64_t>(seconds) + 5;
  return w < 40 ? static_cast<std::int32_t>(w) : 40;
}

std::uint16_t TGU::FloatingNumberColour(int code) {
  switch (code) {
    case 3: case 9: return 2016;
    case 4: case 7: case 14: return 0xF800;
    case 5: case 8: return 0xFFE0;
    case 6: case 10: return 31;
    case 11: case 12: case 13: return 0xFFFF;
    default: return 0;
  }
}

void TGU::DrawFloatingNumber(std::int32_t x, std::int32_t y, int kind, std::string_view text, int code) {
  const BattlePorts& ports = BattlePortSet();
  if (!ports.floatingNumbersOn || !ports.floatingNumbersOn()) return;
  const bool pictures = ports.pictureNumbersOn && ports.pictureNumbersOn();
  const std::uint16_t colour = FloatingNumberColour(code);
  FighterCanvas& canvas = TheFighterCanvas();
  if (!pictures) {
    if (kind == 0 || kind == 100) {
      const std::int32_t rest = text.empty() ? 0 : static_cast<std::int32_t>(text.size()) - 1;
      x += 17 - 4 * rest + ((code == 3 || code == 9) ? 4 : -4);
    } else if (kind == 1 && text.empty()) {
      x += 26;
    } else if (kind == 2) {
      x = x + 20 - 4 * static_cast<std::int32_t>(kOverlayMiss.size());
    }
  }
  if (kind == 0 && !text.empty() && text.front() == '-') text.remove_prefix(1);
  if (kind == 0 || kind == 100) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      const std::int32_t step = static_cast<std::int32_t>(i + 1);
      if (pictures) {
        if (c == '@') canvas.NumberCell(code, 1, x + 15 * step, y);
        else if (c >= '0' && c <= '9') canvas.NumberCell(code, 2 + (c - '0'), x + 15 * step, y);
      } else {
        canvas.Label(1, x + 10 * step, y, c == '@' ? std::string_view("-") : text.substr(i, 1), colour);
      }
    }
  } else if (kind == 1) {
    if (pictures)
      canvas.NumberCell(code, text.empty() ? 0 : 1, x, y);
    else
      canvas.Label(1, x, y, text.empty() ? "+" : "-", colour);
  } else if (kind == 2) {
    canvas.Label(1, x, y, kOverlayMiss, colour);
  }
}

namespace {

// The fighter's damage list: the step moves each loss (healing below 0) one place up its list, so
// a number rises 3 px a step from where the hit put it; state 20 shows a loss as its two halves.
// A bound unit shows its owner's list plainly: no halves, the sign where the number stands.
void OverlayDamageList(const Human& h, std::int32_t X, std::int32_t LY, bool ownersList = false) {
  constexpr int kShown = 29;
  constexpr std::uint8_t kSplitState = 20;
  TGU& gu = BattleCtrl();
  const auto& pictureNumbers = BattlePortSet().pictureNumbersOn;
  const bool pictures = pictureNumbers && pictureNumbers();
  for (int j = 0; j < kShown; ++j) {
    const std::int32_t v = h.DamageTrail[static_cast<std::size_t>(j)];
    const std::int32_t y = LY - 3 * j - 65;
    if (v > 0 && !ownersList && h.StateMarks[kSplitState] == kSplitState) {
      const std::int32_t half = v / 2;
      gu.DrawFloatingNumber(X - 27, y, 0, std::to_string(half), 4);
      gu.DrawFloatingNumber(X - 27, y + 25, 0, std::to_string(v - half), 4);
    } else if (v > 0) {
      gu.DrawFloatingNumber(X - 30, y, 0, std::to_string(v), 4);
    } else if (v < 0) {
      const std::int32_t length = static_cast<std::int32_t>(std::to_string(v).size());
      gu.DrawFloatingNumber(pictures || ownersList ? X - 30 : X - 4 * length - 30, y, 1, {}, 3);
      gu.DrawFloatingNumber(X - 30, y, 0, std::to_string(-v), 3);
    }
  }
}

// The four value slots ride on the side-1 effect counters: each rises 3 px a step from its own
// height in its own colour, and at step 28 the slot is emptied in every side-1 fighter.
struct OverlaySlot {
  std::uint8_t Human::*counter;
  std::int32_t Human::*value;
  std::int32_t lift;
  int colourCode;
};
constexpr std::array<OverlaySlot, 4> kOverlaySlots = {{{&Human::EffectCounterA, &Human::EffectValueA, 45, 5},
                                                       {&Human::EffectCounterB, &Human::EffectValueB, 30, 12},
                                                       {&Human::EffectCounterC, &Human::EffectValueC, 10, 6},
                                                       {&Human::EffectCounterD, &Human::EffectValueD, 10, 12}}};

void OverlayValueSlots(TGU_Fight& f, Human& h, std::int32_t X, std::int32_t LY) {
  TGU& gu = BattleCtrl();
  for (const OverlaySlot& slot : kOverlaySlots) {
    const std::uint8_t step = h.*slot.counter;
    if (step == 0) continue;
    gu.DrawFloatingNumber(X - 30, LY - 3 * step - slot.lift, 0, std::to_string(h.*slot.value), slot.colourCode);
    if (step < 28) continue;
    for (Human& other : f.Side1)
      if (other.InUse) other.*slot.counter = 0, other.*slot.value = 0;
    h.*slot.counter = 0;
    h.*slot.value = 0;
  }
}

// The colour of effect text n (1..4) at its step: the step cycles four colours in groups of
// three (red, black, white, yellow for the first three texts; the fourth has its own four);
// step 36 and any later step take the third group's colour.
std::uint16_t OverlayEffectTextColour(int n, std::int32_t step) {
  static constexpr std::array<std::uint16_t, 4> kFirstThree = {0xF800, 0x0000, 0xFFFF, 0xFFE0};
  static constexpr std::array<std::uint16_t, 4> kFourth = {0xFC00, 33808, 2016, 2047};
  const std::size_t group = step >= 36 ? 2 : static_cast<std::size_t>((step % 12) / 3);
  return n == 4 ? kFourth[group] : kFirstThree[group];
}

// Step 8's effect texts: the state, art, effect and extra texts over the fighter while their
// steps run; the first two at their point, the last two 30 px left and up of it.
void OverlayEffectTexts(const TGU_Fight& f, const Human& h) {
  const std::array<const Human::FloatingText*, 4> texts = {&h.StateText, &h.ArtText, &h.EffectText, &h.ExtraText};
  for (int n = 1; n <= 4; ++n) {
    const Human::FloatingText& t = *texts[static_cast<std::size_t>(n - 1)];
    if (t.Text.length == 0 || t.Step == 0) continue;
    const std::int32_t shift = n >= 3 ? 30 : 0;
    TheFighterCanvas().Label(1, t.X + f.ViewX - shift, t.Y + f.ViewY - shift, t.Text.View(),
                             OverlayEffectTextColour(n, t.Step));
  }
}

// The companion's value and the counter-attack rise one pixel a step from over the fighter's
// feet; past step 29 each is spent.
void OverlayRisingValues(const TGU_Fight& f, Human& h) {
  const std::int32_t sx = h.PixelX + f.ViewX, sy = h.PixelY + f.ViewY;
  FighterCanvas& canvas = TheFighterCanvas();
  if (h.CompanionKind != 0 && h.CompanionCount > 0 && h.CompanionValue > 0) {
    canvas.Label(1, sx + 126, sy - h.CompanionStep + 60, "-" + std::to_string(h.CompanionValue), 0xFFE0);
    if (h.CompanionStep > 29) h.CompanionValue = 0, h.CompanionStep = 0;
  }
  if (h.CounterStep != 0) {
    const std::int32_t y = sy - h.CounterStep + 60;
    if (h.CounterValue < 1)
      canvas.Label(5, sx + 120, y, kOverlayCounter, 0xFFFF);
    else
      canvas.Label(5, sx + 120, y, "-" + std::to_string(h.CounterValue), kOverlayGreen);
    if (h.CounterStep > 29) h.CounterValue = 0, h.CounterStep = 0;
  }
}

// The two hero maps, where fighters wear their camp's badge and NPCs their hero title.
bool OverlayOnHeroMap() {
  const auto& mapOf = BattlePortSet().ownMapId;
  const std::int32_t map = mapOf ? mapOf() : 0;
  return map == 1750 || map == 1751;
}

// The title line at its own point, blinking; the codes 800,000..900,000 carry no shown title,
// nor does the NPC kind 44008. On the hero maps an NPC's title code (hundreds) names its hero,
// whose art becomes the title; a code naming no hero keeps the text.
void OverlayTitleLine(const TGU_Fight& f, Human& h) {
  if (h.TitleOn == 0 || h.TitleText.length == 0) return;
  if (h.Id > kOverlayFirstNpcId && OverlayOnHeroMap()) {
    const std::int32_t hero = h.TitleCode / 100;
    if (FamousNpcMartials.Contains(hero))
      h.TitleText.Assign(CutOnCharacter(FamousNpcMartials[hero].artName, h.TitleText.bytes.size()));
  }
  if (h.Id > kOverlayFirstNpcId && h.Kind == 44008) return;
  if (h.TitleCode >= 800000 && h.TitleCode <= 900000) return;
  TheFighterCanvas().Label(1, h.TitleX + f.ViewX, h.TitleY + f.ViewY, h.TitleText.View(), TGU::BlinkColour());
}

// Step 8: the hit text and the rising numbers.
void OverlayFlyingValues(TGU_Fight& f, Human& h, std::int32_t X, std::int32_t LY) {
  TGU& gu = BattleCtrl();
  OverlayRisingValues(f, h);
  const Human::FloatingText& hit = h.ResultText;
  if (hit.Text.length != 0) {
    if (hit.Text.View() == kOverlayMiss)
      gu.DrawFloatingNumber(hit.X + f.ViewX, hit.Y + f.ViewY - 20, 2, {}, 13);
    else
      TheFighterCanvas().Label(1, hit.X + f.ViewX, hit.Y + f.ViewY, hit.Text.View(), 0xFFFF);
  }
  OverlayEffectTexts(f, h);
  OverlayTitleLine(f, h);
  // A unit bound to its owner shows the owner's losses instead of its own values.
  if (h.Kind == 38179 && OverlayBoundUnit(h)) {
    const Human* owner = OverlayOwner(f, h);
    if (owner && owner->DamageStep != 0) OverlayDamageList(*owner, X, LY, true);
    return;
  }
  OverlayValueSlots(f, h, X, LY);
  // The list lives while its counter runs. Its counter is not a value slot: the step empties the
  // incoming value into the list at once, so the slot's way would show a stray "0".
  if (h.DamageStep != 0) OverlayDamageList(h, X, LY);
}

// The blinking phase that badges, arrows and marks share.
std::int32_t OverlayPhase(const TGU_Fight& f) { return f.StepTimers[2] ? f.StepTimers[2]->Counter : 0; }

// One "Tiger" frame (three 29 x 33 frames in a row, by the shared phase).
void OverlayTiger(const TGU_Fight& f, std::int32_t x, std::int32_t y) {
  TheFighterCanvas().Cell(BattleCtrl().TigerPicture.get(), 0, OverlayPhase(f) % 3, 0, 0, 29, 33, x, y, 0);
}

// The timed effects of battle kind 28 run out 30 seconds after they began, each with its note.
void OverlayBuffTimers() {
  TGU& gu = BattleCtrl();
  const auto& clock = BattlePortSet().frameClockMs;
  const std::uint32_t now = clock ? clock() : 0;
  for (std::size_t i = 0; i < gu.BuffTimers.size(); ++i) {
    std::uint32_t& start = gu.BuffTimers[i];
    if (start == 0 || now - start <= kOverlayBuffLifeMs) continue;
    start = 0;
    BattleNoteLine(std::string(kOverlayBuffNames[i]) + std::string(kOverlayBuffEnded), 0);
  }
}

// Step 2: the badges over a fighter by battle kind and its event badges.
void OverlayBadges(const TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t LY) {
  TGU& gu = BattleCtrl();
  FighterCanvas& canvas = TheFighterCanvas();
  const std::uint8_t k = f.BattleKind;
  const bool npc = h.Id > kOverlayFirstNpcId;
  if ((k == 5 || k == 7) && !h.Fallen && (h.EventBadges[0] || (npc && h.Kind == 22074))) {
    if (k == 5) {
      canvas.Label(1, X - 35, LY - 147, kOverlayTiger, 31);
      canvas.Label(1, X + 17, LY - 147, kOverlayTally, 31);
    }
    OverlayTiger(f, X - 16, LY - 166);
  }
  if (k == 28) {
    if (h.EventBadges[1] && TGU_Fight::IsFighterVisibleToSelf(h)) OverlayTiger(f, X - 16, LY - 166);
    OverlayBuffTimers();
  }
  if (k == 3 && f.BattleArg >= 5601 && f.BattleArg <= 5603 && npc && OverlayKindIn(h.Kind, 57039, 57072) && !h.Fallen)
    OverlayTiger(f, X - 16, LY - 166);
  if ((h.Kind == 60236 || h.Kind == 60237) && h.Hp < 2 && !h.Fallen) {
    TMyImage* status = gu.StatusPicture.get();
    canvas.Cell(status, 0, status ? status->Counter / 2 : 0, 0, 0, 80, 60, X - 32, LY - 120, 0);
  }
  if (h.EventBadges[0] && (f.BattleArg == 19002 || f.BattleArg == 19003)) {
    TMyImage* first = gu.TwelvePictures[7].get();
    TMyImage* picture = f.BattleArg == 19002 ? gu.TwelvePictures[8].get() : first;
    canvas.Cell(picture, 0, first ? first->Counter : 0, 0, 0, 64, 58, X - 32, LY - 180, 0);
  }
  if (k == 11 && !h.Fallen) {
    const bool first = f.GuardianKinds[0] != 0 && h.Kind == f.GuardianKinds[0];
    const bool second = f.GuardianKinds[1] != 0 && h.Kind == f.GuardianKinds[1];
    auto guardian = [&](std::int32_t x, std::uint16_t colour) {
      canvas.Label(1, x, LY - 187, kOverlayGuardian, colour);
      OverlayTiger(f, x + 21, LY - 187 - 21);
    };
    if (first && second) {
      guardian(X - 52, 0xF800);
      guardian(X - 12, kOverlayGreen);
    } else if (first) {
      guardian(X - 32, 0xF800);
    } else if (second) {
      guardian(X - 32, kOverlayGreen);
    }
  }
}

// Step 7: the camp-1 fighters of the headquarters battle wear the leader's beast.
void OverlayLeaderBeast(const TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t LY) {
  if (f.BattleKind != 5 || h.Camp != 1 || h.Fallen || !TGU::LabelsVisible(h) || h.Hidden) return;
  const std::int32_t k = h.Kind;
  if (h.Id > kOverlayFirstNpcId &&
      (OverlayKindIn(k, 44003, 44007) || OverlayKindIn(k, 44009, 44999) || OverlayKindIn(k, 41391, 41399) ||
       OverlayKindIn(k, 45023, 45029) || k == 45010))
    return;
  std::int32_t column = 0;
  switch (f.LeaderForm) {
    case 44003: column = 3; break;
    case 44004: column = 2; break;
    case 44005: column = 1; break;
    case 44007: column = 4; break;
    case 41391: column = 5; break;
    case 41392: column = 7; break;
    case 41393: column = 6; break;
    default: column = 0; break;
  }
  TheFighterCanvas().Cell(BattleCtrl().BeastPicture.get(), 0, column, 0, 0, 36, 36, X - 18, LY - 75, 11);
}

// On the two hero maps every named fighter wears its camp's badge.
void OverlayHeroMapBadge(const Human& h, std::int32_t X, std::int32_t LY) {
  if (!OverlayOnHeroMap() || h.Camp == 0) return;
  const std::int32_t column = h.Camp == 1 ? 0 : h.Camp == 2 ? 1 : 2;
  TheFighterCanvas().Cell(BattleCtrl().BeastPicture.get(), 0, column, 0, 0, 36, 36, X - 18, LY - 75, 11);
}

// After the fighters: the marked cells (kinds 5 and 7 the first, kind 11 both) that lie on the
// shown field and hold an item.
void OverlayMarkedCells(TGU_Fight& f) {
  const std::uint8_t k = f.BattleKind;
  const int count = (k == 5 || k == 7) ? 1 : k == 11 ? 2 : 0;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t col = f.MarkedCells[static_cast<std::size_t>(i)][0];
    const std::uint8_t row = f.MarkedCells[static_cast<std::size_t>(i)][1];
    if ((col == 0 && row == 0) || col >= kTerrainSize || row >= kTerrainSize) continue;
    if (!f.Ground(row, col).OnField) continue;
    const FightCell& cell = f.Cell(row, col);
    if (!cell.Visible || cell.ObjectKind == 0) continue;
    OverlayTiger(f, cell.BaseX + f.ViewX + 33, cell.BaseY + f.ViewY - 50);
  }
}

// Step 5's reload bar: the own character's firearm fills the bar's top rows 7 px a second.
void OverlayReloadBar(const TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t Y) {
  if (!(h.Side == 1 && h.SideIndex == 0) || !IsOwnCharacterId(h.Id) || !OverlayKindIn(h.WeaponItem, 14901, 14911))
    return;
  const KTime* gun = f.GunStates1[0].get();
  if (!gun || !TGU::LabelsVisible(h) || h.Hidden) return;
  const std::int32_t seconds = static_cast<std::int32_t>((gun->ElapsedMs() + 500) / 1000);
  const std::int32_t width = TGU::ReloadBarWidth(seconds);
  TheFighterCanvas().Cell(BattleCtrl().TalkPicture.get(), 0, 0, 5, 0, width - 5, 4, X - 18, Y - 108, 0);
}

// Step 6: a selected or targeted fighter gets its title line (without Ctrl) and the arrow over
// it, the own camp's row or the others'.
void OverlaySelection(TGU& gu, const TGU_Fight& f, const Human& h, int index, std::int32_t X, std::int32_t LY,
                      std::int32_t own) {
  if (h.Hidden || h.Fallen || (!h.OnCursor && !h.InArea)) return;
  const std::uint8_t k = f.BattleKind;
  if (!f.CtrlHeld) {
    if (h.Kind == 38179 && OverlayBoundUnit(h) && h.BoundIndex >= 0)
      gu.DrawFighterTitle(h.BoundIndex, X, LY);
    else if (k == 5 || k == 11 || k == 13 || k == 15)
      gu.DrawFighterOrg(index, X, LY);
    else
      gu.DrawFighterTitle(index, X, LY);
  }
  if (!TGU::LabelsVisible(h)) return;
  const bool npc = h.Id > kOverlayFirstNpcId;
  if (k == 19 && !npc && (TGU::FighterHasEquipment(h, 4167) || TGU::FighterHasEquipment(h, 4222)) &&
      !(own != 0 && h.Kind == own))
    return;
  const bool ownCamp = h.Camp == f.Side1[0].Camp;
  const bool wide = npc && OverlayKindIn(h.Kind, 60328, 60332) && ownCamp;
  TheFighterCanvas().Cell(gu.ArrowPicture.get(), ownCamp ? 0 : 1, OverlayPhase(f) % 6, 0, 0, 28, 27,
                          wide ? X - 63 : X - 15, wide ? LY - 132 : LY - 112, 0);
}

// Step 9: the status picture over the fighter; all but the sixth stand only while lifted.
void OverlayStatusPicture(const Human& h, std::int32_t X, std::int32_t LY) {
  const std::uint8_t index = h.StatusPictureIndex;
  if (index < 1 || index > 7) return;
  if (index != 6 && h.StatusPictureLift == 0) return;
  TMyImage* picture = BattleCtrl().EventPictures[static_cast<std::size_t>(124 + index)].get();
  if (!picture || !picture->Picture) return;
  const std::int32_t lift = index == 6 ? 0 : h.StatusPictureLift;
  TheFighterCanvas().Cell(picture, 0, 0, 0, 0, picture->Picture->Width(), picture->Picture->Height(), X - 30,
                          LY - lift - 67, 0);
}

// Step 10: while the results show, "负" or "胜" blinks over a fighter by the end code and its camp.
void OverlayResultMark(const TGU_Fight& f, const Human& h, std::int32_t X, std::int32_t LY) {
  const std::uint16_t code = f.OutcomeCode;
  const bool beaten = h.Hp <= 1;
  const bool campCode = code == 11 || code == 111 || code == 22 || code == 222;
  if (!beaten && code != 1 && code != 101 && !campCode) return;
  if (OverlayPhase(f) % 7 > 4) return;
  const bool ownCamp = h.Camp == f.Side1[0].Camp;
  const bool player = h.Side == 1 && h.SideIndex == 0;
  const bool ownCampLoses = code == 11 || code == 111;
  std::string_view mark;
  if (beaten || (code == 1 && player) || (campCode && ownCampLoses == ownCamp))
    mark = kOverlayLost;
  else if (campCode)
    mark = kOverlayWon;
  if (!mark.empty()) TheFighterCanvas().Label(1, X - 8, LY - 115, mark, 0xFFFF);
}

// A large unit whose cell one column right and one row down carries the second camp weight of
// 99 or more has its labels nearer its feet; the grid's last cells have no such neighbour.
bool OverlayLowLabel(const TGU_Fight& f, const Human& h) {
  const int row = h.CellY + 1, col = h.CellX + 1;
  if (row > kCellHighest || col > kCellHighest) return false;
  return f.CampWeight(row, col, 1) >= 99;
}

}  // namespace

void TGU::DrawFighterOverlays() {
  TGU_Fight* fp = BattleState();
  if (!fp || fp->FightersHidden) return;
  TGU_Fight& f = *fp;
  const BattlePorts& ports = BattlePortSet();
  const std::int32_t own = ports.ownCharacterId ? ports.ownCharacterId() : 0;
  const bool staff = IsStaffCharacter(own);
  FighterCanvas& canvas = TheFighterCanvas();
  const std::uint8_t k = f.BattleKind;
  const bool hallEvent = k == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603;
  for (int i = 0; i < f.FighterCount && i < kAllFighterSlots; ++i) {
    Human& h = f.AllFighters[static_cast<std::size_t>(i)];
    if (!h.InUse) continue;
    const std::int32_t X = h.PixelX + f.ViewX + 130;
    const std::int32_t foot = h.PixelY + f.ViewY - (h.LightnessOn ? h.JumpHeight : 0);
    const bool large = h.Id > kOverlayFirstNpcId && OverlayKindIn(h.Kind, 40000, 40999) && h.Kind != 40022;
    const std::int32_t Y = foot + (large ? 120 : 100);
    const std::int32_t LY = large ? (OverlayLowLabel(f, h) ? Y - 10 : Y + 30) : Y;
    if (!TGU_Fight::IsNearScreen(X - 130, foot)) continue;
    const bool filteredIn = f.TargetIdFilter == 0 || f.TargetIdFilter == 1 || f.TargetIdFilter == h.Id;
    const Human* owner = OverlayOwner(f, h);
    // 1. Labels.
    if (!h.Fallen && h.Id != 0 && !h.Hidden) {
      if (staff && filteredIn) {
        const std::int32_t shownId = OverlayBoundUnit(h) && owner ? owner->Id : h.Id;
        OverlayCentred("ID:" + std::to_string(shownId), X, LY - 73, kOverlayGreen);
      }
      if (filteredIn && (h.Stealth[0] || h.Stealth[1]) && own != 0 && h.Kind == own)
        canvas.Label(1, X - 20, LY - 35, kOverlayStealth, 31);
      if (OverlayNameLine(f, h, X, LY, own)) {
        OverlayCompanionName(h, X, LY);
        OverlayHeroMapBadge(h, X, LY);
        OverlayGainNotice(h, X, LY);
      }
    }
    // 2. Badges.
    OverlayBadges(f, h, X, LY);
    // 3. The score panel: camp 1 on the right, camp 2 on the left.
    if (k == 6 || k == 10 || k == 18 || k == 32) {
      const std::string score = std::to_string(h.Score) + " " + std::string(kOverlayPoints);
      if (h.Camp == 1) {
        canvas.Label(1, 650, 10, h.ShortName.View(), 0xFFE0);
        canvas.Label(1, 650, 22, score, 0xFFFF);
      } else if (h.Camp == 2) {
        canvas.Label(1, 30, 10, h.ShortName.View(), 0xFC00);
        canvas.Label(1, 30, 22, score, 0xFFFF);
      }
    }
    // 4. Information lines.
    if (!h.Fallen) {
      if (f.CtrlHeld) {
        const int subject = OverlayBoundUnit(h) && owner ? h.BoundIndex : i;
        if (!h.Hidden || OverlayBoundUnit(h)) {
          DrawFighterTitle(subject, X, LY);
          DrawFighterOrg(subject, X, LY);
          if (k == 19)
            DrawFighterWarConditions(subject, X, LY);
          else
            DrawFighterConditions(subject, X, LY);
          if (OverlayBoundUnit(h) && h.Kind == 38520)
            DrawUnitOwnerLife(i, subject, X, LY);
          else if (f.SelfRole != 6 || staff)
            DrawFighterLife(subject, X, LY);
        }
      } else if (k == 5 || k == 11 || k == 13 || k == 15 || hallEvent) {
        DrawFighterOrg(i, X, LY);
      } else if (k == 6 || k == 18 || k == 32) {
        DrawFighterTitle(i, X, LY);
      }
    }
    // 5. Bars.
    if (filteredIn) OverlayBars(f, h, X, LY, own);
    if (filteredIn) OverlayReloadBar(f, h, X, Y);
    // 6. Selection marks.
    OverlaySelection(*this, f, h, i, X, LY, own);
    // 7. The leader's beast.
    OverlayLeaderBeast(f, h, X, LY);
    // 8. Flying values.
    if (!h.Hidden && !h.Fallen) OverlayFlyingValues(f, h, X, LY);
    // 9. The status picture.
    OverlayStatusPicture(h, X, LY);
    // 10. Win and lose marks.
    if (f.ShowResults == 1) OverlayResultMark(f, h, X, LY);
  }
  OverlayMarkedCells(f);
}

}  // namespace xv
