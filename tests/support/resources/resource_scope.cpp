/*
 * Points the resource root at the scope's temporary folder and hooks the log; the destructor
 * unhooks first, because the observer writes to this object's `errors_`.
 */
#include "support/resources/resource_scope.h"

#include "core/xv_log.h"
#include "resources/bad_entry_log.h"
#include "resources/resource_root.h"

namespace xv::test {

ResourceScope::ResourceScope() {
  ResolveResourceRoot(dir_.path().string());
  ResetBadEntryLogForTests();
  SetLogObserverForTests([this](LogChannel channel, std::string_view text) {
    if (channel == LogChannel::Error) errors_.emplace_back(text);
  });
}

ResourceScope::~ResourceScope() {
  SetLogObserverForTests(nullptr);
  ResetBadEntryLogForTests();
  ResetResourceRootsForTests();
}

}  // namespace xv::test
