// Fighters joining, leaving, being placed and turned while a battle runs (222, 223, 227, 230,
// 231, 235, 237, 247, 248).
#include "battle/battle_commands.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"

namespace xv {
namespace {

constexpr std::uint8_t kJoinReadyValue = 43;
constexpr std::int32_t kJoinBoundUnitKind = 38179;
constexpr std::uint8_t kJoinSpectatorRole = 6;
constexpr std::size_t kJoinSpectatorBody = 5;
constexpr std::int32_t kJoinFollowerHpPerLevel = 50, kJoinFollowerBaseHp = 100;

std::uint8_t JoinWeightSize(int side, const Human& h) { return side == 1 ? 0 : h.Size; }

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
    state.RemoveCellWeights(1, h.CellY, JoinWeightSize(found.side, h), h.Camp, h.CellX);
    h.CellY = body.Byte(5);
    h.CellX = body.Byte(6);
    h.Facing = body.Byte(7);
    state.PlaceOnCell(h);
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
  for (std::size_t k = 0; k < body.Length() / 5; ++k) {
    const FoundFighter found = FindFighterById(state, body.DWordAt(1 + 5 * k), state.FighterCount);
    if (found) found.fighter->Facing = body.Byte(5 + 5 * k);
  }
}

void FighterLeave(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  const bool spectator = body.Length() >= kJoinSpectatorBody;
  const FoundFighter found = FindFighterById(state, id, state.FighterCount);
  if (found.side == 2) {
    Human& h = *found.fighter;
    state.AddCorpse(2, found.index);
    h.InUse = 0;
    state.RemoveCellWeights(1, h.CellY, h.Size, h.Camp, h.CellX);
    if (h.Kind == kJoinBoundUnitKind) state.AdoptOwnedUnit(found.index);
    JoinClearPlace(h);
  } else if (found.side == 1) {
    const int i = found.index;
    Human& h = *found.fighter;
    const bool own = IsOwnCharacterId(id);
    if (own) BattleCtrl().SelfCopy = h;
    if (h.FormationArt != 0) state.RemoveFieldFormation(i);
    if (h.Camp == state.Side1[0].Camp && !h.Fallen) state.RemoveGroupFormation(i);
    state.AddCorpse(1, i);
    h.InUse = 0;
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
    // A spectator of these kinds leaves the battle: the step stops here and the frame closes the
    // battle, so nothing goes on with a freed state.
    const std::uint8_t kind = state.BattleKind;
    if (own && state.SelfRole == kJoinSpectatorRole && (kind == 6 || kind == 10 || kind == 18 || kind == 32))
      state.Paused = 1;
  }
  state.UpdateFighterCounts();
  state.CountSides();
  RaiseEndRequests(state);
}

void NpcHandover(TGU_Fight& state, const BattleBody& body) {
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
    h.TargetIndex = -1;
    h.TargetMode = 0;
    h.Performing = 0;
    h.ActionStage = 0;
  }
}

void LagProbe(TGU_Fight& /*state*/, const BattleBody& /*body*/) { SendBattleCommand(237, 0, 0); }

void FighterAiMode(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  const int j = Side2SlotOf(id);
  Human& h = state.Side2[static_cast<std::size_t>(j)];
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
    if (!h.InUse || h.Id != id) continue;
    h.Level = body.WordAt(at + 4);
    h.AiMode = body.Byte(at + 6);
    JoinFollowerName(h);
    h.MaxHp = h.Level * kJoinFollowerHpPerLevel + kJoinFollowerBaseHp;
    InitFighterTactics(state, j);
    CopyTactics(state, j);
  }
}

}  // namespace battle_messages
}  // namespace xv
