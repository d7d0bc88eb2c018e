// Message 188's weather (64) with its strengths, codes and lightning, and the sect merge rows
// (67, 68, 70..73): the question behind its option, the boxes for known sects only, the merge
// carried out on the own entry and every player.
#include "messages/weather_sect_merge.h"

#include <memory>

#include "client/qe_gameset.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "messages/estate_message.h"
#include "platform/cursor.h"
#include "screens/qe_message_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/create_ui_system.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/weather_manager.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

// The announced weather and the manager's state are reached through free functions and outlast a
// test, so both ends of each test reset them. Whether a kind shows depends on the map, which is
// why every test starts on map 1000.
class WeatherMessageTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResetWeatherForTests();
    Scene().MapId = 1000;
  }
  void TearDown() override {
    ResetWeatherForTests();
    FamilyTest::TearDown();
  }
  // The body is two bytes, code then strength, handed straight to the reader without going through
  // the router.
  void Weather(std::uint8_t code, std::uint8_t strength) {
    ReadWeather(Ctrl(), BodyWriter().U8(code).U8(strength).Body());
  }
};

TEST_F(WeatherMessageTest, CodesAndStrengthsSetTheWeatherWhereTheMapShowsIt) {
  // The code is not the kind: code 2 gives kind 3 and code 5 gives kind 6. Strengths 1, 2 and 3
  // give densities 3, 2 and 1 for codes 2 to 5, while code 7 gives 3 even at strength 3. The order
  // of rows counts, because the last one keeps the 3 that the row before it left.
  struct Case {
    std::uint8_t code, strength;
    std::uint8_t kind;
    std::int32_t density;
  } cases[] = {{2, 1, 3, 3}, {3, 2, 5, 2}, {4, 3, 4, 1}, {5, 3, 6, 1}, {7, 3, 2, 3}, {1, 9, 2, 3}};
  for (const Case& c : cases) {
    Weather(c.code, c.strength);
    EXPECT_EQ(AnnouncedWeather().kind, c.kind) << int(c.code);
    EXPECT_EQ(AnnouncedWeather().intensity, c.density) << int(c.code);
  }
  // Kind 2 does not show on map 1000: the manager keeps the last weather it showed.
  ASSERT_NE(WeatherManager(), nullptr);
  // Kind 6 comes from the row with code 5, the last one before the two rows of kind 2.
  EXPECT_EQ(WeatherManager()->Kind(), 6);
  Scene().MapId = 1400;
  Weather(1, 9);  // strength 9 keeps the intensity (3)
  EXPECT_EQ(WeatherManager()->Kind(), 2);
  EXPECT_EQ(WeatherManager()->Elements().size(), 700u);
  // Code 0 clears the shown kind and the announced intensity together.
  Weather(0, 0);
  EXPECT_EQ(WeatherManager()->Kind(), 0);
  EXPECT_EQ(AnnouncedWeather().intensity, 0);
}

TEST_F(WeatherMessageTest, LightningOnlyWhereTheWeatherShows) {
  Weather(2, 2);
  Scene().MapId = 1001;
  Weather(6, 0);
  // On map 1001 the lightning code leaves the flag alone, though a weather was announced before.
  EXPECT_EQ(Scene().ThunderOn, 0);
  Scene().MapId = 1000;
  Weather(6, 0);
  EXPECT_EQ(Scene().ThunderOn, 1);
  // The tick takes the frame clock at the moment the message is read.
  EXPECT_EQ(Scene().ThunderTick, FrameClock);
  // Code 0 also ends the lightning and zeroes its tick, here with a strength other than zero.
  Weather(0, 1);
  EXPECT_EQ(Scene().ThunderOn, 0);
  EXPECT_EQ(Scene().ThunderTick, 0u);
  // The strength byte is missing, so the read runs past the end of the body and throws.
  EXPECT_THROW(ReadWeather(Ctrl(), BodyWriter().U8(2).Body()), RangeError);
}

// Puts the own character and player 1001 in sect 20 and player 1002 in sect 21. The manager knows
// the sects by id, while each player carries an id and a name of its own, so a merge has to change
// both places.
class SectMergeTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateGameSet();
    AddPlayer(1001, "甲");
    AddPlayer(1002, "乙");
    // The sects must be known before SetSect runs, since it looks their names up in the manager.
    FactionManager()->SetFaction(1001, 20, Gbk("青城"));
    FactionManager()->SetFaction(1002, 21, Gbk("峨眉"));
    SetSect(kOwnId, 20);
    SetSect(1001, 20);
    SetSect(1002, 21);
  }
  void TearDown() override {
    DestroyGameSet();
    FamilyTest::TearDown();
  }
  static void SetSect(std::int32_t id, std::uint16_t sect) {
    Tqe_Player* p = PlayerOfId(id);
    p->FactionId = sect;
    p->SetFactionName(Tqe_ManManager::FactionNameOf(sect));
  }
  // Reads the form's text without asking whether it is visible, so after a handler that shows
  // nothing the earlier text is still returned.
  static std::string Box() { return platform::GbkToUtf8(MessageForm()->Text()); }
};

TEST_F(SectMergeTest, TheQuestionNeedsItsOptionAndAKnownPlayer) {
  const Bytes ask = BodyWriter().U32(1002).Body();
  // With the option off, even a question from a known player is dropped.
  GameSet()->Options[kSectMergeQuestionOption] = 0;
  AskSectMerge(Ctrl(), ask);
  EXPECT_FALSE(OKCancelForm()->Visible);
  GameSet()->Options[kSectMergeQuestionOption] = 1;
  AskSectMerge(Ctrl(), BodyWriter().U32(4242).Body());
  EXPECT_FALSE(OKCancelForm()->Visible);
  // Both answers send the same two leading bytes and differ in the last one: 01 accepts, 02
  // refuses. Each pass expects exactly one message, so the one sent before must have been taken
  // out already.
  for (const auto& [ok, sent] : {std::pair{true, "9e3b01"}, std::pair{false, "9e3b02"}}) {
    AskSectMerge(Ctrl(), ask);
    ASSERT_TRUE(OKCancelForm()->Visible);
    EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "乙邀你合并门派");
    OKCancelForm()->Answer(ok);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{sent});
  }
  EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(SectMergeTest, BoxesAndNoticesNameKnownSectsOnly) {
  ShowSectMergeAgreed(Ctrl(), BodyWriter().U16(21).Body());
  EXPECT_EQ(Box(), "峨眉同意并派");
  ShowSectMergeVote(Ctrl(), BodyWriter().U16(21).Body());
  // The own sect (20) comes first as the one that is merged away, then the sect named in the
  // message (21).
  EXPECT_EQ(Box(), "青城将并入峨眉 请去投票吧");
  EXPECT_EQ(Role()->MergeVoteOpen, 1);
  // An unknown sect shows no box, but the vote flag is still set.
  MessageForm()->ShowMessage(Gbk("-"));
  // Cleared so that the 1 expected below can only come from the vote of the unknown sect.
  Role()->MergeVoteOpen = 0;
  ShowSectMergeAgreed(Ctrl(), BodyWriter().U16(99).Body());
  ShowSectMergeVote(Ctrl(), BodyWriter().U16(99).Body());
  EXPECT_EQ(Box(), "-");
  EXPECT_EQ(Role()->MergeVoteOpen, 1);
  ShowSectStoreTooFull(Ctrl(), {});
  ShowSectMasterAgreed(Ctrl(), BodyWriter().U16(21).Body());
  // These two rows write notices instead of boxes. The list holds nothing else, so the agreed and
  // vote rows above wrote none.
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"门派仓库的东西太多,无法被并", "门主同意将峨眉并入"}));
}

TEST_F(SectMergeTest, AMergeMovesTheOwnSectAndRemovesTheOldOneFromEveryone) {
  Role()->MergeVoteOpen = 1;
  // Sect 21 into 20: the own sect stays, player 1002 loses the old one.
  ApplySectMerged(Ctrl(), BodyWriter().U16(20).U16(21).Body());
  EXPECT_EQ(Role()->MergeVoteOpen, 0);
  EXPECT_EQ(PlayerOfId(kOwnId)->FactionId, 20);
  // Faction 0 stands for no sect.
  EXPECT_EQ(PlayerOfId(1002)->FactionId, 0);
  // A negative index means the manager no longer knows the id.
  EXPECT_LT(FactionManager()->IndexOfId(21), 0);
  // The own sect merged away: the own entry follows into the new one with its name.
  FactionManager()->SetFaction(1002, 22, Gbk("武当"));
  // The first id is the sect that remains, the second the one that goes away.
  ApplySectMerged(Ctrl(), BodyWriter().U16(22).U16(20).Body());
  EXPECT_EQ(PlayerOfId(kOwnId)->FactionId, 22);
  EXPECT_EQ(platform::GbkToUtf8(PlayerOfId(kOwnId)->GetFactionName()), "武当");
  EXPECT_THROW(ApplySectMerged(Ctrl(), BodyWriter().U16(22).Body()), RangeError);
}

// Checks only that each sub code has a handler, not which one it is.
TEST_F(SectMergeTest, TheEstateRouterReachesTheRows) {
  RegisterEstateHandlers();
  for (std::uint8_t sub : {kWeatherSubCode, kSectMergeAskSubCode, kSectMergeAgreedSubCode, kSectMergedSubCode,
                           kSectStoreFullSubCode, kSectMergeVoteSubCode, kSectMasterAgreedSubCode})
    EXPECT_TRUE(EstateRouter().Has(sub)) << int(sub);
}

}  // namespace
}  // namespace xv::test
