// The guardian god windows: TRov_God_Angel shows one of the own two gods (its attribute points
// as effects, experience, devotion, name and level) and offers the offering, the flower offering,
// following, possession and the point allocation of TRov_God_Angel_Point; and the reading of the
// two 24-byte god records of message 169/186.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "resources/qe_mainrole.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_StageCtrl;

inline constexpr std::uint16_t kGuardianFirstItem = 37186, kGuardianLastItem = 37191;
inline constexpr int kGodPointCap = 69;

// The kinds (1..6) of the god that follows the own character and of the one that possesses it
// (0 none): the own man's second and third event marks, which the server's god marks set.
std::uint8_t OwnFollowingGod();
std::uint8_t OwnPossessingGod();

// The two records in order (48 bytes) into the stage controller's guardian entries.
void ReadGuardianRecords(Tqe_StageCtrl& ctrl, std::string_view body);
// The effect of p points of attribute 1..6 ("7", "2.8%", "0%").
Bytes GodEffectText(int attribute, int points);
// A god record is boarded (a guardian spirit held): some record has a god and a boarding time.
bool GuardianSpiritHeld();

class TRov_God_Angel : public Tqe_Form {
 public:
  TRov_God_Angel();
  void Show();
  static void Close();
  void Offer();
  void OfferFlowers();
  void Follow();
  void Unfollow();
  void Possess();
  void EndPossession();
  void OpenPointAllocation();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The god's figure turns through frames 0..6, one step once more than 150 ms have passed.
  void StepFigure(std::uint32_t now);

  std::array<Tqe_Button*, 7> Buttons{};
  Tqe_Button* CloseButton = nullptr;
  std::uint8_t FigureFrame = 0;
  std::uint32_t FigureStepTime = 0;
};

// The figure of a god kind (1..6) as the window draws it: its sprite set in `frame`, facing
// direction 4, the earth god lower than the others; code 0 for another kind.
FigureDraw GuardianFigure(int kind, std::int32_t left, std::int32_t top, std::uint8_t frame);

class TRov_God_Angel_Point : public Tqe_Form {
 public:
  TRov_God_Angel_Point();
  void Show();
  static void Close();
  void AddPoint(int attribute);
  void RemovePoint(int attribute);
  void Confirm();
  void ConfirmAnswered(bool ok, const Bytes& request);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::array<std::int32_t, 6> Pending{};
  std::int32_t FreePoints = 0;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* OkButton = nullptr;
};

TRov_God_Angel* GodAngelWindow();
TRov_God_Angel_Point* GodPointWindow();
// The god item's opening: the record 1 or 2 becomes the shown one, the window is created when
// there is none and shown.
void OpenGuardianGod(int record);

}  // namespace xv
