// The control bar's chat input: what Enter sends on each channel and server mode, what it
// refuses and with which notice, what the history keeps, and the whisper targets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/dgl_dirty_word.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "screen_fixtures.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "ui/game_clock.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

using namespace xv::literals;

// Copies the view of a GBK literal into Bytes, the type the recorded notices and lines are
// compared as.
Bytes G(std::string_view gbk) { return Bytes(gbk); }

// Bob is in the list of online players and kGone is not, so a lookup of kGone finds no name.
constexpr std::int32_t kBob = 20001, kGone = 20002;

// What one test of the chat input sets up around the bar.
struct ChatWorld {
  ControlBarOwn own;
  bool transfer = false, cross = false, jail = false;
  // Both lookups, name to id and id to name, read this one map, so they cannot disagree.
  std::map<std::int32_t, Bytes> online{{kBob, "Bob"}};
  // These ids are the receivers in the nearby message while the own man is not in a cart.
  std::vector<std::uint32_t> visible{5, 6};
  std::vector<Bytes> bubbles;
};

// Puts a control bar on top of hooks that read a small world held in the fixture. The hooks
// capture the fixture and read the world at each call, so a test changes a field, or replaces the
// whole world, and the next Enter sees it. Results come back as sent records, notices, echoed chat
// lines, bubbles and the bar's own input and history.
class ControlChatTest : public ::testing::Test {
 protected:
  ControlChatTest() {
    // The frame clock is global and the throttle is measured on it, so each test starts from the
    // same time and moves it by hand.
    FrameClock = 500000;
    ChatMaySpeak = true;
    ChatPublicChannelOn = true;
    world.own.name = "Hero";
    world.own.water = 10;
    world.own.mapId = 1000;
    ControlFormHooks& h = ControlFormServices();
    h = {};
    // The bar gets a copy of the own man's data. A change of water therefore reaches the world
    // through setWater and not through this result.
    h.own = [this] { return std::optional<ControlBarOwn>(world.own); };
    h.transferMode = [this] { return world.transfer; };
    h.crossServer = [this] { return world.cross; };
    // The map is compared as well, so the jail case also needs the bar to ask about the map the
    // own man is on.
    h.isJailMap = [this](std::int32_t map) { return world.jail && map == world.own.mapId; };
    h.playerIdByName = [this](std::string_view name) -> std::optional<std::int32_t> {
      for (const auto& [id, n] : world.online)
        if (n == name) return id;
      return std::nullopt;
    };
    h.onlinePlayerName = [this](std::int32_t id) -> std::optional<Bytes> {
      const auto it = world.online.find(id);
      if (it == world.online.end()) return std::nullopt;
      return it->second;
    };
    h.visibleManIds = [this] { return world.visible; };
    h.ownChatBubble = [this](std::string_view text) { world.bubbles.emplace_back(text); };
    h.setWater = [this](int water) { world.own.water = water; };
    CreateGameSet();
    CreateDirtyWordFilter();
    // The filter has to exist before a word is added. The table's listed-word case relies on this
    // entry.
    DirtyWordFilter()->AddWord("BAD");
    ctrl = &CreateStageCtrl({});
    ctrl->EnterStage(kStageLogin);  // the stage that makes the message builder
    bar = &CreateControlForm();
  }
  ~ControlChatTest() override {
    // The bar goes first and the game set last, the reverse of their creation. The hooks are then
    // cleared because they hold this fixture's address.
    DestroyControlForm();
    DestroyStageCtrl();
    DestroyDirtyWordFilter();
    DestroyGameSet();
    ControlFormServices() = {};
    // Both flags are global and would otherwise stay on for the next test.
    ChatMaySpeak = ChatPublicChannelOn = false;
  }

  std::vector<Bytes> TakeSent() {
    return test::TakeSent(ctrl->Commute());
  }
  std::vector<Bytes> Notes() const { return services.NoteTexts(); }
  // Types `text` on `channel` and presses Enter a frame long after the last one.
  void Enter(std::uint8_t channel, std::string_view text) {
    // Sets the button directly because the bar's SetChannel turns 7 into 0, and the table needs
    // channels 7 and 8.
    bar->ChannelButton->SetChannelIndex(channel);
    bar->ChatInput->SetText(text);
    // 5000 ms is more than the throttle of 2000, so calls through this helper are not held back by
    // it.
    FrameClock += 5000;
    bar->SendChat();
  }

  test::ScreensScope scope;
  test::RecordingStageServices services;
  ChatWorld world;
  Tqe_StageCtrl* ctrl = nullptr;
  Tqe_ControlForm* bar = nullptr;
};

// The channel step of one Enter: what went out, the notices, the echoed lines (text, kind, link
// flag), and whether the text went to the history (the input cleared) or stayed in the input.
struct ChatCase {
  const char* what;
  // Runs after the loop's reset, so a case states just what differs from a free, awake Hero with
  // water 10.
  std::function<void(ChatWorld&)> setUp;
  std::uint8_t channel;
  std::vector<Bytes> sent;
  std::vector<Bytes> notes;
  std::vector<test::RecordedChatLine> lines;
  bool kept;  // history and a cleared input; false: a stop
  // Comes last with a default, so a case names a text only when it needs another one.
  Bytes text = "hi";
};

const auto kNone = [](ChatWorld&) {};

// The room byte picks the receivers: 1 for the world, 2 for the table and 3 for the team.
Bytes RoomChat(std::uint8_t room, std::string_view text) { return Bytes("\x31\x2E", 2) + char(room) + Bytes(text); }

// Runs one Enter per row and compares all its effects. The same channel number means different
// things by mode: 1 is the whisper in normal mode but the table on a room server, where the
// whisper is 3.
TEST_F(ControlChatTest, EnterOnEachChannelAndServerMode) {
  // A whisper is the byte 3, the target's id in little-endian order, a zero byte and the text.
  const Bytes whisper = Bytes("\x03", 1) + fixture::Le32(kBob) + Bytes(1, '\0') + "hi";
  // The count 2 comes before the ids, and a zero byte separates them from the text.
  const Bytes nearby = Bytes("\x04\x02", 2) + fixture::Le32(5) + fixture::Le32(6) + Bytes(1, '\0') + "hi";
  const auto cross = [](ChatWorld& w) { w.cross = true; };
  const auto room = [](ChatWorld& w) { w.transfer = true; };
  const auto target = [this] { bar->WhisperTarget = kBob; };
  // The last flag does not mean that something was sent. A ban, a coma, jail or a missing group
  // stops the chat and leaves the text in the input, while thirst, a missing whisper target or no
  // ticked friend sends nothing and still moves the text to the history. Lengths are written out
  // where a message holds a zero byte, which would end a plain literal: 02 01 00 and "hi" make 5.
  // The listed word is cut, not masked, so "xBADybadz" leaves "xyz".
  const std::vector<ChatCase> cases = {
      // Normal mode.
      {"world", kNone, 0, {Bytes("\x02\x01\x00hi", 5)}, {}, {{G("<全>Hero: hi"_gbk), 1, 0, -1}}, true},
      {"world without the public channel", [](ChatWorld&) { ChatPublicChannelOn = false; }, 0, {}, {}, {}, false},
      {"banned on world", [](ChatWorld&) { ChatMaySpeak = false; }, 0, {}, {}, {}, false},
      {"banned may still call the service", [](ChatWorld&) { ChatMaySpeak = false; }, 7, {Bytes("\xC7\x04hi", 4)},
       {}, {{G("<客>Hero: hi"_gbk), 7, 0, -1}}, true},
      {"in a coma", [](ChatWorld& w) { w.own.states[9] = 71; }, 0, {}, {G("昏迷中......"_gbk)}, {}, false},
      {"dizzy but awake", [](ChatWorld& w) { w.own.states[9] = 70; }, 0, {Bytes("\x02\x01\x00hi", 5)}, {},
       {{G("<全>Hero: hi"_gbk), 1, 0, -1}}, true},
      {"jailed on world", [](ChatWorld& w) { w.jail = true; }, 0, {},
       {G("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道"_gbk)}, {}, false},
      {"jailed on the team channel", [](ChatWorld& w) { w.jail = true; w.own.teamValue = 3; }, 5, {},
       {G("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道"_gbk)}, {}, false},
      {"jailed may speak nearby", [](ChatWorld& w) { w.jail = true; }, 2, {nearby}, {},
       {{G("<轻>Hero: hi"_gbk), 7, 0, -1}}, true},
      {"whisper without a target", kNone, 1, {}, {G("未选定交谈对象"_gbk)}, {}, true},
      {"whisper to a player gone", [this](ChatWorld&) { bar->WhisperTarget = kGone; }, 1, {},
       {G("此人不在线上"_gbk)}, {}, true},
      {"whisper with the whisper channel closed", [&](ChatWorld&) { target(); }, 1, {whisper},
       {G("你的密频没有打开喔！"_gbk)}, {{G("<密>Hero->Bob: hi"_gbk), 3, 0, -1}}, true},
      {"whisper with it open", [&](ChatWorld&) { target(); GameSet()->Options[17] = 1; }, 1, {whisper}, {},
       {{G("<密>Hero->Bob: hi"_gbk), 3, 0, -1}}, true},
      {"sect", [](ChatWorld& w) { w.own.sectId = 4; }, 3, {Bytes("\x02\x04\x00hi", 5)}, {},
       {{G("<门>Hero: hi"_gbk), 4, 0, -1}}, true},
      {"sect thirsty", [](ChatWorld& w) { w.own.sectId = 4; w.own.water = 1; }, 3, {}, {G("饮水度不足"_gbk)}, {},
       true},
      {"sect thirsty but exempt", [](ChatWorld& w) { w.own.sectId = 4; w.own.water = 1; w.own.waterExempt = true; },
       3, {Bytes("\x02\x04\x00hi", 5)}, {}, {{G("<门>Hero: hi"_gbk), 4, 0, -1}}, true},
      {"no sect", kNone, 3, {}, {}, {}, false},
      {"organisation", [](ChatWorld& w) { w.own.orgId = 9; }, 4, {Bytes("\x02\x05\x00hi", 5)}, {},
       {{G("<组>Hero: hi"_gbk), 5, 0, -1}}, true},
      {"no organisation", kNone, 4, {}, {}, {}, false},
      {"team", [](ChatWorld& w) { w.own.teamValue = 3; }, 5, {Bytes("\x02\x06\x00hi", 5)}, {},
       {{G("<队>Hero: hi"_gbk), 6, 0, -1}}, true},
      {"no team", kNone, 5, {}, {}, {}, false},
      {"friends with none ticked", kNone, 6, {}, {G("请在好友名单设定交谈的朋友"_gbk)}, {}, true},
      {"immortal", kNone, 8, {Bytes("\x02\x02\x00hi", 5)}, {}, {{G("<仙>Hero: hi"_gbk), 0, 1, -1}}, true},
      {"a listed word cut in every letter case", kNone, 0, {Bytes("\x02\x01\x00xyz", 6)}, {},
       {{G("<全>Hero: xyz"_gbk), 1, 0, -1}}, true, "xBADybadz"},
      // Cross-server mode.
      {"cross world thirsty", [&](ChatWorld& w) { cross(w); w.own.experience = 101; w.own.water = 4; }, 0, {},
       {G("饮水度不足"_gbk)}, {}, true},
      {"cross world", [&](ChatWorld& w) { cross(w); w.own.experience = 101; }, 0, {Bytes("\x02\x01\x00hi", 5)}, {},
       {{G("<全>Hero: hi"_gbk), 1, 0, -1}}, true},
      {"cross world of a novice", [&](ChatWorld& w) { cross(w); w.own.water = 0; }, 0, {Bytes("\x02\x01\x00hi", 5)},
       {}, {{G("<全>Hero: hi"_gbk), 1, 0, -1}}, true},
      {"cross nearby is masked", cross, 2, {nearby}, {}, {{G("<轻>蒙面人: hi"_gbk), 7, 0, -1}}, true},
      {"cross organisation thirsty", [&](ChatWorld& w) { cross(w); w.own.orgId = 9; w.own.water = 1; }, 4, {},
       {G("饮水度不足"_gbk)}, {}, true},
      {"cross team needs no team", cross, 5, {Bytes("\x02\x06\x00hi", 5)}, {}, {{G("<队>Hero: hi"_gbk), 6, 0, -1}},
       true},
      {"cross service goes nowhere", cross, 7, {}, {}, {}, true},
      // Room-server mode.
      {"room world", room, 0, {RoomChat(1, "hi")}, {}, {{G("<全>Hero: hi"_gbk), 1, 1, -1}}, true},
      {"room table", room, 1, {RoomChat(2, "hi")}, {}, {{G("<桌>Hero: hi"_gbk), 7, 1, -1}}, true},
      {"room team", room, 2, {RoomChat(3, "hi")}, {}, {{G("<队>Hero: hi"_gbk), 5, 1, -1}}, true},
      {"room whisper", [&](ChatWorld& w) { room(w); target(); GameSet()->Options[17] = 1; }, 3,
       {Bytes("\x31\x2F", 2) + fixture::Le32(kBob) + "hi"}, {}, {{G("<密>Hero->Bob: hi"_gbk), 3, 1, -1}}, true},
      {"room has no fifth channel", room, 4, {}, {}, {}, true},
  };
  for (const ChatCase& c : cases) {
    SCOPED_TRACE(c.what);
    ChatMaySpeak = ChatPublicChannelOn = true;
    // A new world wipes the name, water and map that the constructor set, so they are given again.
    world = ChatWorld();
    world.own.name = "Hero";
    world.own.water = 10;
    world.own.mapId = 1000;
    bar->WhisperTarget = 0;
    bar->HistoryIndex = 0;
    bar->History = {};
    GameSet()->Options[17] = 0;
    // Many rows send "hi" to the world. Without this the repeat rule would refuse the fourth in a
    // row and fail a row that has nothing to do with it.
    GameSet()->LastWorldChat.clear();
    services.Notes.clear();
    services.ChatLines.clear();
    // Must follow the resets, since some rows set the whisper target, an option or a chat flag.
    c.setUp(world);
    Enter(c.channel, c.text);
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(Notes(), c.notes);
    // Stops before the loop when the counts differ, as it indexes both lists.
    ASSERT_EQ(services.ChatLines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(services.ChatLines[i].text, c.lines[i].text);
      EXPECT_EQ(services.ChatLines[i].kind, c.lines[i].kind);
      EXPECT_EQ(services.ChatLines[i].linkFlag, c.lines[i].linkFlag);
      EXPECT_EQ(services.ChatLines[i].senderId, -1);
    }
    // A kept text fills slot 0 and moves the index to 1; a stopped one changes neither.
    if (c.kept) {
      EXPECT_TRUE(bar->ChatInput->Text.empty());
      EXPECT_EQ(bar->HistoryIndex, 1);
      EXPECT_FALSE(bar->History[0].empty());
    } else {
      EXPECT_FALSE(bar->ChatInput->Text.empty());
      EXPECT_EQ(bar->HistoryIndex, 0);
      EXPECT_TRUE(bar->History[0].empty());
    }
  }
}

// A sect line costs 2 (10 to 8) and a cross-server world line costs 5 (8 to 3). Nothing is taken
// while noThirst is set or when experience is 100 or less.
TEST_F(ControlChatTest, WaterIsDrunkBySectAndCrossWorldChatOnly) {
  world.own.sectId = 4;
  Enter(3, "a");
  EXPECT_EQ(world.own.water, 8);
  world.own.noThirst = true;
  Enter(3, "b");
  EXPECT_EQ(world.own.water, 8);
  world.own.noThirst = false;
  world.cross = true;
  world.own.experience = 101;
  Enter(0, "c");
  EXPECT_EQ(world.own.water, 3);
  world.own.experience = 100;
  Enter(0, "d");
  EXPECT_EQ(world.own.water, 3);
  // All four lines went out, so the unchanged water after "b" and "d" is a free chat and not a
  // refused one.
  EXPECT_EQ(TakeSent().size(), 4u);
}

TEST_F(ControlChatTest, NearbyChatShowsTheBubbleAndGoesToCartPassengersWhileRiding) {
  Enter(2, "hey");
  EXPECT_EQ(world.bubbles, std::vector<Bytes>{"hey"});
  world.own.inCart = true;
  // In the cart the passengers replace the visible men as receivers.
  ControlFormServices().cartPassengers = [] { return std::optional<std::vector<std::uint32_t>>({7, 8}); };
  Enter(2, "go");
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  // The layout differs from the normal nearby message: the zero byte stands before the count, and
  // the text follows the ids directly.
  EXPECT_EQ(sent[1], Bytes("\x04\x00\x02", 3) + fixture::Le32(7) + fixture::Le32(8) + "go");
}

// A chat that passes its stops turns the message window back to its whole log; a stopped one
// leaves it as it was.
TEST_F(ControlChatTest, AChatShowsTheWholeLogAgain) {
  // The starting values differ from what a passed chat sets, so both a change and the lack of one
  // can be seen. Framed is on to show that it is left alone.
  Tqe_NoteForm& note = CreateNoteForm();
  note.DisplayMode = 3;
  note.LogVisible = false;
  note.Framed = true;
  world.jail = true;
  Enter(0, "locked");
  EXPECT_EQ(note.DisplayMode, 3);
  EXPECT_FALSE(note.LogVisible);
  world.jail = false;
  Enter(2, "free");
  EXPECT_EQ(note.DisplayMode, 1);
  EXPECT_TRUE(note.LogVisible);
  EXPECT_TRUE(note.Framed);
  // The fixture does not make this window, so the test that made it destroys it.
  DestroyNoteForm();
}

// Two Enters 1999 ms apart send the first text only; the second waits in the input.
TEST_F(ControlChatTest, ThrottleOf2000Ms) {
  Enter(0, "one");
  // Sets the text and sends by hand, because Enter would move the clock by 5000 ms.
  bar->ChatInput->SetText("two");
  FrameClock += 1999;
  bar->SendChat();
  EXPECT_EQ(bar->ChatInput->Text, "two");
  // 1999 + 1 = 2000 ms after "one" is enough. The refused try in between did not restart the wait,
  // or this one would be held too.
  FrameClock += 1;
  bar->SendChat();
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\x02\x01\x00one", 6), Bytes("\x02\x01\x00two", 6)}));
  // An empty input is a stop that does not start the throttle.
  bar->ChatInput->SetText("");
  FrameClock += 2000;
  bar->SendChat();
  bar->ChatInput->SetText("three");
  // The clock has not moved since the empty send, so "three" passes only because that send left
  // the throttle alone.
  bar->SendChat();
  EXPECT_EQ(TakeSent().size(), 1u);
}

// The same world text passes three times in a row; the fourth is refused and stays in the input,
// text with blanks around it counts as the same; another text starts again.
TEST_F(ControlChatTest, WorldRepeatRule) {
  for (const char* text : {"same", " same ", "same"}) Enter(0, text);
  EXPECT_EQ(TakeSent().size(), 3u);
  Enter(0, "same");
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Notes(), std::vector<Bytes>{G("换个话题吧"_gbk)});
  EXPECT_EQ(bar->ChatInput->Text, "same");
  // The three accepted texts are in the history; the refused one was not added.
  EXPECT_EQ(bar->HistoryIndex, 3);
  // "other" breaks the run, so "same" counts as new again and both go out.
  Enter(0, "other");
  Enter(0, "same");
  EXPECT_EQ(TakeSent().size(), 2u);
}

// The history is a ring of twenty slots, and stepping back from 0 lands on 19. Nineteen more steps
// return to 0, with empty slots giving an empty input.
TEST_F(ControlChatTest, HistoryWrapsOverTwentyTexts) {
  bar->HistoryBack();
  EXPECT_EQ(bar->HistoryIndex, 19);
  EXPECT_TRUE(bar->ChatInput->Text.empty());
  for (int i = 0; i < 19; ++i) bar->HistoryBack();
  EXPECT_EQ(bar->HistoryIndex, 0);
  // t0 to t19 fill slots 0 to 19, then t20 wraps round and takes the place of t0.
  for (int i = 0; i < 21; ++i) Enter(2, "t" + std::to_string(i));
  // Twenty-one texts: the first was overwritten by the last, the index one past it.
  EXPECT_EQ(bar->HistoryIndex, 1);
  EXPECT_EQ(bar->History[0], "t20");
  bar->HistoryBack();
  EXPECT_EQ(bar->ChatInput->Text, "t20");
  bar->HistoryBack();
  EXPECT_EQ(bar->ChatInput->Text, "t19");
  // From slot 19 the first step forward wraps to 0 (t20) and the second reaches slot 1, which
  // still holds t1.
  bar->HistoryForward();
  bar->HistoryForward();
  EXPECT_EQ(bar->ChatInput->Text, "t1");
}

TEST_F(ControlChatTest, TalkTargetsByNameAndById) {
  // With false the call does nothing, not even a notice: the list checked below holds just the one
  // for Nobody.
  bar->SetTalkTargetByName(false, "Bob");
  EXPECT_EQ(bar->WhisperTarget, 0);
  bar->SetTalkTargetByName(true, "Nobody");
  EXPECT_EQ(Notes(), std::vector<Bytes>{G("Nobody 不在游戏中"_gbk)});
  bar->SetTalkTargetByName(true, "Bob");
  EXPECT_EQ(bar->WhisperTarget, kBob);
  EXPECT_EQ(bar->Channel(), 1);
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, G("交谈对象设为 Bob"_gbk));
  EXPECT_EQ(services.ChatLines[0].kind, 2);

  // Setting a target also switches to the whisper channel of the mode, 1 normally and 3 on a room
  // server. Maps 17334 and 17336 keep channel 1 even there, while 17337 is already outside the
  // exception.
  const struct {
    bool transfer;
    std::int32_t map;
    std::uint8_t channel;
  } byId[] = {{false, 1000, 1}, {true, 1000, 3}, {true, 17334, 1}, {true, 17336, 1}, {true, 17337, 3}};
  for (const auto& c : byId) {
    SCOPED_TRACE(c.map);
    // Starts from the world channel, so the channel read afterwards comes from the call.
    bar->SetChannel(0);
    world.transfer = c.transfer;
    world.own.mapId = c.map;
    bar->WhisperTarget = 0;
    bar->SetTalkTarget(kBob);
    EXPECT_EQ(bar->WhisperTarget, kBob);
    EXPECT_EQ(bar->Channel(), c.channel);
    EXPECT_EQ(services.ChatLines.back().kind, 3);
  }
  // An id that is not online leaves the target at 0.
  bar->WhisperTarget = 0;
  bar->SetTalkTarget(kGone);
  EXPECT_EQ(bar->WhisperTarget, 0);
  // The ship window takes the target while it is shown.
  ControlFormServices().shipTakesTarget = [](std::int32_t) { return true; };
  // Bob is online and was accepted above, so the target stays 0 here because the hook took him.
  bar->SetTalkTarget(kBob);
  EXPECT_EQ(bar->WhisperTarget, 0);
}

// SetChannel accepts up to 6 and turns 7 into 0, while SelectChannel takes 7 as it is.
TEST_F(ControlChatTest, ChannelsAboveSixFallBackToWorld) {
  for (std::uint8_t index : {0, 3, 6}) {
    bar->SetChannel(index);
    EXPECT_EQ(bar->Channel(), index);
  }
  bar->SetChannel(7);
  EXPECT_EQ(bar->Channel(), 0);
  bar->SelectChannel(7);
  EXPECT_EQ(bar->Channel(), 7);
}

}  // namespace
}  // namespace xv
