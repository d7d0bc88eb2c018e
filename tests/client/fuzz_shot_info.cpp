// Arbitrary bytes as the records a screenshot's side file is written from (names of characters,
// NPCs and fighters come from the server): the file is always whole or, outside the map and
// battle scenes, empty; nothing may read or write past it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/shot_info.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_shot_info) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const auto take = [&in](std::size_t n) {
    const std::string_view part = in.substr(0, n < in.size() ? n : in.size());
    in.remove_prefix(part.size());
    return part;
  };
  const auto byte = [&take] {
    const std::string_view b = take(1);
    return b.empty() ? 0 : static_cast<int>(static_cast<std::uint8_t>(b[0]));
  };
  xv::ShotInfo info;
  info.r = byte() % 30;
  info.mode = byte() % 3;
  info.branch = xv::ChooseShotBranch(byte() % 4, info.mode);
  info.simplified = (byte() & 1) != 0;
  info.timeText = xv::Bytes(take(static_cast<std::size_t>(byte())));
  info.own.name = xv::Bytes(take(static_cast<std::size_t>(byte())));
  while (!in.empty()) {
    xv::ShotRecord record;
    record.id = byte() << 16 | byte();
    record.x = byte() - 128;
    record.y = byte() * 3;
    record.name = xv::Bytes(take(static_cast<std::size_t>(byte() % 40)));
    info.others.push_back(record);
  }
  const xv::Bytes file = xv::BuildShotInfo(info);
  if (!file.empty() && file.size() != xv::kShotInfoBytes) std::abort();
  if (file.empty() && info.branch != xv::ShotBranch::Empty) std::abort();
  return 0;
}
