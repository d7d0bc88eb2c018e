// The scene effects that hand the player over to another feature: study (15), mini-games (18,
// 26), timed practice (20), the dice table (25) and the NPC services (19 and 27). Each handler
// ends its effect at once or leaves it to the window, game, tick or answer it started.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_MsgSender;
class TOds_StudyWugon;
struct NpcArt;

// What the effects reach of the running game; an unset port reads the live world (the stage's
// builder and online time, the scene's effect queue and mini-games, the message window).
struct NpcServicePorts {
  std::function<Tqe_MsgSender*()> sender;
  std::function<std::int32_t()> onlineTime;  // units of 75 s
  std::function<void(std::uint32_t serial)> finish;
  // The next queued effect ended without running.
  std::function<void()> finishNext;
  std::function<void(std::int32_t game)> startMiniGame;
  std::function<void(std::string_view text, std::uint8_t colour)> note;
  // A uniform integer 0..n-1 (the campaign seeds).
  std::function<std::int32_t(std::int32_t n)> random;
  // Set while the client shows simplified characters.
  std::function<bool()> simplified;
  // The own prestige and whether both cultivated-weapon slots are in use; unset: no refusal.
  std::function<std::int32_t()> prestige;
  std::function<bool()> cultivatedWeaponsFull;
  // The command bar's siege flag; the own organisation owns the sea base (hall slot 9); one of
  // the own man's inner-force slots 2..6 is in use; the mail list's two flags cleared.
  std::function<bool()> siegeFlag;
  std::function<bool()> ownsSeaBase;
  std::function<bool()> innerForceInUse;
  std::function<void()> clearMailListFlags;
  // All four mercenary slots taken; a shark owned; the selected inner art (0 none).
  std::function<bool()> mercenarySlotsFull;
  std::function<bool()> sharkOwned;
  std::function<std::int32_t()> selectedInnerArt;
  // Ships: the own ship's state (7 stops the services), the boat manager's search flag and its
  // search-area marking, and the ship control's request flag, raised by the call (false when it
  // was raised already). Unset: state 0, not searching, nothing marked, raised.
  std::function<std::int32_t()> ownShipState;
  std::function<bool()> boatSearching;
  std::function<void()> markSearchArea;
  std::function<bool()> raiseShipRequest;
  // The organisation hall: its talk window is open; the battle controller's siege state (0, 1 or
  // other); the hall talk shown with its kind (3 or 4); the arena battle started.
  std::function<bool()> hallTalkOpen;
  std::function<std::int32_t()> siegeState;
  std::function<void(std::int32_t kind)> showHallTalk;
  std::function<void()> startArenaBattle;
  // Special-technique points used and the role's point-extension flag.
  std::function<std::int32_t()> specialPointsUsed;
  std::function<bool()> pointExtension;
  // The shark's fullness (the shark record's byte).
  std::function<std::int32_t()> sharkFullness;
  // The event byte of a map NPC by its id (0 for none).
  std::function<std::uint8_t(std::uint16_t npcId)> npcEventByte;
  // Either of the two per-character settings flags that close service 136; the main window's
  // third account-type flag.
  std::function<bool()> serviceClosed136;
  std::function<bool()> accountTypeFlag3;
  // The control bar's stored request, a whole message (code byte first); empty for none.
  std::function<Bytes()> storedRequest;
  // The weapon ids of the cultivated-weapon entries 1..4; the (weapon item id, id) pairs of the
  // 20 ancient-weapon entries; a guardian spirit held (an entry with a value above 0 and its
  // flag set). Unset: none.
  std::function<std::array<std::uint16_t, 4>()> cultivatedWeapons;
  std::function<std::array<std::pair<std::uint16_t, std::uint16_t>, 20>()> ancientWeapons;
  std::function<bool()> guardianSpirit;
  // Kind 27: the command bar's NPC id.
  std::function<void(std::uint16_t npcId)> setCommandNpc;
  // Kind 27: a moving trap exists; one made with its kind at a point; the flying arrow made when
  // missing; a map NPC made inactive.
  std::function<bool()> movingTrapExists;
  std::function<void(std::int32_t kind, std::int32_t x, std::int32_t y)> makeMovingTrap;
  std::function<void()> ensureMovingArrow;
  std::function<void(std::uint16_t npcId)> deactivateNpc;
  // The own character's level (the owl's purchase); unset: no refusal.
  std::function<std::int32_t()> ownLevel;
  // The NPC id of the own character's master, 0 for none.
  std::function<std::int32_t()> masterNpcId;
  // Any of the main window's four start-mode flags is set (service 160 does nothing then); the
  // home handle's board-game flag raised when the game-choice board opens.
  std::function<bool()> startModeSet;
  std::function<void()> raiseBoardGameFlag;
};
NpcServicePorts& NpcServicePortSet();

// Registers kinds 15, 18, 19, 20, 25, 26 and 27 with the scene's effect interpreter.
void RegisterNpcServiceEffects();

// The mini-game a kind 18 or 26 effect's parameter starts for the own character (faction, its
// arts' levels, -1 unlearnt, and its count of item 50660): game -1 for none, with the refusal
// text when there is one.
struct MiniGamePick {
  std::int32_t game = -1;
  Bytes refusal;
};
MiniGamePick PickMiniGame(std::uint8_t kind, std::int32_t param, std::uint16_t faction,
                          const std::function<std::int32_t(std::int32_t artId)>& artLevel, bool exactlyOne50660);

// The arts a study window offers at the NPC: "读书识字" alone at NPC 39032, else entries 3..15 of
// its teachable arts that are not empty, by name, id and level.
void FillStudyArts(TOds_StudyWugon& study, std::uint16_t npcId, const NpcArt (&arts)[16]);
// Message 190 sub-code 1, the book of recorded arts: a run of 16-bit art ids, each offered up to
// level 100 in the study window's book mode (only while no study window exists). No id: the
// notice that an empty book cannot be opened, and no window. A stray last byte is left out.
void OpenRecordedArtsBook(std::string_view body);

// Reserved character ids and merchant professions, which several services refuse.
bool IsReservedId(std::uint32_t id);
bool IsMerchant(std::uint8_t profession);

// Kind 19's and kind 27's services (npc_service_rows*.cpp); `serial` names the run to end.
struct ServiceCall {
  std::int32_t param = 0;
  std::int32_t param2 = 0;
  std::uint16_t npcId = 0;
  std::uint16_t npcValue = 0;  // the map NPC's 16-bit value before its id
  std::int32_t npcX = 0, npcY = 0;
  std::uint32_t serial = 0;
};
void RunNpcService(const ServiceCall& call);
void RunNpcService2(const ServiceCall& call);

}  // namespace xv
