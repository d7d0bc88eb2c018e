// Tqe_GameSet: the per-character client settings (sound and music, 92 option bytes, quick-bar
// pages, chat colours, ignore and friend lists, death and kill records, resource-keeping
// switches) and their files in the "prlfile" folder, loaded at world entry and saved at shutdown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr int kOptionByteCount = 92;
inline constexpr int kQuickBarPageCount = 9;
inline constexpr int kQuickBarSlots = 8;
inline constexpr int kChatColourCount = 30;
inline constexpr std::size_t kSettingsRecordSize = 492;
inline constexpr std::size_t kKeepBlockASize = 200;  // four groups of 50
inline constexpr std::size_t kKeepBlockBSize = 400;  // four groups of 100
inline constexpr std::size_t kMaxNoteRecords = 50;
inline constexpr std::size_t kNoteStringSize = 256;  // length byte and 255 characters
inline constexpr std::size_t kOwnMusicNameLength = 20;

// Option bytes with a meaning of their own.
inline constexpr int kOptionSound = 0;
inline constexpr int kOptionVideoMemoryClass = 14;
inline constexpr int kOptionMemoryClass = 15;
inline constexpr int kOptionAutoReconnect = 80;
inline constexpr int kOptionNeverKept = 87;
// The system menu's on-screen chat switch: one of the further switches kept in the file, so it
// holds for the next start and is on by default.
inline constexpr int kOptionScreenChat = 29;
// The siege defences' animated effects in the battles among the hall's buildings (on by default).
inline constexpr int kOptionSiegeEffects = 76;
// A left press on another character makes him the whisper partner.
inline constexpr int kOptionWhisperOnClick = 77;
// The flying damage and healing figures over the fighters, and whether they are drawn as pictures
// (on) or as text.
inline constexpr int kOptionDamageShown = 88;
inline constexpr int kOptionDamagePictures = 90;

using QuickBarPage = std::array<std::int16_t, kQuickBarSlots>;

// One hot key: the item placed there and the list entry it refers to. Ten bytes, the layout of
// the settings' page area.
struct HotKeyRecord {
  std::uint16_t ItemId = 0;  // 0 = empty
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
  std::uint8_t Amount = 0;
  std::uint16_t EntryIndex = 0;
  std::uint8_t Bound = 0;  // 1: refers to one list-3 entry by its index
  std::uint8_t Page = 0;   // 1..50
};
static_assert(sizeof(HotKeyRecord) == 10);
inline constexpr int kHotKeyPageCount = 50;
inline constexpr int kHotKeysPerPage = 8;
using HotKeyPage = std::array<HotKeyRecord, kHotKeysPerPage>;
static_assert(sizeof(std::array<HotKeyPage, kHotKeyPageCount>) == 4000);

// The four bytes of the control bar kept in the Menu file: raised panel, quick row, system
// buttons, second message log's cycle counter.
using ControlBarBytes = std::array<std::uint8_t, 4>;
inline constexpr std::size_t kMenuByteSystemButtons = 2;

// One player of the ignore list as its file holds him.
struct IgnoreListEntry {
  Bytes id;  // decimal
  Bytes name;
};

// One friend of the friend list: its mark ("“" marked for the friends' channel, "__" not), name
// and id (decimal, "0" while unknown).
struct FriendListEntry {
  Bytes mark;
  Bytes name;
  Bytes id;
};

// What adding a player to the ignore or friend list came to.
enum class PlayerListChange { Added, AlreadyListed, WriteFailed };

// What the settings ask of the sound player, the scene, the control bar, the server and the
// character managers. Hooks left empty do nothing (the stage controller's own values are used
// where the controller exists).
struct GameSetHooks {
  std::function<bool()> isMusicOn;
  std::function<void()> toggleMusic;
  std::function<bool()> isSoundOn;
  std::function<void()> toggleSound;
  // The scene's background-music kind (1..4), nothing without a scene.
  std::function<std::optional<int>()> sceneMusicKind;
  std::function<void(std::string_view name)> playMusic;

  std::function<void(const QuickBarPage& commands)> setQuickButtons;
  std::function<void(std::uint8_t channel, std::string_view caption)> setChatChannel;
  // The control bar's current channel (when there is a control bar).
  std::function<std::optional<std::uint8_t>()> chatChannel;
  // The control bar's own caption of channel 6.
  std::function<Bytes()> channel6Caption;
  // Applies the Menu file's bytes to the control bar (its toggles and the log cycle).
  std::function<void(const ControlBarBytes& bytes)> restoreControlBar;
  // The control bar's bytes as they are now (when there is a control bar).
  std::function<std::optional<ControlBarBytes>()> controlBarBytes;
  // Once the settings and their side files are loaded.
  std::function<void()> settingsLoaded;

  // Sends the pairs of message 42 and message 36.
  std::function<void(const Bytes& pairs)> sendChannelSwitches;
  std::function<void(const Bytes& pairs)> sendOptionSwitches;

  std::function<bool()> hasReconnectPassword;
  std::function<void(std::uint8_t on)> setAutoReconnect;
  std::function<bool()> transferMode;
  std::function<bool()> crossServerMode;

  // The stage controller's conversion of double-byte characters in names.
  std::function<Bytes(std::string_view name)> convertName;
  // The id of the on-line player of this name.
  std::function<std::optional<std::int32_t>(std::string_view name)> onlinePlayerId;
  std::function<void(std::string_view text)> addNoteLine;
  std::function<bool()> beltPackHoldsSomething;
};

class Tqe_GameSet {
 public:
  explicit Tqe_GameSet(GameSetHooks hooks = {});

  // "prlfile\gn3" + the id ("%.10d") + ".prl".
  static std::string SettingsFileName(std::int64_t ownId);

  // Reads the character's settings and side files; a missing or damaged settings file gives the
  // defaults; the option switches are sent in every case.
  void LoadSettings(std::int64_t ownId);
  // Writes every file through a temporary file and a rename; false when the settings record
  // could not be written (side files that fail are skipped).
  bool SaveSettings(std::int64_t ownId);

  void SetDefaults();
  void SendOptionSwitches();
  void LoadStopList(std::int64_t ownId);
  void LoadFriendList(std::int64_t ownId);
  // The ignore list with names: the ".stp" records, else the old ".txt" list up to its first
  // malformed line (then `damaged`).
  std::vector<IgnoreListEntry> ReadIgnoreList(std::int64_t ownId, bool& damaged) const;
  // Appends the player and writes the list's file; the old ".txt" list is deleted and the
  // settings' lists change only once the new file is in place.
  PlayerListChange AddIgnoredPlayer(std::int64_t ownId, std::int32_t id, std::string_view name, bool& damaged);
  PlayerListChange AddFriend(std::int64_t ownId, std::int32_t id, std::string_view name);
  // The friend list: the ".frd" records whose name is not blank, else the old ".txt" names; a
  // name the player table knows with a staff id is left out. A count beyond the file or a name
  // length above 16 ends the read (then `damaged`), keeping what was read.
  std::vector<FriendListEntry> ReadFriendList(std::int64_t ownId, bool& damaged) const;
  // The whole list written anew (count, then the records, through a temporary file and a
  // rename), the old ".txt" list deleted and the settings' lists replaced; false, nothing
  // changed, when the file cannot be written.
  bool WriteIgnoreList(std::int64_t ownId, const std::vector<IgnoreListEntry>& list);
  bool WriteFriendList(std::int64_t ownId, const std::vector<FriendListEntry>& list);
  void BuildHiddenIdList();
  void SetMusicOn(std::uint8_t value);
  void SetSoundOn(std::uint8_t value);
  bool IsListedItem(bool checkKind, std::uint16_t itemNumber);
  void CollectItemsByKind(std::vector<std::uint16_t>& list) const;

  // The settings record with both resource blocks, as SaveSettings writes it.
  Bytes BuildRecord() const;
  // Applies a record read from a file; false (nothing applied) when it is too short.
  bool ApplyRecord(std::string_view record);

  std::uint8_t MusicOn = 0;
  std::array<std::uint8_t, kOptionByteCount> Options{};
  std::vector<Bytes> IgnoreIds;
  std::vector<Bytes> FriendNames;
  std::vector<Bytes> FriendMarks;
  std::vector<Bytes> FriendIds;
  std::array<QuickBarPage, kQuickBarPageCount> QuickBarPages{};  // pages 1..9 at 0..8
  // The 50 hot-key pages of the own character (page p at p - 1); the row shows page CurrentHotKeyPage.
  std::array<HotKeyPage, kHotKeyPageCount> HotKeyPages{};
  std::array<std::uint16_t, kChatColourCount> ChatColours{};
  std::uint16_t QuickBarPageNumber = 1;
  std::uint16_t CurrentHotKeyPage = 1;  // 1..50
  std::vector<Bytes> DeathRecords;  // oldest first
  std::vector<Bytes> KillRecords;
  std::array<std::uint8_t, kKeepBlockASize> KeepBlockA{};
  std::array<std::uint8_t, kKeepBlockBSize> KeepBlockB{};
  std::vector<std::uint16_t> DroppedResourceIds;

  // The world channel's last text and how often it was repeated since.
  Bytes LastWorldChat;
  std::uint8_t WorldChatRepeats = 0;

  // The control bar's chat channel and caption as last set by the settings.
  std::uint8_t ChatChannel = 2;
  Bytes ChatChannelCaption;

  // Kept beside the settings.
  std::vector<Bytes> KeptTextList;
  std::uint8_t KeptTextCount = 0;  // the list's line count modulo 10
  std::uint8_t OwnMusicOn = 0;
  Bytes OwnMusicName;
  ControlBarBytes MenuBytes{};

 private:
  void ApplyChatChannel(std::uint8_t channel);
  std::uint8_t CurrentChatChannel() const;
  void LoadKeptTexts(std::int64_t ownId);
  void LoadSideFiles(std::int64_t ownId);

  GameSetHooks hooks_;
};

// The second log's cycle counter that the Menu file's fourth byte gives before the control bar
// cycles it once: 0 -> 2, 1 and 2 -> 0, anything else leaves `current`.
std::uint8_t NoteCycleBeforeRestore(std::uint8_t fileByte, std::uint8_t current);

// The one settings object, created at the first DirectDraw initialisation.
Tqe_GameSet* GameSet();
Tqe_GameSet& CreateGameSet(GameSetHooks hooks = {});
void DestroyGameSet();

}  // namespace xv
