#include "messages/holy_beast_rows.h"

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
constexpr int kFirstBeastMap = 9601, kLastBeastMap = 9613, kBeastMapBase = 9600, kBeastZoneWrap = 5;
constexpr int kBeastNoticeColour = 2;

// Triples of zone, kind and level; a zone outside 1..8 is skipped, a cut triple ends the message
// with the ones before it kept.
void HandleBeastZones(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  while (in.Remaining() > 0) {
    const std::uint8_t zone = in.Byte();
    const std::uint8_t kind = in.Byte();
    const std::uint8_t level = in.Byte();
    if (zone < 1 || zone > kHolyBeastZones) continue;
    HolyBeastZone& beast = HolyBeastOfZone(zone);
    beast.Stage = kind;
    beast.Level = level;
  }
}

void HandleBeastFeed(Tqe_StageCtrl&, std::string_view body, bool notices) {
  BodyCursor in(body);
  const auto contribution = static_cast<std::int32_t>(in.DWord());
  const auto total = static_cast<std::int32_t>(in.DWord());
  if (contribution < 0 || total < 0) throw RangeError("holy-beast feed report with a negative value");
  HolyBeasts().LastFeedContribution = contribution;
  if (const int zone = CurrentHolyBeastZone(); zone != 0) {
    HolyBeastOfZone(zone).FeedTotal = total;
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

int HolyBeastZoneOfMap(int map) {
  if (map < kFirstBeastMap || map > kLastBeastMap) return 0;
  const int zone = map - kBeastMapBase;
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
