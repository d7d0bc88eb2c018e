/*
 * Keeps one process-wide sink in a function-local static, so it exists before its first use.
 */
#include "core/request_queue.h"

namespace xv {
namespace {
RequestSink& Sink() {
  static RequestSink sink;
  return sink;
}
}  // namespace

void SetRequestSink(RequestSink sink) { Sink() = std::move(sink); }

void QueueRequest(const std::string& request) {
  if (Sink()) Sink()(request);
}

}  // namespace xv
