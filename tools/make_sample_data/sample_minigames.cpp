#include "make_sample_data/sample_minigames.h"

#include "make_sample_data/sample_tables.h"
#include "support/resources/game_archives.h"

namespace xv::sample {

void WriteMiniGameArchives(const std::filesystem::path& resourceRoot) {
  WriteDataFile(resourceRoot / "pic" / "OdsGB3.mrg", test::JigsawPictureArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame4.mrg", test::BoardGameArchive());
  WriteDataFile(resourceRoot / "pic" / "OrbGame.mrg", test::OrbGameArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame.mrg", test::GameSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGB.mrg", test::MoverBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGB2.mrg", test::EagleValleyArchive());
  WriteDataFile(resourceRoot / "pic" / "OdsGame2.mrg", test::EagleSheetArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchMan.mrg", test::CatchBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "CatchMp.mrg", test::CatcherArchive());
  WriteDataFile(resourceRoot / "pic" / "ToadBG.mrg", test::ToadBackgroundArchive());
  WriteDataFile(resourceRoot / "pic" / "ToadPic.mrg", test::ToadSpriteArchive());
}

}  // namespace xv::sample
