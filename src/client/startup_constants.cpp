/*
 * Supplies the start-up values: token and memory size go through the constants lookup with
 * built-in defaults; the text is fixed.
 */
#include "client/startup_constants.h"

#include "core/constants_config.h"
#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

Bytes LauncherToken() { return ConstantText("launcher.token", kDefaultLauncherToken); }

std::string_view LauncherMessage() { return "请从游戏登录器启动游戏！"_gbk; }

std::int64_t ConfiguredVideoMemoryKb() {
  return ConstantInt("video.memory_kb", kDefaultVideoMemoryKb);
}

}  // namespace xv
