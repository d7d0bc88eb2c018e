/*
 * Sizes and checks PCM formats and picks the device for a backend: the null device is simply
 * built, while the SDL one is opened and reports through whyNot.
 */
#include "platform/audio.h"

#include "platform/audio_null.h"
#include "platform/audio_sdl.h"

namespace xv::platform {

// One channel's sample; S16 stereo gives frames of 2 * 2 = 4 bytes.
int PcmFormat::SampleBytes() const {
  switch (type) {
    case SampleType::U8: return 1;
    case SampleType::S16: return 2;
    case SampleType::S32:
    case SampleType::F32: return 4;
  }
  return 2;
}

bool IsPlayableFormat(const PcmFormat& format) {
  return format.channels >= 1 && format.channels <= kMaxPcmChannels && format.rate >= kMinPcmRate &&
         format.rate <= kMaxPcmRate;
}

std::unique_ptr<AudioDevice> OpenAudioDevice(Backend backend, std::string* whyNot) {
  if (backend == Backend::Null) return std::make_unique<NullAudioDevice>();
  return SdlAudioDevice::Open(whyNot);
}

std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* whyNot) {
  return OpenAudioDevice(ChosenBackend(), whyNot);
}

}  // namespace xv::platform
