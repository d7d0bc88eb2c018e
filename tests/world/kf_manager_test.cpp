// The martial-arts catalogue: its three table readers, the name, index, kind and power look-ups,
// the move forms, the self-made arts, the learning check and the path helper.
#include <cstring>
#include <memory>

#include "core/gbk_text.h"
#include "core/table_file.h"
#include "core/text_tables_martial.h"
#include "screens/qe_command_form.h"
#include "support/core/kf_file_writer.h"
#include "support/core/recording_message_box.h"
#include "support/resources/resource_scope.h"
#include "support/world/world_entry_writer.h"
#include "world/martial/lf_kf_manager.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Checks the martial-arts catalogue against small tables built in memory, and its creation against
// files in a temporary resource folder. The fixture installs a manager made from fixed name and
// attribute rows plus the learning rows a test passes to Build. Look-ups then combine those rows
// with the self-made arts and the own role's levels, which the tests set directly. The learning
// check also depends on the command form's mode, so that form is destroyed again after use. The
// table readers are tested without the fixture.
SelfMadeArtRecord SelfMade(std::uint16_t art, std::uint8_t group, std::string_view name,
                           std::array<std::uint8_t, 4> strengths = {}) {
  SelfMadeArtRecord record;
  const Bytes bytes = SelfMadeArtBytes(art, group, strengths, name);
  std::memcpy(record.Raw.data(), bytes.data(), record.Raw.size());
  return record;
}

class KFManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Build({});
  }
  void TearDown() override {
    DestroyKFManager();
    DestroyCommandForm();
    WorldTest::TearDown();
  }
  // Replaces the installed manager, so self-made arts set before a second Build are gone with the
  // old one. Art 1022 has two names and 1027 two attribute rows, to show that the first match
  // wins.
  void Build(const std::vector<KFLearnRow>& learn) {
    auto manager = std::make_unique<TLF_KFManager>(
        ParseKFNames(KFNameFileBytes({{1027, "kf1027"}, {5500, "kf5500"}, {1022, "first"}, {1022, "second"}, {-123, "neg"}})),
        ParseKFLearn(KFLearnFileBytes(learn)),
        *ParseKFAttributes(KFAttrFileBytes({{.art = 1027, .a = 2.0f, .b = 1.5f, .c = 3.0f, .subKind = 3, .artClass = 2, .kind = 1},
                                            {.art = 1022, .a = 1.0f, .b = 2.0f, .c = 0.0f, .kind = 5},
                                            {.art = 1027, .kind = 9}})));
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. SetKFManager
    // owns the object; kf stays valid until the next Build or TearDown.
    kf = manager.get();
    SetKFManager(std::move(manager));
  }
  // The buffer starts with old text, so an empty answer proves that the check clears it when the
  // art may be learned.
  Bytes Reason(std::int64_t art) {
    Bytes reason = "stale";
    kf->CheckCanLearn(art, reason);
    return reason;
  }

  TLF_KFManager* kf = nullptr;
};

TEST_F(KFManagerTest, NamesFollowTheIdLengthAndTheSpecialMoveRules) {
  kf->SelfMadeArts = {SelfMade(12345, 2, "self")};
  // The number of digits selects the rule. Four digits name an art and six add a two-digit move,
  // so 102703 reads as 1027; five digits are a self-made art and seven add its move, so 1234501
  // reads as 12345. Ids beginning with 55 have their own move names.
  const struct {
    std::int64_t id;
    std::string_view name;
  } cases[] = {
      {550001, ArtMoveNames[0]}, {550006, ArtMoveNames[0]}, {550016, ""},  {5500, "kf5500"},
      {102703, "kf1027"},        {1027, "kf1027"},          {1022, "first"}, {12345, "self"},
      {1234501, "self"},         {12346, ""},               {123, ""},       {550600, ""},
      {550611, ArtMoveNames[30]}, {552116, ArtMoveNames[102]}, {552305, ArtMoveNames[112]},
      {552915, ArtMoveNames[137]}, {550809, ArtMoveNames[38]},
      // Six characters with the sign: below 10000, so not reduced to -123.
      {-123, "neg"}, {-12345, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(kf->SkillName(c.id), c.name) << c.id;
}

TEST_F(KFManagerTest, KindsIndexesAndPowerGiveTheirNeutralAnswers) {
  // Group 1 points at the second attribute row; group 255 points past the table and serves as the
  // out-of-range case.
  kf->SelfMadeArts = {SelfMade(12345, 1, "self"), SelfMade(23456, 255, "far")};
  EXPECT_EQ(kf->SkillKind(12345), 7);
  EXPECT_EQ(kf->SkillClass(12345), 3);
  EXPECT_EQ(kf->SkillSubKind(12345), 0);
  EXPECT_EQ(kf->SkillKind(99999), 7);  // whether or not the art exists
  EXPECT_EQ(kf->SkillIndex(-123), -1);
  EXPECT_EQ(kf->SkillIndex(102703), 0);  // the first record wins
  EXPECT_EQ(kf->SkillKind(1027), 1);
  EXPECT_EQ(kf->SkillClass(102701), 2);
  EXPECT_EQ(kf->SkillSubKind(1027), 3);
  EXPECT_EQ(kf->SkillKind(4444), 0);
  EXPECT_EQ(kf->SkillIndex(1234501), 1);
  // -1 is the answer for an art without an attribute row, so a caller must test for it before
  // using the power as a number.
  EXPECT_EQ(kf->SkillPower(4444, 100), -1.0L);
  EXPECT_EQ(kf->SkillPower(23456, 100), -1.0L);  // group past the table
  // Power is a times b to the level, plus c: 2 x 1.5 x 1.5 + 3 = 7.5 at level 2.
  EXPECT_EQ(kf->SkillPower(1027, 2), 2.0L * 1.5L * 1.5L + 3.0L);
  // A self-made art has no row of its own. Group 1 leads to the row of 1022 with a = 1, b = 2 and
  // c = 0, so level 3 gives 2 x 2 x 2 = 8.
  EXPECT_EQ(kf->SkillPower(12345, 3), 8.0L);  // the record at its group's position
  // The answer is the stored group plus one, which leaves 0 free to mean no group.
  EXPECT_EQ(kf->ExtraSkillGroup(1234501), 2);
  EXPECT_EQ(kf->ExtraSkillGroup(23456), 0);  // group 255
  EXPECT_EQ(kf->ExtraSkillGroup(777), 0);
  EXPECT_TRUE(kf->IsSkillNameUsed("far"));
  EXPECT_TRUE(kf->IsSkillNameUsed("kf1027"));
  // Names are compared with their case, so a name differing just in capitals counts as free.
  EXPECT_FALSE(kf->IsSkillNameUsed("KF1027"));
}

TEST_F(KFManagerTest, FormsOfTheTwoOperationsKeepTheirOwnLists) {
  EXPECT_EQ(kf->OwnSkillForm(1022), 1);  // the art not known
  // The second value is the level and the last the art id. Level 45 gives form 5 here, while
  // SkillFormAtLevel gives 4 for the same art and level, so the two lists must not be merged.
  OwnRole().MartialArts[3] = {0, 45, 0, 1022};
  EXPECT_EQ(kf->OwnSkillForm(1022), 5);
  OwnRole().MartialArts[3].Level = 170;
  EXPECT_EQ(kf->OwnSkillForm(1022), 18);
  OwnRole().MartialArts[4] = {0, 90, 0, 1335};
  EXPECT_EQ(kf->OwnSkillForm(1335), 1);
  OwnRole().MartialArts[5] = {0, 60, 0, 2618};
  EXPECT_EQ(kf->OwnSkillForm(2618), 2);
  // The own form of 1027 changes at level 40; in the table below the same art changes at 50.
  OwnRole().MartialArts[6] = {0, 39, 0, 1027};
  EXPECT_EQ(kf->OwnSkillForm(1027), 1);
  OwnRole().MartialArts[6].Level = 40;
  EXPECT_EQ(kf->OwnSkillForm(1027), 2);
  EXPECT_EQ(kf->OwnSkillLevel(1027), 40);
  EXPECT_EQ(kf->OwnSkillLevel(4444), 0);

  // Pairs such as 49 and 50 stand on either side of a step. Level 0 is raised to 1 and returned as
  // the level used, and an art without a list keeps form 1 even at level 200.
  const struct {
    std::int64_t art;
    int level, form, levelUsed;
  } cases[] = {{1022, 45, 4, 45},  {102203, 0, 1, 1}, {1335, 50, 2, 50}, {1335, 49, 1, 49},
               {2618, 59, 1, 59},  {2618, 60, 2, 60}, {1027, 49, 1, 49}, {1027, 50, 2, 50},
               {1027, 80, 3, 80},  {1206, 29, 1, 29}, {1206, 90, 5, 90}, {2709, 100, 6, 100},
               {4071, 100, 1, 100}, {4071, 101, 2, 101}, {2308, 200, 7, 200}, {9999, 200, 1, 200}};
  for (const auto& c : cases) {
    const SkillForm form = kf->SkillFormAtLevel(c.art, c.level);
    EXPECT_EQ(form.Form, c.form) << c.art << " at " << c.level;
    EXPECT_EQ(form.Level, c.levelUsed) << c.art << " at " << c.level;
  }
}

TEST(KFTableReaders, LengthBytesAreCutAndShortFilesReadTheWholeRecordsPresent) {
  // The length byte claims 200 characters for a name of 30, so the reader must cut it to the field
  // or it would run into the next record.
  const std::vector<KFNameRecord> names =
      ParseKFNames(KFNameFileBytes({{1001, std::string(30, 'x'), 200}, {1002, "b"}}, 5));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].Name, std::string(30, 'x'));
  Bytes learn = KFLearnFileBytes({{.art = 1001}, {.art = 1002}});
  // One missing byte spoils the second record alone; the whole one before it is still read.
  learn.resize(learn.size() - 1);
  EXPECT_EQ(ParseKFLearn(learn).size(), 1u);
  EXPECT_TRUE(ParseKFNames("").empty());
  EXPECT_TRUE(ParseKFAttributes(KFAttrFileBytes({}, 0)).has_value());
  Bytes attributes = KFAttrFileBytes({{.art = 1001}, {.art = 1002}});
  // The attribute table is stricter than the other two: a single missing byte rejects all of it,
  // while a table that states no records is accepted.
  EXPECT_FALSE(ParseKFAttributes(attributes.substr(0, attributes.size() - 1)).has_value());
  EXPECT_FALSE(ParseKFAttributes("\x01").has_value());

  SelfMadeArtRecord record;
  const Bytes bytes = SelfMadeArtBytes(12345, 0, {}, std::string(14, 'n'), 99);
  std::memcpy(record.Raw.data(), bytes.data(), record.Raw.size());
  EXPECT_EQ(record.Name(), std::string(14, 'n'));
}

// Made from the installed tables: without the learning rules every art may be learned and the
// player is told; without a whole attribute table nothing is made (start-up stops).
TEST(KFTableReaders, CreationNeedsTheAttributeTableAndSaysWhenTheRulesAreMissing) {
  ResourceScope scope;
  RecordingMessageBox box;
  // KFLearn.dat is left out on purpose: creation still succeeds, but the player gets one message.
  scope.dir().Write("dat/KFName.dat", KFNameFileBytes({{1027, "kf1027"}}));
  const Bytes attributes = KFAttrFileBytes({{.art = 1027, .kind = 2}, {.art = 1206, .kind = 1}});
  scope.dir().Write("dat/KFAtr.dat", attributes);
  std::unique_ptr<TLF_KFManager> made = TLF_KFManager::Create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(box.texts, std::vector<std::string>{"no KFLearn.dat"});
  EXPECT_EQ(made->SkillName(102701), "kf1027");
  EXPECT_EQ(made->SkillKind(1206), 1);
  Bytes reason = "stale";
  made->CheckCanLearn(1027, reason);
  EXPECT_EQ(reason, "");
  DestroyCommandForm();  // the check consults the command menu's learn-from-master mode

  // Truncated and absent attribute files must both throw, so start-up cannot go on with part of
  // the table.
  scope.dir().Write("dat/KFAtr.dat", attributes.substr(0, attributes.size() - 1));
  EXPECT_THROW(TLF_KFManager::Create(), TableFileError);
  std::filesystem::remove(scope.dir().path() / "dat" / "KFAtr.dat");
  EXPECT_THROW(TLF_KFManager::Create(), TableFileError);
}

TEST(KFTableReaders, LastCharIndexCutsFileNames) {
  // Positions count from 1, so 0 can mean not found: in rol\Tlk.mrg the backslash is the fourth
  // character.
  EXPECT_EQ(LastCharIndex("\\", "rol\\Tlk.mrg"), 4);
  EXPECT_EQ(LastCharIndex(".", "rol\\Tlk.mrg"), 8);
  EXPECT_EQ(LastCharIndex("g", "pic\\KongFu.mrg"), 14);
  EXPECT_EQ(LastCharIndex("z", "pic\\KongFu.mrg"), 0);
  // The answer stops at 255 even though the text has 300 matching characters.
  EXPECT_EQ(LastCharIndex("a", std::string(300, 'a')), 255);
}

TEST_F(KFManagerTest, LearningRulesAnswerWithTheFirstUnmetRule) {
  // 3002, 3004 and 3005 are not defined, so the item range below contains gaps. The refusal names
  // the lowest item, hence the name given to 3001.
  DefineItemRows({{.id = 3001, .kind = 20}, {.id = 3003, .kind = 20}});
  ItemTable[ItemIndexOf(3001)].name.Assign("秘籍甲"_gbk);
  KFLearnRow pk{.art = 2001};
  pk.attributeCodes[0] = 56;
  pk.attributeValues[0] = 10;
  KFLearnRow experience{.art = 2002};
  experience.attributeCodes[0] = 43;
  experience.attributeValues[0] = -1;
  // The role knows neither art, yet the answer names 1027 alone: the check stops at the first
  // unmet prerequisite.
  KFLearnRow twoArts{.art = 2003, .gender = 2};
  twoArts.prerequisites = {1027, 1022, 0};
  twoArts.prerequisiteLevels = {30, 40, 0};
  KFLearnRow item{.art = 2004, .lowestItem = 3001, .highestItem = 3005};
  KFLearnRow basic{.art = 2005, .gender = 1};
  // The first place is empty and the rule stands in the second, so an empty place must be skipped,
  // not taken as the end.
  basic.basicCodes = {0, 6};
  basic.basicLevels = {0, 80};
  KFLearnRow morality{.art = 2006, .lowestMorality = -10, .highestMorality = 20};
  KFLearnRow life{.art = 2007, .forbiddenSkill = 170};
  life.lifeCodes = {172, 0, 0};
  life.lifeLevels = {5, 0, 0};
  Build({{.art = 1001, .sect = 12}, {.art = 1002, .gender = 0}, {.art = 1008, .gender = 2},
         {.art = 1009, .gender = 3}, {.art = 1010, .gender = 4}, pk, experience, twoArts, item, basic, morality, life});
  Tqe_Role& role = OwnRole();
  role.Sex = 2;
  role.PkValue = 11;

  EXPECT_EQ(Reason(4444), "");  // no record
  EXPECT_EQ(Reason(1001), "门派不符,无法学习"_gbk);
  EXPECT_EQ(Reason(1002), "性别不符,无法学习"_gbk);
  EXPECT_EQ(Reason(1009), "自宫者才可学习"_gbk);
  EXPECT_EQ(Reason(1010), "");  // gender rules above 3 impose nothing
  EXPECT_EQ(Reason(2001), "pk值不可高于10"_gbk);
  // The limit itself is allowed: 11 is refused against 10, and 10 passes.
  role.PkValue = 10;
  EXPECT_EQ(Reason(2001), "");
  EXPECT_EQ(Reason(2002), "");
  EXPECT_EQ(Reason(2003), Bytes("kf1027") + Bytes("等级需要30级"_gbk));
  EXPECT_EQ(Reason(2004), "缺少秘籍甲"_gbk);
  role.ItemList(1).Entries[0].ItemId = 3003;
  role.ItemList(1).Length = 1;
  EXPECT_EQ(Reason(2004), "缺少秘籍甲"_gbk);  // only the third list counts
  // Any item in the range 3001 to 3005 will do, here 3003. The length must reach the third entry
  // for it to count.
  role.ItemList(3).Entries[2].ItemId = 3003;
  role.ItemList(3).Length = 3;
  EXPECT_EQ(Reason(2004), "");
  EXPECT_EQ(Reason(2005), "基本内功等级需要80级"_gbk);
  // 21 and -11 lie one step outside the range -10 to 20, one beyond each end.
  role.Morality = 21;
  EXPECT_EQ(Reason(2006), "善恶值不可高于20"_gbk);
  role.Morality = -11;
  EXPECT_EQ(Reason(2006), "善恶值不可低于-10"_gbk);
  EXPECT_EQ(Reason(2007), "交易之道等级需要5级"_gbk);
  // With the required trade level met, the check goes on to the forbidden skill, where a reading
  // level of 1 is already too much.
  role.TradeLevel = 5;
  role.ReadingLevel = 1;
  EXPECT_EQ(Reason(2007), "不可以有读书识字技能"_gbk);

  role.Castration = 1;
  EXPECT_EQ(Reason(1008), "自宫者无法学习"_gbk);
  // Learning from a master skips the rules: 1001, 1002 and 1008, refused above, now give an empty
  // reason.
  CommandForm().LearnFromMasterMode = true;
  for (std::int64_t art : {1001, 1002, 1008, 2001, 2004}) EXPECT_EQ(Reason(art), "") << art;
}

}  // namespace
}  // namespace xv::test
