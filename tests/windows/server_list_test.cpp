// The server-fed lists: bodies to rows, the handlers' messages byte for byte, bad bodies.
#include "windows/server_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "fixture_writers/server_lists.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/member_lists.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

// Bodies as the test server writes them (names in UTF-8, sent as GBK).
Bytes Name(std::string_view name) { return fixture::NameListBody({name}); }
Bytes BountyEntry(std::string_view name, std::int32_t amount) { return fixture::BountyListBody({{name, amount}}); }

class ServerListTest : public ::testing::Test {
 protected:
  ServerListTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    form = OdsForm();
    RegisterGeneralServerLists();
    ServerListHooks().sender = [this] { return &sender; };
    ServerListHooks().setTalkTarget = [this](std::int32_t id) { talkTargets.push_back(id); };
    CreatePlayerManager();
  }
  ~ServerListTest() override {
    DestroyPlayerManager();
    ServerListHooks() = {};
  }
  void AddPlayer(std::int32_t id, std::string_view name) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->SetName(name);
  }
  std::vector<Bytes> Sent() {
    std::vector<Bytes> out(comm.PriorityQueue().begin(), comm.PriorityQueue().end());
    out.insert(out.end(), comm.NormalQueue().begin(), comm.NormalQueue().end());
    comm.ClearSendQueues();
    return out;
  }
  std::vector<Bytes> RowTexts() const {
    std::vector<Bytes> rows;
    for (const OdsRow& r : form->Rows) rows.push_back(r.text);
    return rows;
  }

  test::ToolkitScope scope;
  TOds_Form* form = nullptr;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  std::vector<std::int32_t> talkTargets;
};

TEST_F(ServerListTest, BountyRowsLineUpTheirColumns) {
  BuildServerList(115, 0, BountyEntry("abc", 1234) + BountyEntry("long-name-of-17c", -5));
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Mode, 2);
  EXPECT_EQ(form->Header1, "悬赏名单"_gbk);
  EXPECT_FALSE(form->HoverHighlight);
  const std::vector<Bytes> rows = RowTexts();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "abc" + std::string(13, ' ') + "  " + std::string(5, ' ') + "1234");
  EXPECT_EQ(rows[0].size(), 27u);
  EXPECT_EQ(rows[1], "long-name-of-17c  " + std::string(7, ' ') + "-5");
}

TEST_F(ServerListTest, EmptyBodiesShowHeadersWithoutRows) {
  for (std::uint8_t code : {115, 121, 144}) {
    BuildServerList(code, 0, {});
    EXPECT_TRUE(form->Shown) << int(code);
    EXPECT_TRUE(form->Rows.empty()) << int(code);
    EXPECT_FALSE(form->Header2.empty()) << int(code);
  }
}

TEST_F(ServerListTest, ShortBodiesAbandonTheListBeforeItShows) {
  const Bytes cases[] = {Name("abc") + "\x01\x02", Bytes("\x05" "ab"), BountyEntry("a", 1) + "\x03"};
  for (const Bytes& body : cases) {
    EXPECT_THROW(BuildServerList(115, 0, body), RangeError) << HexDump(body);
    EXPECT_FALSE(form->Shown);
    EXPECT_TRUE(form->Rows.empty());
  }
  EXPECT_THROW(BuildServerList(144, 0, Name("ok") + "\x09" "short"), RangeError);
  EXPECT_FALSE(form->Shown);
}

TEST_F(ServerListTest, GameMastersAreKnownPlayersOfIdsOneHundredToThreeHundred) {
  AddPlayer(99, "gm99");
  AddPlayer(100, "gm100");
  AddPlayer(300, "gm300");
  AddPlayer(301, "gm301");
  BuildServerList(121, 0, Name("gm99") + Name("gm100") + Name("gm300") + Name("gm301") + Name("nobody"));
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{"gm100", "gm300"}));
}

TEST_F(ServerListTest, ChosenMentorBecomesTheWhisperTargetWhenKnown) {
  AddPlayer(4321, "teacher");
  BuildServerList(144, 0, Name("stranger") + Name("teacher"));
  form->OnRowChosen(1);
  EXPECT_TRUE(talkTargets.empty());
  form->OnRowChosen(2);
  EXPECT_EQ(talkTargets, std::vector<std::int32_t>{4321});
}

TEST_F(ServerListTest, AListArrivingOverAnOpenOneReplacesIt) {
  BuildServerList(115, 0, BountyEntry("a", 1));
  BuildServerList(144, 0, Name("b") + Name("c"));
  EXPECT_TRUE(form->Shown);
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{"b", "c"}));
  EXPECT_EQ(form->Header1, "观看新手导师名单"_gbk);
}

TEST_F(ServerListTest, UnknownKindsDoNothing) {
  BuildServerList(115, 1, BountyEntry("a", 1));
  BuildServerList(7, 0, {});
  EXPECT_FALSE(form->Shown);
}

TEST_F(ServerListTest, MenusSendTheirMessagesByteForByte) {
  struct Case {
    std::uint8_t subKind;
    std::int32_t row;
    Bytes sent;
  };
  const Case cases[] = {
      {121, 1, Bytes("\x98\xAF", 2)},     {121, 2, Bytes("\x98\xAF", 2)},
      {114, 1, Bytes("\x7F\x02", 2)},     {114, 2, Bytes("\x7F\x02\x03", 3)},
      {138, 1, Bytes("\x31\x85", 2)},     {138, 2, Bytes("\x31\xB5", 2)},
  };
  for (const Case& c : cases) {
    BuildServerList(255, c.subKind, {});
    ASSERT_TRUE(form->OnRowChosen) << int(c.subKind);
    form->OnRowChosen(c.row);
    EXPECT_EQ(Sent(), std::vector<Bytes>{c.sent}) << int(c.subKind) << "/" << c.row;
    if (c.subKind == 121) EXPECT_EQ(form->Context, c.row);
  }
}

TEST_F(ServerListTest, MenusPlaceTheirRowsAfterShowing) {
  BuildServerList(255, 138, {});
  EXPECT_EQ(form->RowHeight, 30);
  EXPECT_EQ(form->TextTop, 50);
  BuildServerList(255, 108, {});
  EXPECT_EQ(form->Rows.size(), 7u);
  EXPECT_EQ(form->RowHeight, 25);
  EXPECT_FALSE(form->CloseButton->Visible);
  EXPECT_TRUE(form->OkButton->Visible);
  form->OkButton->OnClick();
  EXPECT_FALSE(form->Shown);
}

TEST_F(ServerListTest, CardPasswordIsWipedAfterTheAnswer) {
  for (bool yes : {true, false}) {
    BuildServerList(255, 134, "12345@#@secret");
    ASSERT_EQ(form->ValueTexts.size(), 2u);
    EXPECT_EQ(form->ValueTexts[0], "12345");
    EXPECT_EQ(form->ValueTexts[1], "secret");
    form->OnRowChosen(1);
    Tqe_OKCancelForm& ask = *OKCancelForm();
    ask.Answer(yes);
    EXPECT_TRUE(form->ValueTexts[1].empty()) << yes;
  }
}

TEST_F(ServerListTest, DispatcherHandsTheThreeMessagesToTheBuilder) {
  RegisterServerListHandlers();
  for (std::uint8_t code : {115, 121, 144}) EXPECT_TRUE(HasServerMessageHandler(code)) << int(code);
  ClearServerMessageHandlers();
}

// A discipline list as the sect lists leave it: rows with their member ids, kept open.
void FillDiscipline(TOds_Form& form, std::vector<std::pair<Bytes, std::int32_t>> rows) {
  form.SetBounds(100, 50, 300, 400);
  form.CloseOnChoice = false;
  for (auto& [text, id] : rows) {
    form.AddLine(text);
    form.Values1.push_back(id);
  }
  form.ShowList(2);
}

TEST_F(ServerListTest, DisciplineAnswersSendOneMessageAndEditTheList) {
  Tqe_OKCancelForm& ask = *OKCancelForm();
  struct Case {
    void (*askRow)(TOds_Form&, std::int32_t);
    bool yes;
    Bytes sent;      // empty: nothing
    std::size_t rowsLeft;
  };
  const Bytes id = Bytes("\x04\x03\x02\x01", 4);
  const Case cases[] = {
      {AskPardon, true, Bytes("\xA1\x0F", 2) + id, 1},
      {AskPardon, false, {}, 2},
      {AskExpelTrainee, true, Bytes("\x99*", 2) + id, 1},
      {AskExpelTrainee, false, {}, 2},
  };
  for (const Case& c : cases) {
    FillDiscipline(*form, {{"first", 7}, {"second", 0x01020304}});
    form->ChosenRow = 2;
    c.askRow(*form, 2);
    EXPECT_FALSE(form->HoverHighlight);
    ask.Answer(c.yes);
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.sent});
    EXPECT_EQ(form->Rows.size(), c.rowsLeft);
    EXPECT_EQ(form->Values1.size(), c.rowsLeft);
    EXPECT_TRUE(form->HoverHighlight);
    EXPECT_EQ(MenuHandler()->ModalWindow, form);
    form->CloseList();
  }
}

TEST_F(ServerListTest, RemovingTheLastShownRowOfAScrolledListMovesItUp) {
  std::vector<std::pair<Bytes, std::int32_t>> rows;
  for (int i = 0; i < 20; ++i) rows.push_back({"m" + std::to_string(i), i});
  FillDiscipline(*form, rows);
  form->ScrollBar->TopRow = 7;
  RemoveListRow(*form, 20);
  EXPECT_EQ(form->ScrollBar->TopRow, 6);
  EXPECT_EQ(form->ScrollBar->RowCount, 19);
}

TEST_F(ServerListTest, ExpelVoteOnlyOnceAndCountsTheVote) {
  Bytes row = PadRight("member", 20) + std::string(7, ' ') + PadRight("ABC", 13) + PadLeft("3", 6) + "/9";
  FillDiscipline(*form, {{row, 0x11}});
  form->ValueTexts = {"1"};
  form->ChosenRow = 1;
  AskExpelVote(*form, 1);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x23\x11\x00\x00\x00", 6)});
  EXPECT_EQ(form->ValueTexts[0], "0");
  EXPECT_EQ(form->Rows[0].text, PadRight("member", 20) + std::string(7, ' ') + PadRight("ABC", 13) + PadLeft("4", 6) + "/9");
  AskExpelVote(*form, 1);  // refused at once: nothing asked, nothing sent
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ServerListTest, PunishListAndShipyardMessages) {
  FillDiscipline(*form, {{"a", 1}});
  ConfirmPunishList(*form);
  EXPECT_FALSE(form->Shown);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x05", 2)});
  BuildServerList(255, 105, {});
  EXPECT_EQ(form->TextTop, 67);
  form->OnRowChosen(1);
  EXPECT_EQ(form->Values1, std::vector<std::int32_t>{kShipyardErrandMarker});
  form->OnRowChosen(2);
  form->OnRowChosen(3);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9C\x1B", 2), Bytes("\x9C\x42", 2)}));
}

}  // namespace
}  // namespace xv
