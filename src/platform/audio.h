// The sound device: loaded sounds played as overlapping voices, and one streamed channel fed
// by the game a little ahead of what is heard. SDL2 plays it; the null device records it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace xv::platform {

// Sample layouts a wave file may carry that the device converts: unsigned 8-bit, signed 16-
// and 32-bit and 32-bit float, little-endian, interleaved.
enum class SampleType : std::uint8_t { U8, S16, S32, F32 };

struct PcmFormat {
  SampleType type = SampleType::S16;
  int channels = 2;
  int rate = 44100;

  int SampleBytes() const;
  int FrameBytes() const { return SampleBytes() * channels; }
  bool operator==(const PcmFormat&) const = default;
};

// The channel counts and rates the device takes; a format outside them is refused.
inline constexpr int kMaxPcmChannels = 8;
inline constexpr int kMinPcmRate = 1000;
inline constexpr int kMaxPcmRate = 384000;
bool IsPlayableFormat(const PcmFormat& format);

// What the mixer produces: signed 16-bit stereo at the device's rate.
inline constexpr int kOutputChannels = 2;
inline constexpr int kDefaultOutputRate = 44100;

using SoundId = std::int32_t;
inline constexpr SoundId kNoSound = -1;

// Volumes are attenuations in hundredths of a decibel, as DirectSound takes them:
// 0 is full volume, -10000 silence.
inline constexpr int kFullVolume = 0;
inline constexpr int kSilentVolume = -10000;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Converts the samples (whole frames; a trailing partial frame is left out) to the output
  // format once. kNoSound when the format cannot be played. `label` names it in records.
  virtual SoundId LoadSound(std::string_view label, const PcmFormat& format,
                            std::span<const std::byte> samples) = 0;
  // Stops its voices first. Unknown ids are ignored, here and below.
  virtual void FreeSound(SoundId sound) = 0;
  virtual void SetSoundVolume(SoundId sound, int volume) = 0;
  // Starts the sound without waiting. A sound that is still playing is started again on a
  // further voice, so plays overlap; a looped play replaces the sound's voices and starts
  // from the beginning.
  virtual void PlaySound(SoundId sound, bool looped) = 0;
  virtual void StopSound(SoundId sound) = 0;
  virtual bool SoundPlaying(SoundId sound) const = 0;

  // The streamed channel. Opening it drops what was queued; false (and no stream) when the
  // format cannot be played.
  virtual bool OpenStream(const PcmFormat& format, std::uint32_t bufferMs) = 0;
  virtual void CloseStream() = 0;
  // Bytes of the stream's own format that fit before `bufferMs` of sound is queued, in whole
  // frames; 0 without a stream.
  virtual std::size_t StreamRoom() const = 0;
  // Queues samples in the stream's format (whole frames are kept; a partial one is dropped).
  virtual void WriteStream(std::span<const std::byte> bytes) = 0;
  virtual void PlayStream() = 0;
  virtual void StopStream() = 0;
  virtual void SetStreamVolume(int volume) = 0;
  virtual bool StreamPlaying() const = 0;
};

// The device of the backend: SDL's default output, or the null device. Nothing (no sound for
// the run) when SDL cannot open an output; the reason then goes to `whyNot` when given.
std::unique_ptr<AudioDevice> OpenAudioDevice(Backend backend, std::string* whyNot = nullptr);
std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* whyNot = nullptr);  // ChosenBackend()

}  // namespace xv::platform
