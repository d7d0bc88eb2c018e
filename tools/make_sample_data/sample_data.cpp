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

  std::ostringstream stamp;
  stamp << "Xiaverse sample data, made by xv_make_sample_data from " << fontPath << ".\n"
        << "Point XV_RESOURCE_ROOT at the " << kProgramFolder << " folder beside this file.\n";
  WriteDataFile(folder / kStampFile, stamp.str());
  return report;
}

}  // namespace xv::sample
