/*
 * Keeps the flying shots and the blasts of sea fights in fixed slot arrays, and works out the
 * elevation a throw needs to reach its target. Server messages enter through ThrowFromMessage and
 * BlastFromMessage, which convert coordinates and fill a slot; StepAll then moves the shots, and
 * the draw methods show both kinds. A high-water mark for each array bounds the loops: no occupied
 * slot lies at or above it. Aiming reads a range table, one row per degree of heading, loaded from
 * a resource file when the manager is built. One global manager is shared, and it stays absent if
 * that table cannot be read.
 */
#include "features/sea/ods_ammu_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "platform/game_path.h"
#include "resources/resource_root.h"
#include "windows/ods_units.h"

namespace xv {
namespace {

// Blast coordinates travel as unsigned words with this amount added, so 29900 on the wire means
// -100.
constexpr std::int32_t kSignedOffset = 30000;

std::unique_ptr<TOds_AmmuManager>& GlobalAmmu() {
  static std::unique_ptr<TOds_AmmuManager> manager;
  return manager;
}

template <typename Slots>
int FirstFree(const Slots& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (!slots[i]) return static_cast<int>(i);
  return -1;
}

// One past the highest occupied slot; `keep` when none is.
template <typename Slots>
int TopOf(const Slots& slots, int keep) {
  // The test comes before the decrement, so the unsigned index visits slot 0 and stops without
  // wrapping round.
  for (std::size_t i = slots.size(); i-- > 0;)
    if (slots[i]) return static_cast<int>(i) + 1;
  return keep;
}

std::string Trimmed(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t' || text[a] == '\0')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t' || text[b - 1] == '\0')) --b;
  return std::string(text.substr(a, b - a));
}

// Accepts an optional sign and digits alone; blanks or NULs around them are dropped, while an
// empty or mixed field throws ConvertError. "-5" parses but fails the range check. ReadThrowTable
// passes at most three characters, so the sum cannot overflow.
std::uint16_t NumberOf(std::string_view field) {
  const std::string text = Trimmed(field);
  if (text.empty()) throw ConvertError("throw table: an empty number");
  std::int64_t value = 0;
  std::size_t at = 0;
  const bool negative = text[0] == '-';
  if (negative || text[0] == '+') ++at;
  if (at == text.size()) throw ConvertError("throw table: '" + text + "' is not a number");
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') throw ConvertError("throw table: '" + text + "' is not a number");
    value = value * 10 + (text[at] - '0');
  }
  if (negative) value = -value;
  if (value < 0 || value > 65535) throw RangeError("throw table: " + text + " is outside 0..65535");
  return static_cast<std::uint16_t>(value);
}

}  // namespace

// Each record is a length byte followed by text with three-character numbers one separator apart:
// "105 110" fills columns 0 and 1 with 105 and 110. A row that is begun must supply all its
// columns, because a missing one reads as an empty number and throws. Rows read before an error
// stay written, and rows the file lacks keep their old values.
void ReadThrowTable(std::string_view bytes, ThrowRangeTable& table) {
  std::size_t row = 0;
  for (std::size_t at = 0; at < bytes.size(); at += kThrowRecordBytes, ++row) {
    if (row >= kThrowTableRows) throw RangeError("throw table: more than 360 records");
    // A cut last record reads as far as it goes, as the text behind its length byte.
    std::string_view record = bytes.substr(at, kThrowRecordBytes);
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(record[0]), record.size() - 1);
    std::string_view text = record.substr(1, length);
    for (std::size_t c = 0; c < kThrowTableColumns; ++c) {
      table[row][c] = NumberOf(text.substr(0, 3));
      // The last number may have no separator behind it, so the step is limited to what is left.
      text.remove_prefix(std::min<std::size_t>(4, text.size()));
    }
  }
}

TOds_AmmuManager::TOds_AmmuManager() : table_(std::make_unique<ThrowRangeTable>()) {
  if (std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(kThrowTableFile)) {
    // Reads up to one record more than the table holds, so that an oversized file reaches the row
    // check and fails instead of being cut without notice.
    const std::uint64_t limit = (kThrowTableRows + 1) * kThrowRecordBytes;
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(file->Size(), limit)), '\0');
    // Shrinks the buffer to what was really read, so a short read does not leave padding to be
    // parsed as records.
    bytes.resize(file->Read(bytes.data(), bytes.size()));
    ReadThrowTable(bytes, *table_);
  }
  BuildArcTable();
}

TOds_AmmuManager::TOds_AmmuManager(const ThrowRangeTable& table) : table_(std::make_unique<ThrowRangeTable>(table)) {
  BuildArcTable();
}

TOds_AmmuManager::~TOds_AmmuManager() = default;

int TOds_AmmuManager::FreeShotSlot() const { return FirstFree(shots_); }
int TOds_AmmuManager::FreeBlastSlot() const { return FirstFree(blasts_); }

const TOds_Ammunition* TOds_AmmuManager::ShotAt(int slot) const {
  return slot >= 0 && slot < static_cast<int>(shots_.size()) ? shots_[static_cast<std::size_t>(slot)].get() : nullptr;
}

const TOds_AmmuFire* TOds_AmmuManager::BlastAt(int slot) const {
  return slot >= 0 && slot < static_cast<int>(blasts_.size()) ? blasts_[static_cast<std::size_t>(slot)].get() : nullptr;
}

// Returns the slot used, or -1 when the array is full or no shot could be created. The high-water
// mark rises just after creation has succeeded, so a failure leaves the manager unchanged.
int TOds_AmmuManager::AddThrow(std::int32_t id, std::uint8_t kind, std::int32_t elevation, std::int32_t x0,
                               std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint8_t report,
                               std::uint8_t npcShooter, std::uint8_t type, std::uint8_t throwReport) {
  const int slot = FreeShotSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TOds_Ammunition> shot = TOds_Ammunition::Create(kind, elevation, x0, y0, x1, y1, type, this, sea::Now());
  if (!shot) return -1;
  if (slot == shotHighWater_) ++shotHighWater_;
  shot->ShotId = id;
  shot->State = kShotBallistic;
  shot->Report = report;
  shot->NpcShooter = npcShooter;
  shot->ThrowReport = throwReport;
  shots_[static_cast<std::size_t>(slot)] = std::move(shot);
  return slot;
}

// Differs from AddThrow in the straight flight state, in leaving ThrowReport at its default, and
// in not telling the caller whether a slot was found.
void TOds_AmmuManager::AddStraightThrow(std::int32_t id, std::uint8_t kind, std::int32_t elevation, std::int32_t x0,
                                        std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint8_t report,
                                        std::uint8_t npcShooter, std::uint8_t type) {
  const int slot = FreeShotSlot();
  if (slot < 0) return;
  std::unique_ptr<TOds_Ammunition> shot = TOds_Ammunition::Create(kind, elevation, x0, y0, x1, y1, type, this, sea::Now());
  if (!shot) return;
  if (slot == shotHighWater_) ++shotHighWater_;
  shot->ShotId = id;
  shot->State = kShotStraight;
  shot->Report = report;
  shot->NpcShooter = npcShooter;
  shots_[static_cast<std::size_t>(slot)] = std::move(shot);
}

int TOds_AmmuManager::AddBlast(std::int32_t id, std::uint8_t type, std::int32_t x, std::int32_t y,
                               std::int32_t characterId, std::int32_t hitValue) {
  const int slot = FreeBlastSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TOds_AmmuFire> blast = TOds_AmmuFire::Create(type, BoatManager());
  if (!blast) return -1;
  if (slot == blastHighWater_) ++blastHighWater_;
  blast->BlastId = id;
  blast->X = x;
  blast->Y = y;
  // A blast tied to a character stores the distance from its own point to that character: a blast
  // at x 100 and a character at x 130 give OffsetX 30. Without a known position both the offset
  // and the hit effect are left out.
  if (characterId != 0) {
    const auto& position = TheSeaLinks().manPosition;
    if (const auto p = position ? position(characterId) : std::nullopt) {
      blast->OffsetX = p->first - x;
      blast->OffsetY = p->second - y;
      if (const auto& hit = TheNavalLinks().setHitEffect) hit(hitValue);
    }
  }
  blasts_[static_cast<std::size_t>(slot)] = std::move(blast);
  // Switches DrawBlasts back on, which turns itself off once it finds no blast.
  BlastsActive = 1;
  return slot;
}

// Clears all shots with this id, not just the first. The high-water mark is lowered after the loop
// that depends on it; when no shot is left it keeps its value, which costs a few empty checks.
void TOds_AmmuManager::RemoveShot(std::int32_t id) {
  for (int i = 0; i < shotHighWater_; ++i)
    if (auto& shot = shots_[static_cast<std::size_t>(i)]; shot && shot->ShotId == id) shot.reset();
  shotHighWater_ = TopOf(shots_, shotHighWater_);
}

void TOds_AmmuManager::RemoveBlast(std::int32_t id) {
  for (int i = 0; i < blastHighWater_; ++i)
    if (auto& blast = blasts_[static_cast<std::size_t>(i)]; blast && blast->BlastId == id) blast.reset();
  blastHighWater_ = TopOf(blasts_, blastHighWater_);
}

std::uint16_t TOds_AmmuManager::HeadingTo(std::uint8_t direction, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                          std::int32_t y1) {
  // The namespace must be written out, or the method would call itself.
  return xv::HeadingTo(direction, x0, y0, x1, y1);
}

// Divides the circle into twelve sectors of 30 degrees, with sector 0 spanning north of the wrap
// from 346 to 15. Heading 16 gives 0 / 30 + 1 = 1, 45 still gives 1, 46 gives 2 and 345 gives 11.
std::uint8_t TOds_AmmuManager::DirectionOfHeading(std::uint16_t h) {
  h %= 360;
  if (h <= 15 || h >= 346) return 0;
  return static_cast<std::uint8_t>((h - 16) / 30 + 1);
}

std::uint8_t TOds_AmmuManager::RefineDirection(std::uint8_t direction, std::int32_t x0, std::int32_t y0,
                                               std::int32_t x1, std::int32_t y1) const {
  return DirectionOfHeading(HeadingTo(direction, x0, y0, x1, y1));
}

// Finds an elevation from 15 to 45 degrees. The start point is first shifted according to the
// rough direction, and both distance and heading are taken from the shifted point. Column i holds
// the distance from which 15 + i degrees applies: with row[0] = 100 and row[1] = 110, a distance
// of 105 gives 15. Distances below the row give 15 and those beyond it 45.
std::int32_t TOds_AmmuManager::AimThrow(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const {
  const auto d = static_cast<std::uint8_t>(DirectionOf(x0, y0, x1, y1));
  switch (d) {
    case 0: y0 -= 50; break;
    case 1: case 2: case 3: x0 -= 30; y0 -= 25; break;
    case 4: y0 += 10; break;
    default: x0 += 30; y0 -= 25; break;
  }
  const double exact = std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
  const auto dist = static_cast<std::int64_t>(std::nearbyint(exact));
  const auto& row = (*table_)[HeadingTo(d, x0, y0, x1, y1) % kThrowTableRows];
  if (dist >= row[30]) return 45;
  if (dist < row[0]) return 15;
  for (int i = 0; i < 30; ++i)
    if (row[static_cast<std::size_t>(i)] <= dist && dist < row[static_cast<std::size_t>(i) + 1]) return 15 + i;
  return -1;
}

// Returns the first visible character in the list whose reference point lies in a 200 by 200 box
// around x, y; it need not be the nearest. The id comes back as four bytes, lowest first, so 258
// becomes 02 01 00 00, and four zeros mean nobody.
Bytes TOds_AmmuManager::TargetNear(std::int32_t x, std::int32_t y) {
  const auto& ids = TheNavalLinks().visibleManIds;
  const auto& position = TheSeaLinks().manPosition;
  std::uint32_t found = 0;
  if (ids && position) {
    for (const std::int32_t id : ids()) {
      const auto p = position(id);
      if (!p) continue;
      const std::int32_t px = p->first + 5, py = p->second - 40;
      if (px >= x - 100 && px < x + 100 && py >= y - 100 && py < y + 100) {
        found = static_cast<std::uint32_t>(id);
        break;
      }
    }
  }
  Bytes out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((found >> (8 * i)) & 0xFF);
  return out;
}

// The body holds the thrower's id as a double word, then the shot id and the target x and y as
// words. An unknown thrower position drops the throw.
void TOds_AmmuManager::ThrowFromMessage(std::uint8_t, std::string_view body) {
  BodyCursor in(body);
  const auto thrower = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t id = in.Word();
  const std::int32_t tx = in.Word(), ty = in.Word();
  std::uint8_t throwReport = 0;
  // Done before the position check, so the player's own snowball is taken even when the throw
  // cannot be shown.
  if (thrower == sea::OwnId() && thrower != 0) {
    if (const auto& take = TheNavalLinks().takeSnowball) take();
    throwReport = 1;
  }
  const auto& position = TheSeaLinks().manPosition;
  const auto p = position ? position(thrower) : std::nullopt;
  if (!p) return;
  const NavalLinks& links = TheNavalLinks();
  // A thrower in a changed figure makes no throwing gesture, but the shot still flies.
  if (!(links.manInChangedFigure && links.manInChangedFigure(thrower)) && links.actToward) links.actToward(thrower, tx, ty);
  const std::int32_t sx = p->first - 5, sy = p->second - 40;
  const std::int32_t elevation = AimThrow(sx, sy, tx, ty);
  if (elevation < 0) return;
  AddThrow(id, 11, elevation, sx, sy, tx, ty, 0, 0, 4, throwReport);
}

// The body holds the blast id, x and y as words, then a character id. With a character, a wire x
// of 30120 becomes 120 and then 90 for the blast; without one, the other blast type is used and
// shifted by 50 instead of 30.
void TOds_AmmuManager::BlastFromMessage(std::uint8_t, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::int32_t x = in.Word() - kSignedOffset, y = in.Word() - kSignedOffset;
  const auto character = static_cast<std::int32_t>(in.DWord());
  if (character != 0)
    AddBlast(id, 12, x - 30, y - 30, character, 0);
  else
    AddBlast(id, 11, x - 50, y - 50, 0, 0);
}

void TOds_AmmuManager::StepAll() {
  const std::uint32_t now = sea::Now();
  for (int i = 0; i < shotHighWater_; ++i) {
    TOds_Ammunition* shot = shots_[static_cast<std::size_t>(i)].get();
    if (!shot || shot->Done()) continue;
    // RemoveShot destroys the object, so the pointer must not be used after this call. It may also
    // lower the high-water mark, which the loop reads anew on each turn. Finished shots that are
    // not freed here stay in their slot and are skipped above.
    if (shot->Step(now) && shot->FreedByShotManager()) RemoveShot(shot->ShotId);
  }
}

void TOds_AmmuManager::DrawShots(std::int32_t vx, std::int32_t vy) const {
  for (int i = 0; i < shotHighWater_; ++i)
    if (const auto& shot = shots_[static_cast<std::size_t>(i)]) shot->Draw(vx, vy);
}

// Also advances the blasts, so calling it twice in a frame would step them twice. When no slot is
// occupied it clears BlastsActive, and later calls return at once until AddBlast sets it.
void TOds_AmmuManager::DrawBlasts(std::int32_t vx, std::int32_t vy) {
  if (!BlastsActive) return;
  const std::uint32_t now = sea::Now();
  bool any = false;
  for (int i = 0; i < blastHighWater_; ++i) {
    if (auto& blast = blasts_[static_cast<std::size_t>(i)]) {
      blast->StepAndDrawAdditive(vx, vy, now);
      any = true;
    }
  }
  if (!any) BlastsActive = 0;
}

TOds_AmmuManager* AmmuManager() { return GlobalAmmu().get(); }

// Returns the existing manager or tries to build one; the result is null when building fails with
// a GameError. Each later call tries again, but the failure is logged just once.
TOds_AmmuManager* CreateAmmuManager() {
  if (GlobalAmmu()) return GlobalAmmu().get();
  try {
    GlobalAmmu() = std::make_unique<TOds_AmmuManager>();
  } catch (const GameError& e) {
    static bool logged = false;
    if (!logged) LogError(std::string("dat\\snowlen.dat: ") + e.what() + "; no shot manager");
    logged = true;
  }
  return GlobalAmmu().get();
}

// Destroys the global manager, which is normally the very object this is called on, so a caller
// must not use its pointer afterwards.
void TOds_AmmuManager::FreeAll() { GlobalAmmu().reset(); }

// Takes ownership and destroys the manager installed before; passing null leaves none.
void InstallAmmuManager(std::unique_ptr<TOds_AmmuManager> manager) { GlobalAmmu() = std::move(manager); }

}  // namespace xv
