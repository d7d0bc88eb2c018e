#include "make_sample_data/sample_minigames.h"

#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"

namespace xv::sample {

void WriteMiniGameArchives(const std::filesystem::path& resourceRoot) {
  WriteDataFile(resourceRoot / "pic" / "OdsGB3.mrg", test::TableGameBackArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame4.mrg", test::BoardGameArchiveWithTableGames());
  WriteDataFile(resourceRoot / "pic" / "Gamble2.mrg", test::GambleArchive());
  WriteDataFile(resourceRoot / "pic" / "Gamble1.mrg", test::GambleButtonArchive());
  WriteDataFile(resourceRoot / "pic" / "GambleB2.mrg", test::GambleBackArchive());
  WriteDataFile(resourceRoot / "pic" / "OrbGame.mrg", test::OrbGameArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame.mrg", test::GameSheetArchive());
}

}  // namespace xv::sample
