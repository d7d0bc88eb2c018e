// The least chess mahjong (55) and four-seat card game (56) tables: what their replies of
// message 184 change, the notice of a player leaving, and a way to leave the table (a left
// press) until each game is built. They draw the host's placeholder. The leave of every table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kChessMahjongNumber = 55;
inline constexpr std::int32_t kCardGameNumber = 56;

// The own character's id (the role's, else the stage's before the role exists).
std::uint32_t OwnCharacterId();
// The leave messages (190 with the table and 3, 22 with 5 and 0), then the game's end.
void SendTableLeaveMessages();
void LeaveGameTable();
// A player leaving a table (198: kind, id, reason): the name as the game knows it (else from the
// player table) with the reason's text on the notice line; then `leave` when the game runs.
void TablePlayerLeftNotice(std::string_view body, const Bytes* ownName, const Bytes* otherName,
                           const std::function<void()>& leave);

class LeastTableGame : public IMiniGame {
 public:
  explicit LeastTableGame(std::int32_t number) : number_(number) {}
  void Destroy() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) override;

  // The replies each operation received, in order (sub-code and body).
  std::vector<std::pair<std::uint8_t, Bytes>> Received;

 private:
  std::int32_t number_;
};

class TOrb_ChessMJ : public LeastTableGame {
 public:
  TOrb_ChessMJ() : LeastTableGame(kChessMahjongNumber) {}
  void On(std::uint8_t subCode, std::string_view body) { Received.emplace_back(subCode, Bytes(body)); }
  static void OnLeaveNotice(std::string_view body);
};

class TOrb_Poker : public LeastTableGame {
 public:
  TOrb_Poker() : LeastTableGame(kCardGameNumber) {}
  void On(std::uint8_t subCode, std::string_view body) { Received.emplace_back(subCode, Bytes(body)); }
  static void OnPlayerNotice(std::string_view body);
};

TOrb_ChessMJ* RunningChessMahjong();
TOrb_Poker* RunningCardGame();

}  // namespace xv
