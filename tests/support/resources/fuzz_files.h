// Fuzz targets that open archives need their input as a file: one scratch folder per process
// (memory-backed where there is one), made the resource root, removed at exit.
#pragma once

#include <string>
#include <string_view>

namespace xv::test {

// Writes the bytes to `name` (a path with / inside the scratch folder, its folders made),
// replacing what was there.
void WriteFuzzFile(std::string_view name, std::string_view bytes);

}  // namespace xv::test
