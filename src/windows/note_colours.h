// The chat channels' text colours: TOds_SetNoteColor lists the eight channels in their colours
// (a press opens the picker, the reset text restores the defaults) and TOds_SelectColor picks a
// colour from its colour field, its swatches or three typed values in RGB 5-6-5. The colours are
// the first eight of the settings' thirty chat colours.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screens/shared_dialog.h"

namespace xv {

class Tqe_Editor;

inline constexpr int kNoteColourChannels = 8;
std::uint16_t DefaultNoteColour(int channel);
std::string_view NoteColourChannelName(int channel);

class TOds_SetNoteColor final : public SharedDialog {
 public:
  TOds_SetNoteColor();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void ShowWindow();
  void CloseWindow();

  std::int32_t Channel = -1;
};

class TOds_SelectColor final : public SharedDialog {
 public:
  static constexpr std::array<int, 3> kLimits = {32, 64, 32};
  TOds_SelectColor();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void OpenForChannel(int channel);
  void Apply();
  void CloseWindow();
  void SplitColour();
  void ColourFromFields();
  // The fields' pass of a frame: a value not below its limit clears its field; another changed
  // text sets the colour.
  void CheckFields();

  std::int32_t Channel = 0;
  std::uint16_t Colour = 0;
  std::array<std::uint8_t, 3> Values{};  // red, green, blue
  std::array<Tqe_Editor*, 3> Fields{};
};

void OpenNoteColours();
TOds_SetNoteColor* NoteColourWindow();
TOds_SelectColor* ColourPicker();
void RegisterNoteColourWindows();

}  // namespace xv
