// The server's attribute-weapon and ancient-weapon records kept by the stage controller, and
// message 50's sub-codes that keep them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The fields of one record; `shift` is 0 for the 24-byte attribute-weapon records and 1 for the
// 25-byte ancient-weapon records, whose fields from the attribute kinds on lie one byte later.
struct WeaponRecordView {
  std::span<const std::uint8_t> bytes;
  int shift = 0;
  std::uint16_t Serial() const;
  std::int32_t Owner() const;
  std::uint8_t Kind1() const;
  std::uint8_t Level1() const;
  std::uint8_t Kind2() const;
  std::uint8_t Level2() const;
  std::uint8_t FreePoints() const;
  std::uint16_t Durability() const;
  std::uint16_t MaxDurability() const;
  std::uint16_t Proficiency() const;
  std::uint16_t ArtId() const;
  // Byte 6 of the attribute-weapon records: the weapon kind 1..6 naming the weapon.
  std::uint8_t WeaponKind() const;
  // Byte 7 (8): the record's flags.
  std::uint8_t Flags() const;
  std::uint16_t BaseStrength() const;
  // The item id of an ancient-weapon record (bytes 6..7, before its flags); 0 for the
  // attribute-weapon records, which name their weapon by kind.
  std::uint16_t ItemId() const;
};
// Record 1..4 / 1..40; an empty view outside.
WeaponRecordView AttributeWeaponRecord(const Tqe_StageCtrl& ctrl, int record);
WeaponRecordView AncientWeaponRecord(const Tqe_StageCtrl& ctrl, int record);
// The first record (1-based) of 1..4 / 1..40 with that serial, 0 when none.
int AttributeWeaponBySerial(const Tqe_StageCtrl& ctrl, std::uint16_t serial);
int AncientWeaponBySerial(const Tqe_StageCtrl& ctrl, std::uint16_t serial);
// The first ancient-weapon record of 1..last holding the weapon id (and, when given, its value),
// 0 when none.
int AncientWeaponOfItem(const Tqe_StageCtrl& ctrl, std::uint16_t itemId, std::optional<std::uint16_t> value, int last);

// Sub-codes 74, 75, 77, 78, 83 and 105..108 (the body after the sub-code).
void RegisterAttributeWeaponSubCodes(SubCodeRouter& router);

}  // namespace xv
