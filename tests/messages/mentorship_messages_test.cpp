// Message 185's master-and-apprentice rows 12..28: the teaching offer by the command menu's mode,
// the reply texts, the apprentice question and its answer, expulsion's level cut, the learning
// limits, the master, apprentice, sect-art and sect-feature records with their bad-input rules.
#include "messages/mentorship_messages.h"

#include <functional>
#include <memory>

#include "core/errors.h"
#include "core/xv_log.h"
#include "family_test_support.h"
#include "fixture_writers/mentorship_bodies.h"
#include "messages/apprentice_list.h"
#include "messages/service_message.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/core/kf_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/teaching_data.h"

namespace xv::test {
namespace {

using namespace fixture;

constexpr std::int32_t kMasterId = 501, kStranger = 999;

class MentorshipMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServiceRouter185().Clear();
    RegisterMentorshipMessages();
    RegisterApprenticeList();
    std::vector<KFNameRow> names = {{1001, "AA"}, {2001, "BB"}, {10050, "CC"}, {10060, "DD"}};
    SetKFManager(std::make_unique<TLF_KFManager>(ParseKFNames(KFNameFileBytes(names)), std::vector<KFLearnRecord>{},
                                                 std::vector<KFAttrRecord>{}));
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    AddPlayer(kMasterId, "师父");
    MentorshipPortSet().openStudyFromMaster = [this] { ++studyWindows; };
    MentorshipPortSet().offerListFilled = [this](int count) { offerCounts.push_back(count); };
    MentorshipPortSet().showOffer = [this](std::string_view text) { offers.emplace_back(text); };
    MentorshipPortSet().teachListFilled = [this](int count) { teachCounts.push_back(count); };
    Mentorship() = {};
  }
  void TearDown() override {
    MentorshipPortSet() = {};
    Mentorship() = {};
    ServiceRouter185().Clear();
    DestroyKFManager();
    FamilyTest::TearDown();
  }
  void Service(const Bytes& body) { HandleServiceMessage185(Ctrl(), body); }
  void SetSect(std::uint16_t sect, bool trainee) {
    Own().Player()->FactionId = sect;
    if (FactionManager() != nullptr) FactionManager()->OwnTrainee = trainee ? 1 : 0;
  }
  std::vector<std::string> TakeNotes() {
    std::vector<std::string> out = Notes();
    services.Notes.clear();
    return out;
  }
  TeachingData& Data() { return KFManager()->Teaching; }

  ToolkitScope toolkit;
  int studyWindows = 0;
  std::vector<int> offerCounts, teachCounts;
  std::vector<Bytes> offers;
};

TEST_F(MentorshipMessagesTest, TeachableArtsGoWhereTheCommandMenusModeSendsThem) {
  ASSERT_NE(FactionManager(), nullptr);
  // Learn-from-master mode, a trainee of a sect: a sect art listed above level 31 is left out.
  SetSect(12, true);
  Service(SectArts({{10050, 32}, {10060, 31}}));
  CommandForm().LearnFromMasterMode = true;
  Service(TeachableArts({{10050, 40}, {10060, 40}, {1001, 50}}));
  EXPECT_EQ(studyWindows, 1);
  EXPECT_EQ(Data().Study[0].ArtId, 10060);
  EXPECT_EQ(Data().Study[1].ArtId, 1001);
  EXPECT_EQ(platform::GbkToUtf8(Data().Study[1].Name), "AA");
  // Not a trainee: the same art is listed.
  SetSect(12, false);
  Service(TeachableArts({{10050, 40}}));
  EXPECT_EQ(Data().Study[0].ArtId, 10050);
  EXPECT_EQ(Data().Study[1].ArtId, 0) << "the shorter list ends where it ends";
  CommandForm().LearnFromMasterMode = false;

  // The offer: the study list and the offer window's rows; the teaching table is not touched.
  CommandForm().OfferMode = true;
  Service(TeachableArts({{1001, 30}, {2001, 20}}));
  EXPECT_EQ(offerCounts, (std::vector<int>{2}));
  EXPECT_EQ(Data().Study[1].Level, 20);
  EXPECT_EQ(Data().Entries[0].ArtId, 0);
  EXPECT_FALSE(Data().Ready);
  Service(TeachingText("Intro"));
  EXPECT_EQ(offers, (std::vector<Bytes>{"Intro"}));
  CommandForm().OfferMode = false;

  // Teach mode: current and saved halves, the count and the ready flag.
  Service(TeachableArts({{8001, 30}, {2001, 25}}));
  EXPECT_EQ(teachCounts, (std::vector<int>{2}));
  EXPECT_EQ(Data().Count, 2);
  EXPECT_TRUE(Data().Ready);
  EXPECT_EQ(Data().Entries[1].Level, 25);
  EXPECT_EQ(Data().Entries[1].SavedLevel, 25);
  EXPECT_EQ(platform::GbkToUtf8(Data().Entries[1].SavedName), "BB");
  // An empty body sets only the flag; the count stays.
  Data().Ready = false;
  Service(TeachableArts({}));
  EXPECT_TRUE(Data().Ready);
  EXPECT_EQ(Data().Count, 2);
  // A 66th record ends the message with 65 written.
  std::vector<ArtLevel> many(66, {2001, 5});
  many.back() = {1001, 9};
  Service(TeachableArts(many));
  EXPECT_EQ(Data().Count, 65);
  // The introduction outside the offer: cut to 100 bytes on a character.
  Service(TeachingText(Bytes(99, 'a') + fixture::Gbk("师")));
  EXPECT_EQ(Data().Intro, Bytes(99, 'a'));
  // Learn-from-master mode: the text is not for the master's table.
  CommandForm().LearnFromMasterMode = true;
  Service(TeachingText("x"));
  EXPECT_EQ(Data().Intro, Bytes(99, 'a'));
}

TEST_F(MentorshipMessagesTest, RepliesShowTheirTextsAndOtherValuesNothing) {
  struct Case {
    std::uint8_t sub, result;
    const char* text;  // nullptr: nothing
  };
  const Case cases[] = {
      {13, 1, "对方愿意收你为徒"}, {13, 5, "对方已经达到收徒上限"}, {13, 6, nullptr}, {13, 0, nullptr},
      {14, 3, "对方师徒关系未打开 不能拜师"}, {14, 4, "对方已经有门派或师承"}, {14, 9, nullptr},
      {18, 1, "开除徒弟成功"}, {18, 2, "寄给该徒弟的警告函未达3封,开除徒弟失败"}, {18, 3, nullptr},
      {20, 2, "你今天已经寄过警告函给该徒弟了,寄发警告函失败"}, {20, 5, "对方物品已满 寄发警告函失败"}, {20, 6, nullptr},
      {21, 3, "你的师父寄警告函给你  目前你已经收到3封警告函了"},
  };
  for (const Case& c : cases) {
    Service(MentorResult(c.sub, c.result));
    EXPECT_EQ(TakeNotes(), c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{})
        << int(c.sub) << "/" << int(c.result);
  }
  Service(MentorNotice(22));
  Service(MentorNotice(23));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"取消警告函成功", "你的师父寄取消警告函给你"}));
  // A body without its result byte shows nothing.
  Service(MentorNotice(13));
  EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(MentorshipMessagesTest, AnApprenticeRequestAsksAndTheAnswerGoesBackWithTheRequesterId) {
  Service(MentorPlayer(16, kMasterId));
  ASSERT_TRUE(OKCancelForm()->Visible);
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "师父要拜你为师");
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9910f501000001"}));
  Ctrl().Commute().ClearSendQueues();
  Service(MentorPlayer(16, kMasterId));
  OKCancelForm()->Answer(false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9910f501000002"}));
  Ctrl().Commute().ClearSendQueues();
  // An unknown player asks nothing, but his id is kept.
  OKCancelForm()->Caption.clear();
  Service(MentorPlayer(16, kStranger));
  EXPECT_TRUE(OKCancelForm()->Caption.empty());
  EXPECT_EQ(Mentorship().RequesterId, kStranger);

  // The offering master: offer mode on, the name of a known player, else the name kept.
  Service(MentorPlayer(17, kMasterId));
  EXPECT_TRUE(CommandForm().OfferMode);
  EXPECT_EQ(platform::GbkToUtf8(Mentorship().RequesterName), "师父");
  Service(MentorPlayer(17, kStranger));
  EXPECT_EQ(Mentorship().RequesterId, kStranger);
  EXPECT_EQ(platform::GbkToUtf8(Mentorship().RequesterName), "师父");
}

TEST_F(MentorshipMessagesTest, ExpulsionCutsTheLevelsOfASectMemberWhoIsNoTrainee) {
  EXPECT_EQ(mentorship::ExpelledLevel(5), 4);
  EXPECT_EQ(mentorship::ExpelledLevel(15), 12);
  EXPECT_EQ(mentorship::ExpelledLevel(1), 1);
  EXPECT_EQ(mentorship::ExpelledLevel(3), 2);
  EXPECT_EQ(mentorship::ExpelledLevel(7), 6);  // 5.6
  struct Case {
    std::uint16_t sect;
    bool trainee;
    std::uint16_t basic0, basic1, art;
  };
  for (const Case c : {Case{12, false, 8, 6, 80}, Case{12, true, 10, 7, 100}, Case{0, false, 10, 7, 100}}) {
    SetSect(c.sect, c.trainee);
    OwnRole().Messages.PlayerMasterId = kMasterId;
    OwnRole().Messages.PlayerMasterName = "m";
    OwnRole().BasicSkills[0].Level = 10;
    OwnRole().BasicSkills[1].Level = 7;
    OwnRole().MartialArts[0] = {0, 100, 0, 1001};
    Service(MentorNotice(19));
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你的师父已经把你开除了"}));
    EXPECT_EQ(OwnRole().Messages.PlayerMasterId, 0);
    EXPECT_TRUE(OwnRole().Messages.PlayerMasterName.empty());
    EXPECT_EQ(OwnRole().BasicSkills[0].Level, c.basic0);
    EXPECT_EQ(OwnRole().BasicSkills[1].Level, c.basic1);
    EXPECT_EQ(OwnRole().MartialArts[0].Level, c.art);
  }
}

TEST_F(MentorshipMessagesTest, LearningLimitsFillTheFirstFreeRecordAndAFullTableIsRefused) {
  Service(LearningLimits(2001, {{0, 30}, {25, 8000000}, {26, 5}, {3, 7}, {4, -1}, {5, 9}}));
  const LearnLimitRecord& first = Data().Limits[0];
  EXPECT_EQ(first.ArtId, 2001);
  EXPECT_EQ(first.Values[0], 30);
  EXPECT_EQ(first.Values[25], 8000000);
  EXPECT_EQ(first.Values[3], 0);   // the index above 25 ended the message
  EXPECT_EQ(first.Values[5], 0);
  // The same art again takes the next free record; a negative value ends the message.
  Service(LearningLimits(2001, {{1, 2}, {2, -1}, {3, 4}}));
  EXPECT_EQ(Data().Limits[1].ArtId, 2001);
  EXPECT_EQ(Data().Limits[1].Values[1], 2);
  EXPECT_EQ(Data().Limits[1].Values[3], 0);
  for (std::uint16_t art = 3000; art < 3014; ++art) Service(LearningLimits(art, {{1, 1}}));
  ASSERT_EQ(Data().Limits[15].ArtId, 3013);
  // All sixteen in use: refused and logged, record 0 untouched.
  std::vector<std::string> logged;
  SetLogObserverForTests([&logged](LogChannel, std::string_view line) { logged.emplace_back(line); });
  Service(LearningLimits(4000, {{0, 99}}));
  SetLogObserverForTests(nullptr);
  EXPECT_EQ(Data().Limits[0].ArtId, 2001);
  EXPECT_EQ(Data().Limits[0].Values[0], 30);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("185/24"), std::string::npos);
}

TEST_F(MentorshipMessagesTest, MasterApprenticeSectArtAndFeatureRecords) {
  Mentorship().NpcTeacherId = 7;
  Service(MasterInfo(kMasterId, fixture::Gbk("一二三四五六七八九")));
  EXPECT_EQ(Mentorship().NpcTeacherId, 0);
  EXPECT_EQ(OwnRole().Messages.PlayerMasterId, kMasterId);
  EXPECT_EQ(platform::GbkToUtf8(OwnRole().Messages.PlayerMasterName), "一二三四五六七八");
  // A negative id ends the message after the NPC teacher is cleared.
  Mentorship().NpcTeacherId = 7;
  Service(MasterInfo(-4, "x"));
  EXPECT_EQ(Mentorship().NpcTeacherId, 0);
  EXPECT_EQ(OwnRole().Messages.PlayerMasterId, kMasterId);

  // 26: the hundred slots emptied, then filled; a 101st record ends it.
  std::vector<std::pair<std::int32_t, Bytes>> apprentices;
  for (int i = 1; i <= 101; ++i) apprentices.push_back({i, "n" + std::to_string(i)});
  Service(ApprenticeList(apprentices));
  EXPECT_EQ(OwnRole().Apprentices[99].Id, 100);
  Service(ApprenticeList({{5, "e"}}));
  EXPECT_EQ(OwnRole().Apprentices[0].Id, 5);
  EXPECT_EQ(OwnRole().Apprentices[1].Id, 0);

  // 27: no clearing; a 17th entry is not written.
  std::vector<std::pair<std::uint16_t, std::uint8_t>> arts;
  for (std::uint16_t i = 0; i < 17; ++i) arts.push_back({static_cast<std::uint16_t>(20000 + i), 1});
  Service(SectArts(arts));
  EXPECT_EQ(KFManager()->SelfMadePowers[15].first, 20015);
  Service(SectArts({{10050, 40}}));
  EXPECT_EQ(KFManager()->SelfMadePowers[0], (std::pair<std::uint16_t, std::uint8_t>{10050, 40}));
  EXPECT_EQ(KFManager()->SelfMadePowers[1].first, 20001);

  // 28: each byte less 100; the features not sent keep their values.
  Mentorship().SectFeatures.fill(9);
  Service(SectFeatureBytes({100, 150, 0}));
  EXPECT_EQ(Mentorship().SectFeatureFlag, 1);
  EXPECT_EQ(Mentorship().SectFeatures[0], 0);
  EXPECT_EQ(Mentorship().SectFeatures[1], 50);
  EXPECT_EQ(Mentorship().SectFeatures[2], -100);
  EXPECT_EQ(Mentorship().SectFeatures[3], 9);
  Service(SectFeatureBytes(std::vector<std::uint8_t>(11, 255)));
  EXPECT_EQ(Mentorship().SectFeatures[9], 155);
}

// A body that ends inside a 16- or 32-bit field takes the bytes present with the missing high
// bytes 0; only a field with no byte left ends the message.
TEST_F(MentorshipMessagesTest, AFieldCutShortTakesItsMissingHighBytesAsZero) {
  const auto cut = [](const Bytes& body, std::size_t n) { return body.substr(0, body.size() - n); };
  struct Case {
    const char* what;
    Bytes body;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"12 teach mode, level cut", cut(TeachableArts({{8001, 30}}), 1),
       [this] {
         EXPECT_EQ(Data().Entries[0].ArtId, 8001);
         EXPECT_EQ(Data().Entries[0].Level, 30);
         EXPECT_EQ(Data().Count, 1);
         EXPECT_TRUE(Data().Ready);
       }},
      // 501 is 0x01F5: its two low bytes name the master.
      {"16 id cut", cut(MentorPlayer(16, kMasterId), 2),
       [] {
         EXPECT_EQ(Mentorship().RequesterId, kMasterId);
         EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "师父要拜你为师");
       }},
      {"17 id cut", cut(MentorPlayer(17, kMasterId), 3),
       [] {
         EXPECT_TRUE(CommandForm().OfferMode);
         EXPECT_EQ(Mentorship().RequesterId, 0xF5);
       }},
      {"24 art cut", cut(LearningLimits(0x07D1, {}), 1), [this] { EXPECT_EQ(Data().Limits[0].ArtId, 0xD1); }},
      {"24 value cut", cut(LearningLimits(2001, {{3, 0x1234}}), 2),
       [this] {
         EXPECT_EQ(Data().Limits[0].ArtId, 2001);
         EXPECT_EQ(Data().Limits[0].Values[3], 0x1234);
       }},
      {"25 id cut", cut(MasterInfo(kMasterId, ""), 2),
       [this] {
         EXPECT_EQ(OwnRole().Messages.PlayerMasterId, kMasterId);
         EXPECT_TRUE(OwnRole().Messages.PlayerMasterName.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data() = {};
    Mentorship() = {};
    CommandForm().OfferMode = false;
    OKCancelForm()->Caption.clear();
    OwnRole().Messages.PlayerMasterId = 0;
    OwnRole().Messages.PlayerMasterName = "m";
    Service(c.body);
    c.check();
  }
  // A field with no byte left still ends the message: the level of a record cut after its art id.
  Data() = {};
  EXPECT_THROW(Service(cut(TeachableArts({{8001, 30}}), 2)), RangeError);
  EXPECT_FALSE(Data().Ready);
}

}  // namespace
}  // namespace xv::test
