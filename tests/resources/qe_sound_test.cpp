/*
 * Runs the sound player against a NullAudioDevice, which records calls and mixes in memory, so
 * tests can assert on what would be heard without audio hardware. The fixture writes archives,
 * creates the player over them and then drives it through free functions such as PlaySoundOnce and
 * PlayMusic or through the form itself. Sounds and music have separate switches that both start
 * off, so a test turns one on before it expects output. Repeat suppression reads a clock that the
 * tests advance by hand. The player is global and has to be reset after each test.
 */
#include "resources/qe_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio_null.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/resources/wave_writer.h"

namespace xv {
namespace {

using platform::AudioCall;
using platform::NullAudioDevice;

// Owns the resource folder and the clock the player reads, and keeps a view of the device that the
// player owns.
class SoundTest : public ::testing::Test {
 protected:
  // The archives must be on disk before CreateSoundForm, which opens them and logs those that are
  // missing or damaged.
  SoundTest() {
    std::vector<test::MrgEntrySpec> sounds;
    for (int i = 1; i <= 40; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "SG%02d", i);
      sounds.push_back({name, test::StereoWave(100)});
    }
    sounds.push_back({"TWICE", test::StereoWave(10)});
    sounds.push_back({"NOTRIFF", "RIFX\x10\0\0\0WAVEfmt "});
    sounds.push_back({"ADPCM", test::MakeWave({.formatTag = 2, .channels = 1, .bits = 4, .blockAlign = 256,
                                               .samples = Bytes(512, '\x11')})});
    // Half a second of music at 22,050 Hz mono: the 2,000 ms buffer holds it four times over.
    sounds.push_back({"BAK001", test::MakeWave({.channels = 1, .rate = 22050, .samples = test::Samples16(11025, 1, 9)})});
    // Six seconds of music, 132,300 samples at 22,050 Hz, three times what the 2,000 ms buffer
    // holds.
    sounds.push_back({"SCENE1", test::MakeWave({.channels = 1, .rate = 22050, .samples = test::Samples16(44100 * 3, 1, 5)})});
    scope_.dir().Write("sound/sounds.mrg", test::BuildMrgArchive(sounds));
    // TWICE is in both archives with different lengths, 10 and 20 frames, so the loaded size shows
    // which archive supplied it.
    scope_.dir().Write("sound/SOUND2.MRG", test::BuildMrgArchive({{"TWICE", test::StereoWave(20)},
                                                                  {"ONLY2", test::StereoWave(30)}}));
    scope_.dir().Write("pic/laba.mrg", "\x01\0\0\0");  // cut short: left out
    auto device = std::make_unique<NullAudioDevice>();
    // The raw pointer is taken before ownership moves to the player; it is valid until the player
    // is freed.
    device_ = device.get();
    CreateSoundForm(kSoundArchivePaths, std::move(device), {.frameTick = [this] { return tick_; }});
  }
  // Runs while tick_ and scope_ still exist, so the player and its clock callback are gone before
  // the members they use.
  ~SoundTest() override { ResetSoundForTests(); }

  // Needs a live player: after FreeSoundForm, SoundForm returns null and this must not be called.
  TsoundForm& form() { return *SoundForm(); }
  std::vector<std::string> Played() const { return device_->Played(); }
  static std::string Name(int i) {
    char name[8];
    std::snprintf(name, sizeof name, "SG%02d", i);
    return name;
  }

  test::ResourceScope scope_;
  NullAudioDevice* device_ = nullptr;
  // Milliseconds. The clock stands still unless a test adds to it, so calls between two additions
  // share one moment.
  std::uint32_t tick_ = 1000000;
};

TEST_F(SoundTest, StartsSilentAndLeavesOutADamagedArchive) {
  EXPECT_TRUE(form().SoundAvailable());
  EXPECT_EQ(form().SoundOn(), 0);
  EXPECT_EQ(form().MusicOn(), 0);
  // Slots 4 to 20 are handed out in turn. Slots count from 1 and list indexes from 0, so the first
  // sound loaded into slot 4 is found at index 3.
  EXPECT_EQ(form().NextSlot(), 4);
  EXPECT_EQ(form().WaveListCount(), 20u);
  // Missing archives are empty; the one cut short is left out.
  const auto& errors = scope_.errors();
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("not found") != std::string::npos; }),
            4);
  EXPECT_EQ(errors.back().find("sound archive pic\\Laba.mrg left out"), 0u) << errors.back();
  PlaySoundOnce("sg01", 1);
  EXPECT_TRUE(Played().empty());
  // While sounds are off the request is not even remembered, unlike an unknown name requested
  // while they are on.
  EXPECT_EQ(LastSoundName(), "");
  EXPECT_EQ(form().LoadWave("SG01", 0, 0, 0), -1);
}

TEST_F(SoundTest, ARepeatWithin720MsIsDropped) {
  form().ToggleSound();
  PlaySoundOnce("sg01", 1);
  PlaySoundOnce("SG01", 1);  // same frame, any letter case
  EXPECT_EQ(Played(), (std::vector<std::string>{"SG01"}));
  EXPECT_EQ(LastSoundName(), "SG01");
  // Exactly 720 ms still counts as a repeat. The dropped call does not restart the wait, so one
  // millisecond later, 721 ms after the play that was heard, the sound plays again.
  tick_ += 720;
  PlaySoundOnce("sg01", 1);
  EXPECT_EQ(Played().size(), 1u);
  tick_ += 1;  // 721 ms after the first play
  PlaySoundOnce("sg01", 1);
  EXPECT_EQ(Played().size(), 2u);
  PlaySoundOnce("sg01", 0);  // without Suppress every call plays
  EXPECT_EQ(Played().size(), 3u);
  EXPECT_EQ(device_->Count(AudioCall::LoadSound), 1u);  // loaded once, kept in its slot
  EXPECT_EQ(form().SlotName(4), "SG01");
}

TEST_F(SoundTest, OnlyTheLastNameIsRemembered) {
  form().ToggleSound();
  PlaySoundOnce("sg01", 1);
  PlaySoundOnce("sg02", 1);
  // No time has passed, but sg02 has replaced the remembered name, so sg01 is not treated as a
  // repeat.
  PlaySoundOnce("sg01", 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"SG01", "SG02", "SG01"}));
  // Overlapping plays of one sound.
  EXPECT_EQ(device_->Mixer().VoiceCount(), 3u);
}

TEST_F(SoundTest, UnknownNamesPlayNothingButAreRemembered) {
  form().ToggleSound();
  PlaySoundOnce("nosuch", 1);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(LastSoundName(), "NOSUCH");
  EXPECT_EQ(LastSoundTick(), tick_);
  // A name found in no archive uses up no slot, while an entry that exists but cannot be decoded
  // does.
  EXPECT_EQ(form().SlotName(4), "");
}

TEST_F(SoundTest, ArchivesAreSearchedInOrder) {
  form().ToggleSound();
  PlaySoundOnce("twice", 1);
  PlaySoundOnce("only2", 1);
  ASSERT_EQ(Played(), (std::vector<std::string>{"TWICE", "ONLY2"}));
  // Each first play records a load and then a play, so the loads are records 0 and 2. A stereo
  // 16-bit frame has 4 bytes: 10 frames make 40 bytes and 30 make 120.
  EXPECT_EQ(device_->Records()[0].bytes, 40u);  // the first archive's 10 frames, not the second's 20
  EXPECT_EQ(device_->Records()[2].bytes, 120u);
}

TEST_F(SoundTest, SlotsAreReplacedInRotation) {
  form().ToggleSound();
  // Seventeen loads fill slots 4 to 20 exactly, so the next load has to replace the oldest.
  for (int i = 1; i <= 17; ++i) form().LoadWave(Name(i), 0, 0, 0);
  for (int slot = 4; slot <= 20; ++slot) EXPECT_EQ(form().SlotName(slot), Name(slot - 3));
  EXPECT_EQ(form().FindWave("sg01"), 3);

  // Slot number and list index part ways here: SG18 takes slot 4, but its list item is appended at
  // index 19 after the old item is removed.
  EXPECT_EQ(form().LoadWave("sg18", 0, 0, 0), 19);  // the new item goes to the end of the list
  EXPECT_EQ(form().SlotName(4), "SG18");
  EXPECT_EQ(form().NextSlot(), 5);
  EXPECT_EQ(form().FindWave("sg01"), -1);
  EXPECT_EQ(form().FindWave("sg02"), 3);  // list indexes moved up
  EXPECT_EQ(form().WaveListCount(), 20u);

  for (int i = 19; i <= 34; ++i) form().LoadWave(Name(i), 0, 0, 0);
  EXPECT_EQ(form().SlotName(20), "SG34");
  EXPECT_EQ(form().NextSlot(), 4);
  form().LoadWave(Name(35), 0, 0, 0);
  EXPECT_EQ(form().SlotName(4), "SG35");
  // 35 sounds were loaded and 17 slots hold one each, so 18 have been freed.
  EXPECT_EQ(device_->Count(AudioCall::FreeSound), 18u);
  EXPECT_EQ(device_->Mixer().SoundCount(), 17u);
}

TEST_F(SoundTest, SwitchingSoundsOffStopsThem) {
  form().ToggleSound();
  // The second argument asks for a looped sound, which would go on sounding if switching off did
  // not stop it.
  EXPECT_GE(form().LoadWave("sg03", 1, 0, 0), 0);
  form().PlayWave("sg03");
  EXPECT_EQ(device_->Records().back().looped, true);
  EXPECT_EQ(form().ToggleSound(), 0);
  EXPECT_EQ(device_->Mixer().VoiceCount(), 0u);
  EXPECT_EQ(device_->Records().back().call, AudioCall::StopSound);
  EXPECT_EQ(form().FindWave("sg03"), -1);
  StopSound("sg03");  // does nothing while off
  EXPECT_EQ(form().ToggleSound(), 1);
  // Switching off hides the list from FindWave but does not empty it: the sound is back at index 3
  // without another load.
  EXPECT_EQ(form().FindWave("sg03"), 3);
}

TEST_F(SoundTest, BadEffectEntriesPlayNothingAndLogOnce) {
  form().ToggleSound();
  // Creating the player has already logged the missing and damaged archives, so the new errors are
  // counted from here.
  const std::size_t before = scope_.errors().size();
  for (int i = 0; i < 3; ++i) {
    PlaySoundOnce("notriff", 1);
    PlaySoundOnce("adpcm", 1);
    // Moves beyond the 720 ms limit, so suppression is not what keeps the later rounds quiet.
    tick_ += 1000;
  }
  EXPECT_EQ(device_->Count(AudioCall::LoadSound), 0u);
  EXPECT_EQ(device_->Mixer().VoiceCount(), 0u);
  ASSERT_EQ(scope_.errors().size(), before + 2);
  EXPECT_NE(scope_.errors()[before].find("Wave is invalid"), std::string::npos);
  EXPECT_NE(scope_.errors()[before + 1].find("unsupported format 2"), std::string::npos);
  // The names hold their slots, so later plays neither reload nor log again.
  EXPECT_EQ(form().SlotName(4), "NOTRIFF");
  EXPECT_EQ(form().SlotName(5), "ADPCM");
}

TEST_F(SoundTest, MusicStartsOnceAndIsRefilledEveryFrame) {
  PlayMusic("BAK001");
  EXPECT_EQ(CurrentMusicName(), "");  // music switched off
  EXPECT_EQ(device_->Count(AudioCall::OpenStream), 0u);

  form().ToggleMusic();
  PlayMusic("BAK001");
  EXPECT_EQ(CurrentMusicName(), "BAK001");
  EXPECT_EQ(LastMusicName(), "BAK001");
  ASSERT_EQ(device_->Count(AudioCall::OpenStream), 1u);
  EXPECT_TRUE(device_->StreamPlaying());
  // The looped half second fills the 2,000 ms buffer.
  EXPECT_NEAR(static_cast<double>(device_->StreamBytesWritten()), 2.0 * 22050 * 2, 1000.0);

  // The name is already current, so the running stream is left alone.
  PlayMusic("BAK001");
  EXPECT_EQ(device_->Count(AudioCall::OpenStream), 1u);

  // Full, but for the few frames SDL's resampler holds back until more follows.
  form().UpdateMusic();
  const std::size_t written = device_->StreamBytesWritten();
  // Two seconds of 22,050 mono samples at 2 bytes each are 88,200 bytes.
  EXPECT_NEAR(static_cast<double>(written), 2.0 * 22050 * 2, 2048.0);
  form().UpdateMusic();
  EXPECT_EQ(device_->StreamBytesWritten(), written);
  // The device renders 44,100 frames a second. Half a second uses up 11,025 source samples, or
  // 22,050 bytes, and the next update writes about that much.
  device_->Render(44100 / 2);  // half a second is heard
  form().UpdateMusic();
  EXPECT_NEAR(static_cast<double>(device_->StreamBytesWritten() - written), 22050.0, 1000.0);
  auto heard = device_->Render(10);
  EXPECT_NEAR(heard[0], 9, 1);

  // Archive lookup ignores case, but the check for music already playing does not, so this opens a
  // second stream.
  PlayMusic("bak001");  // another name as far as the music is concerned
  EXPECT_EQ(device_->Count(AudioCall::OpenStream), 2u);
  EXPECT_EQ(CurrentMusicName(), "bak001");
}

TEST_F(SoundTest, StoppedMusicStaysStoppedForTheSameName) {
  form().ToggleMusic();
  PlayMusic("SCENE1");
  // The argument does not select anything: the current music stops whatever name is given. Its
  // name stays current, and so the next PlayMusic with it does nothing.
  StopMusic("anything");
  EXPECT_FALSE(device_->StreamPlaying());
  EXPECT_EQ(CurrentMusicName(), "SCENE1");
  PlayMusic("SCENE1");
  EXPECT_FALSE(device_->StreamPlaying());

  // Switching music off and on again lets the same name start it anew.
  form().ToggleMusic();
  // With music off the current name is cleared. That is what lets the same name open a new stream
  // once music is on again.
  PlayMusic("SCENE1");
  EXPECT_EQ(CurrentMusicName(), "");
  form().ToggleMusic();
  PlayMusic("SCENE1");
  EXPECT_TRUE(device_->StreamPlaying());
  EXPECT_EQ(device_->Count(AudioCall::OpenStream), 2u);
}

// An unknown name becomes the current one although no stream is opened for it, and the earlier
// music goes on. A damaged entry, by contrast, leaves no stream at all.
TEST_F(SoundTest, UnknownMusicKeepsThePreviousStream) {
  form().ToggleMusic();
  PlayMusic("SCENE1");
  PlayMusic("nosuch");
  EXPECT_EQ(CurrentMusicName(), "nosuch");
  EXPECT_EQ(LastMusicName(), "nosuch");
  EXPECT_EQ(device_->Count(AudioCall::OpenStream), 1u);
  EXPECT_TRUE(device_->StreamPlaying());  // the old stream was started again
  ASSERT_NE(form().MusicStream(), nullptr);
}

TEST_F(SoundTest, BadMusicIsLoggedOnceAndPlaysNothing) {
  form().ToggleMusic();
  PlayMusic("SCENE1");
  const std::size_t before = scope_.errors().size();
  PlayMusic("NOTRIFF");
  EXPECT_EQ(form().MusicStream(), nullptr);
  // Playing SCENE1 in between makes NOTRIFF a fresh request, so its second failure is met again
  // but not logged again. The two new errors are one for each bad name.
  PlayMusic("SCENE1");
  PlayMusic("NOTRIFF");
  PlayMusic("ADPCM");
  EXPECT_EQ(form().MusicStream(), nullptr);
  EXPECT_EQ(scope_.errors().size(), before + 2);
  form().UpdateMusic();
  EXPECT_EQ(device_->Render(10)[0], 0);
}

TEST_F(SoundTest, LongMusicNamesAreKeptTo15Characters) {
  form().ToggleMusic();
  // The name has 23 characters: SCENE1, ten underscores and ANDMORE. The first 15 are kept, which
  // leaves nine underscores.
  PlayMusic("SCENE1__________ANDMORE");
  EXPECT_EQ(CurrentMusicName(), "SCENE1_________");
  PlayMusic("SCENE1__________ANDMORE");
  EXPECT_EQ(device_->Count(AudioCall::StopStream), 0u);  // not restarted
}

TEST_F(SoundTest, DestroyStopsAndFreesEverything) {
  form().ToggleSound();
  form().ToggleMusic();
  PlaySoundOnce("sg01", 1);
  PlayMusic("SCENE1");
  // Frees the device too, so device_ must not be used from here on. The fixture's destructor still
  // resets afterwards and finds no player.
  FreeSoundForm();
  EXPECT_EQ(SoundForm(), nullptr);
  PlaySoundOnce("sg02", 1);  // no player: nothing happens
  PlayMusic("BAK001");
  EXPECT_EQ(CurrentMusicName(), "");
}

// Without a device the switches still work and the last name is still remembered, but loading
// fails with -1 and no stream is created.
TEST(SoundWithoutDevice, StaysSilent) {
  test::ResourceScope scope;
  scope.dir().Write("sound/sounds.mrg", test::BuildMrgArchive({{"SG01", test::StereoWave(10)}}));
  TsoundForm& form = CreateSoundForm(kSoundArchivePaths, nullptr);
  EXPECT_FALSE(form.SoundAvailable());
  EXPECT_EQ(form.ToggleSound(), 1);
  EXPECT_EQ(form.LoadWave("SG01", 0, 0, 0), -1);
  EXPECT_EQ(form.FindWave("SG01"), -1);
  PlaySoundOnce("SG01", 1);
  EXPECT_EQ(LastSoundName(), "SG01");
  form.ToggleMusic();
  PlayMusic("SG01");
  form.UpdateMusic();
  EXPECT_EQ(form.MusicStream(), nullptr);
  // There is no fixture here, so the global player has to be reset by hand while scope is still
  // alive.
  ResetSoundForTests();
}

}  // namespace
}  // namespace xv
