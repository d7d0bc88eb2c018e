#include "client/qe_comm.h"

#include "core/errors.h"
#include "core/request_queue.h"

namespace xv {

Tqe_Commute::Tqe_Commute() {
  SetRequestSink([this](const std::string& request) { QueueMessage(request); });
}

Tqe_Commute::~Tqe_Commute() { SetRequestSink(nullptr); }

void Tqe_Commute::QueueMessage(const std::string& request) {
  if (request.empty()) throw RangeError("QueueMessage: empty request");
  const auto code = static_cast<unsigned char>(request[0]);
  if (code >= 2 && code <= 4) priorityQueue_.push_back(request);
  else normalQueue_.push_back(request);
}

}  // namespace xv
