// The battle's sample files: the battle picture archives (every picture the battle makes at
// start, and the giant monsters), the random table's companions, and the scripted battle entry
// that sets a battle on the sample picture scene's battle grid.
#pragma once

#include <filesystem>

namespace xv::sample {

class FontFace;

void WriteBattleFiles(const std::filesystem::path& root, FontFace& font);

}  // namespace xv::sample
