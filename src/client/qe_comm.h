// The connection to the game server: send queues for outgoing requests.
// Requests arrive here as byte strings whose first byte is the message code.
#pragma once

#include <deque>
#include <string>

namespace xv {

class Tqe_Commute {
 public:
  Tqe_Commute();
  ~Tqe_Commute();
  Tqe_Commute(const Tqe_Commute&) = delete;
  Tqe_Commute& operator=(const Tqe_Commute&) = delete;

  // Codes 2, 3 and 4 go to the priority queue, every other code to the normal queue.
  // An empty request raises RangeError.
  void QueueMessage(const std::string& request);

  const std::deque<std::string>& PriorityQueue() const { return priorityQueue_; }
  const std::deque<std::string>& NormalQueue() const { return normalQueue_; }

 private:
  std::deque<std::string> priorityQueue_;
  std::deque<std::string> normalQueue_;
};

}  // namespace xv
