// The sound device without a sound card: mixes only when a test asks it to and records every
// call, so tests can see which sounds were played, stopped and streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio_mixer.h"

namespace xv::platform {

enum class AudioCall : std::uint8_t {
  LoadSound, FreeSound, PlaySound, StopSound, OpenStream, CloseStream, WriteStream, PlayStream, StopStream
};

struct AudioRecord {
  AudioCall call = AudioCall::LoadSound;
  std::string label;       // the sound's label (sound calls)
  SoundId sound = kNoSound;
  bool looped = false;     // PlaySound
  bool accepted = true;    // LoadSound, OpenStream: whether the format could be played
  std::size_t bytes = 0;   // WriteStream; LoadSound: bytes given
  PcmFormat format;        // LoadSound, OpenStream
};

class NullAudioDevice : public MixerAudioDevice {
 public:
  explicit NullAudioDevice(int outputRate = kDefaultOutputRate) : MixerAudioDevice(outputRate) {}

  SoundId LoadSound(std::string_view label, const PcmFormat& format,
                    std::span<const std::byte> samples) override;
  void FreeSound(SoundId sound) override;
  void PlaySound(SoundId sound, bool looped) override;
  void StopSound(SoundId sound) override;
  bool OpenStream(const PcmFormat& format, std::uint32_t bufferMs) override;
  void CloseStream() override;
  void WriteStream(std::span<const std::byte> bytes) override;
  void PlayStream() override;
  void StopStream() override;

  const std::vector<AudioRecord>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // Labels of the sounds played, in order.
  std::vector<std::string> Played() const;
  std::size_t Count(AudioCall call) const;
  std::size_t StreamBytesWritten() const { return streamBytes_; }
  // Lets `frames` frames of time pass as a sound card would: returns what it would have heard.
  std::vector<std::int16_t> Render(std::size_t frames);
  const AudioMixer& Mixer() const { return mixer(); }

 private:
  std::string LabelOf(SoundId sound) const;
  void Record(AudioRecord record) { records_.push_back(std::move(record)); }

  std::vector<AudioRecord> records_;
  std::unordered_map<SoundId, std::string> labels_;
  std::size_t streamBytes_ = 0;
};

}  // namespace xv::platform
