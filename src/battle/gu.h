// The battle-mode controller: one for the whole run. It switches the client between world mode
// and battle mode (EnterBattle makes the battle state, LeaveBattle frees it) and holds what
// outlives one battle: the battle's parameters, the random table, counters and pictures.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_pictures.h"
#include "battle/battle_request.h"
#include "battle/grid_geometry.h"
#include "battle/gu_fight.h"
#include "messages/self_made_arts_message.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {

struct SceneBattleGrid;

class TGU : public TGUGridGeometry, public TGUBattlePictures {
 public:
  static constexpr std::uint64_t kLowMemoryBytes = 4000000;

  TGU();

  // The two limit records of the battle file's entry in "rol\Lim.mrg" into the battle state; a
  // missing entry (or no battle state) keeps them.
  void LoadBattleLimits(std::string_view battleFilePath);
  // True when too little memory is free for a battle; with report 1 the message window says so.
  // Always false during a battle.
  bool MemoryNotEnough(std::uint8_t report);
  // A random entry point of area 0, 1 or 2 on the chosen castle map, snapped to the 48-pixel
  // cells (siege_starts.cpp).
  void RandomSiegeEntryPoint(std::int32_t area, std::uint16_t& x, std::uint16_t& y);
  void CloseWindowsForBattle();
  // World mode to battle mode; the caller stored BattleSerial and BattleKind first.
  void EnterBattle();
  void ResetEventCounters();
  // Battle mode to world mode; reached only through the scene controller's CloseBattle.
  void LeaveBattle();

  // The battle generator: uniform 0..n-1 (0 for n below 1). Every battle draw that need not
  // agree between clients goes through it, in a fixed order.
  std::int32_t Random(std::int32_t n);
  void SetRandomSource(std::function<std::int32_t(std::int32_t n)> source);
  // The generator of every battle controller without a source of its own (a battle controller
  // lives one battle); none: a generator seeded from the system.
  static void SetDefaultRandomSource(std::function<std::int32_t(std::int32_t n)> source);

  // "FightDat\RandomTab.Dat" into RandomTable: whole 256-byte rows, the first 256 of a longer
  // file; a missing file keeps the table; a read error shows "RandomTab.Dat Error".
  void LoadRandomTable();

  // A scripted battle's map files, each entry named by the battle file path's entry name; a
  // missing archive or entry leaves the state as it is. LoadBattleFiles reads placement, talk,
  // scene and grid, tactics, then the limit records.
  void LoadBattleFiles(std::string_view battleFilePath);
  // Up to 250 records, the one of role kind 0 the last; cells of row or column 151 and above
  // are not marked.
  void LoadPlacementTable(std::string_view battleFilePath);
  void LoadDialogueTable(std::string_view battleFilePath);
  // The scene named by the entry loaded and its battle grid copied transposed into the terrain.
  // A grid number outside 0..9, a name that is no scene number or a scene that does not load
  // refuses the map (logged, false); an extent above 250 is clamped.
  bool LoadSceneGrid(std::string_view battleFilePath);
  void LoadTacticsTable(std::string_view battleFilePath);
  // The first side-2 fighter in use owned by the player takes the tactic and its rebuilt record.
  void SetOwnUnitTactic(std::uint8_t tactic);

  // Once per battle, after both start messages (StartReceived and FightersReceived): the map by
  // battle kind, the kind's own set-up, the opening battle commands.
  void RunBattleSetup();
  // The battle map of event n loaded by kind, its geometry, cell corners and cells with the kind's edits.
  void BuildBattleGrid(std::int32_t n);
  // The opening talk of kinds 6 (by the sects of the two sides) and 9.
  void BuildKindSixDialogue();
  // The sect talk tables: the speaker shown and the greeting text (to another or the same sect).
  static std::uint16_t SectSpeaker(std::uint8_t sect);
  static std::int32_t SectGreetingText(std::uint8_t sect, bool sameSect);
  // The sect of a fighter kind: an NPC record's, the own character's or a character's on the map.
  static std::uint8_t FighterSect(std::int32_t kind);

  // --- the frame ---
  // The eighteen layers in order (BattleFrameLayers).
  void DrawBattleFrame();
  // The battle's logic step: the set-up, the state's step, the first step's field set-up; true
  // when the battle has ended.
  bool BattleUpdate();
  void RunPendingFieldSetup();
  void DrawTalkBoxLayer();
  // The command bar and list, over the windows and the battle view.
  void DrawBattlePanels();
  void BattleDblClick();
  // Presses on the field, unless a function key chose a martial art this step.
  void BattleMouseDown(int x, int y, int button);
  void BattleMouseUp(int x, int y, int button);
  void BattleMouseMove(int x, int y);
  void BattleCharInput();
  // The player's companion: the side-2 slot the player's fighter names; -1 for none.
  static int OwnUnitSlot();

  // --- keys ---
  void BattleKeyDown(std::uint16_t key);
  void BattleKeyUp(std::uint16_t key);
  // Ctrl + letter: the command of the letter carried out, unless refused; then TargetIdInput.
  void CommandByLetterKey(std::uint16_t key);
  void TargetIdInput(std::uint16_t key);
  void SelectSkillByHotKey(std::uint16_t key, int kind);
  void SelectSkillFromBar(std::uint16_t key);
  // The command of a letter key (0 for other keys).
  static std::uint8_t LetterCommand(std::uint16_t key);

  // --- fighters and objects in depth order ---
  // Layer 6: objects by battle kind, then every fighter at its foot line; an append beyond the
  // 2,751 entries ends the list for the frame (logged once).
  void BuildDrawList();
  // Layer 9: the entries back to front (stable by y: equal y keep their list order).
  void DrawDepthSorted();
  void DrawListedObject(std::int32_t entry);
  // One fighter entry of the depth list: picture timers, body, effect and status pictures, and
  // for the own character its timed items.
  void DrawFighter(std::int32_t entry);
  // Mode 0 a character, 1 a computer fighter, 2 a giant monster; a hidden fighter is not drawn.
  void DrawFighterBody(int mode, int index, std::int32_t x, std::int32_t y, std::uint8_t frame, std::uint8_t direction);
  // A unit bound to an owner (merged index `lookLink`), drawn in the owner's look with its own
  // pose, frame and direction: the player's stand-in shows as the player.
  void DrawBoundUnit(std::int32_t lookLink, int index, std::int32_t x, std::int32_t y, std::uint8_t frame,
                     std::uint8_t direction);
  // --- fighter labels (x, y the label centre of the fighter at merged index `index`) ---
  // The sect name of a computer fighter's NPC record, or of a character (its faction's name
  // when the sect has none); empty otherwise.
  static std::string FighterSectName(std::int32_t id, std::int32_t npcIndex);
  void DrawFighterTitle(int index, std::int32_t x, std::int32_t y);
  void DrawFighterOrg(int index, std::int32_t x, std::int32_t y);
  // Conditions 1..27 with a counter, at most five texts.
  void DrawFighterConditions(int index, std::int32_t x, std::int32_t y);
  // The shown states, at most nine texts.
  void DrawFighterWarConditions(int index, std::int32_t x, std::int32_t y);
  void DrawFighterLife(int index, std::int32_t x, std::int32_t y);
  void DrawUnitOwnerLife(int a, int b, std::int32_t x, std::int32_t y);
  // The text of condition n for a fighter with counter `counter` (empty: no text).
  static std::string ConditionText(int n, std::int32_t counter);
  // Battle kind 19 only: the fighter's equipment set holds the item in a worn slot.
  static bool FighterHasEquipment(const Human& h, std::uint16_t itemId);
  // Texts are drawn when the fighter is not stealthed, is the own character, or stealth is seen.
  static bool LabelsVisible(const Human& h);

  // --- figure and drawing queries ---
  // A fighter's figure with the effects of the battleground items it wears, and the full-screen
  // effect frames.
  void DrawFighterFigure(std::int32_t x, std::int32_t y, std::int32_t direction, std::int32_t frame, std::uint8_t pose,
                         int fighter);
  static bool IsListedItem(std::uint16_t id1, std::uint16_t id2, std::uint16_t id3);
  // The control bar's cell lists by battle event (apart from the grid routines' IsGuardedCell).
  static bool IsGuardedCell(int u, int v);
  static void ObjectPictureOffset(std::int32_t kind, std::int32_t& x, std::int32_t& y);

  // --- skill effects (layer 18; also stepped while the frame cannot be drawn) ---
  // Every attack effect, announcement and cell object's shot for one frame, each entry guarded
  // alone; then the animation counters.
  void DrawSkillEffects();
  // Kind 1 a side-1 fighter, 2 a side-2 fighter, 5..8 a cell object: one frame of its effect from
  // source to target; its end advances the attack and reports it.
  void StartFighterSkillEffect(int kind, int index, std::int32_t sx, std::int32_t sy, std::int32_t tx,
                               std::int32_t ty);
  // The 300, 80 and 200 ms steps of the counters at frame tick t.
  void StepAnimationCounters(std::uint32_t t);

  // --- fighter overlays ---
  // Layer 11: names, bars, information lines and flying numbers of every fighter on screen.
  void DrawFighterOverlays();
  // Kind 0 a number (its magnitude), 1 a sign (no text "+", any text "-"), 2 the miss text,
  // 100 a number text as it stands; colour by the colour code.
  void DrawFloatingNumber(std::int32_t x, std::int32_t y, int kind, std::string_view text, int colourCode);
  static std::int32_t ReloadBarWidth(std::int32_t seconds);
  static std::uint16_t FloatingNumberColour(int colourCode);

  // --- event pictures (pictures stay loaded; only empty slots are filled) ---
  // Kind 19 and events 1736603, 1739900: "twelve" 31..62, "twelve_" 1..9, "marulio" 1..4.
  void LoadEventPictures();
  // "twelve_9" into WallFramePicture, once.
  void LoadWallFramePicture();
  // The snake flag set and "Snake" 1..4 made anew in slots 1..4 (empty where missing); step 0.
  void LoadSnakePictures();
  // "Thirteen" 1..7 + "s" into slots 125..131; a failure is logged and the battle goes on.
  void LoadStatusPictures();
  // The five six-number records of slots 91..120 cleared.
  void ClearSlotRecords();

  // The kinds whose objects are the organisation hall's components.
  static bool IsHallKind(std::uint8_t kind, std::int32_t event);
  // --- figure styles and field animations ---
  // The style a fighter's figure is drawn in, from the style proposed for its action.
  std::uint8_t FigureStyle(std::uint8_t style, std::int32_t fighter);
  // The status-effect code drawn with a figure: mode 1 the cursor and area marks only, mode 0
  // the fighter's own state, mode 2 the state of the fighter it stands for (its ObjectIndex).
  std::uint8_t StatusEffectCode(std::uint8_t mode, std::int32_t fighter);
  // A fighter that belongs to a character, drawn in its owner's dress.
  void DrawOwnedFighter(std::uint16_t entry, std::uint16_t fighter, std::int32_t x, std::int32_t y, std::int32_t frame,
                        std::int32_t facing);
  // One-shot field animations: trigger 3 starts an idle one, each call draws a running one's
  // frame; fire and smoke do not start while the wood collapses.
  void PlayFire(std::uint8_t trigger, std::int32_t x, std::int32_t y);
  void PlaySmoke(std::uint8_t alphaFlag, std::uint8_t trigger, std::int32_t x, std::int32_t y);
  void PlayWood(std::uint8_t trigger, std::int32_t x, std::int32_t y);
  // Smoke and collapsing wood at the event point of battle kind 8's guarded fighter.
  void DrawEventFire();

  // --- scene layers ---
  // The scene's background and foreground at the battle view; the shaking and collapsing
  // buildings of battle kinds 5 and 15 with the zone-map cells of one building object.
  void DrawSceneBack();
  void DrawSceneFront();
  void DrawShakingBuildings();
  void DrawObjectCells(std::int32_t object);

  // --- field decorations, cell pictures and markers ---
  // The wall of field layout 2 (battle kind 4), the low decorations of kinds 4 and 9, and the
  // items lying on cells.
  void DrawWallPicture();
  void DrawFieldDecorations();
  void DrawCellPictures();
  // The gate figures of the battleground maps, the timed area marks of the grid (each drawn for
  // 101 frames), one area mark's shape, the fixed cell markers with the kill tally and the snake
  // animation; the figure of a listed marker cell (0 none).
  void DrawGateMarks();
  void DrawAreaMarks();
  void DrawAreaMarkShape(std::uint8_t kind, int row, int col);
  void DrawCellMarks();
  std::int32_t CellMarkPicture(std::uint8_t kind, int col, std::int32_t event, int row) const;
  void DrawSnakeAnimation();

  // The entry name of a battle file path: between its last "\" and its last ".".
  static std::string LimitEntryName(std::string_view battleFilePath);

  // The gain that rises over a fighter from its start (frame clock) while shown: a character
  // fighter whose kind is GainFighterId, five pixels higher each GainStep.
  std::int32_t GainFighterId = 0;
  std::string GainText;
  std::uint32_t GainStart = 0;
  std::uint8_t GainNoticeOn = 0;
  std::uint8_t GainStep = 0;
  // A new gain starts low again over its fighter.
  void ShowGainNotice(std::int32_t fighterId, std::string_view text, std::uint32_t startTick);
  // When the six timed effects of battle kind 28 began (frame clock; 0: not running), in the
  // order of their names: invincible, super rage, super armour, double, rage, armour. Each ends,
  // with a note, 30 seconds after it began.
  std::array<std::uint32_t, 6> BuffTimers{};

  // --- battle parameters ---
  std::uint16_t BattleSerial = 0;
  std::uint8_t RequestOption1 = 0;
  std::uint8_t BattleKind = 0;
  std::uint8_t RequestOption2 = 0, RequestOption3 = 0;
  std::uint8_t RequestMode = 0, RequestSubMode = 0;
  std::int32_t BattleId = 0;
  std::uint32_t RequestArg = 0;
  // The start-battle request being built.
  BattleRequest Request;

  // Frame counters and state of the field animations, by their fixed numbers (0..131): among them
  // 0, 5, 6, 68..73 and 83 are frame counters; 69 and 73 step the two area effects of the marks.
  static constexpr std::int32_t kAnimCounterCount = 132;
  std::array<std::int32_t, kAnimCounterCount> AnimCounters{};
  // The event and field-animation pictures by their fixed slot numbers (1..131): "Snake" 1..4,
  // "twelve"/"twelve_"/"marulio" 7..51 (43..45 the area-effect frames), "Thirteen" 125..131.
  // Filled by the event-picture loaders; an empty slot draws nothing.
  static constexpr std::int32_t kEventPictureSlots = 132;
  std::array<std::unique_ptr<TMyImage>, kEventPictureSlots> EventPictures;
  // The animation counters beside AnimCounters: the slow one (300 ms), the two fast ones (80 ms),
  // the kind-14 counters E and F, the last 300 and 80 ms steps (the 200 ms step's time is
  // AnimCounters[121]), when the weather was set, and the twenty-second flag with its start.
  std::int32_t SlowCounter = 0;
  std::uint16_t FastCounterA = 0, FastCounterB = 0;
  std::int32_t Kind14CounterE = 5, Kind14CounterF = 0;
  std::uint32_t SlowStepMs = 0, FastStepMs = 0;
  std::uint32_t WeatherStartMs = 0;
  std::uint8_t TwentySecondFlag = 0;
  std::uint32_t TwentySecondStartMs = 0;
  // The wall frame picture "twelve_9" kept apart from the slots, and whether it was loaded.
  std::unique_ptr<TMyImage> WallFramePicture;
  std::uint8_t WallFrameLoaded = 0;
  // The field's five effect slots: kind, two further values, cell x, cell y, radius.
  struct EffectSlot {
    std::int32_t Kind = 0, Value1 = 0, Value2 = 0, CellX = 0, CellY = 0, Radius = 0;
  };
  std::array<EffectSlot, 5> EffectSlots{};
  // The frame counter of the event markers.
  std::int32_t EventFrame = 0;
  std::array<std::int32_t, 8> SceneEffectIndex{};  // entries 1..7
  std::array<LimitRecord, 2> LimitRecords{};
  std::string BaseFolder;
  std::array<std::uint8_t, 256 * 256> RandomTable{};
  std::int32_t ScoreA = 0, ScoreB = 0;
  std::array<std::uint8_t, 6> SafeZone{};  // the last two: SafeZoneFlag, SafeZoneCount
  struct ShowLearnPointRecord {
    std::int32_t Target = 0;
    std::uint8_t Active = 0;
    std::uint32_t StartMs = 0;
    std::string Text;
  } ShowLearnPoint;
  std::uint8_t LearnPointStep = 0;
  // The self-made arts message's last sub-code, value slots and war flags.
  SelfMadeArtModeValues ArtMessageValues;
  std::uint8_t FogShown = 0;
  std::uint8_t EscortedCount = 0;
  std::uint8_t VillagersKilled = 0;
  std::uint16_t KillCount = 0;
  // The contest battle's three scores the overlay draws.
  std::array<std::int32_t, 3> ContestScores{};
  std::array<std::int32_t, 4> EventScore{};  // entries 1..3
  // The frame ticks of the event message's six timed effects (entries 1..6).
  std::array<std::uint32_t, 7> EffectTimes{};
  std::uint8_t TalkActive = 0;
  std::uint8_t StartReceived = 0;
  std::uint8_t FightersReceived = 0;
  std::uint8_t FirstStepPending = 0;
  // The torches picked up (the event message's counter sets it); in battle kind 29 the side-2
  // fighters still standing.
  std::int32_t TorchCount = 0;
  Human SelfCopy{};
  std::array<std::int32_t, 7> MessageValues{};  // entries 1..6
  std::uint8_t ActivitySwitch = 0;
  // The fortress battle's core object nearest the field's corner (column, row), how many cores
  // were taken as it (at most 2) and whether the core area is shown.
  std::uint16_t CoreAnchorCol = 0, CoreAnchorRow = 0;
  std::uint8_t CoreAnchorCount = 0, CoreAreaShown = 0;
  // The scene objects near the view, refilled by the frame's first layer.
  std::vector<TPTarray> VisibleObjects;
  std::int32_t VisibleCount = 0;
  // Which of the scene's battle grids (0..9) the battle uses.
  std::uint8_t BattleGridNumber = 0;
  // Set when the battle state could not be made; entering stopped in world mode.
  std::uint8_t CreateFailed = 0;

 private:
  std::function<std::int32_t(std::int32_t n)> random_;
};

// The two 26-byte records of the battle file's entry in "rol\Lim.mrg"; false (records kept) for a
// missing or short entry.
bool ReadLimitEntry(std::string_view battleFilePath, std::array<LimitRecord, 2>& into);
// The scene number a battle scene name stands for ("g1234" and "1234" both 1234); -1 for none.
std::int32_t SceneNumberOfName(std::string_view name);
// Battle cells 0..extent from the scene grid, transposed.
void CopySceneGridCells(TGU_Fight& state, SceneBattleGrid& grid, std::int32_t extent);

// The one controller, made by the main window's creation hook.
TGU& BattleCtrl();
TGU& CreateBattleCtrl();
// A fresh controller and no battle state (tests).
void ResetBattleCtrl();

}  // namespace xv
