// Arbitrary bytes as the files read beside the settings: a character's settings record and its
// stop (also read with its names), friend and kept-record side files (binary and text forms), "Other.dat" and our
// constants file, each cut from the input by a 16-bit length (a missing one is no file). Every
// read either takes the file within its ranges or leaves the defaults; nothing may crash or
// read past a file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/game_config_files.h"
#include "client/prl_files.h"
#include "client/qe_gameset.h"
#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "resources/resource_root.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"

namespace {

constexpr std::int64_t kSideOwnId = 77;

void SideCheck(bool ok) {
  if (!ok) std::abort();
}

std::string SlashPath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_side_files) {
  const std::string files[] = {
      SlashPath(xv::Tqe_GameSet::SettingsFileName(kSideOwnId)),
      SlashPath(xv::PrlFileName("xv", kSideOwnId, 10, ".stp")),
      SlashPath(xv::PrlFileName("xv", kSideOwnId, 10, ".txt")),
      SlashPath(xv::PrlFileName("xv", kSideOwnId, 11, ".frd")),
      SlashPath(xv::PrlFileName("xv", kSideOwnId, 11, ".txt")),
      SlashPath(xv::PrlFileName("bk", kSideOwnId, 10, ".txt")),
      "Other.dat",
      "constants.ini",
  };
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : files) {
    if (rest.size() < 2) {
      xv::test::RemoveFuzzFile(name);
      continue;
    }
    const std::size_t length = std::min<std::size_t>(
        static_cast<std::uint8_t>(rest[0]) | static_cast<std::size_t>(static_cast<std::uint8_t>(rest[1])) << 8,
        rest.size() - 2);
    // The constants file is read by its native path.
    if (name == "constants.ini")
      xv::test::WriteFuzzDiskFile(name, rest.substr(2, length));
    else
      xv::test::WriteFuzzFile(name, rest.substr(2, length));
    rest.remove_prefix(2 + length);
  }

  xv::Tqe_GameSet settings;
  settings.LoadSettings(kSideOwnId);
  SideCheck(settings.QuickBarPageNumber >= 1 && settings.QuickBarPageNumber <= xv::kQuickBarPageCount);
  // The ignore list with its names, as the chat-line pop-up reads it before adding a player.
  bool damaged = false;
  static_cast<void>(settings.ReadIgnoreList(kSideOwnId, damaged));
  // The friend list with its marks and ids, as the list editor reads it.
  static_cast<void>(settings.ReadFriendList(kSideOwnId, damaged));

  xv::OtherDatBytes other;
  other.fullScreenMode = 1;
  xv::ReadOtherDat(xv::ResourceFiles(), other);
  SideCheck(other.fullScreenMode <= 1);

  xv::LoadConstantsFile(xv::ResourceRoot() + "constants.ini");
  xv::ReloadProtocolConstants();
  xv::ClearConstants();
  xv::ReloadProtocolConstants();
  return 0;
}
