/*
 * Gives each PlaceKind its GBK name by using the enumerator's number as the index, so the table
 * must keep the enum's order.
 */
#include "world/scene/scene_place_names.h"

#include <array>

#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::array<std::string_view, 10> kPlaceNames = {
    "书生山庄"_gbk, "剑师练剑场"_gbk, "老隐士居"_gbk, "村姑小铺"_gbk, "隐女居"_gbk,
    "僧人禅房"_gbk, "太上皇行宫"_gbk, "剑师剑冢"_gbk, "夫人府"_gbk,   "先祖陵墓"_gbk,
};

}  // namespace

std::string_view PlaceName(PlaceKind kind) { return kPlaceNames[static_cast<std::size_t>(kind)]; }

}  // namespace xv
