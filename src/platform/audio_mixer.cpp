/*
 * Turns loaded sounds and one queued stream into blocks of 16-bit stereo. A sound is converted to
 * the output rate when loaded and kept under its id; playing it adds a voice that holds a shared
 * pointer to it and its own position. The stream is converted by SDL as it is written, and its
 * queue is measured in output frames. Mix sums voices and stream in 32 bits and clamps once at the
 * end. The device methods at the bottom forward to the mixer with the lock held, since the mixer
 * itself has none.
 */
#include "platform/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace xv::platform {
namespace {

SDL_AudioFormat SdlFormatOf(SampleType type) {
  switch (type) {
    case SampleType::U8: return AUDIO_U8;
    case SampleType::S16: return AUDIO_S16LSB;
    case SampleType::S32: return AUDIO_S32LSB;
    case SampleType::F32: return AUDIO_F32LSB;
  }
  return AUDIO_S16LSB;
}

// Null for a format outside the limits as well as when SDL fails. The limits are checked first, so
// the channel count (at most 8) fits the Uint8. Sources are little-endian, but the output is in
// the machine's own byte order because the mixer does arithmetic on it.
SDL_AudioStream* NewConverter(const PcmFormat& format, int outputRate) {
  if (!IsPlayableFormat(format)) return nullptr;
  return SDL_NewAudioStream(SdlFormatOf(format.type), static_cast<Uint8>(format.channels), format.rate,
                            AUDIO_S16SYS, kOutputChannels, outputRate);
}

std::size_t WholeFrames(std::size_t bytes, const PcmFormat& format) {
  const auto frame = static_cast<std::size_t>(format.FrameBytes());
  return bytes - bytes % frame;
}

// SDL takes at most an int's worth of bytes per call.
constexpr std::size_t kPutChunk = std::size_t{1} << 24;

// More than SDL's resampler holds back at any rate ratio the device accepts.
constexpr std::size_t kResamplerTailFrames = 4096;

// Feeds SDL in pieces of at most 16 MiB. An empty span succeeds without a call; after a failure
// the earlier pieces stay queued.
bool PutAll(SDL_AudioStream* stream, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), kPutChunk);
    if (SDL_AudioStreamPut(stream, bytes.data(), static_cast<int>(n)) != 0) return false;
    bytes = bytes.subspan(n);
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::int16_t>> ConvertToOutput(const PcmFormat& format,
                                                         std::span<const std::byte> samples, int outputRate) {
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(NewConverter(format, outputRate),
                                                                       SDL_FreeAudioStream);
  // Must come before WholeFrames: a format with 0 channels is refused here and would otherwise
  // divide by a frame size of 0.
  if (!stream) return std::nullopt;
  const std::size_t bytes = WholeFrames(samples.size(), format);
  if (!PutAll(stream.get(), samples.first(bytes))) return std::nullopt;
  // SDL's resampler keeps its last few hundred frames back even when flushed: silence behind
  // the sound pushes them out, and the result is cut to the sound's own length.
  const std::vector<std::byte> silence(kResamplerTailFrames * static_cast<std::size_t>(format.FrameBytes()),
                                       format.type == SampleType::U8 ? std::byte{0x80} : std::byte{0});
  if (!PutAll(stream.get(), silence) || SDL_AudioStreamFlush(stream.get()) != 0) return std::nullopt;
  // Whole source frames scaled to the output rate, rounded down: 2000 bytes of 16-bit mono at
  // 22050 are 1000 frames, which become 2000 frames (4000 samples) at 44100. The product is 64-bit
  // so long sounds do not overflow it.
  const std::uint64_t frames = bytes / static_cast<std::size_t>(format.FrameBytes()) *
                               static_cast<std::uint64_t>(outputRate) / static_cast<std::uint64_t>(format.rate);
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * kOutputChannels);
  std::size_t filled = 0;
  // Reads only up to the computed length, which leaves the silence added above in the converter.
  // If the converter runs out sooner, the result is shortened to the whole frames received.
  while (filled < out.size()) {
    const std::size_t want = std::min(out.size() - filled, kPutChunk / sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(stream.get(), out.data() + filled, static_cast<int>(want * sizeof(std::int16_t)));
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got) / sizeof(std::int16_t);
  }
  out.resize(filled - filled % kOutputChannels);
  return out;
}

// Ten to the power volume / 2000, scaled so that 32768 is unchanged sound: -2000 (20 dB down)
// gives 3277. Values above 0 do not amplify.
std::int32_t GainOfVolume(int volume) {
  if (volume >= kFullVolume) return 32768;
  if (volume <= kSilentVolume) return 0;
  return static_cast<std::int32_t>(std::lround(32768.0 * std::pow(10.0, volume / 2000.0)));
}

// The header holds the stream as a void pointer and so needs no SDL include; the type is restored
// here.
void AudioMixer::StreamDeleter::operator()(void* stream) const {
  SDL_FreeAudioStream(static_cast<SDL_AudioStream*>(stream));
}

// A rate of zero or less falls back to the default, because the stream's queue sums divide by it.
AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : kDefaultOutputRate) {}

AudioMixer::~AudioMixer() = default;

// Ids count up from 0 and skip those still in use after starting over, so kNoSound (-1) is not
// handed out.
SoundId AudioMixer::AddConverted(std::vector<std::int16_t> frames) {
  if (nextId_ == std::numeric_limits<SoundId>::max()) nextId_ = 0;
  while (sounds_.contains(nextId_)) ++nextId_;
  auto sound = std::make_shared<Sound>();
  sound->frames = std::move(frames);
  const SoundId id = nextId_++;
  sounds_.emplace(id, std::move(sound));
  return id;
}

SoundId AudioMixer::AddSound(const PcmFormat& format, std::span<const std::byte> samples) {
  auto frames = ConvertToOutput(format, samples, outputRate_);
  return frames ? AddConverted(std::move(*frames)) : kNoSound;
}

// The voices go first: each shares ownership of the samples and would play on after the map entry
// is erased.
void AudioMixer::RemoveSound(SoundId sound) {
  Stop(sound);
  sounds_.erase(sound);
}

void AudioMixer::SetSoundVolume(SoundId sound, int volume) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  // Voices share the sound's record, so the new gain reaches those still sounding too.
  it->second->gain = GainOfVolume(volume);
}

// A plain play adds a voice beside those already sounding, while a looped one first removes the
// sound's others. At 64 voices the front one, the oldest, makes way, whichever sound it belongs
// to.
void AudioMixer::Play(SoundId sound, bool looped) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  if (looped) Stop(sound);
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back(Voice{sound, it->second, 0, looped});
}

// Voices are erased, not paused, so the next Play starts from the first sample.
void AudioMixer::Stop(SoundId sound) {
  std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
}

void AudioMixer::StopAllVoices() { voices_.clear(); }

bool AudioMixer::IsPlaying(SoundId sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [sound](const Voice& v) { return v.sound == sound; });
}

// The old stream is closed before the new format is tried, so a refused format leaves no stream at
// all. A new stream starts stopped, but the stream volume set earlier still applies.
bool AudioMixer::OpenStream(const PcmFormat& format, std::uint32_t bufferMs) {
  CloseStream();
  SDL_AudioStream* stream = NewConverter(format, outputRate_);
  if (stream == nullptr) return false;
  stream_.reset(stream);
  streamFormat_ = format;
  streamBufferMs_ = bufferMs;
  return true;
}

void AudioMixer::CloseStream() {
  stream_.reset();
  streamPlaying_ = false;
}

std::uint32_t AudioMixer::StreamQueuedMs() const {
  if (!stream_) return 0;
  const int available = SDL_AudioStreamAvailable(static_cast<SDL_AudioStream*>(stream_.get()));
  const std::uint64_t frames = available > 0 ? static_cast<std::uint64_t>(available) / (2 * kOutputChannels) : 0;
  return static_cast<std::uint32_t>(frames * 1000 / static_cast<std::uint64_t>(outputRate_));
}

// The queue is counted in output frames of 4 bytes, and the free part is scaled back to the
// source's rate. With a 200 ms buffer at 44100 the capacity is 8820 frames; if 4410 are queued, a
// 22050 Hz 16-bit mono stream has room for 2205 frames, or 4410 bytes.
std::size_t AudioMixer::StreamRoom() const {
  if (!stream_) return 0;
  const int available = SDL_AudioStreamAvailable(static_cast<SDL_AudioStream*>(stream_.get()));
  const std::uint64_t queued = available > 0 ? static_cast<std::uint64_t>(available) / (2 * kOutputChannels) : 0;
  const std::uint64_t capacity = std::uint64_t{streamBufferMs_} * static_cast<std::uint64_t>(outputRate_) / 1000;
  if (queued >= capacity) return 0;
  const std::uint64_t sourceFrames =
      (capacity - queued) * static_cast<std::uint64_t>(streamFormat_.rate) / static_cast<std::uint64_t>(outputRate_);
  return static_cast<std::size_t>(sourceFrames) * static_cast<std::size_t>(streamFormat_.FrameBytes());
}

// The room is not checked here, so a caller that ignores StreamRoom queues beyond the buffer. A
// cut-off last frame is dropped, not joined to the next write.
void AudioMixer::WriteStream(std::span<const std::byte> bytes) {
  if (!stream_) return;
  PutAll(static_cast<SDL_AudioStream*>(stream_.get()), bytes.first(WholeFrames(bytes.size(), streamFormat_)));
}

void AudioMixer::MixVoice(Voice& voice, std::int32_t* acc, std::size_t samples) const {
  const std::vector<std::int16_t>& data = voice.data->frames;
  const std::int32_t gain = voice.data->gain;
  std::size_t done = 0;
  // The empty check matters for looped voices: with no samples the position would be reset forever
  // and the loop would not end.
  while (done < samples && !data.empty()) {
    if (voice.position >= data.size()) {
      if (!voice.looped) break;
      voice.position = 0;
    }
    const std::size_t n = std::min(samples - done, data.size() - voice.position);
    const std::int16_t* src = data.data() + voice.position;
    std::int32_t* dst = acc + done;
    // Full volume skips the multiplication. Otherwise the gain is a fraction of 32768: sample 1000
    // at gain 16384 adds 500. The product stays within 32 bits because the gain is at most 32768.
    if (gain == 32768) {
      for (std::size_t i = 0; i < n; ++i) dst[i] += src[i];
    } else {
      for (std::size_t i = 0; i < n; ++i) dst[i] += (src[i] * gain) >> 15;
    }
    voice.position += n;
    done += n;
  }
}

// When fewer samples are queued than asked for, the rest of the block gets no stream sound and the
// stream still counts as playing, so later writes are heard without another start.
void AudioMixer::MixStream(std::int32_t* acc, std::size_t samples) {
  if (!stream_ || !streamPlaying_) return;
  streamChunk_.resize(samples);
  const int got = SDL_AudioStreamGet(static_cast<SDL_AudioStream*>(stream_.get()), streamChunk_.data(),
                                     static_cast<int>(samples * sizeof(std::int16_t)));
  if (got <= 0) return;
  const std::size_t n = static_cast<std::size_t>(got) / sizeof(std::int16_t);
  const std::int32_t gain = streamGain_;
  for (std::size_t i = 0; i < n; ++i) acc[i] += (streamChunk_[i] * gain) >> 15;
}

// Clamping waits until everything is summed, so loud voices of opposite sign can cancel first; 65
// full-scale sources are far from overflowing 32 bits.
void AudioMixer::Mix(std::span<std::int16_t> out) {
  const std::size_t samples = out.size();
  acc_.assign(samples, 0);
  for (Voice& voice : voices_) MixVoice(voice, acc_.data(), samples);
  // Voices that reached their end in this block go now, so IsPlaying turns false without waiting
  // for another block. Empty sounds go even when looped.
  std::erase_if(voices_, [](const Voice& v) {
    return v.data->frames.empty() || (!v.looped && v.position >= v.data->frames.size());
  });
  MixStream(acc_.data(), samples);
  for (std::size_t i = 0; i < samples; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(acc_[i], -32768, 32767));
}

}  // namespace xv::platform

namespace xv::platform {

// Holds the device's lock for one scope, so early returns release it too. Lock and Unlock are
// virtual and do nothing unless a derived device overrides them.
class MixerAudioDevice::Guard {
 public:
  explicit Guard(const MixerAudioDevice& device) : device_(device) { device_.Lock(); }
  ~Guard() { device_.Unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  const MixerAudioDevice& device_;
};

SoundId MixerAudioDevice::LoadSound(std::string_view, const PcmFormat& format,
                                    std::span<const std::byte> samples) {
  // Converting takes a while; only adding the result holds the mixer.
  auto frames = ConvertToOutput(format, samples, mixer_.OutputRate());
  if (!frames) return kNoSound;
  Guard guard(*this);
  return mixer_.AddConverted(std::move(*frames));
}

void MixerAudioDevice::FreeSound(SoundId sound) {
  Guard guard(*this);
  mixer_.RemoveSound(sound);
}

void MixerAudioDevice::SetSoundVolume(SoundId sound, int volume) {
  Guard guard(*this);
  mixer_.SetSoundVolume(sound, volume);
}

void MixerAudioDevice::PlaySound(SoundId sound, bool looped) {
  Guard guard(*this);
  mixer_.Play(sound, looped);
}

void MixerAudioDevice::StopSound(SoundId sound) {
  Guard guard(*this);
  mixer_.Stop(sound);
}

bool MixerAudioDevice::SoundPlaying(SoundId sound) const {
  Guard guard(*this);
  return mixer_.IsPlaying(sound);
}

bool MixerAudioDevice::OpenStream(const PcmFormat& format, std::uint32_t bufferMs) {
  Guard guard(*this);
  return mixer_.OpenStream(format, bufferMs);
}

void MixerAudioDevice::CloseStream() {
  Guard guard(*this);
  mixer_.CloseStream();
}

std::size_t MixerAudioDevice::StreamRoom() const {
  Guard guard(*this);
  return mixer_.StreamRoom();
}

void MixerAudioDevice::WriteStream(std::span<const std::byte> bytes) {
  Guard guard(*this);
  mixer_.WriteStream(bytes);
}

// Without an open stream this leaves the stream stopped, so one opened later does not start by
// itself.
void MixerAudioDevice::PlayStream() {
  Guard guard(*this);
  mixer_.SetStreamPlaying(mixer_.HasStream());
}

// The queued sound is kept, and PlayStream goes on from there; CloseStream is what discards it.
void MixerAudioDevice::StopStream() {
  Guard guard(*this);
  mixer_.SetStreamPlaying(false);
}

void MixerAudioDevice::SetStreamVolume(int volume) {
  Guard guard(*this);
  mixer_.SetStreamVolume(volume);
}

bool MixerAudioDevice::StreamPlaying() const {
  Guard guard(*this);
  return mixer_.StreamPlaying();
}

}  // namespace xv::platform
