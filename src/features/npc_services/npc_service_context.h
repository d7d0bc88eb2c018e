// What the NPC service rows share: the ports read with the live world as fallback, the own
// character's state the checks read, and the ways a row ends.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/byte_string.h"
#include "features/npc_services/npc_services.h"

namespace xv {

class Tqe_MsgSender;
class Tqe_Role;

namespace npc_services {

Tqe_MsgSender* Sender();
std::int32_t OnlineTime();
// Online time above 1199 units (more than 25 hours).
bool Online25Hours();
void Notice(std::string_view text, std::uint8_t colour = 0);
void Finish(std::uint32_t serial);
std::int32_t Random(std::int32_t n);
bool Simplified();

// The own character's state; with no own character every value reads 0 / false.
const Tqe_Role* OwnRole();
Tqe_Role* OwnRoleMutable();
std::uint32_t OwnId();
std::uint8_t OwnProfession();
std::uint32_t Money();
std::uint16_t Faction();
std::uint16_t OrgId();
bool InParty();
int Held(std::uint16_t itemId);
// The sub-value of the fifth list's entry of the item, 0 for none: a cool-down item when not 0.
std::uint8_t CoolDown(std::uint16_t itemId);
bool AnyHeld(std::initializer_list<std::uint16_t> ids);

// The raw message queued unchanged.
void Raw(std::string_view bytes);

}  // namespace npc_services
}  // namespace xv
