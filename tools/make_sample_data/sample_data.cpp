#include "make_sample_data/sample_data.h"

#include <sstream>

#include "make_sample_data/font_face.h"
#include "make_sample_data/sample_cursors.h"
#include "make_sample_data/sample_figures.h"
#include "make_sample_data/sample_glyphs.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_menu.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"

namespace xv::sample {
namespace {

// Archives a start and the world stage open that the sample has no pictures or sounds for: valid
// empty archives, so that a clean run reports no missing file.
constexpr const char* kEmptyArchives[] = {
    "Sound/Sounds.mrg", "Sound/Lighten.mrg", "Sound/Radar.mrg", "Sound/Sound4.mrg",
    "Sound/Sound3.mrg", "Sound/Sound2.mrg", "pic/Laba.mrg", "pic/menu2.mrg", "pic/menu3.mrg",
    "pic/menu4.mrg", "pic/menu5.mrg", "pic/menu6.mrg", "pic/menu7.mrg", "pic/menu8.mrg",
    "pic/menu9.mrg", "pic/menu10.mrg", "pic/rtmenu1.mrg", "pic/rtmenu2.mrg", "pic/KComMrg.mrg",
    "pic/KComMrg4.mrg", "pic/smap.mrg", "pic/newinfo2.mrg", "pic/items.mrg", "pic/add.mrg",
    "pic/add2.mrg", "pic/add3.mrg", "pic/add4.mrg", "pic/add5.mrg", "pic/add6.mrg",
    "pic/add7.mrg", "pic/add8.mrg", "pic/add9.mrg", "pic/add10.mrg",
};

}  // namespace

SampleDataReport MakeSampleData(const std::filesystem::path& folder, const std::string& fontPath) {
  FontFace font(fontPath);
  const std::filesystem::path root = folder / kResourceFolder;
  const std::filesystem::path program = folder / kProgramFolder;
  std::filesystem::create_directories(root);
  std::filesystem::create_directories(program);
  std::filesystem::remove(folder / kStampFile);

  SampleDataReport report;
  const GlyphFileCounts glyphs = WriteGlyphFiles(font, root);
  report.fullWidthGlyphs = glyphs.fullWidth;
  report.halfWidthGlyphs = glyphs.halfWidth;

  std::vector<test::MrgEntrySpec> entries;
  for (const NamedPicture& p : MenuPictures(font))
    entries.push_back({p.name, MenuPictureEntry(p.picture)});
  report.menuPictures = static_cast<int>(entries.size());
  WriteDataFile(root / "pic" / "menu.mrg", test::BuildMrgArchive(entries));

  const Bytes intro = JpegOf(IntroPage(font));
  WriteDataFile(root / "pic" / "newinfo.mrg",
                test::BuildMrgArchive({{"ver001", intro}, {"ver001s", intro}}));
  WriteDataFile(program / "backpic.jpg", JpegOf(LoginBackground(font)));

  report.cursorFiles = WriteCursorFiles(root);
  const TableCounts tables = WriteTables(root, program);
  report.items = tables.items;
  report.npcs = tables.npcs;
  WriteExpansionArchives(root);
  WriteSampleMaps(root);
  report.figureSets = WriteFigures(root).sets;
  const Bytes emptyArchive = test::BuildMrgArchive({});
  for (const char* archive : kEmptyArchives) {
    if (!std::filesystem::exists(root / archive)) WriteDataFile(root / archive, emptyArchive);
  }

  std::ostringstream stamp;
  stamp << "Xiaverse sample data, made by xv_make_sample_data from " << fontPath << ".\n"
        << "Point XV_RESOURCE_ROOT at the " << kProgramFolder << " folder beside this file.\n";
  WriteDataFile(folder / kStampFile, stamp.str());
  return report;
}

}  // namespace xv::sample
