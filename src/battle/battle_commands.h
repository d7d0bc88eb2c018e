// Every report the client makes about a running battle leaves through SendBattleCommand
// (code, mode, value): mode 0 the player's fighter, mode 1 the side-2 fighter Side2[value].
// Codes 210..249 travel as battle messages of the same number; in battle kinds 15 and 19 a few
// go as ready-made 155 and 209 messages instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace xv {

class TGU_Fight;
struct Human;

struct BattleCommandCall {
  std::uint8_t code = 0;
  std::uint8_t mode = 0;
  std::int32_t value = 0;
  bool operator==(const BattleCommandCall&) const = default;
};

// Nothing without a battle state; codes without a layout send nothing. Every call is also kept
// in the record below (tests read it).
void SendBattleCommand(std::uint8_t code, std::uint8_t mode, std::int32_t value);
// The calls made, oldest first (tests read and clear it).
std::vector<BattleCommandCall>& RecordedBattleCommands();

// What the sender keeps for the whole run, across battles: when the last attack declaration
// was accepted (battle-clock milliseconds, 0 none), whether the last one came too soon (its hit
// lists are then held back) and the firearm's shot counter.
struct BattleSenderState {
  std::uint64_t LastAttackTime = 0;
  bool AttackTooSoon = false;
  std::int32_t GunShotCount = 0;
};
BattleSenderState& BattleSender();
void ResetBattleSender();

// --- the pieces the attack rules put together ---
// The 215 body of fighter `a` with `firstId` in front; the click cell scrambled when asked.
std::string DeclareAttackBody(const TGU_Fight& f, const Human& a, std::int32_t firstId, bool scrambleClick);
// The 216/223 body: actor id, count byte, the ids, then a serial; actor, count and ids scrambled.
std::string HitListBody(const TGU_Fight& f, std::int32_t actorId, const std::vector<std::int32_t>& targets);
// The fighters an attack of the player's fighter (mode 0) or of Side2[value] (mode 1) reaches,
// as the ids that 216 and 223 list, in the order of the merged fighters.
std::vector<std::int32_t> CollectHitTargets(TGU_Fight& f, int mode, std::int32_t value);
// The ready-made forms, queued as whole messages: 209/9 (a move in battle kind 19: the fighter
// number, its current cell and facing), 209/10 (an attack there with the fighter's click cell),
// 209/7 (the own fighter's art at its action and click cells) and 155/38 (the siege bomb's cell).
std::string MoveFormNine(std::int32_t number, const Human& h);
std::string AttackFormTen(std::int32_t id, const Human& h);
std::string ArtFormSeven(const Human& self);
std::string BombFormThirtyEight(const Human& self);
void QueueBattleForm(const std::string& message);
// Armed sending: in a special battle only while the own fighter may act; the flag is cleared
// either way. The body is built (and its serial taken) only when it goes; true when it went.
bool SendArmedBattleCommand(TGU_Fight& f, std::uint8_t code, const std::function<std::string()>& body);
// In a special battle the own fighter's speed 1 goes back to its normal speed.
void RestoreOwnSpeed(TGU_Fight& f);

}  // namespace xv
