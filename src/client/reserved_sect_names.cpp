/*
 * Splits a configured, comma-separated list into names and tests a proposed name against them byte
 * for byte. The list is read and split anew on each test, so nothing is cached here.
 */
#include "client/reserved_sect_names.h"

#include "core/constants_config.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kDefaultReservedSectNames =
    "朝廷,江湖武学,名门01,名门02,名门03,名门04,名门05,名门06,名门07,名门08,名门09,名门10,名门11,名门12,名门13,名门14,名门15,名门16,名门17,名门18,名门19,名门20,名门21,名门22,名门23,名门24,名门25,名门26,名门27,名门28,名门29,名门30"_gbk;

}  // namespace

std::vector<Bytes> ReservedSectNames() {
  const std::string list = ConstantText("sect.reserved_names", kDefaultReservedSectNames);
  // No GBK trail byte is a comma, so the list splits on single bytes.
  std::vector<Bytes> names;
  // A view into list, which must outlive the loop; the names themselves are copied out.
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    // Empty entries are dropped: "a,,b," gives "a" and "b", so an empty name never counts as
    // reserved.
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return names;
}

bool IsReservedSectName(std::string_view name) {
  for (const Bytes& reserved : ReservedSectNames())
    if (reserved == name) return true;
  return false;
}

}  // namespace xv
