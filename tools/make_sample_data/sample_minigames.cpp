#include "make_sample_data/sample_minigames.h"

#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"

namespace xv::sample {

void WriteMiniGameArchives(const std::filesystem::path& resourceRoot) {
  WriteDataFile(resourceRoot / "pic" / "OdsGB3.mrg", test::JigsawPictureArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame4.mrg", test::BoardGameArchive());
  WriteDataFile(resourceRoot / "pic" / "OrbGame.mrg", test::OrbGameArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame.mrg", test::GameSheetArchive());
}

}  // namespace xv::sample
