// What the battle layer reaches outside itself while it enters and leaves a battle: windows,
// subsystems not built yet, the scene, the own character, music. The program fills these at
// start-up (ConnectBattleLayer); a port left empty does nothing or answers "no"; tests fill
// them with recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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
  std::function<std::int32_t()> ownCharacterId;
  std::function<std::uint32_t()> frameClockMs;
  // The command form's mode (0 peace, 1 service, 2 all).
  std::function<int()> commandFormMode;
  // The control bar's text, and the current event's text shown there instead.
  std::function<std::string()> controlBarText;
  std::function<void()> showEventText;
  std::function<BattlegroundSkill()> battlegroundSkill;
  std::function<void()> clearPendingBattlegroundSlot;

  // Free physical memory in bytes (the platform's answer).
  std::function<std::uint64_t()> availableMemory;
  std::function<void(std::string_view text)> addNoteLine;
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
  std::function<std::int32_t(int row, int index)> wugonHotKey;
  std::function<void(int slot, std::int32_t art)> chooseMartialArt;
  // The ship manager exists; the own ship's class byte (0 when there is none).
  std::function<bool()> shipManagerExists;
  std::function<int()> ownShipClass;
  // The tactics record of side-2 fighter `slot` rebuilt from its tactic byte.
  std::function<void(int slot)> initFighterTactics;
  // The platform's message box with the text.
  std::function<void(std::string_view text)> messageBox;
};

BattlePorts& BattlePortSet();
void ResetBattlePorts();

inline void RunBattlePort(const std::function<void()>& port) {
  if (port) port();
}

}  // namespace xv
