/*
 * Checks how the sprite sets of characters are found, decoded and cached. A request is turned into
 * an entry name and an archive, one direction's frames are unpacked, and the result sits in a
 * numbered slot of a cache that wraps round and trims itself to a byte budget. Equipment requests
 * also pass through item codes and palette records. Both are read when the object is created, so
 * tests write those files before Make. Failed requests answer -1.
 */
#include "resources/qe_mainrole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/item_table.h"
#include "resources/qe_mrg_file.h"
#include "support/core/lzss_writer.h"
#include "support/core/recording_message_box.h"
#include "support/resources/figure_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "figure_fixture.h"

namespace xv {
namespace {

using test::MrgEntrySpec;

using MainRoleTest = test::FigureFixture;

// Holds 8 * perDirection frames, so Set(26) has 208. Frame n is filled with colour index n + 1,
// which lets a test recognise a frame by its first byte, and the default 2 x 2 size makes one
// frame 4 bytes.
Bytes Set(std::int32_t perDirection, std::uint16_t w = 2, std::uint16_t h = 2) {
  return test::SpriteSetEntry(test::IdentityPalette(), test::NumberedFrames(perDirection, w, h));
}

std::uint8_t FirstIndex(const DirectionFrames<15>& set, std::int32_t frame) { return set.Frame(frame)[0]; }

// Each frame is 3 x 2 = 6 bytes, so one direction costs 12; unpacking the whole entry would cost
// 96.
TEST_F(MainRoleTest, OnlyTheRequestedDirectionIsUnpackedFromItsOwnBlocks) {
  // N = 16: two frames a direction; direction 3 owns frames 6 and 7, whose blocks start at the
  // end offset of frame 5. Half the blocks carry the size header.
  std::vector<test::TestFrame> frames = test::NumberedFrames(2, 3, 2);
  for (std::size_t i = 0; i < frames.size(); i += 2) frames[i].sizeHeader = true;
  Archive("role/boy01.mrg", {{"role\\m10000.cp3", test::SpriteSetEntry(test::IdentityPalette(), frames)}});
  Tmainrole& role = Make();
  const std::int32_t slot = role.FindBodySlot(1, 3, 3, 0);
  ASSERT_EQ(slot, 0);
  const BodySlot& set = role.BodySlotAt(slot);
  EXPECT_EQ(set.frameCount, 2);
  EXPECT_EQ(set.bytes, 12);
  EXPECT_EQ(role.BodyCache().BytesInUse(), 12);
  EXPECT_EQ(FirstIndex(set, 0), 7);
  EXPECT_EQ(FirstIndex(set, 1), 8);
  EXPECT_EQ(set.Frame(1).size(), 6u);
  EXPECT_TRUE(set.Frame(2).empty());
  EXPECT_EQ(set.palette[200], 200);
  // Seen again: the same slot, nothing loaded.
  EXPECT_EQ(role.FindBodySlot(1, 3, 3, 0), 0);
  EXPECT_EQ(role.BodyCache().BytesInUse(), 12);
}

TEST_F(MainRoleTest, EntryNamesAndArchivesByKindPartAndCode) {
  struct Case {
    std::string name;
    std::string expected;
  };
  // The digit after the letter is not a fixed offset from the kind: 147 gives f2 but 151 gives f7.
  // Kind 10 has no name and yields an empty string, as does figure variant 7. Figure codes are
  // padded to four digits, and five-digit codes stay whole.
  const Case names[] = {
      {BodyEntryName(1, 3, false), "role\\m10000.cp3"},   {BodyEntryName(22, 1, false), "role\\b30000.cp1"},
      {BodyEntryName(130, 2, false), "role\\g30000.cp2"}, {BodyEntryName(151, 4, false), "role\\f70000.cp4"},
      {BodyEntryName(147, 1, false), "role\\f20000.cp1"}, {BodyEntryName(9, 1, true), "role\\b90s.cp1"},
      {BodyEntryName(23, 2, true), "role\\b100s.cp2"},    {BodyEntryName(148, 2, true), "role\\b100s.cp2"},
      {BodyEntryName(129, 5, true), "role\\g20s.cp5"},    {BodyEntryName(10, 1, false), ""},
      {EquipEntryName(1, 3, "MA01"), "role\\m1MA01.cp3"}, {EquipEntryName(21, 1, "PA01"), "role\\B2PA01.cp1"},
      {EquipEntryName(151, 1, "WA01"), "role\\F7WA01.cp1"},
      {EquipPaletteName(1, "MA01"), "M1MA01"},             {EquipPaletteName(130, "WB02"), "G3WB02"},
      {FigureEntryName(123, 1), "role\\0123w.cp"},         {FigureEntryName(66002, 4), "role\\66002.cp"},
      {FigureEntryName(10001, 5), "role\\10001w-s.cp"},    {FigureEntryName(10001, 6), "role\\10001s-s.cp"},
      {FigureEntryName(10001, 7), ""},                     {PadFigureCode(7), "0007"},
      {PadFigureCode(42), "0042"},                         {PadFigureCode(512), "0512"},
      {PadFigureCode(66002), "66002"},
  };
  for (const Case& c : names) EXPECT_EQ(c.name, c.expected);

  // Parts 8 and 9 send kinds 1 and 128 to the horse archive, while kinds 6, 21 and 135 stay with a
  // numbered one. Kind 10, which has no entry name, gets 0.
  EXPECT_EQ(KindArchive(1, 8), kHorseArchive);
  EXPECT_EQ(KindArchive(6, 8), 6);
  EXPECT_EQ(KindArchive(21, 9), 11);
  EXPECT_EQ(KindArchive(128, 9), kHorseArchive);
  EXPECT_EQ(KindArchive(131, 1), 19);
  EXPECT_EQ(KindArchive(135, 8), 23);
  EXPECT_EQ(KindArchive(151, 1), 29);
  EXPECT_EQ(KindArchive(10, 1), 0);
  EXPECT_EQ(RoleArchivePath(43), "pic\\npc14.mrg");
  EXPECT_EQ(RoleArchivePath(65), "role\\Horse.mrg");
  EXPECT_EQ(RoleArchivePath(40), "role\\npc11.mrg");
  EXPECT_EQ(FigureArchiveOrder().front(), 40);
}

TEST_F(MainRoleTest, MountPartsOfKindsOneToFiveComeFromTheHorseArchive) {
  Archive("role/Horse.mrg", {{"role\\m10000.cp8", Set(1)}});
  Archive("role/boy01.mrg", {{"role\\m10000.cp1", Set(1)}});
  Archive("role/boy06.mrg", {{"role\\m60000.cp8", Set(1)}});
  Tmainrole& role = Make();
  EXPECT_GE(role.FindBodySlot(1, 8, 0, 0), 0);
  EXPECT_GE(role.FindBodySlot(1, 1, 0, 0), 0);
  EXPECT_GE(role.FindBodySlot(6, 8, 0, 0), 0);
  EXPECT_EQ(role.FindBodySlot(1, 9, 0, 0), -1);
}

// One entry name is stored in both NPC.mrg and npc11.mrg, and palette colour 1 reveals the source:
// 0x2222 means npc11.mrg, archive 40 and first in the order, was searched first.
TEST_F(MainRoleTest, FigureSetsComeFromTheFirstNpcArchiveInTheSearchOrder) {
  const auto entry = [](std::uint16_t colour) {
    return test::SpriteSetEntry(test::PaletteOf({colour}), std::vector<test::TestFrame>(8, test::SolidFrame(1, 1, 1)));
  };
  Archive("role/NPC.mrg", {{"role\\0123w.cp", entry(0x1111)}});
  Archive("role/npc11.mrg", {{"role\\0123w.cp", entry(0x2222)}});
  Archive("pic/npc14.mrg", {{"role\\0124.cp", entry(0x3333)}});
  Tmainrole& role = Make();
  const std::int32_t slot = role.FindSpriteSlot(123, 1, 0);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role.SpriteSlotAt(slot).palette[1], 0x2222);
  const std::int32_t fromPic = role.FindSpriteSlot(124, 4, 7);
  ASSERT_GE(fromPic, 0);
  EXPECT_EQ(role.SpriteSlotAt(fromPic).palette[1], 0x3333);
  EXPECT_EQ(role.FindSpriteSlot(123, 0, 0), -1);
  EXPECT_EQ(role.FindSpriteSlot(123, 7, 0), -1);
}

TEST_F(MainRoleTest, AFullCacheWrapsAndAMissingEntryStillMovesTheNextSlot) {
  // 50 parts of 8 directions fill the 400 body slots.
  std::vector<MrgEntrySpec> entries;
  for (int part = 1; part <= 51; ++part) entries.push_back({"role\\m60000.cp" + std::to_string(part), Set(1, 1, 1)});
  Archive("role/boy06.mrg", entries);
  Tmainrole& role = Make();
  role.SetBudgets({100000000, 100000000, 100000000});
  for (int part = 1; part <= 50; ++part)
    for (int d = 0; d < 8; ++d) ASSERT_EQ(role.FindBodySlot(6, part, d, 0), (part - 1) * 8 + d);
  // NextSlot names the slot last used rather than a free one, hence 399 after the 400th load.
  EXPECT_EQ(role.BodyCache().NextSlot(), 399);
  EXPECT_EQ(role.FindBodySlot(6, 51, 0, 0), 0);
  EXPECT_EQ(role.BodySlotAt(0).key, (BodyKey{6, 51, 0, 0}));
  // The failed lookup moves the counter from 0 to 1 but leaves the old set in slot 1, so the
  // following load goes to slot 2.
  EXPECT_EQ(role.FindBodySlot(6, 99, 0, 0), -1);
  EXPECT_EQ(role.BodyCache().NextSlot(), 1);
  EXPECT_EQ(role.BodySlotAt(1).key, (BodyKey{6, 1, 1, 0}));  // untouched
  EXPECT_EQ(role.FindBodySlot(6, 51, 1, 0), 2);
}

// With a zero budget each load trims away everything but itself. The second set replaces the first
// and ends up in slot 0, with its 2 x 2 = 4 bytes as the whole total.
TEST_F(MainRoleTest, WhileABudgetIsZeroEachLoadKeepsOnlyTheSetJustLoaded) {
  Archive("role/boy01.mrg", {{"role\\m10000.cp1", Set(1)}, {"role\\m10000.cp2", Set(1)}});
  Tmainrole& role = Make();
  EXPECT_EQ(role.FindBodySlot(1, 1, 0, 0), 0);
  EXPECT_EQ(role.FindBodySlot(1, 2, 0, 0), 0);
  EXPECT_EQ(role.BodySlotAt(0).key, (BodyKey{1, 2, 0, 0}));
  EXPECT_TRUE(role.BodySlotAt(1).key.Free());
  EXPECT_EQ(role.BodyCache().BytesInUse(), 4);
}

// Slots of known sizes in a small cache, for the trimming rules.
struct TrimCase {
  const char* what;
  std::vector<std::int32_t> sizes;  // bytes of slots 0.. (0: free)
  std::int32_t next;                // the slot just loaded
  std::int64_t budget;
  std::vector<std::int32_t> after;  // sizes afterwards, by slot
  std::int32_t nextAfter;
};

TEST(PictureSetCacheTest, TrimmingFreesTheOldestSlotsAndKeepsTheRunUnbroken) {
  // Freeing starts just after the slot last loaded, c, runs to the end, continues from slot 0, and
  // stops once the total is no more than the budget. In the first row c = 2 and the total is 36:
  // freeing 4 + 5 leaves 27, the budget. In the second, 21 - 5 - 6 = 10 is still above 9, so slot
  // 0 goes too and the set just loaded shifts from slot 3 to 2. Slot c is kept even when it alone
  // is over budget.
  const TrimCase cases[] = {
      {"budget reached after freeing c + 2: the rest moves down by two",
       {1, 2, 3, 4, 5, 6, 7, 8}, 2, 36 - 9, {1, 2, 3, 6, 7, 8, 0, 0}, 2},
      {"after the newer ones the oldest from slot 0", {1, 2, 3, 4, 5, 6}, 3, 9, {2, 3, 4, 0, 0, 0}, 2},
      {"two of the oldest from slot 0", {1, 2, 3, 4, 5, 6}, 3, 7, {3, 4, 0, 0, 0, 0}, 1},
      {"the set just loaded alone passes the budget", {1, 2, 3, 4, 5, 6}, 3, 2, {4, 0, 0, 0, 0, 0}, 0},
      {"the set just loaded in slot 0 stays there", {7, 2, 3, 0, 0, 0}, 0, 1, {7, 0, 0, 0, 0, 0}, 0},
      {"budget zero", {1, 2, 3, 0, 0, 0}, 2, 0, {3, 0, 0, 0, 0, 0}, 0},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.what);
    PictureSetCache<BodySlot> cache(static_cast<std::int32_t>(c.sizes.size()));
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      if (c.sizes[i] == 0) continue;
      BodySlot slot;
      // The part number repeats the size, so the list compared afterwards shows which set ended up
      // in which slot.
      slot.key = {1, static_cast<std::uint8_t>(c.sizes[i]), 0, 0};
      slot.bytes = c.sizes[i];
      cache.SetBudget(1000);
      cache.Store(static_cast<std::int32_t>(i), std::move(slot));
    }
    cache.SetNextSlot(c.next);
    cache.SetBudget(c.budget);
    cache.Trim();
    std::vector<std::int32_t> after;
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < cache.SlotCount(); ++i) {
      after.push_back(cache.At(i).key.Free() ? 0 : cache.At(i).key.part);
      sum += cache.At(i).bytes;
    }
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(cache.NextSlot(), c.nextAfter);
    EXPECT_EQ(cache.BytesInUse(), sum);
  }
}

TEST_F(MainRoleTest, AppearanceCodesOfItemsByKind) {
  Item(1, 500, "pa0203", "");
  Item(2, 501, "wc0105", "mb0203");
  Item(3, 502, "", "");
  Item(4, 503, "zz01x1", "zz0101");
  Make();
  Tmainrole& role = MainRole();
  struct Case {
    std::uint16_t item;
    std::int32_t kind;
    std::string set;
    std::int32_t palette;
  };
  // The first four characters name the set and the next two give the palette number, so pa0203
  // means PA02 and 3. In these rows kinds 1 and 20 try the male code first, the others the female
  // one. A defaulted code ends in 00 and so gives palette 0. Id 65535 has no record and still
  // yields MA0101.
  const Case cases[] = {
      {500, 1, "PA02", 3},    // male code empty: the female one, not defaulted
      {500, 128, "PA02", 3},
      {500, 20, "PA02", 3},   // defaulted empty code stays empty, then the other sex's
      {500, 131, "PA01", 0},  // female code defaulted
      {501, 1, "MB02", 3},
      {501, 20, "MA01", 0},   // MB0203 defaulted to MA0100
      {501, 146, "WC01", 0},
      {501, 129, "WC01", 5},
      {502, 1, "", 0},
      {503, 128, "ZZ01", 0},  // no leading digits at characters 5 and 6... "x1" reads 0
      {503, 1, "ZZ01", 1},
      {65535, 1, "MA01", 1},
      {65535, 128, "MA01", 1},
  };
  for (const Case& c : cases) {
    std::string set;
    std::int32_t palette = -1;
    role.ItemAppearance(c.item, c.kind, set, palette);
    EXPECT_EQ(set, c.set) << c.item << " kind " << c.kind;
    EXPECT_EQ(palette, c.palette) << c.item << " kind " << c.kind;
  }
  struct Default {
    std::string code;
    std::string expected;
  };
  // PD and MC fall back to letter A while WF keeps its own, and the digits become 0100: PD0305
  // gives PA0100, WF0203 gives WF0100. WG0203, ZZ0101 and strings too short to be a code come back
  // unchanged.
  const Default defaults[] = {{"ZZ0101", "ZZ0101"}, {"PD0305", "PA0100"}, {"MC0101", "MA0100"},
                              {"WF0203", "WF0100"}, {"WG0203", "WG0203"}, {"", ""}, {"M", "M"}};
  for (const Default& d : defaults) EXPECT_EQ(DefaultAppearanceCode(d.code), d.expected) << d.code;
}

TEST_F(MainRoleTest, EquipmentUsesThePaletteRecordOfItsSetAndKindFourSwapsTheMbParts) {
  scope.dir().Write("role/boy02.pal",
                    test::PaletteFile({{"m4mb01", {}}, {"m1ma01", {test::PaletteOf({1}), test::PaletteOf({2})}}}));
  Item(1, 600, "", "mb0101");
  // Only part 3 is stored, so asking kind 4 for part 2 succeeds just because the MB code swaps the
  // part; the slot key records the part really loaded.
  Archive("role/boy04.mrg", {{"role\\m4MB01.cp3", Set(1)}});
  Archive("role/boy01.mrg", {{"role\\m1MA01.cp1", Set(1)}});
  Tmainrole& role = Make();
  // girl.pal, boy01.pal, then boy02.pal's two records.
  ASSERT_EQ(role.PaletteRecords().size(), 4u);
  EXPECT_EQ(role.PaletteRecords()[2].name, "M4MB01");

  std::int32_t palette = -1;
  const std::int32_t slot = role.FindEquipSlot(4, 2, 0, 600, palette);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role.EquipSlotAt(slot).key.part, 3);
  // Two different numbers: paletteRecord is the index of the record named after kind and set,
  // M4MB01, while the output argument holds the last two digits of mb0101.
  EXPECT_EQ(role.EquipSlotAt(slot).paletteRecord, 2);
  EXPECT_EQ(palette, 1);

  const std::int32_t plain = role.FindEquipSlot(1, 1, 0, 65535, palette);
  ASSERT_GE(plain, 0);
  EXPECT_EQ(role.EquipSlotAt(plain).paletteRecord, 3);
  EXPECT_EQ(palette, 1);
  role.AssignEquipPalette(plain, "m1ma01");  // case-sensitive: no record of that name
  EXPECT_EQ(role.EquipSlotAt(plain).paletteRecord, 0);
  EXPECT_EQ(role.FindEquipSlot(1, 1, 0, 601, palette), -1);  // no code
}

TEST_F(MainRoleTest, BadSetsAreSkippedAndLoggedOnce) {
  Bytes decreasing = Set(1);
  // The end offset sits 8 bytes into a frame record. Setting frame 3's to 1 puts it before the end
  // of frame 2, so the block would have a negative length.
  decreasing.replace(test::FrameRecordOffset(3) + 8, 4, std::string("\x01\x00\x00\x00", 4));
  Bytes pastEnd = Set(1);
  pastEnd.replace(test::FrameRecordOffset(7) + 8, 4, std::string("\xff\xff\x00\x00", 4));
  Bytes huge = test::SpriteSetEntry(test::IdentityPalette(), std::vector<test::TestFrame>(8, test::SolidFrame(1, 1, 1)));
  huge.replace(test::FrameRecordOffset(0) + 4, 4, std::string("\xff\x02\xff\x02", 4));  // 767 x 767
  Bytes cut = Set(1).substr(0, 600);
  Bytes negative = Set(1);
  negative.replace(0, 4, std::string("\xff\xff\xff\xff", 4));
  // Body sets hold at most 15 frames a direction, as DirectionFrames<15> says, so 16 is refused.
  // Figures allow 20, and 21 is refused further down.
  const std::vector<MrgEntrySpec> entries = {
      {"role\\m10000.cp1", Set(16)},            // 16 frames a direction for a body set
      {"role\\m10000.cp2", Set(26, 1, 1)},      // N = 208
      {"role\\m10000.cp3", decreasing},         {"role\\m10000.cp4", pastEnd},
      {"role\\m10000.cp5", huge},               {"role\\m10000.cp6", cut},
      {"role\\m10000.cp7", negative},           {"role\\m10000.cp8", Bytes(3, '\0')},
      {"role\\m10000.cp9", Set(1)}};
  Archive("role/boy06.mrg", {});
  Archive("role/boy01.mrg", entries);
  scope.dir().Write("role/npc11.mrg", test::BuildMrgArchive({{"role\\0123w.cp", Set(20, 1, 1)},
                                                             {"role\\0124w.cp", Set(21, 1, 1)}}));
  Tmainrole& role = Make();
  // A bad frame offset costs the direction that holds the frame (3 and 7), not the whole set.
  const int damagedDirection[] = {0, 0, 3, 7, 0, 0, 0};
  for (int part = 1; part <= 7; ++part) EXPECT_EQ(role.FindBodySlot(1, part, damagedDirection[part - 1], 0), -1) << part;
  EXPECT_EQ(role.FindBodySlot(1, 1, 0, 0), -1);
  EXPECT_EQ(role.BodyCache().BytesInUse(), 0);
  EXPECT_GE(role.FindBodySlot(1, 4, 0, 0), 0) << "an intact direction of the set whose frame 7 ends past the entry";
  // Direction 4 would start at frame 3's damaged end offset, so a direction further on is used to
  // show that the rest of the set still loads.
  EXPECT_GE(role.FindBodySlot(1, 3, 6, 0), 0) << "an intact direction of the set whose frame 3 ends too early";
  EXPECT_GE(role.FindSpriteSlot(123, 1, 7), 0);  // twenty frames a direction suit figures
  EXPECT_EQ(role.FindSpriteSlot(124, 1, 0), -1);
  std::size_t badLines = 0;
  for (const std::string& line : scope.errors()) badLines += line.find("sprite set") != std::string::npos;
  // Seven body sets and figure 124 give eight lines. The second request for part 1 adds none,
  // because a bad set is logged once however often it is asked for.
  EXPECT_EQ(badLines, 8u);
}

TEST_F(MainRoleTest, AFrameWhoseBlockUnpacksShortLeavesTheRestTransparent) {
  std::vector<test::TestFrame> frames = test::NumberedFrames(1, 4, 4);
  frames[0].indices = "\x05\x05";  // the block holds 2 of the 16 pixels
  Archive("role/boy01.mrg", {{"role\\m10000.cp1", test::SpriteSetEntry(test::IdentityPalette(), frames)}});
  Tmainrole& role = Make();
  const std::int32_t slot = role.FindBodySlot(1, 1, 0, 0);
  ASSERT_GE(slot, 0);
  const auto frame = role.BodySlotAt(slot).Frame(0);
  // The frame keeps its full 4 x 4 = 16 bytes although the block held 2, so code indexing by width
  // and height stays in bounds.
  ASSERT_EQ(frame.size(), 16u);
  EXPECT_EQ(frame[1], 5);
  EXPECT_EQ(frame[2], 0);
  EXPECT_EQ(frame[15], 0);
}

TEST_F(MainRoleTest, PaletteFilesAreAppendedInOrderAndARequiredOneMissingStopsCreation) {
  Bytes girl3 = test::PaletteFile({{"abc", {}}, {"toolon", {}}});
  girl3[kPaletteRecordBytes] = 9;  // a name length past the name's room reads 6 characters
  scope.dir().Write("role/girl3.pal", girl3);
  scope.dir().Write("role/boy15.pal", test::PaletteFile({{"zz", {}}}));
  {
    Tmainrole& role = Make();
    std::vector<std::string> names;
    for (const PaletteRecord& r : role.PaletteRecords()) names.push_back(r.name);
    // REQ comes from girl.pal, boy01.pal and boy02.pal. The records of girl3.pal follow those of
    // girl.pal, boy15.pal comes after boy02.pal, and names are upper-cased on reading.
    EXPECT_EQ(names, (std::vector<std::string>{"REQ", "ABC", "TOOLON", "REQ", "REQ", "ZZ"}));
  }
  std::filesystem::remove(scope.dir().path() / "role" / "boy02.pal");
  EXPECT_THROW(Make(), GameError);
  EXPECT_FALSE(MainRoleExists());
}

TEST_F(MainRoleTest, PaletteRecordsBeyondTheTableAreDropped) {
  scope.dir().Write("role/girl04.pal", test::PaletteFile(std::vector<test::TestPaletteRecord>(600, {"X", {}})));
  Tmainrole& role = Make();
  EXPECT_EQ(role.PaletteRecords().size(), static_cast<std::size_t>(kMaxPaletteRecords));
}

TEST_F(MainRoleTest, ItemCodesComeFromTheItemTableAndAMissingItemFileIsReported) {
  Item(1, 700, "wa0102", "ma0304");
  Item(2, 700, "wb0102", "mb0304");  // a later record of the same id wins
  // Id 0 means no item, so the codes of this record are not picked up and ItemCodes(0) stays
  // empty.
  Item(3, 0, "wc0101", "mc0101");
  {
    Tmainrole& role = Make();
    EXPECT_EQ(role.ItemCodes(700).female.View(), "WB0102");
    EXPECT_EQ(role.ItemCodes(700).male.View(), "MB0304");
    EXPECT_EQ(role.ItemCodes(0).female.View(), "");
    EXPECT_EQ(role.ItemCodes(65535).male.View(), "MA0101");
  }
  std::filesystem::remove(scope.dir().path() / "dat" / "item3.dat");
  // Has to exist before Make, as it captures the message that creation shows for the absent file.
  test::RecordingMessageBox box;
  Tmainrole& role = Make();
  ASSERT_EQ(box.texts.size(), 1u);
  EXPECT_NE(box.texts[0].find("dat\\item3.dat not found!"), std::string::npos);
  EXPECT_EQ(role.ItemCodes(700).male.View(), "");
  std::int32_t palette = 0;
  EXPECT_EQ(role.FindEquipSlot(1, 1, 0, 0, palette), -1);
}

// A missing archive still yields a non-null object that reports itself missing, and looking into
// it must not leave a new file on disk.
TEST_F(MainRoleTest, MissingRoleArchivesAreEmptyAndNeverCreated) {
  Tmainrole& role = Make();
  EXPECT_EQ(role.FindBodySlot(1, 1, 0, 0), -1);
  EXPECT_EQ(role.FindSpriteSlot(10000, 1, 0), -1);
  EXPECT_FALSE(std::filesystem::exists(scope.dir().path() / "role" / "boy01.mrg"));
  ASSERT_NE(role.Archive(1), nullptr);
  EXPECT_TRUE(role.Archive(1)->Missing());
}

}  // namespace
}  // namespace xv
