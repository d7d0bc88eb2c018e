// Message 252's battle start and fighters: the local start of battle kind 19, the fighters made
// from the player records, joins, leaves, the return to the field and the own fall.
#include <string_view>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/errors.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_frame.h"
#include "features/battleground/battlefield_messages.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv {
namespace battlefield {
namespace {

constexpr std::int32_t kFirstBattleNumber = 1700100;
constexpr std::int32_t kBoundUnitKind = 38179;

// The battle number of a return to the field by the current map; 0 starts none.
std::int32_t ReturnBattleNumber(std::int32_t map) {
  if (map == 17001) return 1700100;
  if (map == 17002) return 1700200;
  if (map == 17003) return 1700300;
  const bool mapBattle = map == 17128 || map == 17129 || MapIn(map, 17164, 17172) || map == 17174 || map == 17175 ||
                         MapIn(map, 17316, 17333) || MapIn(map, 17339, 17341);
  return mapBattle ? map * 100 : 0;
}

// The slot of a player's fighter: none for unit ids, 0 for the own character, else the first
// slot 1..249 without a fighter id (-1 when none is free).
int FighterSlotFor(TGU_Fight& f, std::int32_t id) {
  if (id >= kSide2IdBase) return -1;
  if (id == OwnId()) return 0;
  for (int i = 1; i < kSideSlots; ++i)
    if (f.Side1[static_cast<std::size_t>(i)].Id == 0) return i;
  return -1;
}

void LoadModePictures() {
  if (const auto& port = BattlegroundPortSet().loadBattlegroundPictures) port();
}

// Every side-2 unit in use forgets its target; the unit-command flag is the server's.
void UnitsForgetTargets(TGU_Fight& f, std::uint8_t flag) {
  f.DrivesNpcs = flag == 1 ? 1 : 0;
  for (Human& u : f.Side2) {
    if (u.InUse == 0) continue;
    u.TargetIndex = -1;
    u.TargetMode = u.TargetType = u.AiMode = 0;
  }
}

// A starting or joining entry as read: the id and its blocks (block I only when joining).
struct PlayerEntry {
  std::int32_t id = 0;
  std::string_view a, b, cells, items;
};

PlayerEntry ReadEntry(Reader& in, bool withItems) {
  PlayerEntry e;
  e.id = in.Id();
  e.a = in.Take(kBlockASize);
  e.b = in.Take(kBlockBSize);
  e.cells = in.Take(kBlockCSize);
  if (withItems) e.items = in.Take(kBlockISize);
  return e;
}

// The record takes the blocks, then a fighter is made for it in the running battle.
void TakeEntry(const PlayerEntry& e) {
  const int r = FindBattlefieldPlayer(e.id);
  if (r == 0) return;
  BattlefieldPlayer& record = BattlefieldPlayerRecord(r);
  ApplyBlockA(record, e.a);
  ApplyBlockB(record, e.b);
  ApplyBlockC(record, e.cells);
  if (!e.items.empty()) ApplyBlockI(record, e.items);
  TGU_Fight* f = BattleState();
  if (!f) return;
  if (const int slot = FighterSlotFor(*f, e.id); slot >= 0) MakeBattlefieldFighter(r, slot);
}

void JoinEntries(Context& c, bool panelSteps) {
  while (c.in.More()) {
    const PlayerEntry e = ReadEntry(c.in, true);
    TakeEntry(e);
    if (TGU_Fight* f = BattleState()) Settle(*f);
    Trov_Warkind_19_Form* panel = Panel();
    if (!panelSteps || !panel) continue;
    const int own = FindBattlefieldPlayer(OwnId());
    if (own == 0) continue;
    panel->OwnRecord = panel->ShownRecord = static_cast<std::uint8_t>(own);
    panel->LoadHeroSkills();
    if (e.id != OwnId()) continue;
    panel->CommandMode = 0;
    const BattlefieldPlayer& record = BattlefieldPlayerRecord(own);
    for (int s = 1; s <= kHeroSkills; ++s) {
      const std::uint8_t level = record.SkillLevels[static_cast<std::size_t>(s - 1)];
      panel->SetSkillLevel(s, level == 0 ? 1 : level);
    }
  }
}

// The fighter leaves its cell and the field's tables: out of use, fallen, nothing left of it.
void ClearLeavingFighter(Human& h) {
  const std::uint8_t side = h.Side, index = h.SideIndex;
  h = Human{};
  h.Side = side;
  h.SideIndex = index;
  h.Fallen = 1;
  RestartReadiness(h);
}

}  // namespace

void BattleStart(Context& c) {
  LoadBattlefieldData();
  const std::uint8_t mode = c.in.U8();
  // The whole list is read before the battle starts: a cut message starts none.
  std::vector<PlayerEntry> entries;
  while (c.in.More()) entries.push_back(ReadEntry(c.in, false));
  const std::int32_t map = CurrentMap();
  if (mode == 1) {
    StartBattlefieldBattle(c.ctrl, kFirstBattleNumber);
    if (const auto& port = BattlegroundPortSet().setHeroChosen) port(false);
  } else if (mode >= 2 && mode <= 6) {
    StartBattlefieldBattle(c.ctrl, map * 100);
  }
  // The records and the screen take the list whether or not a battle runs; fighters need one.
  for (const PlayerEntry& e : entries) TakeEntry(e);
  if (TGU_Fight* f = BattleState()) Settle(*f);
  Trov_Warkind_19_Form* panel = Panel();
  const int own = FindBattlefieldPlayer(OwnId());
  if (!panel || own == 0) return;
  panel->OwnRecord = panel->ShownRecord = static_cast<std::uint8_t>(own);
  panel->LoadHeroSkills();
  if (MapIn(map, 17011, 17090)) {
    const BattlefieldPlayer& record = BattlefieldPlayerRecord(own);
    for (int s = 1; s <= kHeroSkills; ++s)
      if (const std::uint8_t level = record.SkillLevels[static_cast<std::size_t>(s - 1)]; level >= 2)
        panel->SetSkillLevel(s, level);
  }
  panel->CommandMode = 0;
  LoadModePictures();
}

void JoinWithPanel(Context& c) { JoinEntries(c, true); }
void JoinQuietly(Context& c) { JoinEntries(c, false); }

void BackToField(Context& c) {
  const std::uint16_t row = c.in.U16();
  const std::uint16_t col = c.in.U16();
  const std::uint8_t flag = c.in.U8();
  const std::int32_t map = CurrentMap();
  if (const std::int32_t number = ReturnBattleNumber(map); number != 0) StartBattlefieldBattle(c.ctrl, number);
  if (MapIn(map, 17001, 17003)) LoadModePictures();
  TGU_Fight* f = BattleState();
  const int own = FindBattlefieldPlayer(OwnId());
  if (!f || own == 0) return;
  CheckCell(*f, row, col);
  f->Side1[0].Battleground.Record = static_cast<std::uint8_t>(own);
  BattlefieldPlayer& record = BattlefieldPlayerRecord(own);
  record.CellRow = row;
  record.CellColumn = col;
  UnitsForgetTargets(*f, flag);
  MakeBattlefieldFighter(own, 0);
  Settle(*f);
}

void UnitCommands(Context& c) {
  const std::uint8_t flag = c.in.U8();
  if (TGU_Fight* f = BattleState()) UnitsForgetTargets(*f, flag);
}

void LeaveField(Context& c) {
  const std::int32_t id = c.in.Id();
  TGU_Fight* f = BattleState();
  if (!f) return;
  const std::int32_t map = CurrentMap();
  if (id < kSide2IdBase) {
    const int slot = FighterSlot(*f, id, f->FighterCount);
    if (slot >= 0) {
      Human& h = f->Side1[static_cast<std::size_t>(slot)];
      h.Fallen = 1;
      f->AddCorpse(1, slot);
      h.InUse = 0;
      f->RemoveCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
      if (Trov_Warkind_19_Form* panel = Panel())
        for (int m = 1; m <= kPartyMarkers; ++m)
          if (PartyMarker& marker = panel->Marker(m); marker.Id == id) {
            marker.Id = marker.Column = marker.Row = marker.Map = 0;
            panel->PlaceGroupMarker(m);
          }
      ClearLeavingFighter(h);
      if (MapIn(map, 17011, 17090) && id == OwnId() && FindBattlefieldPlayer(id) != 0) {
        f->Side1[0].StateFlags.fill(0);
        if (Trov_Warkind_19_Form* panel = Panel()) {
          panel->StatusIcons.fill(0);
          panel->ItemEffectIcons.fill(0);
        }
      }
    }
  } else if (const int unit = UnitSlot(*f, id); unit >= 0) {
    Human& u = f->Side2[static_cast<std::size_t>(unit)];
    u.Fallen = 1;
    f->AddCorpse(2, unit);
    u.InUse = 0;
    f->RemoveCellWeights(1, u.CellY, u.Size, u.Camp, u.CellX);
    if (u.Kind == kBoundUnitKind) f->AdoptOwnedUnit(unit);
    const bool structures = (MapIn(map, 17001, 17003) && u.Kind >= 60328 && u.Kind <= 60332) ||
                            (map == 17340 && (u.Kind == 60880 || u.Kind == 60881));
    if (structures) {
      StructureSlot(StructureSlotOfKind(u.Kind)) = -1;
      if (Panel()) Trov_Warkind_19_Form::UpdateStructurePictures(unit, 0, u.Kind - 60327);
    }
    const std::uint8_t side = u.Side, index = u.SideIndex;
    u = Human{};
    u.Side = side;
    u.SideIndex = index;
    u.OwnerId = -1;
    RestartReadiness(u);
  }
  Settle(*f);
}

void SpecialBattleStep(Context&) {
  TGU_Fight* f = BattleState();
  if (!f || f->Side1[0].Id != OwnId()) return;
  Human& self = f->Side1[0];
  const BattlePorts& ports = BattlePortSet();
  if (ports.specialBattleOn && ports.specialBattleOn() && f->BattleKind != 11) self.Battleground.SpecialBattle = 1;
  self.Battleground.StepCount = 1;
  self.Battleground.StepValue = 1 + RandomFraction();
}

void OwnFall(Context&) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const int slot = FighterSlot(*f, OwnId(), f->FighterCount);
  if (slot >= 0) {
    Human& h = f->Side1[static_cast<std::size_t>(slot)];
    h.Fallen = 1;
    f->AddCorpse(1, slot);
    h.Battleground.Watch = 1;
    h.Camp = 0;
    h.CellX = h.CellY = 0;
    h.PixelX = h.PixelY = h.WalkDX = h.WalkDY = 0;
  }
  // The own player watches the rest of the round.
  f->SelfRole = 6;
  f->SpectatorCentred = 0;
  f->WatchedId = static_cast<std::int32_t>((static_cast<std::int64_t>(OwnId()) + f->RandomCursor) % 200);
  if (f->ClockTimer) f->ClockTimer->Reset();
  Settle(*f);
}

}  // namespace battlefield

void MakeBattlefieldFighter(int record, int slot) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  const BattlefieldPlayer& r = BattlefieldPlayerRecord(record);
  if (r.Hero < 1 || r.Hero > kHeroCount) throw RangeError("battleground fighter of a hero outside 1..51");
  battlefield::CheckCell(*f, r.CellRow, r.CellColumn);
  Human& h = f->Fighter1(slot);
  h.Battleground.Record = static_cast<std::uint8_t>(record);
  h.Id = h.Kind = r.PlayerId;
  h.Battleground.SecondId = r.PlayerId;
  h.Battleground.Seed = static_cast<std::uint8_t>(BattleCtrl().Random(250));
  const auto& character = BattlePortSet().characterById;
  const BattleCharacter man = character ? character(r.PlayerId) : BattleCharacter{};
  h.Battleground.ManIndex = man.found ? man.index : -1;
  // The hero's figure is the one the field draws for the fighter; the man's appearance code is
  // kept where every character record keeps it.
  h.NpcPicture = static_cast<std::int16_t>(HeroFigures(r.Hero));
  h.NpcValue2 = man.appearance;
  h.ShortName.Assign(HeroNames(r.Hero));
  h.InUse = 1;
  h.Camp = r.Team;
  f->NoteCamp(r.Team);
  h.CellY = static_cast<std::uint8_t>(r.CellRow);
  h.CellX = static_cast<std::uint8_t>(r.CellColumn);
  h.Facing = 0;
  h.Hp = r.HitPoints;
  h.MaxHp = r.MaxHitPoints;
  h.Mp = r.Power;
  f->PlaceOnCell(h);
  h.Fallen = 0;
  f->KnockOutFighter(slot, 1);
  if (slot != 0 && h.Hp >= 1) f->AddCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
  battlefield::RestartStepClock(h);
  h.Battleground.SightRadius = r.SightRange;
  h.Battleground.SightValue = r.SightRange + battlefield::RandomFraction();
  if (slot == 0)
    if (TGTime* timer = f->FighterTimer(1, 0)) timer->Reset();
}

}  // namespace xv
