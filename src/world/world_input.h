// The world's answers to the input dispatch (the scene, the own character, the map view) and the
// ground clicks of the map scene kinds, which walk the own man.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace xv {

class HitObject;
class Tqe_GrBasic;
struct StageServices;

// Gives the stage controller the maker of the world's input answers (derived from the
// controller's own) and registers the ground clicks of scene kinds 0 (tile maps; aboard, the
// ship sails), 1 (picture scenes), 6 and 8 (zone and home maps), and the mouse moves of 8 and 9.
void RegisterWorldInput(StageServices& services);
// A ground click on a picture scene goes to the village or town parcels first: true when it hit
// one, and the own man then stays. Filled by the housing link.
std::function<bool(int mapX, int mapY)>& ParcelClickHook();
// Mouse moves in the home view and the home editor (kinds 8 and 9) give the home editor the
// pointer's screen point. Filled by the housing link.
std::function<void(int x, int y)>& HomeMouseMoveHook();
// The home editor's presses on the scene (kind 9): a left press, its release and a right press.
// Filled by the housing link.
struct HomeEditorPresses {
  std::function<void()> leftDown, leftUp, rightDown;
};
HomeEditorPresses& HomeEditorPressHooks();
// Presses on a piece the home or hall view draws (placed furniture) or a vehicle: true when the
// object under the mouse was one (the press is then its own, also under a modal window). Filled
// by the housing, travel and event windows' links.
struct ScenePiecePresses {
  std::function<bool(HitObject* hit)> left, right;
};
ScenePiecePresses& ScenePiecePressHooks();
// The self-practice window for the dispatch's target-mode step: whether it exists, and its
// practice stopped. Filled by the window's link.
struct SelfPracticeInput {
  std::function<bool()> exists;
  std::function<void()> stop;
};
SelfPracticeInput& SelfPracticeInputHooks();
// The alchemy furnace for the same step: whether its window exists, and a press in target mode
// with the cursor's kind, which interrupts the synthesis. Filled by the life skills' link.
struct FurnaceInput {
  std::function<bool()> exists;
  std::function<void(std::int32_t cursorKind)> press;
};
FurnaceInput& FurnaceInputHooks();
// The same for the hall: mouse moves in the hall view and its editor (kinds 6 and 7) and the
// editor's presses (kind 7). Filled by the housing link.
std::function<void(int x, int y)>& HallMouseMoveHook();
HomeEditorPresses& HallEditorPressHooks();
// The placed objects of the map for the press rules: whether the object under the mouse is one,
// its click, and the advanced work that a press elsewhere ends. Filled by the placed objects' link.
struct PlacedObjectPresses {
  std::function<bool(const HitObject* hit)> isPlaced;
  std::function<void(HitObject* hit)> click;
  std::function<bool()> workRunning;
  std::function<void()> endWork;
};
PlacedObjectPresses& PlacedObjectPressHooks();
// The pop-ups whose presses follow rules of their own: the look-up lists of the text-entry dialog
// and of the crew-duty window, whose scroll parts keep them open and take the drag, and the match
// list, which any press closes. Filled by the app's wiring; unset, every pop-up is a plain one.
struct LookupListParts {
  Tqe_GrBasic* up = nullptr;
  Tqe_GrBasic* down = nullptr;
  Tqe_GrBasic* thumb = nullptr;
};
struct PopupPresses {
  std::function<std::optional<LookupListParts>(const Tqe_GrBasic& popup)> lookupList;
  std::function<bool(const Tqe_GrBasic& popup)> rankList;
};
PopupPresses& PopupPressHooks();
// The windows above the world that hold or shape the mouse, for the press and move rules: the
// self-practice window and the cross-server party selection with the parts of their own that
// still take presses while they hold the mouse (the window first; empty while it is not open),
// the recipe crafting window of the crafting cursor, the clan battle window's chosen camp and
// camp buttons, and the stop of the tool gathering's work. Filled by the app's mouse-window link;
// unset, none of the windows is open and there is no work to stop.
struct ClanCampButtons {
  std::uint8_t camp = 0;
  std::array<Tqe_GrBasic*, 3> buttons{};
};
struct MouseWindowInput {
  std::function<std::vector<const HitObject*>()> selfPracticeParts, partySelectionParts;
  std::function<bool()> craftingWindowExists;
  std::function<void()> clearCraftingWait;
  std::function<ClanCampButtons()> clanCampButtons;
  std::function<void()> stopGathering;
};
MouseWindowInput& MouseWindowInputHooks();
// The world map window that Ctrl+M opens and a key or press closes. Filled by the map window's
// link; unset, there is none.
std::function<Tqe_GrBasic*()>& MapWindowHook();
// The assistant's battle hot keys, offered every key-down first (true: a chord fired). Filled by
// the assistant's link; unset, no key is taken.
std::function<bool(std::uint16_t key, std::uint8_t shift)>& AssistantHotKeyHook();
// The region map the area map window opens in its place, and the maze map; unset, there is none.
std::function<Tqe_GrBasic*()>& WorldMapWindowHook();
std::function<Tqe_GrBasic*()>& MazeMapWindowHook();
// The scene controller's kind, none without one.
std::optional<int> WorldSceneKind();
// A right press on nothing on the race map asks for the sprint while the server allows one and
// none runs.
class Tqe_ManManager;
void AskForRaceSprint(const Tqe_ManManager& men);

}  // namespace xv
