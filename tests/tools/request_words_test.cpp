#include "test_server/request_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "test_server/server_wire.h"

namespace xv::test_server {
namespace {

struct WordsCase {
  std::function<std::string(std::string_view)> words;
  const char* hex;
  const char* expected;
};

// The bytes as the client's builders write them, and the line the play server logs: whole fields
// in words, a body cut short with the fields it holds, bytes past a layout in hex after "then",
// sub-codes without a layout by number with their bytes in hex.
TEST(RequestWords, EachRequestReadsAsItsBuilderWroteIt) {
  const auto message = [](std::uint8_t code) { return [code](std::string_view b) { return MessageWords(code, b); }; };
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
      {message(21), "0611", "message 21 0611"},
  };
  for (const WordsCase& c : cases) {
    const auto body = FromHex(c.hex);
    ASSERT_TRUE(body) << c.hex;
    EXPECT_EQ(c.words(*body), c.expected) << c.hex;
  }
}

// Bodies of other codes stay cut at 64 bytes, as before.
TEST(RequestWords, LongBodiesWithoutLayoutAreCut) {
  const std::string body(70, '\x01');
  const std::string line = MessageWords(21, body);
  EXPECT_EQ(line, "message 21 " + ToHex(body.substr(0, 64)) + "...");
}

}  // namespace
}  // namespace xv::test_server
