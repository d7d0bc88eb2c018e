// The records a test's code queued for the server, priority queue first, taken off the queues.
#pragma once

#include <vector>

#include "client/qe_comm.h"
#include "core/byte_string.h"

namespace xv::test {

inline std::vector<Bytes> TakeSent(Tqe_Commute& comm) {
  std::vector<Bytes> out(comm.PriorityQueue().begin(), comm.PriorityQueue().end());
  out.insert(out.end(), comm.NormalQueue().begin(), comm.NormalQueue().end());
  comm.ClearSendQueues();
  return out;
}

}  // namespace xv::test
