#include "platform/audio_sdl.h"

#include <SDL.h>

#include <cstdio>
#include <span>

namespace xv::platform {

SdlAudioDevice::SdlAudioDevice() : MixerAudioDevice(kDefaultOutputRate) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return nullptr;
  }
  device->subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kDefaultOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Fill;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format
  // stays fixed.
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->id_ == 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
}

void SdlAudioDevice::Lock() const { SDL_LockAudioDevice(id_); }

void SdlAudioDevice::Unlock() const { SDL_UnlockAudioDevice(id_); }

void SdlAudioDevice::Fill(void* device, std::uint8_t* stream, int length) {
  // SDL holds the device's lock while it asks for sound.
  auto* self = static_cast<SdlAudioDevice*>(device);
  const auto samples = static_cast<std::size_t>(length > 0 ? length : 0) / sizeof(std::int16_t);
  self->mixer().Mix(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream), samples));
}

}  // namespace xv::platform
