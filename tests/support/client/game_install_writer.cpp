#include "support/client/game_install_writer.h"

#include <fstream>
#include <string>

#include "client/data_checksums.h"
#include "platform/game_path.h"
#include "support/core/counted_file_writer.h"
#include "support/core/item_file_writer.h"
#include "support/core/kf_file_writer.h"
#include "support/core/npc_file_writer.h"
#include "support/core/word_list_writer.h"
#include "support/resources/glyph_file_writer.h"

namespace xv::test {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file of `size` bytes that takes no disk space.
void WriteSparse(const std::filesystem::path& path, std::uintmax_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).close();
  std::filesystem::resize_file(path, size);
}

}  // namespace

void WriteChecksumDataFiles(const std::filesystem::path& root) {
  const platform::GameFiles files(root);
  for (std::string_view path : kChecksumDataFiles) {
    if (files.FileExists(path)) continue;
    // Made where the report will look: in a folder of the same name in any case.
    const std::string_view folder = path.substr(0, path.rfind('\\'));
    files.CreateFolders(folder);
    files.WriteFileAtomically(path, "");
    files.ForgetListings();
  }
}

GameInstall WriteGameInstall(const std::filesystem::path& base) {
  GameInstall install{base};
  std::filesystem::create_directories(install.programFolder());
  std::filesystem::create_directories(install.currentFolder());
  const std::filesystem::path share = install.resourceRoot();
  WriteSparse(share / "role" / "npc31.mrg", 36000000);
  WriteSparse(share / "role" / "npc32.mrg", 30000000);
  // The figure owner's required palette files: one blank 3079-byte record each.
  for (const char* palette : {"girl.pal", "boy01.pal", "boy02.pal"})
    WriteFile(share / "role" / palette, std::string(3079, '\0'));
  WriteFile(share / "dat" / "Item3.dat", ItemFileBytes({PlainItem(1, "first"), PlainItem(7, "seven")}));
  WriteFile(share / "dat" / "NPc3.Dat", NpcFileBytes({PlainNpc(1, "first"), PlainNpc(5, "five")}));
  WriteFile(share / "dat" / "Npc4.Dat", NpcFileBytes({PlainNpc(1, "first"), PlainNpc(6, "six")}));
  WriteFile(share / "dat" / "Effect.dat",
            CountedFileBytes<EffectRecord>({EffectWithLists(3, 1, "e", {"AddMaxLife:5"})}));
  WriteFile(share / "dat" / "DayLoginItem.dat",
            CountedFileBytes<DayLoginItemRecord>({DayGifts(1, 100, 1)}));
  WriteFile(share / "dat" / "DirtyWord.Dat", WordListFileBytes({"bad"}));
  // The assistant's travel table, empty (a missing one is reported at start).
  WriteFile(share / "dat" / "PlugIn_MoveMap.dat", CountedFileBytes<MoveMapRecord>({}));
  WriteFile(share / "dat" / "KFLearn.dat", KFLearnFileBytes({}));
  WriteFile(share / "dat" / "KFAtr.dat", KFAttrFileBytes({{.art = 1027}}));
  const GlyphFileWriter glyphs;  // blank glyphs of both scripts
  glyphs.WriteTo(share, ".jpc");
  glyphs.WriteTo(share, ".twn");
  WriteChecksumDataFiles(share);
  return install;
}

}  // namespace xv::test
