// What the sea scene and the ship windows reach outside themselves: the frame clock, the scene's
// map, the own character, the message builder, the message log, the tile map's sea mask, the
// cursor and the scene change. The sea wiring fills them from the running game; tests fill them
// with recording fakes. An empty link does nothing (or answers "no", 0, the empty text).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class TOds_Boat;
class Tqe_DlgButton;
class Tqe_Form;
class Tqe_GrBasic;

struct SeaLinks {
  std::function<std::uint32_t()> nowMs;
  std::function<std::uint16_t()> mapId;
  std::function<std::uint8_t()> sceneKind;
  std::function<std::uint8_t()> doubleHour;  // the game clock's double-hour 0..11
  std::function<std::int32_t()> ownId;
  std::function<int(int bound)> random;  // 0 .. bound - 1
  // The own character on the map: position, placing it, its and the own role's ship marks.
  std::function<std::optional<std::pair<std::int32_t, std::int32_t>>()> ownPosition;
  std::function<void(std::int32_t x, std::int32_t y)> placeOwn;
  // A character of the map by id: its ship mark set (aboard id, 0 none); false for no such man.
  std::function<bool(std::int32_t id, std::int32_t shipId)> setManShip;
  std::function<void(std::int32_t shipId)> setOwnShip;  // the own role's and own man's marks
  // A character of the map by id: placed at a point, or walking there; its position (none when
  // it is not on the map).
  std::function<void(std::int32_t id, std::int32_t x, std::int32_t y, bool walk)> moveMan;
  std::function<std::optional<std::pair<std::int32_t, std::int32_t>>(std::int32_t id)> manPosition;
  // The player table's name of an id; none for a player it does not hold.
  std::function<std::optional<Bytes>(std::int32_t id)> playerName;
  // Requests: 156 (0x9C) with a sub-code, 158/69, the start of a battle, message 102.
  std::function<void(int subCode, std::string_view body)> sendShip;
  std::function<void(std::string_view body)> sendHome69;
  std::function<void(std::uint32_t opponent, int v1, int v2, int v3, int v4, int v5, int kind, std::uint32_t number,
                     std::uint32_t seed, int extra1, int extra2)>
      sendStartBattle;
  std::function<void(std::uint32_t id)> sendCmd102;
  std::function<void(std::string_view text, int colour)> note;
  // The battle request record's map value and seed for the next battle.
  // The six option values as the start request sends them, then the map value and the seed.
  std::function<void(const std::array<std::uint8_t, 6>& options, std::int32_t mapValue, std::int32_t seed)>
      storeBattleRequest;
  // The tile map's sea mask ("set" closes a cell to ships) and its 16-pixel blocking.
  std::function<bool(std::int32_t x, std::int32_t y)> isSeaCell;
  std::function<bool(std::int32_t column, std::int32_t row)> isBlocked16;
  // A 48-pixel mask cell closed to ships or opened (the water gates).
  std::function<void(std::int32_t column, std::int32_t row, bool closed)> setShipMaskBit;
  // The map view's origin, moved by the shake.
  std::function<std::pair<std::int32_t, std::int32_t>()> viewOrigin;
  std::function<void(std::int32_t dx, std::int32_t dy)> moveView;
  // The window manager's mouse position (screen).
  std::function<std::pair<std::int32_t, std::int32_t>()> mousePosition;
  // The cursor: its kind, a shape file into a slot, an armed action (cancel first), cancelled.
  std::function<std::int32_t()> cursorKind;
  std::function<void(std::int32_t kind)> setCursorKind;
  std::function<void(std::int32_t slot, std::string_view path)> loadCursor;
  std::function<void(std::function<void()> action)> armCursor;
  std::function<void()> cancelCursor;
  // The yes/no window with a tag.
  std::function<void(std::string_view text, std::int32_t tag, std::function<void(bool ok, std::int32_t tag)>)> ask;
  // The scene: a land scene reached from the sea (reset interaction, change, pending widget
  // cleared, scene kind 1), a deck scene loaded by number.
  std::function<void(std::uint16_t mapId)> changeToLand;
  std::function<void(std::uint16_t deckScene)> loadDeckScene;
  // Back from the deck: the own man halted, the own map's tiles loaded again, the view sized to
  // them and centred on (x, y), the map's weather.
  std::function<void(std::int32_t x, std::int32_t y)> leaveDeckScene;
  // The view switch button of the vehicle buttons queued to be shown (on deck) or both hidden.
  std::function<void(bool shown)> showDeckSwitch;
  // The command menu's fort-war flag (the headquarters' sea, map 9857).
  std::function<bool()> fortWarOn;
  std::function<void(std::string_view name)> playSound;
  // The control bar shown or hidden while the ship control window stands in for it.
  std::function<void(bool shown)> showControlBar;
  std::function<void(std::uint32_t money)> setOwnMoney;
  std::function<std::uint32_t()> ownMoney;
  // The map view: a vessel into the frame's depth list (npc: an NPC ship), a figure drawn at a
  // screen point, a light picture blended by maximum, a text line, a picture by number.
  std::function<void(const void* vessel, bool npc, std::int32_t x, std::int32_t y)> addDrawItem;
  std::function<void(const void* facility, std::int32_t x, std::int32_t y)> addFacilityDrawItem;
  std::function<void(std::uint32_t figure, std::int32_t x, std::int32_t y, std::uint8_t direction, std::uint8_t frame,
                     std::uint8_t action, std::uint8_t effect, const void* hover)>
      drawFigure;
  std::function<void(std::string_view text, std::int32_t x, std::int32_t y, std::uint16_t colour)> drawText;
  // A hover text: dark on a yellow ground, wrapped at `width`.
  std::function<void(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t width)> drawHoverText;
  std::function<void(std::int32_t picture, std::int32_t x, std::int32_t y)> drawPicture;
  std::function<std::int32_t(std::string_view name)> pictureNumber;
  // The deck highlight of the map renderer (2 on a hot spot, -1 off).
  std::function<void(std::int32_t highlight)> setDeckHighlight;
  // The ship control window shown or hidden in the window manager, focused, and taken away
  // (freed once the frame's handlers are done); its chat line sent through the control bar
  // (true when it went out).
  std::function<void(Tqe_Form& window, bool shown)> showWindow;
  std::function<void(Tqe_Form& window)> focusWindow;
  std::function<void(std::unique_ptr<Tqe_Form> window)> releaseWindow;
  std::function<void(Tqe_GrBasic& widget)> focusWidget;
  // The own character's state byte (2: busy at the keyboard's chat).
  std::function<std::uint8_t()> ownStateByte;
  std::function<bool(std::string_view text)> sendChat;
  // The player table's id of a name (none when not in the game), the control bar's whisper
  // target and chat channel, a chat line.
  std::function<std::optional<std::int32_t>(std::string_view name)> playerIdOf;
  std::function<void(std::int32_t id)> setWhisperTarget;
  std::function<void(int channel)> setChatChannel;
  std::function<void(std::string_view text)> addChatLine;
  // A player boarding another's ship from land: the scene's interaction reset, the scene
  // changed, the pop-up forgotten, the camera at the point and the own man given the ship.
  std::function<void(std::uint16_t scene, std::int32_t x, std::int32_t y, std::int32_t shipId)> boardFromLand;
  // The map point the cursor kept (the last click on the map).
  std::function<std::pair<std::int32_t, std::int32_t>()> keptClickPoint;
  // A character's aboard flag (ship message 82).
  std::function<void(std::int32_t id, bool aboard)> setManAboard;
  // The ship under the mouse (for the boarding and aid cursors).
  std::function<const TOds_Boat*()> shipUnderMouse;
  // The first entry of the shared service list's value list (none when it is empty).
  std::function<std::optional<std::int32_t>()> serviceListFirstValue;
  // The battle-mode controller's pictures, loaded once (sailing may end in a boarding fight).
  std::function<void()> loadBattlePictures;
  // The stage controller's work tool while its automatic work of kind 4 is on (none when it is
  // off), and the own character's automatic work started in a mode.
  std::function<std::optional<std::uint16_t>()> seaAutoWorkTool;
  std::function<void(int mode)> startAutoWork;
  // The control bar's earlier (step -1) or later (+1) chat line, which its input then holds.
  std::function<Bytes(int step)> chatHistoryLine;
  // The control bar's channel button (copied by the ship's own at creation), whether the
  // channel pop-up offers the room-server rows, the whisper-target window's input reset.
  std::function<const Tqe_DlgButton*()> controlChannelButton;
  std::function<bool()> channelRoomList;
  std::function<void()> resetTalkerInput;
  // A pop-up of the ship window added to (true) or removed from the window manager.
  std::function<void(Tqe_Form& popup, bool add)> registerPopup;
};

SeaLinks& TheSeaLinks();
// All links empty again (tests).
void ResetSeaLinks();

// The links' answers with their defaults for empty links.
namespace sea {
std::uint32_t Now();
std::uint16_t MapId();
std::int32_t OwnId();
void SendShip(int subCode, std::string_view body);
void Note(std::string_view text, int colour = 0);
Bytes NameOf(std::int32_t id);
int Random(int bound);
bool IsSeaCell(std::int32_t x, std::int32_t y);
}  // namespace sea

}  // namespace xv
