// Wave entries from arbitrary bytes: parsing either refuses the entry or finds chunks that lie
// inside it, and a playable format always describes whole frames of those bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/qe_wave_stream.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_wave_entry) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  try {
    const xv::WaveLayout wave = xv::ParseWaveChunks(entry);
    if (wave.dataStart >= 0 &&
        (wave.dataSize < 0 || static_cast<std::size_t>(wave.dataStart) + static_cast<std::size_t>(wave.dataSize) > size))
      std::abort();
    if (auto format = xv::PcmFormatOf(wave)) {
      if (format->FrameBytes() <= 0 || !xv::platform::IsPlayableFormat(*format)) std::abort();
    }
  } catch (const xv::WaveStreamError&) {
  }
  return 0;
}
