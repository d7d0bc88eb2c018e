// What the stage controller's login, chat and reply handlers reach above the client core: the
// message window, the shared dialogs, the login screens, the characters on the map. The layers
// above fill these hooks at start-up; a hook left empty does nothing (or answers "no").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "client/checkpoint_routes.h"
#include "client/resume_activity.h"
#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;
class StageInputWorld;

// A player of the player table as the chat handler sees him.
struct KnownPlayer {
  Bytes noticeName;   // Tqe_Player.GetNoticeName
  Bytes plainName;
  Bytes serverGroup;  // the server-group text of the cross-server battle maps
  bool onMap = false;
};

// A fighter of the running battle that the battleground screen lists among its members.
struct BattlegroundFighter {
  Bytes name;
  std::uint8_t side = 0;
};

// The steps of the own map change whose owners lie above the stage controller; the handler
// decides which of them run, in its order (Tqe_StageCtrl.HandleOwnMapChange).
enum class OwnMapChangeStep : std::uint8_t {
  StopSkillWork,             // the advanced-skill holder's running work stops
  RememberHorse,             // the character manager keeps the own horse, when there is one
  StartMap2496Timer,         // the control bar's timer of map 2496 := now
  ClearMap2496Timer,         // ... := 0
  ClearOwnMapFlag,           // the own character's flag of map 17347 and the battlegrounds
  EnterBattleground,         // the battleground screen instead of the control bar
  HideWindowsForBattleground,  // sheets, menus and inventory hidden; running activities stopped
  LeaveBattleground,         // the control bar and the message logs back, the screen freed
  CloseSharkRace,
  FollowOwnChild,            // the own child, unless parked, placed beside the new arrival
  ShowSpeedEffect,           // when the own character has a speed bonus
  FreeBoats,                 // off the sea: the boat control and manager freed
  BoatsMapStep,              // on the sea: the boat manager's map step
  KidsMapUpdate,
  SpecialLook,               // the own entry's special look of map 3345
  CloseChampionPrize,
  CloseTaskOptionPop,        // the option pop-up of the task continuation kinds 3 and 4
  LeaveStallMarket,          // stall flag, alchemy furnace and the stall windows
  FreePlacedObjects,         // the placed objects' manager and its pictures freed
  FreeCashGifts,             // a cash-gift throw of the old map freed before it lands
  ClearRiddleLanterns,       // the lantern riddles' handler freed
  ClearCarts,                // the carts and ferries of the old map freed
  FreeGushItems,             // the items still flying over the old map freed
};

struct OwnMapChange {
  std::int32_t mapId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint8_t direction = 0;
  std::int32_t oldMapId = 0;  // the scene's map before the change
};

struct StageServices {
  // The input dispatch's view of the stage, made with the controller (the world's fuller one
  // when the world layer gives its maker; else the controller's own).
  std::function<std::unique_ptr<StageInputWorld>(Tqe_StageCtrl& ctrl)> makeInputWorld;
  // --- the stage machine ---
  std::function<void(Tqe_StageCtrl& ctrl)> leaveStage;
  std::function<void(Tqe_StageCtrl& ctrl, std::uint8_t stage)> setNextStage;
  std::function<void(Tqe_StageCtrl& ctrl)> quitWithoutMessage;
  // The game-state arrays of the previous character.
  std::function<void(Tqe_StageCtrl& ctrl)> clearGameStateArrays;

  // --- message window and second message log ---
  std::function<void(std::string_view text, int colour)> addNoteLine;
  std::function<void(std::string_view text, int kind, int linkFlag, std::int32_t senderId)>
      addChatLine;
  // The item links of the chat message being handled: the count and that many 5-byte records.
  std::function<void(std::uint8_t count, std::string_view records)> registerChatLinks;
  std::function<void(std::string_view text, int colour)> addSecondLogLine;

  // --- shared dialogs ---
  std::function<void(std::string_view text)> showMessage;
  std::function<void(std::string_view text, std::function<void()> then)> showMessageThen;
  std::function<void(std::string_view prompt,
                     std::function<void(bool ok, std::string_view text)> answer)>
      askText;
  // Takes the text-input window out of the hide queue, so that it stays open.
  std::function<void()> keepTextInputOpen;
  std::function<void()> clearModalState;
  std::function<void(int kind)> setCursorKind;

  // --- login screens ---
  std::function<bool()> loginWindowVisible;
  std::function<void(std::uint8_t error)> setLoginLastError;
  // The login window clears its password, focuses the account field and clears its busy flag.
  std::function<void()> reenableLogin;
  std::function<void()> hideLoginWindow;
  std::function<void()> focusSetPasswords;
  std::function<void()> openRealNameWindow;
  std::function<void()> closeRealNameWindow;  // closes and frees it when open
  std::function<void()> refocusRealNameWindow;
  std::function<void()> openCardTopUp;
  std::function<void()> clearNewRoleBusy;
  std::function<void(std::string_view name)> newRoleTakeName;
  std::function<Bytes()> buildCreateRecord;
  std::function<bool()> batchTopUpWaiting;
  std::function<bool()> batchTopUpShown;
  std::function<void(std::string_view cardNumber, int result)> batchTopUpResult;
  std::function<bool()> pokeBoardOpen;
  std::function<void()> closePokeBoard;
  // Fills the stage controller's resume record from what runs; true when there is an activity.
  std::function<bool()> findActivityToResume;
  // The resume after a re-login: the automatic-work values back to the own character; an own
  // item of the id, value and sub-value in state 0 onto the first free hot key (false when the
  // own character has none); the activity of the record taken up again with its flags' steps.
  std::function<void(const AutoWorkBlock& block)> restoreAutoWork;
  std::function<bool(std::uint16_t itemId, std::uint16_t value, std::uint8_t subValue)> putItemOnHotKeys;
  std::function<void(const ResumeActivityRecord& record)> resumeActivity;
  // The martial-arts study, NPC shop or recipe crafting window exists.
  std::function<bool()> busyWindowOpen;

  // --- prompt answers ---
  // The shared text prompt's cancel button shown or hidden, and its editor's length limit.
  std::function<void(bool visible)> showPromptCancel;
  // A new mail editor to "全门派人员" (recipient fixed, subject focused, control-bar mail mode 3).
  std::function<void()> openSectMailEditor;
  std::function<void(int bytes)> setPromptMaxLength;
  // The scene controller's joint-art flag set; the command menu's pending partner set to 0.
  std::function<void()> setJointArtFlag;
  std::function<void()> clearPendingPartner;
  // The own character: how many of an item it holds; up to `count` entries of the id in state 0
  // removed (the number removed); the art list's gaps closed; every item of the item kind in the
  // places of the mask removed (flag bit 0: of the own faction only); the art list's derived
  // values recomputed.
  std::function<int(std::uint16_t itemId)> ownItemCount;
  std::function<int(std::uint16_t itemId, int count)> removeOwnReadyItems;
  std::function<void()> compactOwnArtList;
  std::function<void(std::uint8_t placeMask, std::uint8_t kind, std::uint8_t flag)> removeOwnItemsOfKind;
  std::function<void()> recomputeOwnListValues;

  // --- the world ---
  std::function<std::optional<KnownPlayer>(std::uint32_t id)> findPlayer;
  std::function<std::optional<Bytes>()> ownServerGroup;
  std::function<void(std::uint32_t id)> removeCharacter;
  std::function<void(std::uint32_t id, std::string_view nickname)> setNickname;
  std::function<void(std::uint32_t id, std::string_view text)> showChatBubble;
  std::function<void(std::uint32_t id, std::int32_t value, std::uint8_t action)> playEmote;
  std::function<void(std::uint32_t id, std::string_view name)> addTalker;
  // The control bar's dirty-word filter (text, its upper-case form).
  std::function<Bytes(std::string_view text, std::string_view upper)> censorText;
  std::function<bool()> gameMasterFlag;
  std::function<std::int32_t()> ownMapId;
  // The own character's aboard flag (set while the server reports it aboard a ship); false
  // without an own character.
  std::function<bool()> ownAboard;
  // The own character's run on the race map, which the walk requests there report; none without
  // an own character.
  std::function<RaceState*()> ownRaceState;
  // The own character's money lock (set while the owner's money is locked).
  std::function<bool()> ownMoneyLocked;
  // The own character's game points left (message 50/111), for the points line.
  std::function<std::uint32_t()> ownGamePoints;
  std::function<Bytes()> ownName;
  std::function<std::pair<int, int>()> ownPosition;
  // The own character's pending treatment byte (the recall choice; none without a character) and
  // the command menu's remembered sub-value, read by the character-service requests of 0x99.
  std::function<std::uint8_t*()> ownPendingTreatment;
  std::function<std::uint8_t()> rememberedSubValue;
  // The own money and Q-pet for the builder's fee checks; the control bar's last prize query.
  std::function<std::uint32_t()> ownMoney;
  std::function<bool()> qPetCarried;
  // The own character's work-tool kind set from an item id (before an item command names it),
  // and the id of the on-line player of a name.
  std::function<void(std::uint16_t itemId)> setOwnToolKind;
  std::function<std::optional<std::uint32_t>(std::string_view name)> onlinePlayerId;
  std::function<void(std::uint16_t value)> rememberPrizeQuery;
  // The self-practice window for the practice request: none, or its mode byte and practice
  // value; and its closing after a request that carried a value.
  std::function<std::optional<std::pair<std::uint8_t, std::uint16_t>>()> selfPractice;
  std::function<void()> closeSelfPractice;
  // The own character takes the third and the second value of system text kind 4.
  std::function<void(std::int32_t third, std::int32_t second)> ownTakesValues;
  std::function<void()> clearSelectedCharacter;
  // Flag 10 of the controller's flag set, and a non-zero count in the counter record of tag 5.
  std::function<bool()> dailyGiftSuppressed;
  std::function<bool()> dailyGiftDue;
  std::function<void()> openDailyGift;
  // The battleground screen exists and lists this sender among its seven members, and the
  // running battle has a fighter with that id.
  std::function<std::optional<BattlegroundFighter>(std::uint32_t id)> battlegroundFighter;
  // The side byte of fighter record 0.
  std::function<std::uint8_t()> ownFighterSide;
  // The class name of the hero of the battleground mode's hero table with this id.
  std::function<std::optional<Bytes>(std::uint32_t id)> heroClassName;

  // --- entering a map: the scene controller and the own character ---
  // Tqe_SceneCtrl.SetClock with the server's 32-bit game time.
  std::function<void(std::uint32_t value)> setSceneClock;
  // Tqe_Man.FillFromOwnEntry on the own man: the 50-byte map record of the world entry.
  std::function<void(std::string_view block)> readOwnFigureBlock;
  // Tqe_Role.ApplyWorldEntryRecord: the own character's full record (it also sets the
  // game-master flag). A record that cannot be read raises GameError.
  std::function<void(std::string_view record)> applyWorldEntryRecord;
  // Tqe_SceneCtrl.ChangeScene: enters the map; sets the loading flag.
  std::function<void(std::int32_t mapId)> changeScene;
  // The scene controller's loading flag (set while a map is being entered).
  std::function<bool()> sceneLoading;
  std::function<void()> clearSceneLoading;
  // Regroups the map groups (Tqe_GroupManager.Rebuild).
  std::function<void()> regroupMapGroups;
  // After a map entry: the own character's work byte cleared, its carry value capped or cleared
  // by its mode byte, its derived values recomputed.
  std::function<void()> settleOwnAfterMapEntry;
  // The own map group exists and the own entry is not one of its members.
  std::function<bool()> ownOutsideOwnGroup;
  // The own man's facing direction (0..7).
  std::function<std::uint8_t()> ownDirection;

  // --- the own map change ---
  // The scene controller's scene kind (2 while a battle holds the scene) and its LeaveBattle.
  std::function<std::int32_t()> sceneKind;
  std::function<std::int32_t()> sceneMapId;
  std::function<void(OwnMapChangeStep step, const OwnMapChange& change)> ownMapChangeStep;
  std::function<void()> leaveBattle;
  // What belongs to the old map is dropped; the character manager keeps the own entry's values.
  std::function<void()> clearOldMap;
  // Tqe_SceneCtrl.ResetInteraction.
  std::function<void()> resetInteraction;
  // The own entry made anew on the new map at (x, y) facing the direction, no character
  // selected, the own map id the new one.
  std::function<void(std::int32_t mapId, std::int32_t x, std::int32_t y, std::uint8_t direction)> placeOwnOnNewMap;

  // --- the frame ---
  // The world stage's picture: the scene draws the map into the work picture, then its
  // after-drawing step runs once the picture is presented.
  std::function<void()> drawScene;
  std::function<void()> afterDrawScene;
  // The scene's tint colour for presenting the work picture (0 none).
  std::function<std::uint16_t()> sceneTint;
  std::function<void()> updateMusic;
  std::function<void()> sceneTick;
  // The running item effects' step of each drawn world frame (TEffectManager::Tick).
  std::function<void()> tickItemEffects;
  // The scene effect under way ends (Tqe_SceneCtrl::FinishEffect); the ship commands call it.
  std::function<void()> finishSceneEffect;
  // The shared question window's item-confirmed flag (the player confirmed an item's use).
  std::function<bool()> itemUseConfirmed;
  std::function<void()> assistantTick;
  // The control bar's chat input's item-link block (count byte, then 5 bytes per link).
  std::function<Bytes()> chatLinkBlock;
  // The fort war's refusals of the message builder: the command menu's block flag, the own
  // organisation holding the sea base, the own ship a ghost boat.
  std::function<bool()> fortWarBlocked;
  std::function<bool()> inHeadquartersOrg;
  std::function<bool()> onGhostBoat;
};

StageServices& Services();
void ResetStageServices();

// The shared message window's box, then the continuation when it is closed. Without the
// message window the platform's box is shown (it returns when closed) and the continuation
// follows at once.
void ShowStageMessageThen(std::string_view text, std::function<void()> then);
void ShowStageMessage(std::string_view text);
// The result of a game-card top-up in the shared message window (only the card number's last
// four characters shown).
void ShowCardRechargeResult(std::uint8_t result, std::int32_t points, std::string_view card);
// A notice line (colour code 0..4) and a chat-log line of the message window.
void AddStageNote(std::string_view text, int colour = 0);
void AddStageChatLine(std::string_view text, int kind, int linkFlag, std::int32_t senderId);

}  // namespace xv
