/*
 * Keeps one table of eight beasts for the run, filled by three event sub-codes. The zone report
 * stores stage and level and then recomputes the figure through UpdateHolyBeastFigure. The feed
 * report works out the current zone from the scene's map and stores the total there. Windows read
 * the table through HolyBeasts, or hear of a new total through the port. A value out of range
 * throws RangeError and stops the handler at that point.
 */
#include "messages/holy_beast_rows.h"

#include <array>
#include <string>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint8_t kBeastZonesSub = 51, kBeastFeedSub = 53, kBeastFeedNoticeSub = 54;
// kBeastZoneWrap drives both the folding of maps onto zones and the choice of figure rule in
// UpdateHolyBeastFigure, so changing it moves both.
constexpr int kFirstBeastMap = 9601, kLastBeastMap = 9613, kBeastMapBase = 9600, kBeastZoneWrap = 5;
constexpr int kBeastNoticeColour = 2;
constexpr std::int32_t kGrownFigureBase = 44000;

// Triples of beast, stage and level; a beast outside 1..8 or a cut triple ends the message with
// the ones before it kept.
void HandleBeastZones(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint8_t zone = in.Byte();
    const std::uint8_t stage = in.Byte();
    const std::uint8_t level = in.Byte();
    // The check must come before HolyBeastOfZone, which would answer a bad number with zone 1's
    // record and let that be overwritten.
    if (zone < 1 || zone > kHolyBeastZones) throw RangeError("holy-beast record for beast " + std::to_string(zone));
    HolyBeastZone& beast = HolyBeastOfZone(zone);
    beast.Stage = stage;
    beast.Level = level;
    UpdateHolyBeastFigure(zone);
  }
}

void HandleBeastFeed(Tqe_StageCtrl&, std::string_view body, bool notices) {
  BodyCursor in(body);
  const auto contribution = static_cast<std::int32_t>(in.DWord());
  const auto total = static_cast<std::int32_t>(in.DWord());
  // Both values are checked before either is stored, so a refused report changes nothing.
  if (contribution < 0 || total < 0) throw RangeError("holy-beast feed report with a negative value");
  HolyBeasts().LastFeedContribution = contribution;
  if (const int zone = CurrentHolyBeastZone(); zone != 0) {
    HolyBeastOfZone(zone).FeedTotal = total;
    UpdateHolyBeastFigure(zone);
    if (const auto& show = HolyBeastPortSet().showFeedTotal) show(total);
  }
  if (!notices) return;
  Notice(Bytes("此次贡献喂养值:"_gbk) + std::to_string(contribution), kBeastNoticeColour);
  Notice(Bytes("圣兽累计喂养值:"_gbk) + std::to_string(total), kBeastNoticeColour);
}

}  // namespace

HolyBeastTable& HolyBeasts() {
  static HolyBeastTable table;
  return table;
}

HolyBeastZone& HolyBeastOfZone(int zone) {
  const int z = zone >= 1 && zone <= kHolyBeastZones ? zone : 1;
  return HolyBeasts().Zones[static_cast<std::size_t>(z - 1)];
}

void ResetHolyBeasts() { HolyBeasts() = {}; }

void UpdateHolyBeastFigure(int beast) {
  if (beast < 1 || beast > kHolyBeastZones) return;
  static constexpr std::array<std::int32_t, kHolyBeastZones> kUngrown = {41051, 41053, 41054, 41056,
                                                                        41052, 41391, 41392, 41393};
  HolyBeastZone& record = HolyBeastOfZone(beast);
  const auto b = static_cast<std::size_t>(beast - 1);
  if (record.Stage == 0) {
    record.FigureNumber = kUngrown[b];
  } else if (beast <= kBeastZoneWrap) {
    // The stage-and-level term is a byte in the figure's sum: beyond it the record is refused
    // rather than wrapped onto another beast's figure.
    const int term = 5 * (record.Stage - 1) + record.Level;
    if (term > 0xFF) throw RangeError("holy-beast figure of beast " + std::to_string(beast) + ": stage and level beyond a byte");
    // Beast 2 at stage 3 and level 4: the term is 5 * 2 + 4 = 14, the figure 44000 + 15 + 14 =
    // 44029.
    record.FigureNumber = kGrownFigureBase + 15 * (beast - 1) + term;
  } else if (record.Level <= 5) {
    // Beasts 6..8 grow by level pairs, three figures apart; level 6 and above keeps the figure.
    record.FigureNumber = kUngrown[b] + 3 * (record.Level / 2);
  }
}

int HolyBeastZoneOfMap(int map) {
  if (map < kFirstBeastMap || map > kLastBeastMap) return 0;
  const int zone = map - kBeastMapBase;
  // Map 9604 gives zone 4 and map 9609 folds back onto 4, while zones 6..8 come from 9611..9613
  // alone.
  return zone > kBeastZoneWrap ? zone - kBeastZoneWrap : zone;
}

int CurrentHolyBeastZone() {
  const Tqe_SceneCtrl* scene = SceneCtrl();
  return scene != nullptr ? HolyBeastZoneOfMap(scene->MapId) : 0;
}

void RegisterHolyBeastSubCodes(SubCodeRouter& events) {
  events.Register(kBeastZonesSub, HandleBeastZones);
  events.Register(kBeastFeedSub, [](Tqe_StageCtrl& ctrl, std::string_view body) { HandleBeastFeed(ctrl, body, false); });
  events.Register(kBeastFeedNoticeSub, [](Tqe_StageCtrl& ctrl, std::string_view body) { HandleBeastFeed(ctrl, body, true); });
}

HolyBeastPorts& HolyBeastPortSet() {
  static HolyBeastPorts ports;
  return ports;
}

}  // namespace xv
