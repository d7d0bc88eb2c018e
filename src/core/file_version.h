// The client's own version text, which the login message carries. Compiled in; the constants
// file may replace it (name "file_version").
#pragma once

#include "core/byte_string.h"

namespace xv {

inline constexpr char kBuiltInFileVersion[] = "2.0.3.27";

Bytes ProgramFileVersion();

}  // namespace xv
