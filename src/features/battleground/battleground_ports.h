// What the battleground mode reaches outside itself and the battle: the own character, the map's
// people and NPCs, notices, sounds, the scene's elements and weather. The
// program fills these at start-up (app/battleground_link); a port left empty does nothing or
// answers "no"; tests fill them with recorders.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace xv {

// The NPC table's record of an NPC kind, as a unit of the field takes it.
struct BattlegroundNpcRecord {
  std::uint16_t figure = 0, figure2 = 0;
  std::string name;  // GBK
  std::int32_t hp = 0, maxHp = 0;
  std::uint8_t classByte = 0;  // tens and units read apart
};

struct BattlegroundPorts {
  // The notice line with the colour code (0 or 1).
  std::function<void(std::string_view text, int colour)> notice;
  // The name of an on-line player (none when the player table does not know the id).
  std::function<std::optional<std::string>(std::int32_t id)> onlinePlayerName;
  // The first NPC of the current map with the NPC id made inactive.
  std::function<void(std::uint16_t npcId)> deactivateMapNpc;
  // The own role: its id as the role knows it, and its hero-chosen flag.
  std::function<std::int32_t()> ownRoleId;
  std::function<void(bool chosen)> setHeroChosen;
  std::function<std::optional<BattlegroundNpcRecord>(std::int32_t kind)> npcRecord;
  // The client's item-check switch.
  std::function<bool()> itemCheckOn;
  std::function<void(std::string_view name)> playSound;
  // The scene's second weather flag on with its time stamp.
  std::function<void(std::uint32_t nowMs)> setSecondWeather;
  // The battle's pictures of the battleground.
  std::function<void()> loadBattlegroundPictures;
  // The control bar's stamp of the last structure-attack notice.
  std::function<std::uint32_t()> structureNoticeMs;
  std::function<void(std::uint32_t ms)> setStructureNoticeMs;
  // A scene element (group 2..5, element number): its picture set by name, its state byte.
  std::function<void(int group, int element, std::string_view name)> setElementPicture;
  std::function<void(int group, int element, std::uint8_t state)> setElementState;
  // The battleground screen's hot key (D after skill 4132).
  std::function<void(char key)> panelHotKey;
  // A picture's number by name, -1 when no archive holds it.
  std::function<std::int32_t(std::string_view name)> pictureByName;
  // The item tooltip: visible, and shown with an item and count at a screen point.
  std::function<bool()> itemTipVisible;
  std::function<void(std::uint16_t id, std::uint8_t count, int x, int y)> showItemTip;
  std::function<void()> hideItemTip;
};

BattlegroundPorts& BattlegroundPortSet();
void ResetBattlegroundPorts();

}  // namespace xv
