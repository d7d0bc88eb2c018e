// Fighters joining, leaving, being placed and turned while a battle runs (222, 223, 227, 230,
// 231, 233, 234, 235, 237, 247, 248).
#include <string>

#include "battle/battle_codecs.h"
#include "battle/battle_commands.h"
#include "battle/distance_fields.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "core/errors.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr std::uint8_t kJoinReadyValue = 43;
constexpr std::int32_t kJoinBoundUnitKind = 38179;
constexpr std::uint8_t kJoinSpectatorRole = 6;
constexpr std::size_t kJoinSpectatorBody = 5;
constexpr std::int32_t kJoinFollowerHpPerLevel = 50, kJoinFollowerBaseHp = 100;

// Side 1 weighs with size 0 whatever its Size field says. Adding and removing weights must both go
// through the same size, or part of the weight stays on the cell.
std::uint8_t JoinWeightSize(int side, const Human& h) { return side == 1 ? 0 : h.Size; }

// Call this after the fighter's cell weights are removed, since their removal needs the cell that
// is wiped here.
void JoinClearPlace(Human& h) {
  h.WalkDX = h.WalkDY = 0;
  h.CellY = h.CellX = 0;
  h.PixelX = h.PixelY = 0;
}

// The follower's name: its owner's escort cart or mercenary when the owner is known, else the NPC's.
void JoinFollowerName(Human& h) {
  const BattleCharacter owner = CharacterForBattle(h.OwnerId);
  if (owner.found && owner.hasFollower)
    h.ShortName.Assign(owner.followerName);
  else
    h.ShortName.Assign(NpcNameOfKind(h.Kind));
}

// The kind is the last five digits of a unit's id: 20138179 % 100000 gives 38179.
constexpr std::int32_t kJoinKindModulus = 100000;
constexpr std::int32_t kJoinSharedHpKind = 38520;
constexpr std::int32_t kJoinSnakeKind = 40243, kJoinLeaderSpeechKind = 60360, kJoinWallFrameKind = 60443;
// Who speaks when kind 60360 joins: a sect leader of the world, ours to name.
constexpr std::string_view kJoinLeaderName = "掌门"_gbk;

bool JoinKindIn(std::int32_t kind, std::int32_t first, std::int32_t last) { return kind >= first && kind <= last; }

// Horses and the mounts of characters: their hit points come with the message.
bool JoinIsMountKind(std::int32_t kind) { return JoinKindIn(kind, 40117, 40122) || JoinKindIn(kind, 60236, 60237); }

// The first side-1 fighter (among those counted) with the id, or -1.
int JoinOwnerIndex(const TGU_Fight& state, std::int32_t ownerId) {
  for (int i = 0; i < state.Side1Count && i < kSideSlots; ++i)
    if (state.Side1[static_cast<std::size_t>(i)].Id == ownerId) return i;
  return -1;
}

// The slot, id, kind and the NPC record's look and size; the caller adds what its message gives.
void JoinTakeSlot(TGU_Fight& state, Human& h, int j, std::int32_t id, bool withHitPoints) {
  h.InUse = 1;
  h.Id = id;
  // The kind is set before TakeNpcLook, which is handed just the fighter and so has to find the
  // kind there.
  h.Kind = id % kJoinKindModulus;
  TakeNpcLook(h, withHitPoints);
  state.SetUnitSize(j);
}

// The speed overrides of the kinds 14 and 24.
void JoinSpeedOverride(const TGU_Fight& state, Human& h) {
  // Must run after the message's speed has been stored, otherwise that value would overwrite the 1
  // set here.
  if ((state.BattleKind == 14 && JoinKindIn(h.Kind, 60718, 60723)) ||
      (state.BattleKind == 24 && JoinKindIn(h.Kind, 60681, 60695)))
    h.Speed = 1;
}

// The first start cell of the camp, row by row: the fighter takes it (true), or keeps its cell.
bool JoinFindStartCell(TGU_Fight& state, Human& h, std::uint8_t camp) {
  for (int y = 0; y <= state.GridMax; ++y)
    for (int x = 0; x <= state.GridMax; ++x) {
      const TerrainCell& t = state.Ground(y, x);
      // On a start cell the Blocked value is compared with the camp number, so a cell is taken
      // only by the camp it is marked for.
      if (!t.OnField || !IsDeployCell(state, y, x) || t.Blocked != camp) continue;
      h.CellY = static_cast<std::uint8_t>(y);
      h.CellX = static_cast<std::uint8_t>(x);
      // The position report carries the destination cell: it is the cell just taken.
      h.DestCellY = h.CellY;
      h.DestCellX = h.CellX;
      return true;
    }
  return false;
}

void JoinClearTargets(Human& h) {
  h.ObjectIndex = -1;
  h.TargetIndex = -1;
  h.TargetMode = 0;
  h.Hidden = 0;
}

// What every joining side-2 fighter ends with: tactics, counts and the three requests.
void JoinFinish(TGU_Fight& state, int j) {
  // The tactics are set up before they are copied, and the counts are brought up to date before
  // the requests are raised. Callers must have finished the fighter's own fields by then.
  InitFighterTactics(state, j);
  CopyTactics(state, j);
  state.UpdateFighterCounts();
  RaiseEndRequests(state);
}

}  // namespace

namespace battle_messages {

void FighterAction(TGU_Fight& state, const BattleBody& body) {
  const FoundFighter found = FindFighterById(state, body.DWordAt(1), state.FighterCount);
  if (found) found.fighter->Stance = body.Byte(5);
}

void ReadyToAct(TGU_Fight& state, const BattleBody& /*body*/) { state.Side1[0].Readiness = kJoinReadyValue; }

void FighterPlace(TGU_Fight& state, const BattleBody& body) {
  const FoundFighter found = FindFighterById(state, body.DWordAt(1), state.FighterCount);
  if (found) {
    Human& h = *found.fighter;
    if (found.side == 1) h.Hidden = 0;
    // The weights come off while the fighter still has its old cell; after the new coordinates are
    // stored the old cell could no longer be found and would stay weighted.
    state.RemoveCellWeights(1, h.CellY, JoinWeightSize(found.side, h), h.Camp, h.CellX);
    h.CellY = body.Byte(5);
    h.CellX = body.Byte(6);
    h.Facing = body.Byte(7);
    state.PlaceOnCell(h);
    // A fallen fighter is moved as well but puts no weight on its new cell.
    if (!h.Fallen) state.AddCellWeights(1, h.CellY, JoinWeightSize(found.side, h), h.Camp, h.CellX);
    if (found.side == 1 && state.BattleKind == 20 && IsOwnCharacterId(h.Id)) {
      state.CentreDX = 3508;
      state.CentreDY = 92;
      state.ViewX = -1400;
    }
  }
  RaiseEndRequests(state);
}

void FighterFacing(TGU_Fight& state, const BattleBody& body) {
  // Records are five bytes, an id and a facing, so the second starts at 6 with its facing at 10.
  // Unknown ids are passed over.
  for (std::size_t k = 0; k < body.Length() / 5; ++k) {
    const FoundFighter found = FindFighterById(state, body.DWordAt(1 + 5 * k), state.FighterCount);
    if (found) found.fighter->Facing = body.Byte(5 + 5 * k);
  }
}

void FighterLeave(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  // The id takes four bytes; a fifth byte marks the fighter as one who stays to watch. Its mere
  // presence counts, its value is not read.
  const bool spectator = body.Length() >= kJoinSpectatorBody;
  const FoundFighter found = FindFighterById(state, id, state.FighterCount);
  if (found.side == 2) {
    Human& h = *found.fighter;
    // The corpse is made from the slot while the fighter still has its place; JoinClearPlace wipes
    // the cell and pixels further down.
    state.AddCorpse(2, found.index);
    h.InUse = 0;
    state.RemoveCellWeights(1, h.CellY, h.Size, h.Camp, h.CellX);
    if (h.Kind == kJoinBoundUnitKind) state.AdoptOwnedUnit(found.index);
    JoinClearPlace(h);
  } else if (found.side == 1) {
    const int i = found.index;
    Human& h = *found.fighter;
    const bool own = IsOwnCharacterId(id);
    // The own fighter is copied before the fields below are changed, so SelfCopy keeps the state
    // it had at the moment of leaving.
    if (own) BattleCtrl().SelfCopy = h;
    // Both kinds of formation are taken down by slot number while the fighter's camp and cell are
    // still intact. The group formation is removed just for a standing fighter of the camp in slot
    // 0.
    if (h.FormationArt != 0) state.RemoveFieldFormation(i);
    if (h.Camp == state.Side1[0].Camp && !h.Fallen) state.RemoveGroupFormation(i);
    state.AddCorpse(1, i);
    h.InUse = 0;
    // Losing the fighter in slot 0 stops the step. The spectator case right below takes that back:
    // the slot stays in use, hidden and without a camp, and the earlier outcome is cleared so the
    // battle can go on being watched.
    if (i == 0) state.Paused = 1;
    if (i == 0 && spectator) {
      h.InUse = 1;
      state.Paused = 0;
      h.Hidden = 1;
      h.Camp = 0;
      state.SelfRole = kJoinSpectatorRole;
      state.OutcomeCode = 0;
      state.OutcomeSeen = 0;
      if (state.StepTimers[0]) state.StepTimers[0]->Reset();
    }
    state.RemoveCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
    h.HoldsTally = h.TallyMark = 0;
    JoinClearPlace(h);
    h.Kind5Role = 0;
    state.OutcomeCheckNow = 1;
    // A spectator of these kinds leaves the battle. The scene leaves it as soon as this message
    // is handled (the state is freed then), so the tail below still runs on a live state; the
    // step stays stopped meanwhile.
    const std::uint8_t kind = state.BattleKind;
    if (own && state.SelfRole == kJoinSpectatorRole && (kind == 6 || kind == 10 || kind == 18 || kind == 32)) {
      state.Paused = 1;
      state.LeaveAfterMessage = 1;
    }
  }
  // Reached for an unknown id too, so the counts and requests are renewed by every leave message.
  state.UpdateFighterCounts();
  state.CountSides();
  RaiseEndRequests(state);
}

void NpcJoin(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  const int j = Side2SlotOf(id);
  const std::int32_t kind = id % kJoinKindModulus;
  const std::int32_t ownerId = body.DWordAt(11);
  // The owner is searched among side 1 only for a non-zero id below the field object ids;
  // otherwise, or when nobody matches, it is -1.
  const int owner = ownerId != 0 && ownerId < kFieldObjectIdBase ? JoinOwnerIndex(state, ownerId) : -1;
  // A unit that shares its owner's hit points cannot join without the owner: refused whole
  // rather than left half made in a slot in use.
  if (kind == kJoinSharedHpKind && owner < 0) throw RangeError("unit of kind 38520 without its owner");
  Human& h = state.Side2[static_cast<std::size_t>(j)];
  // Takes the hit points from the NPC record as a start. Several kinds further down replace them,
  // so their order after this call matters.
  JoinTakeSlot(state, h, j, id, true);
  // A name announced beforehand in AddNpc is used when it was meant for this kind; otherwise the
  // kind's own name applies.
  if (state.AddNpc.Value1 == kind)
    h.ShortName.Assign(state.AddNpc.Text);
  else
    h.ShortName.Assign(NpcNameOfKind(kind));
  if (kind == kJoinSnakeKind) {
    BattleNoteLine("「万毒蛇王现身！」"_gbk, 0);
    BattleCtrl().LoadSnakePictures();
  } else if (kind == kJoinLeaderSpeechKind) {
    BattleNoteLine(std::string("「"_gbk) + std::string(kJoinLeaderName) + std::string("："_gbk) +
                       std::string("那来的中原野蛮人，竟敢伤我门人！」"_gbk),
                   0);
  } else if (kind == kJoinWallFrameKind) {
    BattleCtrl().LoadWallFramePicture();
  }
  h.Fallen = 0;
  h.Camp = body.Byte(5);
  state.NoteCamp(h.Camp);
  h.CellY = body.Byte(6);
  h.CellX = body.Byte(7);
  AppendDebugLog("npc:" + std::to_string(id) + "  " + std::to_string(h.CellY) + "  " + std::to_string(h.CellY));
  h.Facing = body.Byte(8);
  // For these two kinds a facing of 255 stands for no facing of their own: they turn the way the
  // fighter in slot 0 does, and FacingCopied records that.
  if ((kind == 60236 || kind == 60237) && h.Facing == 255) {
    h.Facing = state.Side1[0].Facing;
    h.FacingCopied = 1;
  }
  h.Status.fill(0);
  if (state.BattleKind == 7 && JoinKindIn(kind, 22074, 22108)) h.Facing = 3;
  h.Speed = body.Byte(9);
  h.MovePoints = body.Byte(10);
  h.OwnerId = ownerId;
  JoinSpeedOverride(state, h);
  // In battle kind 13 fixed values replace those from the record and the message. By the nested
  // choice 58128 and 58129 get 90000 hit points, 58130 gets 70000, and 58131 to 58135 get 50000.
  if (state.BattleKind == 13) {
    if (JoinKindIn(kind, 58088, 58097)) {
      h.Hp = h.MaxHp = 15000;
      h.MovePoints = 5;
      h.Reach = 5;
    } else if (JoinKindIn(kind, 58128, 58135)) {
      h.MovePoints = 6;
      h.Reach = 7;
      h.Hp = h.MaxHp = kind == 58130 ? 70000 : kind <= 58129 ? 90000 : 50000;
    }
  }
  if (JoinIsMountKind(kind)) {
    const BattleCharacter rider = CharacterForBattle(ownerId);
    if (rider.found && rider.hasHorse) {
      h.ShortName.Assign(rider.horseName);
      h.Hp = rider.horseHp;
    } else {
      h.ShortName.Assign(NpcNameOfKind(kind));
    }
    h.Hp = body.DWordAt(15);
  }
  // Cell 0,0 means the message gave no place, and the listed kinds look for a start cell even when
  // it did. The server is told with command 227 only if one was found; otherwise the cell from the
  // message stands.
  if ((h.CellY == 0 && h.CellX == 0) || JoinKindIn(kind, 39035, 39037) || kind == 42102) {
    if (JoinFindStartCell(state, h, h.Camp)) SendBattleCommand(227, 1, j);
  }
  JoinClearTargets(h);
  // Set after JoinClearTargets, which puts -1 into ObjectIndex and would erase the link to the
  // owner.
  h.ObjectIndex = owner;
  state.LinkUnitToOwner(j);
  // The owner index is valid here because this kind was refused at the top without one. The unit
  // starts full, at the owner's maximum and not at its current hit points.
  if (kind == kJoinSharedHpKind) h.Hp = h.MaxHp = state.Fighter1(owner).MaxHp;
  ApplyMountTable(h);
  // Placing comes after the last change to the cell, and the view below is centred on pixel
  // coordinates that belong to that placement.
  state.PlaceOnCell(h);
  if (kind == kJoinBoundUnitKind && ownerId == state.Side1[0].Id) state.CenterViewOnSelf(h.PixelX, h.PixelY);
  if (state.BattleKind == 14 && state.BattleArg == 1736808 && (kind == 19076 || kind == 19077)) h.Status[8] = 1;
  state.CancelOutcome(h.Camp);
  JoinFinish(state, j);
}

void FollowerJoin(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  const int j = Side2SlotOf(id);
  const std::int32_t ownerId = body.DWordAt(7);
  const int owner = ownerId != 0 ? JoinOwnerIndex(state, ownerId) : -1;
  // The follower takes its owner's camp: without the owner it is refused whole.
  if (owner < 0) throw RangeError("follower without its owner among the side-1 fighters");
  Human& h = state.Side2[static_cast<std::size_t>(j)];
  // No hit points are taken from the NPC record: the message brings the current ones and the
  // maximum follows from the level.
  JoinTakeSlot(state, h, j, id, false);
  h.Fallen = 0;
  h.Speed = body.Byte(5);
  h.MovePoints = body.Byte(6);
  h.OwnerId = ownerId;
  h.Level = body.WordAt(11);
  h.Hp = body.DWordAt(13);
  h.AiMode = body.Byte(17);
  // Level 30 gives 30 * 50 + 100 = 1600. FollowerUpdate uses the same sum, so the two must be
  // changed together.
  h.MaxHp = h.Level * kJoinFollowerHpPerLevel + kJoinFollowerBaseHp;
  JoinFollowerName(h);
  JoinSpeedOverride(state, h);
  JoinClearTargets(h);
  h.ObjectIndex = owner;
  if (owner == 0) state.Side1[0].FollowerIndex = j;
  const Human& lead = state.Side1[static_cast<std::size_t>(owner)];
  h.Camp = lead.Camp;
  // Camps above 2 search among the start cells of camp 2. The search stands first in the condition
  // because it must run for every follower, while only the one belonging to slot 0 is reported to
  // the server.
  if (JoinFindStartCell(state, h, std::min<std::uint8_t>(h.Camp, 2)) && owner == 0) SendBattleCommand(227, 1, j);
  const FightCell& from = state.Cell(lead.CellY, lead.CellX);
  const FightCell& to = state.Cell(h.CellY, h.CellX);
  // Worked out from the screen positions of the owner's cell and the follower's, so the start cell
  // must be settled first. The owner's facing is handed over as the last argument.
  h.Facing = TGU_Fight::FacingBetween(from.ScreenX, from.ScreenY, to.ScreenX, to.ScreenY, lead.Facing);
  state.PlaceOnCell(h);
  JoinFinish(state, j);
}

void NpcHandover(TGU_Fight& state, const BattleBody& body) {
  // Just the value 1 gives this client the NPCs to drive; another value takes them away.
  state.DrivesNpcs = body.Byte(1) == 1 ? 1 : 0;
  const std::uint8_t kind = state.BattleKind;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15 ||
      (kind == 12 && state.BattleArg >= 9601 && state.BattleArg <= 9603)) {
    for (int o = 0; o < state.FieldObjectCount && o < kFieldObjectSlots; ++o)
      state.FieldObjects[static_cast<std::size_t>(o)].Flags[0] = 0;
  }
  for (int j = 0; j < state.Side2Count && j < kSideSlots; ++j) {
    Human& h = state.Side2[static_cast<std::size_t>(j)];
    if (!h.InUse) continue;
    // Targets and running stages are dropped for each side-2 fighter in use, whichever way the
    // handover goes, so an action begun earlier is not carried on from the middle.
    h.TargetIndex = -1;
    h.TargetMode = 0;
    h.Performing = 0;
    h.ActionStage = 0;
  }
}

// Answers at once with an empty command of the same number and touches no state.
void LagProbe(TGU_Fight& /*state*/, const BattleBody& /*body*/) { SendBattleCommand(237, 0, 0); }

void FighterAiMode(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  const int j = Side2SlotOf(id);
  Human& h = state.Side2[static_cast<std::size_t>(j)];
  // The slot is derived from the id and may be empty or hold another unit by now, so both are
  // checked before the mode is written.
  if (h.InUse && h.Id == id) h.AiMode = body.Byte(5);
  InitFighterTactics(state, j);
  CopyTactics(state, j);
}

void FollowerUpdate(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 7; ++k) {
    const std::size_t at = 1 + 7 * k;
    const std::int32_t id = body.DWordAt(at);
    const int j = Side2SlotOf(id);
    Human& h = state.Side2[static_cast<std::size_t>(j)];
    // A record for a unit that has gone is skipped and the following ones are still read. Records
    // are seven bytes: id, level and mode.
    if (!h.InUse || h.Id != id) continue;
    h.Level = body.WordAt(at + 4);
    h.AiMode = body.Byte(at + 6);
    JoinFollowerName(h);
    // The maximum follows the new level while the current hit points stay: going from level 30 to
    // 31 raises it from 1600 to 1650. The tactics are set up again afterwards, with the new level
    // and mode in place.
    h.MaxHp = h.Level * kJoinFollowerHpPerLevel + kJoinFollowerBaseHp;
    InitFighterTactics(state, j);
    CopyTactics(state, j);
  }
}

}  // namespace battle_messages
}  // namespace xv
