// TOds_DrillWugon: the martial-arts self-practice window. It lists the own character's arts with
// level and proficiency, switches the automatic replenishing of 精 and takes a practice up again
// after a re-login. So far its making, listing, scrolling, the resume and the row choice of a
// press; the practice checks and request of a chosen row and the painting come with the window's
// own subsystem.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "windows/ods_scroll_form.h"

namespace xv {

// The practice hall lists only the arts it allows, at level 200 or more.
inline constexpr std::int32_t kPracticeHallMap = 10718;

class TOds_DrillWugon : public TOds_ScrollForm {
 public:
  static constexpr std::int32_t kVisibleRows = 9;
  static constexpr std::int32_t kRowHeight = 21;

  TOds_DrillWugon();

  // Lists the arts (on the practice hall's map only those it allows at level 200 or more; none
  // there closes the window with a notice), shows the window and gives it the focus.
  void ShowSkillList(std::uint8_t mode);
  // With the remembered replenish flag on: replenishing on, scrolled to the remembered line and,
  // when a click is remembered, pressed there.
  void ResumeAutoPractice(std::uint8_t replenish);
  // A left press: spaced 5 s from the last practice; a press on a row chooses it and is
  // remembered for the resume.
  void PressAt(std::int32_t x, std::int32_t y);
  void CloseWindow() override;

  std::uint32_t LastPractice = 0;
  Bytes ToggleText;
  std::uint16_t LastArt = 0;
  std::vector<Bytes> Names;
  std::vector<std::uint16_t> ArtIds;
  std::vector<std::uint16_t> Levels;
  std::vector<std::int32_t> Proficiencies;
  std::int32_t ClickX = 0;
  std::int32_t ClickY = 0;
  std::uint8_t Stopped = 1;
  std::uint8_t Mode = 0;
  std::uint8_t AutoReplenish = 0;
  std::uint16_t ExtraValue = 0;
};

// The one self-practice window: made and registered with the window manager on demand; closing
// resets the practice state, removes the window and frees it after the frame.
TOds_DrillWugon* DrillWindow();
TOds_DrillWugon& CreateDrillWindow();
void CloseAndFreeDrillWindow();

}  // namespace xv
