// Tqe_SceneCtrl: the one controller of the world stage's current scene: it builds and frees the
// world's objects, changes the map and its scene kind, keeps the game clock, ticks and draws.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "platform/input.h"
#include "ui/scene_kinds.h"
#include "world/events/vex_event_records.h"

namespace xv {

class Tqe_PlainPic;
struct LightFill;
class Tqe_NPC;
class Tqe_MapCtrl;

// The last game time the server sent, its two lowest bits cleared.
extern std::int32_t GameClockBase;

class Tqe_SceneCtrl {
 public:
  static constexpr std::uint32_t kClockUnitMs = 75000;
  static constexpr std::uint32_t kSceneWaitMs = 20000;

  struct HeroRolePick {
    std::int32_t CharacterId = 0;
    std::int32_t HeroRole = 0;  // 0 = none
  };
  struct HeroRoleFighter {
    std::int32_t CharacterId = 0;  // 0 = free
    std::int32_t HeroRole = 0;
    std::uint8_t Value1 = 0;
    std::uint8_t Value2 = 0;
  };

  // Makes the work areas and the particles.
  Tqe_SceneCtrl();
  ~Tqe_SceneCtrl();
  Tqe_SceneCtrl(const Tqe_SceneCtrl&) = delete;
  Tqe_SceneCtrl& operator=(const Tqe_SceneCtrl&) = delete;
  // Frees the particles, then the work areas (DestroySceneCtrl calls it before freeing the
  // controller).
  void Destroy();

  // Makes the world's objects in their fixed order (path finders, renderers, flash pictures
  // and the tile map's object budget, the population tables with the own man and the own
  // character, the map view, the scene objects, ...); each is reached through its global.
  void CreateWorld(std::uint32_t ownId);
  // Frees them in the teardown order; every global then answers none.
  void DestroyWorld();
  bool WorldBuilt() const { return worldBuilt_; }

  // Enters the map: its scene kind, the pending walk forgotten, the map's name, the waiting
  // for the server's go-ahead (SceChanging), its music, and for a tile map the record loaded, a
  // blocked arrival moved to its region's safe point (and reported), the view sized and
  // centred.
  void ChangeScene(std::uint16_t mapId);
  // A map's display name, empty for an id without one; the home suffix of the village and town
  // homes.
  static Bytes SceneName(std::int32_t mapId);
  static Bytes HomeNameSuffix(std::int32_t mapId);
  // The map scene rebuilt after a battle (its battle closed, the own man standing again); the
  // ship's picture scenes entered directly (their builder is not part of the client yet).
  void LeaveBattle();
  // The outcome of an event battle: while the event pack awaits it, the battle's win or lose
  // event runs for the pack's actor; otherwise only the pack's wait ends.
  void ApplyEventBattleOutcome(bool won);
  void EnterPictureScene(std::uint16_t mapId);
  // The pending scene-change request sent again, to the region or the server, with the party's.
  void RechangeScene();
  // The armed action and the effects of the old map dropped before a map change.
  void ResetInteraction();
  // The battle-mode controller leaves its battle.
  void CloseBattle();
  // The battle the server started, prepared from the scene: the set-up record of an ordinary
  // battle or of one that a scene effect started. The battle takes the side records, the enemy
  // list and its totals into its state as soon as they are made.
  struct BattleEnemy {
    std::int32_t FighterId = 0;
    std::uint16_t NpcNumber = 0;
    std::uint16_t ObjectIndex = 0;
    Bytes Name;  // at most 20 bytes
    std::uint8_t Extra = 0;
    std::uint8_t Count = 0;
  };
  // A fighter the server placed on a cell of a zone battle's grid before the battle began.
  struct ExtraFighterCell {
    std::uint8_t Row = 0, Col = 0;
    std::uint16_t Id = 0;
  };
  static constexpr std::size_t kSideRecordBytes = 26;
  static constexpr std::size_t kMaxBattleEnemies = 255;
  using SideRecord = std::array<std::uint8_t, kSideRecordBytes>;
  struct BattleSetUp {
    std::uint8_t StartOption = 0, StartFlag = 0;
    std::array<SideRecord, 2> SideRecords{};
    std::int32_t SetupId = 0;
    std::uint8_t WarKindByte = 0;
    std::int32_t FieldId = 0;
    std::uint8_t SideSelect = 0, FieldKind = 0;
    std::uint16_t EffectIndex = 0;
    std::uint8_t EnemyCount = 0, EnemyTotal = 0;
    std::vector<BattleEnemy> Enemies;
    std::uint8_t WarOption = 0, WarExtra = 0;
    std::int32_t SetupValue = 0;
    std::uint8_t ExtraFighters = 0;
    std::vector<ExtraFighterCell> ExtraFighterCells;
  };
  void PrepareBattle(std::int32_t setupId, std::uint8_t startOption, std::uint16_t objectIndex, std::int32_t setupValue,
                     std::int32_t fieldId, std::uint8_t fieldKind, std::uint8_t sideMode, std::uint8_t warKind,
                     std::uint8_t sideSelect, std::uint8_t startFlag);
  void PrepareEffectBattle(std::int32_t setupId, std::uint8_t sideSelect, std::uint8_t fieldKind, std::uint8_t sideMode,
                           std::uint8_t warKind, std::int32_t fieldId, std::uint8_t optionByte, std::uint8_t startFlag,
                           std::int32_t setupValue, std::uint16_t effectIndex);
  BattleSetUp PendingBattleSetUp;
  // A zone battle's hall: the zone's map set up as an organisation hall, the parts of its
  // obstacle file (part, column, row) laid out on it.
  struct HallPart {
    std::uint8_t Part = 0, Col = 0, Row = 0;
  };
  void SetUpZoneHall(std::uint16_t mapId, const std::vector<HallPart>& parts);

  // The server's game time: the low two bits count the quarters of the current clock unit that
  // have passed. A value whose base does not fit the clock raises RangeError, changing nothing.
  void SetClock(std::uint32_t value);
  void SetClockBase(std::int32_t value);
  // Re-derives the date fields; runs at most 3 units past the server's last value.
  void UpdateClock();
  // The game date number the clock stands at (the server's last value and the units run since).
  std::uint32_t GameDateNow() const;
  // The clock moved into another double-hour, or another unit of the double-hour.
  void DoubleHourChanged();
  void ClockStepChanged();
  void FindCoordOffsets();

  // --- the effect queue: the effects of fired events, run one after another ---
  // A new, empty effect at the tail for the NPC or object; the head's running state is kept.
  TVex_Effect& AddEffect(const EventActor& npc);
  // Ends the head effect (a call on an empty queue only clears the flags).
  void FinishEffect();
  // Ends the head effect only when it is the run that `serial` names: a late answer after the
  // queue was refilled must not end the new head.
  void FinishEffect(std::uint32_t serial);
  void ClearEffects();
  // The talk window's choice: the event of the head effect's choice line, for the head NPC.
  // An index outside the list, or an empty queue, raises RangeError.
  bool OnChoice(std::uint32_t index);
  // The event pack's pending effects queued for its actor and the event id.
  void QueueChainedEffects(std::int32_t eventId);
  // Starts the head effect by its kind: it ends at once (FinishEffect) or waits with
  // EffectRunning set until its window, answer or battle ends it.
  void RunEffect();
  // The scene's services of the talk effects: the head effect's question shown (none without
  // the NPC queued with it: the effect ends); a talk window of a server message closed.
  void ShowEffectTalk();
  void OnTalkClosed(bool answer, std::int32_t value);
  // The sect contest's closed sign-up: the own faction's contest battle, the sign-up NPCs.
  bool SectContestBattleClosed(std::int32_t battleId) const;
  bool SectContestNpcClosed(std::uint16_t faction, std::string_view npcName) const;
  // Action 0..7 refused on this map: the notice is shown and true returned.
  bool IsActionBanned(std::int32_t action) const;
  std::int32_t GameMinuteOfDay() const;
  // Answers of the prompts and cursor actions that effects and the staff keys open.
  void SendAnswerText(bool ok, std::string_view text);
  void OnJumpAnswer(bool ok, std::string_view text);
  void OnHallTestAnswer(bool ok, std::string_view text);
  void OnPlayerTargetPicked();
  // A text firework at a screen point after a burst of `rockets`; none when ten are flying. The
  // style drawn (1..6), 0 when none was launched.
  std::int32_t LaunchTextFirework(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t rockets = 8);
  // The same with the burst and the firework at points of their own.
  std::int32_t LaunchTextFirework(std::int32_t burstX, std::int32_t burstY, std::int32_t fireX, std::int32_t fireY,
                                  std::string_view text, std::int32_t rockets);
  void FreeTextFirework(std::int32_t slot);
  // The first free text-firework slot (1..10) taken for a text of `length` bytes; 0 when all ten
  // are flying. Every character firework, launched here or by a server message, takes its slot
  // here, so two can never share one.
  std::int32_t TakeTextFireworkSlot(std::size_t length);
  // The text fireworks' slots 1..10 (index 0 unused): in use, and the length of their texts.
  struct TextFireworkSlot {
    bool InUse = false;
    std::int32_t Length = 0;
  };
  std::array<TextFireworkSlot, 11> TextFireworks{};
  std::uint8_t TextFireworkShown = 0;
  std::vector<std::unique_ptr<TVex_Effect>> EffectQueue;
  std::vector<EventActor> EffectNpcs;
  std::int32_t EffCount = 0;
  std::uint8_t EffectRunning = 0;
  // The serial of the head effect's run, for FinishEffect(serial).
  std::uint32_t EffectSerial = 0;

  // --- mini-games (mini_game_host.cpp; the routing in mini_game_routing.cpp) ---
  // Scene kind 3 (not for 17), the start notice, the head-up windows put away, the chat input
  // focused, the game's objects made. A second start frees the running game first unless its
  // factory reuses it.
  void StartMiniGame(std::int32_t number);
  // The game's outcome applied (practice reports, war results, notices), the game freed, the
  // scene kind and the head-up windows restored, the head effect finished. Called by the game
  // itself; from inside one of the game's own calls the object is freed once that call returns.
  void EndMiniGame();
  // The game freed and the scene restored without any outcome (the bag item's and the
  // game-choice board's games).
  void AbortMiniGame();
  void MiniGameTick();
  void MiniGameDraw();
  void MiniGameDrawOverlay();
  void MiniGameMouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void MiniGameMouseUp(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void MiniGameMouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void MiniGameKeyDown(std::uint16_t& key, platform::ShiftState shift);
  void MiniGameKeyUp(std::uint16_t& key, platform::ShiftState shift);
  void DiceDraw();
  void DiceMouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void DiceMouseUp(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void DiceMouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y);

  // Per frame in the world stage.
  void Tick();
  // The organisation zone maps disconnect a character whose organisation does not hold them.
  void CheckZoneOwner();
  void Draw();
  void DrawAfter();

  // The frame's light level and tint from the double-hour, blended across the edges of
  // double-hours, with the flicker of a thunderstorm. The double-hour must be 0..11 (else
  // RangeError, nothing changed).
  void UpdateLight();
  void SetLightLevel(std::uint32_t level) { LightLevel = level; }
  // The first seconds of an overnight rest refill the own pools; once 15,000 ms have passed the
  // server is told, once.
  void RestRecover();
  // The running timed cursor action: a step, or its end once its duration has passed; the
  // recovery action (cursor kind 60) refills the pools while it lasts.
  void TimedActionStep();
  void MeditationRecover(std::uint32_t startTick, std::uint16_t durationMs);
  // The duration of the timed action of a cursor kind.
  static std::uint32_t TimedActionDuration(std::int32_t cursorKind);
  // The light buffer of the frame (800 x 600 or taller, else GameError): neutral in the scenes
  // that are never darkened, otherwise LightLevel, dithered while the own character is fainted.
  void FillLightBuffer(Tqe_PlainPic& buffer, std::uint16_t faintValue) const;
  // That buffer's fill, which DrawLight leaves out while the picture still holds it.
  LightFill LightBufferFill(std::uint16_t faintValue) const;

  // Random numbers of the scene, uniform over 0..n-1 (n >= 1): a seeded engine unless a source
  // is set; tests set a fixed one. The default source outlives the scene controllers (each scene
  // change makes a new one), so that a scripted run draws the same numbers on every run.
  using RandomSource = std::function<std::uint32_t(std::uint32_t n)>;
  void SetRandomSource(RandomSource source) { random_ = std::move(source); }
  static void SetDefaultRandomSource(RandomSource source);
  std::uint32_t Random(std::uint32_t n);

  // Map tables.
  static std::uint8_t SceneKindOfMap(std::uint16_t mapId);
  // The kind a map is rebuilt as after a battle: the ship's scenes and the race and falling
  // maps' exceptions do not apply.
  static std::uint8_t SceneKindAfterBattle(std::uint16_t mapId);
  static std::int32_t RegionGroup(std::int32_t mapId);
  static bool SameRegion(std::int32_t a, std::int32_t b) { return RegionGroup(a) == RegionGroup(b); }
  // The background-music kind (1..4) of the own man's current map.
  std::int32_t MusicKind() const;

  std::uint8_t FightRequested = 0;
  std::uint8_t SendChangeScene = 0;
  // Set when the own character accepts a joint-art invitation and its battle is requested.
  std::uint8_t JointArtBattle = 0;
  // Cleared by the server when a self-made art's creation ends.
  std::uint8_t SelfMadeArtFlag = 0;
  std::uint32_t FightRequestTime = 0;
  std::uint32_t StepEdgeTick = 0;
  std::uint32_t ClockBaseTick = 0;
  std::int32_t MiniGameId = 0;
  std::uint16_t MapId = 0;
  std::uint8_t SceChanging = 0;
  std::uint16_t ChangeMap = 0;
  std::uint16_t ChangeX = 0;
  std::uint16_t ChangeY = 0;
  std::uint8_t ChangeDir = 0;
  std::uint32_t ChangeTime = 0;
  std::uint32_t SceChangingTick = 0;
  std::uint32_t MiniGameStamp = 0;
  std::uint8_t SceneKind = kSceneTileMap;
  std::int32_t DiceKind = 0;
  std::int32_t PlayedMusicKind = 0;
  std::int32_t CoordOffsetX = 0;
  std::int32_t CoordOffsetY = 0;
  std::uint32_t LightLevel = 0;
  std::uint8_t ThunderOn = 0;
  std::uint32_t ThunderTick = 0;  // 0 = no storm running
  std::int32_t ThunderSteps = 0;
  std::uint32_t LightTint = 0;
  std::uint16_t GameYear = 0;
  std::uint8_t GameMonth = 0;
  std::uint8_t GameDay = 0;
  std::uint8_t DoubleHour = 0;
  std::uint8_t DoubleHourStep = 0;
  std::uint32_t RestTick = 0;
  std::uint32_t TimedActionTick = 0;
  std::uint8_t TimedActionOn = 0;
  Bytes PendingPlayerName;
  std::uint8_t ExpelListRequested = 0;
  // Set by a start-battle request of the test menu; the sect-territory check rests while it is.
  std::uint8_t StartRequested = 0;
  std::uint8_t BattleWeather = 0;
  // The second weather flag of the battleground's lightning skill, with when it was set.
  std::uint8_t SecondWeather = 0;
  std::uint32_t SecondWeatherMs = 0;
  std::uint8_t InHomeLot = 0;
  std::uint8_t InMultiFloorHome = 0;
  std::uint32_t PetActionTick = 0;
  std::int32_t TracedX = 0;
  std::int32_t TracedY = 0;
  std::uint16_t TracedMap = 0;
  std::uint32_t TracedTick = 0;
  std::uint8_t SavedSceneKind = 0;
  std::uint32_t LastTileMapId = 0;
  std::array<HeroRolePick, 11> HeroRolePicks{};         // numbered 1..10
  std::array<HeroRoleFighter, 81> HeroRoleFighters{};   // numbered 1..80
  std::vector<std::int32_t> RoomPlayers;
  std::uint8_t RoomTable = 0;
  std::uint8_t RoomMoveMinutes = 0;
  std::uint8_t RoomStakeKind = 0;
  std::uint8_t SharkBetKind = 0;
  std::int32_t SharkBetAmount = 0;
  std::uint8_t WeatherEnabled = 0;
  std::uint8_t ScriptedBattle = 0;

 private:
  // The kinds the scene carries out itself; true while the effect waits.
  bool RunBuiltInEffect(TVex_Effect& effect, const EventActor& actor);
  void ShowQuestion(const TVex_Effect& effect, const Tqe_NPC& npc);
  void RunPortal(const TVex_Effect& effect);
  bool RunScriptedBattle(const TVex_Effect& effect, const EventActor& actor);
  void DrawLight() const;
  // The tick's step of the map kinds: managers, camera, hot-spot cursor and touch events.
  void MapSceneStep();
  // The held tool's cursor (kind 20) lights up (kind 21) over a work place the tool fits.
  void ToolCursorStep();
  // The rest of the tick's step in a mini-game: the furnace and the advanced skills, and the
  // automatic work with its tool cursor while the cursor's activity is the work's.
  void MiniGameSideStep();
  // The map view's frame, ended by a fault without ending the frame loop.
  void DrawMapView();
  // The tile map entered; `withShip` for a scene change, which brings a ship the own character
  // is aboard along.
  void EnterTileMap(std::uint16_t mapId, bool withShip);
  void EnterPictureMap(std::uint16_t mapId);
  // Scene kinds 6 and 8 through their renderers: set up, the own man moved off a blocked cell,
  // the view sized and centred; the house interior with its floor's furniture and objects first.
  void EnterFloorScene(std::uint8_t kind, std::uint16_t mapId);
  void PlaceOnFloorScene(std::uint8_t kind);
  void EnterHouseInterior(std::uint16_t mapId);
  // The own man moved off a blocked arrival: placed there and the server told.
  void ReportMove(std::int32_t x, std::int32_t y);

  bool worldBuilt_ = false;
  RandomSource random_;
};

// The parts of a zone battle's obstacle file (records of part, column, row and a spare byte; a
// part of 0 is an empty record), in file order; bytes past the file's 12,000 are not read.
std::vector<Tqe_SceneCtrl::HallPart> ReadObstacleParts(std::string_view bytes);

// The one scene controller: exists while the world stage is current.
Tqe_SceneCtrl* SceneCtrl();
Tqe_SceneCtrl& CreateSceneCtrl();
// Frees the world first when it is still built, then what the controller made.
void DestroySceneCtrl();

// The map view's links to the scene controller (its kind and map, the managers' drawables);
// removed again with false.
void InstallSceneViewLinks(bool on);

// What the scene change tells the screens above the world: the control bar's map-name text.
struct SceneHooks {
  std::function<void(std::string_view name)> setMapName;
  // The battle-mode controller leaves its battle; the own horse is mounted again after one.
  std::function<void()> closeBattle;
  std::function<void()> remountHorse;
  // The home object-state list of the last home message.
  std::function<std::vector<std::int32_t>()> homeObjectStates;
  // The home handle's in-lot flag (entering a lot closes its attribute window).
  std::function<void(bool inLot)> setHomeLot;
  // The own character's 13 race pictures, loaded when not loaded yet.
  std::function<void()> loadRacePictures;
  // The organisation-hall (kind 6) and home (kind 8) renderers: set up for the map, a blocked
  // pixel point, the scene's pixel size.
  std::function<void(std::uint8_t kind, std::uint16_t mapId)> setupFloorScene;
  std::function<bool(std::uint8_t kind, std::int32_t x, std::int32_t y)> floorSceneBlocked;
  std::function<std::pair<std::int32_t, std::int32_t>(std::uint8_t kind)> floorSceneSize;
  // The organisation hall's objects laid out for a battle on the zone map: the floor cleared,
  // each part placed at its cell, the fixed structures added and the blocking rebuilt.
  std::function<void(std::uint16_t mapId, const std::vector<Tqe_SceneCtrl::HallPart>& parts)> layOutHallFloor;
  // A house interior: the category of the lot's house (SelectHouseOfScene); the floor's furniture
  // selected, cleared and placed; after the set-up, the floor count and house state stored and
  // the blocking rebuilt.
  std::function<std::uint8_t()> selectHouseOfScene;
  std::function<void(std::int32_t floorIndex)> placeFloorFurniture;
  std::function<void(std::uint8_t houseState)> finishHouseInterior;
  // The command bar's disguise appearance for the own character, 0 for none.
  std::function<std::int32_t()> disguiseLook;
  // The new map's weather, unless a battle set it (the weather manager's steps).
  std::function<void(std::uint16_t mapId)> updateSceneWeather;
  // The steps of the scene tick whose owners lie above the scene. Each may be empty.
  std::function<void()> updateManagers;     // the population and feature managers of the map kinds
  std::function<void()> drillRepeat;        // the drill window's press while the drill runs
  std::function<void()> workSteps;          // work area, farm crops and tool cursor of the map kinds
  std::function<void()> clearHomeHighlight; // the home handler's highlight request, set again while drawing
  // The parcels' sold markers, signs and house label after the overlays.
  std::function<void()> drawHomeMarks;
  // The ships' camera point instead of the own man's (x, y in, the point out); false while the
  // ship-control window holds the camera still.
  std::function<bool(std::int32_t& x, std::int32_t& y)> shipCamera;
  // The sea scene's vessels into the frame's depth list (view origin), and one drawn (the
  // list's `Obj` and `Tag` of a DrawKind::Boat item).
  std::function<void(std::int32_t originX, std::int32_t originY)> collectVessels;
  std::function<void(const void* vessel, std::int32_t tag, std::int32_t originX, std::int32_t originY)> drawVessel;
  // After the overlays: the sea's blasts and the vessels' names.
  std::function<void(std::int32_t originX, std::int32_t originY)> drawVesselOverlays;
  std::function<bool()> battleRunning;      // the battle engine has a current battle
  // The current battle's kind byte and battle map id; none while no battle exists.
  std::function<std::optional<std::pair<std::uint8_t, std::int32_t>>()> runningBattle;
  // The shipbuilding scene's object exists.
  std::function<bool()> shipBuildingExists;
  // A tile-map arrival aboard a ship (the own character's boat id is not 0): the own ship put at
  // the own man's point (x, y) while it is at sea, and, for a crew member (`crew`: the boat id is
  // not the own man's), the camera point moved to the own ship's.
  std::function<void(bool crew, std::int32_t& x, std::int32_t& y)> arriveAboard;
  std::function<bool()> battleUpdate;       // the battle scene's step; true when the battle is over
  std::function<void()> drawBattleFrame;    // the battle scene's layers, under the windows
  std::function<void()> miniGameTick;       // scene kind 3
  // Scene kind 3 besides the game: the alchemy furnace's step, and the advanced life skills' while
  // the cursor's activity is theirs (3).
  std::function<void()> miniGameSideSteps;
  // The flying arrows and the moving trap stepped and drawn over the map (before the light),
  // each freed once it is over.
  std::function<void(std::int32_t originX, std::int32_t originY)> drawSceneVolleys;
  std::function<void(std::uint8_t kind)> editorStep;  // scene kinds 5, 7, 9 and 11
  std::function<void(std::uint8_t kind)> editorDraw;  // the same scenes' frame drawing
  // The organisation zone holders (slots 1..8) and the own player's organisation id.
  std::function<std::uint16_t(std::int32_t slot)> zoneHolder;
  std::function<std::uint16_t()> ownOrganisation;
  // The battle engine's field settings for a battle against the NPC of the id; the battle
  // number the request carries (on a tile map the background of the own position).
  std::function<std::int32_t(std::uint32_t npcId)> setBattleGround;
  // A party led by the own man follows its leader's repeated scene-change request.
  std::function<void(bool inRegion, std::uint16_t map, std::uint16_t x, std::uint16_t y, std::uint8_t direction)>
      partySceneChange;
  // The placed objects (campfires...) into the frame's depth list, and one drawn (a
  // DrawKind::ItemNpc item's `Obj`).
  std::function<void(Tqe_MapCtrl& view)> collectItemNpcs;
  std::function<void(const void* item, std::int32_t originX, std::int32_t originY)> drawItemNpc;
  // After the overlays: the placed objects' overlays of the frame's list and the hovered one's label.
  std::function<void(Tqe_MapCtrl& view)> drawItemNpcOverlays;
  // A wish lantern of the frame's list drawn (a DrawKind::WishLight item's `Obj`).
  std::function<void(const void* lantern, std::int32_t originX, std::int32_t originY)> drawWishLight;
  // The carts and ferries within the view into the frame's depth list, and one drawn (a
  // DrawKind::Cart item's `Obj`).
  std::function<void(std::int32_t originX, std::int32_t originY)> collectCarts;
  std::function<void(const void* cart, std::int32_t originX, std::int32_t originY)> drawCart;
  // A riddle lantern of the frame's list drawn (a DrawKind::RiddleLantern item's `Obj`).
  std::function<void(const void* lantern, std::int32_t originX, std::int32_t originY)> drawRiddleLantern;
  // The items thrown out over the map: those in the view into the frame's depth list, one drawn
  // (a DrawKind::GushItem item's `Obj`), and their flight's step after the frame's drawing.
  std::function<void(Tqe_MapCtrl& view)> collectGushItems;
  std::function<void(const void* item, std::int32_t originX, std::int32_t originY)> drawGushItem;
  std::function<void()> updateGushItems;
};

// The house interior's object set and state by the lot's house category and the map id; the
// floor of a house-interior map.
std::uint8_t HouseStateOfCategory(std::uint8_t category);
std::int32_t HouseObjectSet(std::uint8_t category, std::uint16_t mapId);
std::int32_t HouseFloorIndex(std::uint16_t mapId);
SceneHooks& SceneHookSet();
void ResetSceneHooks();

}  // namespace xv
