// The scene effects that hand the player over to another feature: study (15), mini-games (18,
// 26), timed practice (20), the dice table (25) and the NPC services (19 and 27). Each handler
// ends its effect at once or leaves it to the window, game, tick or answer it started.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_MsgSender;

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

// Reserved character ids and merchant professions, which several services refuse.
bool IsReservedId(std::uint32_t id);
bool IsMerchant(std::uint8_t profession);

// Kind 19's and kind 27's services (npc_service_rows*.cpp); `serial` names the run to end.
struct ServiceCall {
  std::int32_t param = 0;
  std::int32_t param2 = 0;
  std::uint16_t npcId = 0;
  std::int32_t npcX = 0, npcY = 0;
  std::uint32_t serial = 0;
};
void RunNpcService(const ServiceCall& call);
void RunNpcService2(const ServiceCall& call);

}  // namespace xv
