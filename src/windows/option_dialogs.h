// The switch dialogs of the system and command menus: the 32 options (stored per character, a
// fixed set also sent to the server, one the screen mode of the next start), the chat channels'
// on/off switches and the inner-force level. Each is made once and kept; Cancel loses the edits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/byte_string.h"
#include "screens/shared_dialog.h"

namespace xv {

// What the dialogs reach above the screens; unset ports do nothing.
struct OptionDialogPorts {
  // Switch 26 turned on: the material filter (the child menu's kind 9) when none is open.
  std::function<void()> openMaterialFilter;
};
OptionDialogPorts& OptionDialogPortSet();

// A grid item of two columns: column (k-1) mod 2, row (k-1) div 2, k 1-based.
struct GridItemPlace {
  std::int32_t hitLeft, hitRight, top, textLeft;
};
GridItemPlace OptionGridItem(int k, int hitLeft, int columnStep, int top, int textLeft, int textStep);

class Tqe_SpecialForm final : public SharedDialog {
 public:
  static constexpr int kSwitches = 32;
  static constexpr int kScreenModeSwitch = 23;
  static constexpr int kReconnectSwitch = 21;
  static constexpr int kMaterialFilterSwitch = 26;

  Tqe_SpecialForm();
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void Load();
  void Save();
  // Toggles switch k (1..32) as a click on its item does.
  void Toggle(int k);
  void OnReconnectPassword(bool ok, const Bytes& text);
  void Confirm();
  void Cancel();
  // The 0x24 option pairs of the switches as they stand.
  Bytes OptionPairs() const;
  // The label item k shows now.
  std::string_view Label(int k) const;

  std::array<std::uint8_t, kSwitches + 1> Switches{};  // index 1..32
  Bytes ScreenModeText;
  // A reconnection password was confirmed since this opening.
  bool PasswordAskedHere = false;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

class Tqe_ChannelForm final : public SharedDialog {
 public:
  static constexpr int kChannels = 13;
  static constexpr int kItems = 12;

  Tqe_ChannelForm();
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void Load();
  void Save();
  void Confirm();
  // The chat channel item k (1..12) switches: 1..8, then 10..13.
  static int ChannelOfItem(int k) { return k <= 8 ? k : k + 1; }
  // The settings' option byte that keeps channel n (1..13).
  static int OptionByteOfChannel(int n);

  std::array<std::uint8_t, kChannels + 1> Switches{};  // index 1..13
  Tqe_Button* OKButton = nullptr;
};

class Tqe_InpowerForm final : public SharedDialog {
 public:
  Tqe_InpowerForm();
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Loads the own level and queues the window for showing (not modal).
  void Open();
  void Confirm();

  std::uint8_t Level = 100;
  Tqe_Button* OKButton = nullptr;
};

// TOds_ChannelHotKey: the eight channels the command menu's channel switch steps through, their
// flags the first eight of the settings' thirty (option bytes 29..36). A new window each opening.
class TOds_ChannelHotKey final : public SharedDialog {
 public:
  static constexpr int kChannels = 8;
  static constexpr int kFirstFlagByte = 29;
  TOds_ChannelHotKey();
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ShowChannels();
  void LoadChannels();
  void SaveChannels();
  // The entry (0..7) whose click area holds the window point, -1 none.
  static int EntryAt(std::int32_t x, std::int32_t y);

  std::array<std::uint8_t, kChannels> Flags{};
  Tqe_Button* OKButton = nullptr;
};
// Whether the command menu's channel switch stops at chat channel w (0..7).
bool ChannelHotKeyOn(int channel);

// Made on first use, kept for the session; null before.
Tqe_SpecialForm* SpecialForm();
Tqe_ChannelForm* ChannelForm();
Tqe_InpowerForm* InpowerForm();
void OpenSpecialForm();
void OpenChannelForm();
void OpenInpowerForm();
// A new channel-key window (the one before goes).
void OpenChannelHotKey();
TOds_ChannelHotKey* ChannelHotKey();
// The three kinds in the window registry (made on first use, freed with the registry).
void RegisterOptionDialogs();

}  // namespace xv
