/*
 * Keeps a list of the calls made on a device that has no output, and passes them on to the shared
 * mixer so that playing states and samples come out as they would be mixed. Labels are remembered
 * by sound id at loading and copied into each record, so records stay readable after a sound is
 * freed. Time moves only through Render. Volume changes are applied but not recorded.
 */
#include "platform/audio_null.h"

#include <algorithm>

namespace xv::platform {

std::string NullAudioDevice::LabelOf(SoundId sound) const {
  auto it = labels_.find(sound);
  return it == labels_.end() ? std::string() : it->second;
}

// The mixer goes first because the record needs the id. A refused sound is recorded too, with
// accepted false, but gets no label entry.
SoundId NullAudioDevice::LoadSound(std::string_view label, const PcmFormat& format,
                                   std::span<const std::byte> samples) {
  const SoundId id = MixerAudioDevice::LoadSound(label, format, samples);
  if (id != kNoSound) labels_[id] = std::string(label);
  Record({.call = AudioCall::LoadSound, .label = std::string(label), .sound = id,
          .accepted = id != kNoSound, .bytes = samples.size(), .format = format});
  return id;
}

// The record is made before the label is erased, or it would lose its name.
void NullAudioDevice::FreeSound(SoundId sound) {
  Record({.call = AudioCall::FreeSound, .label = LabelOf(sound), .sound = sound});
  labels_.erase(sound);
  MixerAudioDevice::FreeSound(sound);
}

void NullAudioDevice::PlaySound(SoundId sound, bool looped) {
  Record({.call = AudioCall::PlaySound, .label = LabelOf(sound), .sound = sound, .looped = looped});
  MixerAudioDevice::PlaySound(sound, looped);
}

void NullAudioDevice::StopSound(SoundId sound) {
  Record({.call = AudioCall::StopSound, .label = LabelOf(sound), .sound = sound});
  MixerAudioDevice::StopSound(sound);
}

bool NullAudioDevice::OpenStream(const PcmFormat& format, std::uint32_t bufferMs) {
  const bool opened = MixerAudioDevice::OpenStream(format, bufferMs);
  Record({.call = AudioCall::OpenStream, .accepted = opened, .format = format});
  return opened;
}

void NullAudioDevice::CloseStream() {
  Record({.call = AudioCall::CloseStream});
  MixerAudioDevice::CloseStream();
}

// Counts the bytes as given, including a partial last frame or a write without a stream, which the
// mixer drops.
void NullAudioDevice::WriteStream(std::span<const std::byte> bytes) {
  Record({.call = AudioCall::WriteStream, .bytes = bytes.size()});
  streamBytes_ += bytes.size();
  MixerAudioDevice::WriteStream(bytes);
}

void NullAudioDevice::PlayStream() {
  Record({.call = AudioCall::PlayStream});
  MixerAudioDevice::PlayStream();
}

void NullAudioDevice::StopStream() {
  Record({.call = AudioCall::StopStream});
  MixerAudioDevice::StopStream();
}

std::vector<std::string> NullAudioDevice::Played() const {
  std::vector<std::string> labels;
  for (const AudioRecord& r : records_)
    if (r.call == AudioCall::PlaySound) labels.push_back(r.label);
  return labels;
}

std::size_t NullAudioDevice::Count(AudioCall call) const {
  return static_cast<std::size_t>(
      std::count_if(records_.begin(), records_.end(), [call](const AudioRecord& r) { return r.call == call; }));
}

// Advances voices and stream by the given frames: 441 frames return 882 samples, 10 ms at 44100. A
// sound keeps reporting that it plays until enough has been rendered.
std::vector<std::int16_t> NullAudioDevice::Render(std::size_t frames) {
  std::vector<std::int16_t> out(frames * kOutputChannels);
  mixer().Mix(out);
  return out;
}

}  // namespace xv::platform
