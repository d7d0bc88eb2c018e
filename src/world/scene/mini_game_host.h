// The mini-game host: the contract every game offers the scene controller, the registry of game
// numbers 0..64, the running game's one instance, the outcome it reports, and the routing of
// frames and input in scene kinds 3 (mini-game) and 4 (dice). Start, end and abort are
// Tqe_SceneCtrl operations (mini_game_host.cpp); the routing is in mini_game_routing.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/input.h"
#include "world/scene/scene_ctrl_lifetime.h"

namespace xv {

class Tqe_GrBasic;

inline constexpr std::int32_t kLastMiniGame = 64;
// The game started by using the jigsaw item from the bag, and that item.
inline constexpr std::int32_t kItemJigsawGame = 50;
inline constexpr std::uint16_t kJigsawItem = 58464;

// The running game's outcome, written by the game before it calls Tqe_SceneCtrl::EndMiniGame.
extern std::int32_t MiniGameResult;

// What a few games report besides MiniGameResult, read by the host at the end instead of the
// game's fields. Unset values are games that do not report them.
struct MiniGameFinal {
  std::optional<char> needleLetter;      // 9, 19: "X" wins
  std::optional<std::int32_t> firstCatch, secondCatch;  // 11, 53
  std::optional<std::int32_t> fruitScore;               // 54
  std::optional<std::int32_t> magicOutcome;             // 20: 0 wins
};

// The operations a game offers; each does nothing unless the game overrides it. Which of them a
// game number receives, and with which points, is the host's routing table: the games get the
// button, the shift state and the screen point and take their game-area point themselves
// (GameAreaX/Y).
class IMiniGame {
 public:
  virtual ~IMiniGame() = default;
  // Frees what the game owns; the host calls it once, right before the object goes.
  virtual void Destroy() {}
  virtual void Tick() {}
  virtual void Draw() {}
  // After the frame's picture has reached the back surface, before the windows.
  virtual void DrawOverlay() {}
  virtual void MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {}
  virtual void MouseMove(platform::ShiftState, std::int32_t, std::int32_t) {}
  virtual void MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {}
  virtual void KeyDown(std::uint16_t&, platform::ShiftState) {}
  virtual void KeyUp(std::uint16_t&, platform::ShiftState) {}
  virtual MiniGameFinal FinalResult() const { return {}; }
};

// The single-player games' 640 x 480 area starts at this screen point.
inline constexpr std::int32_t kGameAreaLeft = 74;
inline constexpr std::int32_t kGameAreaTop = 4;
inline std::int32_t GameAreaX(std::int32_t screenX) { return screenX - kGameAreaLeft; }
inline std::int32_t GameAreaY(std::int32_t screenY) { return screenY - kGameAreaTop; }

// What the host computes for a start, for the factory's Create arguments.
struct MiniGameStart {
  std::int32_t number = 0;
  std::int32_t birdCount = 0;   // 5: by art 2503; 25, 64: 15
  std::int32_t paperValue = 0;  // 6: by art 3202, plus one; 26, 51, 63: 1
  std::int32_t lightLevel = 0;  // 18: by the items 50657..50659
};

// A game's maker. Numbers registered with one factory share it; when `reuse` is set and the
// object of that factory still runs, a new start of a number in the reuse set keeps it and calls
// `reuse` on it instead of making a new one.
struct MiniGameFactory {
  std::function<std::unique_ptr<IMiniGame>(const MiniGameStart&)> create;
  std::function<void(IMiniGame&, const MiniGameStart&)> reuse;
};
// Numbers outside 0..64 are ignored. A number without a factory runs the placeholder: a black
// area with the game's title that reports 0 at the first left press.
void RegisterMiniGame(std::int32_t number, std::shared_ptr<const MiniGameFactory> factory);
void RegisterMiniGame(std::initializer_list<std::int32_t> numbers, std::shared_ptr<const MiniGameFactory> factory);
void ClearMiniGames();
bool MiniGameRegistered(std::int32_t number);

// The running game's object (none between games, for the numbers that make none, and while an
// end tears it down).
IMiniGame* RunningMiniGame();

// What the host reaches above the world layer; an unset port does nothing or
// answers no.
struct MiniGameHostPorts {
  // The housing controller's game-choice board flag (read and cleared by the quiet end).
  std::function<bool()> boardGameActive;
  std::function<void()> clearBoardGameActive;
  // The important-message pop-up, hidden and shown with the system buttons.
  std::function<Tqe_GrBasic*()> importantMessagePopup;
  // The weather manager freed (the quiet end, the catching games' end).
  std::function<void()> freeWeather;
  // Game 17's quiz window removed from the window manager and freed.
  std::function<void()> freeQuizWindow;
  // The cursor activity of the drill, work and furnace modes taken up again after a game.
  std::function<void(std::uint8_t mode)> restoreCursorActivity;
  // The name of a faction's art for the reward notices (footwork, net, blade, ...).
  std::function<std::string(std::uint16_t faction, std::string_view role)> factionArtName;
  // The needle game's hidden counter key (Ctrl+Alt+Shift+Insert) is honoured only while this
  // answers yes: a test switch, off by default, since it changes a reported outcome.
  std::function<bool()> needleCounterKeyAllowed;
  // The head effect's win (1) or lose (0) event; unset: the event pack's RunWarResult.
  std::function<void(std::int32_t won, std::int32_t effectIndex)> warResult;
  // The needle game's counter byte raised (ids 9, 19), when that game runs.
  std::function<void()> raiseNeedleCounter;
};
MiniGameHostPorts& MiniGameHostPortSet();
void ResetMiniGameHostPorts();

// The two dice handles (DiceKind 0 single, 1 multi-player), filled by the dice games.
struct DiceHandlePorts {
  std::function<void()> draw;
  std::function<void(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t)> mouseDown;
  std::function<void(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t)> mouseUp;
  std::function<void(platform::ShiftState, std::int32_t, std::int32_t)> mouseMove;
};
DiceHandlePorts& DiceHandlePortSet(std::int32_t diceKind);  // 0 or 1 (else RangeError)
// The six system buttons and the important-message pop-up, queued to be hidden or shown
// (a mini-game's or a dice table's start and end).
void QueueHeadUpWindows(bool show);
void ResetDiceHandlePorts();

// The games' generator, uniform over 0..n-1 (n >= 1): the scene's unless a source is set (tests
// and scripted runs set a fixed one; an empty source restores the scene's).
std::uint32_t MiniGameRandom(std::uint32_t n);
void SetMiniGameRandomSource(std::function<std::uint32_t(std::uint32_t n)> source);

// The scene input of kinds 3 and 4 and the scene tick's mini-game step, registered once.
void InstallMiniGameHost();

// One event of the window manager for the scene of kind 3 or 4, handed to the scene controller
// (the window manager's scene-kind names and the controller's cannot meet in one file).
struct MiniGameInputEvent {
  enum Kind : std::uint8_t { Press, Release, Move, KeyDown, KeyUp } kind = Press;
  platform::MouseButton button = platform::MouseButton::mbLeft;
  platform::ShiftState shift = 0;
  std::int32_t x = 0, y = 0;
  std::uint16_t key = 0;
  std::uint16_t* keyOut = nullptr;  // the key variable, as the game left it
};
void MiniGameSceneEvent(const MiniGameInputEvent& event);
void RegisterMiniGameSceneInputs();

// Games without start and end notices (0x8A 0x0F and 0x13); the item's jigsaw (50) and the
// paper of value 1 (51) send no start notice either, but an end notice.
bool MiniGameWithoutNotices(std::int32_t number);
bool MiniGameWithoutStartNotice(std::int32_t number);

}  // namespace xv
