// The board and card games' replies of message 184: Chinese chess 70..78 read here and handed to
// the chess table, Go 100..106 and five-in-a-row 110..114 passed to the running game, chess
// mahjong 186..197 and the card game 199..206 passed on, and 198, a player leaving a table, to
// that game kind's notice. Each game's replies reach it only while it runs.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

void HandleChessReply(std::uint8_t subCode, std::string_view body);
void HandleGoReply(std::uint8_t subCode, std::string_view body);
void HandleGoBangReply(std::uint8_t subCode, std::string_view body);
void HandleTablePlayerLeft(std::string_view body);

void RegisterBoardGameSubCodes(SubCodeRouter& router);
// Go (36), Chinese chess (37), five-in-a-row (39), chess mahjong (55) and the card game (56)
// with the mini-game host.
void RegisterBoardGames();

}  // namespace xv
