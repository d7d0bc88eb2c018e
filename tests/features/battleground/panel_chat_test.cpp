// The battleground panel's chat line: the pause between lines, the two mutes, the world
// channel's repeat and drink rules, whispers, nearby lines in a cart, the listed words, and the
// history.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "fixture_writers/body_writer.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/screen_fixtures.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

// The name hook knows the first id as Bob and has no name for the second, which makes that one a
// player off line.
constexpr std::int32_t kChatBob = 20001, kChatGone = 20002;

// Types lines into a real panel and reads what comes of them in three places: the records queued
// on the stage's connection, the echo lines and notes kept by the recording services, and the text
// left in the editor. The clock and the player's own state are members served through hooks, so a
// test changes them by assignment.
class PanelChatTest : public ::testing::Test {
 protected:
  // The game set and word filter exist before the stage control, and the panel comes last; the
  // destructor takes them down in reverse. The hooks are emptied before being filled, so no hook
  // from an earlier test remains.
  PanelChatTest() {
    ChatMaySpeak = true;
    ChatPublicChannelOn = true;
    own.name = "Hero";
    own.water = 10;
    BattlePortSet().frameClockMs = [this] { return now; };
    ControlFormHooks& h = ControlFormServices();
    h = {};
    // Hands out a fresh copy per call, so a change to the member shows at the next call. Changes
    // made by the panel come back only through setWater.
    h.own = [this] { return std::optional<ControlBarOwn>(own); };
    h.onlinePlayerName = [](std::int32_t id) -> std::optional<Bytes> {
      if (id == kChatBob) return Bytes("Bob");
      return std::nullopt;
    };
    h.playerIdByName = [](std::string_view name) -> std::optional<std::int32_t> {
      if (name == "bob" || name == "Bob") return kChatBob;
      return std::nullopt;
    };
    h.visibleManIds = [] { return std::vector<std::uint32_t>{5}; };
    h.cartPassengers = [] { return std::optional<std::vector<std::uint32_t>>(std::vector<std::uint32_t>{7}); };
    h.setWater = [this](int water) { own.water = water; };
    CreateGameSet();
    CreateDirtyWordFilter();
    // Stored in capitals while the tests type it in small letters, so a match has to ignore case.
    DirtyWordFilter()->AddWord("BAD");
    ctrl = &CreateStageCtrl({});
    ctrl->EnterStage(kStageLogin);
    panel = &CreateBattlegroundPanel();
  }
  ~PanelChatTest() override {
    FreeBattlegroundPanel();
    DestroyStageCtrl();
    DestroyDirtyWordFilter();
    DestroyGameSet();
    // These hooks and the frame clock capture this fixture, so they are cleared while its members
    // still exist.
    ControlFormServices() = {};
    ResetBattlePorts();
    ChatMaySpeak = ChatPublicChannelOn = false;
  }
  // Types the text on the channel and presses Enter `pause` ms after the last press.
  void Enter(std::uint8_t channel, std::string_view text, std::uint32_t pause = 5000) {
    panel->SetChannel(channel);
    panel->ChatInput->SetText(text);
    now += pause;
    panel->SendChat();
  }
  // Takes the records out of the queue, so each call shows only what was sent since the last one.
  std::vector<Bytes> Sent() { return test::TakeSent(ctrl->Commute()); }
  // Copies the notes and then clears them, so a later check does not see them again.
  std::vector<Bytes> Notes() {
    std::vector<Bytes> notes = services.NoteTexts();
    services.Notes.clear();
    return notes;
  }
  Bytes Typed() const { return panel->ChatInput->Text; }

  test::ScreensScope scope;
  test::RecordingStageServices services;
  ControlBarOwn own;
  std::uint32_t now = 500000;
  Tqe_StageCtrl* ctrl = nullptr;
  Trov_Warkind_19_Form* panel = nullptr;
};

// The explicit length keeps the zero byte from ending the string after two bytes. A text starting
// with a hex digit would need a split literal, since the \x00 escape would swallow it.
const Bytes kWorldHi("\x02\x01\x00hi", 5);

TEST_F(PanelChatTest, TwoEntersWithinThePauseSendOnce) {
  Enter(0, "hi");
  Enter(0, "hi", 1999);
  EXPECT_EQ(Sent(), std::vector<Bytes>{kWorldHi});
  EXPECT_EQ(Typed(), "hi") << "the second line waits in the editor";
  EXPECT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes(GbkString<"<全>Hero: hi">()));
  EXPECT_EQ(services.ChatLines[0].linkFlag, 1);
}

TEST_F(PanelChatTest, MutesKeepTheLineOnTheirChannels) {
  // An online target and non-zero group ids are set up front, so that a blocked row can be laid to
  // the mute and not to a missing partner.
  panel->WhisperTarget = kChatBob;
  GameSet()->Options[17] = 1;
  GameSet()->FriendMarks = {Bytes(GbkString<"“">())};
  own.sectId = own.orgId = own.teamValue = 3;
  struct Case {
    bool maySpeak, groupChannels;
    std::uint8_t channel;
    bool sent;
  };
  // Without the right to speak, channel 7 still passes while 0 and 1 do not. With only the public
  // flag off, channels 1, 2, 6 and 7 pass and 0, 3, 4, 5 and 8 are held.
  const std::vector<Case> cases = {
      {false, true, 7, true},  {false, true, 0, false}, {false, true, 1, false},  {true, false, 1, true},
      {true, false, 2, true},  {true, false, 6, true},  {true, false, 7, true},   {true, false, 0, false},
      {true, false, 3, false}, {true, false, 4, false}, {true, false, 5, false},  {true, false, 8, false},
  };
  for (const Case& c : cases) {
    ChatMaySpeak = c.maySpeak;
    ChatPublicChannelOn = c.groupChannels;
    services.ChatLines.clear();
    Enter(c.channel, "hi");
    // The rows are judged by their echo. The records are dropped here so that the last check sees
    // only its own.
    Sent();
    EXPECT_EQ(services.ChatLines.size(), c.sent ? 1u : 0u) << "channel " << int(c.channel) << " may speak " << c.maySpeak;
    EXPECT_EQ(Typed(), c.sent ? "" : "hi") << "channel " << int(c.channel);
  }
  ChatMaySpeak = false;
  Enter(0, "hi");
  ChatMaySpeak = true;
  // The press before this one was muted and 1999 ms ago; the one before that is 6999 ms back. If
  // muted presses did not count, this line would go out.
  Enter(0, "hi", 1999);
  EXPECT_TRUE(Sent().empty()) << "a muted Enter starts the pause again";
}

TEST_F(PanelChatTest, WorldChannelRepeatsAndDrinkPoints) {
  // Three equal lines pass and the fourth is refused, although each press waits out the pause.
  for (int i = 0; i < 3; ++i) Enter(0, "same");
  EXPECT_EQ(Sent().size(), 3u);
  Enter(0, "same");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"换个话题吧">())});
  EXPECT_EQ(Typed(), "same") << "a refused repeat stays in the editor";
  struct Case {
    std::uint32_t level;
    int water;
    bool sent;
    int waterAfter;
  };
  // Above level 100 a line costs 5 drink points: 101 with 4 is refused and keeps its 4, 101 with 5
  // ends at 0, and 100 pays nothing.
  for (const Case& c : {Case{100, 4, true, 4}, Case{101, 4, false, 4}, Case{101, 5, true, 0}}) {
    own.experience = c.level;
    own.water = c.water;
    // Level and water make each text different (x1004, x1014, x1015), so the repeat rule cannot be
    // what refuses a row.
    Enter(0, "x" + std::to_string(c.level) + std::to_string(c.water));
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u) << c.level << "/" << c.water;
    EXPECT_EQ(own.water, c.waterAfter) << c.level << "/" << c.water;
    EXPECT_EQ(Typed(), "") << "a thirsty refusal still clears the editor";
    const std::vector<Bytes> thirsty = {Bytes(GbkString<"饮水度不足">())};
    EXPECT_EQ(Notes(), c.sent ? std::vector<Bytes>{} : thirsty) << c.level << "/" << c.water;
  }
}

TEST_F(PanelChatTest, WhispersListedWordsAndCartLines) {
  // Assigned directly because SetWhisperTarget would turn this id down; the target thus stands for
  // a player who left after being chosen.
  panel->WhisperTarget = kChatGone;
  Enter(1, "hi");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(GbkString<"此人不在线上">())});
  EXPECT_EQ(Typed(), "") << "the whisper refusal clears the editor";
  panel->SetWhisperTargetByName(true, "bob");
  EXPECT_EQ(panel->WhisperTarget, kChatBob);
  EXPECT_EQ(panel->ChatChannel(), 1);
  panel->SetWhisperTargetByName(true, "carol");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("carol") + Bytes(GbkString<" 不在游戏中">())});
  // Choosing bob above wrote an echo line of its own, which would spoil the count of one below.
  services.ChatLines.clear();
  // A listed word in lower case: cut from what is sent, kept in the echo.
  Enter(0, "xbadz");
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x02\x01\x00xz", 5)});
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes(GbkString<"<全>Hero: xbadz">()));
  // In a cart the passengers hear the line unfiltered.
  own.inCart = true;
  // The filter would have left yz, as it left xz of the world line. Only the text is searched for,
  // so the bytes around it are not tested.
  Enter(2, "ybadz");
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("ybadz"), Bytes::npos);
}

// A player clicked in the world or a name in the log becomes the whisper target; the chat line
// says so (kind 3 for the click, 2 for the typed name) and the channel turns to whispers.
TEST_F(PanelChatTest, WhisperTargetsFromAClickOrANameTurnTheChannel) {
  panel->SelectChannel(4);
  EXPECT_EQ(panel->ChatChannel(), 4);
  panel->SetWhisperTarget(kChatGone);
  EXPECT_EQ(panel->WhisperTarget, 0) << "a player off line is no target";
  EXPECT_TRUE(services.ChatLines.empty());
  EXPECT_EQ(panel->ChatChannel(), 4);
  panel->SetWhisperTarget(kChatBob);
  EXPECT_EQ(panel->WhisperTarget, kChatBob);
  EXPECT_EQ(panel->ChatChannel(), 1);
  // Moved off the whisper channel so that the next two calls can show whether they turn it back.
  panel->SetChannel(0);
  panel->SetWhisperTargetByName(false, "bob");
  EXPECT_EQ(panel->ChatChannel(), 0) << "a cancelled prompt changes nothing";
  panel->SetWhisperTargetByName(true, "bob");
  EXPECT_EQ(panel->ChatChannel(), 1);
  ASSERT_EQ(services.ChatLines.size(), 2u);
  // A click knows only the id, so the name comes from the hook as Bob; the typed name is shown as
  // it was typed, bob.
  EXPECT_EQ(services.ChatLines[0].text, Bytes(GbkString<"交谈对象设为 Bob">()));
  EXPECT_EQ(services.ChatLines[0].kind, 3);
  EXPECT_EQ(services.ChatLines[1].text, Bytes(GbkString<"交谈对象设为 bob">()));
  EXPECT_EQ(services.ChatLines[1].kind, 2);
}

TEST_F(PanelChatTest, HistoryKeepsTwentyLines) {
  for (int i = 0; i < 21; ++i) Enter(7, "line" + std::to_string(i));
  panel->PreviousChatLine();
  EXPECT_EQ(Typed(), "line20");
  panel->PreviousChatLine();
  EXPECT_EQ(Typed(), "line19");
  panel->NextChatLine();
  panel->NextChatLine();
  EXPECT_EQ(Typed(), "line1") << "line 0 was overwritten by line 20";
}

}  // namespace
}  // namespace xv
