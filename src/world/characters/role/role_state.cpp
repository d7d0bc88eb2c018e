// The own character's whole-state operations: the full restore of the event messages and a
// point beside the own man.
#include <algorithm>
#include <random>

#include "core/errors.h"
#include "core/qe_util.h"

#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Handles the character's state as a whole: it refills the four pools and clears the status values
// but for one, and picks random points around the own man. It also decodes the 22-byte ride record
// and carries it over to the own man's horse, so a record must be read before it is applied.
// Lookups of the own man allow for his absence.
constexpr std::size_t kKeptStatus = 17;
constexpr std::size_t kFaintStatus = 9;
constexpr int kNearSpread = 20;

// The distribution includes both ends, hence n - 1; n must be at least 1. The generator is seeded
// once and shared by all calls.
int UniformBelow(int n) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

}  // namespace

void Tqe_Role::RestoreAll() {
  Shen = MaxShen;
  Qi = MaxQi;
  Jing = MaxJing;
  InnerForce = MaxInnerForce;
  for (std::size_t i = 0; i < Status.size(); ++i) {
    if (i != kKeptStatus) Status[i] = 0;
  }
}

std::pair<std::int16_t, std::int16_t> Tqe_Role::PointNearOwnMan() const {
  Tqe_ManManager* men = ManManager();
  const Tqe_Man* man = men ? men->OwnMan : nullptr;
  const int x = man ? man->GetX() : 0;
  const int y = man ? man->GetY() : 0;
  const int half = kNearSpread / 2;
  // Offsets run from -10 to +9: a draw of 0 gives -10 and a draw of 19 gives +9. Without an own
  // man the point lies around 0, 0.
  return {static_cast<std::int16_t>(x + UniformBelow(kNearSpread) - half),
          static_cast<std::int16_t>(y + UniformBelow(kNearSpread) - half)};
}

std::uint16_t Tqe_Role::FaintValue() const {
  return static_cast<std::uint16_t>(Status[kFaintStatus]);
}

void RoleRideRecord::Read(std::string_view record) {
  // Checked before any field is stored, so a short record leaves the previous one whole.
  if (record.size() < kSize) throw RangeError("ride record shorter than 22 bytes");
  constexpr std::size_t kNameAt = 2, kGrowthAt = 13, kValueAAt = 17, kValueBAt = 19, kStrengthAt = 21;
  Lead = ByteAt0(record, 0);
  KindByte = ByteAt0(record, 1);
  // The length byte is at 2 and the text starts at 3. The length is capped at kNameRoom, whatever
  // the byte says.
  Name = Bytes(record.substr(kNameAt + 1, std::min<std::size_t>(ByteAt0(record, kNameAt), kNameRoom)));
  Growth = static_cast<std::uint32_t>(DWordOf(record.substr(kGrowthAt)));
  // WordAt counts positions from 1, unlike ByteAt0, hence the + 1 on the 0-based offsets.
  ValueA = WordAt(record, kValueAAt + 1);
  ValueB = WordAt(record, kValueBAt + 1);
  Strength = ByteAt0(record, kStrengthAt);
}

void Tqe_Role::ApplyRideRecord() {
  Tqe_ManManager* men = ManManager();
  Tqe_Man* own = men ? men->OwnMan : nullptr;
  if (!own) return;
  if (RideRecord.KindByte == 0) {
    own->RemoveHorse();
    return;
  }
  // Kind bytes are one above the horse kind, as 0 means no horse: byte 1 attaches kind 0. The
  // horse must be attached before its fields are filled in below.
  own->AttachHorse(static_cast<std::uint8_t>(RideRecord.KindByte - 1));
  Tqe_Horse& horse = *own->Horse;
  horse.Name = RideRecord.Name;
  horse.Growth = RideRecord.Growth;
  horse.ValueA = RideRecord.ValueA;
  horse.ValueB = RideRecord.ValueB;
}

bool Tqe_Role::HorseMustBeStabled(std::uint16_t mapId) const {
  Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men ? men->OwnMan : nullptr;
  if (!own || !own->Horse) return false;
  // Maps 0, 1000, 2000 and so on up to 9000 allow the horse, as do the listed maps, whose ranges
  // include both ends. So 3000 gives false, while 2100 and 9353 give true.
  if (mapId % 1000 == 0 && mapId <= 9000) return false;
  const auto within = [mapId](int first, int last) { return mapId >= first && mapId <= last; };
  return !(mapId == 9151 || within(9350, 9352) || within(9801, 9825) || within(9851, 9854));
}

}  // namespace xv
