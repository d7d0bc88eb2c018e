// The NPCs' visibility rules: the hours, events, editions and server flags that show or hide an
// NPC, the rules that keep some from being made at all, and the clock's changes.
#include <algorithm>
#include <array>

#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

// The rules test these values together. They are gathered afresh per NPC and per call, so a rule
// sees the clock and map as they are at that moment.
struct NpcRuleInputs {
  std::int32_t m;       // the own character's map
  std::uint8_t h;       // the double-hour 0..11
  std::uint8_t q;       // its eighth 0..7
  std::int32_t n;       // the NPC's number
  std::uint16_t id;
};

// Without a character manager or an own character the map becomes 0. No rule names that map, so
// the rules tied to a listed map then do not match, while those that go by id alone still work.
NpcRuleInputs NpcRuleInputsOf(const Tqe_NPC& npc) {
  const Tqe_ManManager* men = ManManager();
  const std::int32_t m = men && men->OwnMan ? men->OwnMan->MapId : 0;
  return {m, TheSceneLink().DoubleHour(), TheSceneLink().DoubleHourStep(), npc.Number, npc.Id};
}

bool NpcIdIn(std::uint16_t id, std::uint16_t lo, std::uint16_t hi) { return id >= lo && id <= hi; }

// These ids follow their own placement window on whichever map they stand. The other NPCs with
// window hours are picked by map and number where the rules are applied.
bool NpcKeepsHours(std::uint16_t id) {
  return id == 13009 || id == 15013 || id == 22026 || id == 30024;
}

bool NpcLeavesAtMidnight(std::uint16_t id) {
  return NpcIdIn(id, 39001, 39008) || NpcIdIn(id, 39010, 39019) || id == 39029 || id == 39030;
}

// The range wraps round the end of the day: double-hours 10, 11, 0 and 1 pass, 2 to 9 do not.
bool NpcNightShow(std::uint8_t h) { return h < 2 || h > 9; }

// An unset hook counts as false, so a rule built on it behaves as if the event were not running.
bool NpcHookFlag(const std::function<bool()>& hook) { return hook && hook(); }

std::int32_t NpcHookValue(const std::function<std::int32_t()>& hook) { return hook ? hook() : 0; }

constexpr std::array<std::int32_t, 13> kNpcRoamingMaps = {1000, 2000, 3000, 4000, 5000, 6000, 7000,
                                                          8000, 9000, 9151, 9350, 9351, 9352};

struct NpcCounterPlace {
  std::int32_t x, y;
};
// The order matters: the index plus one is the counter slot. An NPC at (200, 1740) gets slot 1 and
// one at (1900, 280) gets slot 24, so moving an entry ties its NPC to another counter.
constexpr std::array<NpcCounterPlace, 24> kNpcCounterPlaces = {{
    {200, 1740},  {300, 1700},  {40, 1640},   {140, 1580}, {860, 1420}, {960, 1380}, {720, 1320}, {840, 1260},
    {1600, 1160}, {1640, 1280}, {1860, 1420}, {2080, 1380}, {480, 940}, {700, 860},  {480, 780},  {260, 860},
    {620, 260},   {380, 200},   {620, 120},   {800, 200},  {2020, 340}, {1980, 320}, {1940, 300}, {1900, 280},
}};

// The roaming record of an NPC id (records 0..4, 5..18, 19..20), -1 for none.
int NpcRoamingRecordOf(std::uint16_t id) {
  if (NpcIdIn(id, 59000, 59004)) return id - 59000;
  // The second id range continues after the five records of the first: 59011 gives 5 and 59024
  // gives 13 + 5 = 18.
  if (NpcIdIn(id, 59011, 59024)) return id - 59011 + 5;
  if (id == 60234 || id == 60235) return id - 60234 + 19;
  return -1;
}

}  // namespace

// Each map occurs once, so the search by map in the special rule has at most one match. The table
// is static, which keeps the returned reference valid.
const std::array<NpcMapPoint, 24>& WanderingNpcSpots() {
  static constexpr std::array<NpcMapPoint, 24> kSpots = {{
      {3301, 702, 808},   {3302, 171, 399},   {3303, 2234, 1250}, {3304, 1536, 594},  {3305, 1074, 410},
      {3307, 1322, 682},  {1301, 1446, 450},  {1302, 2200, 604},  {1303, 2189, 731},  {1304, 1033, 795},
      {1305, 2159, 639},  {1306, 268, 294},   {8101, 1396, 612},  {8102, 948, 930},   {8103, 1507, 889},
      {8104, 1003, 513},  {8105, 719, 673},   {8106, 1293, 103},  {2801, 3455, 2003}, {2802, 1686, 610},
      {2803, 834, 418},   {10702, 1536, 818}, {10703, 729, 455},  {10704, 1495, 765},
  }};
  return kSpots;
}

bool Tqe_NPC::InWindow(std::uint8_t h) const {
  // Only entry 3 of the five window entries holds the hours used here and in the double-hour
  // change.
  const std::uint8_t s = WindowStart[3], e = WindowEnd[3];
  // Both ends are inside the window. With start 9 and end 2 the window runs over midnight: 10
  // passes by the first test, 1 by the second, and 5 fails both. Equal start and end let every
  // hour through.
  return s < e ? (s <= h && h <= e) : (h >= s || h <= e);
}

void Tqe_NPC::ShowIf(bool shown) {
  Visible = shown ? 1 : 0;
  if (shown) {
    // Both times restart at the current frame, so the time spent hidden is not counted in them.
    SegmentTime = LastStop = FrameClock;
  } else {
    Stop();
  }
}

void Tqe_NPC::ApplyMap8000Hiding() {
  const NpcRuleInputs in = NpcRuleInputsOf(*this);
  if (in.m == 8000 && (Id == 39003 || Id == 39007)) Visible = 0;
}

// The match is on exact pixel coordinates, so x and y must equal a table entry. Without a match
// the slot keeps its value; slot 0 means no counter, and the special rule then hides the NPC.
void Tqe_NPC::FindCounterSlot(std::int32_t x, std::int32_t y, std::uint16_t id) {
  if (NpcRuleInputsOf(*this).m != 2885 || !NpcIdIn(id, 56660, 56665)) return;
  for (std::size_t i = 0; i < kNpcCounterPlaces.size(); ++i)
    if (kNpcCounterPlaces[i].x == x && kNpcCounterPlaces[i].y == y) {
      CounterSlot = static_cast<std::uint8_t>(i + 1);
      return;
    }
}

// This does more than answer: it may set Visible itself and move the NPC. Some branches return
// true without touching Visible and leave the hiding to the caller, so the result must not be
// dropped. False means only that this rule does not hide the NPC; later rules still may.
bool Tqe_NPC::ApplySpecialRule(std::uint16_t id) {
  const NpcHooks& hooks = TheNpcHooks();
  const std::int32_t m = NpcRuleInputsOf(*this).m;
  // An unset hook hides the NPC, just as a cleared flag does.
  const auto menuFlag = [&](std::uint16_t npc) {
    Visible = hooks.commandMenuShows && hooks.commandMenuShows(npc) ? 1 : 0;
    return Visible == 0;
  };
  if (m == 2807 && id == 38708) return true;
  if (id == 38414) return menuFlag(id);
  if (NpcIdIn(id, 56660, 56665)) {
    // The slot has to be found before this runs, since a slot of 0 reads as a count of 0 and hides
    // the NPC.
    const std::int32_t count = CounterSlot != 0 && hooks.counter ? hooks.counter(CounterSlot) : 0;
    Visible = count > 0 ? 1 : 0;
    return count <= 0;
  }
  // These event NPCs are hidden without looking at any event state, so every full pass over the
  // rules hides them again.
  if (NpcIdIn(id, 55001, 55004) || NpcIdIn(id, 60028, 60063)) {
    Visible = 0;
    return true;
  }
  if (const int record = NpcRoamingRecordOf(id); record >= 0) {
    const bool roamingMap = std::find(kNpcRoamingMaps.begin(), kNpcRoamingMaps.end(), m) != kNpcRoamingMaps.end();
    const NpcRoamingRecord r = hooks.roamingRecord ? hooks.roamingRecord(record) : NpcRoamingRecord{};
    // The record must name this very NPC and the own character's map. The empty record used for an
    // unset hook has id 0 and map 0 and so fails here.
    if (roamingMap && r.Id == id && r.MapId == m) {
      // Home moves along with the position, because walk targets are chosen around home.
      X = HomeX = r.X;
      Y = HomeY = r.Y;
      Visible = 1;
      return false;
    }
    return true;
  }
  if (NpcIdIn(id, 59005, 59010)) {
    Visible = hooks.playerNpcFlag && hooks.playerNpcFlag(id - 59005 + 1) ? 1 : 0;
    return Visible == 0;
  }
  if (id == 60007) {
    if (NpcHookFlag(hooks.eventRunning)) return false;
    // The home point tells the listed NPCs from others of the same id on these maps; only those
    // four are hidden while no event runs.
    const bool listed = (m == 1300 && HomeX == 320 && HomeY == 400) || (m == 2800 && HomeX == 540 && HomeY == 1420) ||
                        (m == 3300 && HomeX == 1000 && HomeY == 480) || (m == 8100 && HomeX == 920 && HomeY == 400);
    if (!listed) return false;
    Visible = 0;
    return true;
  }
  if (id == kWanderingNpcId) {
    if (m == NpcHookValue(hooks.eventMapId)) {
      for (const NpcMapPoint& p : WanderingNpcSpots())
        if (p.map == m) {
          // Position and home are both set to the map's spot. On an event map that is not in the
          // table the NPC is shown where it already stands.
          X = HomeX = p.x;
          Y = HomeY = p.y;
          break;
        }
      Visible = 1;
      return false;
    }
    Visible = 0;
    return true;
  }
  if (id == 60862) {
    if (!NpcHookFlag(hooks.eventRunning)) {
      Visible = 0;
      return true;
    }
    if (m == 3300 && NpcHookValue(hooks.eventCity) == 1) Visible = 1;
    return false;
  }
  if (id == 60913 || id == 60916 || id == 60935 || id == 60967 || id == 60983) return menuFlag(id);
  return false;
}

// Starts from visible and lets the rules change that in order, so the order counts. A block that
// assigns Visible and returns replaces what came before, even a hiding by the special rule or the
// game-master switch; the ones that only clear it keep an earlier hiding.
void Tqe_NPC::ApplyVisibilityRules() {
  const NpcRuleInputs in = NpcRuleInputsOf(*this);
  const Tqe_NPCManager* table = NpcManager();
  Visible = 1;
  // The integer division picks ids 41000 to 41999.
  if (in.id / 1000 == 41 && table && table->HideGmNpcs == 1) Visible = 0;
  if (ApplySpecialRule(in.id)) Visible = 0;
  const std::int32_t m = in.m, n = in.n;
  const std::uint8_t h = in.h, q = in.q;
  const std::uint16_t id = in.id;
  if ((m == 3000 || m == 5000 || m == 6000 || m == 8000) && id == 56483) {
    Visible = h <= 1;
    return;
  }
  if (m == 8000 && (id == 39003 || id == 39007)) Visible = 0;
  if ((m == 1304 || m == 3301 || m == 8101 || m == 10702) && id == 39035) Visible = 0;
  if (m == 2801 && id == 39003) Visible = 0;
  if (m == 2806 && NpcIdIn(id, 41269, 41275)) {
    // Each row holds id, number and gate value, and all three must match. With gate value 3 only
    // NPC 41271 with number 7 is shown; a value outside 1 to 7 shows none.
    static constexpr std::array<std::array<std::int32_t, 3>, 7> kGates = {
        {{41269, 6, 1}, {41270, 9, 2}, {41271, 7, 3}, {41272, 10, 4}, {41273, 11, 5}, {41274, 12, 6}, {41275, 8, 7}}};
    const std::int32_t v = NpcHookValue(TheNpcHooks().gateByte);
    Visible = 0;
    for (const auto& g : kGates)
      if (g[0] == id && g[1] == n && g[2] == v) Visible = 1;
    return;
  }
  if (m == 3313 && id == 38536) {
    Visible = h == 0 && q >= 1 && q <= 3;
    return;
  }
  if (m == 9113 && id == 22085) {
    Visible = h == 0 && q == 0;
    return;
  }
  if (m == 3324 && id == 23005) {
    Visible = h == 8 && q == 3;
    return;
  }
  if (m == 2822 && (n == 5 || n == 6)) {
    Visible = h == 10 || h == 11;
    return;
  }
  if (m == 5000 && n >= 141 && n <= 144) {
    Visible = h == 0;
    return;
  }
  if (m == 5000 && n == 145) {
    Visible = NpcNightShow(h);
    return;
  }
  if ((m == 6000 && n == 144) || (m == 3000 && n == 115)) {
    Visible = NpcNightShow(h);
    return;
  }
  if (m == 15 && id == 26049) {
    Visible = h == 8;
    return;
  }
  if ((m == 2402 && (n == 16 || n == 17 || n == 21)) || (m == 4000 && n == 124) || NpcKeepsHours(id)) {
    // Only clears the flag, so being inside the window does not bring back an NPC hidden above.
    if (!InWindow(h)) Visible = 0;
    return;
  }
  if (NpcLeavesAtMidnight(id) && h == 0) Visible = 0;
}

// Goes by the scene's map, not the own character's as the other rules do. NPC 58021 is left out
// unless double-hour 0 is running.
bool Tqe_NPCManager::IsSkipped(std::uint16_t /*number*/, std::uint16_t id) const {
  const std::uint16_t sceneMap = TheSceneLink().MapId();
  return (sceneMap == 3501 && id == 58021 && TheSceneLink().DoubleHour() != 0) || (sceneMap == 8206 && id == 60441);
}

void Tqe_NPCManager::ApplyVisibilityAll() {
  const std::uint8_t kind = TheSceneLink().SceneKind();
  // On these scene kinds the flags stay as they were.
  if (kind == 6 || kind == 8) return;
  for (int i = 0; i < used_; ++i)
    if (Tqe_NPC* npc = NpcAt(i)) npc->ApplyVisibilityRules();
}

// Handles only the changes due at this double-hour, with the first matching branch deciding for an
// NPC. The hour conditions repeat those of ApplyVisibilityRules, so a changed hour has to be
// changed in both places.
void Tqe_NPCManager::OnDoubleHourChanged(std::uint8_t h) {
  ShownDoubleHour = h;
  for (int i = 0; i < used_; ++i) {
    Tqe_NPC* npc = NpcAt(i);
    if (!npc) continue;
    const NpcRuleInputs in = NpcRuleInputsOf(*npc);
    const std::int32_t m = in.m, n = in.n;
    const std::uint16_t id = in.id;
    // Acts at the edges alone: shown at the start hour, hidden in the hour after the end,
    // otherwise untouched. End 4 hides at 5, and end 11 wraps to hide at 0. The start is tested
    // first, so it wins when both fall on the same hour.
    const auto windowEdge = [&] {
      const std::uint8_t s = npc->WindowStart[3], e = npc->WindowEnd[3];
      if (h == s)
        npc->ShowIf(true);
      else if (h == (e >= 11 ? 0 : e + 1))
        npc->ShowIf(false);
    };
    if (m == 2822 && (n == 5 || n == 6)) {
      npc->ShowIf(h == 10 || h == 11);
    } else if (m == 5000 && n >= 141 && n <= 144) {
      npc->ShowIf(h == 0);
    } else if (m == 5000 && n == 145) {
      npc->ShowIf(NpcNightShow(h));
    } else if ((m == 6000 && n == 144) || (m == 3000 && n == 115)) {
      npc->ShowIf(NpcNightShow(h));
    } else if (m == 15 && id == 26049) {
      npc->ShowIf(h == 8);
    } else if ((m == 4000 && n == 124) || (m == 2402 && (n == 16 || n == 17 || n == 21)) || NpcKeepsHours(id)) {
      windowEdge();
    } else if (NpcLeavesAtMidnight(id)) {
      // Hidden at 0 and back at 1; other hours change nothing. SetActive is used in place of
      // ShowIf because it applies the hiding of map 8000 afterwards, which keeps 39003 and 39007
      // hidden there.
      if (h == 0) {
        npc->SetActive(0);
        npc->Stop();
      } else if (h == 1) {
        npc->SegmentTime = npc->LastStop = FrameClock;
        npc->SetActive(1);
      }
    } else if (id == 56483) {
      if (h == 0) {
        npc->Visible = 1;
        npc->SegmentTime = npc->LastStop = FrameClock;
      } else {
        npc->Stop();
        npc->Visible = 0;
      }
    }
  }
}

// Covers the NPCs whose showing depends on the eighth as well as the double-hour. ShowIf runs at
// every eighth, so NPC 38536 has its times restarted at eighths 1, 2 and 3 of double-hour 0 and is
// stopped and hidden at the others.
void Tqe_NPCManager::OnEighthChanged() {
  ShownStep = TheSceneLink().DoubleHourStep();
  for (int i = 0; i < used_; ++i) {
    Tqe_NPC* npc = NpcAt(i);
    if (!npc) continue;
    const NpcRuleInputs in = NpcRuleInputsOf(*npc);
    if (in.m == 3313 && in.id == 38536)
      npc->ShowIf(in.h == 0 && in.q >= 1 && in.q <= 3);
    else if (in.m == 3324 && in.id == 23005)
      npc->ShowIf(in.h == 8 && in.q == 3);
    else if ((in.m == 9113 && in.id == 22085) || (in.m == 3501 && in.id == 58021))
      npc->ShowIf(in.h == 0 && in.q == 0);
  }
}

}  // namespace xv
