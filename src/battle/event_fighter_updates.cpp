/*
 * Applies the server's in-battle updates to fighters: item-effect timers, inner force, hit points,
 * poison and two animations. Each handler first fetches the running battle and does nothing
 * without one, then reads its records from the body and writes straight into the fighter slots.
 * Records take effect one by one, so a bad id that ends the message leaves the earlier records
 * applied. Hit points are kept twice, in the side arrays and in the merged list, and the handlers
 * write both.
 */
#include "battle/event_fighter_updates.h"

#include <algorithm>
#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu_fight.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

constexpr std::uint8_t kItemEffect = 28, kInnerForceCapped = 29, kSide1HitPoints = 30, kPoisonHeroes = 31,
                       kItemEffectShoes = 40, kInnerForce = 41, kHitPoints = 42, kPoisonKind13 = 43,
                       kAnimation = 45;
constexpr std::int32_t kInnerForceCap = 1000;
// Items 1..3 use timer slots 0..2, so poison in slot 3 never replaces an item's timer.
constexpr std::size_t kPoisonTimer = 3;
constexpr std::int32_t kPoisonCount = 200;
constexpr std::int32_t kUnitStride = 100000;
constexpr std::uint8_t kShoes = 3;
constexpr std::uint8_t kShoesKind = 13;
constexpr std::uint8_t kShoesRangeBonus = 4;
// Both limits leave 20 bytes for the name: the cured text takes 14 of 34 bytes, the poisoned text
// 4 of 24.
constexpr std::size_t kCuredNoteBytes = 34, kPoisonedNameBytes = 24;

// A character id of the body: a negative one ends the message.
std::int32_t EventFighterId(BodyCursor& in) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("event message: negative fighter id");
  return id;
}

// Null means that no fighter was found; callers must test for it.
Human* EventSide1InUse(TGU_Fight& state, std::int32_t id) {
  return FindFighterById(state, id, state.FighterCount).fighter;
}

// Null as well when the port that gives the own id is not set.
Human* PlayerFighter(TGU_Fight& state) {
  const auto& own = BattlePortSet().ownCharacterId;
  return own ? EventSide1InUse(state, own()) : nullptr;
}

// The marks of a hit-point change and the new value, for a fighter still standing.
void EventMarkAndSet(Human& h, std::int32_t hp) {
  // Must run before the assignment below, while the fighter still holds the old value to compare
  // with.
  MarkHpChange(h, hp);
  h.Hp = hp;
  h.DamageStep = 1;
}

// A fighter already at 0 gets the new value alone, without marks, a raised maximum or a knock-out
// check.
void UpdateSide1Hp(TGU_Fight& state, int index, std::int32_t hp) {
  Human& h = state.Side1[static_cast<std::size_t>(index)];
  if (h.Hp > 0) {
    EventMarkAndSet(h, hp);
    // A value above the maximum lifts it: 1200 on a maximum of 1000 makes both 1200.
    if (h.MaxHp < hp) h.MaxHp = hp;
    state.KnockOutFighter(index, 1);
  }
  state.StatusDirty = 1;
  // Written for the fallen too, which the branch above skips.
  h.Hp = hp;
}

void UpdateMergedHp(TGU_Fight& state, std::int32_t id, std::int32_t hp) {
  for (Human& m : state.AllFighters)
    if (m.Kind == id) {
      m.Hp = hp;
      return;
    }
}

void FighterItemEffect(std::string_view body, bool shoesBonus) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t id = EventFighterId(in);
  const std::uint8_t item = in.Byte();
  Tqe_ManManager* men = ManManager();
  const int slot = men != nullptr ? men->IndexOfId(id) : -1;
  Tqe_Man* man = slot >= 0 ? men->ManAt(slot) : nullptr;
  // The timer carries the user's name, so an unknown character starts none.
  if (man == nullptr) return;
  if (item < 1 || item > kShoes) return;
  // A second use replaces the timer: the later user is the one named when the effect ends.
  auto& timer = state->ExtraTimers[item - 1u];
  timer = std::make_unique<TGTime>();
  timer->Text = man->GetName();
  // The range bonus needs all three: the shoes sub-code, item 3 and battle kind 13. It goes to the
  // player's own fighter, whoever the record names.
  if (shoesBonus && item == kShoes && state->BattleKind == kShoesKind)
    if (Human* player = PlayerFighter(*state)) player->MovePoints = static_cast<std::uint8_t>(player->MovePoints + kShoesRangeBonus);
}

void InnerForce(std::string_view body, bool capped) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  const std::int32_t value = BodyCursor(body).Word();
  // With 1500 in the body, the capped sub-code stores 1000 and the other one 1500.
  if (Human* player = PlayerFighter(*state)) player->Mp = capped ? std::min(value, kInnerForceCap) : value;
}

void Side1HitPoints(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const int limit = std::min<int>(state->FighterCount, kSideSlots);
  while (in.Remaining() > 0) {
    const std::int32_t id = EventFighterId(in);
    // Sixteen bits here, so at most 65535; the other hit-point message carries 32.
    const std::int32_t hp = in.Word();
    // The first record with the id, whether in use or not.
    for (int i = 0; i < limit; ++i)
      if (state->Side1[static_cast<std::size_t>(i)].Id == id) {
        UpdateSide1Hp(*state, i, hp);
        break;
      }
    UpdateMergedHp(*state, id, hp);
  }
}

// Side-2 units that the server names get their fixed maximum; some of them fight by themselves.
struct UnitMaximum {
  // Both ends of the kind range are inclusive, and the ranges do not overlap, so the first match
  // is the only one.
  std::int32_t firstKind, lastKind, maxHp;
  bool automatic;
};
constexpr UnitMaximum kUnitMaxima[] = {
    {58058, 58059, 600000, true}, {58066, 58066, 350000, true}, {58067, 58067, 300000, true},
    {58068, 58071, 320000, true}, {58072, 58072, 300000, true}, {58088, 58097, 15000, true},
    {58128, 58129, 90000, false}, {58130, 58130, 70000, true},  {58131, 58135, 50000, true},
};

void UpdateSide2Hp(TGU_Fight& state, std::int32_t id, std::int32_t hp) {
  // Above the base, an id is slot * 100000 + kind: 358130 is slot 3, kind 58130. The kind is taken
  // from the whole id, which relies on the base being a multiple of 100000.
  const std::int32_t index = (id % kSide2IdBase) / kUnitStride;
  if (index >= kSideSlots) throw RangeError("event message: side-2 index above 249");
  const std::int32_t kind = id % kUnitStride;
  Human& h = state.Side2[static_cast<std::size_t>(index)];
  // The slot must still hold the named kind; otherwise the record belongs to another unit and is
  // dropped.
  if (!h.InUse || h.Kind != kind) return;
  for (const UnitMaximum& u : kUnitMaxima) {
    if (kind < u.firstKind || kind > u.lastKind) continue;
    h.MaxHp = u.maxHp;
    if (u.automatic) {
      h.AutoControl = 1;
      InitFighterTactics(state, index);
    }
    break;
  }
  // No raise of a side-2 maximum: the server's table holds.
  if (h.Hp > 0) {
    // Unlike side 1, a side-2 unit already down keeps its value here.
    EventMarkAndSet(h, hp);
    state.KnockOutFighter(index, 2);
  }
}

void HitPoints(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  // A record is 8 bytes; a shorter tail is ignored.
  while (in.Remaining() >= 8) {
    const std::int32_t id = EventFighterId(in);
    const auto hp = static_cast<std::int32_t>(in.DWord());
    if (id < kSide2IdBase) {
      const FoundFighter found = FindFighterById(*state, id, state->FighterCount);
      if (found) UpdateSide1Hp(*state, found.index, hp);
    } else if (id > kSide2IdBase) {
      // An id equal to the base belongs to neither side and reaches the merged list only.
      UpdateSide2Hp(*state, id, hp);
    }
    UpdateMergedHp(*state, id, hp);
  }
}

Bytes CutTo(Bytes text, std::size_t room) {
  if (text.size() > room) text.resize(room);
  return text;
}

// The poison timer's name by state; empty for a state that poisons nobody.
std::string_view PoisonTimerName(std::uint8_t state, bool kind13) {
  if (kind13) return state == 20 ? "4" : state == 21 ? "3" : "";
  switch (state) {
    case 28: return "4";
    case 29: return "3";
    case 31: return "2";
    case 32: return "1";
    default: return "";
  }
}

// One timer slot serves every fighter, so the latest poisoning replaces it and any cure removes
// it.
void Poisoning(std::string_view body, bool kind13) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::int32_t id = EventFighterId(in);
    const std::uint8_t poison = in.Byte();
    Human* h = EventSide1InUse(*state, id);
    if (h == nullptr) continue;
    const Bytes name(h->ShortName.View());
    if (poison == 0) {
      h->PoisonCounter = 0;
      h->PoisonSteps = 0;
      state->ExtraTimers[kPoisonTimer].reset();
      BattleNoteLine(CutTo(name + Bytes("中毒状态已解除"_gbk), kCuredNoteBytes), 0);
      continue;
    }
    const std::string_view timerName = PoisonTimerName(poison, kind13);
    // This also guards the table lookups below: only states 20 and 21, or 28, 29, 31 and 32, get
    // through to be used as an index.
    if (timerName.empty()) continue;
    h->PoisonCounter = kPoisonCount;
    h->PoisonSteps = kPoisonCount;
    auto& timer = state->ExtraTimers[kPoisonTimer];
    timer = std::make_unique<TGTime>();
    timer->Text = Bytes(timerName);
    const std::string_view art = kind13 ? EminentFights[poison].artName : NpcMartials[poison].artName;
    // The art name is added after the cut, so a long fighter name cannot shorten it.
    BattleNoteLine(CutTo(name + Bytes("中了"_gbk), kPoisonedNameBytes) + Bytes(art), 0);
  }
}

void Animation(Tqe_StageCtrl&, std::string_view body) {
  TGU_Fight* state = BattleState();
  if (state == nullptr) return;
  BodyCursor in(body);
  const std::int32_t id = EventFighterId(in);
  const std::uint8_t which = in.Byte();
  Human* h = EventSide1InUse(*state, id);
  if (h == nullptr) return;
  // The two animations have separate flags, so starting one leaves the other running; other values
  // do nothing.
  if (which == 1) {
    h->Animation1On = 1;
    h->Animation1Frame = 21;
  } else if (which == 2) {
    h->Animation2On = 1;
    h->Animation2Frames = {};
  }
}

}  // namespace

// Paired sub-codes share one handler and differ only in the flag bound here.
void RegisterEventFighterSubCodes(SubCodeRouter& router) {
  router.Register(kItemEffect, [](Tqe_StageCtrl&, std::string_view body) { FighterItemEffect(body, false); });
  router.Register(kItemEffectShoes, [](Tqe_StageCtrl&, std::string_view body) { FighterItemEffect(body, true); });
  router.Register(kInnerForceCapped, [](Tqe_StageCtrl&, std::string_view body) { InnerForce(body, true); });
  router.Register(kInnerForce, [](Tqe_StageCtrl&, std::string_view body) { InnerForce(body, false); });
  router.Register(kSide1HitPoints, Side1HitPoints);
  router.Register(kHitPoints, HitPoints);
  router.Register(kPoisonHeroes, [](Tqe_StageCtrl&, std::string_view body) { Poisoning(body, false); });
  router.Register(kPoisonKind13, [](Tqe_StageCtrl&, std::string_view body) { Poisoning(body, true); });
  router.Register(kAnimation, Animation);
}

}  // namespace xv
