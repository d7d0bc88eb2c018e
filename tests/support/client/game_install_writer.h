// A small game installation for start-up tests: the program folder "zoraz", the resource root
// "share" beside it with sparse expansion archives and minimal tables, and a current folder.
#pragma once

#include <filesystem>

namespace xv::test {

struct GameInstall {
  std::filesystem::path base;
  std::filesystem::path programFolder() const { return base / "zoraz"; }
  std::filesystem::path resourceRoot() const { return base / "share"; }
  std::filesystem::path currentFolder() const { return base / "run"; }
};

// Writes the installation under `base`: "share/role/npc31.mrg" and "npc32.mrg" as sparse files
// just big enough for the expansion check, "share/dat" with one effect, one daily gift, one NPC
// in each NPC file, two items and a word list; blank glyph files of both scripts; empty "zoraz"
// and "run" folders.
GameInstall WriteGameInstall(const std::filesystem::path& base);

// Makes each of the seventeen files of the login checksum report that `root` lacks, empty, so a
// login's ordinary entry can sum them all.
void WriteChecksumDataFiles(const std::filesystem::path& root);

}  // namespace xv::test
