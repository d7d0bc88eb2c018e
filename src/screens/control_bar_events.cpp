/*
 * Keeps the mark lists as fixed arrays in which the pair 0,0 means a free entry, and answers text
 * lookups from constant tables, with an empty view for a number out of range.
 */
#include "screens/control_bar_events.h"

#include "core/gbk_text.h"

namespace xv {
namespace {

// Twenty verses of eight characters, two GBK bytes each.
constexpr std::string_view kVerses[] = {
    "夫为剑者示之以虚"_gbk, "摇挽得宜展放得当"_gbk, "回环上下或左或右"_gbk, "圆转自如轻捷便利"_gbk,
    "避虚就实以短破长"_gbk, "行云流水任意为之"_gbk, "电掣昆吾遥晃太阳"_gbk, "一升一降错步身藏"_gbk,
    "摇头进步风驰雷响"_gbk, "滚千连环上下兼防"_gbk, "左进青龙双指探爪"_gbk, "右行单凤独挑朝阳"_gbk,
    "撒花盖顶能遮前后"_gbk, "马步之中作用此方"_gbk, "蝴蝶双飞疾射少阳"_gbk, "梨花舞袖飘忽无向"_gbk,
    "凤凰扬翅乾坤变幻"_gbk, "掠膀连肩独劈雨旁"_gbk, "进步满空明月光华"_gbk, "野马回头剑气长江"_gbk,
};

}  // namespace

// The whole list is searched for the pair before a free entry is taken: FreePair leaves holes
// ahead of later entries, so a single pass could list a pair twice.
void MarkPair(ControlBarEventState::MarkList& list, std::uint8_t first, std::uint8_t second) {
  for (ControlBarEventState::Mark& m : list)
    if (m.first == first && m.second == second) {
      m.flag = 1;
      return;
    }
  for (ControlBarEventState::Mark& m : list)
    if (m.first == 0 && m.second == 0) {
      m = {first, second, 1};
      return;
    }
}

void FreePair(ControlBarEventState::MarkList& list, std::uint8_t first, std::uint8_t second) {
  for (ControlBarEventState::Mark& m : list)
    if (m.first == first && m.second == second) {
      m = {};
      return;
    }
}

std::string_view TallyTargetText(std::uint8_t choice) {
  static constexpr std::string_view kTargets[] = {"0", "1260", "900", "540"};
  return choice < 4 ? kTargets[choice] : std::string_view();
}

std::string_view VerseCharacter(int verse, int character) {
  if (verse < 1 || verse > 20 || character < 1 || character > 8) return {};
  // Two bytes make a character: verse 2, character 3 gives kVerses[1].substr(4, 2).
  return kVerses[verse - 1].substr(static_cast<std::size_t>(character - 1) * 2, 2);
}

}  // namespace xv
