// The skill effect player: the picture cache, effect registration and loading, self-made
// effects, drawing on a fake clock (page timing, paths, sounds) and the light and status show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fixture_writers/effect_definitions.h"
#include "core/text_tables_martial.h"
#include "platform/clock.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "support/core/kf_file_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "world/martial/cache_pictures.h"
#include "world/martial/effect_definition.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"
#include "world/martial/status_show.h"

namespace xv::test {
namespace {

using fixture::EffectDefinitionSpec;
using fixture::EffectDefinitionWriter;

// A palette picture of one colour (index 1), `width` x `height`.
Bytes EffectPicture(std::int32_t width, std::int32_t height, std::uint16_t colour = 0x0841) {
  // Each pixel carries index 1, so a decoded picture shows `colour` everywhere. A test can then
  // tell from one pixel whether the picture was drawn there.
  const std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height), 1);
  return PalettePictureEntry({width, height, 0, 0, {0, colour}, PackPaletteRows(indices, width, height)});
}

// A wall clock that only the test moves.
class EffectClock {
 public:
  EffectClock() {
    // The platform calls this lambda for the time and it holds `this`, so the clock must not die
    // while it is installed; the destructor puts the real clocks back. Date and time are made from
    // ms_ with no carry into the day, which holds as long as a test advances less than 24 hours.
    platform::SetWallClockForTests([this] {
      platform::LocalDateTime t{2026, 1, 5};
      t.hour = static_cast<int>(ms_ / 3600000);
      t.minute = static_cast<int>(ms_ / 60000 % 60);
      t.second = static_cast<int>(ms_ / 1000 % 60);
      t.millisecond = static_cast<int>(ms_ % 1000);
      return t;
    });
  }
  ~EffectClock() { platform::ResetClocksForTests(); }
  void Advance(std::int64_t ms) { ms_ += ms; }

 private:
  std::int64_t ms_ = 1000;
};

// Runs the effect player on a fake clock, with an 800 x 600 picture as its screen and a list of
// names as its loudspeaker. A test writes archives with Open, which makes the catalogue, then
// starts effects by id and draws them by the number Start returned.
class EffectPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both link sets are emptied before they are filled and again in TearDown, because they are
    // reached through free functions and the lambdas set here hold `this`.
    MartialBattleLinks() = {};
    EffectPlayerLinkSet() = {};
    EffectPlayerLinkSet().playSound = [this](std::string_view name) { sounds.emplace_back(name); };
    EffectPlayerLinkSet().target = [this] { return &frame; };
    frame.SetSize(800, 600);
    // 16777216 bytes are far more than these small pictures need, so evictions play no part in the
    // player's tests.
    CreateCachePictures().SetBudget(1 << 24);
  }
  void TearDown() override {
    // This gives up the catalogue, so `kf` must not be used afterwards. The cache, the status show
    // and the light are held outside the fixture as well and are released one by one.
    SetKFManager(nullptr);
    DestroyCachePictures();
    TROV_PureShow::FreeShow();
    FreeCooperateLight();
    EffectPlayerLinkSet() = {};
    MartialBattleLinks() = {};
  }
  // Writes the archives, then makes the catalogue that opens them.
  void Open(const std::vector<MrgEntrySpec>& kkf, const std::vector<MrgEntrySpec>& kkf10 = {},
            const std::vector<MrgEntrySpec>& kongfu = {}, const std::vector<MrgEntrySpec>& kongfu2 = {}) {
    // The files must be on disk before OpenEffectArchives runs. The other archives are written
    // only when a test passes entries for them, so an empty list means that the archive does not
    // exist.
    scope.dir().Write("dat/KKF.dat", BuildMrgArchive(kkf));
    if (!kkf10.empty()) scope.dir().Write("dat/KKF10.dat", BuildMrgArchive(kkf10));
    if (!kongfu.empty()) scope.dir().Write("pic/KongFu.mrg", BuildMrgArchive(kongfu));
    if (!kongfu2.empty()) scope.dir().Write("pic/KongFu2.mrg", BuildMrgArchive(kongfu2));
    auto manager = std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                                   std::vector<KFAttrRecord>{});
    manager->OpenEffectArchives();
    // The raw pointer is taken before the move, since the unique_ptr is empty after it. The
    // manager then belongs to whatever SetKFManager stores it in, and `kf` only looks at it.
    kf = manager.get();
    SetKFManager(std::move(manager));
  }
  int Start(std::int64_t id, std::int32_t owner = 0) {
    // -7 is a value no kind in these tests has, so a kind that StartEffect leaves alone can be
    // recognised. This helper drops the kind; tests that need it call StartEffect themselves.
    int kind = -7;
    return kf->StartEffect(id, kind, owner, 0);
  }

  ResourceScope scope;
  EffectClock clock;
  Tqe_PlainPic frame;
  std::vector<std::string> sounds;
  TLF_KFManager* kf = nullptr;
};

// ---- The picture cache -------------------------------------------------------------------

class CachePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<MrgEntrySpec> entries;
    // At two bytes a pixel a 400 x 400 picture takes 320000 bytes decoded and the 800 x 800 one
    // 1280000. The byte counts and budgets in the tests below rest on these two sizes.
    for (int i = 1; i <= 5; ++i) entries.push_back({std::to_string(i), EffectPicture(400, 400)});
    entries.push_back({"9", EffectPicture(800, 800)});
    scope.dir().Write("pic/Cache.mrg", BuildMrgArchive(entries));
    archive = std::make_unique<Tqe_MrgFile>("pic\\Cache.mrg");
    // records[i] has the key i + 1, which is worth keeping in mind when the tests compare KeyOf
    // with an index.
    for (int i = 1; i <= 5; ++i) records.push_back(Record(std::to_string(i)));
  }
  EffectPictureRecord Record(const std::string& name) {
    return EffectPictureRecord{std::stoi(name), archive.get(), archive->MrgIndexOf(name), 0, 400};
  }
  ResourceScope scope;
  std::unique_ptr<Tqe_MrgFile> archive;
  std::vector<EffectPictureRecord> records;
  Tqe_CachePictures cache;
};

TEST_F(CachePicturesTest, DecodesOnceAndEvictsTheLeastRecentlyUsedByBytes) {
  // A budget of 1000000 holds three pictures, 960000 bytes; a fourth would make 1280000. The list
  // runs from the most recently used picture at the head to the next one to go at the tail.
  cache.SetBudget(1000000);
  ASSERT_NE(cache.GetPicture(records[0]), nullptr);
  EXPECT_NE(cache.GetPicture(records[0]), nullptr);
  EXPECT_EQ(cache.Decodes(), 1);
  EXPECT_EQ(cache.BytesInUse(), 320000);
  for (int i = 1; i <= 2; ++i) cache.GetPicture(records[static_cast<std::size_t>(i)]);
  EXPECT_EQ(cache.BytesInUse(), 960000);
  // The fourth picture passes the budget: the first, least recently used, goes.
  cache.GetPicture(records[3]);
  EXPECT_EQ(cache.BytesInUse(), 960000);
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 2);
  EXPECT_EQ(cache.Decodes(), 4);
  // Using the second again makes the third the next to go.
  cache.GetPicture(records[1]);
  cache.GetPicture(records[4]);
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 4);
  EXPECT_NE(cache.GetPicture(records[1]), nullptr);
  EXPECT_EQ(cache.Decodes(), 5);
}

TEST_F(CachePicturesTest, APictureLargerThanTheBudgetIsNeverKept) {
  cache.SetBudget(1000000);
  EffectPictureRecord big = Record("9");
  // The picture is decoded before its size rules it out, and since nothing is kept the second
  // request decodes it again. The caller gets null and must cope with that. Head() is 0 when the
  // list is empty.
  EXPECT_EQ(cache.GetPicture(big), nullptr);
  EXPECT_EQ(cache.GetPicture(big), nullptr);
  EXPECT_EQ(cache.Decodes(), 2);
  EXPECT_EQ(cache.BytesInUse(), 0);
  EXPECT_EQ(cache.Head(), 0);
}

// A record remembers its slot to save a search, but Clear cannot reach the records. The slot
// number is therefore only a hint, and the key in the slot has to be compared; otherwise picture 1
// would be drawn as picture 2.
TEST_F(CachePicturesTest, ARememberedSlotHoldingAnotherKeyIsSearchedAgain) {
  cache.SetBudget(10000000);
  cache.GetPicture(records[0]);
  // Copied now, because the last GetPicture of this test overwrites the record's slot.
  const int oldSlot = records[0].CacheSlot;
  cache.Clear();
  EXPECT_EQ(cache.BytesInUse(), 0);
  EXPECT_EQ(cache.Budget(), 10000000);
  // Another picture takes the freed slot; the record finds another key there.
  cache.GetPicture(records[1]);
  EXPECT_EQ(records[1].CacheSlot, oldSlot);
  ASSERT_NE(cache.GetPicture(records[0]), nullptr);
  EXPECT_NE(records[0].CacheSlot, oldSlot);
  // One decode before Clear and two after it: Clear empties the cache but resets neither the
  // decode count nor the budget.
  EXPECT_EQ(cache.Decodes(), 3);
}

TEST(CachePicturesBudgets, FollowTheMemoryClass) {
  // In mebibytes the four budgets are 8, 10, 16 and 30.
  EXPECT_EQ(CachePicturesBudgetFor(0), 8388608);
  EXPECT_EQ(CachePicturesBudgetFor(1), 10485760);
  EXPECT_EQ(CachePicturesBudgetFor(2), 16777216);
  EXPECT_EQ(CachePicturesBudgetFor(3), 31457280);
}

// ---- Definitions -------------------------------------------------------------------------

TEST(EffectDefinitionReader, ReadsEveryFieldAndRefusesCountsPastTheEntry) {
  // The strip has class 6, loop page 2 and three pages, each showing a 100 pixel band of picture
  // "500". Page 2 therefore runs from 200 to 300, and LastPage is the index 2, not the count 3.
  EffectDefinitionSpec spec = EffectDefinitionWriter::Strip(6, 2, 3, "500", 100);
  spec.pages[1].extras = 2;
  spec.frameTime = 100;
  spec.sound1 = "S1";
  spec.sound1Page = 1;
  const Bytes entry = EffectDefinitionWriter::Entry(spec);
  const std::optional<EffectDefinition> def = ParseEffectDefinition(entry);
  ASSERT_TRUE(def);
  EXPECT_EQ(def->MotionClass, 6);
  EXPECT_EQ(def->LoopPage, 2);
  EXPECT_EQ(def->LastPage, 2);
  ASSERT_EQ(def->Pages.size(), 3u);
  EXPECT_EQ(def->Pages[1].Extras.size(), 2u);
  EXPECT_EQ(def->Pages[2].Pictures[0].Name, "500");
  EXPECT_EQ(def->Pages[2].Pictures[0].Top, 200);
  EXPECT_EQ(def->Pages[2].Pictures[0].Bottom, 300);
  EXPECT_EQ(def->FrameTime, 100);
  EXPECT_EQ(def->Sound1, "S1");
  EXPECT_EQ(def->Sound1Page, 1);
  // Only the first sound was given; an unset sound page reads as -1, which no page number equals.
  EXPECT_EQ(def->Sound2Page, -1);
  // Every cut before the sound pages is refused; the two unused bytes may be missing.
  for (std::size_t cut = 0; cut + 2 < entry.size(); ++cut)
    EXPECT_FALSE(ParseEffectDefinition(std::string_view(entry).substr(0, cut))) << cut;
  EXPECT_TRUE(ParseEffectDefinition(std::string_view(entry).substr(0, entry.size() - 2)));

  // A count of 80 asks for more than the entry has bytes for, and the whole definition is refused.
  // A loop page of 9 is milder: it is brought down to the last page, 2, and the definition is
  // kept.
  Bytes tooMany = entry;
  tooMany[5] = 80;
  EXPECT_FALSE(ParseEffectDefinition(tooMany));
  Bytes farLoop = entry;
  farLoop[3] = 9;
  EXPECT_EQ(ParseEffectDefinition(farLoop)->LoopPage, 2);
}

// ---- Starting effects --------------------------------------------------------------------

TEST_F(EffectPlayerTest, RegistersByIdOwnerAndTableAndReadsTheRightEntry) {
  // The entries differ in their motion class, so the class of a started effect tells which entry
  // it was read from.
  const Bytes classSix = EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(6, 0, 2, "500", 10));
  const Bytes classOne = EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(1, 0, 2, "500", 10));
  const Bytes classThree = EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(3, 0, 2, "500", 10));
  Open({{"0", classThree}, {"102703", classOne}, {"110705", classOne}, {"200001", classThree}},
       {{"200001", classSix}});
  int kind = -7;
  // 132101 has no entry of its own and is registered as 102703, which has one. In the same way
  // 110805 reads the class 1 of entry 110705, not the class 3 of entry 0. The return value is the
  // effect's number, counted up from 0.
  EXPECT_EQ(kf->StartEffect(132101, kind, 0, 0), 0);
  EXPECT_EQ(kf->Registry()[0].EffectId, 102703);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(Start(110805), 1);
  EXPECT_EQ(kf->Effect(1)->Definition.MotionClass, 1);
  // Found in both archives: read from the tenth.
  EXPECT_EQ(Start(200001), 2);
  EXPECT_EQ(kf->Effect(2)->Definition.MotionClass, 6);
  // Nowhere: entry 0 of the first archive.
  kind = -7;
  // The id is in neither archive, so entry 0 is used, and its class 3 gives kind 2. An unknown id
  // still gets an effect and a number.
  EXPECT_EQ(kf->StartEffect(777777, kind, 0, 0), 3);
  EXPECT_EQ(kind, 2);
  // The same owner gets the same effect, another owner a new one.
  EXPECT_EQ(Start(110805), 1);
  EXPECT_EQ(Start(110805, 5), 4);
  EXPECT_EQ(kf->EffectCount(), 5);

  // Clearing also restarts the numbering, so numbers taken before it must not be used afterwards.
  kf->ClearEffects();
  EXPECT_EQ(kf->EffectCount(), 0);
  EXPECT_EQ(Start(110805, 5), 0);
}

TEST_F(EffectPlayerTest, BeyondTwoHundredFiftyEntriesTheIdAloneDecidesAndTheRingNeverWraps) {
  // The single entry is called "fallback" and not "0": the entry used for unknown ids is found by
  // its position in the archive, not by its name.
  Open({{"fallback", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 0, 1, "500", 10))}});
  // These fill numbers 0..250. Past that many, owner 99 is given the effect 7 that owner 0
  // started, although a smaller registry would have made him a new one. 801401 is still kept apart
  // by owner and gets 251 and 252.
  for (int i = 0; i < 251; ++i) Start(300000 + i);
  EXPECT_EQ(Start(300007, 99), 7);
  EXPECT_EQ(Start(801401, 0), 251);
  EXPECT_EQ(Start(801401, 1), 252);
  for (int i = 253; i < kEffectRegistrySize; ++i) Start(400000 + i);
  EXPECT_EQ(kf->EffectCount(), kEffectRegistrySize);
  // The next registration would wrap the ring: everything starts afresh instead.
  EXPECT_EQ(Start(500000), 0);
  EXPECT_EQ(kf->EffectCount(), 1);
  EXPECT_EQ(kf->RegistryCount(), 1);
}

TEST_F(EffectPlayerTest, KindsFollowTheClassTableAndTheArtOverrides) {
  // The first rows give the kind that follows from the motion class; class 40 is not in the table
  // and leaves the caller's kind untouched. The last rows all have class 0, which alone would give
  // 4, and show arts that can set a kind of their own, such as 10 for 133401.
  const struct {
    int motionClass;
    std::int64_t id;
    int kind;
  } cases[] = {
      {0, 300001, 4}, {2, 300002, 1}, {4, 300003, 2}, {5, 300004, 3}, {9, 300005, 5}, {7, 300006, 6},
      {8, 300007, 0}, {10, 300008, 9}, {13, 300009, 12}, {40, 300010, -7},
      {0, 133401, 10}, {0, 151101, 5}, {0, 223001, 4}, {0, 394201, 1},
  };
  std::vector<MrgEntrySpec> entries{{"0", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 0, 1, "1", 1))}};
  for (const auto& c : cases)
    entries.push_back({std::to_string(c.id),
                       EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(static_cast<std::uint8_t>(c.motionClass), 0, 1, "1", 1))});
  Open(entries);
  for (const auto& c : cases) {
    // Set back for each row, so that the unchanged kind of class 40 cannot be mistaken for one
    // left by the row before.
    int kind = -7;
    kf->StartEffect(c.id, kind, 0, 0);
    EXPECT_EQ(kind, c.kind) << c.id;
  }
  // In battle, art 1915 at level 50 with class 10 gives kind 10.
  MartialBattleLinks().battleRunning = [] { return true; };
  MartialBattleLinks().ownFighterArtLevel = [] { return 50; };
  EXPECT_EQ(kf->EffectKindOverride(191501, 9), 9);
}

// An effect id is the art's number followed by two digits: 1234501 belongs to art 12345. The pages
// come from its picture bytes, where byte 5 means picture "1005" and byte 100 picture "1100".
TEST_F(EffectPlayerTest, SelfMadeEffectsTakeTheirPagesFromTheOwnArtsPictures) {
  Open({{"0", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 0, 1, "1", 1))}}, {},
       {{"1005", EffectPicture(350, 350 * 6)}, {"1100", EffectPicture(350, 350 * 12)}});
  SelfMadeArtRecord record;
  const Bytes bytes = SelfMadeArtBytes(12345, 2, {5, 10, 100, 150}, "self");
  // Fills the whole raw record, so SelfMadeArtBytes has to deliver at least Raw.size() bytes. Byte
  // 8 is then overwritten, and it picks the sound: 3 gives EffectCodes[3].
  std::memcpy(record.Raw.data(), bytes.data(), record.Raw.size());
  record.Raw[8] = 3;
  kf->SelfMadeArts = {record};
  int kind = -7;
  const int n = kf->StartEffect(1234501, kind, 0, 0);
  const TLF_KFHandle& e = *kf->Effect(n);
  EXPECT_EQ(kind, 5);  // class 98 below level 50
  EXPECT_EQ(e.Definition.MotionClass, 98);
  // The first two pictures give 6 pages each and the last two 12 each: 6 + 6 + 12 + 12 = 36. Page
  // 7 is thus the second band of the second picture, with Top 350, and page 12 the first band of
  // the third.
  ASSERT_EQ(e.Definition.Pages.size(), 36u);
  EXPECT_EQ(e.Definition.LoopPage, 36);
  EXPECT_EQ(e.Definition.LastPage, 35);
  const EffectPictureItem& page12 = e.Definition.Pages[12].Pictures[0];
  EXPECT_EQ(page12.Name, "1100");
  EXPECT_EQ(page12.Top, 0);
  EXPECT_EQ(page12.Bottom, 349);
  EXPECT_EQ(e.Definition.Pages[7].Pictures[0].Top, 350);
  EXPECT_EQ(e.Definition.Sound1, EffectCodes[3]);
  EXPECT_EQ(e.FrameInterval, 15);
  // Found pictures have records, the missing ones all-zero records.
  EXPECT_EQ(e.PictureList.size(), 4u);
  EXPECT_EQ(e.PictureList[0].Number, 1005);
  EXPECT_EQ(e.PictureList[0].Width, 350);
  EXPECT_TRUE(e.PictureList[1].Empty());
  // A picture byte outside 1..208 gives no pages.
  record.Raw[4] = 0;
  record.Raw[5] = 209;
  // SelfMadeArts holds a copy of the record, so the changed bytes count only after it is assigned
  // again. The registry is cleared as well, and without the first two pictures 12 of the 36 pages
  // fall away, leaving 24.
  kf->SelfMadeArts = {record};
  kf->ClearEffects();
  EXPECT_EQ(kf->Effect(kf->StartEffect(1234502, kind, 0, 0))->Definition.Pages.size(), 24u);
}

// ---- Drawing -----------------------------------------------------------------------------

TEST_F(EffectPlayerTest, PagesAdvanceOnTheSpeedScaledStopwatch) {
  // Six pages of 10 pixels with loop page 2. The opening pages keep their own 30 ms pace; the
  // frame time of 100 matters only for the flight pages tested further down.
  EffectDefinitionSpec spec = EffectDefinitionWriter::Strip(6, 2, 6, "500", 10);
  spec.frameTime = 100;
  Open({{"0", EffectDefinitionWriter::Entry(spec)}}, {}, {{"500", EffectPicture(20, 60)}});
  const int n = Start(300000);
  TLF_KFHandle& e = *kf->Effect(n);
  // Opening pages every 30 ms at speed 10.
  EXPECT_FALSE(kf->DrawEffect(100, 100, 400, 100, n));
  EXPECT_EQ(e.Page, 0);
  clock.Advance(29);
  kf->DrawEffect(100, 100, 400, 100, n);
  EXPECT_EQ(e.Page, 0);
  clock.Advance(1);
  kf->DrawEffect(100, 100, 400, 100, n);
  EXPECT_EQ(e.Page, 1);
  // Pages 0..2 are drawn at the source, 3 and 4 at the target; reaching 5 ends the cycle.
  std::vector<std::pair<int, bool>> drawn;
  bool ended = false;
  for (int frames = 0; frames < 40 && !ended; ++frames) {
    clock.Advance(20);
    // The page is read before the draw because the draw may already move it on. Page 0 was over
    // before this loop, so the list starts with page 1.
    const int page = e.Page;
    frame.SetSize(800, 600);
    ended = kf->DrawEffect(100, 100, 400, 100, n);
    // The target is at x = 400 and the picture 20 pixels wide, so (395, 100) is coloured when the
    // page is drawn there and not when it is drawn at the source, x = 100.
    const bool atTarget = frame.Pixel(395, 100) != 0;
    if (drawn.empty() || drawn.back().first != page) drawn.emplace_back(page, atTarget);
  }
  EXPECT_TRUE(ended);
  const std::vector<std::pair<int, bool>> expected = {{1, false}, {2, false}, {3, true}, {4, true}};
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(e.Page, 0);
  // Flight pages: |100 - 20| x 10 div 10 = 80 ms.
  e.Page = 3;
  e.InPlace = false;
  kf->DrawEffect(100, 100, 400, 100, n);
  clock.Advance(79);
  kf->DrawEffect(100, 100, 400, 100, n);
  EXPECT_EQ(e.Page, 3);
  clock.Advance(1);
  kf->DrawEffect(100, 100, 400, 100, n);
  EXPECT_EQ(e.Page, 4);
  // Speed 0: a page every frame.
  kf->EffectSpeed = 0;
  e.Page = 0;
  e.InPlace = true;
  kf->DrawEffect(100, 100, 400, 100, n);
  kf->DrawEffect(100, 100, 400, 100, n);
  EXPECT_EQ(e.Page, 2);
}

TEST_F(EffectPlayerTest, FlightPathsFollowTheirClass) {
  const struct {
    int motionClass;
    int tx, ty;
    std::size_t points;
  } cases[] = {
      {1, 450, 100, 7},   // 350 pixels: n = 5, n + 2 points
      {1, 100, 100, 2},   // target on the source: d counts as 1, n as 0
      {2, 450, 100, 9},   // n + 4
      {2, 200, 100, 1},
      {9, 150, 100, 1},   // too close for side points
      {3, 450, 100, 24},  // four mirror points a step: n = 20, n + 4
      {5, 450, 100, 22},  // 20 points and two side points
  };
  std::vector<MrgEntrySpec> entries{{"0", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 0, 1, "1", 1))}};
  int id = 300000;
  for (const auto& c : cases)
    entries.push_back({std::to_string(++id),
                       EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(static_cast<std::uint8_t>(c.motionClass), 0, 3, "1", 1))});
  Open(entries);
  id = 300000;
  for (const auto& c : cases) {
    const int n = Start(++id);
    TLF_KFHandle& e = *kf->Effect(n);
    // Page 1 is past the loop page 0. With InPlace off and BuildPath on, the next draw computes
    // the path from source to target, which is then read from PathX and PathY.
    e.Page = 1;
    e.InPlace = false;
    e.BuildPath = true;
    kf->DrawEffect(100, 100, c.tx, c.ty, n);
    EXPECT_EQ(e.PathX.size(), c.points) << c.motionClass << " " << c.tx;
  }
  // Side points s = (350 + 150) div (20 div 2) above and below the start, in slots 4 and 5.
  const TLF_KFHandle& spread = *kf->Effect(6);
  EXPECT_EQ(spread.PathX[4], 0);
  EXPECT_EQ(spread.PathY[4], -50);
  EXPECT_EQ(spread.PathY[5], 50);
  EXPECT_EQ(spread.PathY[10], -100);
  // The same id and owner give back the effect of the first row, and its path is built anew. 350
  // pixels in 5 steps are 70 each: the first point is at 70 and the fifth at 350, on the target.
  TLF_KFHandle& straight = *kf->Effect(Start(300001));
  straight.Page = 1;
  straight.InPlace = false;
  straight.BuildPath = true;
  kf->DrawEffect(100, 100, 450, 100, Start(300001));
  EXPECT_EQ(straight.PathX[0], 70);
  EXPECT_EQ(straight.PathX[4], 350);
}

TEST_F(EffectPlayerTest, ClassSevenNeverEndsAndHiddenPagesStillSoundAndAdvance) {
  EffectDefinitionSpec seven = EffectDefinitionWriter::Strip(7, 0, 3, "500", 10);
  EffectDefinitionSpec sounding = EffectDefinitionWriter::Strip(0, 3, 4, "500", 10);
  sounding.sound1 = "S1";
  sounding.sound1Page = 1;
  Open({{"0", EffectDefinitionWriter::Entry(seven)}, {"300002", EffectDefinitionWriter::Entry(sounding)}}, {},
       {{"500", EffectPicture(20, 60)}});
  // 300001 has no entry and gets entry 0, the class 7 strip, while 300002 has its own. At speed 0
  // each draw turns a page, so 50 draws run past the three pages many times and an effect that
  // could end would have done so.
  const int n = Start(300001);
  kf->EffectSpeed = 0;
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(kf->DrawEffect(100, 100, 400, 100, n));

  // With effects hidden the draw still turns pages and plays sounds, so showing them again later
  // would not find the effect behind its time. The speed is still 0, and two draws go from page 0
  // to page 2.
  EffectPlayerLinkSet().effectsShown = [] { return false; };
  sounds.clear();
  const int m = Start(300002);
  kf->DrawEffect(100, 100, 400, 100, m);
  kf->DrawEffect(100, 100, 400, 100, m);
  EXPECT_EQ(frame.Pixel(100, 100), 0);
  EXPECT_EQ(kf->Effect(m)->Page, 2);
  // Once a page before its page and once at it (the player drops the repeat).
  EXPECT_EQ(sounds, (std::vector<std::string>{"S1", "S1"}));
}

TEST_F(EffectPlayerTest, PictureOneSixtyIsAlwaysDrawnAndKeyedDrawsCopyInsteadOfAdding) {
  Open({{"0", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 2, 3, "160", 10))},
        {"300002", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 2, 3, "500", 10))}},
       {}, {{"160", EffectPicture(20, 60, 0x0841)}, {"500", EffectPicture(20, 60, 0x0841)}});
  bool shown = false;
  EffectPlayerLinkSet().effectsShown = [&shown] { return shown; };
  const struct {
    std::int64_t id;
    // Over 0x1082 the colour 0x0841 gives 0x18C3 when added and 0x0841 when copied, so the one
    // pixel tells added, copied and not drawn apart.
    bool keyed;
    std::uint16_t pixel;  // at the drawing point, over a background of 0x1082
  } cases[] = {
      {300001, false, 0x18C3},  // "160" shown whatever the setting, added
      {300002, false, 0x1082},  // hidden by the setting
      {300002, true, 0x0841},   // the keyed twin copies (its pictures resolved with the setting on)
  };
  for (const auto& c : cases) {
    kf->ClearEffects();
    // The setting is on only while the effect starts, so that its picture is resolved, and off
    // again for the draw. The keyed draw must therefore show the picture without asking the
    // setting.
    shown = c.keyed;
    const int n = Start(c.id);
    shown = false;
    std::fill(frame.Pixels(), frame.Pixels() + 800 * 600, std::uint16_t{0x1082});
    if (c.keyed) kf->DrawEffectKeyed(100, 100, 400, 100, n, 0);
    else kf->DrawEffect(100, 100, 400, 100, n);
    EXPECT_EQ(frame.Pixel(95, 100), c.pixel) << c.id << c.keyed;
  }
  // A first page of "160" is no opening page: the effect is at once past them.
  kf->ClearEffects();
  const int n = Start(300001);
  kf->DrawEffect(100, 100, 400, 100, n);
  EXPECT_FALSE(kf->Effect(n)->InPlace);
}

TEST_F(EffectPlayerTest, EffectSpeedFollowsTheDrawingFightersStatus3004) {
  Open({{"0", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 0, 1, "1", 1))}});
  // Each value is an edge of a band: 19 still gives 10 and 20 gives 9, 59 gives 8 and 60 gives 6,
  // 99 gives 4 and 100 gives 2. 601 is beyond the bands and leaves the speed as it was.
  const struct {
    int value;
    int speed;
  } cases[] = {{19, 10}, {20, 9}, {59, 8}, {60, 6}, {99, 4}, {100, 2}, {600, 0}, {601, 3}};
  kf->DrawingFighterId = 42;
  for (const auto& c : cases) {
    // The row for status 3003 comes first and holds another value, so a lookup by fighter alone
    // would take the wrong one. The speed is then set to 3, which no band gives, to show when
    // nothing was changed.
    kf->EffectSpeeds = {{42, 3003, 700}, {42, 3004, static_cast<std::uint16_t>(c.value)}};
    kf->EffectSpeed = 3;
    kf->SetEffectSpeed(42);
    EXPECT_EQ(kf->EffectSpeed, c.speed) << c.value;
  }
  // Fighter 41 has no row and is not the drawing fighter: the speed goes to 10 and does not keep
  // the value of the last fighter.
  kf->SetEffectSpeed(41);
  EXPECT_EQ(kf->EffectSpeed, 10);
}

// ---- Light and status show ---------------------------------------------------------------

TEST_F(EffectPlayerTest, LightsPlayTheirStripsAndRefuseUnknownKinds) {
  // The first strip has 640 / 80 = 8 pictures and the second 17. Kind 3 is refused and leaves no
  // light behind.
  scope.dir().Write("pic/KongFu7.mrg", BuildMrgArchive({{"399", EffectPicture(80, 640)}}));
  scope.dir().Write("pic/KongFu6.mrg", BuildMrgArchive({{"383", EffectPicture(180, 180 * 17)}}));
  EXPECT_FALSE(StartCooperateLight(3));
  EXPECT_EQ(CooperateLight(), nullptr);
  ASSERT_TRUE(StartCooperateLight(1));
  std::vector<std::int32_t> tops;
  for (int draws = 0; CooperateLight() && draws < 100; ++draws) {
    const TROV_CooperateLight& light = *CooperateLight();
    DrawCooperateLight();
    // The last draw frees the light, and `light` then refers to nothing. CooperateLight() is asked
    // first, and the short circuit keeps the reference from being read after that.
    if (CooperateLight() && (tops.empty() || tops.back() != light.Rect.top)) tops.push_back(light.Rect.top);
    clock.Advance(25);
  }
  EXPECT_EQ(CooperateLight(), nullptr);
  EXPECT_EQ(tops, (std::vector<std::int32_t>{0, 80, 160, 240, 320, 400, 480, 560}));
  ASSERT_TRUE(StartCooperateLight(2));
  // Forty draws over two seconds are more than the 17 pictures last. Kind 2 is still there with
  // its counter below 17, so it starts over where kind 1 ends.
  for (int i = 0; i < 40; ++i) {
    DrawCooperateLight();
    clock.Advance(50);
  }
  ASSERT_NE(CooperateLight(), nullptr);
  EXPECT_LT(CooperateLight()->Counter, 17);
}

TEST_F(EffectPlayerTest, StatusShowFlashesListedStatusesAndClearsThem) {
  Open({{"0", EffectDefinitionWriter::Entry(EffectDefinitionWriter::Strip(0, 0, 1, "1", 1))}}, {},
       {{"048", EffectPicture(150, 150 * 17)}});
  // Starting an effect is what brings the status show into being, which is why PureShow() is asked
  // only after it.
  Start(300000);
  TROV_PureShow* show = PureShow();
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(TROV_PureShow::StatusText(17), ShowStatusNames[138]);
  EXPECT_EQ(TROV_PureShow::StatusText(59), ShowStatusNames[156]);
  EXPECT_EQ(TROV_PureShow::StatusText(40), "");

  std::uint8_t s1 = 20, s2 = 5, s3 = 0;
  // The statuses are passed by address because the show writes to them: when the flash is over it
  // clears s1 and s2 in the caller's variables, while s3, the 35 that set it off, stays.
  show->DrawFighter(2, 300, 300, {7, &s1, &s2, &s3});
  EXPECT_FALSE(show->IsListed(7));  // 20 is no flashing status
  s3 = 35;
  show->DrawFighter(2, 300, 300, {7, &s1, &s2, &s3});
  EXPECT_TRUE(show->IsListed(7));
  EXPECT_NE(frame.Pixel(300, 300), 0);
  int draws = 1;
  // The count bounds the loop in case the fighter is never taken off the list. At least 18 draws
  // are expected, more than the strip's 17 pictures.
  for (; show->IsListed(7) && draws < 100; ++draws) {
    clock.Advance(20);
    show->DrawFighter(2, 300, 300, {7, &s1, &s2, &s3});
  }
  EXPECT_FALSE(show->IsListed(7));
  EXPECT_GE(draws, 18);
  EXPECT_EQ(s1, 0);
  EXPECT_EQ(s2, 0);
  EXPECT_EQ(s3, 35);

  // Fighter 7 has left the list by now, so all its places are free. They are filled to the last
  // one, and the next fighter is turned away without pushing anyone out.
  for (std::int32_t id = 1; id <= kPureShowEntries; ++id) EXPECT_TRUE(show->AddFighter(id));
  EXPECT_FALSE(show->AddFighter(501));
  // The list is the catalogue's: a new battle's show finds it as it was.
  TROV_PureShow::FreeShow();
  Start(300001);
  ASSERT_NE(PureShow(), nullptr);
  EXPECT_TRUE(PureShow()->IsListed(500));
}

}  // namespace
}  // namespace xv::test
