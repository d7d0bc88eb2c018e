// The sound device on SDL2: SDL's default output as 16-bit stereo, filled by our mixer from
// SDL's audio thread; every call from the game takes the device's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio_mixer.h"

namespace xv::platform {

class SdlAudioDevice : public MixerAudioDevice {
 public:
  // Starts SDL's audio for as long as the device lives; nothing when no output can be opened,
  // with SDL's reason in `whyNot` when given. The probing prints nothing.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* whyNot = nullptr);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

 protected:
  void Lock() const override;
  void Unlock() const override;

 private:
  SdlAudioDevice();
  static void Fill(void* device, std::uint8_t* stream, int length);

  std::uint32_t id_ = 0;  // SDL_AudioDeviceID
  bool subsystem_ = false;
};

}  // namespace xv::platform
