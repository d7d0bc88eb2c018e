/*
 * Holds the facilities of the fortified sea zone and the damage numbers that bounce above them. A
 * server record gives a facility its kind, position and hit points, and a fixed table supplies the
 * name, maximum and figure that follow from the kind. Figures are drawn in map coordinates less
 * the view origin, while damage numbers have a separate draw call so that they can go on top. A
 * number is laid out once as six digits, then moves forward with every draw until its time is up.
 * Polygon regions answer whether a map point lies inside a gate or the headquarters area.
 */
#include "features/sea/sea_zone_fort.h"

#include <algorithm>
#include <string>

#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/xv_log.h"
#include "features/sea/naval_links.h"
#include "features/sea/ods_ammu_manager.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"

namespace xv {
namespace {

using namespace xv::literals;

// Lift in pixels by phase: a pause, a leap to 50, a second smaller one to 25, then rest at 0. The
// last entry must stay 0, since a digit remains on that phase until its number ends.
constexpr std::array<std::int32_t, 22> kBounceTable{0, 0, 0, 0, 0, 5, 15, 25, 35, 45, 50, 45, 35, 25, 15, 5, 10, 20, 25, 20, 10, 0};
// Must equal the table size less one, because it bounds both the lookup in Lift and the advance in
// Draw.
constexpr std::int32_t kLastPhase = 21;
constexpr std::int32_t kFirstMine = 41192, kLastMine = 41194;

struct KindRow {
  std::uint8_t kind;
  std::string_view name;
  std::int32_t maximum;  // 0: not set
  std::int32_t figure;   // 0: none set
};
// The zeros matter: SetKind leaves MaxHitPoints or Figure as it was when the row has 0, so a
// banner gets no figure here and a mine no maximum.
constexpr std::array<KindRow, 6> kKinds{{{kKindBanner, "总坛标志"_gbk, 50000, 0},
                                         {kKindGate, "水闸门"_gbk, 10000, 41195},
                                         {kKindBlockhouse, "炮台碉堡"_gbk, 5000, 41201},
                                         {kKindBattery, "炮台"_gbk, 2000, 41200},
                                         {kKindLargeMine, "大水雷"_gbk, 0, 41193},
                                         {kKindSmallMine, "小水雷"_gbk, 0, 41194}}};

const KindRow* RowOf(std::uint8_t kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The digit strip, read once and shared by every digit (each digit copying it adds nothing).
const Tqe_Mem8bit* DigitStrip() {
  static std::unique_ptr<Tqe_Mem8bit> strip;
  static bool tried = false;
  if (!tried) {
    // Set before loading, so a missing or broken archive is tried once and not on every frame;
    // callers then get null and draw text instead.
    tried = true;
    try {
      Tqe_MrgFile archive("pic\\FlashPic02.mrg");
      const std::int32_t entry = archive.MrgIndexOf("613");
      if (entry >= 0) {
        strip = std::make_unique<Tqe_Mem8bit>();
        archive.MrgSeek(entry, 0);
        if (!strip->LoadFromMrg(archive, entry)) strip.reset();
        if (strip) {
          strip->SetKeyMask(1);
          strip->SetKeyColour(0);
        }
      }
    } catch (const std::exception& e) {
      LogError(std::string("damage digits: ") + e.what());
    }
  }
  return strip.get();
}

}  // namespace

// An empty region contains nothing, because the loop never runs and the winding stays 0.
bool FortRegion::Contains(std::int32_t x, std::int32_t y) const {
  // Winding number of the closed outline around the point.
  int winding = 0;
  const std::size_t n = corners_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const FortPoint& a = corners_[i];
    const FortPoint& b = corners_[(i + 1) % n];
    // The sign tells on which side of edge a-b the point lies; the products are taken in 64 bits
    // so that map coordinates can't overflow them.
    const std::int64_t cross = static_cast<std::int64_t>(b.x - a.x) * (y - a.y) - static_cast<std::int64_t>(x - a.x) * (b.y - a.y);
    // Each edge includes its upper end and excludes its lower one, so a corner level with the
    // point counts once and horizontal edges count not at all.
    if (a.y <= y) {
      if (b.y > y && cross > 0) ++winding;
    } else if (b.y <= y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

std::array<std::uint8_t, 6> SplitDigits(std::int32_t value) {
  const std::int32_t v = std::clamp(value, 0, 999999);
  // Lowest place first: 1234 gives {4, 3, 2, 1, 0, 0}.
  return {static_cast<std::uint8_t>(v % 10),          static_cast<std::uint8_t>(v % 100 / 10),
          static_cast<std::uint8_t>(v % 1000 / 100),  static_cast<std::uint8_t>(v % 10000 / 1000),
          static_cast<std::uint8_t>(v % 100000 / 10000), static_cast<std::uint8_t>(v / 100000)};
}

std::string_view FortFacilityName(std::uint8_t kind) {
  const KindRow* row = RowOf(kind);
  return row ? row->name : std::string_view();
}

// --- damage digits ---

void TPMW_SingleNumJump::SetDigit(std::uint8_t digit) {
  // Digits are stacked in 15-pixel cells after two other cells, so 7 spans rows 135 to 150.
  Source = {0, kDigitSpacing * (digit + 2), kDigitSpacing, kDigitSpacing * (digit + 3)};
}

void TPMW_SingleNumJump::Place(std::uint8_t digit, std::int32_t x, std::int32_t y, std::int32_t phase) {
  SetDigit(digit);
  X = x;
  Y = y;
  Phase = phase;
}

std::int32_t TPMW_SingleNumJump::Lift() const { return kBounceTable[static_cast<std::size_t>(std::clamp(Phase, 0, kLastPhase))]; }

void TPMW_SingleNumJump::Draw(std::int32_t vx, std::int32_t vy) {
  const std::int32_t sx = X - vx, sy = Y - vy - Lift();
  const auto& digits = TheNavalLinks().pictureDigits;
  const Tqe_Mem8bit* strip = digits && digits() ? DigitStrip() : nullptr;
  if (strip && Source.bottom <= strip->Height()) {
    PutOnScreen(*strip, Source, sx, sy, kWholeScreen, false);
  } else if (const auto& text = TheNavalLinks().drawDigitText) {
    // Undoes SetDigit to recover the character: top 135 / 15 - 2 = 7.
    text(std::string(1, static_cast<char>('0' + Source.top / kDigitSpacing - 2)), sx, sy);
  }
  // The phase counts draws, not milliseconds, so a digit drawn twice in a frame would bounce twice
  // as fast.
  if (Phase < kLastPhase) ++Phase;
}

void TPMW_HitNumJump::Start(std::int32_t value, std::int32_t x, std::int32_t y) {
  Value = value;
  Finished = false;
  // Zero means the clock hasn't started; the first Draw sets it, so time spent off screen before
  // that isn't counted.
  StartTick = 0;
  Layout(x, y);
}

void TPMW_HitNumJump::Layout(std::int32_t x, std::int32_t y) {
  // Values outside 0..999999 show clamped to that range.
  const std::int32_t shown = std::clamp(Value, 0, 999999);
  DigitCount = static_cast<std::uint8_t>(std::to_string(shown).size());
  const std::array<std::uint8_t, 6> digits = SplitDigits(shown);
  // Right-aligned: the ones stand at x + 60 and each higher place 15 pixels further left, so 250
  // fills x + 30, x + 45 and x + 60. Starting digit k at phase k puts the higher places ahead, and
  // the bounce runs from left to right.
  for (std::size_t k = 0; k < Digits.size(); ++k)
    Digits[k].Place(digits[k], x + 60 - kDigitSpacing * static_cast<std::int32_t>(k), y, static_cast<std::int32_t>(k));
}

void TPMW_HitNumJump::Draw(std::int32_t vx, std::int32_t vy, std::uint32_t now) {
  if (StartTick == 0) {
    // A tick of 0 is stored as 1, since 0 would read as not started.
    StartTick = now == 0 ? 1 : now;
  } else if (Finished) {
    return;
  } else if (now - StartTick > kHitNumberMs) {
    Finished = true;
    return;
  }
  for (int k = DigitCount - 1; k >= 0; --k) Digits[static_cast<std::size_t>(k)].Draw(vx, vy);
}

// --- facilities ---

Tmir_SeaZoneEqu::Tmir_SeaZoneEqu() = default;
Tmir_SeaZoneEqu::~Tmir_SeaZoneEqu() = default;

void Tmir_SeaZoneEqu::SetRecord(std::string_view record) {
  // The reads must follow the record's order: 1 + 2 + 2 + 4 bytes. Name, figure and maximum are
  // left to SetKind.
  BodyCursor in(record);
  Kind = in.Byte();
  X = in.Word();
  Y = in.Word();
  HitPoints = static_cast<std::int32_t>(in.DWord());
}

void Tmir_SeaZoneEqu::SetKind(std::uint8_t kind) {
  Kind = kind;
  const KindRow* row = RowOf(kind);
  if (!row) return;
  Name = Bytes(row->name);
  if (row->maximum != 0) MaxHitPoints = row->maximum;
  if (row->figure != 0) Figure = row->figure;
  // A new object replaces any number still showing; it stays invisible until Start clears
  // Finished.
  if (HasDamageNumber()) Number = std::make_unique<TPMW_HitNumJump>();
}

// Figure 0 means nothing is drawn. A gate at 7000 points shows 41195, at 6999 it shows 41197 and
// at 0 it shows 41199.
std::int32_t Tmir_SeaZoneEqu::FigureFor(std::uint8_t kind, std::int32_t points, std::int32_t current) {
  switch (kind) {
    case kKindGate: return points >= 7000 ? 41195 : points >= 1 ? 41197 : 41199;
    case kKindBlockhouse: return points >= 4000 ? 41201 : points >= 1 ? 41202 : 41203;
    case kKindBattery: return points <= 0 ? 0 : current;
    case kKindLargeMine:
    case kKindSmallMine: return points == 0 ? 0 : current;
    default: return current;
  }
}

void Tmir_SeaZoneEqu::SetGateRegion(int gate) {
  if (gate == 1)
    GateRegion = FortRegion({{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}});
  else if (gate == 2)
    GateRegion = FortRegion({{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}});
}

void Tmir_SeaZoneEqu::Animate(std::uint32_t now) {
  // The unsigned difference stays right when the tick counter wraps. A long gap still moves one
  // frame only, as FrameTick restarts from now.
  if (now - FrameTick <= static_cast<std::uint32_t>(FrameTime)) return;
  Frame = Frame >= 7 ? 0 : static_cast<std::uint8_t>(Frame + 1);
  FrameTick = now;
}

void Tmir_SeaZoneEqu::Draw(std::int32_t vx, std::int32_t vy, TOds_BoatManager& boats) {
  const bool mine = Figure >= kFirstMine && Figure <= kLastMine;
  const TOds_Boat* own = boats.OwnShip();
  // Mines are hidden from a player whose own ship is in camp 2; without an own ship they are
  // drawn.
  if (mine && own && own->Camp == 2) return;
  const auto& scene = TheSeaLinks().sceneKind;
  if (scene && scene() != 0) return;
  if (Figure != 0) boats.DrawFigure(static_cast<std::uint32_t>(Figure), X - vx, Y - vy, 0, Frame, 0, mine ? 1 : 3, static_cast<const HitObject*>(this));
}

void Tmir_SeaZoneEqu::DrawNumber(std::int32_t vx, std::int32_t vy, std::uint32_t now) {
  const auto& scene = TheSeaLinks().sceneKind;
  if (scene && scene() != 0) return;
  if (HasDamageNumber() && Number && !Number->Finished) Number->Draw(vx, vy, now);
}

// Asks only for a blockhouse, and only while the own ship is afloat, visible, not of kind 8 and in
// a camp below 2. The index is also kept in the ship's FortRequest.
bool Tmir_SeaZoneEqu::Clicked(TOds_BoatManager& boats) const {
  TOds_Boat* own = boats.OwnShip();
  if (!own || own->Durability <= 0 || own->Kind == 8 || Kind != kKindBlockhouse || own->Camp >= 2 || own->Hidden)
    return false;
  TNetCommon_Write out;
  out.WriteInteger(sea::OwnId());
  out.WriteWord(static_cast<std::uint16_t>(Index));
  if (const auto& send = TheNavalLinks().sendHome67) send(out.GetBuffer());
  own->FortRequest = static_cast<std::uint16_t>(Index);
  return true;
}

void Tmir_SeaZoneEqu::AddBlast(std::uint8_t type, int slot, std::int32_t x, std::int32_t y, const TOds_BoatManager* boats) {
  if (slot < 0 || slot > 1) return;
  std::unique_ptr<TOds_AmmuFire> blast = TOds_AmmuFire::Create(type, boats);
  // When no blast can be made, the one already in the slot stays.
  if (!blast) return;
  blast->BlastId = Index;
  blast->X = x;
  blast->Y = y;
  Blasts[static_cast<std::size_t>(slot)] = std::move(blast);
}

Tmir_SeaZoneMark::Tmir_SeaZoneMark()
    : Region({{7344, 3600}, {7824, 3840}, {7824, 4032}, {7392, 4272}, {6912, 3984}, {6912, 3792}}) {}

}  // namespace xv
