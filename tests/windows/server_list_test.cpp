// The server-fed lists: bodies to rows, the handlers' messages byte for byte, bad bodies.
#include "support/common/test_paths.h"
#include "support/client/sent_records.h"
#include "windows/server_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/item_table.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/server_lists.h"
#include "screens/qe_text_input_form.h"
#include "ui/item_info_port.h"
#include "windows/card_reward_lists.h"
#include "windows/ods_item_form.h"
#include "windows/ods_main_sel_form.h"
#include "client/qe_gameset.h"
#include "windows/storage_lists.h"
#include "world/characters/role/qe_role.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/golden_image.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/item_info_recorder.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/scripted_input.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/member_lists.h"
#include "world/characters/qe_player.h"

namespace xv {
namespace {

// The list controls' pictures with the withdraw lists' frame, a plain panel so that the rows
// show on it.
std::vector<test::MrgEntrySpec> ServerListPictures() {
  // The frame has the size of the bounds the storage tests set, 411 by 368, and the pixel vector
  // must hold exactly width times height values.
  constexpr std::int32_t kFrameWidth = 411, kFrameHeight = 368;
  constexpr std::uint16_t kPanelColour = 0x2104;
  std::vector<test::MrgEntrySpec> pictures = test::ListControlPictures();
  pictures.push_back({"get003", test::MenuPictureEntry(kFrameWidth, kFrameHeight,
                                                       std::vector<std::uint16_t>(kFrameWidth * kFrameHeight, kPanelColour))});
  return pictures;
}

std::filesystem::path ServerListGoldenFolder() { return test::GoldenFolder("windows"); }

// Bodies as the test server writes them (names in UTF-8, sent as GBK).
Bytes Name(std::string_view name) { return fixture::NameListBody({name}); }
// A body made here holds one record and no count in front, so longer bodies are built by joining
// several with +.
Bytes BountyEntry(std::string_view name, std::int32_t amount) { return fixture::BountyListBody({{name, amount}}); }

class ServerListTest : public ::testing::Test {
 protected:
  // The UI system must exist before the form is fetched and the lists are registered. The hooks
  // lead the handlers' messages into this fixture's connection and the whisper targets into
  // talkTargets, where the tests can read them.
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
    // Both hooks capture this fixture, so they are cleared before it goes away.
    ServerListHooks() = {};
  }
  void AddPlayer(std::int32_t id, std::string_view name) {
    // AddPlayer returns the player's place in the manager, not the player, so the name is set
    // through PlayerAt.
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->SetName(name);
  }
  std::vector<Bytes> Sent() {
    return test::TakeSent(comm);
  }
  // The texts are copied, so a result stays valid when a later step changes or closes the list.
  std::vector<Bytes> RowTexts() const {
    std::vector<Bytes> rows;
    for (const OdsRow& r : form->Rows) rows.push_back(r.text);
    return rows;
  }

  // Declared first and so destroyed last: the canvas and pictures outlast the other members. The
  // sender likewise has to follow the connection it is built on.
  test::ToolkitScope scope{ServerListPictures()};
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
  // The name is padded to 16, two spaces follow, and the amount is set right in 9 characters: 16 +
  // 2 + 9 = 27. The second name fills its 16 characters exactly, so its row shows that the two
  // spaces do not come from the padding.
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
  // The three ways a body can end early: two bytes where an amount should be, a length of 5 with
  // two characters left, and a lone length byte after a complete record. The literal is split
  // after \x05 because a and b are hex digits and would be read into the escape.
  const Bytes cases[] = {Name("abc") + "\x01\x02", Bytes("\x05" "ab"), BountyEntry("a", 1) + "\x03"};
  for (const Bytes& body : cases) {
    EXPECT_THROW(BuildServerList(115, 0, body), RangeError) << HexDump(body);
    // The error must leave nothing half built: the list stays hidden, and rows read before the
    // break are gone too.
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
  // Both ends of the range belong to it, so 99 and 301 fall out while 100 and 300 stay. A name
  // without a known player has no id to test and is left out as well.
  BuildServerList(121, 0, Name("gm99") + Name("gm100") + Name("gm300") + Name("gm301") + Name("nobody"));
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{"gm100", "gm300"}));
}

TEST_F(ServerListTest, ChosenMentorBecomesTheWhisperTargetWhenKnown) {
  AddPlayer(4321, "teacher");
  BuildServerList(144, 0, Name("stranger") + Name("teacher"));
  // Rows are counted from 1 in callbacks. Row 1 names nobody in the player manager, so there is no
  // id to hand over and the target stays as it was.
  form->OnRowChosen(1);
  EXPECT_TRUE(talkTargets.empty());
  form->OnRowChosen(2);
  EXPECT_EQ(talkTargets, std::vector<std::int32_t>{4321});
}

TEST_F(ServerListTest, AListArrivingOverAnOpenOneReplacesIt) {
  // No CloseList stands between the two calls: the second build itself has to drop the bounty row
  // and header.
  BuildServerList(115, 0, BountyEntry("a", 1));
  BuildServerList(144, 0, Name("b") + Name("c"));
  EXPECT_TRUE(form->Shown);
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{"b", "c"}));
  EXPECT_EQ(form->Header1, "观看新手导师名单"_gbk);
}

TEST_F(ServerListTest, UnknownKindsDoNothing) {
  // The code alone is not enough to find a builder: 115 is known with sub-kind 0, but not with 1.
  BuildServerList(115, 1, BountyEntry("a", 1));
  BuildServerList(7, 0, {});
  EXPECT_FALSE(form->Shown);
}

TEST_F(ServerListTest, MenusSendTheirMessagesByteForByte) {
  struct Case {
    std::uint8_t subKind;
    std::int32_t row;
    // An empty value stands for no message at all, not for an empty message.
    Bytes sent;
  };
  const Case cases[] = {
      {121, 1, Bytes("\x98\xAF", 2)},     {121, 2, Bytes("\x98\xAF", 2)},
      {114, 1, Bytes("\x7F\x02", 2)},     {114, 2, Bytes("\x7F\x02\x03", 3)},
      {138, 1, Bytes("\x31\x85", 2)},     {138, 2, Bytes("\x31\xB5", 2)},
      {138, 3, Bytes()},
  };
  for (const Case& c : cases) {
    BuildServerList(255, c.subKind, {});
    ASSERT_TRUE(form->OnRowChosen) << int(c.subKind);
    form->OnRowChosen(c.row);
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.sent}) << int(c.subKind) << "/" << c.row;
    // The row choice of menu 121 is kept in Context, because its two rows send the same bytes and
    // the message cannot tell them apart. The braces keep the macro's own if and else apart from
    // this if.
    if (c.subKind == 121) { EXPECT_EQ(form->Context, c.row); }
  }
  // The months list has two rows; no other sends anything.
  BuildServerList(255, 114, {});
  form->OnRowChosen(3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ServerListTest, MenusPlaceTheirRowsAfterShowing) {
  // Row height and text top are read after the build, since each menu sets its own: 30 and 50
  // here, a height of 25 for the seven rows of the next.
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
    // The body is split at @#@ into the card number and the password, held as the first two value
    // texts.
    BuildServerList(255, 134, "12345@#@secret");
    ASSERT_EQ(form->ValueTexts.size(), 2u);
    EXPECT_EQ(form->ValueTexts[0], "12345");
    EXPECT_EQ(form->ValueTexts[1], "secret");
    form->OnRowChosen(1);
    Tqe_OKCancelForm& ask = *OKCancelForm();
    // Both answers are tried, because the password must not stay in the form whichever way the
    // question ends.
    ask.Answer(yes);
    EXPECT_TRUE(form->ValueTexts[1].empty()) << yes;
  }
}

// Each reward list numbers its rows and asks for the chosen one under its own tag base; the
// answer hands the row's number over whatever the list (row 3 of 124 and of 136 alike).
struct CardRewardCase {
  std::uint8_t subKind;
  std::int32_t row;
  std::string_view shared;  // the beginning every row of the list shares
  std::string_view reward;
  // The list's tag base plus the row: 22 is row 2 on base 20, 63 is row 3 on base 60, and 33 is
  // row 3 on base 30.
  std::int32_t tag;
  // How many rows the whole list has; just the one named by row is compared in full.
  std::size_t rows;
};
constexpr CardRewardCase kCardRewardCases[] = {
    {104, 2, "", "嬉戏岱川72天"_gbk, 22, 2},
    {118, 4, "记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,"_gbk, "订书器5个+许愿红蛋1颗"_gbk, 44, 4},
    {124, 3, "", "星系护心镜"_gbk, 63, 3},
    {136, 3, "", "机敏丹"_gbk, 33, 11},
    {137, 1, "", "《学点金牌 20面+50点数》"_gbk, 11, 2},
};
constexpr std::string_view kCardRewardHeader = "请选择要储值的方式"_gbk, kCardAskOpen = "确定选择「"_gbk, kCardAskClose = "」"_gbk;

TEST_F(ServerListTest, CardRewardRowsAskForTheirRewardUnderTheirListsTag) {
  for (const CardRewardCase& c : kCardRewardCases) {
    SCOPED_TRACE(int(c.subKind));
    const Bytes reward = Bytes(c.shared) + Bytes(c.reward);
    BuildServerList(255, c.subKind, "1234567890@#@secret");
    ASSERT_EQ(form->Rows.size(), c.rows);
    EXPECT_EQ(form->Header1, Bytes(kCardRewardHeader));
    // The row number counts from 1 and the vector from 0, and the number is also printed in front
    // of the reward.
    EXPECT_EQ(form->Rows[static_cast<std::size_t>(c.row - 1)].text, std::to_string(c.row) + "." + reward);
    form->OnRowChosen(c.row);
    Tqe_OKCancelForm& ask = *OKCancelForm();
    EXPECT_EQ(ask.Caption, Bytes(kCardAskOpen) + reward + Bytes(kCardAskClose));
    EXPECT_EQ(ask.QuestionTag(), c.tag);
    // The base is worked back from the tag, so that 63 on base 60 and 33 on base 30 both give 3.
    EXPECT_EQ(CardRewardNumber(c.tag - c.row, c.tag, form->ValueTexts[0]), c.row);
    // Cancelling sends nothing and still wipes the password.
    ask.Answer(false);
    EXPECT_TRUE(form->ValueTexts[1].empty());
    EXPECT_TRUE(Sent().empty());
  }
}

// The term-or-points lists (134, 135): with an edition flag one row, the points (reward 0);
// without, the 30-day term is reward 1, or 255 for a card number of 11 characters or more.
TEST_F(ServerListTest, TermOrPointsFollowsTheEditionFlagsAndTheCardNumbersLength) {
  // The form lives on the test's stack while the global pointer leads to it, so the pointer is set
  // back to null before the test ends.
  TForm1 main(nullptr, {});
  SetForm1(&main);
  // The last of the four flags is enough to drop the 30-day row. The points then stand in row 1
  // but keep tag 76, so the tag follows the reward and not the row.
  main.VariantSwitch = {0, 0, 0, 1};
  BuildServerList(255, 135, "12345678901@#@secret");
  EXPECT_EQ(RowTexts(), std::vector<Bytes>{Bytes("1.『储值点数』"_gbk)});
  form->OnRowChosen(1);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定选择「储值点数」"_gbk));
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 76);
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(form->ValueTexts[1].empty());

  main.VariantSwitch = {0, 0, 0, 0};
  BuildServerList(255, 134, "1234567890@#@secret");
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{Bytes("1.『畅游30天』"_gbk), Bytes("2.『储值点数』"_gbk)}));
  form->OnRowChosen(1);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定选择「畅游30天」"_gbk));
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 75);
  OKCancelForm()->Answer(false);
  SetForm1(nullptr);

  struct Case {
    std::int32_t tag;
    std::string_view card;
    std::int32_t reward;
  };
  // On base 74, tag 75 is the term and depends on the card number: 10 characters give 1, 11 give
  // 255. Tag 76 is the points and gives 0 for a long number and a short one alike.
  for (const Case& c : {Case{75, "1234567890", 1}, {75, "12345678901", 255}, {76, "12345678901", 0}, {76, "1", 0}})
    EXPECT_EQ(CardRewardNumber(74, c.tag, c.card), c.reward) << c.tag << " " << c.card;
}

TEST_F(ServerListTest, DispatcherHandsTheThreeMessagesToTheBuilder) {
  RegisterServerListHandlers();
  for (std::uint8_t code : {115, 121, 144}) EXPECT_TRUE(HasServerMessageHandler(code)) << int(code);
  // The handler table is shared by the whole process, so it is emptied again for the tests that
  // run after this one.
  ClearServerMessageHandlers();
}

// A discipline list as the sect lists leave it: rows with their member ids, kept open.
void FillDiscipline(TOds_Form& form, std::vector<std::pair<Bytes, std::int32_t>> rows) {
  form.SetBounds(100, 50, 300, 400);
  // Without this a choice would close the list, and there would be no row left to edit once the
  // question is answered.
  form.CloseOnChoice = false;
  for (auto& [text, id] : rows) {
    form.AddLine(text);
    // The ids run parallel to the rows, one for each line at the same index. Code that removes a
    // row must remove its id too, or later answers would name the wrong member.
    form.Values1.push_back(id);
  }
  form.ShowList(2);
}

TEST_F(ServerListTest, DisciplineAnswersSendOneMessageAndEditTheList) {
  Tqe_OKCancelForm& ask = *OKCancelForm();
  struct Case {
    // A pointer to the asking function lets both questions run through the same steps, as they
    // differ in the request bytes alone.
    void (*askRow)(TOds_Form&, std::int32_t);
    bool yes;
    Bytes sent;      // empty: nothing
    std::size_t rowsLeft;
  };
  // The id 0x01020304 has four different bytes, so a wrong byte order would show. It belongs to
  // the second row.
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
    // The highlight is off while the question is open. It has to return, with the list modal
    // again, after a yes as well as after a no.
    EXPECT_FALSE(form->HoverHighlight);
    ask.Answer(c.yes);
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.sent});
    EXPECT_EQ(form->Rows.size(), c.rowsLeft);
    EXPECT_EQ(form->Values1.size(), c.rowsLeft);
    EXPECT_TRUE(form->HoverHighlight);
    EXPECT_EQ(MenuHandler()->ModalWindow, form);
    // FillDiscipline only appends, so the list has to be closed before the next round or the row
    // counts would include what this one left.
    form->CloseList();
  }
}

TEST_F(ServerListTest, RemovingTheLastShownRowOfAScrolledListMovesItUp) {
  std::vector<std::pair<Bytes, std::int32_t>> rows;
  for (int i = 0; i < 20; ++i) rows.push_back({"m" + std::to_string(i), i});
  FillDiscipline(*form, rows);
  // Thirteen rows lie below the seven scrolled past: 7 + 13 = 20. With row 20 removed the top row
  // moves to 6, and 6 + 13 = 19 still fills the same space.
  form->ScrollBar->TopRow = 7;
  RemoveListRow(*form, 20);
  EXPECT_EQ(form->ScrollBar->TopRow, 6);
  EXPECT_EQ(form->ScrollBar->RowCount, 19);
}

TEST_F(ServerListTest, ExpelVoteOnlyOnceAndCountsTheVote) {
  // The name takes 20 characters, the gap 7 and the next column 13, so the votes stand in
  // characters 41 to 46, set right, with the total after the slash. The vote must rewrite just
  // those six and leave the rest of the row alone.
  Bytes row = PadRight("member", 20) + std::string(7, ' ') + PadRight("ABC", 13) + PadLeft("3", 6) + "/9";
  FillDiscipline(*form, {{row, 0x11}});
  // The value text says whether a vote is still open: "1" allows it, and the answered vote turns
  // it to "0", which makes the second call stop early.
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
  ASSERT_EQ(form->Rows.size(), 2u);
  EXPECT_EQ(form->Rows[0].text, Bytes("卖    船"_gbk));
  EXPECT_EQ(form->Rows[1].text, Bytes("买    船"_gbk));
  form->OnRowChosen(1);
  // The marker is the sole entry, so the id that the punish list had put into Values1 is gone by
  // now.
  EXPECT_EQ(form->Values1, std::vector<std::int32_t>{kShipyardErrandMarker});
  form->OnRowChosen(2);
  form->OnRowChosen(3);
  // Three choices give two messages, in the order of the calls: the list has two rows, and a third
  // choice matches none.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9C\x1B", 2), Bytes("\x9C\x42", 2)}));
}


// The storages: items named through the item table, the medicine box on the own character.
class StorageListTest : public ServerListTest {
 protected:
  // The base constructor has already built the UI and the form. The role comes next because the
  // medicine box belongs to it, and the two items need names before a list can show them.
  StorageListTest() {
    RegisterStorageLists();
    CreateRole();
    NameItem(1, 120, "金疮药");
    NameItem(2, 500, "止血草");
  }
  ~StorageListTest() override {
    // The item tables are global, so each pair that NameItem recorded is undone, both the entry
    // and the id that leads to it.
    for (const auto& [index, id] : named) {
      ItemTable[index] = {};
      ItemIndexMap[id] = 0;
    }
    DestroyRole();
    SetItemInfoHook(nullptr);
    SetItemInfoVisibleHook(nullptr);
  }
  void NameItem(std::uint16_t index, std::uint16_t id, std::string_view utf8) {
    ItemTable[index].name.Assign(fixture::Gbk(utf8));
    // The full value is ten times the index, so item 120 at index 1 has 10, the number the tooltip
    // test expects for it.
    ItemTable[index].fullValue = static_cast<std::uint8_t>(index * 10);
    ItemIndexMap[id] = index;
    named.emplace_back(index, id);
  }
  // The name is turned into GBK before it is padded, because the column's 12 characters are
  // counted in GBK bytes, two for each Chinese character.
  static Bytes Row(std::string_view utf8, std::string_view rest) { return PadRight(fixture::Gbk(utf8), 12) + Bytes(rest); }

  std::vector<std::pair<std::uint16_t, std::uint16_t>> named;
};

TEST_F(StorageListTest, MedicineContentListsByItemIdAndTakesOneAtATime) {
  // Box slots hold an id and a count. The higher id is put in the lower slot, so rows in slot
  // order would come out the wrong way round.
  Role()->MedicineBox[3] = {500, 3};
  Role()->MedicineBox[9] = {120, 1};
  BuildServerList(255, 103, {});
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{Row("金疮药", "x 1"), Row("止血草", "x 3")}));
  EXPECT_EQ(form->Values1, (std::vector<std::int32_t>{120, 500}));
  // The list stays open after a left or a right choice, so several medicines can be taken one
  // after another.
  EXPECT_FALSE(form->CloseOnChoice || form->CloseOnRightChoice);
  EXPECT_EQ(form->TextTop, 62);
  EXPECT_EQ(form->ScrollBar->Up()->Left, 360);
  // The single item 120 leaves at once; one of three leaves "x 2".
  form->OnRowChosen(1);
  EXPECT_EQ(RowTexts(), std::vector<Bytes>{Row("止血草", "x 3")});
  // The request is two bytes, the item id and the amount, low byte first: 120 is 78 00, and 500 in
  // the next message is F4 01.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x98\x99\x78\x00\x01\x00", 6)});
  form->OnRowChosen(1);
  EXPECT_EQ(RowTexts(), std::vector<Bytes>{Row("止血草", "x 2")});
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x98\x99\xF4\x01\x01\x00", 6)});
  // An item that left the box meanwhile is not taken.
  Role()->MedicineBox[3] = {};
  // The row still reads "x 2" at this point, so it is the box and not the list that decides
  // whether anything is sent.
  form->OnRowChosen(1);
  EXPECT_TRUE(Sent().empty());
}

// The medicine list as drawn: its frame, orange title, the rows of both medicines and the scroll
// bar moved into the frame.
TEST_F(StorageListTest, GoldenMedicineList) {
  Role()->MedicineBox[3] = {500, 3};
  Role()->MedicineBox[9] = {120, 1};
  BuildServerList(255, 103, {});
  // The handler works through its queues first, so the newly opened list is in place when the
  // frame is drawn.
  MenuHandler()->ProcessQueues();
  test::ScriptedInput::Frame(*MenuHandler());
  // The comparison returns a text that is empty when the picture matches and otherwise fails the
  // test with its message.
  EXPECT_EQ(test::CompareWithGolden(scope.canvas(), ServerListGoldenFolder() / "medicine_list.ppm"), "");
}

TEST_F(StorageListTest, MedicineAmountsAreAskedCappedAndCancelled) {
  Role()->MedicineBox[0] = {500, 3};
  Role()->MedicineBox[1] = {120, 5};
  BuildServerList(255, 103, {});
  // WithdrawMedicineAmount is given no row and works on the chosen one, so it has to be set before
  // the question.
  form->ChosenRow = 2;
  AskMedicineAmount(*form, 2);
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("请输入要提领「止血草」的数量(1..3)"_gbk));
  EXPECT_FALSE(form->HoverHighlight);
  struct Case {
    bool ok;
    std::int32_t number;
    std::vector<Bytes> rows;
    std::vector<Bytes> sent;
  };
  const Case cases[] = {
      {false, -1, {Row("金疮药", "x 5"), Row("止血草", "x 3")}, {}},
      {true, 0, {Row("金疮药", "x 5"), Row("止血草", "x 3")}, {}},
      {true, 2, {Row("金疮药", "x 5"), Row("止血草", "X1")}, {Bytes("\x98\x99\xF4\x01\x02\x00", 6)}},
      {true, 9, {Row("金疮药", "x 5")}, {Bytes("\x98\x99\xF4\x01\x03\x00", 6)}},
  };
  // The cases share one list and must run in this order. The third leaves one 止血草 in its row, yet
  // the fourth, asking for 9, sends 3: the cap is the count in the box, which the test never
  // lowers, and not the number in the row.
  for (const Case& c : cases) {
    // Put back to the state the question leaves, so that each answer, even a cancelled one, has to
    // switch the highlight on again.
    form->HoverHighlight = false;
    WithdrawMedicineAmount(*form, c.ok, c.number);
    EXPECT_EQ(RowTexts(), c.rows) << c.number;
    EXPECT_EQ(Sent(), c.sent) << c.number;
    EXPECT_TRUE(form->HoverHighlight);
    EXPECT_EQ(MenuHandler()->ModalWindow, form);
  }
}

TEST_F(StorageListTest, MedicineBoxMenuOpensTheDepositWindowOrTheContent) {
  BuildServerList(255, 102, {});
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{Bytes("1.存放药材"_gbk), Bytes("2.提领药材"_gbk)}));
  ChooseMedicineBox(*form, 2);  // an empty box opens nothing
  EXPECT_EQ(form->Header1, "使用药箱"_gbk);
  // One filled slot is enough to open the content, even one as far back as 64.
  Role()->MedicineBox[64] = {120, 2};
  ChooseMedicineBox(*form, 2);
  EXPECT_EQ(form->Header1, "按右键可输入数量"_gbk);
  ChooseMedicineBox(*form, 1);
  ASSERT_NE(ItemForm(), nullptr);
  EXPECT_EQ(ItemForm()->Layout, kMedicineDepositLayout);
  // The fixture's destructor does not take down the item window, so it is destroyed here.
  DestroyItemForm();
}

TEST_F(StorageListTest, SectItemsAreTakenByTheirValueTexts) {
  form->SetBounds(340, 85, 411, 368);
  form->AddLine(PadRight(fixture::Gbk("金疮药"), 20) + "X 2");
  // The value text is the item id and two more fields, joined by @. In this list Values1 holds the
  // amount, unlike the medicine list, where it holds the item id.
  form->ValueTexts.push_back("120@7@3");
  form->Values1.push_back(2);
  form->AddLine("bad");
  // 70000 is above 65535, the largest number the message's two-byte field can carry.
  form->ValueTexts.push_back("120@70000@3");
  form->Values1.push_back(1);
  form->ShowList(2);
  WithdrawOneSectItem(*form, 2);  // a value past 16 bits takes nothing
  EXPECT_TRUE(Sent().empty());
  WithdrawOneSectItem(*form, 1);
  EXPECT_EQ(form->Rows[0].text, PadRight(fixture::Gbk("金疮药"), 20) + "x 1");
  EXPECT_EQ(form->Values1[0], 1);
  // 120 goes out as 78 00, 7 as 07 00, 3 in a single byte and the amount 1 as 01 00.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x12\x78\x00\x07\x00\x03\x01\x00", 9)});
  form->ChosenRow = 1;
  // Five are asked for and one is left, so one is sent. The row is then used up, and its value
  // text goes with it so that "bad" keeps its own.
  WithdrawSectItemAmount(*form, true, 5);
  EXPECT_EQ(RowTexts(), std::vector<Bytes>{"bad"});
  EXPECT_EQ(form->ValueTexts, std::vector<Bytes>{"120@70000@3"});
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x12\x78\x00\x07\x00\x03\x01\x00", 9)});
  ChooseSectStorage(*form, 2);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x13", 2)});
}

TEST_F(StorageListTest, TooltipsShowOncePerRowAtTheirPlaces) {
  test::ItemInfoRecorder tips;
  form->SetBounds(280, 85, 411, 368);
  form->Values1 = {120};
  form->ValueTexts = {"500@9@4"};
  form->HoverIndex = 0;
  ShowMedicineTooltip(*form, 0);
  ShowValueTextTooltip(*form, 0);
  ShowStoredItemTooltip(*form, 0);
  // The first three calls find no tooltip up and so each one shows. From here on one counts as
  // visible for hovered row 0, and another call for that row must add nothing.
  tips.visible = true;
  ShowMedicineTooltip(*form, 0);  // already up for this row
  ShowMedicineTooltip(*form, 1);  // no such row
  // Each record is the item id, two values and the place. The 9 and 4 come straight from the value
  // text "500@9@4", while item 120 shows 0 and its full value 10.
  EXPECT_EQ(tips.shown, (std::vector<std::vector<std::int32_t>>{{120, 0, 10, 720, 285}, {500, 9, 4, 210, 80}, {120, 0, 10, 180, 85}}));
}

// The shipyard's equipment list and its buttons, against the shipyard menu window's entries.
class ShipListTest : public ServerListTest {
 protected:
  ShipListTest() {
    TOds_MainSelForm& menu = CreateMainSelForm();
    menu.ShipItems = {{4, "cannon"}, {9, "sail"}};
    menu.ShipIds = {3, 5};
    menu.RowTexts = {"  Swift         x", "Other"};
    // The first length is 7 and not 5 because it counts the two spaces in front of "Swift" as the
    // row holds them. The purchase message depends on this number.
    menu.RowNameLengths = {7, 5};
    menu.SelectedRow = 0;
    // The asked ship must match a menu entry by id and name, 3 and "Swift", for the purchase to go
    // ahead.
    menu.AskedShipId = 3;
    menu.AskedShipName = "Swift";
  }
  ~ShipListTest() override { DestroyMainSelForm(); }
};

TEST_F(ShipListTest, EquipmentRowsTitleAndButtons) {
  // After the ship's id and name come entries of three bytes: the second is the equipment id and
  // the third its number. Id 4 is "cannon" with 80; id 7 is not among the ship items, so its row
  // has a blank name and still shows 5.
  BuildServerList(181, 107, fixture::BodyWriter().U8(3).Text8("Swift").U8(0).U8(4).U8(80).U8(0).U8(7).U8(5).Body());
  ASSERT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, PadRight("虎级战船"_gbk, 14) + "Swift");
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{PadRight("cannon", 25) + "  80", std::string(25, ' ') + "   5"}));
  EXPECT_EQ(form->ScrollBar->Left, 297);
  EXPECT_EQ(form->ScrollBar->Top, 140);
  EXPECT_EQ(form->ScrollBar->Height, 309);
  EXPECT_FALSE(form->CloseButton->Visible);
  EXPECT_TRUE(form->OkButton->Visible && form->CancelButton->Visible);
  EXPECT_EQ(form->OkButton->Left, 80);
  EXPECT_EQ(form->CancelButton->Left, 200);
  // An entry cut short abandons the list.
  form->CloseList();
  // The last entry has two of its three bytes, which is an error and not a shorter list.
  EXPECT_THROW(BuildServerList(181, 107, fixture::BodyWriter().U8(3).Text8("Swift").U8(0).U8(4).Body()), RangeError);
  EXPECT_FALSE(form->Shown);
}

TEST_F(ShipListTest, APurchaseAsksTheNameOnlyWhileTheShipIsForSale) {
  BuildServerList(181, 107, fixture::BodyWriter().U8(3).Text8("Swift").Body());
  // The body has no equipment entries, which does not stop a purchase: OK still asks for the name.
  form->OkButton->OnClick();
  EXPECT_EQ(TextInputForm()->Prompt(), Bytes("请为你买下的船取名"_gbk));
  TextInputForm()->Answer(true, "Sea Hawk");
  // Request 67: the ship id, the row's name length, the old name as the row holds it, the new
  // name; the market list is modal again.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9C\x43\x03\x07  Swift", 11) + "Sea Hawk"});
  EXPECT_EQ(MenuHandler()->ModalWindow, MainSelForm());
  // Sold meanwhile: the entry now holds another ship; back to the shipyard menu.
  BuildServerList(181, 107, fixture::BodyWriter().U8(3).Text8("Swift").Body());
  // The id in the entry is unchanged, but the name no longer matches the asked "Swift", and that
  // alone is enough to end the purchase without a question.
  MainSelForm()->RowTexts[0] = "Nimble";
  form->OkButton->OnClick();
  EXPECT_FALSE(form->Shown);
  EXPECT_EQ(MenuHandler()->ModalWindow, MainSelForm());
}

TEST_F(ServerListTest, DeathNoticesListTheChosenRecords) {
  Tqe_GameSet& settings = CreateGameSet();
  settings.DeathRecords = {"died 1", "died 2"};
  settings.KillRecords = {"killed 1"};
  BuildServerList(255, 100, {});
  EXPECT_EQ(RowTexts(), (std::vector<Bytes>{Bytes("被杀公告"_gbk), Bytes("杀人公告"_gbk)}));
  for (std::int32_t row : {1, 2}) {
    // Copied out before the close, so the call does not depend on what CloseList does with the
    // form's own callback.
    const auto callback = form->OnRowChosen;
    form->CloseList();  // a choice closes the menu before its callback
    callback(row);
    EXPECT_EQ(form->Header1, Bytes("死亡公告查询-"_gbk) + (row == 1 ? Bytes("被杀公告"_gbk) : Bytes("杀人公告"_gbk)));
    EXPECT_EQ(RowTexts(), (row == 1 ? std::vector<Bytes>{"died 1", "died 2"} : std::vector<Bytes>{"killed 1"}));
    EXPECT_EQ(form->TextTop, 100);
    form->CloseList();
    // The records list has replaced the menu, so the menu is built again to give the next round,
    // and the check after the loop, its callback.
    BuildServerList(255, 100, {});
  }
  // Any other row: the list empty, its title without a kind.
  const auto callback = form->OnRowChosen;
  form->CloseList();
  callback(3);
  EXPECT_TRUE(form->Shown);
  EXPECT_EQ(form->Header1, Bytes("死亡公告查询-"_gbk));
  EXPECT_TRUE(RowTexts().empty());
  DestroyGameSet();
}

TEST_F(ServerListTest, OnLineMembersAreMarkedBesideTheirHoveredRow) {
  form->SetBounds(285, 85, 295, 326);
  for (const char* name : {"one", "two", "three"}) form->AddLine(name);
  // The entries are row numbers counted from 1, not values parallel to the rows: the single 2
  // marks the second line, which is index 1 below.
  form->Values1 = {2};
  form->ShowList(2);
  const std::int32_t x = form->Left - 23, rowTop = form->Top + form->TextTop;
  // Searches a box 48 wide and 16 high, starting 23 left of the form, for a pixel that is not 0.
  // This works because the form itself is not painted in this test, so the canvas is blank until a
  // mark is drawn.
  const auto markDrawn = [&](std::int32_t slot) {
    for (std::int32_t dy = 0; dy < 16; ++dy)
      for (std::int32_t dx = 0; dx < 48; ++dx)
        if (scope.canvas().Pixel(x + dx, rowTop + form->RowHeight * slot + dy) != 0) return true;
    return false;
  };
  // The unmarked row is tried first, while the canvas is still blank, so a pixel left by the other
  // row's mark cannot blur the result.
  DrawMemberOnline(*form, 0);
  EXPECT_FALSE(markDrawn(0));
  DrawMemberOnline(*form, 1);
  EXPECT_TRUE(markDrawn(1));
}

}  // namespace
}  // namespace xv
