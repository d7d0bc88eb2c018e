// What the command menu's commands of tabs 2, 3, 5 and 6 read of the world and do to it: the own
// character's values, the notice line, the message sender, the target picks armed on the cursor
// and a battle asked for from the map. Values the world does not keep yet come through ports.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

class HitObject;
class Tqe_Man;
class Tqe_NPC;
class Tqe_MsgSender;
class Tqe_Role;
class Tqe_CommandForm;

// Reads whose owners lie above the commands (filled by the app's wiring); an empty port answers
// with the default beside it.
struct CommandWorldPorts {
  std::function<bool()> inMatch;                   // false
  // The login reply's third server-kind flag: no attacks on players.
  std::function<bool()> playerAttacksBarred;       // the flag of the game's server kinds
  // The own character's two medicine timers.
  std::function<bool()> medicineTimerRunning;      // the two practice pills' timers
  std::function<bool()> groupDiceOpen;             // false
  // The porter block of the own character's world record: active, and its clearing.
  std::function<bool()> porterActive;              // false
  std::function<void()> clearPorter;
  std::function<std::uint8_t()> servantFlag;       // 0
  std::function<void(std::uint8_t)> setServantFlag;
  std::function<std::int32_t()> onlineTime;        // the stage's online time
  // The stage controller's upgrade flag of hall 1..8.
  std::function<bool(int hall)> hallUpgraded;      // false
  // Tab 3: the inner force chosen in the martial-arts lantern (0 none), the basic inner-force
  // skill, the automatic-study flag, the scene controller's busy flag and its talisman making
  // (start time and flag set; the scene controller completes it).
  std::function<std::uint16_t()> chosenInnerForce;  // 0
  std::function<bool()> hasBasicInnerForce;         // false
  std::function<bool()> autoStudy;                  // false
  std::function<bool()> sceneBusy;                  // false
  std::function<void(std::uint32_t now)> beginTalismanMaking;
  // Tab 6: the stage controller's trade-busy flag and login-server number, the own character's
  // top-up switches and the sync flags of coin-exchange and mall data.
  std::function<bool()> tradeBusy;                  // false
  std::function<std::int32_t()> loginServer;        // 0
  std::function<std::uint16_t()> topUpFlags;        // 0
  std::function<bool()> coinExchangeData;           // false
  std::function<bool()> mallData;                   // false
  // Tab 5: the hall editor's request to start building (0x93 4).
  std::function<void()> requestZoneBuilding;
  // The pet command's window: made when missing, the pet's state asked for and opened.
  std::function<void()> openPetWindow;
  // Tab 6's wedding invitations (8014): a new send window, added and opened.
  std::function<void()> openSendInvitation;
};
CommandWorldPorts& CommandWorldPortSet();

namespace commands {

Tqe_MsgSender* Sender();
void Note(std::string_view text);
Tqe_Role* OwnRole();
Tqe_Man* OwnMan();
std::int32_t OwnId();
std::int32_t OwnTeamId();
bool OwnTeamLeader();
// The member count of the own team record; 0 without one.
int OwnTeamMembers();
int OwnSect();
std::uint16_t OwnOrgId();
std::int32_t SceneNumber();
std::int32_t SceneMode();
std::int32_t OwnMapNumber();
std::uint32_t FrameNow();
bool InMatch();
// The settings' option switch is on.
bool OptionOn(int option);
bool ActionBanned(std::int32_t action);
void HaltOwn();
void EndCursorAction();
std::int32_t CursorKind();
// The command's cursor kind taken, and the pick run on the next left click with the object under
// the mouse and the cursor kind of the click.
using Pick = std::function<void(HitObject* hit, std::int32_t cursorKind)>;
void ArmPick(std::int32_t kind, Pick pick);
// The battle ground of the current scene for one target with the battle kind and its three flags,
// then the start request with the target and the extra value.
void StartBattle(std::int32_t target, int kind, int flag1, int flag2, int flag3, int extra);
// The man of the id is in the character table and wears a merchant's appearance.
bool IsMerchantInTable(std::int32_t id);
// The NPC's slot in the NPC table, -1 when it is none of them.
int NpcIndexOf(const Tqe_NPC& npc);
// The slot's NPC number, -1 for an empty slot.
std::int32_t NpcNumberAt(int index);
// The port's answer, or the default beside it while the port is empty.
template <class T, class Port>
T PortOr(const Port& port, T fallback) {
  return port ? static_cast<T>(port()) : fallback;
}
// Trimmed of blanks at both ends.
Bytes Trimmed(std::string_view text);

}  // namespace commands
}  // namespace xv
