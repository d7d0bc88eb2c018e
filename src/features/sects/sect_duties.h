// TOds_MyFactionMember: a player-founded sect's state as the server reports it (191/7). Mode 1
// (the head, from the head's page) gives the four commands' eight seats to members and sends
// them with OK; mode 2 shows the sect's state, features, seats and members. A press on a name
// makes that player the whisper target.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOds_ScrollBar;

class TOds_MyFactionMember : public Tqe_Form {
 public:
  static constexpr std::size_t kRecordBytes = 104, kDutyBytes = 136, kMemberBytes = 27, kSeats = 8;

  struct Member {
    Bytes name, title;
    std::uint8_t flag = 0;  // 1 full member, 0 apprentice
  };

  explicit TOds_MyFactionMember(std::uint8_t mode);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The status body after the sub-code: record, duty block and members, each while bytes remain.
  void Fill(std::string_view body);
  void LoadSeatIds();
  // The text-entry answer for the selected seat.
  void AssignSeat(bool ok, std::string_view text);
  bool IsPartnerSeat(int seat, std::int32_t id) const;
  bool HoldsThreeSeats(std::int32_t id) const;
  bool IsApprentice(std::int32_t id) const;
  // The 32-byte request body: the eight holder ids, seat order, low byte first.
  Bytes DutyBody() const;
  void ConfirmDuties();
  void RestoreDuties();
  void CloseWindow();

  // Record fields.
  Bytes HeadName() const;
  Bytes FounderName() const;
  Bytes SectName() const;
  std::uint32_t RecordDWord(std::size_t at) const;
  std::uint16_t RecordWord(std::size_t at) const;
  std::int16_t ArtValue(int art) const;
  // The seat line's holder (characters 13..28) squeezed.
  Bytes SeatHolder(int seat) const;

  std::uint8_t Mode = 2;
  std::int32_t SelectedSeat = -1;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* RestoreButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t FramePicture = -1, StripPicture = -1, FeaturePicture = -1;
  TOds_ScrollBar* SeatBar = nullptr;
  TOds_ScrollBar* NameBar = nullptr;
  std::vector<Bytes> SeatLines;
  std::vector<Bytes> NameLines;
  Bytes Record = Bytes(kRecordBytes, '\0');
  Bytes Duties = Bytes(kDutyBytes, '\0');
  std::vector<Member> Members;
  std::array<std::int32_t, kSeats> SeatIds{};
  Bytes PaymentDayText, FoundingDateText;
  std::array<Bytes, 10> SignTexts{};

 private:
  void BuildSeatLines();
  void PickName(std::string_view name);
  void AskSeat(int seat);
};

TOds_MyFactionMember* SectDutyWindow();
// Made and added when none is open (the open one otherwise).
TOds_MyFactionMember& OpenSectDutyWindow(std::uint8_t mode);
void DestroySectDutyWindow();

}  // namespace xv
