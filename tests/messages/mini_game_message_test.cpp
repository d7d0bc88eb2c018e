// Message 184: the router, the result notices and the figure-code mapping.
#include "messages/mini_game_message.h"

#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/npc_table.h"
#include "family_test_support.h"
#include "messages/family_common.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// The router is shared by the whole run, so it is emptied before registering and again afterwards;
// no test then depends on handlers another one left.
class MiniGameTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    MiniGameRouter().Clear();
    RegisterMiniGameHandlers();
  }
  void TearDown() override {
    MiniGameRouter().Clear();
    FamilyTest::TearDown();
  }
};

TEST_F(MiniGameTest, ResultNoticesByCode) {
  struct Case {
    std::uint8_t sub, result;
    const char* note;  // nullptr: none
  };
  const Case cases[] = {{2, 1, "抹施毒成功"},    {2, 0, "抹施毒失败"},   {6, 1, "武功记录成功"}, {6, 9, "武功记录失败"},
                        {97, 1, "答对了"},       {97, 2, "答错了"},      {175, 3, "有默契喔"},   {175, 4, "默契有待加强"},
                        {175, 5, nullptr},       {183, 2, "答错了"},     {185, 1, "答对了"},     {185, 0, nullptr}};
  // For sub-codes 2 and 6 a result other than 1 reads as failure, as 6/9 shows. For 175 and 185 an
  // unlisted result shows nothing.
  for (const Case& k : cases) {
    services.Notes.clear();
    // Built from two characters, so a result of 0 still counts as a byte of the body.
    HandleMiniGameMessage(Ctrl(), Bytes{static_cast<char>(k.sub), static_cast<char>(k.result)});
    EXPECT_EQ(Notes(), k.note ? std::vector<std::string>{k.note} : std::vector<std::string>{}) << int(k.sub) << "/" << int(k.result);
  }
  services.Notes.clear();
  HandleMiniGameMessage(Ctrl(), BodyWriter().U8(98).U32(12).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"目前组织沙堡总数量：12个"});
  // Sub-code 2 without its result byte, and below it a body without even a sub-code, must both
  // throw.
  EXPECT_THROW(HandleMiniGameMessage(Ctrl(), Bytes(1, '\2')), RangeError);
  EXPECT_THROW(HandleMiniGameMessage(Ctrl(), ""), RangeError);
  HandleMiniGameMessage(Ctrl(), Bytes(1, '\0'));  // no handler: ignored
  EXPECT_TRUE(HasServerMessageHandler(kMiniGameMessageCode));
}

TEST_F(MiniGameTest, FigureCodes) {
  NpcTable[7].figure = 555;
  NpcSlotIndex[20001] = 7;
  // The rows sit at the edges of the ranges: 4 stays, 5 becomes 6, 10 becomes 130 (plus 120), 11
  // becomes 132 (plus 121). 10000 stays as it is, while 20001 goes through slot 7 to 555.
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {{41011, 41087}, {40022, 41087}, {4, 4},       {5, 6},
                                                           {7, 8},         {8, 128},       {10, 130},    {11, 132},
                                                           {13, 134},      {0, 0},         {10000, 10000}, {20001, 555}};
  for (const auto& [code, figure] : cases) EXPECT_EQ(MapFigureCode(code), figure) << code;
  NpcTable[7].figure = 0;
  NpcSlotIndex[20001] = 0;
}

}  // namespace
}  // namespace xv::test
