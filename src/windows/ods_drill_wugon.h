// TOds_DrillWugon: the martial-arts self-practice window. It lists the own character's arts with
// level and proficiency, switches the automatic replenishing of 精, practises the clicked art
// after the client's own checks (stone-wall copies, barred arts, level caps, class requirements,
// weapon and basic art), asks a partner for the art practised together, and takes a practice up
// again after a re-login. While a practice runs (Stopped 0) the answer of the server re-arms the
// practice cursor and the scene presses the last row again 5 s later.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "windows/ods_scroll_form.h"

namespace xv {

class HitObject;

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
  // Replenishing on, and remembered so for the practice taken up after the re-login.
  void SwitchAutoReplenishOn();
  // A left press: spaced 5 s from the last practice; refused in battle, while fainted or while
  // the self-practice item effect runs; the replenish label switches replenishing; a row is
  // chosen, remembered for the resume and practised when its checks pass.
  void PressAt(std::int32_t x, std::int32_t y);
  void CloseWindow() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // A self-castrated character may not practise these arts.
  static bool IsBarredArt(std::uint16_t art);
  // False above the art's level cap (200 or 100 for the capped arts), with the refusal shown.
  static bool BelowLevelCap(std::uint16_t art, std::uint16_t level);
  // The own sect's stone-wall row lists the art and its copy is held; a sect without a row is
  // refused like a missing copy.
  bool HasWallCopy(std::uint16_t art);
  // The requirements of class-1 and class-2 arts; passing starts the practice lock.
  bool MeetsClassRequirements(int artClass, std::uint16_t art);
  // Art 2501 is practised with a partner on the vegetable-garden maps: the next click of the
  // cursor on another player asks him.
  void StartPartnerPractice(std::uint16_t level);
  void PickPartner(const HitObject* hit);
  // The shared message window explains the replenishing; closing it announces the switch.
  void AnnounceAutoReplenish();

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

 private:
  void PracticeRow(std::int32_t entry);
  void ToggleReplenish();
  // The weapon and basic-art checks of the other classes; the basic-art byte, none when refused.
  void PractiseWithBasicArt(std::uint16_t art, std::uint16_t level);
  void SendPractice(std::uint16_t art, std::uint8_t basicArt);
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
  bool OnToggle(std::int32_t x, std::int32_t y) const;
};

// The one self-practice window: made and registered with the window manager on demand; closing
// resets the practice state, removes the window and frees it after the frame.
TOds_DrillWugon* DrillWindow();
TOds_DrillWugon& CreateDrillWindow();
void CloseAndFreeDrillWindow();

// The base-skill numbers (1..15) an art trains: up to three from its catalogue record, one (its
// index + 1) for the arts from 10000 on; none for an art the catalogue does not hold.
std::vector<int> BasicArtKindsOf(std::uint16_t art);

}  // namespace xv
