// What the characters ask of the world scene above them: the scene controller's state, map
// names and bans, the picture scene's blocking. The scene installs its link while it exists;
// without one every question answers none (and a picture-scene cell counts as blocked).
// The map view and the tile map lie below the characters and are reached directly.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SceneLink {
 public:
  virtual ~SceneLink() = default;

  // Tqe_SceneCtrl: the scene kind, the current map, the game clock, the running mini-game and
  // game-room table.
  virtual std::uint8_t SceneKind() const { return 0; }
  virtual std::uint16_t MapId() const { return 0; }
  virtual std::uint16_t GameYear() const { return 0; }
  virtual std::uint8_t GameMonth() const { return 0; }
  virtual std::uint8_t GameDay() const { return 0; }
  virtual std::uint8_t DoubleHour() const { return 0; }
  virtual std::uint8_t DoubleHourStep() const { return 0; }
  virtual std::int32_t MiniGameId() const { return 0; }
  virtual std::uint8_t RoomTable() const { return 0; }
  // The id of the last tile map entered; the children's region code reads and writes it.
  virtual std::uint32_t LastTileMapId() const { return 0; }
  virtual void SetLastTileMapId(std::uint32_t /*id*/) {}
  // The name of the player the last organisation request named, for its reply's notice.
  virtual void SetPendingPlayerName(std::string_view /*name*/) {}
  // The map's display name, empty when it has none.
  virtual Bytes SceneName(std::int32_t /*mapId*/) const { return {}; }
  // True when the current event map bans the action (the refusal is reported by the scene).
  virtual bool IsActionBanned(std::int32_t /*actionBit*/) { return false; }
  // The map scene rebuilt after a battle; a picture scene entered directly.
  virtual void LeaveBattle() {}
  virtual void EnterPictureScene(std::uint16_t /*mapId*/) {}

  // TLF_SceneHandle: 20-pixel cells of the picture scene.
  virtual bool IsBlockedCell(std::int32_t /*row*/, std::int32_t /*column*/) const { return true; }
  virtual void UnblockPoint(std::int32_t& /*x*/, std::int32_t& /*y*/) {}
};

// The scene controller's small-figures flag: on the home maps of the 21xxx and 22xxx series the
// figures of scene maps are drawn at three-quarter size.
inline bool SmallFiguresOnMap(std::uint16_t mapId) { return mapId >= 21000 && mapId <= 22999; }

// The installed link, or the one that answers none.
SceneLink& TheSceneLink();
// The scene's link while it exists; none restores the empty one. Not owned.
void SetSceneLink(SceneLink* link);

}  // namespace xv
