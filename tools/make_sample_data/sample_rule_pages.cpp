#include "make_sample_data/sample_rule_pages.h"

#include <array>
#include <string>
#include <vector>

#include "fixture_writers/rule_pages_file.h"
#include "make_sample_data/sample_tables.h"

namespace xv::sample {

void WriteSampleRulePages(const std::filesystem::path& root) {
  using fixture::RulePageSpec;
  // One book serves the three ways in (taking an apprentice, becoming one, the sect window): its
  // pages speak of masters, apprentices and sects alike, and its answer names no one window.
  const std::string answer = "我明白了，这就前往办理";
  const std::vector<RulePageSpec> pages = {
      {"拜师收徒与开山立派各有规矩：师父传授武功，徒弟出师后可自立门户；门派由玩家自创。",
       {{"师徒门派有何规范？", 2}, {answer, 0}},
       "例一：师父收徒@例二：徒弟出师@例三：掌门订立门规@【说明】：处罚由系统执行"},
      {"掌门可订立十五条门规与五项自动处罚，并把位阶封号、门派发信、门派特赦、物品管理交给门人。",
       {{"门派点数如何分配？", 3}, {answer, 0}},
       ""},
      {"门派创立时有十点门派点数，掌门可分配给十种武功特色，已分配的点数不能收回。", {{answer, 0}}, ""},
  };
  WriteDataFile(root / "dat" / "Simulate.dat", fixture::RulePagesFile(pages));
}

}  // namespace xv::sample
