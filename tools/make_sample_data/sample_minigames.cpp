#include "make_sample_data/sample_minigames.h"

#include "fixture_writers/diff_points_file.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"

namespace xv::sample {

void WriteMiniGameArchives(const std::filesystem::path& resourceRoot) {
  WriteDataFile(resourceRoot / "pic" / "OdsGB3.mrg", test::TableGameBackArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame4.mrg", test::BoardGameArchiveWithTableGames());
  WriteDataFile(resourceRoot / "pic" / "OrbGame.mrg", test::OrbGameArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame.mrg", test::GameSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGB.mrg", test::MoverBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGB2.mrg", test::EagleValleyArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame2.mrg", test::EagleSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "GambleBG.mrg", test::DiceTableBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "Gamble1.mrg", test::DiceTableSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "GambleB2.mrg", test::TeamDiceBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "Gamble2.mrg", test::TeamDiceSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame3.mrg", test::DuelBallArchive());
  WriteDataFile(resourceRoot / "dat" / "DiffPoints.dat", fixture::DiffPointsFile(fixture::SampleDiffPoints()));
  WriteDataFile(resourceRoot / "pic" / "CatchMan.mrg", test::CatchBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchMp.mrg", test::CatcherArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchBG.mrg", test::FishingBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchPic.mrg", test::FishingSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "zd_jpg.mrg", test::FruitBeeBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "zd_bmp.mrg", test::FruitBeeSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "ToadBG.mrg", test::ToadBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "ToadPic.mrg", test::ToadSpriteArchive());
}

}  // namespace xv::sample
