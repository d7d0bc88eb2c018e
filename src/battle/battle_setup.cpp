// The battle field's set-up, once both start messages have arrived: the map by battle kind, the
// grid with its cells edited for the kind, the kind's own set-up, and the opening commands.
#include <array>
#include <exception>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/xv_log.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// The table's length is part of its type, so one template serves tables of different sizes.
template <std::size_t N>
bool SetupKindIn(std::uint8_t kind, const std::array<std::uint8_t, N>& kinds) {
  for (const std::uint8_t k : kinds)
    if (k == kind) return true;
  return false;
}

bool SetupArenaEvent(std::int32_t n) { return n >= 9601 && n <= 9603; }

void SetupSend(std::uint8_t code) {
  if (const auto& send = BattlePortSet().sendBattleCommand) send(code, 0, 0);
}

// Without the port no cell counts as a deploy cell. The edits in BuildBattleGrid that depend on it
// then do nothing, nor does its final pass.
bool SetupDeploy(int y, int x) {
  const auto& test = BattlePortSet().isDeployCell;
  return test && test(y, x);
}

// Two texts per sect: one for facing another sect and one for facing its own.
struct SetupSectRow {
  std::uint8_t sect;
  std::uint16_t speaker;
  std::int32_t greetingOther, greetingSame;
};
// In each row the same-sect text is the other text plus 12, as in 42211 and 42223. These sects are
// absent from kSetupPlainSects, and a row here would win if one were in both.
constexpr std::array<SetupSectRow, 10> kSetupSectRows = {{{10, 10002, 42211, 42223},
                                                          {11, 11001, 42212, 42224},
                                                          {12, 12002, 42213, 42225},
                                                          {15, 15001, 42214, 42226},
                                                          {19, 19001, 42215, 42227},
                                                          {23, 23005, 42216, 42228},
                                                          {26, 26001, 42218, 42230},
                                                          {32, 32001, 42219, 42231},
                                                          {33, 33001, 42220, 42232},
                                                          {36, 36001, 42221, 42233}}};
constexpr std::array<std::uint8_t, 22> kSetupPlainSects = {13, 14, 16, 17, 18, 20, 21, 22, 24, 25, 27,
                                                           28, 29, 30, 31, 34, 35, 37, 52, 53, 54, 55};

}  // namespace

// Plain sects follow a formula: 13 gives 13001. The largest, 55, gives 55001, which still fits 16
// bits. A sect in neither table gives 0.
std::uint16_t TGU::SectSpeaker(std::uint8_t sect) {
  for (const SetupSectRow& r : kSetupSectRows)
    if (r.sect == sect) return r.speaker;
  return SetupKindIn(sect, kSetupPlainSects) ? static_cast<std::uint16_t>(sect * 1000 + 1) : 0;
}

// The sameSect flag matters only for sects with a row; plain sects get 42224 either way.
std::int32_t TGU::SectGreetingText(std::uint8_t sect, bool sameSect) {
  for (const SetupSectRow& r : kSetupSectRows)
    if (r.sect == sect) return sameSect ? r.greetingSame : r.greetingOther;
  return SetupKindIn(sect, kSetupPlainSects) ? 42224 : 0;
}

std::uint8_t TGU::FighterSect(std::int32_t kind) {
  const BattlePorts& ports = BattlePortSet();
  // NPC records are found through an index of 65,536 kinds, which a computer fighter's kind
  // exceeds: no record, no sect.
  if (kind > 65535 && kind >= kSide2IdBase) return 0;
  // The player's own sect comes from its own port, so this test has to precede the general
  // look-up.
  if (ports.ownCharacterId && kind == ports.ownCharacterId()) return ports.ownSect ? ports.ownSect() : 0;
  return ports.characterSect ? ports.characterSect(kind) : 0;
}

// Does nothing until both start messages are in, in whichever order they came. Both flags are then
// cleared, so one pair of messages starts one set-up.
void TGU::RunBattleSetup() {
  if (!StartReceived || !FightersReceived) return;
  StartReceived = 0;
  FightersReceived = 0;
  TGU_Fight* state = BattleState();
  if (!state) return;
  const std::uint8_t kind = state->BattleKind;
  const std::int32_t event = state->BattleArg;
  const BattlePorts& ports = BattlePortSet();
  // Only kind 3 reads this file; event 5601 gives rol\5601.xxx under the base folder.
  const std::string rolFile = BaseFolder + "rol\\" + std::to_string(event) + ".xxx";

  // 2. The map.
  if (kind == 0 || kind == 2 || kind == 16) {
  } else if (kind == 3) {
    if (ActivitySwitch == 1 && (event == 19002 || event == 19003)) {
      LoadSceneGrid(rolFile);
      state->BattleLimits[0][kOutcomeRuleOffset] = 0;
    } else {
      LoadBattleFiles(rolFile);
    }
  } else {
    // Comes before the ports below, because it fills the grid limits and cells that the battle
    // set-up reads.
    BuildBattleGrid(event);
  }
  // 3. The kind's own set-up.
  if (kind == 4) {
    RunBattlePort(ports.placeCampObstacles);
  } else if (kind == 5 || kind == 11 || kind == 13 || kind == 15 || (kind == 12 && SetupArenaEvent(event))) {
    RunBattlePort(ports.setUpBattleObjects);
  } else if (kind == 8) {
    RunBattlePort(ports.placeSceneObjects);
  }
  RunBattlePort(ports.setUpBattle);
  if (kind == 13 || kind == 14 || kind == 20) RunBattlePort(ports.blockFixedObstacles);
  if (kind == 5 && (event == 9608 || event == 9612)) {
    // Ground takes the row first: these are rows 88 and 119 in column 93.
    state->Ground(88, 93).StepCost = 99;
    state->Ground(119, 93).StepCost = 99;
  }
  const std::uint8_t role = state->SelfRole;
  const bool ownOpening = role == 5 || role == 6 || role == 8;
  if (state->DrivesNpcs && !ownOpening && role != 14 && role != 20)
    for (const std::uint8_t code : {217, 210, 218, 219}) SetupSend(code);
  if (ownOpening) SetupSend(238);
  RunBattlePort(ports.cancelCursorAction);
  if (kind == 11 || kind == 13 || kind == 15 || kind == 29) SetupSend(227);
}

// Turns the event number into a scene name and a grid number, loads the scene, works out the
// geometry, then copies and edits the cells. An early return leaves the battle state's geometry
// and cells as they were.
void TGU::BuildBattleGrid(std::int32_t n) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  const std::uint8_t kind = state->BattleKind;
  if (kind == 6 || kind == 9) BuildKindSixDialogue();

  std::string sceneName;
  static constexpr std::array<std::uint8_t, 21> kByGridKinds = {1,  6,  7,  8,  10, 12, 14, 17, 18, 19, 20,
                                                                21, 22, 23, 24, 25, 26, 27, 29, 31, 32};
  if (kind == 4 || kind == 9) {
    BattleGridNumber = 0;
    state->SideDigit = static_cast<std::uint8_t>((n / 1000) % 10);
    state->EventRemainder = n % 100;
    state->ModeDigit = (n / 100) % 10;
    std::int32_t m = n;
    // Event 10305 has mode 3 and 10 in front, so it loads g11305. Event 11207 has mode 2 and drops
    // that digit, loading g11007.
    if (state->ModeDigit == 3)
      m = n / 1000 == 10 ? n % 100 + 11300 : n;
    else if (state->ModeDigit == 2)
      m = (n / 1000) * 1000 + n % 100;
    sceneName = "g" + std::to_string(m);
  } else if (SetupKindIn(kind, kByGridKinds) && !SetupArenaEvent(n)) {
    // The last two digits choose the grid and the rest the scene: 990312 is grid 12 of scene 9903.
    BattleGridNumber = static_cast<std::uint8_t>(n % 100);
    sceneName = std::to_string(n / 100);
  } else if (kind == 5 || kind == 11 || kind == 12 || kind == 15) {
    state->ArenaNumber = n / 100;
    sceneName = std::to_string(n);
  } else if (kind == 13) {
    if (SetupArenaEvent(n)) {
      state->ArenaNumber = n / 100;
      sceneName = std::to_string(n);
    } else {
      BattleGridNumber = 0;
      sceneName = std::to_string(n / 100);
    }
  }
  TLF_SceneHandle* scene = SceneMap();
  if (!sceneName.empty() && scene) {
    try {
      scene->LoadScene(sceneName);
    } catch (const std::exception& e) {
      // A failed load is logged and goes no further; the code carries on with the scene handle as
      // it stands.
      LogError("battle scene " + sceneName + ": " + e.what());
    }
  }
  // Kind 5's branch above sets no grid number, so one from an earlier battle would otherwise be
  // used.
  if (kind == 5) BattleGridNumber = 0;
  // The number can be as high as 99 when taken from the event, so it is checked before it indexes
  // the scene's grids.
  if (BattleGridNumber >= TLF_SceneHandle::kMaxGrids) {
    LogError("battle grid number " + std::to_string(BattleGridNumber) + " refused for event " + std::to_string(n));
    return;
  }
  if (!scene) return;
  SceneBattleGrid& grid = scene->Grid(BattleGridNumber);

  // 4. Geometry.
  std::int32_t w = grid.Header[4] - grid.Header[0] + 100;
  // The span between two header values plus 100: values of -200 and 1800 would give 2100.
  std::int32_t h = grid.Header[5] - grid.Header[1] + 100;
  if (kind == 14 && n == 819100) {
    w += 30;
    h += 30;
  }
  state->FieldWidth = w;
  state->FieldHeight = h;
  state->MapOffsetX = -grid.Header[0];
  state->MapOffsetY = -grid.Header[1];
  state->ViewX = 0;
  state->ViewY = 0;
  state->CellOriginX = w / 2 - 96;
  state->CellOriginY = -(h / 2);
  const std::int32_t extent = GridExtent(w, h);
  // Stored in a byte, so the extent must not exceed 255.
  state->GridMax = static_cast<std::uint8_t>(extent);

  // 5. The cell pixel table (corners without the view offset).
  for (std::int32_t y = 0; y <= extent; ++y)
    for (std::int32_t x = 0; x <= extent; ++x) {
      FightCell& cell = state->Cell(y, x);
      // A slanted grid: a step in x moves 48 right and 16 down, a step in y 48 left and 16 down.
      // Cell x = 3, y = 1 lies 96 right of and 64 below the origin.
      cell.BaseX = state->CellOriginX + 48 * x - 48 * y;
      cell.BaseY = state->CellOriginY + 16 * x + 16 * y;
    }

  // 6. Cells with the kind's edits.
  CopySceneGridCells(*state, grid, extent);
  const bool arenaHall = kind == 5 || kind == 11 || kind == 13 || kind == 15 || (kind == 12 && SetupArenaEvent(n));
  static constexpr std::array<std::uint8_t, 16> kEditKinds = {1, 4, 9, 12, 13, 14, 17, 20, 21, 22, 23, 24, 25, 26, 27, 29};
  // Arena events are left out here and get the hall edits instead. Kind 13 with any other event
  // gets both sets.
  const bool edits = (SetupKindIn(kind, kEditKinds) || kind == 31) && !SetupArenaEvent(n);
  static constexpr std::array<std::uint8_t, 13> kEscapeKinds = {1, 14, 17, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31};
  for (std::int32_t y = 0; y <= extent; ++y)
    for (std::int32_t x = 0; x <= extent; ++x) {
      TerrainCell& c = state->Ground(y, x);
      if (kind == 20) {
        // Exits with value 1 are removed across the whole field and set again only in row 90,
        // columns 74 to 81, without asking whether the cell is a deploy cell.
        if (c.ExitCell == 1) c.ExitCell = 0;
        if (y == 90 && x >= 74 && x <= 81) c.ExitCell = 1;
      }
      const bool area = (arenaHall || kind == 7 || kind == 8 || edits) && SetupDeploy(y, x);
      if (arenaHall && area && c.Blocked != 0) {
        // Taking the mark from 3 swaps the camps: 1 becomes 2 and 2 becomes 1.
        c.Blocked = static_cast<std::uint8_t>(3 - c.Blocked);
        if (y == 20 && !((x >= 54 && x <= 58) || (x >= 63 && x <= 67))) c.Blocked = 0;
        if (y == 93 && !(x >= 54 && x <= 74)) c.Blocked = 0;
        // The exit strip in row 20 is unbroken from column 54 to 67, so columns 59 to 62 are exits
        // although they have just lost their start mark.
        if ((y == 20 && x >= 54 && x <= 67) || (y == 93 && x >= 54 && x <= 74)) c.ExitCell = 1;
      }
      if (kind == 7 && area && c.Blocked != 0) c.Blocked = static_cast<std::uint8_t>(3 - c.Blocked);
      if (kind == 8 && n == 990300 && area) {
        if (y == 26 || (y > 42 && x < 40)) c.OnField = 0;
        if (y == 27 && x >= 31 && x <= 43) c.OnField = 1;
        // InitSide2Fighters clears this mark again for the same event before it counts the start
        // cells.
        if (x == 34 && y == 27) c.Blocked = 2;
      }
      if (edits && area) {
        if (state->ModeDigit == 2) {
          if (state->SideDigit == 0 && x == 31 && y == 19) c.OnField = 0;
          if (state->SideDigit == 1 && x == 19 && y == 31) c.OnField = 0;
        }
        // The shared random byte's index must fit a byte; wider cells lie outside these kinds' fields.
        const std::int32_t index = 2 * x + y;
        if (state->RandomMode == 2 && index <= 255) {
          // Redraws only cells that are exits already, so chance can remove an exit but not add
          // one.
          if (SetupKindIn(kind, kEscapeKinds) && c.ExitCell != 0) c.ExitCell = state->RandomByte(index, 2);
          if (kind == 4 && (c.Blocked == 1 || c.Blocked == 2)) {
            const std::uint8_t r = state->RandomByte(index, 3);
            // Of the draws 0, 1 and 2, only 1 makes the start cell an exit.
            c.ExitCell = r == 2 ? 0 : r;
          }
        } else if (state->RandomMode < 2 && (kind == 4 || kind == 9) && (c.Blocked == 1 || c.Blocked == 2)) {
          c.ExitCell = 1;
        }
      }
    }

  // 7. At least a few escape points.
  const bool floorKinds =
      kind == 1 || kind == 4 || kind == 12 || kind == 14 || kind == 17 || kind == 19 || (kind == 13 && !SetupArenaEvent(n));
  if (!floorKinds) return;
  int escapes = 0;
  for (std::int32_t y = 0; y <= extent; ++y)
    for (std::int32_t x = 0; x <= extent; ++x)
      if (SetupDeploy(y, x) && state->Ground(y, x).ExitCell == 1) ++escapes;
  // Five exits are enough; with four or fewer the pass below runs.
  if (escapes > 4) return;
  for (std::int32_t y = 0; y <= extent; ++y)
    for (std::int32_t x = 0; x <= extent; ++x) {
      if (!SetupDeploy(y, x)) continue;
      // The scene grid takes the column first, whereas Ground takes the row first.
      const auto& from = grid.Cell(x, y);
      TerrainCell& c = state->Ground(y, x);
      // Deploy cells go back to the scene's values, which also drops the edits made to them above.
      // Then every start cell becomes an exit.
      c = TerrainCell{from[0], from[1], from[2], from[3]};
      if (c.Blocked == 1 || c.Blocked == 2) c.ExitCell = 1;
    }
}

// Kind 9 has two fixed lines. Kind 6 builds its lines from the sects of the player and the
// opponent, closing with a line from speaker 65535 and an empty entry.
void TGU::BuildKindSixDialogue() {
  TGU_Fight* state = BattleState();
  if (!state) return;
  if (state->BattleKind == 9) {
    state->TalkLines[0] = {65535, 50475};
    state->TalkLines[1] = {38520, 50476};
    return;
  }
  if (state->BattleKind != 6) return;
  // The loops below read the merged list, so it has to be built first.
  state->MergeSides();
  const BattlePorts& ports = BattlePortSet();
  const std::int32_t ownId = ports.ownCharacterId ? ports.ownCharacterId() : 0;
  const std::uint8_t ownCamp = state->Side1[0].Camp;
  auto isOpponent = [&](const Human& h) { return h.Kind != ownId && h.Camp != ownCamp; };
  // Stays -1 if no fighter qualifies; otherwise it is the first opponent's place in the merged
  // list.
  state->OpponentIndex = -1;
  for (int i = 0; i < kAllFighterSlots; ++i) {
    const Human& h = state->Merged(i);
    if (h.InUse && h.Kind != 0 && isOpponent(h)) {
      state->OpponentIndex = i;
      break;
    }
  }
  for (int i = 0; i < kAllFighterSlots; ++i) {
    const Human& h = state->Merged(i);
    if (!h.InUse || h.Kind == 0) continue;
    if (isOpponent(h)) {
      // This loop does not stop at a match, so with several opponents the last one's kind and sect
      // remain.
      state->OpponentKind = h.Kind;
      state->OpponentSect = FighterSect(h.Kind);
    } else if (h.Kind == ownId) {
      state->OwnKind = h.Kind;
      state->OwnSect = ports.ownSect ? ports.ownSect() : 0;
    }
  }
  const std::uint8_t theirs = state->OpponentSect;
  const std::uint8_t ours = state->OwnSect;
  const bool same = theirs == ours;
  // One line for each side with a sect, plus the closing line. Sects 10 and 13 give 3: {10002,
  // 42211}, {13001, 42224}, then {65535, 42222}.
  int count = 3 - (theirs == 0 ? 1 : 0) - (ours == 0 ? 1 : 0);
  if (theirs != 0) {
    state->TalkLines[0] = {SectSpeaker(theirs), SectGreetingText(theirs, same)};
  } else if (ours != 0) {
    // The player's line moves up to the first place when the opponent has no sect, so the list has
    // no gap.
    state->TalkLines[0] = {SectSpeaker(ours), SectGreetingText(ours, same)};
  }
  if (theirs != 0 && ours != 0) state->TalkLines[1] = {SectSpeaker(ours), SectGreetingText(ours, same)};
  state->TalkLines[static_cast<std::size_t>(count - 1)] = {65535, same ? 42234 : 42222};
  // The zero entry sits right after the last line and overwrites what a longer earlier dialogue
  // may have left there.
  state->TalkLines[static_cast<std::size_t>(count)] = {0, 0};
}

}  // namespace xv
