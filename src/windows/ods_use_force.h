// TOds_UseForce: the modal window in which the player spends inner force: restoring 精, 气 and
// 神, healing an internal injury, light-foot, forcing acupoints and poison, medicine, and, with
// the arts for them, the healing art 1002 and healing another player by acupoints. Each row checks
// the own character first and sends its use (0x62); the window then closes, except while the
// cursor waits for the acupoint patient.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_CloseButton;

// The inner force a use asks: the setting (percent) of the maximum, div 300.
std::int32_t InnerForceThreshold(std::int32_t settingPercent, std::int32_t maxInnerForce);
// The inner force the healing art 1002 asks at its level: 60 at 50..59 down to 10 at 100, else 0.
std::int32_t HealingArtForceNeeded(std::int32_t level);

class TOds_UseForce : public Tqe_Form {
 public:
  static constexpr std::uint16_t kNoRow = 100;
  static constexpr std::uint8_t kFixedLastRow = 7;
  static constexpr std::uint16_t kHealingArt = 1002;
  static constexpr std::uint16_t kLightFootLeapArt = 1305;
  static constexpr std::uint16_t kAcupointArts[2] = {3803, 3843};
  static constexpr std::uint16_t kAcupointPartnerArt = 2708;
  static constexpr std::int32_t kPatientCursor = 6;

  TOds_UseForce();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The optional rows by the own arts, then focused and modal.
  void Open();
  // The row whose box holds the screen point; kNoRow for none.
  std::uint16_t RowAt(std::int32_t x, std::int32_t y) const;
  // Runs the row's checks and its use; the window closes afterwards unless the row waits for a
  // pick.
  void HandleRow(std::uint16_t row);
  // The cursor's pick of the acupoint patient: a known player is healed (use kind 10).
  void TargetPicked();
  void Close();

  std::uint16_t ChosenRow = kNoRow;
  Tqe_CloseButton* CloseButton = nullptr;
  std::uint8_t LastRow = kFixedLastRow;
  std::uint8_t ArtRow = kNoRow;
  std::uint8_t AcupointRow = kNoRow;
  // Hidden while the cursor waits for the acupoint patient.
  bool WaitingForPatient = false;

 private:
  // The row's refusal notice, shown; false when the use may go on.
  bool Refused(std::uint16_t row);
  void UseHealingArt();
  // True when the cursor was armed for the patient.
  bool PickPatient();
};

// The one window, none while closed.
TOds_UseForce* UseForceWindow();
// Made, added to the window manager and opened; nothing while one exists.
void OpenUseForceWindow();

}  // namespace xv
