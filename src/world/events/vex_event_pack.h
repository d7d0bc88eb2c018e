// TVex_EventPack: the loaded event, condition and effect tables of the current map, the event
// texts, the figure tables of its NPCs and monsters, and the firing of objects and events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/kept_memory.h"
#include "world/events/vex_event_records.h"

namespace xv {

class Tqe_MrgFile;
class TVex_objArray;
class TVex_Check;

// Slots and table sizes of the scripted layer.
inline constexpr std::int32_t kMaxEvents = 2048;
inline constexpr std::int32_t kMaxConditions = 2048;
inline constexpr std::int32_t kMaxEffects = 3200;
inline constexpr std::int32_t kMaxSceneObjects = 3200;
inline constexpr std::int32_t kMaxNpcEntries = 801;
inline constexpr std::int32_t kMaxMonsterEntries = 501;

// The entry name of a scene number: decimal, left-padded with "0" to four characters.
std::string SceneEntryName(std::int32_t sceneNumber);

// One table of event texts: 10-byte index records and the unpacked text block.
struct EventTextTable {
  struct Record {
    std::int32_t Id = 0;
    std::uint16_t Length = 0;
    std::int32_t Offset = 0;
    // The record points outside the block: its id has no text.
    bool Outside = false;
  };
  std::vector<Record> Index;
  Bytes Block;

  // The table of a text entry (unpacked size, packed size, count, index, gzip stream); a short
  // or damaged entry gives nullopt. A record pointing outside the block costs only its own id.
  static std::optional<EventTextTable> Read(std::string_view entry);
  std::size_t OutsideCount() const;
  const Record* Find(std::int32_t id) const;
};

// What the scene controller answers the pack while it exists; the pack's firing asks it.
class EventSceneLink {
 public:
  virtual ~EventSceneLink() = default;
  // A scene change is under way; a scene-change request waits for the server.
  virtual bool SceneChanging() const = 0;
  virtual bool SceneChangeSent() const = 0;
  virtual std::int32_t EffectCount() const = 0;
  // A new, empty entry at the tail of the effect queue for the actor.
  virtual TVex_Effect& AddEffect(const EventActor& actor) = 0;
};
void SetEventSceneLink(EventSceneLink* link);
EventSceneLink* GetEventSceneLink();

// What the pack reads of other features; an empty port answers "none".
struct EventPackPorts {
  // A battle may not start for want of memory.
  std::function<bool()> memoryNotEnough;
  // Pets: the current pet's kind (0 none), the pet counts, a current-pet value compared (ops 1..4).
  std::function<std::int32_t()> curPetKind;
  std::function<std::int32_t()> petCount;
  std::function<std::int32_t(std::int32_t kind)> petCountOfKind;
  std::function<bool(std::uint16_t code, int op, std::int32_t value)> compareCurPetValue;
  // The own character's ship flag (set by the ship messages).
  std::function<bool()> shipFlag;
  // The faction manager's seats.
  std::function<bool(std::uint16_t faction, std::uint32_t id)> isFactionHead;
  std::function<bool(std::uint16_t faction, std::uint32_t id, std::int32_t seat)> isHeadOfFaction;
  // All 18 flags of the control bar's flag row are set.
  std::function<bool()> controlBarFlagsSet;
  // The own state entries: full (50), or one of the listed reward entries with 300 or more.
  std::function<bool()> stateEntriesFull;
  std::function<bool()> hasRewardStateEntry;
  std::function<std::int32_t(std::int32_t group, std::int32_t slot)> practiceSkillLevel;
  // The advanced-skill holder's active-item value.
  std::function<std::int32_t()> highLevelSkillItem;
  // The ship gate of encounters when the own character sails its own ship: nullopt when he does
  // not; else whether the ship's distance and kind let the roll go on (its counter reset then).
  std::function<std::optional<bool>()> shipEncounterGate;
  std::function<bool()> ownHasHorse;
  // The 32-bit encounter value of the item that the own character's active encounter item names.
  std::function<std::int32_t(std::uint16_t itemId)> encounterItemValue;
  // The own character is on board a ship (sea maps 9800..9899).
  std::function<bool()> onBoardShip;
  // The message window: a notice line, and whether that very text is already one of its lines.
  std::function<void(std::string_view text)> addNoteLine;
  std::function<bool(std::string_view text)> noticeShown;
  // The NPC manager makes the NPC of a figure-table entry that the server added.
  std::function<void(std::int32_t entry)> npcAdded;
  // The own character performs a martial-art movement effect.
  std::function<bool()> ownMovementArt;
  // Home maps: the hovered portal's target told to the housing controller, and whether a single
  // house's map exists.
  std::function<void(std::int32_t target)> setHoveredPortal;
  std::function<bool(std::int32_t target)> hasHouseMap;
};
EventPackPorts& EventPackPortSet();
void ResetEventPackPorts();

class TVex_EventPack {
 public:
  // Builds the tables and opens the event and text archives; loads both text tables.
  explicit TVex_EventPack(TVex_objArray& objects);
  ~TVex_EventPack();
  TVex_EventPack(const TVex_EventPack&) = delete;
  TVex_EventPack& operator=(const TVex_EventPack&) = delete;

  // --- loading ---
  // The events, conditions and effects of the entry, then the figure tables.
  void LoadSceneEvents(const std::string& entryName);
  // The events entry's bytes (unpacked) read into the tables; false (tables cleared) when the
  // entry is damaged. Used by the loader and the fuzz targets.
  bool ReadEventsBlock(std::string_view block);
  void ClearTables();
  // The text tables from entries' bytes (tests and the loader).
  void SetTextTables(std::optional<EventTextTable> text2, std::optional<EventTextTable> text);
  // The unscrambled text of the id: "Text2" first, then "Text"; an unknown id leaves `text`.
  void EventText(std::int32_t id, Bytes& text) const;

  std::int32_t EventCount = 0;
  std::int32_t ConditionCount = 0;
  std::int32_t EffectCount = 0;
  KeptVector<TVex_Event> Events;          // kMaxEvents slots
  KeptVector<TVex_Condition> Conditions;  // kMaxConditions slots
  KeptVector<TVex_Effect> Effects;        // kMaxEffects slots
  EventTextTable Text2;
  EventTextTable Text;
  bool PictureScene = false;
  TVex_Effect ScratchEffect;
  TVex_Effect ChoiceEffect;
  TVex_Condition CurrentCondition;

  // The effect of a checked index, else null.
  const TVex_Effect* EffectAt(std::int32_t index) const;
  // The TargetMap of the event's first effect when that has kind 3, else 0.
  std::int32_t SceneTarget(std::int32_t eventIndex) const;

  // --- figure tables ---
  void BuildFigureTables();
  bool AddFigureEntry(std::int32_t slot);
  KeptVector<TVex_FigureEntry> NpcTable;      // kMaxNpcEntries entries
  std::int32_t NpcCount = 0;
  KeptVector<TVex_FigureEntry> MonsterTable;  // kMaxMonsterEntries entries
  std::int32_t MonsterCount = 0;

  // --- scene objects in use ---
  // 1 when the mouse point lies on a trigger zone over free ground, else -1; the slots hit at
  // the own position, in slot order.
  std::int32_t ProbeObjects(std::int32_t ox, std::int32_t oy, std::int32_t mx, std::int32_t my,
                            std::vector<std::int32_t>& objectsUnderOwn) const;
  bool SlotRequirementsMet(std::int32_t slot) const;
  // Message 185 with its sub-code; only 41 adds an NPC. A short or bad body raises RangeError.
  void HandleServerObject(std::uint8_t subCode, std::string_view body);
  void AddServerObject();
  TVex_Object ServerObject;

  // --- condition checks ---
  bool CheckConditions(const TVex_Event& event);

  // --- firing ---
  bool Happen(std::int32_t slot, const EventActor& obj);
  bool Happen1(std::int32_t eventIndex, const EventActor& actor);
  bool RunEvent(std::int32_t eventIndex, const EventActor& actor);
  // The staff's test firing: the event fires as Happen1 fires it but without its conditions,
  // keeping the last firing's server decision and leaving `Ran` alone; a bad index does nothing.
  bool DebugFireEvent(std::int32_t eventIndex, const EventActor& actor);
  void RunWarResult(std::int32_t won, std::int32_t effectIndex);
  // The indices the server granted: `count` words, low byte first.
  void SetGrantedEffects(std::int32_t count, std::string_view words);
  void ClearWaitResult();
  void SetActor(const EventActor* actor);
  // The next events of the object being fired, after the server refused one; true when one of
  // them ran or was sent.
  bool TryRemainingObjectEvents();
  // Once per frame: a reply flag older than 3000 ms lapses, and with it the wait for the reply.
  void ExpireReply(std::uint32_t now);
  // A scene change forgets the request in flight.
  void ForgetRequest();

  static constexpr std::uint32_t kReplyWaitMs = 3000;
  bool Waiting = false;
  bool ReplyPending = false;
  std::uint32_t ReplyTick = 0;
  bool FWaitResult = false;
  // While set, the scene objects' events do not fire (a random draw is awaited).
  bool FWaitRandom = false;
  std::int32_t BattleWinEvent = -1;
  std::int32_t BattleLoseEvent = -1;
  bool CloseFight = false;
  bool HasConditions = false;
  bool Ran = false;
  bool MonsterFired = false;
  std::vector<std::int32_t> PendingConditions;
  std::vector<std::int32_t> PendingEffects;
  std::vector<std::int32_t> ObjectEvents;
  std::int32_t ObjectEventPos = 0;
  EventActor Actor;
  // The running total that message 0x6B carries; nothing sets it yet.
  std::int32_t EventValue = 0;

  // Random numbers 0..n-1 of the encounter rolls: a seeded engine unless a source is set.
  using RandomSource = std::function<std::uint32_t(std::uint32_t n)>;
  void SetRandomSource(RandomSource source) { random_ = std::move(source); }
  std::uint32_t Random(std::uint32_t n);

 private:
  bool FireEncounter(std::int32_t slot, const EventActor& obj);
  bool FireObject(std::int32_t slot, const EventActor& actor);
  // Happen1's steps 3 to 7; `logged` for Happen1's log lines, `merchantCheck` for RunEvent's.
  bool FireEvent(std::int32_t eventIndex, const EventActor& actor, bool fromRunEvent);
  void WriteFigureEntry(TVex_FigureEntry& entry, const TVex_Object& object, bool npc) const;
  void Log(const std::string& text) const;
  std::string Account() const;

  TVex_objArray& objects_;
  std::unique_ptr<Tqe_MrgFile> events3_;
  std::unique_ptr<Tqe_MrgFile> events2_;
  std::unique_ptr<TVex_Check> check_;
  RandomSource random_;
  // The own man standing on an object touches it every frame: its lines are logged once a second.
  std::int32_t touchLogSlot_ = -1;
  std::uint32_t touchLogTick_ = 0;
  bool touchLogQuiet_ = false;
};

// The world's event pack (that of the scene objects), none while they do not exist.
TVex_EventPack* EventPack();

}  // namespace xv
