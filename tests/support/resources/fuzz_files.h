// Fuzz targets that read files need their input as files: one scratch folder per process, made
// the resource root and removed at exit. The files a target gives the game for every input are
// held in memory (platform::PutMemoryFile), so an input costs neither a write nor an open; a file
// that the game reads by its native path (not through GameFiles) goes to disk instead.
#pragma once

#include <string_view>

namespace xv::test {

// Holds the bytes as the file `name` (a path with / under the scratch folder), replacing what
// was there.
void WriteFuzzFile(std::string_view name, std::string_view bytes);
// The same as a file on disk (its folders made), for a reader that opens the native path.
void WriteFuzzDiskFile(std::string_view name, std::string_view bytes);
// No file `name` any more, in memory or on disk.
void RemoveFuzzFile(std::string_view name);

}  // namespace xv::test
