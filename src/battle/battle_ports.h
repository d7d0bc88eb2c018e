// What the battle layer reaches outside itself while it enters and leaves a battle: windows,
// other subsystems, the scene, the own character, music. The program fills these at
// start-up (ConnectBattleLayer); a port left empty does nothing or answers "no"; tests fill
// them with recording fakes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// The windows TGU::CloseWindowsForBattle closes, in its order.
enum class BattleWindowStep : std::uint8_t {
  NoteFormMode2,      // the message window's mode-2 flag, when in mode 2
  TournamentWindows,  // the four tournament windows, queued to hide
  Bank,
  BankStorage,
  NpcShop,            // shop freed, its window freed and the modal state released, scene effect finished
  Crafting,           // crafting state and both choice windows, the cursor's hot-key slot refreshed
  BattlegroundStore,  // only on maps 17011..17090
};

// The battleground form's chosen skill (battle kind 19).
struct BattlegroundSkill {
  std::uint8_t state = 0;             // 2 while its cooldown may run
  std::uint32_t cooldownSeconds = 0;
  std::uint32_t stampMs = 0;          // frame clock of its last use
  std::uint8_t slotMode = 0;
  std::uint8_t kind = 0;
  std::uint8_t pendingSlot = 0;       // 0 none, else the slot's character
  std::uint16_t slotValue = 0;
};

// The battleground screen as battle kind 19's attack set-up and field presses see it.
struct BattlegroundView {
  std::uint8_t commandMode = 0;   // the camera: 0 move, 1 attack, 2 hold, 3 skill
  std::int32_t lockedHeroId = 0;  // the character whose hero the screen follows, 0 none
  std::uint8_t lockedHero = 0;    // that hero's number
  std::uint8_t heroReach = 0;     // the reach of that hero's plain attack
  std::uint8_t chosenSkill = 0;   // slot 1..5, 0 none
  std::int32_t skillId = 0;
  std::uint8_t skillAiming = 0, skillReach = 0;
  std::uint8_t skillArea = 0;     // the hero table's area around the aim, at the slot's level
  bool miniMapPending = false;    // an item waits for a press on the mini-map
};

// One placed object of the organisation hall, as the hall keeps it.
struct HallObjectRecord {
  std::uint16_t Kind = 0;
  std::uint16_t Code = 0;  // 0: an empty record
  std::uint16_t Row = 0, Col = 0;
  std::uint8_t Depth = 0;
  std::uint8_t State = 0;  // 2 destroyed
  std::int32_t Rows = 0, Cols = 0;
};

// One dressed figure: picture, the three dress values, where, which frame and facing, the
// style and the status-effect code; `shadow` draws only its shadow.
struct BattleFigureDraw {
  std::int32_t picture = 0;
  std::array<std::int32_t, 3> dress{};
  std::int32_t x = 0, y = 0, frame = 0, facing = 0;
  std::uint8_t style = 0, effect = 0;
  bool shadow = false;
};

// A talk line's speaker from the NPC table.
struct BattleTalker {
  std::uint16_t id = 0;
  std::string name;
  std::uint16_t portrait = 0, figure = 0;
};

// A character of the map as the battle's roster messages see it. Not found: the look and name
// of the character manager's first entry, with `found` false.
struct BattleCharacter {
  bool found = false;
  int index = -1;  // among the characters of the map
  std::uint8_t profession = 0, appearance = 0;
  std::string name;    // GBK
  std::string prefix;  // GBK, shown before the name while the connection's prefix flag is set
  std::int32_t maxHp = 0;
  std::uint16_t entryCode = 0;
  std::array<std::uint8_t, 7> battleFlags{};  // status entries 21..27
  bool hasHorse = false;
  std::string horseName;
  std::int32_t horseHp = 0;
  bool hasFollower = false;
  std::string followerName;  // the escort cart or mercenary
};

// A troop entry of the contest battles (kind 11: type; kind 13: type and grade).
struct BattleTroopEntry {
  std::uint8_t type = 0;
  std::uint8_t grade = 0;
};

// A component of the organisation hall's drawing: its point and the index of its object record.
struct HallComponent {
  std::int32_t X = 0, Y = 0;
  std::int32_t Record = 0;
};

// A scene object's state record of battle kind 8: the frame state and its two colour flags.
struct SceneObjectState {
  std::uint8_t State = 0;
  std::uint8_t Flag6 = 0, Flag8 = 0;
};

// How a character of the battle looks: its body kind and three looks as the map draws them (a
// robe worn over the own look reads 0xFFFE in the first).
struct BattleLook {
  std::uint8_t profession = 0;
  std::array<std::uint16_t, 3> looks{};
};

// The looks as a dressed figure's dress values: the robe mark becomes -2.
inline std::array<std::int32_t, 3> DressOf(const BattleLook& look) {
  constexpr std::uint16_t kRobeMark = 0xFFFE;
  return {look.looks[0] == kRobeMark ? -2 : look.looks[0], look.looks[1], look.looks[2]};
}

// The control bar's guarded cells: lists A..D of 15 (p, q, flag) triples, and for event 211400
// its mode, armed flag and start tick.
struct GuardedCellLists {
  struct Triple {
    std::uint8_t p = 0, q = 0, flag = 0;
  };
  std::array<std::array<Triple, 15>, 4> lists{};
  std::uint8_t mode = 0, armed = 0;
  std::uint32_t startMs = 0;
};

// The own character's vigour (精) and spirit (神) with their maximums.
struct BattleVigour {
  std::int32_t vigour = 0, maxVigour = 0, spirit = 0, maxSpirit = 0;
};

struct BattleFormationValues {
  std::array<std::int16_t, 4> skills{};
  std::int32_t formation = 0;
};

struct BattlePorts {
  // --- music, map, control bar ---
  std::function<void(std::string_view name)> playMusic;
  std::function<std::string()> currentMusic;
  // The map the own character stands on.
  std::function<std::int32_t()> ownMapId;
  std::function<void(std::string_view text)> setControlBarText;
  // The scene's pending battle-music byte settled into its sea-music flag, the weather updated
  // for the own man's map, the byte cleared.
  std::function<void()> settleSceneMusicAndWeather;
  // The plain skill-picture show stopped and the running martial-art effects cleared.
  std::function<void()> stopArtEffects;
  // The local option that shows the battle's debug view.
  std::function<bool()> debugViewOption;

  // --- the own character ---
  // Its 16-bit value of attribute code 130 and how many of an item it holds.
  std::function<std::uint16_t()> ownValue130;
  std::function<int(std::uint16_t itemId)> ownItemCount;
  std::function<std::uint16_t()> ownLearnPoints;
  std::function<std::int64_t()> ownCombatExp;
  // Its two battle values (a byte and a 32-bit value) cleared.
  std::function<void()> clearOwnBattleValues;
  // The martial arts of other sects taken off its hot-key slots (sect contests).
  std::function<void()> clearOtherSectArts;

  // --- entering ---
  // A duel challenge waits for its yes/no answer; pressing the window's button answers and
  // closes it.
  std::function<bool()> challengeWaiting;
  std::function<void()> answerWaitingChallenge;
  // The own man's martial-art movement effect ended.
  std::function<void()> endOwnArtEffect;
  // Every window step runs guarded: what it raises is logged and the next step runs.
  std::function<void(BattleWindowStep step)> closeWindow;
  // The own ship sails; the ship controls shown (true) or the control bar (false).
  std::function<bool()> shipSailing;
  std::function<void(bool shipControls)> showShipControls;
  // The own man rides: the mount state message with value 2.
  std::function<void()> dismountForBattle;
  std::function<void()> refreshArtsWindow;
  std::function<void()> loadThirteenPictures;
  std::function<void()> freeThirteenPictures;

  // --- leaving ---
  std::function<void()> showSystemButtons;
  // The scene controller's battle byte cleared and the window manager's activity time now.
  std::function<void()> clearSceneBattleByte;
  // The scene controller's two battle tables cleared.
  std::function<void()> clearSceneBattleTables;
  std::function<bool()> fogExists;
  std::function<void()> createFog;
  std::function<void()> freeFog;
  std::function<void()> clearEffectSlots;
  // The scene controller leaves the battle for the own character's map (frees the battle state).
  std::function<void()> leaveBattleToMap;
  std::function<void()> finishSceneEffect;
  // --- the battle start (message 209) ---
  // The own character's per-battle scratch block and battle flag word cleared.
  std::function<void()> clearOwnBattleScratch;
  std::function<std::int32_t()> cursorKind;
  std::function<void(std::int32_t kind)> setCursorKind;
  // The item held for use on a target, remembered by the command window, released from its state.
  std::function<void()> releaseHeldTargetItem;
  // The own man has no map group or leads his; his halt.
  std::function<bool()> ownManFreeOrLeading;
  std::function<void()> haltOwnMan;
  // The own character's special-battle lock flag, and its special-battle flag.
  std::function<bool()> specialBattleLocked;
  std::function<void(bool on)> setSpecialBattle;
  // The control bar's event marks: the fourth block and its counter, or the first three blocks
  // and the other eight counters.
  std::function<void()> clearFourthEventBlock;
  std::function<void()> clearFirstEventBlocks;
  // The control bar hidden and the battleground screen made (when missing), registered and shown.
  std::function<void()> showBattlegroundScreen;
  // The weather kind set (mode 1 indoors, else 2; the weather manager made when missing).
  std::function<void(std::uint8_t kind)> setBattleWeather;
  // The cursor in command mode.
  std::function<bool()> cursorInCommandMode;
  // Ship battles: the cart or boat inside view left, the boat control's steering cleared.
  std::function<void()> leaveVehicleView;
  std::function<void()> clearBoatSteering;
  std::function<void()> closeSelfMadeArtBuilder;
  std::function<void()> closeEffectChooser;
  // The own character's 151 x 151 grid of event cells cleared.
  std::function<void()> clearOwnEventCells;

  // --- small rules of the running battle ---
  // A battle command's code and body to the message builder (SendCoded).
  std::function<void(std::uint8_t code, std::string_view body)> sendCoded;
  // The connection's next action serial (advances it).
  std::function<std::int32_t()> nextActionSerial;
  // The scene event pack's waiting result cleared.
  std::function<void()> clearWaitResult;
  // --- the battle step and walking ---
  // The connection is up; the stage controller is busy.
  std::function<bool()> connectionUp;
  std::function<bool()> stageBusy;
  // The own role: held items, whether it can carry one more of an item, its hit points,
  // internal force and status words, its repeat-command option, and the kind-15 slow state
  // that has run out (its bytes are cleared by the answer).
  std::function<int()> ownHeldItemCount;
  std::function<bool(std::uint16_t item)> ownCanCarry;
  std::function<std::int32_t()> ownRoleHp;
  std::function<std::int32_t()> ownRoleMp;
  std::function<std::int16_t(int status)> ownRoleStatus;
  std::function<bool()> repeatLastCommand;
  std::function<bool()> ownSlowStateExpired;
  // The kind-13 troop type's move value back on the player's fighter.
  std::function<void()> restoreOwnMovePoints;
  // The battleground roster has a free item place for the player.
  std::function<bool()> battlegroundPlaceFree;
  // The command panel's list choice carried out, the target confirmed on a cell, the command
  // in progress cancelled.
  std::function<void()> chooseListEntry;
  std::function<void(int row, int col)> confirmTarget;
  std::function<void()> cancelAction;
  // The control bar hidden and shown around the battle talk; an event text by its id.
  std::function<void()> hideControlBar;
  std::function<void()> showControlBar;
  std::function<std::string(std::int32_t id)> eventText;
  std::function<std::int32_t()> ownCharacterId;
  // The item id of the own character's weapon in hand (equipment slot 6), 0 for none.
  std::function<std::uint16_t()> ownWeaponItem;
  std::function<std::uint32_t()> frameClockMs;
  // The command form's mode (0 peace, 1 service, 2 all).
  std::function<int()> commandFormMode;
  // The control bar's text, and the current event's text shown there instead.
  std::function<std::string()> controlBarText;
  std::function<void()> showEventText;
  std::function<BattlegroundSkill()> battlegroundSkill;
  std::function<void()> clearPendingBattlegroundSlot;

  // --- the organisation hall of the fortress battles ---
  std::function<std::vector<HallObjectRecord>()> hallObjects;
  // The hall objects whose footprint holds the cell (the battle object has the same index).
  std::function<std::vector<int>(int row, int col)> listObjectsAt;
  std::function<void(int index, std::uint8_t state)> setObjectState;
  // The stored layer of a hall floor copied into the hall's current table.
  std::function<void(int floor)> restoreHallLayer;
  // The hall drawer's copy of the last fired trap's byte cleared.
  std::function<void()> clearDrawnTrapByte;
  // The stage controller's two hall enlargement values.
  std::function<std::int32_t(int which)> hallEnlargement;

  // The option pop-up shown with a siege-engine list (11, 12 or 13) of that many lines.
  std::function<void(std::uint8_t lines, std::uint8_t list)> showSiegeEngines;

  // Free physical memory in bytes (the platform's answer).
  std::function<std::uint64_t()> availableMemory;
  std::function<void(std::string_view text)> addNoteLine;
  // A note in the message log in one of its colour codes.
  std::function<void(std::string_view text, std::uint8_t colour)> addColouredNoteLine;

  // --- the received battle messages ---
  std::function<BattleCharacter(std::int32_t id)> characterById;
  std::function<bool()> namePrefixOn;
  // The shortened form of a prefix text (5 or 6 characters by language mode).
  std::function<std::string(std::string_view text)> shortRoleName;
  // The first three character ids of the stage controller's kind-28 list.
  std::function<std::array<std::int32_t, 3>()> kind28Ids;
  // The scene controller's troop entry of a character in battle kind 11 or 13.
  std::function<std::optional<BattleTroopEntry>(std::uint8_t kind, std::int32_t id)> troopEntry;
  // The control form's ten (owner id, value) mount entries.
  std::function<std::array<std::pair<std::int32_t, std::int32_t>, 10>()> mountTable;
  // The name of an object of the scene's object array (empty beyond it).
  std::function<std::string(std::uint16_t index)> sceneObjectName;
  // The own character: money, the hit points it shows, the mirrored status counters, the fast
  // action and its saved speed, its timed effect, lightness level and rank.
  std::function<std::uint32_t()> ownMoney;
  std::function<void(std::int32_t hp)> setOwnHp;
  std::function<void(int counter, std::int16_t value)> mirrorOwnStatus;
  std::function<bool()> ownFastAction;
  std::function<void(std::int32_t speed)> setOwnSavedSpeed;
  std::function<std::uint16_t()> ownEffectCode;
  std::function<std::uint16_t()> ownLightnessLevel;
  std::function<std::int32_t()> ownRankValue;
  // The stage controller's range-halving flag, and the range it keeps.
  std::function<bool()> rangeHalved;
  std::function<void(std::uint8_t range)> setSavedRange;
  std::function<bool()> specialBattleOn;
  // The contest command with its sub-code and an empty body.
  std::function<void(std::uint8_t subCode)> sendContestCommand;
  // The local option that writes the received messages' debug lines to the log.
  std::function<bool()> battleDebugLogOption;
  // --- the field set-up's steps owned by the battle rules ---
  std::function<void()> placeCampObstacles;    // kind 4
  std::function<void()> setUpBattleObjects;    // hall kinds
  std::function<void()> placeSceneObjects;     // kind 8
  std::function<void()> setUpBattle;           // every kind, after the map
  std::function<void()> blockFixedObstacles;   // kinds 13, 14, 20
  // The battle kind's own area test of cell (x, y).
  std::function<bool(int y, int x)> isDeployCell;
  // A battle command with its two arguments.
  std::function<void(std::uint8_t code, std::int32_t a, std::int32_t b)> sendBattleCommand;
  std::function<void()> cancelCursorAction;
  // Sects: of the character with the id on the map (0 when none), of the own character.
  std::function<std::uint8_t(std::int32_t id)> characterSect;
  std::function<std::uint8_t()> ownSect;
  // The own man's contest type (the sect contests' art rules).
  std::function<int()> ownContestType;
  // The own character's quiet flag (status refusals without a notice) and the mercenaries it
  // carries; the control bar's battle flag.
  std::function<bool()> ownQuietFlag;
  std::function<int()> ownMercenaryCount;
  std::function<std::uint8_t()> controlBarBattleFlag;
  // The catalogue prepares an art's effect animation (owner tag 0 for the player, 1000 + index
  // for a side-2 fighter) and answers its effect kind, the attack's shape.
  std::function<int(std::int32_t artCode, std::int32_t ownerTag)> startArtEffect;
  // The player's command ends (counting the turn: readiness 0 and the repeat memory).
  std::function<void(bool count)> endAction;
  // The formation routines: the formation on the player's cell adjusts the prepared art; the
  // player's formation is placed.
  std::function<void()> useFormationArt;
  std::function<void()> placeFormation;
  // A left click at the mouse position passed to the HUD system button of the id (0..4).
  std::function<void(int id)> clickSystemButton;
  // The own character's firearm ammunition word (low byte div 4: rounds loaded).
  std::function<std::uint16_t()> ownGunAmmo;
  // Its charge byte.
  std::function<std::uint8_t()> ownGunCharge;
  // The own pill timers 0..2 (items 28202..28204): started for the seconds unless running (true
  // when it started); the automatic use switched on when the player asked for it (true then).
  std::function<bool(int pill, std::uint32_t seconds)> startOwnPill;
  std::function<bool(int pill)> armOwnAutoPill;
  // The own character's timed items, checked once a frame while its fighter is drawn.
  std::function<void()> checkOwnTimedItems;
  // The own character's battle status words 0..27 cleared, all but word 17.
  std::function<void()> clearOwnBattleStatus;
  // The battleground form's skill mode byte.
  std::function<void(std::uint8_t mode)> setBattlegroundSkillMode;
  // The battleground screen while it is open; its camera locked on the hero of a character
  // (true when one of its players has the id and it was not locked on it already), or back on
  // the own hero; its camera mode set; its mini-map item cleared.
  std::function<std::optional<BattlegroundView>()> battlegroundView;
  std::function<bool(std::int32_t id)> lockBattlegroundHero;
  std::function<void()> lockOwnBattlegroundHero;
  std::function<void(std::uint8_t mode)> setBattlegroundCommandMode;
  std::function<void()> clearBattlegroundMiniMap;
  // The own character has item 26029 equipped (it may flee from any cell).
  std::function<bool()> ownFleeItemWorn;
  // The mercenary order of the own character's last carried mercenary.
  std::function<void(int order)> setMercenaryOrder;
  // The own character's battle-target flag cleared.
  std::function<void()> clearBattleTarget;
  // The mouse on the field: the structure under the cursor refreshed after the pick moved; the
  // command buttons' layout saved after a drag.
  std::function<void()> updateStructureCursor;
  std::function<void()> saveButtonLayout;
  // The field press: automatic fighting of the bound unit switched off, the player's formation
  // lifted for a walk; the own character's event cell of battle kind 15 (151 x 151) set.
  std::function<void()> cancelAutoForBoundUnit;
  std::function<void()> liftPlayerFormation;
  std::function<bool(int row, int col)> ownEventCellSet;
  // The sealed items' use (151/45 with the body and the two cell bytes), the hot-key slot the
  // cursor carries cleared after the item left it, one item taken from the own character.
  std::function<void(int subCode, std::string_view body, std::uint8_t a, std::uint8_t b)> sendCmd151;
  std::function<void(std::uint16_t item)> clearCursorHotKey;
  std::function<void(std::uint16_t item)> removeOwnBattleItem;
  // The inner-force action mask of an art's attribute record (bit n - 1 allows action n).
  std::function<std::uint16_t(std::int32_t art)> innerActionMask;
  // --- the frame and the keys: steps of the battle rules and the windows ---
  // The per-frame upkeep of the battle state; true when the battle has ended.
  std::function<bool()> battleStep;
  std::function<void()> loadEventPictures;
  std::function<bool()> eventPicturesLoaded;
  std::function<void(std::int32_t x, std::int32_t y)> centerViewOnSelf;
  std::function<void(int x, int y, int button)> handleClick;
  std::function<void(int x, int y, int button)> handleMouseUp;
  std::function<void(int x, int y)> handleMouseMove;
  std::function<void()> drawTalkBox;
  // The fog exists and is drawn at the view offset.
  std::function<void(std::int32_t ox, std::int32_t oy)> drawFog;
  // The scene's weather kind (set with TGU::WeatherStartMs by the battleground messages)
  // cleared when it is set.
  std::function<void()> clearWeatherKind;
  // The mercenary window's list opened (when it exists) and the mercenary list asked for.
  std::function<bool()> openMercenaryList;
  std::function<bool()> selfReady;
  std::function<bool()> ownActionLocked;
  std::function<bool()> hasSpecialArt;
  std::function<bool(int move)> hasBattleItem;
  std::function<bool()> hotKeysForbidden;
  std::function<void(int mode)> markCommandRange;
  std::function<void()> doAction;
  std::function<void()> checkOutcome;
  std::function<void(std::uint16_t key)> battlegroundKey;
  // The firearm in hand: its record exists (and whether it is loaded).
  std::function<bool(bool& loaded)> ownFirearm;
  // The shared text-input window: opened with a prompt, its text read and replaced.
  std::function<void(std::string_view prompt)> openTextPrompt;
  std::function<std::string()> promptText;
  std::function<void(std::string_view text)> setPromptText;
  // The sect skill of a slot (0 empty, -1 not for the weapon in hand), an art's name, the weapon
  // class slot of the wielded weapon, the martial-arts window's hot-key entry of a row.
  std::function<std::int32_t(int slot)> usableListArt;
  std::function<std::string(std::int32_t art)> artName;
  std::function<int()> weaponCode;
  // The weapon item in the hand of the man of this character id on the map; none when he is not
  // on the map.
  std::function<std::optional<std::uint16_t>(std::int32_t id)> manWeaponItem;
  std::function<std::int32_t(int row, int index)> wugonHotKey;
  std::function<void(int slot, std::int32_t art)> chooseMartialArt;
  // The ship manager exists; the own ship's class byte (0 when there is none).
  std::function<bool()> shipManagerExists;
  std::function<int()> ownShipClass;
  // The tactics record of side-2 fighter `slot` rebuilt from its tactic byte.
  std::function<void(int slot)> initFighterTactics;
  // The platform's message box with the text.
  std::function<void(std::string_view text)> messageBox;
  // --- fighters in depth order, their bodies, labels and overlays ---
  // The hall drawing's components, one of them drawn at a point in a colour frame and colour.
  std::function<std::vector<HallComponent>()> hallComponents;
  std::function<void(int component, std::int32_t x, std::int32_t y, std::uint8_t colourFrame, std::uint8_t colour)>
      drawHallComponent;
  std::function<SceneObjectState(int index)> sceneObjectState;
  std::function<bool(int col, int row)> isSafeZone;
  // The look of the character with the id (the own character or one on the map).
  std::function<std::optional<BattleLook>(std::int32_t id)> fighterLook;
  // The player table's disguised player (id 0 none) with its transform byte.
  std::function<std::pair<std::int32_t, std::uint8_t>()> transformedPlayer;
  // The tag text of an on-line player (none when the player table does not know the id).
  std::function<std::optional<std::string>(std::int32_t id)> playerTag;
  // A ready message (its code byte first) queued on the connection as it stands.
  std::function<void(std::string_view bytes)> queueMessage;
  // Names of a character (the own one or one on the map): faction and organisation, empty when
  // it has none.
  std::function<std::string(std::int32_t id)> characterFactionName;
  std::function<std::string(std::int32_t id)> characterOrgName;
  // The own character's item-poison value (1) and poison value (2).
  std::function<std::int32_t(int which)> ownPoisonValue;
  // The items worn in a battleground equipment set (0 for a slot not worn).
  std::function<std::array<std::uint16_t, 12>(int set)> equipmentSetItems;
  // The game settings: flying numbers shown, and drawn from the number pictures.
  std::function<bool()> floatingNumbersOn;
  std::function<bool()> pictureNumbersOn;
  // The client's listed-items table (3 rows of 30 ids), the control bar's guarded cells and the
  // stage controller's level byte of an object kind.
  std::function<std::array<std::uint16_t, 90>()> listedItems;
  std::function<GuardedCellLists()> guardedCells;
  std::function<std::uint8_t(std::int32_t kind)> objectKindLevel;
  // --- the figures and panels ---
  // The two fighter ids the player table keeps.
  std::function<std::array<std::int32_t, 2>()> playerTableIds;
  std::function<void(const BattleFigureDraw& draw)> drawDressedFigure;
  // The art in the own character's light-skill slot.
  std::function<std::int32_t()> ownLightSkillArt;
  // The own character's second status value.
  std::function<std::int32_t()> ownStatus2Value;
  // A figure (its number) and an item's icon at a screen point.
  std::function<void(std::int32_t figure, std::int32_t x, std::int32_t y)> drawFigure;
  std::function<void(std::uint16_t item, std::int32_t x, std::int32_t y)> drawItemIcon;
  // The battleground window's hold flag (battle kind 19); the control bar's event state and its
  // event-cell test (battle kind 14).
  std::function<bool()> battlegroundHold;
  std::function<std::uint8_t()> controlBarEventState;
  std::function<bool(int y, int x)> isEventCell;
  // The command bar: the four special commands' availability test, the inner-force option test
  // with its cost, an art's 16-bit cost value, the own character's kill records and booty money.
  std::function<bool(int command)> specialCommandAvailable;
  // The zone map of the large battles: its building list (field object numbers), building i
  // drawn at an offset with its shake frame, a building's cell test, one cell drawn, and the
  // building NPC told an object's new state.
  std::function<std::vector<std::int32_t>()> zoneBuildings;
  std::function<void(int index, std::int32_t x, std::int32_t y)> drawZoneBuilding;
  std::function<void(int index, std::uint8_t frame)> setZoneShakeFrame;
  std::function<bool(std::int32_t object, int y, int x)> isBuildingCell;
  std::function<void(int y, int x, std::int32_t ox, std::int32_t oy)> drawZoneCell;
  std::function<void(std::int32_t object, std::uint8_t state)> setBuildingState;
  std::function<bool(int option, std::int32_t cost)> innerForceOptionAllowed;
  std::function<std::int32_t(std::int32_t art)> artCost;
  std::function<std::vector<std::pair<std::uint16_t, std::string>>()> ownKillRecords;
  std::function<std::int64_t()> ownBootyMoney;
  // An item's name (empty when unknown), the client's debug switch.
  std::function<std::string(std::uint16_t item)> itemName;
  std::function<bool()> debugSwitch;
  // The talk window: the speaker's NPC record (none when not in the table), and the menu-cache
  // and figure pictures it draws (its texts come through eventText above).
  std::function<std::optional<BattleTalker>(std::uint16_t speaker)> talker;
  std::function<void(std::string_view name, std::int32_t x, std::int32_t y)> drawMenuPicture;
  std::function<void(std::int32_t x, std::int32_t y)> drawOwnFace;
  // A figure preview centred at (x, y) and clipped to the talk portrait's box; dress empty for a
  // plain NPC figure.
  std::function<void(std::int32_t figure, const std::array<std::int32_t, 3>* dress, std::int32_t x, std::int32_t y)>
      drawFigurePreview;
  // The hall's overhead pieces over the field of a hall battle, in place of the scene's top layer.
  std::function<void()> drawHallOverhead;
  // The own character's vigour and spirit with their maximums (the bound unit's rest test).
  std::function<BattleVigour()> ownVigourSpirit;
  // The own character's formation values: four formation skills (weapon slots 2, 3, 4, 11) and
  // its formation art id; an art's level with the own character.
  std::function<BattleFormationValues()> ownFormationValues;
  std::function<int(std::int32_t art)> ownSkillLevel;
  // The own character's kill tallies shown in battle kinds 13 (1), 15 (2) and 26 (3), and its
  // field marks of battle kind 15 (bomb kind, buff kind) on a cell.
  std::function<std::uint16_t(int which)> ownKillTally;
  std::function<std::pair<std::uint8_t, std::uint8_t>(int row, int col)> ownFieldMarks;
  // The own character keeps the formation values the server last gave for it (238).
  std::function<void(const BattleFormationValues& values)> keepOwnFormationValues;
};

BattlePorts& BattlePortSet();
void ResetBattlePorts();

inline void RunBattlePort(const std::function<void()>& port) {
  if (port) port();
}

inline std::optional<BattlegroundView> OpenBattlegroundView() {
  const auto& port = BattlePortSet().battlegroundView;
  return port ? port() : std::nullopt;
}

// The name of the art in the own character's light-body slot, the own jump's label (empty
// without the ports).
inline std::string OwnLightSkillName() {
  const BattlePorts& ports = BattlePortSet();
  return ports.artName && ports.ownLightSkillArt ? ports.artName(ports.ownLightSkillArt()) : std::string();
}

}  // namespace xv
