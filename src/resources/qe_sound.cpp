/*
 * Plays effect sounds held by the audio device and one piece of music streamed to it, both read
 * from entries of the sound archives. PlaySoundOnce goes through LoadWave, which finds the entry,
 * chooses a slot and hands the wave data to the device, and then plays the sound by name.
 * PlayMusic opens a wave stream, and FillMusic copies its data to the device, first on loading and
 * then at each UpdateMusic. waveList_ owns the sounds while slots_ points into it, so a
 * replacement has to change both.
 */
#include "resources/qe_sound.h"

#include <algorithm>

#include "core/small_utils.h"
#include "core/xv_log.h"
#include "platform/clock.h"
#include "resources/bad_entry_log.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

std::unique_ptr<TsoundForm> g_soundForm;

// State of the free sound calls, kept outside the player: FreeSoundForm leaves it as it is, and
// only ResetSoundForTests clears it.
struct SoundCallGlobals {
  std::string lastSoundName;
  std::uint32_t lastSoundTick = 0;
  // Emptied when PlayMusic is called with music off, so that the same name counts as new once
  // music is on again; lastMusicName keeps its value then.
  std::string currentMusicName;
  std::string lastMusicName;
};

SoundCallGlobals& Globals() {
  static SoundCallGlobals globals;
  return globals;
}

constexpr std::size_t kMusicReadChunk = 64 * 1024;

}  // namespace

TsoundForm::TsoundForm(std::span<const std::string_view> archivePaths,
                       std::unique_ptr<platform::AudioDevice> device, SoundHooks hooks)
    : device_(std::move(device)), hooks_(std::move(hooks)) {
  for (std::string_view path : archivePaths) {
    try {
      archives_.push_back(std::make_unique<Tqe_MrgFile>(path));
    } catch (const GameError& e) {
      // A damaged sound archive costs its sounds, not the game.
      LogError("sound archive " + std::string(path) + " left out: " + e.what());
      // The null keeps later archives at the index of their path, since WaveItem stores that index
      // and not a pointer. FindEntry and CreateSound both test for it.
      archives_.push_back(nullptr);
    }
  }
  // Without a device slots_ stays all null and waveList_ empty, which is why SlotName and
  // SlotHolds test the pointer.
  if (!device_) return;
  for (int slot = 1; slot <= kWaveSlotCount; ++slot) {
    waveList_.push_back(std::make_unique<WaveItem>());
    slots_[static_cast<std::size_t>(slot)] = waveList_.back().get();
  }
}

// Sounds are freed through device_, so the device goes last. The wave stream reads from an archive
// by plain pointer and is dropped here, before archives_ is destroyed with the members.
TsoundForm::~TsoundForm() {
  if (device_) {
    StopEverything();
    device_->CloseStream();
    musicStream_.reset();
    for (int slot = kWaveSlotCount; slot >= 1; --slot)
      if (WaveItem* item = slots_[static_cast<std::size_t>(slot)]) FreeSound(*item);
    waveList_.clear();
    device_.reset();
  }
}

std::uint32_t TsoundForm::FrameTick() const {
  return hooks_.frameTick ? hooks_.frameTick() : static_cast<std::uint32_t>(platform::MonotonicMs());
}

std::string_view TsoundForm::SlotName(int slot) const {
  if (slot < 1 || slot > kWaveSlotCount) return {};
  const WaveItem* item = slots_[static_cast<std::size_t>(slot)];
  return item ? std::string_view(item->name) : std::string_view();
}

// The switch changes before the waves are stopped; StopAllWaves raises it for its own lookups and
// puts the new value back.
std::uint8_t TsoundForm::ToggleSound() {
  const bool wasOn = soundOn_ != 0;
  soundOn_ = wasOn ? 0 : 1;
  if (wasOn) StopAllWaves();
  return soundOn_;
}

std::uint8_t TsoundForm::ToggleMusic() {
  const bool wasOn = musicOn_ != 0;
  musicOn_ = wasOn ? 0 : 1;
  if (wasOn) StopMusicStream();
  return musicOn_;
}

// The first archive that has the name wins, so the order of the paths decides between entries of
// the same name.
TsoundForm::Found TsoundForm::FindEntry(std::string_view upperName) const {
  for (std::size_t i = 0; i < archives_.size(); ++i) {
    if (!archives_[i]) continue;
    const std::int32_t entry = archives_[i]->MrgIndexOf(upperName);
    if (entry >= 0) return {archives_[i].get(), i, entry};
  }
  return {};
}

bool TsoundForm::SlotHolds(std::string_view upperName) const {
  for (int slot = kFirstEffectSlot; slot <= kWaveSlotCount; ++slot) {
    const WaveItem* item = slots_[static_cast<std::size_t>(slot)];
    if (item && item->name == upperName) return true;
  }
  return false;
}

// Linear search by address: an item's place in waveList_ stops matching its slot number after the
// first replacement.
std::int32_t TsoundForm::IndexOf(const WaveItem* item) const {
  for (std::size_t i = 0; i < waveList_.size(); ++i)
    if (waveList_[i].get() == item) return static_cast<std::int32_t>(i);
  return -1;
}

std::int32_t TsoundForm::FindWave(std::string_view name) const {
  if (!device_) return -1;
  const Bytes upper = UpcaseLatin(name);
  // Free items have an empty name, so an empty request would otherwise match the first of them.
  if (upper.empty()) return -1;
  // With sound off a loaded effect counts as not found, which silences PlayWave and also blocks
  // StopWave by name.
  if (!soundOn_ && SlotHolds(upper)) return -1;
  for (std::size_t i = 0; i < waveList_.size(); ++i)
    if (waveList_[i]->name == upper) return static_cast<std::int32_t>(i);
  return -1;
}

void TsoundForm::FreeSound(WaveItem& item) {
  if (item.sound != platform::kNoSound) device_->FreeSound(item.sound);
  item.sound = platform::kNoSound;
}

// Gives the item a new device sound from its archive entry, freeing the old one first so that none
// is leaked. On failure the item keeps its name with kNoSound, so later LoadWave calls with the
// same frequency find the slot taken and do not read the bad entry again.
void TsoundForm::CreateSound(WaveItem& item) {
  FreeSound(item);
  Tqe_MrgFile* archive = item.entry >= 0 && item.archive < archives_.size() ? archives_[item.archive].get() : nullptr;
  if (!archive) return;
  const Bytes entry = archive->MrgReadEntry(item.entry);
  WaveLayout wave;
  try {
    wave = ParseWaveChunks(entry);
  } catch (const WaveStreamError& e) {
    LogBadEntryOnce(*archive, item.entry, e.what());
    return;
  }
  std::string why;
  auto format = PcmFormatOf(wave, &why);
  if (!format) {
    LogBadEntryOnce(*archive, item.entry, "wave not played: " + why);
    return;
  }
  if (item.frequency != 0) format->rate = item.frequency;
  // A view into `entry`, which therefore has to live until LoadSound returns. PcmFormatOf has
  // already refused a negative dataStart, so the casts keep their value.
  const auto data = std::as_bytes(std::span(entry)).subspan(static_cast<std::size_t>(wave.dataStart),
                                                            static_cast<std::size_t>(wave.dataSize));
  item.sound = device_->LoadSound(item.name, *format, data);
  if (item.sound == platform::kNoSound) {
    LogBadEntryOnce(*archive, item.entry, "wave not played: the device refused its format");
    return;
  }
  if (item.volume != platform::kFullVolume) device_->SetSoundVolume(item.sound, item.volume);
}

// Reuses the slot that has the name, else takes the first free one, else replaces one in rotation.
// The index returned is good only until the next replacement, because erasing an item moves the
// later ones down.
std::int32_t TsoundForm::LoadWave(std::string_view name, std::uint8_t looped, int frequency, int volume) {
  if (!device_ || !soundOn_) return -1;
  const Bytes upper = UpcaseLatin(name);
  const Found found = FindEntry(upper);
  if (!found.archive) return -1;

  auto load = [&](WaveItem& item) {
    item.name = upper;
    item.archive = found.index;
    item.entry = found.entry;
    item.volume = volume;
    item.frequency = frequency;
    CreateSound(item);
  };
  bool placed = false;
  // Slots fill from 4 upwards and are never emptied again, so a name already loaded is met before
  // the first free slot and is not loaded twice.
  for (int slot = kFirstEffectSlot; slot <= kWaveSlotCount && !placed; ++slot) {
    WaveItem& item = *slots_[static_cast<std::size_t>(slot)];
    if (item.name == upper) {
      placed = true;
    } else if (item.name.empty()) {
      load(item);
      placed = true;
    }
  }
  if (!placed) {
    // Every slot holds another sound: the slots are replaced in rotation, 4 to 20.
    WaveItem*& slot = slots_[static_cast<std::size_t>(nextSlot_)];
    FreeSound(*slot);
    // The erase destroys the item the slot points to, so the slot is set again straight after. In
    // the first rotation step slot 4 is at index 3; its replacement goes to index 19 and slot 5's
    // item moves from index 4 to 3.
    waveList_.erase(waveList_.begin() + IndexOf(slot));
    waveList_.push_back(std::make_unique<WaveItem>());
    slot = waveList_.back().get();
    load(*slot);
    nextSlot_ = nextSlot_ + 1 > kWaveSlotCount ? kFirstEffectSlot : nextSlot_ + 1;
  }

  const std::int32_t index = FindWave(upper);
  if (index < 0) return -1;
  WaveItem& item = *waveList_[static_cast<std::size_t>(index)];
  // Differs only for a sound that was already loaded. The rate is fixed when the device sound is
  // made, so a new one means loading again, while a new volume is set on the existing sound.
  if (item.frequency != frequency) {
    item.frequency = frequency;
    CreateSound(item);
  }
  if (item.volume != volume) {
    item.volume = volume;
    device_->SetSoundVolume(item.sound, volume);
  }
  item.looped = looped == 1;
  return index;
}

void TsoundForm::PlayWave(std::string_view name) {
  const std::int32_t index = FindWave(name);
  if (index < 0) return;
  const WaveItem& item = *waveList_[static_cast<std::size_t>(index)];
  device_->PlaySound(item.sound, item.looped);
}

void TsoundForm::StopWave(std::string_view name) { StopWaveAt(FindWave(name)); }

void TsoundForm::StopWaveAt(std::int32_t index) {
  if (!device_ || index < 0 || static_cast<std::size_t>(index) >= waveList_.size()) return;
  device_->StopSound(waveList_[static_cast<std::size_t>(index)]->sound);
}

// StopWave looks names up through FindWave, which hides effects while sound is off, so the switch
// is raised for the loop and then restored.
void TsoundForm::StopAllWaves() {
  const std::uint8_t held = soundOn_;
  soundOn_ = 1;
  for (int slot = kFirstEffectSlot; slot <= kWaveSlotCount; ++slot) {
    const WaveItem* item = slots_[static_cast<std::size_t>(slot)];
    if (item && !item->name.empty()) StopWave(item->name);
  }
  soundOn_ = held;
}

void TsoundForm::StopEverything() {
  StopMusicStream();
  const std::uint8_t heldSound = soundOn_;
  const std::uint8_t heldMusic = musicOn_;
  soundOn_ = musicOn_ = 1;
  for (const auto& item : waveList_)
    if (!item->name.empty()) StopWave(item->name);
  soundOn_ = heldSound;
  musicOn_ = heldMusic;
}

void TsoundForm::LoadMusic(std::string_view name, std::uint8_t looped, int frequency, int volume) {
  if (!device_ || !musicOn_) return;
  const Found found = FindEntry(UpcaseLatin(name));
  if (!found.archive) return;
  if (musicStream_) {
    device_->CloseStream();
    musicStream_.reset();
  }
  auto stream = std::make_unique<Tqe_WaveStream>(*found.archive, found.entry);
  // A bad music entry is logged once and leaves the game without music, not without a frame.
  try {
    stream->Open();
  } catch (const WaveStreamError& e) {
    LogBadEntryOnce(*found.archive, found.entry, e.what());
    return;
  }
  std::string why;
  auto format = PcmFormatOf(stream->Layout(), &why);
  if (!format) {
    LogBadEntryOnce(*found.archive, found.entry, "music not played: " + why);
    return;
  }
  if (frequency != 0) format->rate = frequency;
  if (!device_->OpenStream(*format, kMusicBufferMs)) {
    LogBadEntryOnce(*found.archive, found.entry, "music not played: the device refused its format");
    return;
  }
  // Stored only after the device stream is open: FillMusic tests this pointer alone before it
  // writes to the device.
  musicStream_ = std::move(stream);
  musicLooped_ = looped;
  // Drops an incomplete last frame, so that a loop does not shift the channels: 10,003 bytes in
  // frames of 4 give an end of 10,000.
  musicEnd_ = musicStream_->WaveSize() - musicStream_->WaveSize() % format->FrameBytes();
  device_->SetStreamVolume(volume);
  FillMusic();
}

void TsoundForm::PlayMusicStream() {
  if (device_) device_->PlayStream();
}

void TsoundForm::StopMusicStream() {
  if (device_) device_->StopStream();
}

void TsoundForm::UpdateMusic() {
  if (device_) FillMusic();
}

// Writes until the device has no room, rewinding looped music at its end. With an end of 10,000
// and room for 25,000 bytes it writes 10,000, 10,000 and 5,000.
void TsoundForm::FillMusic() {
  if (!musicStream_) return;
  std::size_t room = device_->StreamRoom();
  std::vector<std::byte> chunk;
  while (room > 0) {
    if (musicStream_->Position() >= musicEnd_) {
      // Music without one whole frame would rewind for ever, so it stops here even when looped.
      if (!musicLooped_ || musicEnd_ <= 0) break;
      musicStream_->SetPosition(0);
    }
    const std::size_t want = std::min({room, kMusicReadChunk,
                                       static_cast<std::size_t>(musicEnd_ - musicStream_->Position())});
    chunk.resize(want);
    const std::int32_t got = musicStream_->ReadWave(chunk);
    // A read that gives nothing ends the loop, since neither the room nor the position would
    // change.
    if (got <= 0) break;
    device_->WriteStream(std::span(chunk).first(static_cast<std::size_t>(got)));
    room -= std::min(room, static_cast<std::size_t>(got));
  }
}

TsoundForm* SoundForm() { return g_soundForm.get(); }

// Replaces any earlier player, so pointers and references to that one end here.
TsoundForm& CreateSoundForm(std::span<const std::string_view> archivePaths,
                            std::unique_ptr<platform::AudioDevice> device, SoundHooks hooks) {
  g_soundForm = std::make_unique<TsoundForm>(archivePaths, std::move(device), std::move(hooks));
  return *g_soundForm;
}

void FreeSoundForm() { g_soundForm.reset(); }

// Loads the sound if needed and plays it once, unlooped. With `suppress` set, a repeat of the last
// name is dropped for 720 ms: after a play at tick 1000 it is silent up to 1720 and sounds again
// at 1721.
void PlaySoundOnce(std::string_view name, std::uint8_t suppress) {
  TsoundForm* form = SoundForm();
  if (!form || !form->SoundOn()) return;
  SoundCallGlobals& g = Globals();
  const Bytes upper = UpcaseLatin(name);
  const std::uint32_t now = form->FrameTick();
  // The unsigned difference stays right when the tick counter wraps. A dropped call does not store
  // its tick, so the time runs from the last call that got through.
  if (suppress && upper == g.lastSoundName && now - g.lastSoundTick <= kRepeatedSoundMs) return;
  form->LoadWave(upper, 0, 0, 0);
  form->PlayWave(upper);
  g.lastSoundName = upper.substr(0, kLastSoundNameMax);
  g.lastSoundTick = now;
}

void StopSound(std::string_view name) {
  if (TsoundForm* form = SoundForm()) form->StopWave(name);
}

// Starts looped music unless that name is already the current one, so it can be called repeatedly.
// The comparison is case-sensitive, unlike the archive lookup, which uses upper case.
void PlayMusic(std::string_view name) {
  SoundCallGlobals& g = Globals();
  TsoundForm* form = SoundForm();
  if (!form || !form->MusicOn()) {
    g.currentMusicName.clear();
    return;
  }
  // Compared as stored: a name longer than the stored 15 characters would otherwise restart
  // the music at every call.
  const std::string_view kept = name.substr(0, kMusicNameMax);
  if (kept == g.currentMusicName) return;
  if (!g.currentMusicName.empty()) StopMusic(name);
  g.currentMusicName = g.lastMusicName = std::string(kept);
  form->LoadMusic(g.lastMusicName, 1, 0, 0);
  form->PlayMusicStream();
}

// The name is ignored, as there is only one music stream.
void StopMusic(std::string_view) {
  if (TsoundForm* form = SoundForm()) form->StopMusicStream();
}

const std::string& LastSoundName() { return Globals().lastSoundName; }
std::uint32_t LastSoundTick() { return Globals().lastSoundTick; }
const std::string& CurrentMusicName() { return Globals().currentMusicName; }
const std::string& LastMusicName() { return Globals().lastMusicName; }

void ResetSoundForTests() {
  FreeSoundForm();
  Globals() = SoundCallGlobals{};
}

}  // namespace xv
