// Incoming chat lines and system texts: channel tags, sender names, ignored and unknown
// senders, item links handed to the message window, battle-map prefixes and system text kinds.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "stage_test_fixture.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::Le32;

// (A local variable initialised straight from a GBK literal trips this compiler.)
Bytes YanmenPrefix() { return Bytes("<雁门关> "_gbk); }
Bytes SunMoonPrefix() { return Bytes("<日月神教> "_gbk); }

class ChatLines : public test::StageTest {
 protected:
  // The base SetUp comes first, as ctrl and services are used right after it. Own id 2000 differs
  // from both known players, so lines about "me" and about others can be told apart.
  void SetUp() override {
    StageTest::SetUp();
    ctrl->EnterStage(kStageWorld);
    ctrl->OwnId = 2000;
    // The second name differs in case from the first to show which one a line uses: "Li" on
    // ordinary maps, "li" on map 17335. "S1" and "S2" are the server groups compared there.
    services.Players[500] = KnownPlayer{"Li", "li", "S1", true};
    services.Players[600] = KnownPlayer{"Wang", "wang", "S2", true};
    services.OwnName = "Me";
  }
  // Channel, sender, no links, text.
  static Bytes Chat(std::uint8_t channel, std::uint32_t sender, std::string_view text,
                    std::string_view links = std::string_view("\0", 1)) {
    // Body layout: one channel byte, four bytes of sender id, the link block, then the text up to
    // the end. The default link block is a single zero byte, meaning no links; its length is given
    // explicitly because a plain "\0" would make an empty view.
    Bytes body(1, static_cast<char>(channel));
    body += Le32(sender);
    body.append(links);
    body.append(text);
    return body;
  }
  // Needs at least one line, since back() on an empty vector is undefined. After a dropped message
  // it still returns the line before, which is why drops are checked through the size of
  // ChatLines.
  const test::RecordedChatLine& Last() { return services.ChatLines.back(); }
};

TEST_F(ChatLines, ChannelTagsAndKinds) {
  struct Case {
    std::uint8_t channel;
    std::string_view tag;
    int kind;
  };
  const Case cases[] = {{1, "<全>"_gbk, 1}, {2, "<仙>"_gbk, 2}, {3, "<密>"_gbk, 3},
                        {4, "<门>"_gbk, 4}, {5, "<组>"_gbk, 5}, {6, "<队>"_gbk, 6},
                        {7, "<轻>"_gbk, 7}, {8, "<卖>"_gbk, 8}, {9, "<谣>"_gbk, 9}};
  // The highest own id that still sees the sender's name on channel 9; 1100 further down is the
  // first that does not.
  ctrl->OwnId = 1099;
  for (const Case& c : cases) {
    ctrl->HandleChat(Chat(c.channel, 500, "hello"));
    EXPECT_EQ(Last().text, Bytes(c.tag) + "Li: hello") << int(c.channel);
    EXPECT_EQ(Last().kind, c.kind);
    EXPECT_EQ(Last().linkFlag, 1);
    EXPECT_EQ(Last().senderId, 500);
  }
  // Nine messages went through, yet there is one whisper partner and one bubble: the other
  // channels must add neither.
  EXPECT_EQ(services.Talkers, (std::vector<std::pair<std::uint32_t, Bytes>>{{500, "Li"}}));
  EXPECT_EQ(services.Bubbles, (std::vector<std::pair<std::uint32_t, Bytes>>{{500, "hello"}}));
  // Channel 9 hides the name from 1100 on; other channels give an empty line of their kind.
  ctrl->OwnId = 1100;
  ctrl->HandleChat(Chat(9, 500, "rumour"));
  EXPECT_EQ(Last().text, Bytes("<谣>: "_gbk) + "rumour");
  ctrl->HandleChat(Chat(20, 500, "odd"));
  EXPECT_EQ(Last().text, "");
  EXPECT_EQ(Last().kind, 20);
}

TEST_F(ChatLines, SendersThatAreDroppedOrNamedByTheServer) {
  ctrl->HandleChat(Chat(1, 777, "who"));  // unknown sender
  EXPECT_TRUE(services.ChatLines.empty());
  ctrl->HandleChat(Chat(2, 777, "anon"));  // channel 2 keeps unknown senders, nameless
  EXPECT_EQ(Last().text, Bytes("<仙>"_gbk) + ": anon");
  // The ignore list holds ids as decimal text, so sender 500 is matched as "500".
  Settings().IgnoreIds.push_back("500");
  ctrl->HandleChat(Chat(3, 500, "psst"));  // an ignored whisper: no line, no partner
  EXPECT_EQ(services.ChatLines.size(), 1u);
  EXPECT_TRUE(services.Talkers.empty());
  // Game masters are named by their id, known or not.
  ctrl->HandleChat(Chat(1, 250, "notice"));
  EXPECT_EQ(Last().text, Bytes("<全>"_gbk) + "GM250: notice");
  // A game master sees the sender's id in front of the name: "600 Wang".
  services.GameMaster = true;
  ctrl->OwnId = 1100;
  ctrl->HandleChat(Chat(1, 600, "x"));
  EXPECT_EQ(Last().text, Bytes("<全>"_gbk) + "600 Wang: x");
  // Friend chat only while option 27 is on.
  services.GameMaster = false;
  // Comparing sizes is needed here, as Last() would go on showing the previous line.
  const std::size_t before = services.ChatLines.size();
  ctrl->HandleChat(Chat(12, 600, "f"));
  EXPECT_EQ(services.ChatLines.size(), before);
  Settings().Options[27] = 1;
  ctrl->HandleChat(Chat(12, 600, "f"));
  EXPECT_EQ(Last().text, Bytes("<友>"_gbk) + "Wang: f");
  // The kind is not always the channel number: channel 12 arrives as kind 13.
  EXPECT_EQ(Last().kind, 13);
}

TEST_F(ChatLines, UnshowableNamesAreReplacedAndTextsCensored) {
  // The length of 4 keeps the trailing zero byte in the name. The space is shown as "$" and the
  // zero as "!", which gives "a$b!".
  services.Players[700] = KnownPlayer{Bytes("a b\0", 4), "", "", false};
  // The hook gets the text and an upper-case copy, and its result is what is shown. The check on
  // the copy would fail if the sender's name were sent through it too.
  Services().censorText = [](std::string_view text, std::string_view upper) {
    EXPECT_EQ(upper, "BAD WORD");
    return text == "bad word" ? Bytes("***") : Bytes(text);
  };
  ctrl->HandleChat(Chat(1, 700, "bad word"));
  EXPECT_EQ(Last().text, Bytes("<全>"_gbk) + "a$b!: ***");
}

TEST_F(ChatLines, ItemLinksGoToTheMessageWindowFirst) {
  const Bytes record("\x01\x02\x03\x04\x05", 5);
  // The link block is a count of 1 and five bytes. The text repeats those bytes after a zero byte,
  // and they must reach the chat line unchanged, zero included.
  ctrl->HandleChat(Chat(1, 500, Bytes(1, '\0') + record + "!", "\x01" + record));
  ASSERT_EQ(services.RegisteredLinks.size(), 1u);
  EXPECT_EQ(services.RegisteredLinks[0].first, 1);
  EXPECT_EQ(services.RegisteredLinks[0].second, record);
  EXPECT_EQ(Last().text, Bytes("<全>"_gbk) + "Li: " + Bytes(1, '\0') + record + "!");
  // A link block longer than the body ends the message.
  EXPECT_THROW(ctrl->HandleChat(Chat(1, 500, "", "\x02" + record)), RangeError);
  // Two bytes follow the channel where the sender id needs four. In the case above, a count of 2
  // asks for ten bytes and five are there.
  EXPECT_THROW(ctrl->HandleChat(Bytes("\x01\x01\x00", 3)), RangeError);
}

TEST_F(ChatLines, FlowersAndLanterns) {
  // On channels 11 and 13 the text starts with the four-byte id of the target. Own id 2000 is
  // shown as "Me" when a message follows.
  ctrl->HandleChat(Chat(11, 500, Le32(2000) + "love"));
  EXPECT_EQ(Last().text, Bytes("<情>"_gbk) + "Li: Me, love");
  EXPECT_EQ(Last().kind, 14);
  // Text made of spaces counts as no message, so the plain sentence about the gift is used.
  ctrl->HandleChat(Chat(11, 500, Le32(600) + "  "));
  EXPECT_EQ(Last().text, Bytes("<情>"_gbk) + "Li" + Bytes("送花给"_gbk) + "Wang");
  ctrl->HandleChat(Chat(11, 500, Le32(600) + "hi"));
  EXPECT_EQ(Last().text, Bytes("<情>"_gbk) + "Li" + Bytes("封"_gbk) + "Wang" + Bytes("说"_gbk) + ": hi");
  ctrl->HandleChat(Chat(13, 500, Le32(2000)));
  EXPECT_EQ(Last().text, Bytes("<愿>"_gbk) + "Li" + Bytes("默然不语地送了一个天灯给"_gbk) + Bytes("你"_gbk));
  ctrl->HandleChat(Chat(13, 500, Le32(2000) + "wish"));
  EXPECT_EQ(Last().text, Bytes("<愿>"_gbk) + "Li: Me,wish");
  ctrl->HandleChat(Chat(13, 500, Le32(600) + "wish"));
  EXPECT_EQ(Last().text, Bytes("<愿>"_gbk) + "Li" + Bytes("为"_gbk) + "Wang" + Bytes("许愿"_gbk) + ": wish");
  const std::size_t before = services.ChatLines.size();
  ctrl->HandleChat(Chat(13, 500, Le32(999) + "x"));  // an unknown target drops the line
  EXPECT_EQ(services.ChatLines.size(), before);
  // Two bytes cannot hold the target id, so reading it throws.
  EXPECT_THROW(ctrl->HandleChat(Chat(11, 500, "ab")), RangeError);
}

TEST_F(ChatLines, BattleMapPrefixes) {
  services.MapId = 17335;
  Services().ownServerGroup = [] { return std::optional<Bytes>("S1"); };
  // Sender 500 belongs to the own group S1 and is shown. Sender 600 is in S2, so the same channel
  // drops him, while channel 7 shows him masked.
  ctrl->HandleChat(Chat(6, 500, "team"));
  EXPECT_EQ(Last().text, Bytes("<伺服器>"_gbk) + "li: team");
  EXPECT_EQ(Last().kind, 6);
  const std::size_t before = services.ChatLines.size();
  ctrl->HandleChat(Chat(6, 600, "other group"));
  EXPECT_EQ(services.ChatLines.size(), before);
  ctrl->HandleChat(Chat(7, 600, "masked"));
  EXPECT_EQ(Last().text, Bytes("<轻>蒙面人: "_gbk) + "masked");
  EXPECT_EQ(Last().kind, 6);

  // Hooks set for one map stay in place for the next ones; changing MapId is what selects the
  // other rule.
  services.MapId = 17002;
  Services().battlegroundFighter = [](std::uint32_t id) -> std::optional<BattlegroundFighter> {
    if (id != 500) return std::nullopt;
    return BattlegroundFighter{Bytes(40, 'n'), 1};
  };
  ctrl->HandleChat(Chat(1, 500, "go"));
  // Prefix and name together are held to 29 bytes. The prefix takes 9 in GBK (three characters of
  // two bytes, two brackets, a space), so 20 of the 40 letters remain. The text is added after the
  // cut.
  EXPECT_EQ(Last().text, YanmenPrefix() + Bytes(29 - YanmenPrefix().size(), 'n') + ": go");
  ctrl->HandleChat(Chat(1, 600, "plain"));  // not a listed member: the ordinary line
  EXPECT_EQ(Last().text, Bytes("<全>"_gbk) + "Wang: plain");

  services.MapId = 17170;
  // The fighter is on side 1. With the own side at 2 the line falls back to the ordinary form;
  // with 1 it gets the prefix.
  Services().ownFighterSide = [] { return std::uint8_t{2}; };
  ctrl->HandleChat(Chat(1, 500, "other side"));
  EXPECT_EQ(Last().text, Bytes("<全>"_gbk) + "Li: other side");
  Services().ownFighterSide = [] { return std::uint8_t{1}; };
  ctrl->HandleChat(Chat(1, 500, "own side"));
  // The limit is 31 here: the prefix takes 11 bytes, which again leaves 20 letters.
  EXPECT_EQ(Last().text, SunMoonPrefix() + Bytes(31 - SunMoonPrefix().size(), 'n') + ": own side");

  services.MapId = 17050;
  Services().heroClassName = [](std::uint32_t id) -> std::optional<Bytes> {
    if (id == 600) return Bytes("Monk");
    return std::nullopt;
  };
  ctrl->HandleChat(Chat(5, 600, "hero"));
  EXPECT_EQ(Last().text, Bytes("<少林寺> "_gbk) + "Monk: hero");
}

TEST_F(ChatLines, OnBattleMapsTheChannelsOwnDropsAndExtrasComeFirst) {
  services.MapId = 17002;
  Services().battlegroundFighter = [](std::uint32_t id) -> std::optional<BattlegroundFighter> {
    if (id != 500) return std::nullopt;
    return BattlegroundFighter{Bytes("Hero"), 1};
  };
  // A whisper from a fighter still makes him a whisper partner; a lighter line still bubbles.
  ctrl->HandleChat(Chat(3, 500, "psst"));
  ctrl->HandleChat(Chat(7, 500, "look"));
  // The whisper partner is stored under the known name "Li", although the chat line calls him
  // "Hero".
  EXPECT_EQ(services.Talkers, (std::vector<std::pair<std::uint32_t, Bytes>>{{500, "Li"}}));
  EXPECT_EQ(services.Bubbles, (std::vector<std::pair<std::uint32_t, Bytes>>{{500, "look"}}));
  ASSERT_EQ(services.ChatLines.size(), 2u);
  EXPECT_EQ(Last().text, YanmenPrefix() + "Hero: look");
  EXPECT_EQ(Last().kind, 6);
  // Friend chat with option 27 off, and a flower to an unknown target, are dropped all the same.
  ctrl->HandleChat(Chat(12, 500, "f"));
  ctrl->HandleChat(Chat(11, 500, Le32(999) + "x"));
  EXPECT_EQ(services.ChatLines.size(), 2u);
}

TEST_F(ChatLines, EmotesAndNicknames) {
  int emotes = 0;
  Services().playEmote = [&](std::uint32_t id, std::int32_t value, std::uint8_t action) {
    EXPECT_EQ(id, 500u);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(action, 3);
    ++emotes;
  };
  // Player id, value and a single action byte, in the order the hook checks them.
  const Bytes emote = Le32(500) + Le32(9) + "\x03";
  ctrl->HandleEmote(emote);
  EXPECT_EQ(emotes, 0);  // option 66 off
  Settings().Options[66] = 1;
  ctrl->HandleEmote(emote);
  EXPECT_EQ(emotes, 1);
  // Another player's new nickname gives no note; the own one, for id 2000, does.
  ctrl->HandleNicknameChange(Le32(500) + "Tiger");
  EXPECT_TRUE(services.Notes.empty());
  ctrl->HandleNicknameChange(Le32(2000) + "Dragon");
  EXPECT_EQ(services.Notes.back(), (std::pair<Bytes, int>{Bytes("外号更改为 "_gbk) + "Dragon", 0}));
}

TEST_F(ChatLines, SystemTextKinds) {
  ctrl->HandleSystemText("\x01" "today");
  EXPECT_EQ(Last().text, Bytes("每日公告: "_gbk) + "today");
  EXPECT_EQ(Last().kind, 10);
  // System texts have no sender, which is marked by -1.
  EXPECT_EQ(Last().senderId, -1);

  Settings();
  // The first text also contains the words of the second, "你杀死", so the death form has to be told
  // apart from the kill form. One entry in each list shows that neither text was counted twice.
  ctrl->HandleSystemText(Bytes("\x02", 1) + Bytes("某人将你杀死"_gbk));
  ctrl->HandleSystemText(Bytes("\x02", 1) + Bytes("你杀死某人"_gbk));
  ASSERT_EQ(Settings().DeathRecords.size(), 1u);
  ASSERT_EQ(Settings().KillRecords.size(), 1u);
  EXPECT_NE(Settings().DeathRecords[0].find(":" + Bytes("某人将你杀死"_gbk)), Bytes::npos);
  EXPECT_EQ(services.SecondLog.size(), 2u);
  EXPECT_EQ(services.SecondLog[0].second, 21);

  // The server time is taken only when the first "/" stands at position 23.
  ctrl->HandleSystemText("\x03" + Bytes("目前伺服器的时间为"_gbk) + "20245/01/02");
  // Positions count from 1, without the kind byte. Here 18 bytes and five digits put the "/" at
  // 24, so the time stays empty.
  EXPECT_EQ(ctrl->ServerTimeText, "");
  // 18 bytes of text, then 4 digits: the "/" is byte 23.
  ctrl->HandleSystemText("\x03" + Bytes("目前伺服器的时间为"_gbk) + "2024/01/02 10:00");
  EXPECT_EQ(ctrl->ServerTimeText, "2024/01/02 10:00");
  ctrl->HandleSystemText("\x03" + Bytes("系统存档中"_gbk));
  EXPECT_TRUE(ctrl->ServerSaving);
  // Begins with the same four characters as the text that set the flag, so the words after them
  // decide between setting and clearing.
  ctrl->HandleSystemText("\x03" + Bytes("系统存档结束"_gbk));
  EXPECT_FALSE(ctrl->ServerSaving);
  EXPECT_EQ(Last().kind, 12);

  // Kind 4: the builder's serial and the own character's values; 8 bytes leave the third 0.
  std::pair<std::int32_t, std::int32_t> taken{-1, -1};
  // The third value comes before the second in the call. Starting from -1 makes the 0 for an
  // absent third value visible as something delivered.
  Services().ownTakesValues = [&](std::int32_t third, std::int32_t second) { taken = {third, second}; };
  ctrl->HandleSystemText("\x04" + Le32(41) + Le32(7));
  EXPECT_EQ(ctrl->MsgSender()->GetActionSerial(), 41);
  EXPECT_EQ(taken, (std::pair<std::int32_t, std::int32_t>{0, 7}));
  // The second value is required: a body with just the serial throws.
  EXPECT_THROW(ctrl->HandleSystemText("\x04" + Le32(41)), RangeError);
  int gifts = 0;
  Services().dailyGiftDue = [] { return true; };
  Services().openDailyGift = [&] { ++gifts; };
  ctrl->HandleSystemText("\x04" + Le32(1) + Le32(2) + Le32(3));
  EXPECT_EQ(taken, (std::pair<std::int32_t, std::int32_t>{3, 2}));
  EXPECT_EQ(gifts, 1);
  // Suppression wins over a gift that is due, so the count stays at 1.
  Services().dailyGiftSuppressed = [] { return true; };
  ctrl->HandleSystemText("\x04" + Le32(1) + Le32(2) + Le32(3));
  EXPECT_EQ(gifts, 1);

  // The kill and death texts left two entries here, which would upset the count of eight.
  services.SecondLog.clear();
  for (char kind = 5; kind <= 12; ++kind) ctrl->HandleSystemText(Bytes(1, kind) + "x");
  ASSERT_EQ(services.SecondLog.size(), 8u);
  // Kind 5 is logged as 21 and kind 12 as 28, which is the kind plus 16 at both ends.
  EXPECT_EQ(services.SecondLog.front().second, 21);
  EXPECT_EQ(services.SecondLog.back().second, 28);
  ctrl->HandleSystemText("\x0D" "plain");
  EXPECT_EQ(Last().text, "plain");
  EXPECT_EQ(Last().kind, 14);
  const std::size_t before = services.ChatLines.size();
  ctrl->HandleSystemText("\x0E" "none");
  // Kinds 0 and 14 lie outside the handled range and leave no line, and they do not throw.
  ctrl->HandleSystemText(Bytes(1, '\0') + "none");
  EXPECT_EQ(services.ChatLines.size(), before);
}

}  // namespace
}  // namespace xv
