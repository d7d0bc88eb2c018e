// The host's own state behind the mini-game operations: the running game's one object, the
// objects whose end came from inside their own call (freed once that call returns), and the
// routing table by game number.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>


namespace xv {

class IMiniGame;
struct MiniGameFactory;

struct MiniGameHostState {
  std::unique_ptr<IMiniGame> game;
  std::shared_ptr<const MiniGameFactory> factory;
  // Game calls under way (a game may end itself, and so be freed, inside any of them).
  int callDepth = 0;
  std::vector<std::unique_ptr<IMiniGame>> retired;

  // The running object leaves the slot; it is destroyed now, or when the outermost game call
  // returns.
  void Retire();
  void DrainRetired();
};
MiniGameHostState& HostState();

// Wraps every call into a game object.
struct MiniGameCall {
  MiniGameCall();
  ~MiniGameCall();
  MiniGameCall(const MiniGameCall&) = delete;
  MiniGameCall& operator=(const MiniGameCall&) = delete;
};

// What a game number receives: the columns of the routing table.
enum MiniGameRoute : std::uint16_t {
  kRouteTick = 1 << 0,
  kRouteDraw = 1 << 1,
  kRouteLeftPress = 1 << 2,
  kRouteRightPress = 1 << 3,
  kRouteLeftRelease = 1 << 4,
  kRouteMove = 1 << 5,
  kRouteKeyDown = 1 << 6,
  kRouteKeyUp = 1 << 7,
  kRouteOverlay = 1 << 8,
};
// 0 for a number without a row.
std::uint16_t MiniGameRouteOf(std::int32_t number);

// The placeholder's picture: the game area black, the game's title on it.
void DrawMiniGamePlaceholder(std::int32_t number);

}  // namespace xv
