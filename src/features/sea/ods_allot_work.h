// The departure's crew windows: the invitation window TOds_InvitManGetOnShip ("邀人上船"), in which
// the captain invites players aboard and sends them ashore, and the crew duty window
// TOds_AllotWork ("分配工作") with its position list TOds_AllotWorkPop, which gives each crew
// member a mast, battery, repair room or standby. Both read the ship control window's roster,
// equipment and ship kind.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "windows/ods_text_input_form.h"

namespace xv {

class Tqe_Button;
class TOds_AllotWorkPop;

// The duty code of a position text ("第" + numeral + kind word); 0 for standby and unknown texts.
std::uint8_t DutyCodeOfPosition(const Bytes& position);
// The position text of a duty code (1..7 masts, 10..16 batteries, 20..26 repair rooms); empty
// for the others.
Bytes PositionOfDuty(std::uint8_t code);

class TOds_AllotWork : public Tqe_Form {
 public:
  explicit TOds_AllotWork(std::uint8_t mode);
  ~TOds_AllotWork() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void Fill();
  void OpenPositionList(int slot);
  void ChoosePosition(int row);
  void RestorePositions();
  void Reset();
  void Confirm();
  void AppendCaptainDuties(Bytes& body) const;
  void DepartureAnswered(bool ok);
  void CloseWindow();

  std::uint8_t Mode = 1;
  std::vector<Bytes> AllPositions, FreePositions;
  std::array<Bytes, 8> CrewPositions;  // crew slots 2..7
  std::uint8_t OpenSlot = 0;
  std::int32_t RowPicture = -1;
  Tqe_Button *OkButton = nullptr, *ResetButton = nullptr, *CloseButton = nullptr;
  std::array<Tqe_Button*, 8> PositionButtons{};
  std::unique_ptr<TOds_AllotWorkPop> Pop;
};

class TOds_AllotWorkPop : public TOds_TextInputPop {
 public:
  TOds_AllotWorkPop();
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

class TOds_InvitManGetOnShip : public Tqe_Form {
 public:
  TOds_InvitManGetOnShip();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Open();
  void YesClicked();
  void SendAllAshore();
  void Finish(bool goOn);
  void DepartureAnswered(bool ok);
  void PlayerChosen();
  void AskAshoreAnswered(bool ok, const Bytes& name);
  void CloseWindow();

  std::vector<Bytes> Boarded;
  std::uint8_t Seats = 0;
  Tqe_Button *YesButton = nullptr, *NoButton = nullptr;
};

TOds_AllotWork* AllotWorkWindow();
TOds_AllotWork& CreateAllotWorkWindow(std::uint8_t mode);
TOds_InvitManGetOnShip* InvitationWindow();
TOds_InvitManGetOnShip& CreateInvitationWindow();
void FreeCrewWindows();

}  // namespace xv
