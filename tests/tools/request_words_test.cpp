/*
 * Checks the text that request bodies are turned into, one formatter call at a time, with no
 * server, client or session running. Bodies are written as hex, turned into bytes, passed to a
 * formatter and compared with the complete expected line. Some formatters take only the body,
 * while MessageWords also needs the message code, so a small adapter binds the code and both kinds
 * fit one table. The cases share no state, so their order does not matter. A separate test builds
 * its body directly to check the length limit.
 */
#include "test_server/request_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "test_server/server_wire.h"

namespace xv::test_server {
namespace {

// One table row. For MessageWords rows the message code is bound into the function and is not part
// of the bytes; a sub-code, where there is one, is the first byte of the body.
struct WordsCase {
  // A std::function rather than a function pointer, because the rows hold both plain functions and
  // lambdas that capture a code.
  std::function<std::string(std::string_view)> words;
  // Adjacent literals join into one string, so the splits only mark fields. Numbers of several
  // bytes are low byte first: "1627" is 0x2716, item 10006, and "2C010000" is 300.
  const char* hex;
  // The complete line, matched exactly, so a changed space or label in a formatter fails the row.
  const char* expected;
};

// The bytes as the client's builders write them, and the line the play server logs: whole fields
// in words, a body cut short with the fields it holds, bytes past a layout in hex after "then",
// sub-codes without a layout by number with their bytes in hex.
TEST(RequestWords, EachRequestReadsAsItsBuilderWroteIt) {
  // The inner lambda must copy the code: it outlives this call inside the table, and a reference
  // to the parameter would dangle. With 49 bound, the body 35 03 reads "message 49/53 (weapon
  // category) 3", as 0x35 is 53.
  const auto message = [](std::uint8_t code) { return [code](std::string_view b) { return MessageWords(code, b); }; };
  // Some edges are easy to miss. A list whose count exceeds its bytes is not read in part: the
  // mahjong win with count 0E and two bytes left gives "pieces 14 then 0102". Chat naming three
  // recipients but holding one id falls back to plain hex. Typed passwords appear only as
  // withheld, while six spaces read "blank". In the pet trade offer, places with item 0 are
  // counted as empty instead of listed.
  const WordsCase cases[] = {
      {BattleRequestWords, "00000000" "0100000401" "00" "12270000" "34120000" "0300" "0000" "07000000",
       "battle request opponent 0 values 1 0 0 4 1 kind 0 battle 10002 target 4660 extras 3 0 serial 7"},
      {BattleRequestWords, "00000000" "0101", "battle request opponent 0 values 1 1"},
      {BattleRequestWords, "00000000" "010000040100" "12270000" "00000000" "00000000" "07000000" "FF",
       "battle request opponent 0 values 1 0 0 4 1 kind 0 battle 10002 target 0 extras 0 0 serial 7 then FF"},
      {StallRequestWords, "14" "1627" "0000" "01" "0300", "stall request 20 (goods into the stall) item 10006 value 0 byte 1 count 3"},
      {StallRequestWords, "1B" "544E0000" "01" "0100", "stall request 27 (buy) from 20052 slot 1 count 1"},
      {StallRequestWords, "18", "stall request 24 (set out)"},
      {StallRequestWords, "05" "0102", "stall request 050102"},
      {TradeRequestWords, "0101" "534E0000", "trade request invite 20051"},
      {TradeRequestWords, "0102" "03", "trade request final yes"},
      {TradeRequestWords, "0103" "01" "0400" "1627" "0000" "01" "01", "trade request offer item 10006 value 0 byte 1 count 1"},
      {TradeRequestWords, "0103" "02" "0200" "1627", "trade request take back length 2 then 1627"},
      {TradeRequestWords, "0104" "E8030000", "trade request money 1000"},
      {TradeRequestWords, "0201", "trade request 0201"},
      {HomeCommandWords, "11" "01" "F92A" "0200" "2C010000", "home command 17 (buy-up order) number 1 item 11001 count 2 total 300"},
      {HomeCommandWords, "17" "01" "1627" "0000" "01" "02" "F92A" "0100" "00",
       "home command 23 (buy) row 1 item 10006 count 0 byte 1 row 2 item 11001 count 1 byte 0"},
      {HomeCommandWords, "36" "02", "home command 54 02"},
      {HomeCommandWords, "", "home command"},
      {message(11), "1427" "0100" "01" "01" "05000000" "00000000", "message 11 use item 10004 value 1 byte 1 count 1 serial 5 target 0"},
      {message(49), "01" "3F4E0000", "message 49 duel answer yes to 20031"},
      {message(49), "35" "03", "message 49/53 (weapon category) 3"},
      {message(49), "7C" "3412" "0500" "0200" "00", "message 49/124 (event game result) values 4660 5 2 lost 0"},
      {message(49), "77", "message 49/119 (mall catalogue)"},
      {message(49), "88", "message 49/136"},
      {message(49), "C9" "0102", "message 49/201 0102"},
      {message(4), "01" "214E0000" "00" "6869", "message 4 (nearby chat) to 20001 links 0 text hi"},
      {message(4), "02" "214E0000" "224E0000" "01" "0102030405" "B4F3", "message 4 (nearby chat) to 20001 20002 links 1 text 大"},
      {message(4), "03" "214E0000", "message 4 03214E0000"},
      {message(13), "224E" "0500" "01" "6400" "C800", "message 13 (drop) item 20002 value 5 slot 1 x 100 y 200"},
      {message(21), "06" "1127" "3200" "64", "message 21 (equip) slot 6 item 10001 value 50 byte 100"},
      {message(21), "0611", "message 21 (equip) slot 6 then 11"},
      {message(132), "03" "0E" "1D", "message 132 (lottery numbers) 3 14 29"},
      {message(152), "16" "04" "01", "message 152/22 (room) kind 4 page 1"},
      {message(152), "19" "01" "01" "202020202020" "0A" "6869", "message 152/25 (table settings) kind 1 table 1 password blank move time 10 text hi"},
      {message(152), "1A" "01" "02" "736563726574", "message 152/26 (table joined) kind 1 table 2 password (withheld)"},
      {message(152), "0D" "03" "616263" "03" "646566", "message 152/13 (password confirmation) withheld"},
      {message(152), "50" "01" "01" "01" "09" "09", "message 152/80 (go stone) table 1 seat 1 colour 1 x 9 y 9"},
      {message(152), "BE" "01" "01" "01" "03", "message 152/190 (table play) table 1 play kind 1 cards 3"},
      {message(152), "BE" "00" "03", "message 152/190 (table play) table 0 leave"},
      {message(152), "B5" "8B0A" "8C0A", "message 152/181 (arts not known) 2699 2700"},
      {message(152), "C1" "01" "01" "01" "F4010000", "message 152/193 (stake) kind 1 table 1 currency 1 500"},
      {message(152), "31" "03" "01" "25" "07", "message 152/49 (mahjong discard) mark 3 table 1 piece 37 then 07"},
      {message(152), "B6" "01" "01" "01", "message 152/182 (stake of a quick table) table 1 stake 1 currency 1"},
      {message(152), "C6" "0102", "message 152/198 0102"},
      {message(152), "2C" "03" "01" "06" "03" "010203" "01" "0C" "0B0A", "message 152/44 (mahjong win) mark 3 table 1 total 6 pieces 1 2 3 kongs 12 scoring 11 10"},
      {message(152), "2C" "03" "01" "06" "0E" "0102", "message 152/44 (mahjong win) mark 3 table 1 total 6 pieces 14 then 0102"},
      {message(155), "14" "214E0000", "message 155/20 (duel invite) to 20001"},
      {message(155), "0D" "06" "64696E67", "message 155/13 (query) kind 6 text ding"},
      {message(155), "0D" "05", "message 155/13 (query) kind 5"},
      {message(155), "34" "5D4E0000" "01" "055A", "message 155/52 (ring answer) to 20061 answer 1 ring 23045"},
      {message(155), "16", "message 155/22"},
      {message(155), "1D" "9EBB" "0000" "02" "D327" "0000" "05" "D4", "message 155/29 (repair) box 48030 value 0 uses 2 item 10195 value 0 durability 5 then D4"},
      {message(155), "06" "F92A" "FA2A", "message 155/6 (prize order) 11001 11002"},
      {PetRequestWords, "17" "01" "1627" "0000" "01" "01" "0000" "0000" "00" "01" "0000" "0000" "00" "01" "32",
       "pet request 23 (trade offer) kind 1 item 10006 value 0 byte 1 mark 1 empty places 2 then 32"},
      {PetRequestWords, "16" "02", "pet request 22 (trade step) 2"},
      {PetRequestWords, "12" "01" "02" "04" "01", "pet request 18 (points) attribute 1 by 2 attribute 4 by 1"},
      {PetRequestWords, "FE" "01", "pet request 254 01"},
      {WordBallRequestWords, "05" "214E0000" "01", "word-ball request 5 (answer) to 20001 1"},
      {WordBallRequestWords, "06" "030200" "050100", "word-ball request 6 (word exchange) kind 3 count 2 kind 5 count 1"},
      {WordBallRequestWords, "02" "07" "0301", "word-ball request 2 (gift exchange) code 7 then 0301"},
      {AffectionRequestWords, "0D", "affection request 13 (affection)"},
      {AffectionRequestWords, "0A" "01", "affection request 10 (answer) 1"},
      {AffectionRequestWords, "", "affection request"},
  };
  for (const WordsCase& c : cases) {
    // An empty hex string must still yield a body, since two rows expect just the request's name
    // for no bytes.
    const auto body = FromHex(c.hex);
    // Stops the whole test on malformed hex, because the next line dereferences the result.
    ASSERT_TRUE(body) << c.hex;
    // A mismatch does not stop the loop, so one run reports every wrong row, each identified by
    // its hex.
    EXPECT_EQ(c.words(*body), c.expected) << c.hex;
  }
}

// Bodies of other codes stay cut at 64 bytes, as before.
TEST(RequestWords, LongBodiesWithoutLayoutAreCut) {
  // Six bytes over the limit, so the cut must show.
  const std::string body(70, '\x01');
  const std::string line = MessageWords(100, body);
  // The limit counts body bytes, not characters: 64 bytes give 128 hex digits, then the dots stand
  // for the remaining six.
  EXPECT_EQ(line, "message 100 " + ToHex(body.substr(0, 64)) + "...");
}

}  // namespace
}  // namespace xv::test_server
