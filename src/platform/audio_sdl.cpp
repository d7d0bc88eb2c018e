#include "platform/audio_sdl.h"

#include <SDL.h>
#include <dlfcn.h>

#include <span>

namespace xv::platform {

namespace {

// alsa-lib prints every failed probe of a missing sound card to standard error (about ten lines
// while SDL looks for an output). Its error handler is silenced for as long as SDL probes; the
// one reason that matters comes back from Open. The library is reached by name, so nothing
// depends on ALSA being there.
class QuietAlsa {
 public:
  QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_ != nullptr) setHandler_(&Silent);
  }
  ~QuietAlsa() {
    if (setHandler_ != nullptr) setHandler_(nullptr);  // alsa-lib's own handler again
    if (library_ != nullptr) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Silent(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

SdlAudioDevice::SdlAudioDevice() : MixerAudioDevice(kDefaultOutputRate) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* whyNot) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  const QuietAlsa quiet;
  auto fail = [whyNot] {
    if (whyNot != nullptr) *whyNot = SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail();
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
  if (device->id_ == 0) return fail();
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
