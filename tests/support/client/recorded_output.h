// What a test's code left for the player and the server, in readable form: the notice lines as
// UTF-8 and the queued messages (normal queue, in order) as lower-case hex, the queues kept.
#pragma once

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "platform/code_page.h"
#include "support/client/recording_stage_services.h"

namespace xv::test {

inline std::vector<std::string> NoteLines(const RecordingStageServices& services) {
  std::vector<std::string> out;
  for (const auto& [text, colour] : services.Notes) out.push_back(platform::GbkToUtf8(text));
  return out;
}

inline std::vector<std::string> QueuedHex(Tqe_Commute& comm) {
  std::vector<std::string> out;
  for (const Bytes& m : comm.NormalQueue()) {
    std::string hex;
    for (unsigned char c : m) {
      static constexpr char kDigits[] = "0123456789abcdef";
      hex += kDigits[c >> 4];
      hex += kDigits[c & 15];
    }
    out.push_back(hex);
  }
  return out;
}

}  // namespace xv::test
