// The board-game world with four players known at table 3 (the own character 77 and three
// others), their server bodies from the fixture writers, and the 184 router.
#pragma once

#include <array>
#include <string>

#include "features/board_games/board_game_messages.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/four_seat_bodies.h"
#include "messages/family_common.h"
#include "tests/features/board_games/board_game_fixture.h"

namespace xv::test {

inline constexpr std::int32_t kEast = 301, kNorth = 302, kWest = 303;

class FourSeatTest : public BoardGameTest {
 protected:
  void SetUp() override {
    BoardGameTest::SetUp();
    RegisterBoardGameSubCodes(router);
    Know(static_cast<std::int32_t>(kOwnId), "Me", 1);
    Know(kEast, "East", 11);
    Know(kNorth, "North", 130);
    Know(kWest, "WestWindWestWind", 140);
  }
  void Know(std::int32_t id, const char* name, std::uint8_t appearance) {
    Tqe_PlayerManager& players = *PlayerManager();
    Tqe_Player* p = PlayerOfId(id);
    if (p == nullptr) p = players.PlayerAt(players.AddPlayer(id));
    p->SetName(name);
    p->Appearance = appearance;
  }
  void Route(std::uint8_t sub, std::string_view body) { router.Route(*StageCtrl(), sub, body); }
  // The server's order puts the own character third.
  static std::array<std::int32_t, 4> ServerOrder() {
    return {kNorth, kWest, static_cast<std::int32_t>(kOwnId), kEast};
  }
  static std::string Id(std::int32_t id) { return fixture::IdByte(id, 0).substr(0, 4); }
  SubCodeRouter router;
};

}  // namespace xv::test
