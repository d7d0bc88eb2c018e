// The sound player: effect sounds kept in 17 rotating slots, background music streamed from an
// archive entry, the two switches, and the four sound calls every feature plays sounds through.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "resources/qe_wave_stream.h"

namespace xv {

class Tqe_MrgFile;

// The seven sound archives in the order they are searched, relative to the resource root.
inline constexpr std::array<std::string_view, 7> kSoundArchivePaths = {
    "Sound\\Sounds.mrg", "Sound\\Sound2.mrg", "Sound\\Sound3.mrg", "Sound\\Sound4.mrg",
    "Sound\\Radar.mrg",  "Sound\\Lighten.mrg", "pic\\Laba.mrg"};

inline constexpr int kWaveSlotCount = 20;
inline constexpr int kFirstEffectSlot = 4;  // slots 1..3 stay empty
inline constexpr std::uint32_t kMusicBufferMs = 2000;
inline constexpr std::uint32_t kRepeatedSoundMs = 720;
inline constexpr std::size_t kLastSoundNameMax = 100;
inline constexpr std::size_t kMusicNameMax = 15;

struct SoundHooks {
  // The frame tick (milliseconds, stored once per frame); the monotonic clock when unset.
  std::function<std::uint32_t()> frameTick;
};

class TsoundForm {
 public:
  // Opens the archives (one that cannot be used is logged and left out) and takes the device;
  // without a device the player stays silent: every operation does nothing and the lookups
  // give -1. Both switches start off; the next slot to replace is 4.
  TsoundForm(std::span<const std::string_view> archivePaths, std::unique_ptr<platform::AudioDevice> device,
             SoundHooks hooks = {});
  ~TsoundForm();
  TsoundForm(const TsoundForm&) = delete;
  TsoundForm& operator=(const TsoundForm&) = delete;

  std::uint8_t SoundOn() const { return soundOn_; }
  std::uint8_t MusicOn() const { return musicOn_; }
  std::uint8_t ToggleSound();
  std::uint8_t ToggleMusic();

  // Wave-list index of the loaded sound, or -1.
  std::int32_t LoadWave(std::string_view name, std::uint8_t looped, int frequency, int volume);
  std::int32_t FindWave(std::string_view name) const;
  void PlayWave(std::string_view name);
  void StopWave(std::string_view name);
  void StopWaveAt(std::int32_t index);
  void StopAllWaves();
  void StopEverything();

  void LoadMusic(std::string_view name, std::uint8_t looped, int frequency, int volume);
  void PlayMusicStream();
  void StopMusicStream();
  // Tops the music buffer up to its 2,000 ms from the wave stream; called every frame.
  void UpdateMusic();

  bool SoundAvailable() const { return device_ != nullptr; }
  std::uint32_t FrameTick() const;
  // The name in wave slot 1..20 (empty while free or out of range).
  std::string_view SlotName(int slot) const;
  std::int32_t NextSlot() const { return nextSlot_; }
  std::size_t WaveListCount() const { return waveList_.size(); }
  const Tqe_WaveStream* MusicStream() const { return musicStream_.get(); }

 private:
  struct WaveItem {
    std::string name;  // upper case; empty while free
    platform::SoundId sound = platform::kNoSound;
    int volume = 0;
    int frequency = 0;
    bool looped = false;
    std::size_t archive = 0;
    std::int32_t entry = -1;
  };
  struct Found {
    Tqe_MrgFile* archive = nullptr;
    std::size_t index = 0;
    std::int32_t entry = -1;
  };

  Found FindEntry(std::string_view upperName) const;
  void LoadIntoItem(WaveItem& item, const Found& found);
  void CreateSound(WaveItem& item);
  void FreeSound(WaveItem& item);
  std::int32_t IndexOf(const WaveItem* item) const;
  bool SlotHolds(std::string_view upperName) const;
  void FillMusic();

  std::vector<std::unique_ptr<Tqe_MrgFile>> archives_;
  std::int32_t nextSlot_ = kFirstEffectSlot;
  std::uint8_t soundOn_ = 0;
  std::uint8_t musicOn_ = 0;
  std::array<WaveItem*, kWaveSlotCount + 1> slots_{};  // 1..20
  std::unique_ptr<platform::AudioDevice> device_;
  std::vector<std::unique_ptr<WaveItem>> waveList_;
  std::unique_ptr<Tqe_WaveStream> musicStream_;
  std::uint8_t musicLooped_ = 0;
  std::int32_t musicEnd_ = 0;  // whole frames of the music's data
  SoundHooks hooks_;
};

// The one sound player, made by the main window; none before that.
TsoundForm* SoundForm();
TsoundForm& CreateSoundForm(std::span<const std::string_view> archivePaths,
                            std::unique_ptr<platform::AudioDevice> device, SoundHooks hooks = {});
void FreeSoundForm();

// The sound calls; without a player they do nothing.
void PlaySoundOnce(std::string_view name, std::uint8_t suppress);
void StopSound(std::string_view name);
void PlayMusic(std::string_view name);
void StopMusic(std::string_view name);

const std::string& LastSoundName();
std::uint32_t LastSoundTick();
const std::string& CurrentMusicName();
// Read by the battle scene to restore the music after a battle.
const std::string& LastMusicName();
// Frees the player and clears the four globals.
void ResetSoundForTests();

}  // namespace xv
