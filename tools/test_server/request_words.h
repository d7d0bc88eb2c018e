// The play server's log lines for the client's requests, in words read from the message
// builders' layouts; bytes that no layout explains stay in hex after the words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xv::test_server {

// Message 0x30: the opponent, the six setting bytes, the battle number, the target, the two
// extras and the action serial.
std::string BattleRequestWords(std::string_view body);
// Message 0xA0: the stall's sub-code by name and its fields.
std::string StallRequestWords(std::string_view body);
// Message 28: the invite, the status row, an offered or withdrawn good, the money.
std::string TradeRequestWords(std::string_view body);
// Message 0x9E: the home stalls' sub-codes by name and their fields; other sub-codes by number.
std::string HomeCommandWords(std::string_view body);
// Message 0x97: the pet's, the mercenaries' and the pet trade's sub-codes by name and their fields.
std::string PetRequestWords(std::string_view body);
// Message 0xA2: the word balls' and the lotteries' sub-codes.
std::string WordBallRequestWords(std::string_view body);
// Message 0xA3: the affection window's sub-codes.
std::string AffectionRequestWords(std::string_view body);
// "message N ..." for any request: the nearby chat (4), the item use (11), the drop (13), the
// equipment change (21), the small requests of code 49, the lottery numbers (132), the table games
// (152) and the contests (155) in words, the others in hex.
std::string MessageWords(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server
