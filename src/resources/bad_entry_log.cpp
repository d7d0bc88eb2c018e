/*
 * Remembers each reported pair of archive path and entry number for the whole run, and logs only
 * when a pair is new.
 */
#include "resources/bad_entry_log.h"

#include <set>
#include <string>
#include <utility>

#include "core/xv_log.h"
#include "platform/game_path.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

std::set<std::pair<std::string, std::int32_t>>& Reported() {
  static std::set<std::pair<std::string, std::int32_t>> reported;
  return reported;
}

}  // namespace

void LogBadEntryOnce(const Tqe_MrgFile& archive, std::int32_t entry, std::string_view what) {
  // The reason is not part of the key, so another reason for the same entry is not logged.
  if (!Reported().emplace(archive.Path(), entry).second) return;
  LogError("bad entry " + std::to_string(entry) + " of " + platform::DisplayPath(archive.Path()) + ": " +
           std::string(what));
}

void ResetBadEntryLogForTests() { Reported().clear(); }

}  // namespace xv
