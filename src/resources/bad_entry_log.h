// One error-log line per bad archive entry: a picture that is drawn every frame must not write
// a line every frame.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class Tqe_MrgFile;

// Logs "bad entry <n> of <archive>: <what>" the first time that entry is reported.
void LogBadEntryOnce(const Tqe_MrgFile& archive, std::int32_t entry, std::string_view what);
void ResetBadEntryLogForTests();

}  // namespace xv
