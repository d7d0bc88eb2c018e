/*
 * Checks how PCM sounds are mixed into interleaved 16-bit stereo, and the devices built on that. A
 * sound is added once and each play starts a voice that reads it from the beginning; every Mix
 * call moves the voices on and drops those that have ended. A single stream is queued beside them
 * and drained only while it plays. The null device mixes when asked to render, so its results are
 * exact, whereas the SDL device is driven by its own thread and has to be waited for. The SDL
 * tests also change the process's environment.
 */
#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_null.h"
#include "platform/audio_sdl.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace xv::platform {
namespace {

// Same layout and rate as the output, so samples pass through unconverted and can be compared
// exactly. One frame is 4 bytes: two channels of 2 bytes.
constexpr PcmFormat kStereo16{SampleType::S16, 2, kDefaultOutputRate};

// `frames` stereo frames of one constant value, as raw bytes.
std::vector<std::byte> Constant(std::int16_t value, std::size_t frames) {
  // Two samples for each frame, left and right.
  std::vector<std::int16_t> samples(frames * 2, value);
  std::vector<std::byte> bytes(samples.size() * 2);
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

// The buffer starts at 12345 rather than 0, so a sample that Mix fails to write cannot pass for
// silence.
std::vector<std::int16_t> MixFrames(AudioMixer& mixer, std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2, 12345);
  mixer.Mix(out);
  return out;
}

TEST(AudioMixer, OverlappingPlaysAddUpAndEndWithTheirSound) {
  AudioMixer mixer;
  const SoundId id = mixer.AddSound(kStereo16, Constant(1000, 100));
  ASSERT_NE(id, kNoSound);
  mixer.Play(id, false);
  auto out = MixFrames(mixer, 40);
  EXPECT_EQ(out[0], 1000);
  mixer.Play(id, false);  // the first voice is 40 frames in, the second starts now
  EXPECT_EQ(mixer.VoiceCount(), 2u);
  out = MixFrames(mixer, 80);
  // Samples are interleaved: index 2 * n is the left channel of frame n and 2 * n + 1 the right.
  // Both voices sound here, 1000 + 1000.
  EXPECT_EQ(out[0], 2000);
  // The first voice had 60 of its 100 frames left, so frame 59 is its last and frame 60 holds the
  // second voice alone.
  EXPECT_EQ(out[2 * 59], 2000);
  EXPECT_EQ(out[2 * 60], 1000);  // the first voice has ended
  EXPECT_EQ(out[2 * 79 + 1], 1000);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  // The second voice has played 80 frames, so 20 are left: frame 19 still sounds and frame 20 is
  // silent.
  out = MixFrames(mixer, 30);
  EXPECT_EQ(out[2 * 19], 1000);
  EXPECT_EQ(out[2 * 20], 0);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixer, LoopedPlayRestartsInsteadOfOverlapping) {
  AudioMixer mixer;
  const SoundId id = mixer.AddSound(kStereo16, Constant(500, 30));
  mixer.Play(id, true);
  auto out = MixFrames(mixer, 100);  // wraps around three times
  EXPECT_EQ(out[2 * 99], 500);
  mixer.Play(id, true);
  // A second looped play leaves one voice, where a plain play would have added another.
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  EXPECT_TRUE(mixer.IsPlaying(id));
  mixer.Stop(id);
  EXPECT_FALSE(mixer.IsPlaying(id));
  EXPECT_EQ(MixFrames(mixer, 4)[0], 0);
}

TEST(AudioMixer, LoudVoicesClampInsteadOfWrapping) {
  AudioMixer mixer;
  const SoundId up = mixer.AddSound(kStereo16, Constant(30000, 10));
  const SoundId down = mixer.AddSound(kStereo16, Constant(-30000, 10));
  mixer.Play(up, false);
  mixer.Play(up, false);
  auto out = MixFrames(mixer, 1);
  // The sum is 60000. Cut to 16 bits it would turn into -5536, a loud crack; clamping holds it at
  // the highest sample value.
  EXPECT_EQ(out[0], 32767);
  // The two loud voices still have frames left and would cancel the negative ones out to 0.
  mixer.StopAllVoices();
  mixer.Play(down, false);
  mixer.Play(down, false);
  out = MixFrames(mixer, 1);
  EXPECT_EQ(out[0], -32768);
}

TEST(AudioMixer, VolumeIsAnAttenuationInHundredthsOfADecibel) {
  // A gain of 32768 is full volume. Positive volumes are held there, since a volume can only make
  // a sound quieter.
  EXPECT_EQ(GainOfVolume(0), 32768);
  EXPECT_EQ(GainOfVolume(100), 32768);
  EXPECT_EQ(GainOfVolume(-10000), 0);
  // -602 is -6.02 dB, and 10^(-6.02/20) is very nearly one half: 16384 of 32768.
  EXPECT_NEAR(GainOfVolume(-602), 16384, 20);
  AudioMixer mixer;
  const SoundId id = mixer.AddSound(kStereo16, Constant(1000, 10));
  mixer.SetSoundVolume(id, -602);
  mixer.Play(id, false);
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 500, 2);
}

TEST(AudioMixer, ConvertsOtherFormatsThroughSdl) {
  // 8-bit unsigned mono at half the rate: 128 is silence, 255 nearly full scale.
  std::vector<std::byte> u8(1000, std::byte{255});
  auto converted = ConvertToOutput({SampleType::U8, 1, kDefaultOutputRate / 2}, u8, kDefaultOutputRate);
  ASSERT_TRUE(converted.has_value());
  // 1000 mono frames at half the rate become 2000 frames, and two channels make 4000 samples.
  EXPECT_EQ(converted->size(), 4000u);  // twice the frames, two channels, none lost at the end
  // 255 lies 127 steps above silence, and 127 * 256 = 32512. The middle and a place near the end
  // are checked because a resampler can fade at the edges.
  EXPECT_GT((*converted)[converted->size() / 2], 30000);
  EXPECT_GT((*converted)[converted->size() - 40], 30000);
  EXPECT_EQ(converted->size() % 2, 0u);

  std::vector<float> floats(200, -0.5f);
  std::vector<std::byte> f32(floats.size() * 4);
  std::memcpy(f32.data(), floats.data(), f32.size());
  converted = ConvertToOutput({SampleType::F32, 2, kDefaultOutputRate}, f32, kDefaultOutputRate);
  ASSERT_TRUE(converted.has_value());
  // 200 floats are 100 stereo frames already at the output rate, so the count stays the same. -0.5
  // of full scale is -16384.
  EXPECT_EQ(converted->size(), 200u);
  EXPECT_NEAR((*converted)[0], -16384, 2);
}

TEST(AudioMixer, RefusesFormatsItCannotPlay) {
  AudioMixer mixer;
  const std::vector<std::byte> bytes(64);
  // No channels, too many channels, and rates that are zero, too low or too high. Sounds and
  // streams must refuse the same formats.
  for (PcmFormat bad : {PcmFormat{SampleType::S16, 0, 44100}, PcmFormat{SampleType::S16, 9, 44100},
                        PcmFormat{SampleType::S16, 2, 0}, PcmFormat{SampleType::S16, 2, 999},
                        PcmFormat{SampleType::S16, 2, 400000}}) {
    EXPECT_EQ(mixer.AddSound(bad, bytes), kNoSound);
    EXPECT_FALSE(mixer.OpenStream(bad, 2000));
  }
  EXPECT_EQ(mixer.SoundCount(), 0u);
  // A partial frame at the end is left out.
  const SoundId id = mixer.AddSound(kStereo16, std::vector<std::byte>(4 * 10 + 3));
  mixer.Play(id, false);
  // 43 bytes hold 10 whole frames and 3 stray bytes. Ten mixed frames must therefore end the
  // voice.
  MixFrames(mixer, 10);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixer, TooManyVoicesDropTheOldest) {
  AudioMixer mixer;
  const SoundId id = mixer.AddSound(kStereo16, Constant(1, 1000));
  // Nothing is mixed in between, so no voice ends by itself and the limit alone keeps the count
  // down.
  for (std::size_t i = 0; i < kMaxVoices + 10; ++i) mixer.Play(id, false);
  EXPECT_EQ(mixer.VoiceCount(), kMaxVoices);
}

TEST(AudioMixer, StreamFillsToItsBufferAndDrainsOnlyWhilePlaying) {
  AudioMixer mixer;
  EXPECT_EQ(mixer.StreamRoom(), 0u);  // no stream yet
  const PcmFormat mono{SampleType::S16, 1, 22050};
  ASSERT_TRUE(mixer.OpenStream(mono, 2000));
  EXPECT_EQ(mixer.StreamRoom(), 22050u * 2 * 2);  // two seconds of 2-byte frames

  std::vector<std::byte> second(22050 * 2);
  // Only the high byte of each little-endian sample is set: 0x1000 is 4096.
  for (std::size_t i = 0; i < second.size(); i += 2) second[i + 1] = std::byte{0x10};  // 4096
  mixer.WriteStream(second);
  // The resampler holds a few milliseconds back until more follows.
  EXPECT_NEAR(static_cast<double>(mixer.StreamQueuedMs()), 1000.0, 40.0);
  // Room is counted in bytes of the source format: half of the 88200 is free. The tolerance of
  // 4000 bytes is about 90 ms.
  EXPECT_NEAR(static_cast<double>(mixer.StreamRoom()), 22050.0 * 2, 4000.0);

  auto out = MixFrames(mixer, 441);
  EXPECT_EQ(out[400], 0);  // not playing: silent and nothing consumed
  EXPECT_NEAR(static_cast<double>(mixer.StreamQueuedMs()), 1000.0, 40.0);

  mixer.SetStreamPlaying(true);
  mixer.SetStreamVolume(0);
  out = MixFrames(mixer, 4410);
  // Read well into the block, where the resampler has settled on the constant value.
  EXPECT_NEAR(out[4000], 4096, 64);
  // 4410 output frames take about 100 ms off the queue.
  EXPECT_NEAR(static_cast<double>(mixer.StreamQueuedMs()), 900.0, 40.0);

  // Opening again drops what was queued.
  ASSERT_TRUE(mixer.OpenStream(mono, 2000));
  // Opening again also stops the playing, so SetStreamPlaying must be called anew.
  EXPECT_EQ(mixer.StreamQueuedMs(), 0u);
  EXPECT_FALSE(mixer.StreamPlaying());
}

TEST(NullAudioDevice, RecordsCallsAndMixesOnlyWhenAsked) {
  NullAudioDevice device;
  const SoundId id = device.LoadSound("SG01", kStereo16, Constant(100, 10));
  EXPECT_EQ(device.LoadSound("BAD", {SampleType::S16, 0, 44100}, Constant(1, 1)), kNoSound);
  device.PlaySound(id, false);
  device.PlaySound(id, false);
  EXPECT_TRUE(device.SoundPlaying(id));
  // Two voices of 100 each.
  EXPECT_EQ(device.Render(1)[0], 200);
  device.StopSound(id);
  EXPECT_FALSE(device.SoundPlaying(id));
  EXPECT_EQ(device.Played(), (std::vector<std::string>{"SG01", "SG01"}));
  EXPECT_EQ(device.Count(AudioCall::LoadSound), 2u);
  // A refused load is recorded as well and counts among the two, marked as not accepted.
  EXPECT_FALSE(device.Records()[1].accepted);
  // The SoundPlaying query made after the stop adds no record, so the stop is still the last.
  EXPECT_EQ(device.Records().back().call, AudioCall::StopSound);

  ASSERT_TRUE(device.OpenStream(kStereo16, 2000));
  device.WriteStream(Constant(7, 100));
  device.PlayStream();
  EXPECT_TRUE(device.StreamPlaying());
  // 100 frames of 4 bytes.
  EXPECT_EQ(device.StreamBytesWritten(), 400u);
  EXPECT_EQ(device.Render(2)[3], 7);
  device.CloseStream();
  EXPECT_FALSE(device.StreamPlaying());
  EXPECT_EQ(device.StreamRoom(), 0u);
}

// SDL's dummy output pulls sound from its own thread like a sound card: a short sound played
// there ends by itself while the game goes on calling the device.
TEST(SdlAudioDevice, PlaysThroughSdlsAudioThread) {
  // SDL reads the driver's name when its audio starts, so this has to come before the device is
  // opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = SdlAudioDevice::Open();
  if (!device) GTEST_SKIP() << "no SDL audio driver here";
  // 110 mono frames at 11025 Hz last about 10 ms.
  const SoundId id = device->LoadSound("SG01", {SampleType::U8, 1, 11025}, std::vector<std::byte>(110, std::byte{200}));
  ASSERT_NE(id, kNoSound);
  device->PlaySound(id, false);
  EXPECT_TRUE(device->OpenStream({SampleType::S16, 2, 22050}, 2000));
  device->WriteStream(Constant(5, 100));
  device->PlayStream();
  // Waits up to one second (200 times 5 ms) and leaves as soon as the voice has ended, since the
  // audio thread runs at its own pace.
  for (int i = 0; i < 200 && device->SoundPlaying(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(device->SoundPlaying(id));
  // Destroying the device must also shut SDL's audio down, which the next line checks.
  device.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
// A machine without the output asked for: no device, and the reason for the one line the game
// prints about it.
TEST(SdlAudioDevice, NoOutputGivesNoDeviceAndItsReason) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied before the variable is changed, because setenv may invalidate the pointer from getenv.
  // Afterwards the pointer only tells whether the variable was set at all.
  const std::string keep = saved != nullptr ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string whyNot;
  EXPECT_EQ(OpenAudioDevice(Backend::Sdl, &whyNot), nullptr);
  EXPECT_NE(whyNot, "");
  // The failed attempt must not leave SDL's audio started.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // Puts the variable back, or removes it if there was none, so that tests run later in this
  // process are not affected.
  if (saved != nullptr) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace xv::platform
