#include "make_sample_data/sample_rule_pages.h"

#include <array>
#include <string>
#include <vector>

#include "fixture_writers/rule_pages_file.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {

void WriteSampleRulePages(const std::filesystem::path& root) {
  using fixture::RulePageSpec;
  const std::string answer = "我明白了，开启门派视窗";
  const std::vector<RulePageSpec> pages = {
      {"门派是玩家自创的组织。开山立派要有名声、江湖阅历、五百小时的上线时间与十名徒弟的支持。",
       {{"门派的规范有哪些？", 2}, {answer, 0}},
       "例一：掌门订立门规@例二：门人遵守门规@例三：违者受罚@【说明】：处罚由系统执行"},
      {"掌门可订立十五条门规与五项自动处罚，并把位阶封号、门派发信、门派特赦、物品管理交给门人。",
       {{"门派点数如何分配？", 3}, {answer, 0}},
       ""},
      {"门派创立时有十点门派点数，掌门可分配给十种武功特色，已分配的点数不能收回。", {{answer, 0}}, ""},
  };
  WriteDataFile(root / "dat" / "Simulate.dat", fixture::RulePagesFile(pages));
}

}  // namespace xv::sample
