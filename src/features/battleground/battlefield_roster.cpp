// Message 252's roster and the player records: who plays which hero, and each record's blocks
// and values as the server keeps them.
#include <optional>
#include <string>

#include "battle/gu.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_frame.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv::battlefield {
namespace {

// Maps where a choice also takes the hero's NPC off the field; RosterChoice announces the choice
// on any map.
bool RosterHeroChoiceMap(std::int32_t map) {
  return map == 17004 || map == 17174 || map == 17175 || MapIn(map, 17316, 17333) || MapIn(map, 17347, 17356);
}

// Each entry of a per-record list: the id, the record it names (none: the entry is skipped
// whole), then what the subcommand reads and writes.
template <typename Fn>
void EachRecordEntry(Context& c, Fn&& apply) {
  // The list carries no entry lengths, so the callback must read its entry's whole tail even when
  // the record is null. A return before the reads would make the next id start in the middle of
  // this entry.
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    apply(id, RecordOf(id));
  }
}

// The side-1 fighter with the id among the fighter limit, none without a battle.
Human* RosterFighter(std::int32_t id, int count) {
  TGU_Fight* f = BattleState();
  if (!f) return nullptr;
  const int slot = FighterSlot(*f, id, count);
  return slot < 0 ? nullptr : &f->Side1[static_cast<std::size_t>(slot)];
}
// 19 and 20 look at all 250 side-1 entries by id alone.
Human* RosterFighterAnyEntry(std::int32_t id) {
  TGU_Fight* f = BattleState();
  if (!f || id == 0) return nullptr;
  for (Human& h : f->Side1)
    if (h.Id == id) return &h;
  return nullptr;
}
Human* RosterFighterInLimit(std::int32_t id) {
  TGU_Fight* f = BattleState();
  return f ? RosterFighter(id, f->FighterCount) : nullptr;
}

// The record a fighter was made from, none when its number is outside 1..14.
BattlefieldPlayer* RecordOfFighter(const Human& h) {
  const int r = h.Battleground.Record;
  return r >= 1 && r <= kBattlefieldPlayerCount ? &BattlefieldPlayerRecord(r) : nullptr;
}

// An entry is the id, a signed 16-bit value and two more bytes that are read and dropped. Without
// that Take the next id would begin two bytes early.
template <std::int16_t BattlefieldPlayer::*Field>
void RecordBonus(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t, BattlefieldPlayer* r) {
    const std::int16_t value = c.in.I16();
    c.in.Take(2);
    if (r) r->*Field = value;
  });
}

template <std::int32_t BattlefieldPlayer::*Field>
void RecordLong(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t, BattlefieldPlayer* r) {
    const std::int32_t value = c.in.I32();
    if (r) r->*Field = value;
  });
}

}  // namespace

void RosterChoice(Context& c) {
  const std::int32_t id = c.in.Id();
  const std::uint8_t shown = c.in.U8();
  const std::uint8_t npcHero = c.in.U8();
  const BattlegroundPorts& ports = BattlegroundPortSet();
  const std::optional<std::string> name = ports.onlinePlayerName ? ports.onlinePlayerName(id) : std::nullopt;
  // An id the player table does not know, or an unset port, ends the choice here: no notice, no
  // NPC change and no hero-chosen flag.
  if (!name) return;
  Notice(*name + GbkString<" 选择了 ">() + " " + std::string(HeroNames(shown)), 0);
  if (RosterHeroChoiceMap(CurrentMap())) {
    const std::uint16_t npc = HeroNpcIds(npcHero);
    if (ports.deactivateMapNpc) ports.deactivateMapNpc(npc);
  }
  if (id == OwnRoleId() && ports.setHeroChosen) ports.setHeroChosen(true);
}

// Kinds 1 and 4 add players to free records until the payload ends, without clearing what is
// there. Kind 3 carries two counted lists with fixed places. Other kinds change nothing.
void RosterFill(Context& c) {
  const std::uint8_t kind = c.in.U8();
  if (kind == 1 || kind == 4) {
    while (c.in.More()) {
      const std::int32_t id = c.in.Id();
      const std::uint8_t hero = c.in.U8();
      const int r = FirstFreeBattlefieldPlayer();
      if (r == 0) {
        // All fourteen records are taken: this entry and the rest of the list have no place.
        LogError("message 252/3: no free battleground record for " + std::to_string(id) + "; the rest dropped");
        return;
      }
      BattlefieldPlayerRecord(r).PlayerId = id;
      BattlefieldPlayerRecord(r).Hero = hero;
    }
    return;
  }
  if (kind != 3) return;
  const auto fill = [&c](int first, int most) {
    const int count = c.in.U8();
    // Tested before the first write so that first + i stays within 1..14: the second list may hold
    // 7, and 8 + 6 is 14.
    if (count > most) throw RangeError("message 252/3: a team of more than its records");
    for (int i = 0; i < count; ++i) {
      const std::int32_t id = c.in.Id();
      const std::uint8_t hero = c.in.U8();
      BattlefieldPlayerRecord(first + i).PlayerId = id;
      BattlefieldPlayerRecord(first + i).Hero = hero;
    }
  };
  // The first list may fill all fourteen records. The second is written later from record 8, so it
  // wins where both reach; counts 7 and 7 give 1..7 and 8..14.
  fill(1, kBattlefieldPlayerCount);
  fill(8, 7);
}

void RosterAndStore(Context& c) {
  Trov_Warkind_19_Form* panel = Panel();
  const std::int32_t map = CurrentMap();
  // Without the panel, or off these maps, the whole message is left unread.
  if (!panel || !MapIn(map, 17011, 17090)) return;
  for (int k = 1; c.in.More(); ++k) {
    const std::int32_t id = c.in.Id();
    const std::uint8_t hero = c.in.U8();
    const std::int32_t gold = c.in.I32();
    const std::string_view items = c.in.Take(kBlockISize);
    // The record is chosen by place in the list, not by a search for the id. The entry is read in
    // full before this line, so one that is cut short leaves its record as it was.
    BattlefieldPlayer& r = BattlefieldPlayerRecord(k);
    r.PlayerId = id;
    r.Hero = hero;
    r.Gold = gold;
    ApplyBlockI(r, items);
    // Only the own entry goes on: it gives the panel its record number, then loads the skills
    // last, when hero, gold and items are already stored.
    if (id != OwnId()) continue;
    panel->OwnRecord = panel->ShownRecord = static_cast<std::uint8_t>(k);
    if (map == 17011) LoadBattlefieldData();
    panel->LoadHeroSkills();
  }
}

void RosterClear(Context&) { ClearBattlefieldPlayers(); }

void RecordBlockA(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t id, BattlefieldPlayer* r) {
    const std::string_view block = c.in.Take(kBlockASize);
    if (!r) return;
    ApplyBlockA(*r, block);
    // The running fighter holds its own camp, so the new team has to be copied to it; outside a
    // battle only the record changes.
    if (Human* h = RosterFighterInLimit(id)) h->Camp = r->Team;
  });
}

void RecordEffects(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t id, BattlefieldPlayer* r) {
    const std::string_view block = c.in.Take(kBlockESize);
    if (!r) return;
    ApplyBlockE(*r, block);
    // The panel knows records by number while the callback has a pointer, hence the search. Icons
    // are redone only when the shown record is the one that changed.
    const int n = FindBattlefieldPlayer(id);
    if (Trov_Warkind_19_Form* panel = Panel(); panel && panel->ShownRecord == n) panel->RefreshStatusIcons(n);
  });
}

void RecordHitPoints(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t id, BattlefieldPlayer* r) {
    const std::string_view block = c.in.Take(kBlockBSize);
    if (!r) return;
    ApplyBlockB(*r, block);
    if (Human* h = RosterFighterInLimit(id)) {
      h->Hp = r->HitPoints;
      h->MaxHp = r->MaxHitPoints;
    }
  });
}

void RecordPower(Context& c) {
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const std::int32_t power = c.in.Id();
    // The search goes from fighter to record here, unlike the hit points: with no battle, or no
    // such fighter, the record keeps its old power too.
    Human* h = RosterFighterInLimit(id);
    if (!h) continue;
    h->Mp = power;
    if (BattlefieldPlayer* r = RecordOfFighter(*h)) r->Power = power;
  }
}

void RecordGold(Context& c) { RecordLong<&BattlefieldPlayer::Gold>(c); }
void RecordExperience(Context& c) { RecordLong<&BattlefieldPlayer::Experience>(c); }
void RecordExperienceNeeded(Context& c) { RecordLong<&BattlefieldPlayer::ExperienceNeeded>(c); }

void RecordItems(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t, BattlefieldPlayer* r) {
    const std::string_view block = c.in.Take(kBlockISize);
    if (r) ApplyBlockI(*r, block);
  });
}

void RecordAttackBonus(Context& c) { RecordBonus<&BattlefieldPlayer::AttackBonus>(c); }
void RecordAttribute2Bonus(Context& c) { RecordBonus<&BattlefieldPlayer::Attribute2Bonus>(c); }
void RecordAttribute3Bonus(Context& c) { RecordBonus<&BattlefieldPlayer::Attribute3Bonus>(c); }
void RecordAttribute4Bonus(Context& c) { RecordBonus<&BattlefieldPlayer::Attribute4Bonus>(c); }
void RecordAttribute5Bonus(Context& c) { RecordBonus<&BattlefieldPlayer::Attribute5Bonus>(c); }

void RecordSight(Context& c) {
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const std::uint8_t value = c.in.U8();
    // Entries past the fighter limit are reached as well. The record and the radius take the plain
    // byte, SightValue the same number with a random fraction added.
    Human* h = RosterFighterAnyEntry(id);
    if (!h) continue;
    if (BattlefieldPlayer* r = RecordOfFighter(*h)) r->SightRange = value;
    h->Battleground.SightRadius = value;
    h->Battleground.SightValue = value + RandomFraction();
  }
}

void RecordStep(Context& c) {
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const std::uint16_t value = c.in.U16();
    Human* h = RosterFighterAnyEntry(id);
    if (!h) continue;
    if (BattlefieldPlayer* r = RecordOfFighter(*h)) r->StepWord = value;
    RestartStepClock(*h);
  }
}

void RecordSkillLevel(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t id, BattlefieldPlayer* r) {
    const std::uint8_t slot = c.in.U8();
    const std::uint8_t level = c.in.U8();
    const std::uint8_t points = c.in.U8();
    // The slot is tested before the record, so a bad slot ends the message even for an unknown
    // player. Slot 3 is SkillLevels[2].
    if (slot < 1 || slot > kHeroSkillLevels) throw RangeError("message 252/21: skill slot outside 1..5");
    if (!r) return;
    r->SkillLevels[slot - 1u] = level;
    r->UnspentPoints = points;
    // The record keeps all the levels; the panel takes only slots up to kHeroSkills, and only
    // those of the own hero.
    if (Trov_Warkind_19_Form* panel = Panel(); panel && slot <= kHeroSkills && id == OwnId())
      panel->SetSkillLevel(slot, level);
  });
}

void RecordLevel(Context& c) {
  EachRecordEntry(c, [&c](std::int32_t id, BattlefieldPlayer* r) {
    const std::uint8_t level = c.in.U8();
    const std::uint8_t points = c.in.U8();
    if (!r) return;
    // The overlay's level-up animation runs once more over the own fighter.
    if (id == OwnId() && level > r->Level) ++BattleCtrl().AnimCounters[kLevelUpCounter];
    // Written after the comparison above, which needs the old level. A jump from 3 to 5 counts as
    // one animation, an equal or lower level as none.
    r->Level = level;
    r->UnspentPoints = points;
  });
}

void RecordRaisedValues(Context& c) {
  // The value raised by 60,000 cannot fit the signed bonus fields: the records keep theirs.
  EachRecordEntry(c, [&c](std::int32_t, BattlefieldPlayer*) { c.in.Take(4); });
}

}  // namespace xv::battlefield
