// Mixer CPU per second of sound: 17 effect voices (every effect slot busy) and the streamed
// music refilled every 20 ms frame, mixed in SDL-sized callbacks of 1,024 frames; beside it
// the same voices added with SDL_MixAudioFormat, which a user would otherwise reach for.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/audio_mixer.h"

namespace {

using xv::platform::AudioMixer;
using xv::platform::kDefaultOutputRate;
using xv::platform::PcmFormat;
using xv::platform::SampleType;

// Each iteration produces one second of sound in callback-sized blocks, either through AudioMixer
// or by adding the voices with SDL. Voices, music and buffers are prepared before the timed loop,
// and play positions carry on from one iteration to the next, so loop ends fall at varying places.
// Both paths use the same voice count, block size and item count; change these together or the
// results can't be set side by side.
constexpr int kVoices = 17;
constexpr std::size_t kCallbackFrames = 1024;
constexpr std::size_t kSecondFrames = kDefaultOutputRate;

// Builds a rising sawtooth as raw 16-bit samples. Dividing the sample index by the channel count
// gives every channel of a frame the same value. With period 50 and amplitude 3000, frame 0 is
// -3000, frame 25 is 0 and frame 49 is 2880, after which it drops back.
std::vector<std::byte> Tone(std::size_t frames, int channels, int period, std::int16_t amplitude) {
  std::vector<std::int16_t> s(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>((static_cast<int>(i / static_cast<std::size_t>(channels)) % period) * 2 * amplitude / period - amplitude);
  std::vector<std::byte> bytes(s.size() * 2);
  std::memcpy(bytes.data(), s.data(), bytes.size());
  return bytes;
}

// Effects of 0.3 to 1.1 s at 22,050 Hz mono (converted once when loaded) and music at
// 22,050 Hz stereo, looped so every voice sounds for the whole second.
void MixOneSecond(benchmark::State& state, bool withMusic) {
  AudioMixer mixer;
  for (int v = 0; v < kVoices; ++v) {
    const auto id = mixer.AddSound({SampleType::S16, 1, 22050}, Tone(6615 + 1000 * static_cast<std::size_t>(v), 1, 50 + v, 3000));
    // The voices take turns at three levels, 0, -300 and -600, so the mix isn't made of full-level
    // voices alone.
    mixer.SetSoundVolume(id, v % 3 == 0 ? 0 : -300 * (v % 3));
    mixer.Play(id, true);
  }
  const PcmFormat musicFormat{SampleType::S16, 2, 22050};
  const std::vector<std::byte> music = Tone(22050 * 4, 2, 200, 6000);
  std::size_t musicAt = 0;
  if (withMusic) {
    mixer.OpenStream(musicFormat, 2000);
    mixer.SetStreamPlaying(true);
  }
  // Fills all the room the stream reports, in pieces that stop at the end of the music. With
  // musicAt at 352000 of 352800 bytes and room for 2000, it writes 800, wraps to 0 and writes
  // 1200.
  auto refill = [&] {
    std::size_t room = mixer.StreamRoom();
    while (room > 0) {
      const std::size_t n = std::min(room, music.size() - musicAt);
      mixer.WriteStream(std::span(music).subspan(musicAt, n));
      musicAt = (musicAt + n) % music.size();
      room -= n;
    }
  };
  std::vector<std::int16_t> out(kCallbackFrames * 2);
  for (auto _ : state) {
    std::size_t untilFrame = 0;
    for (std::size_t done = 0; done < kSecondFrames; done += kCallbackFrames) {
      if (withMusic && done >= untilFrame) {
        refill();
        // A fiftieth of the output rate is 20 ms of frames. The test is made only between
        // callbacks, so a refill waits for the first block that starts at or after this point.
        untilFrame = done + kDefaultOutputRate / 50;
      }
      mixer.Mix(out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["voices"] = static_cast<double>(mixer.VoiceCount());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSecondFrames));
}

void BM_MixerSecond(benchmark::State& state) { MixOneSecond(state, true); }
void BM_MixerSecondEffectsOnly(benchmark::State& state) { MixOneSecond(state, false); }

// The same 17 voices, already in the output format, summed by SDL_MixAudioFormat.
void BM_SdlMixAudioSecondEffectsOnly(benchmark::State& state) {
  std::vector<std::vector<std::int16_t>> voices;
  for (int v = 0; v < kVoices; ++v) {
    const auto bytes = Tone(2 * (6615 + 1000 * static_cast<std::size_t>(v)), 2, 50 + v, 3000);
    voices.emplace_back(bytes.size() / 2);
    std::memcpy(voices.back().data(), bytes.data(), bytes.size());
  }
  std::vector<std::size_t> at(kVoices, 0);
  std::vector<std::int16_t> out(kCallbackFrames * 2);
  for (auto _ : state) {
    for (std::size_t done = 0; done < kSecondFrames; done += kCallbackFrames) {
      // SDL_MixAudioFormat adds to what is already in the destination, so without clearing, each
      // block would pile onto the last.
      std::fill(out.begin(), out.end(), 0);
      for (int v = 0; v < kVoices; ++v) {
        std::size_t filled = 0;
        auto& voice = voices[static_cast<std::size_t>(v)];
        while (filled < out.size()) {
          // Positions count samples, not frames. Voice 0 holds 26460 samples: after 12 blocks of
          // 2048 it has 1884 left, so the 13th block takes those and then 164 from the start.
          const std::size_t n = std::min(out.size() - filled, voice.size() - at[static_cast<std::size_t>(v)]);
          // The length is in bytes, hence n * 2.
          SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data() + filled),
                             reinterpret_cast<const Uint8*>(voice.data() + at[static_cast<std::size_t>(v)]),
                             AUDIO_S16SYS, static_cast<Uint32>(n * 2), v % 3 == 0 ? SDL_MIX_MAXVOLUME : 90);
          filled += n;
          at[static_cast<std::size_t>(v)] = (at[static_cast<std::size_t>(v)] + n) % voice.size();
        }
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSecondFrames));
}

BENCHMARK(BM_MixerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerSecondEffectsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlMixAudioSecondEffectsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
