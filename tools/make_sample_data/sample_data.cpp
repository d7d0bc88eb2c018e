/*
 * Builds the sample data folder by running the writer of one area after another, then tops it up
 * with empty archives and a stamp file. The font is opened once per build and handed to the
 * writers that take it, and the counts some writers return go into the report. The menu archive's
 * entries come from one function, so the file on disk and the archive made in memory hold the same
 * list of pictures. Order matters at both ends: the old stamp goes before the first file is
 * written, the empty archives follow the other writers, and the new stamp comes last.
 */
#include "make_sample_data/sample_data.h"

#include <sstream>
#include <string>
#include <vector>

#include "fixture_writers/tip_file.h"
#include "core/gbk_text.h"
#include "make_sample_data/font_face.h"
#include "make_sample_data/sample_cursors.h"
#include "make_sample_data/sample_rule_pages.h"
#include "make_sample_data/sample_figures.h"
#include "make_sample_data/sample_glyphs.h"
#include "make_sample_data/sample_battle.h"
#include "make_sample_data/sample_battleground.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_effects.h"
#include "make_sample_data/sample_man_pictures.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_menu.h"
#include "make_sample_data/sample_fort.h"
#include "make_sample_data/sample_dock.h"
#include "make_sample_data/sample_sea.h"
#include "make_sample_data/sample_siege.h"
#include "make_sample_data/sample_tables.h"
#include "make_sample_data/sample_minigames.h"
#include "make_sample_data/sample_teleport_places.h"
#include "make_sample_data/sample_child_routes.h"
#include "make_sample_data/sample_study.h"
#include "make_sample_data/sample_hall_talk.h"
#include "make_sample_data/sample_weather.h"
#include "support/resources/mrg_writer.h"

namespace xv::sample {
namespace {

// Archives a start and the world stage open that the sample has no pictures or sounds for: valid
// empty archives, so that a clean run reports no missing file.
std::vector<std::string> EmptyArchives() {
  std::vector<std::string> names = {
      "Sound/Sounds.mrg", "Sound/Lighten.mrg", "Sound/Radar.mrg", "Sound/Sound4.mrg",
      "Sound/Sound3.mrg", "Sound/Sound2.mrg", "pic/Laba.mrg", "pic/rtmenu1.mrg", "pic/rtmenu2.mrg",
      "pic/KComMrg.mrg", "pic/KComMrg4.mrg", "pic/smap.mrg", "pic/newinfo2.mrg", "pic/items.mrg",
      "pic/add.mrg", "pic/Vex_Com.mrg", "pic/npc14.mrg", "dat/SeaBK.mrg", "dat/SeaBK1.mrg",
      "role/girl.mrg", "role/NPC.mrg", "role/Horse.mrg", "role/npc33.mrg", "role/npc101.mrg",
      "role/npc102.mrg"};
  // Appends stem, number and ".mrg" for first to last, both included. With twoDigits, numbers
  // below 10 get a leading zero: "role/boy", 2, 15 gives role/boy02.mrg to role/boy15.mrg, while
  // "pic/menu", 2, 10 without it gives pic/menu2.mrg to pic/menu10.mrg.
  auto numbered = [&names](const std::string& stem, int first, int last, bool twoDigits) {
    for (int n = first; n <= last; ++n) {
      const std::string number = std::to_string(n);
      names.push_back(stem + (twoDigits && n < 10 ? "0" : "") + number + ".mrg");
    }
  };
  numbered("pic/menu", 2, 10, false);
  numbered("pic/add", 2, 10, false);
  numbered("pic/MapMrg", 6, 15, false);
  numbered("pic/Vex_Com", 2, 8, false);
  // Number 9 falls between the two ranges, so no pic/Vex_Com9.mrg is listed.
  numbered("pic/Vex_Com", 10, 12, false);
  numbered("pic/KComMrg", 2, 3, false);
  numbered("role/boy", 2, 15, true);
  numbered("role/girl", 2, 14, true);
  numbered("role/NPC", 2, 6, true);
  numbered("role/NPC", 8, 8, true);
  // The "NPC" and "npc" series use different numbers, so they cannot claim the same file even
  // where the file system ignores case. Each number here is a range of one: 7 gives
  // role/npc07.mrg.
  for (int n : {7, 9, 10, 12, 13}) numbered("role/npc", n, n, true);
  numbered("role/npc", 15, 30, true);
  // The tile map's second ground archive and the picture scenes' records and pictures.
  names.push_back("pic/Vex_J4.mrg");
  // The work markers' second picture archive.
  names.push_back("pic/workpic2.mrg");
  numbered("pic/Scene", 2, 12, false);
  numbered("pic/SceneBG", 2, 14, false);
  // The battle's martial-art pictures (the fighters' effect pictures look them up).
  names.push_back("pic/KongFu.mrg");
  numbered("pic/KongFu", 2, 7, false);
  names.push_back("dat/WSG99.dat");
  // These end in ".dat", which numbered cannot produce, but they get the same empty archive bytes
  // as the rest.
  for (int n = 2; n <= 11; ++n) names.push_back("dat/WSG" + std::to_string(n) + ".dat");
  return names;
}

// The sea and dock pictures are appended to the same vector after the menu's own, so they count
// towards report.menuPictures too.
std::vector<test::MrgEntrySpec> MenuArchiveEntries(FontFace& font) {
  std::vector<test::MrgEntrySpec> entries;
  for (const NamedPicture& p : MenuPictures(font))
    entries.push_back({p.name, MenuPictureEntry(p.picture)});
  AddSeaWindowPictures(entries);
  AddDockBarPictures(entries);
  return entries;
}

}  // namespace

// Opens a font of its own and returns the bytes without touching the resource folders.
Bytes SampleMenuArchive(const std::string& fontPath) {
  FontFace font(fontPath);
  return test::BuildMrgArchive(MenuArchiveEntries(font));
}

SampleDataReport MakeSampleData(const std::filesystem::path& folder, const std::string& fontPath) {
  // Opened before any folder is made, so an exception here leaves the disk as it was.
  FontFace font(fontPath);
  const std::filesystem::path root = folder / kResourceFolder;
  const std::filesystem::path program = folder / kProgramFolder;
  std::filesystem::create_directories(root);
  std::filesystem::create_directories(program);
  // A stamp left by an earlier run would mark the folder complete even if this run stopped half
  // way. Removing a file that does not exist is no error, so a first run passes here too.
  std::filesystem::remove(folder / kStampFile);

  SampleDataReport report;
  const GlyphFileCounts glyphs = WriteGlyphFiles(font, root);
  report.fullWidthGlyphs = glyphs.fullWidth;
  report.halfWidthGlyphs = glyphs.halfWidth;

  const std::vector<test::MrgEntrySpec> entries = MenuArchiveEntries(font);
  report.menuPictures = static_cast<int>(entries.size());
  WriteDataFile(root / "pic" / "menu.mrg", test::BuildMrgArchive(entries));

  // Encoded once and stored under both names below.
  const Bytes intro = JpegOf(IntroPage(font));
  std::vector<test::MrgEntrySpec> infoPages = {{"ver001", intro}, {"ver001s", intro}};
  for (const NamedPicture& page : GuidePages(font)) infoPages.push_back({page.name, JpegOf(page.picture)});
  WriteDataFile(root / "pic" / "newinfo.mrg", test::BuildMrgArchive(infoPages));
  WriteDataFile(program / "backpic.jpg", JpegOf(LoginBackground(font)));
  // The server list the world entry opens: the local server, by name and address.
  WriteDataFile(program / "server.ini", GbkString<"本地测试服务器">() + "*127.0.0.1\r\n");
  // The command menu's tips.
  WriteDataFile(root / "dat" / "tip.dat",
                fixture::TipFileBytes({{"1", GbkString<"走路">(), GbkString<"在地上按一下左键，人物就会走过去。">()},
                                       {"2", GbkString<"交谈">(), GbkString<"按一下人物的名字，就可以和他交谈。">()}}));

  report.cursorFiles = WriteCursorFiles(root);
  const TableCounts tables = WriteTables(root, program);
  report.items = tables.items;
  report.npcs = tables.npcs;
  WriteExpansionArchives(root);
  WriteSampleMaps(root);
  WriteSampleHousing(root);
  WriteSampleSiege(root);
  WriteSampleSea(root);
  WriteSampleFort(root);
  WriteSampleDock(root);
  report.figureSets = WriteFigures(root).sets;
  WriteManPictures(root);
  WriteSampleEffects(root);
  WriteBattleFiles(root, font);
  WriteMiniGameArchives(root, font);
  WriteWeatherAndFilmArchives(root);
  WriteBattlegroundFiles(root);
  WriteCartFiles(root);
  WriteTeleportPlaces(root);
  WriteChildRoutes(root);
  WriteWorldMapPlaces(root);
  WriteSampleRulePages(root);
  WriteSampleQuizFiles(root);
  const Bytes emptyArchive = test::BuildMrgArchive({});
  for (const std::string& archive : EmptyArchives()) {
    // Tested after the writers above have run, so a listed name that one of them has already
    // written keeps its content. Moving this loop ahead of them would make the test useless. On a
    // rerun, files from the earlier run also count as present and stay.
    if (!std::filesystem::exists(root / archive)) WriteDataFile(root / archive, emptyArchive);
  }

  std::ostringstream stamp;
  stamp << "Xiaverse sample data, made by xv_make_sample_data from " << fontPath << ".\n"
        << "Point XV_RESOURCE_ROOT at the " << kProgramFolder << " folder beside this file.\n";
  // An exception in any step above skips this write, and the folder is left without a stamp.
  WriteDataFile(folder / kStampFile, stamp.str());
  return report;
}

}  // namespace xv::sample
