// Tqe_NPC and Tqe_NPCManager: the non-player characters of the current map, made from the
// scene's placement records when a map is entered. They stand, patrol or wander, say bubble
// texts and cycle shout lines; which are shown follows the visibility rules (the game clock,
// events, editions, the server's flags). An NPC becomes the window manager's hit object while the
// mouse is over its name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/npc_table.h"
#include "ui/hit_object.h"

namespace xv {

// One placement record of the scene's event pack: where an NPC of the map stands and how it
// moves. Cells become pixels by the scene kind's cell size.
struct NpcPlacement {
  std::uint16_t Number = 0;
  std::uint16_t Id = 0;
  Bytes Name;
  std::int32_t CellX = 0;
  std::int32_t CellY = 0;
  std::uint8_t Facing = 4;
  std::uint8_t MotionKind = 0;
  std::int32_t PatrolCellX = 0;
  std::int32_t PatrolCellY = 0;
  std::array<std::uint8_t, 5> WindowStart{};
  std::array<std::uint8_t, 5> WindowEnd{};
  std::int32_t ShoutTextId = 0;
};

// A roaming NPC's place as the server announced it.
struct NpcRoamingRecord {
  std::uint16_t Id = 0;
  std::int32_t MapId = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

class Tqe_NPC;

// The spots 1..24 of the wandering event NPC 60375 (map, x, y), in search order.
struct NpcMapPoint {
  std::int32_t map, x, y;
};
const std::array<NpcMapPoint, 24>& WanderingNpcSpots();
inline constexpr std::uint16_t kWanderingNpcId = 60375;

// What the NPCs ask of the layers around them; unset hooks answer none, 0 or false.
struct NpcHooks {
  // The scene's placement records: how many the map has, and the record of an entry of the
  // scene's table (none outside it; server-placed NPCs take entries beyond the map's count);
  // and the scene's event texts (the shout lines).
  std::function<std::int32_t()> placementCount;
  std::function<std::optional<NpcPlacement>(std::int32_t entry)> placement;
  std::function<Bytes(std::int32_t textId)> eventText;
  // The control bar: the event running flag, the event city (1..4), the event map, the gate
  // statue byte of map 2806 (1..7), the counters 1..24 of the counter NPCs and its event display
  // mode 2 in the event's city.
  std::function<bool()> eventRunning;
  std::function<std::int32_t()> eventCity;
  std::function<std::int32_t()> eventMapId;
  std::function<std::int32_t()> gateByte;
  std::function<std::int32_t(int slot)> counter;
  std::function<bool()> eventHidesNpcs;
  // The command menu's show flags of NPCs 38414, 60913, 60916, 60935, 60967 and 60983.
  std::function<bool(std::uint16_t npcId)> commandMenuShows;
  // The player table's NPC flags 1..6 and its 21 roaming records.
  std::function<bool(int flag)> playerNpcFlag;
  std::function<NpcRoamingRecord(int record)> roamingRecord;
  // The main window's edition flag of the fourth edition (where the match-game NPCs take
  // their names).
  std::function<bool()> fourthEdition;
  // The control bar's event flags 1..8 of the event NPCs of maps 17216..17235, its test of the
  // city event of kind four, and its search for the event NPCs of a kind (1 or 2).
  std::function<bool(int slot)> eventFlag;
  std::function<bool()> isEventFourMap;
  std::function<void(int kind)> locateEventNpcs;
  // The control bar's kind of the running city event (3: the golden pigs' hunt), 0 for none.
  std::function<std::uint8_t()> eventKind;
  // The stage (0..5) of the holy beast the sea headquarters feeds: its NPC's look on map 2885.
  std::function<std::uint8_t()> beastStage;
  // The stage controller's holding kind (1 or 2, else none) of the gates 1..3 of map 2800.
  std::function<std::uint8_t(int gate)> gateState;
  // The text the stage controller shows under the rank of gate statue 1..3 (its holder).
  std::function<Bytes(int gate)> gateOwnerText;
  // The union rank record: its rank, and where it keeps the union flag's place and figure; the
  // label of the union's statue (the organisation's name, "-" and the holder's), empty while the
  // record names no organisation or holder.
  std::function<std::uint8_t()> unionRank;
  std::function<Bytes()> unionStatueLabel;
  std::function<void(std::int32_t x, std::int32_t y, std::uint16_t figure)> keepUnionFlag;
  // The picture scene told a flag NPC's figure and position.
  std::function<void(std::uint16_t figure, std::int32_t x, std::int32_t y)> showSceneFigure;
  // The debug display (ids beside the names).
  std::function<bool()> debugView;
  // A random value 0..n-1 (wander targets and pauses).
  std::function<std::int32_t(std::int32_t n)> random;
  // What a click on an NPC reaches above the characters: the own role's cart (0 none) and its
  // dungeon-message block; the special actions of NPCs whose windows lie above (true ends the
  // click); the NPC's scene events fired with it as the source (its talk); the battle against it
  // (the field settings and the start request); the recipe window filled for an NPC id and
  // queued to be shown; the shared choice list of a kind; last, the question window of a title
  // statue.
  std::function<std::uint16_t()> ownCartId;
  std::function<bool()> dungeonMessagesBlocked;
  std::function<bool(Tqe_NPC& npc)> specialAction;
  std::function<void(Tqe_NPC& npc)> talk;
  std::function<void(Tqe_NPC& npc)> startBattle;
  std::function<void(std::uint16_t npcId)> openRecipes;
  std::function<void(std::uint8_t kind)> openChoiceList;
  std::function<void(Tqe_NPC& npc)> statueClicked;
  // The battle menus' talk menu, told of every NPC click that passes the cart and time tests.
  std::function<void(std::uint16_t npcId)> openBattleMenu;
  // Map 8000's match envoy and exchanger: the slot machine's prize choice (made when missing,
  // then its prize lists shown), and the exchange's confirmation (the option pop-up of 2 lines,
  // kind 251, left alone while a pop-up is open).
  std::function<void()> openSlotPrizeChoice;
  std::function<void()> openExchangeConfirmation;
  // A town event NPC (60028..60063) clicked in its event town: its report and its battle, as the
  // control bar's event and the own character's tokens allow.
  std::function<void(Tqe_NPC& npc)> eventNpcClicked;
  // An NPC of the fourth town event (55001..55004) clicked while it runs on the own map: the
  // control bar keeps its request for NPC service 223.
  std::function<void(const Tqe_NPC& npc)> eventFourNpcClicked;
};
NpcHooks& TheNpcHooks();
void ResetNpcHooks();

// While the city event of kind four runs on its maps, NPCs and hunters wear one of four event
// looks, except the four guards (55001..55004) and those showing a flag figure (41xxx).
bool TakesEventDisguise(std::uint16_t kind, std::int32_t look);
// One of the four event looks, 10664..10667, by the NPCs' random source.
std::uint16_t NewEventDisguise();
// A value 0..n-1 of the NPCs' random source (0 for n of 0 or less).
std::int32_t NpcRandom(std::int32_t n);
// The event NPCs the control bar shuffles: kind 1 NPC 41231, kind 2 NPCs 41073 and 41074.
bool IsShuffledEventNpc(int kind, std::uint16_t id);

class Tqe_NPC : public HitObject {
 public:
  static constexpr std::size_t kNameRoom = 20;
  static constexpr int kShoutLines = 10;

  Tqe_NPC();
  ~Tqe_NPC() override = default;

  // A left click on the NPC: throttled, the special actions of some NPCs, then by the cursor:
  // its talk, a battle against it, or its recipes.
  void DoSelect();
  static constexpr std::uint32_t qe_NPCGap = 800;

  // The NPC table's row of the id copied as the NPC's kind data (none: an empty row).
  void LoadKind(std::uint16_t id);
  // One frame: walking, frames, the bubble's end and the shout line's turn.
  void Update(std::int32_t& shoutIndex);
  // The next walk target by motion kind (patrol: home or patrol point; wander: a point around
  // home within the kind's radius).
  void ChooseDestination();
  // The holy beast's NPC wears the look of the beast's stage.
  void TakeBeastFigure();
  void Stop();
  // The facing 0..7 from (x, y) toward (tx, ty); the same point gives 4.
  static std::uint8_t FacingToward(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty);
  void Say(std::string_view text, std::int32_t cameraX);
  // visible := flag, then the hiding of map 8000.
  void SetActive(std::uint8_t flag);
  // Moved to stand and belong at a point; a walk it was on ends there.
  void PlaceAt(std::int32_t x, std::int32_t y);

  // Drawing (camera origin): the figure from the draw list, then the text layers.
  void DrawAt(std::int32_t cameraX, std::int32_t cameraY);
  void DrawName(std::int32_t cameraX, std::int32_t cameraY);
  void DrawBubble(std::int32_t cameraX, std::int32_t cameraY);
  void DrawShout(std::int32_t cameraX, std::int32_t cameraY);
  // White above 350, cyan below -350, else yellow, by the kind's good-and-evil value.
  std::int32_t NameColour() const;

  // The visibility rules: all of them (creation, a new clock, on demand); the special rule of
  // the id (true: hide); the hiding of map 8000; the counter slot of map 2885.
  void ApplyVisibilityRules();
  bool ApplySpecialRule(std::uint16_t id);
  void ApplyMap8000Hiding();
  void FindCounterSlot(std::int32_t x, std::int32_t y, std::uint16_t id);
  // The double-hour lies inside the NPC's window (start and end double-hours).
  bool InWindow(std::uint8_t doubleHour) const;
  // Shown (segment time and last stop now) or stopped and hidden.
  void ShowIf(bool shown);

  std::uint16_t Number = 0;
  std::uint16_t Id = 0;
  std::int32_t X = 0, Y = 0;
  std::uint8_t Facing = 4;
  std::uint8_t Visible = 1;
  std::uint8_t MotionKind = 0;
  std::int32_t HomeX = 0, HomeY = 0;
  std::int32_t PatrolX = 0, PatrolY = 0;
  std::array<std::uint8_t, 5> WindowStart{};
  std::array<std::uint8_t, 5> WindowEnd{};
  std::uint8_t MotionState = 0;
  std::int32_t BubbleDx = 0, BubbleDy = 0;
  std::uint8_t BubbleShown = 0;
  std::uint32_t BubbleTime = 0;
  Bytes BubbleText;
  std::int32_t DestX = 0, DestY = 0;
  std::int32_t Speed = 150;
  std::uint32_t SegmentTime = 0;
  std::uint32_t WalkFrameTime = 0;
  std::uint32_t LastStop = 0;
  std::int32_t WanderPause = 2600;
  std::uint32_t FSelectTime = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::uint8_t Frame = 0;
  std::uint8_t FrameCount = 8;
  std::uint16_t FrameInterval = 120;
  std::uint8_t CounterSlot = 0;
  std::uint8_t BattleFlag = 0;
  Bytes Name;
  NpcRecord Kind{};
  std::int32_t ShoutTextId = 0;
  Bytes ShoutText;
  std::uint32_t ShoutTime = 0;
  std::array<Bytes, kShoutLines> ShoutLines;
  std::uint16_t AlternativeFigure = 0;
};

class Tqe_NPCManager {
 public:
  static constexpr int kSlots = 3200;

  Tqe_NPCManager();
  ~Tqe_NPCManager();
  Tqe_NPCManager(const Tqe_NPCManager&) = delete;
  Tqe_NPCManager& operator=(const Tqe_NPCManager&) = delete;

  // The NPCs of every placement record of the current map (none on zone and home maps).
  void LoadFromScene();
  // The NPC of one placement record (a scene event's effect): no shout lines, no special changes.
  void AddFromSceneObject(int recordIndex);
  // A new NPC with its number, id and name (20 bytes at most) and its kind data; -1 when it is
  // skipped or the table is full.
  int AddNPC(std::uint16_t number, std::uint16_t id, std::string_view name);
  std::int32_t IdOfNumber(std::uint16_t number) const;
  Tqe_NPC* FindByNumber(std::uint16_t number) const;
  // The NPC of the last used slot moves into the slot; the NPC taken out is freed (telling the
  // window manager, which may hold it as the hit object).
  void RemoveAt(int slot);
  void Clear();
  // Every NPC's frame (nothing on zone and home maps); a failing NPC does not stop the others.
  void Tick();
  // The visible NPCs inside the view (tile maps and picture scenes) into the map view's list.
  // On map 2496 its hiding NPC (60457) follows `HidingTimer` as the collection passes it.
  void CollectVisible(std::int32_t cameraX, std::int32_t cameraY);
  // The time stamp of that NPC's hiding: set on entering map 2496, cleared on entering another.
  // A minute hidden from it (announced as he vanishes), then shown until three seconds have
  // passed, when a new minute starts.
  std::uint32_t HidingTimer = 0;

  // The visibility rules for every NPC; the clock's changes.
  void ApplyVisibilityAll();
  void OnDoubleHourChanged(std::uint8_t doubleHour);
  void OnEighthChanged();
  bool IsSkipped(std::uint16_t number, std::uint16_t id) const;

  // Look-ups by id: the n-th NPC (1 or more) of the id, the first of the id and number (-1: any
  // number), the first of the id at a home point.
  int NthOfId(std::uint16_t id, int n) const;
  int IndexOfIdNumber(std::uint16_t id, std::int32_t number) const;
  int IndexOfIdAtHome(std::uint16_t id, std::int32_t homeX, std::int32_t homeY) const;
  // Mode 1 clones the first NPC of the id to (x, y); mode 2 removes the one whose home is there.
  void CloneOrRemove(std::uint16_t id, std::int32_t x, std::int32_t y, int mode);
  // The flag NPCs' figures from the resource zones' states (1..3 of zones 1..3) and the union.
  void ApplyZoneFlagFigures(const std::array<std::uint8_t, 3>& zoneStates);
  void ApplyUnionFlagFigure(std::uint8_t unionState, std::uint16_t& storedFigure);

  Tqe_NPC* NpcAt(int slot) const;
  int Count() const { return count_; }
  int UsedSlots() const { return used_; }

  std::int32_t CloneCount = 0;
  std::int32_t ShoutIndex = 0;
  // The switch that hides NPCs 41000..41999 (the game-master panel) and the character code's
  // byte.
  std::uint8_t HideGmNpcs = 0;
  std::uint8_t CharacterSwitch = 0;
  std::array<std::int32_t, 8> EventNpcIds{};
  // The clock the NPCs were last shown for; 0xFF until the clock has told them.
  std::uint8_t ShownDoubleHour = 0xFF;
  // The last refused click that was logged (refusals are logged at most once a second).
  std::uint8_t RefusalLogged = 0;
  std::uint32_t RefusalLogTick = 0;
  std::uint8_t ShownStep = 0xFF;

 private:
  void PlaceFromRecord(Tqe_NPC& npc, const NpcPlacement& record, std::int32_t cell);
  void FollowHidingTimer(Tqe_NPC& npc);
  // The map's special changes of a loaded NPC: edition names, event slots, flag figures and
  // the city event's disguises.
  void ApplyLoadRules(Tqe_NPC& npc, std::int32_t ownMap);

  std::vector<std::unique_ptr<Tqe_NPC>> slots_;
  int count_ = 0;
  int used_ = 0;
};

}  // namespace xv
