// Golden images of whole drawings: a picture is compared with its file under the tests' golden
// folder, and with XV_UPDATE_GOLDEN=1 in the environment the file is written instead. Pictures are
// binary PPM with each 5-6-5 pixel widened to 8 bits a channel, so nothing is lost; a golden
// named "x.ppm" is stored gzip-compressed as "x.ppm.gz", so that taking it again stays small in
// the repository's history.
#pragma once

#include <filesystem>
#include <string>

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "resources/qe_mem_sur.h"

namespace xv::test {

// The stored form of the golden `file` ("x.ppm" -> "x.ppm.gz"), read whole and unpacked; empty
// when it is missing or damaged.
std::string ReadGoldenFile(const std::filesystem::path& file);
// Writes `bytes` as the stored form of the golden `file`; false when it cannot.
bool WriteGoldenFile(const std::filesystem::path& file, const std::string& bytes);

// Empty when the picture matches the file (or the file was rewritten); otherwise what differs.
std::string CompareWithGolden(const Tqe_MemSur& picture, const std::filesystem::path& file);

Bytes EncodeGoldenPpm(const Tqe_MemSur& picture);
// False when the bytes are no PPM of the expected kind; `pixels` then is left alone.
bool DecodeGoldenPpm(const std::string& bytes, std::int32_t& width, std::int32_t& height,
                     std::vector<std::uint16_t>& pixels);

}  // namespace xv::test
