// TOds_MyFactionFeature: the sect head spends the sect's unassigned points on its ten arts, one
// point at a time; points already stored with the server cannot be taken back. OK sends 161/20.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_MyFactionFeature : public Tqe_Form {
 public:
  static constexpr std::size_t kArts = 10, kBodyBytes = 21;
  static constexpr std::uint8_t kFoundingPoints = 10, kSectTypes = 12;
  static constexpr std::uint16_t kStoredInk = 0x0841, kRaisedInk = 0xF800;

  TOds_MyFactionFeature();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Type 1..12: a founded sect's starting values with ten points; type 0: the 21-byte features
  // body (false, nothing changed, for a shorter one); a higher type starts at ten zero values.
  bool Fill(std::uint8_t type, std::string_view body);
  void RaiseArt(int art);  // 1..10
  void LowerArt(int art);
  // Points left, then the ten values, low byte first.
  Bytes PointsBody() const;
  void ConfirmPoints();
  void ResetPoints();
  void CloseWindow();
  void SetRaiseVisible(int art, bool visible);
  void SetLowerVisible(int art, bool visible);
  bool RaiseShown(int art) const;
  bool LowerShown(int art) const;

  Tqe_Button* CloseButton = nullptr;
  std::int32_t FramePicture = -1;
  std::array<Tqe_Button*, kArts> RaiseButtons{};
  std::array<Tqe_Button*, kArts> LowerButtons{};
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* ResetButton = nullptr;
  std::uint8_t StoredPoints = 0;
  std::uint8_t Points = 0;
  std::array<std::int16_t, kArts> Values{};
  std::array<std::int16_t, kArts> StoredValues{};
  std::array<std::uint16_t, kArts> Colours{};

 private:
  void DrawDisabledButtons();
};

// The starting values of a founded sect of type 1..12 (arts in order).
const std::array<std::int16_t, TOds_MyFactionFeature::kArts>& SectStartingValues(std::uint8_t type);

TOds_MyFactionFeature* SectFeatureWindow();
TOds_MyFactionFeature& OpenSectFeatureWindow();
void DestroySectFeatureWindow();

}  // namespace xv
