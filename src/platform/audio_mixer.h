// Our mixer: sounds converted once to 16-bit stereo, voices that play them (overlapping,
// looping), and one streamed channel converted as it is queued. Not locked: its device does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace xv::platform {

// Voices beyond this many are dropped oldest first, so a flood of plays cannot stall the mix.
inline constexpr std::size_t kMaxVoices = 64;

// Samples as 16-bit stereo at `outputRate`, converted by SDL; nothing when SDL cannot.
std::optional<std::vector<std::int16_t>> ConvertToOutput(const PcmFormat& format,
                                                         std::span<const std::byte> samples, int outputRate);

// 2^(volume / 2000) in 1/32768 steps; clamped to silence and full volume.
std::int32_t GainOfVolume(int volume);

class AudioMixer {
 public:
  explicit AudioMixer(int outputRate = kDefaultOutputRate);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int OutputRate() const { return outputRate_; }

  // A sound already in the output format (interleaved stereo frames).
  SoundId AddConverted(std::vector<std::int16_t> frames);
  SoundId AddSound(const PcmFormat& format, std::span<const std::byte> samples);
  void RemoveSound(SoundId sound);
  void SetSoundVolume(SoundId sound, int volume);
  void Play(SoundId sound, bool looped);
  void Stop(SoundId sound);
  void StopAllVoices();
  bool IsPlaying(SoundId sound) const;
  std::size_t VoiceCount() const { return voices_.size(); }
  std::size_t SoundCount() const { return sounds_.size(); }

  bool OpenStream(const PcmFormat& format, std::uint32_t bufferMs);
  void CloseStream();
  bool HasStream() const { return stream_ != nullptr; }
  std::size_t StreamRoom() const;
  void WriteStream(std::span<const std::byte> bytes);
  void SetStreamPlaying(bool playing) { streamPlaying_ = playing; }
  bool StreamPlaying() const { return streamPlaying_; }
  void SetStreamVolume(int volume) { streamGain_ = GainOfVolume(volume); }
  // Milliseconds of converted stream sound waiting to be mixed.
  std::uint32_t StreamQueuedMs() const;

  // Adds every voice and the stream into `out` (interleaved stereo, `frames` frames),
  // overwriting it; finished voices end.
  void Mix(std::span<std::int16_t> out);

 private:
  struct Sound {
    std::vector<std::int16_t> frames;  // interleaved stereo
    std::int32_t gain = 32768;
  };
  struct Voice {
    SoundId sound = kNoSound;
    std::shared_ptr<const Sound> data;
    std::size_t position = 0;  // in samples (two per frame)
    bool looped = false;
  };
  struct StreamDeleter {
    void operator()(void* stream) const;
  };

  void MixVoice(Voice& voice, std::int32_t* acc, std::size_t samples) const;
  void MixStream(std::int32_t* acc, std::size_t samples);

  int outputRate_;
  SoundId nextId_ = 0;
  std::unordered_map<SoundId, std::shared_ptr<Sound>> sounds_;
  std::vector<Voice> voices_;
  std::unique_ptr<void, StreamDeleter> stream_;  // SDL_AudioStream
  PcmFormat streamFormat_;
  std::uint32_t streamBufferMs_ = 0;
  bool streamPlaying_ = false;
  std::int32_t streamGain_ = 32768;
  std::vector<std::int32_t> acc_;
  std::vector<std::int16_t> streamChunk_;
};

// A device whose sound is made by one AudioMixer; the SDL device locks it against its audio
// thread, the null device needs no lock.
class MixerAudioDevice : public AudioDevice {
 public:
  explicit MixerAudioDevice(int outputRate) : mixer_(outputRate) {}

  SoundId LoadSound(std::string_view label, const PcmFormat& format,
                    std::span<const std::byte> samples) override;
  void FreeSound(SoundId sound) override;
  void SetSoundVolume(SoundId sound, int volume) override;
  void PlaySound(SoundId sound, bool looped) override;
  void StopSound(SoundId sound) override;
  bool SoundPlaying(SoundId sound) const override;
  bool OpenStream(const PcmFormat& format, std::uint32_t bufferMs) override;
  void CloseStream() override;
  std::size_t StreamRoom() const override;
  void WriteStream(std::span<const std::byte> bytes) override;
  void PlayStream() override;
  void StopStream() override;
  void SetStreamVolume(int volume) override;
  bool StreamPlaying() const override;

 protected:
  virtual void Lock() const {}
  virtual void Unlock() const {}
  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

 private:
  class Guard;
  AudioMixer mixer_;
};

}  // namespace xv::platform
