// Rows and picks of the weapon choice lists: the attribute to raise (kind 6), the art paired
// with the burst attribute (kinds 7 and 23) and the attribute to forget (kind 24). They read the
// stage controller's weapon records for the equipped weapon (equipment slot 6).
#include <array>
#include <string>

#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/event_windows/choice_lists.h"
#include "features/event_windows/choice_rows.h"
#include "messages/attribute_weapons.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {


namespace choice_rows {
namespace {

// The long texts are for the list's rows; the table below holds the short names for questions and
// for the forget list. Both are indexed by row - 1 and must keep the same order.
constexpr std::array<std::string_view, 11> kAttributeRows = {
    "视(战斗中才有效)"_gbk, "隐(战斗中才有效)"_gbk, "召(战斗中才有效)"_gbk,     "唤(战斗中才有效)"_gbk,
    "爆(需指定武功)"_gbk,   "回(战斗与非战斗皆有效)"_gbk, "吸(非战斗中无效)"_gbk, "补(非战斗中无效)"_gbk,
    "攻(战斗中才有效)"_gbk, "防(战斗中才有效)"_gbk,   "反(战斗中才有效)"_gbk};
constexpr std::array<std::string_view, 11> kAttributeShortNames = {"视"_gbk, "隐"_gbk, "召"_gbk, "唤"_gbk,
                                                                   "爆"_gbk, "回"_gbk, "吸"_gbk, "补"_gbk,
                                                                   "攻"_gbk, "防"_gbk, "反"_gbk};
// Row 5 of the attribute list: CodeOfRow gives 5 + 6 = 11.
constexpr std::uint8_t kBurstCode = 11;
constexpr std::uint16_t kTwelfthClassArt = 2708;
constexpr std::int32_t kLastNurturedWeapon = 20;
constexpr std::uint8_t kBurstLockLevel = 9;
constexpr int kOwnWeaponRecords = 2;

// Both ends of the item range are included.
struct WeaponClassRange {
  std::uint16_t first, last;
  std::uint8_t weaponClass;
};
constexpr std::array<WeaponClassRange, 6> kWeaponClasses = {
    {{11180, 11184, 1}, {14095, 14099, 2}, {12181, 12185, 3}, {15119, 15123, 4}, {13105, 13109, 5}, {18120, 18124, 12}}};

// The attribute code of a row of kind 6: rows 1..4 are codes 1..4, rows 5..11 codes 11..17.
std::int32_t CodeOfRow(std::int32_t row) { return row <= 4 ? row : row + 6; }

// The way back from CodeOfRow: code 13 gives row 7 and the name 吸. A row outside 1 to 11 gives an
// empty name.
std::string_view AttributeNameOfCode(std::int32_t code) {
  const std::int32_t row = code <= 4 ? code : code - 6;
  return row >= 1 && row <= 11 ? kAttributeShortNames[static_cast<std::size_t>(row - 1)] : std::string_view();
}

// Index 5 is equipment slot 6 counted from one. The pointer leads into the role itself and is null
// without a role.
const RoleEquipmentSlot* EquippedWeapon() {
  const Tqe_Role* role = Role();
  return role != nullptr ? &role->Equipment[5] : nullptr;
}

// Weapon records are matched by this number, so it tells apart two weapons of the same item id.
std::uint16_t EquippedSerial() {
  const RoleEquipmentSlot* weapon = EquippedWeapon();
  return weapon != nullptr ? weapon->Value : 0;
}

// The first record of 1..last (read by `record`) that holds the equipped weapon.
WeaponRecordView RecordOfWeapon(WeaponRecordView (*record)(const Tqe_StageCtrl&, int), int last) {
  const Tqe_StageCtrl* stage = StageCtrl();
  const std::uint16_t serial = EquippedSerial();
  if (stage == nullptr) return {};
  // The emptiness test stands before Serial(), so the serial is only read from a record that has
  // bytes. When no record matches, callers get an empty view and test its bytes.
  for (int r = 1; r <= last; ++r)
    if (const WeaponRecordView view = record(*stage, r); !view.bytes.empty() && view.Serial() == serial) return view;
  return {};
}

// Among the four attribute-weapon records (1..last).
WeaponRecordView AttributeRecordOfWeapon(int last) { return RecordOfWeapon(AttributeWeaponRecord, last); }
// Among the nurtured weapons 1..20.
WeaponRecordView NurturedRecordOfWeapon() { return RecordOfWeapon(AncientWeaponRecord, kLastNurturedWeapon); }

// Item 12183 lies in 12181 to 12185 and gives class 3. An item in no range gives 0, for which
// ArtRowsOfClass adds no rows.
std::int32_t WeaponClassOfItem(std::uint16_t item) {
  for (const WeaponClassRange& range : kWeaponClasses)
    if (item >= range.first && item <= range.last) return range.weaponClass;
  return 0;
}

// The own arts (ids 1..9999) whose catalogue weapon class is `weaponClass` (art 2708 counts as
// class 12): "N." and the art's name, the art id as the row's value.
void ArtRowsOfClass(TOds_Form& form, std::int32_t weaponClass) {
  const Tqe_Role* role = Role();
  const TLF_KFManager* kf = KFManager();
  if (role == nullptr || kf == nullptr || weaponClass == 0) return;
  for (const RoleMartialArt& art : role->MartialArts) {
    // Ids outside 1 to 9999 are dropped before the catalogue is asked about them.
    if (art.Id < 1 || art.Id > 9999) continue;
    if (kf->SkillClass(art.Id) != weaponClass && !(art.Id == kTwelfthClassArt && weaponClass == 12)) continue;
    // The number comes from the rows already present, so skipped arts leave no gaps, and the art
    // id lands at the index that matches its row.
    form.AddLine(std::to_string(form.Rows.size() + 1) + "." + kf->SkillName(art.Id));
    form.Values1.push_back(art.Id);
  }
}

// The row text from its third byte on, the "N." taken off.
Bytes RowTextPastNumber(const TOds_Form& form, std::int32_t row) {
  const Bytes& text = form.Rows[static_cast<std::size_t>(row - 1)].text;
  return text.size() > 2 ? text.substr(2) : Bytes();
}

// The tag is row - 1, not the row: the confirmations use it directly as an index into Values1 and
// test tag + 1 as the row. Row 3 becomes tag 2 and reads Values1[2].
void AskAboutArt(TOds_Form& form, std::int32_t row, Confirmation confirm) {
  if (!HasRow(form, row, 1)) return;
  Ask(form, Bytes("确定选择"_gbk) + Quoted(RowTextPastNumber(form, row)) + Bytes("？"_gbk), row - 1, confirm);
}

// Hands the weapon context on to the next list as decimal text. A RangeError from opening that
// list is swallowed, so nothing further happens.
void OpenBurstArts(TOds_Form& form) {
  try {
    OpenChoiceList(7, std::to_string(form.Context));
  } catch (const RangeError&) {
  }
}

// The tag here is the row itself, unlike the art lists. Row 7 becomes code 13 and is sent at once;
// the burst attribute is not sent yet, because an art has to be chosen with it first.
void ConfirmWeaponAttribute(TOds_Form& form, std::int32_t tag) {
  if (tag < 1 || tag > static_cast<std::int32_t>(kAttributeRows.size())) return;
  const std::int32_t code = CodeOfRow(tag);
  if (code != kBurstCode) {
    Send(Request{0x31, 0x36}.Byte(code).Word(form.Context));
    return;
  }
  // A burst already at level 9 of a growth weapon: its art can no longer be changed after the
  // tenth point, which is asked first. Records 1 and 2 are the own character's weapons.
  const RoleEquipmentSlot* weapon = EquippedWeapon();
  const WeaponRecordView record = AttributeRecordOfWeapon(kOwnWeaponRecords);
  const bool lastChange = weapon != nullptr && weapon->ItemId >= 15901 && weapon->ItemId <= 15906 && !record.bytes.empty() &&
                          ((record.Kind1() == kBurstCode && record.Level1() == kBurstLockLevel) ||
                           (record.Kind2() == kBurstCode && record.Level2() == kBurstLockLevel));
  if (!lastChange) {
    OpenBurstArts(form);
    return;
  }
  // Confirming only opens the art list; the tag is not used by the answer.
  Ask(form, "投第10点后将无法更换「爆」属性武功！"_gbk, tag, [](TOds_Form& f, std::int32_t) { OpenBurstArts(f); });
}

// Sends the burst attribute first and the art paired with it second. As ConfirmWeaponAttribute
// sends nothing for burst, leaving the art list without confirming raises nothing.
void ConfirmBurstArt(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  Send(Request{0x31, 0x36, kBurstCode}.Word(form.Context));
  Send(Request{0x31, 0x38}.Word(form.Values1[static_cast<std::size_t>(tag)]).Word(form.Context));
}

// Changes only the paired art; unlike ConfirmBurstArt it raises no attribute.
void ConfirmBurstArtChange(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  Send(Request{0x31, 0x74}.Word(form.Values1[static_cast<std::size_t>(tag)]).Word(form.Context));
}

// The weapon is named by the serial equipped at the moment of confirming, not by the form's
// context, and comes before the attribute code.
void ConfirmForgetAttribute(TOds_Form& form, std::int32_t tag) {
  if (!HasRow(form, tag + 1, 1)) return;
  Send(Request{0x31, 0x76}.Word(EquippedSerial()).Word(form.Values1[static_cast<std::size_t>(tag)]));
}

}  // namespace

void WeaponAttributeRows(TOds_Form& form, std::string_view) {
  // All four records are searched here, while the burst checks look only at the first two.
  const WeaponRecordView record = AttributeRecordOfWeapon(4);
  for (std::int32_t row = 1; row <= static_cast<std::int32_t>(kAttributeRows.size()); ++row) {
    // Rows 1 to 9 get a leading space so their numbers line up with 10 and 11.
    Bytes text = (row < 10 ? " " : "") + std::to_string(row) + "." + Bytes(kAttributeRows[static_cast<std::size_t>(row - 1)]);
    if (!record.bytes.empty()) {
      // A weapon holds up to two attributes, so up to two rows get a mark: code 13 at level 3 adds
      // "  +3" to row 7. Code 0 is an unused place.
      for (const auto& [code, value] : {std::pair{record.Kind1(), record.Level1()}, std::pair{record.Kind2(), record.Level2()}})
        if (code != 0 && code == CodeOfRow(row)) text += "  +" + std::to_string(value);
    }
    form.AddLine(text);
  }
}

void BurstArtRows(TOds_Form& form, std::string_view) {
  const WeaponRecordView record = AttributeRecordOfWeapon(kOwnWeaponRecords);
  if (record.bytes.empty()) return;
  const std::uint8_t c = record.WeaponKind();
  // The record's weapon kind runs one ahead of the catalogue class, with kind 1 standing for class
  // 12: kind 2 gives class 1 and kind 6 gives class 5.
  ArtRowsOfClass(form, c == 1 ? 12 : c - 1);
}

// Takes the class from the item id of the nurtured record; a weapon without such a record leaves
// the list empty.
void WeaponArtRows(TOds_Form& form, std::string_view) {
  const WeaponRecordView record = NurturedRecordOfWeapon();
  if (!record.bytes.empty()) ArtRowsOfClass(form, WeaponClassOfItem(record.ItemId()));
}

void AttributeToForgetRows(TOds_Form& form, std::string_view) {
  const WeaponRecordView record = NurturedRecordOfWeapon();
  if (record.bytes.empty()) return;
  for (const auto& [code, level] : {std::pair{record.Kind1(), record.Level1()}, std::pair{record.Kind2(), record.Level2()}}) {
    // Skipping an unused place means a row number need not match the attribute's place: if only
    // the second is set, it becomes row 1. The code stored in Values1 is what identifies it.
    if (code == 0) continue;
    const std::string_view name = AttributeNameOfCode(code);
    form.AddLine(Bytes("属性:"_gbk) + Bytes(name) + "  " + Bytes(" 等级:"_gbk) + std::to_string(level));
    form.ValueTexts.emplace_back(name);
    form.Values1.push_back(code);
  }
}

}  // namespace choice_rows


// Passes the row itself as the tag, since ConfirmWeaponAttribute turns it into a code.
void AskWeaponAttribute(TOds_Form& form, std::int32_t row) {
  if (row < 1 || row > static_cast<std::int32_t>(choice_rows::kAttributeShortNames.size())) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(choice_rows::kAttributeShortNames[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row,
      choice_rows::ConfirmWeaponAttribute);
}

void AskBurstArt(TOds_Form& form, std::int32_t row) { choice_rows::AskAboutArt(form, row, choice_rows::ConfirmBurstArt); }
void AskBurstArtChange(TOds_Form& form, std::int32_t row) { choice_rows::AskAboutArt(form, row, choice_rows::ConfirmBurstArtChange); }

// The name quoted comes from ValueTexts, so that list is checked as well as the row. The tag is
// row - 1 because ConfirmForgetAttribute uses it as an index.
void AskForgetAttribute(TOds_Form& form, std::int32_t row) {
  if (!choice_rows::HasRow(form, row, 1) || static_cast<std::size_t>(row) > form.ValueTexts.size()) return;
  choice_rows::Ask(form, Bytes("确定选择"_gbk) + choice_rows::Quoted(form.ValueTexts[static_cast<std::size_t>(row - 1)]) + Bytes("？"_gbk), row - 1,
      choice_rows::ConfirmForgetAttribute);
}

}  // namespace xv
