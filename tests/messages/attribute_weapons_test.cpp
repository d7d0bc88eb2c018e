// Message 50's weapon-record sub-codes: where each record goes, what replaces it in place, the
// wear updates, the clearing and the results' notices; and the attribute texts the tooltips show.
#include "messages/attribute_weapons.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "fixture_writers/item_records.h"
#include "messages/activity_message.h"
#include "messages/family_common.h"
#include "messages/rule_checks.h"
#include "world/martial/lf_kf_manager.h"

namespace xv::test {
namespace {

using fixture::WeaponRecord;

class AttributeWeaponsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
  }
  // One test installs its own KF manager, so it is destroyed here along with the registered
  // handlers.
  void TearDown() override {
    ActivityRouter().Clear();
    DestroyKFManager();
    FamilyTest::TearDown();
  }
  // Puts the sub-code in front as a single byte, because the receiver reads it from the body
  // itself.
  static void Send(std::uint8_t sub, const Bytes& body) { RecvActivityMessage(Bytes(1, static_cast<char>(sub)) + body); }
  // Collects the serials of the whole table in record order, 40 ancient or 4 ordinary ones,
  // counted from 1. Serial 0 means a free record.
  std::vector<int> Serials(bool ancient) {
    std::vector<int> out;
    for (int r = 1; r <= (ancient ? 40 : 4); ++r)
      out.push_back(ancient ? AncientWeaponRecord(Ctrl(), r).Serial() : AttributeWeaponRecord(Ctrl(), r).Serial());
    return out;
  }
};

TEST_F(AttributeWeaponsTest, RecordsGoToTheirOwnersRangeReplacingTheSameSerial) {
  Send(74, WeaponRecord({.serial = 11, .owner = kOwnId}));
  Send(74, WeaponRecord({.serial = 12, .owner = kOwnId}));
  Send(74, WeaponRecord({.serial = 13, .owner = kOwnId}));  // both own records used: dropped
  EXPECT_EQ(Serials(false), (std::vector<int>{11, 12, 0, 0}));
  // The notice comes three times although the third weapon found no place, so it reports the
  // message and not the storing.
  EXPECT_EQ(Notes(), (std::vector<std::string>(3, "获得属性武器")));

  // Two bytes precede the records. Serial 12 is overwritten where it lies, 14 finds both own
  // places taken, 21 and 22 fill records 3 and 4, and 23 is dropped.
  Send(75, Bytes(2, '\0') + WeaponRecord({.serial = 12, .owner = kOwnId, .kind1 = 3, .level1 = 7}) +
               WeaponRecord({.serial = 14, .owner = kOwnId}) + WeaponRecord({.serial = 21, .owner = 500}) +
               WeaponRecord({.serial = 22, .owner = 501}) + WeaponRecord({.serial = 23, .owner = 502}));
  EXPECT_EQ(Serials(false), (std::vector<int>{11, 12, 21, 22}));
  EXPECT_EQ(AttributeWeaponRecord(Ctrl(), 2).Kind1(), 3);
  EXPECT_EQ(AttributeWeaponRecord(Ctrl(), 2).Level1(), 7);

  Send(75, Bytes(2, '\0') + WeaponRecord({.serial = 22, .owner = 501, .level2 = 9}).substr(0, 12));
  EXPECT_EQ(AttributeWeaponRecord(Ctrl(), 4).Level2(), 9) << "a short record counts its missing bytes as 0";

  // Clearing leaves a gap: record 3 becomes free and serial 22 stays in record 4, so record
  // numbers remain valid.
  Send(83, fixture::BodyWriter().U16(21).Body());
  EXPECT_EQ(Serials(false), (std::vector<int>{11, 12, 0, 22}));
}

TEST_F(AttributeWeaponsTest, AncientRecordsKeepTwentyOwnPlacesAndTheirOneByteShift) {
  Bytes list(2, '\0');
  // Serials 100 to 119 fill the twenty own places. The last one, 120, has nowhere to go even
  // though the places for other owners are still free.
  for (int i = 0; i < 21; ++i) list += WeaponRecord({.serial = static_cast<std::uint16_t>(100 + i), .owner = kOwnId}, true);
  list += WeaponRecord({.serial = 300, .owner = 9, .kind1 = 11, .level1 = 5, .artId = 1027}, true);
  Send(106, list);
  const std::vector<int> serials = Serials(true);
  EXPECT_EQ(serials[19], 119);
  EXPECT_EQ(serials[20], 300) << "the 21st own weapon is dropped, another's starts at 21";
  EXPECT_EQ(AncientWeaponRecord(Ctrl(), 21).ArtId(), 1027);
  Send(105, WeaponRecord({.serial = 400, .owner = kOwnId}, true));
  EXPECT_EQ(AncientWeaponBySerial(Ctrl(), 400), 0) << "no free own record";

  // The wear message names no serial. It applies to the weapon worn in this equipment place, whose
  // serial 119 leads to record 20.
  OwnRole().Equipment[5] = {15901, 119, 0, 0};
  Send(107, fixture::BodyWriter().U16(321).U16(55).U8(4).Body());
  EXPECT_EQ(AncientWeaponRecord(Ctrl(), 20).Proficiency(), 321);
  EXPECT_EQ(AncientWeaponRecord(Ctrl(), 20).Durability(), 55);
  EXPECT_EQ(AncientWeaponRecord(Ctrl(), 20).FreePoints(), 4);
  Send(108, fixture::BodyWriter().U16(119).Body());
  // A lookup result of 0 means that no record has the serial, which is why record numbers start at
  // 1.
  EXPECT_EQ(AncientWeaponBySerial(Ctrl(), 119), 0);
}

TEST_F(AttributeWeaponsTest, MalformedBodiesEndTheMessage) {
  const struct {
    std::uint8_t sub;
    Bytes body;
  } cases[] = {{74, ""}, {105, ""}, {77, Bytes(4, '\1')}, {107, Bytes(4, '\1')}, {78, Bytes(1, '\7')}, {78, ""}};
  // Route takes the sub-code apart from the body, so an empty body reaches the handler itself and
  // is refused there.
  for (const auto& c : cases)
    EXPECT_THROW(ActivityRouter().Route(Ctrl(), c.sub, c.body), RangeError) << int(c.sub);
  // No case may leave a partly filled record behind.
  EXPECT_EQ(Serials(false), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(AttributeWeaponsTest, ResultsAndAttributeTexts) {
  // Results 1 to 6 each have a text; 7 is refused as malformed in the test above.
  for (std::uint8_t r = 1; r <= 6; ++r) Send(78, Bytes(1, static_cast<char>(r)));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥", "合成失败"}));

  // The manager supplies the name of art 1027, so it must be installed before the texts are made.
  SetKFManager(std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{{1027, fixture::Gbk("长拳")}},
                                               std::vector<KFLearnRecord>{}, std::vector<KFAttrRecord>{}));
  // Kind 11 is shown together with the art's name, while kind 17 on the same weapon shows only its
  // level.
  Send(74, WeaponRecord({.serial = 1, .owner = kOwnId, .kind1 = 11, .level1 = 5, .kind2 = 17, .level2 = 2, .artId = 1027}));
  // The second attribute has kind 9 but level 0, and it is reported as not set.
  Send(105, WeaponRecord({.serial = 2, .owner = kOwnId, .kind1 = 2, .level1 = 3, .kind2 = 9}, true));
  const struct {
    bool ancient;
    int record;
    std::uint8_t which;
    std::string text;
  } cases[] = {{false, 1, 1, "属性:爆 (长拳) +5"}, {false, 1, 2, "属性:反 +2"}, {true, 1, 1, "属性:隐 +3"},
               {true, 1, 2, "尚未设定武器属性"},    {false, 3, 1, "尚未设定武器属性"}, {true, 41, 1, "尚未设定武器属性"}};
  // A free record and ancient record 41, one past the last, both give the text for an unset
  // attribute instead of failing.
  for (const auto& c : cases) {
    const Bytes text = c.ancient ? WeaponAttributeText(c.record, c.which) : WeaponAttributeText4(c.record, c.which);
    EXPECT_EQ(platform::GbkToUtf8(text), c.text) << c.record << "/" << int(c.which);
  }
}

}  // namespace
}  // namespace xv::test
