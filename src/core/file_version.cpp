#include "core/file_version.h"

#include "core/constants_config.h"

namespace xv {

Bytes ProgramFileVersion() { return ConstantText("file_version", kBuiltInFileVersion); }

}  // namespace xv
