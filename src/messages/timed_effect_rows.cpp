/*
 * The handlers decode a body sent by the server, change the shared Tmir_HighLevelSkill or the
 * role, and mostly finish with a notice to the player. A start stores the frame clock as a mark
 * and an end puts zero back, so a zero mark stands for an effect that is not running. If the skill
 * object or the role does not exist, the handlers that need it leave quietly.
 * RegisterTimedEffectRows ties them to their sub-codes and has to run before the router can reach
 * them.
 */
#include "messages/timed_effect_rows.h"

#include <array>
#include <string>

#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

// Indexed by the effect number less one: effect 13 finds its text at index 12. Effects 16 and 17
// have no start text.
constexpr std::array<std::string_view, Tmir_HighLevelSkill::kBuffSlots> kEffectStartTexts{
    "自修加倍丹药效开始"_gbk,   "海洋之心药效开始"_gbk,   "圣洁之心药效开始"_gbk,     "热血之心药效开始"_gbk,
    "涌泉之心药效开始"_gbk,     "正露丸药效开始"_gbk,     "战斗狼烟药效开始"_gbk,     "朝阳无极丹药效开始"_gbk,
    "烈阳乾坤丹药效开始"_gbk,   "炽阳扭转丹药效开始"_gbk, "幸运之星药效开始"_gbk,     "无敌幸运之星药效开始"_gbk,
    "自修加倍丹(大)药效开始"_gbk, "无极武卷开始使用"_gbk,   "无极铠卷开始使用"_gbk,     {},
    {}};

struct PillTexts {
  std::string_view start, end;
};
constexpr std::array<PillTexts, Tmir_HighLevelSkill::kDefencePillSlots> kPillTexts{{
    {"烈日丹药效开始 日防加200"_gbk, "烈日丹药效结束"_gbk},
    {"月痕丹药效开始 月防加200"_gbk, "月痕丹药效结束"_gbk},
    {"星梦丹药效开始 星防加200"_gbk, "星梦丹药效结束"_gbk},
    {"寒冰丹药效开始 冰防加200"_gbk, "寒冰丹药效结束"_gbk},
}};

constexpr std::array<std::string_view, 2> kTokenNames{"根骨令牌"_gbk, "胆识令牌"_gbk};
constexpr std::string_view kTokenLeft = "效果剩余约"_gbk;
constexpr std::string_view kHours = "小时"_gbk;
constexpr std::string_view kMinutes = "分"_gbk;
constexpr std::string_view kLongPillUntil = "自修加倍丹(大)期限至"_gbk;

constexpr std::int32_t kPillDefence = 200;
// Effects 2..5 exclude one another.
constexpr int kFirstExclusive = 2, kLastExclusive = 5;
constexpr int kLongPillEffect = 13;

std::int32_t Now() { return static_cast<std::int32_t>(FrameClock); }

}  // namespace

void ReadElementPillState(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int pill = in.Byte();
  const bool on = in.Byte() == 1;
  // This bounds k for DefencePills and kPillTexts; ElementDefence has a size of its own and is
  // tested separately below.
  if (pill < 1 || pill > Tmir_HighLevelSkill::kDefencePillSlots) throw RangeError("message 188/91: pill outside 1..4");
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  const auto k = static_cast<std::size_t>(pill - 1);
  skills->DefencePills[k] = on ? Now() : 0;
  Notice(on ? kPillTexts[k].start : kPillTexts[k].end);
  // A relative change: a start turns 350 into 550 and the end brings it back to 350, so the sum
  // relies on starts and ends coming in pairs.
  if (k < skills->ElementDefence.size()) skills->ElementDefence[k] += on ? kPillDefence : -kPillDefence;
}

void SetExchangePoints(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t points = in.Word();
  if (Tqe_Role* role = Role()) role->ExchangePoints = points;
}

void ReadTimedEffectState(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const int effect = in.Byte();
  const bool on = in.Byte() == 1;
  if (effect < 1 || effect > Tmir_HighLevelSkill::kBuffSlots) throw RangeError("message 188/95: effect outside 1..17");
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  const auto k = static_cast<std::size_t>(effect - 1);
  if (on) {
    // The clearing must come before the new mark, because the loop passes the starting effect too:
    // for effect 3 it zeroes 2 to 5, then index 2 gets the clock. Buff takes the one-based number,
    // BuffSlots the index.
    if (effect >= kFirstExclusive && effect <= kLastExclusive)
      for (int other = kFirstExclusive; other <= kLastExclusive; ++other) skills->Buff(other)->Running = 0;
    skills->BuffSlots[k].Running = Now();
    return Notice(kEffectStartTexts[k]);
  }
  // An end empties the whole slot, while the exclusion above resets only Running.
  skills->BuffSlots[k] = {};
  Notice(Tmir_HighLevelSkill::TimedEffectEndText(effect - 1));
}

void ShowDoublePillExpiry(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const double duration = DoubleOf(in.Bytes(8));
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  // The body carries a duration, not a date; the end counts from the moment the message is
  // handled.
  skills->LongEffectEnd = NowDateTime() + duration;
  skills->Buff(kLongPillEffect)->Running = Now();
  Notice(Bytes(kLongPillUntil) + DateTimeToGbText(skills->LongEffectEnd));
}

void ShowTokenEffectLeft(Tqe_StageCtrl&, std::string_view body) {
  if (body.empty()) return;
  BodyCursor in(body);
  const int token = in.Byte();
  if (token < 1 || token > static_cast<int>(kTokenNames.size())) return;
  const std::uint16_t minutes = in.Word();
  // 135 minutes are shown as 2 hours and 15 minutes.
  Notice(Bytes(kTokenNames[static_cast<std::size_t>(token - 1)]) + Bytes(kTokenLeft) + std::to_string(minutes / 60) +
         Bytes(kHours) + std::to_string(minutes % 60) + Bytes(kMinutes));
}

void RegisterTimedEffectRows(SubCodeRouter& estate) {
  estate.Register(kElementPillSubCode, ReadElementPillState);
  estate.Register(kExchangePointsSubCode, SetExchangePoints);
  estate.Register(kTimedEffectSubCode, ReadTimedEffectState);
  estate.Register(kDoublePillExpirySubCode, ShowDoublePillExpiry);
  estate.Register(kTokenEffectLeftSubCode, ShowTokenEffectLeft);
}

}  // namespace xv
