/*
 * Keeps the server's weapon records as raw bytes in two tables on the stage, one of 4 records and
 * one of 40, and reads their fields through WeaponRecordView. Both tables share the WeaponTable
 * code; a shift of 0 or 1 makes up for the different field offsets. Messages add, list, wear down
 * and remove records, while the lookup functions give 1-based record numbers, with 0 for none. A
 * serial of 0 marks a free record, and the search for room relies on it.
 */
#include "messages/attribute_weapons.h"

#include <algorithm>
#include <cstring>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kWeaponGained = 74, kWeaponList = 75, kWeaponWear = 77, kWeaponResult = 78,
                       kWeaponGone = 83;
constexpr std::uint8_t kAncientGained = 105, kAncientList = 106, kAncientWear = 107, kAncientGone = 108;
constexpr std::size_t kWeaponWearBody = 5;  // word, word, byte

constexpr std::array<std::string_view, 6> kWeaponResultTexts = {
    "设定成功"_gbk, "属性点数已满"_gbk, "属性种类已满"_gbk, "属性点数不足"_gbk, "属性点数相斥"_gbk, "合成失败"_gbk};

// Low byte first: the bytes 34 12 (hex) read as 1234 hex. A word that doesn't fit completely
// inside the record reads as 0.
std::uint16_t WeaponWord(std::span<const std::uint8_t> b, std::size_t at) {
  return at + 1 < b.size() ? static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)) : 0;
}
std::uint8_t WeaponByte(std::span<const std::uint8_t> b, std::size_t at) { return at < b.size() ? b[at] : 0; }

// One table of records, 1-based, with the own records first.
template <std::size_t N, std::size_t Size>
struct WeaponTable {
  std::array<std::array<std::uint8_t, Size>, N>& records;
  // Added to the offsets of the fields behind byte 6. It is 1 where a two-byte item id stands at 6
  // instead of a single kind byte.
  int shift;
  int ownLast;  // records 1..ownLast are the own character's

  // The number isn't checked here; it must lie in 1..N, as the numbers found by BySerial do.
  WeaponRecordView View(int record) const {
    return {std::span<const std::uint8_t>(records[static_cast<std::size_t>(record - 1)]), shift};
  }
  // Searching for serial 0 finds the first free record, which is how Gained and List look for
  // room.
  int BySerial(std::uint16_t serial, int first, int last) const {
    for (int r = first; r <= last; ++r)
      if (View(r).Serial() == serial) return r;
    return 0;
  }
  // The record's bytes, the missing ones as 0.
  void Store(int record, std::string_view body) const {
    auto& target = records[static_cast<std::size_t>(record - 1)];
    target.fill(0);
    // Bytes beyond the record size are ignored, and a shorter body keeps the zeros just written.
    std::memcpy(target.data(), body.data(), std::min(body.size(), Size));
  }
  void Gained(std::string_view body) const {
    if (body.empty()) throw RangeError("weapon record: empty body");
    // Only the own part of the table is searched. When it is full the record isn't stored, but the
    // notice appears all the same.
    if (const int free = BySerial(0, 1, ownLast)) Store(free, body);
    Notice("获得属性武器"_gbk);
  }
  void List(std::string_view body) const {
    if (body.size() < 2) throw RangeError("weapon list: no leading word");
    // The leading word is skipped without being used; the number of records follows from the
    // length of the body.
    body.remove_prefix(2);
    const Tqe_StageCtrl* ctrl = StageCtrl();
    const std::int32_t own = ctrl ? static_cast<std::int32_t>(ctrl->OwnId) : 0;
    while (!body.empty()) {
      // The last record may be shorter than the rest. It is copied into zeroed bytes so that its
      // owner and serial can be read before a place is chosen.
      const std::string_view one = body.substr(0, Size);
      body.remove_prefix(one.size());
      std::array<std::uint8_t, Size> bytes{};
      std::memcpy(bytes.data(), one.data(), one.size());
      const WeaponRecordView view{std::span<const std::uint8_t>(bytes), shift};
      const bool mine = view.Owner() == own;
      // Own records and those of others never share places: 1..2 and 3..4 in the small table,
      // 1..20 and 21..40 in the large one.
      const int first = mine ? 1 : ownLast + 1;
      const int last = mine ? ownLast : static_cast<int>(N);
      // A known serial is overwritten in place, so a repeated list makes no duplicates. A new one
      // takes the first free record of its part, and is dropped if there is none.
      int target = BySerial(view.Serial(), first, last);
      if (target == 0) target = BySerial(0, first, last);
      if (target != 0) Store(target, one);
    }
  }
  void Wear(std::string_view body) const {
    if (body.size() < kWeaponWearBody) throw RangeError("weapon wear: short body");
    const Tqe_Role* role = Role();
    if (role == nullptr) return;
    // The message names no weapon: it applies to the one in equipment entry 5, whose Value is
    // matched with the serials.
    const int record = BySerial(role->Equipment[5].Value, 1, static_cast<int>(N));
    // A Value of 0 has to be refused separately, because it would match the first free record and
    // write wear into it.
    if (record == 0 || role->Equipment[5].Value == 0) return;
    BodyCursor in(body);
    const std::uint16_t proficiency = in.Word();
    const std::uint16_t durability = in.Word();
    const std::uint8_t points = in.Byte();
    auto& target = records[static_cast<std::size_t>(record - 1)];
    // Writes a word in the order WeaponWord reads it: 300 becomes the bytes 44 and 1.
    const auto put = [&](std::size_t at, std::uint16_t v) {
      target[at] = static_cast<std::uint8_t>(v & 0xFF);
      target[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // These offsets must agree with Proficiency, Durability and FreePoints of WeaponRecordView.
    // With shift 1 the proficiency stands at 19, the durability at 15 and the points at 14.
    put(static_cast<std::size_t>(18 + shift), proficiency);
    put(static_cast<std::size_t>(14 + shift), durability);
    target[static_cast<std::size_t>(13 + shift)] = points;
  }
  // Zeroing the record also clears its serial, which makes the place free for the next weapon.
  void Gone(std::string_view body) const {
    BodyCursor in(body);
    if (const int record = BySerial(in.Word(), 1, static_cast<int>(N)))
      records[static_cast<std::size_t>(record - 1)].fill(0);
  }
};

// The arguments are the records, the shift and the last own record. Record count and size must
// match the stage's array, since the table refers to it directly.
WeaponTable<4, 24> AttributeTable(Tqe_StageCtrl& ctrl) { return {ctrl.AttributeWeapons, 0, 2}; }
WeaponTable<40, 25> AncientTable(Tqe_StageCtrl& ctrl) { return {ctrl.AncientWeapons, 1, 20}; }

}  // namespace

std::uint16_t WeaponRecordView::Serial() const { return WeaponWord(bytes, 0); }
std::int32_t WeaponRecordView::Owner() const {
  // The high word is made unsigned before the shift, so that a value of 32768 or more doesn't
  // overflow a signed int.
  return static_cast<std::int32_t>(WeaponWord(bytes, 2) | (static_cast<std::uint32_t>(WeaponWord(bytes, 4)) << 16));
}
std::uint8_t WeaponRecordView::Kind1() const { return WeaponByte(bytes, static_cast<std::size_t>(8 + shift)); }
std::uint8_t WeaponRecordView::Level1() const { return WeaponByte(bytes, static_cast<std::size_t>(9 + shift)); }
std::uint8_t WeaponRecordView::Kind2() const { return WeaponByte(bytes, static_cast<std::size_t>(10 + shift)); }
std::uint8_t WeaponRecordView::Level2() const { return WeaponByte(bytes, static_cast<std::size_t>(11 + shift)); }
std::uint8_t WeaponRecordView::FreePoints() const { return WeaponByte(bytes, static_cast<std::size_t>(13 + shift)); }
std::uint16_t WeaponRecordView::Durability() const { return WeaponWord(bytes, static_cast<std::size_t>(14 + shift)); }
std::uint16_t WeaponRecordView::MaxDurability() const { return WeaponWord(bytes, static_cast<std::size_t>(16 + shift)); }
std::uint16_t WeaponRecordView::Proficiency() const { return WeaponWord(bytes, static_cast<std::size_t>(18 + shift)); }
std::uint16_t WeaponRecordView::ArtId() const { return WeaponWord(bytes, static_cast<std::size_t>(22 + shift)); }
// Meant for records with shift 0; with shift 1 the byte at 6 is the low half of the item id.
std::uint8_t WeaponRecordView::WeaponKind() const { return WeaponByte(bytes, 6); }
std::uint8_t WeaponRecordView::Flags() const { return WeaponByte(bytes, static_cast<std::size_t>(7 + shift)); }
std::uint16_t WeaponRecordView::BaseStrength() const { return WeaponWord(bytes, static_cast<std::size_t>(20 + shift)); }
// Records with shift 0 carry no item id and answer 0.
std::uint16_t WeaponRecordView::ItemId() const { return shift == 0 ? 0 : WeaponWord(bytes, 6); }

WeaponRecordView AttributeWeaponRecord(const Tqe_StageCtrl& ctrl, int record) {
  // A number out of range gives an empty view, whose fields read as 0, so callers may pass on the
  // 0 of a failed search.
  if (record < 1 || record > 4) return {};
  return {std::span<const std::uint8_t>(ctrl.AttributeWeapons[static_cast<std::size_t>(record - 1)]), 0};
}

WeaponRecordView AncientWeaponRecord(const Tqe_StageCtrl& ctrl, int record) {
  if (record < 1 || record > 40) return {};
  return {std::span<const std::uint8_t>(ctrl.AncientWeapons[static_cast<std::size_t>(record - 1)]), 1};
}

// Serial 0 isn't refused: it gives the first free record, or 0 when none is free.
int AttributeWeaponBySerial(const Tqe_StageCtrl& ctrl, std::uint16_t serial) {
  for (int r = 1; r <= 4; ++r)
    if (AttributeWeaponRecord(ctrl, r).Serial() == serial) return r;
  return 0;
}

// Searches records 1..last, capped at 40, so a last of 20 keeps to the own ones. Without a value
// the first record of the item is taken; with one the serial must match as well.
int AncientWeaponOfItem(const Tqe_StageCtrl& ctrl, std::uint16_t itemId, std::optional<std::uint16_t> value, int last) {
  for (int r = 1; r <= std::min(last, 40); ++r) {
    const WeaponRecordView view = AncientWeaponRecord(ctrl, r);
    if (view.ItemId() == itemId && (!value || view.Serial() == *value)) return r;
  }
  return 0;
}

int AncientWeaponBySerial(const Tqe_StageCtrl& ctrl, std::uint16_t serial) {
  for (int r = 1; r <= 40; ++r)
    if (AncientWeaponRecord(ctrl, r).Serial() == serial) return r;
  return 0;
}

void RegisterAttributeWeaponSubCodes(SubCodeRouter& router) {
  router.Register(kWeaponGained, [](Tqe_StageCtrl& c, std::string_view b) { AttributeTable(c).Gained(b); });
  router.Register(kWeaponList, [](Tqe_StageCtrl& c, std::string_view b) { AttributeTable(c).List(b); });
  router.Register(kWeaponWear, [](Tqe_StageCtrl& c, std::string_view b) { AttributeTable(c).Wear(b); });
  router.Register(kWeaponGone, [](Tqe_StageCtrl& c, std::string_view b) { AttributeTable(c).Gone(b); });
  router.Register(kAncientGained, [](Tqe_StageCtrl& c, std::string_view b) { AncientTable(c).Gained(b); });
  router.Register(kAncientList, [](Tqe_StageCtrl& c, std::string_view b) { AncientTable(c).List(b); });
  router.Register(kAncientWear, [](Tqe_StageCtrl& c, std::string_view b) { AncientTable(c).Wear(b); });
  router.Register(kAncientGone, [](Tqe_StageCtrl& c, std::string_view b) { AncientTable(c).Gone(b); });
  router.Register(kWeaponResult, [](Tqe_StageCtrl&, std::string_view b) {
    BodyCursor in(b);
    const std::uint8_t result = in.Byte();
    // Results run from 1 to 6 and the texts from 0 to 5, so 0 and 7 must be stopped before the
    // index is formed.
    if (result < 1 || result > 6) throw RangeError("weapon result: unknown value");
    Notice(kWeaponResultTexts[result - 1u]);
  });
}

}  // namespace xv
