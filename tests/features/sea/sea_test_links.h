// The sea feature's links as recording fakes: a settable clock, map, own id and random answer,
// the sent ship requests, notes and other requests, and a sea mask of chosen 16-pixel cells.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_ship_windows.h"
#include "features/sea/sea_links.h"

namespace xv::test {

// Owns a copy of the body, so a test can inspect it after the caller's buffer is gone.
struct SentShip {
  int sub = 0;
  Bytes body;
};

// Installs itself in the global links for its lifetime. The lambdas capture this, so a copy or a
// second live instance would leave the links pointing at the wrong object; use one per test, as a
// local.
class SeaTestLinks {
 public:
  SeaTestLinks() {
    // Starts from the reset state, so links not assigned below keep their reset values rather than
    // an earlier test's fakes.
    ResetSeaLinks();
    SeaLinks& l = TheSeaLinks();
    // Reads the field at each call, so a test moves time by assigning now, even after objects were
    // created.
    l.nowMs = [this] { return now; };
    l.mapId = [this] { return map; };
    l.sceneKind = [] { return std::uint8_t{0}; };
    l.doubleHour = [this] { return hour; };
    l.ownId = [this] { return own; };
    // The remainder keeps the answer below bound: 7 with bound 5 gives 2. The bound must not be
    // zero.
    l.random = [this](int bound) { return randomValue % bound; };
    l.sendShip = [this](int sub, std::string_view body) { sent.push_back({sub, Bytes(body)}); };
    l.sendHome69 = [this](std::string_view body) { home69.emplace_back(body); };
    l.note = [this](std::string_view text, int) { notes.emplace_back(text); };
    // Takes pixels and divides down to a cell: (40, 100) looks up cell (2, 6). The blocked lookup
    // below takes cell indices directly.
    l.isSeaCell = [this](std::int32_t x, std::int32_t y) { return seaCells.count({x / 16, y / 16}) != 0; };
    l.isBlocked16 = [this](std::int32_t c, std::int32_t r) { return blocked.count({c, r}) != 0; };
    l.viewOrigin = [this] { return origin; };
    // Only records the move; origin stays put unless the test changes it.
    l.moveView = [this](std::int32_t dx, std::int32_t dy) { viewMoves.emplace_back(dx, dy); };
    l.mousePosition = [this] { return mouse; };
    l.cursorKind = [this] { return cursor; };
    l.setCursorKind = [this](std::int32_t kind) { cursor = kind; };
    // The action is kept, not run; a test calls armed itself to play the click.
    l.armCursor = [this](std::function<void()> action) { armed = std::move(action); };
    l.cancelCursor = [this] { armed = nullptr; };
    // Texts pile up, but only the latest tag and callback are kept, so answer one question before
    // the next is asked.
    l.ask = [this](std::string_view text, std::int32_t tag, std::function<void(bool, std::int32_t)> answer) {
      asked.emplace_back(text);
      askedTag = tag;
      answerAsked = std::move(answer);
    };
    l.sendStartBattle = [this](std::uint32_t b, int v1, int v2, int v3, int v4, int v5, int kind, std::uint32_t number,
                               std::uint32_t seed, int e1, int e2) {
      battles.push_back({b, v1, v2, v3, v4, v5, kind, number, seed, e1, e2});
    };
    l.storeBattleRequest = [this](const std::array<std::uint8_t, 6>& options, std::int32_t value, std::int32_t seed) {
      storedOptions = options;
      stored = {value, seed};
    };
    // A linear search where the first match wins; an unknown id gives nullopt.
    l.playerName = [this](std::int32_t id) -> std::optional<Bytes> {
      for (const auto& [pid, name] : players)
        if (pid == id) return name;
      return std::nullopt;
    };
    l.playerIdOf = [this](std::string_view name) -> std::optional<std::int32_t> {
      for (const auto& [pid, n] : players)
        if (n == name) return pid;
      return std::nullopt;
    };
    l.playSound = [this](std::string_view name) { sounds.emplace_back(name); };
  }
  // The links are reset last, so anything the teardown calls through them still reaches this
  // object, whose fields outlive the destructor body.
  ~SeaTestLinks() {
    CloseShipWindow();
    FreeBoatManager();
    FreeShipWindows();
    ResetSeaLinks();
  }

  // The manager made with these tables, installed as the global one.
  TOds_BoatManager& Manager(std::vector<ShipItemRecord> items = {}, std::vector<SerShipRecord> ships = {}) {
    // Ownership moves to the global slot, so the returned reference is good only while this
    // manager stays installed.
    InstallBoatManager(std::make_unique<TOds_BoatManager>(std::move(items), std::move(ships)));
    return *BoatManager();
  }
  // The manager with the own ship of `kind` at (x, y), at sea, and the control window.
  TOds_CtrlBoat& Aboard(int kind = 1, std::int32_t x = 1000, std::int32_t y = 1000) {
    // Reuses an installed manager, so a test needing item or ship tables calls Manager first and
    // then Aboard.
    TOds_BoatManager& m = BoatManager() ? *BoatManager() : Manager();
    // The id is copied here and into the roster; set own before calling, as later changes reach
    // only the ownId link.
    m.OwnShipId = own;
    m.AddShip(own, kind, 100, 100, x, y, "own");
    m.AtSea = 1;
    TOds_CtrlBoat& window = CreateCtrlBoat();
    window.ShipKind = static_cast<std::uint8_t>(kind);
    window.Roster[0].Id = own;
    return window;
  }
  // Gives the sub numbers in sending order, for comparing a whole exchange at once.
  std::vector<int> SentSubs() const {
    std::vector<int> subs;
    for (const SentShip& s : sent) subs.push_back(s.sub);
    return subs;
  }

  // Filled by position from the sendStartBattle arguments, so the field order must match that
  // link's parameter order.
  struct Battle {
    std::uint32_t b;
    int v1, v2, v3, v4, v5, kind;
    std::uint32_t number, seed;
    int e1, e2;
  };

  std::uint32_t now = 1000;
  std::uint16_t map = 9802;
  std::uint8_t hour = 6;
  std::int32_t own = 1001;
  int randomValue = 0;
  std::vector<SentShip> sent;
  std::vector<Bytes> home69, notes, asked, sounds;
  std::int32_t askedTag = 0;
  std::function<void(bool, std::int32_t)> answerAsked;
  // Both sets start empty, so no cell is sea or blocked until a test inserts it.
  std::set<std::pair<int, int>> seaCells, blocked;
  std::pair<std::int32_t, std::int32_t> origin{0, 0}, mouse{0, 0};
  std::vector<std::pair<std::int32_t, std::int32_t>> viewMoves;
  std::int32_t cursor = 0;
  std::function<void()> armed;
  std::vector<Battle> battles;
  std::pair<std::int32_t, std::int32_t> stored{0, 0};
  std::array<std::uint8_t, 6> storedOptions{};
  // Id and name pairs, searched in both directions by the two player links.
  std::vector<std::pair<std::int32_t, Bytes>> players;
};

}  // namespace xv::test
