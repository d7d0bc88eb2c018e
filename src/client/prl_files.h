// The one place of every per-character file: the folder "prlfile" under the resource root,
// created when missing, with names built from a prefix, the character id and an extension.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "platform/game_path.h"

namespace xv {

inline constexpr char kPrlFolder[] = "prlfile";

// The files under the resource root (ResourceFiles), or the root that a test set.
const platform::GameFiles& PrlRootFiles();
void SetPrlRootForTests(const platform::GameFiles* files);

// Creates "prlfile" when missing; true when it exists afterwards.
bool EnsurePrlFolder();

// The id as printf's "%.<digits>d" writes it (at least `digits` digits; a sign before them).
std::string PaddedId(std::int64_t id, int digits);
// "prlfile\" + prefix + id + extension; digits 0 writes the id in plain decimal.
std::string PrlFileName(std::string_view prefix, std::int64_t id, int digits,
                        std::string_view extension);

// The whole file, or nothing when it is missing, unreadable or larger than maxBytes.
std::optional<Bytes> ReadPrlFile(std::string_view gamePath, std::size_t maxBytes);
// Creates the folder when needed and replaces the file through a temporary file and a rename.
bool WritePrlFile(std::string_view gamePath, std::string_view bytes);
// Removes the file when it is a regular file; true when none is left.
bool RemovePrlFile(std::string_view gamePath);

}  // namespace xv
