/*
 * Holds the school tables as constant arrays and hands out read-only views of them. The views copy
 * nothing and stay valid for the whole run, because the arrays have static storage.
 */
#include "core/school_item_data.h"

#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kRow1[] = {24064, 24116};
constexpr std::int32_t kRow2[] = {24067, 24119};
constexpr std::int32_t kRow3[] = {24069, 24121};
// A span takes its length from its array, so rows may differ in size: this one has three ids where
// the others have two.
constexpr std::int32_t kRow4[] = {24070, 24122, 24127};
constexpr std::int32_t kRow5[] = {24068, 24120};
constexpr std::int32_t kRow6[] = {24108, 24123};
constexpr std::int32_t kRow7[] = {24109, 24124};
constexpr std::int32_t kRow8[] = {24060, 24112};
constexpr std::int32_t kRow9[] = {24061, 24113};
constexpr std::int32_t kRow10[] = {24062, 24114};
constexpr std::int32_t kRow11[] = {24065, 24117};
constexpr std::int32_t kRow12[] = {24066, 24118};
constexpr std::int32_t kRow13[] = {24063, 24115};
constexpr std::int32_t kRow14[] = {24110, 24125};
constexpr std::int32_t kRow15[] = {24111, 24126};
constexpr std::int32_t kRow16[] = {24128, 24129};

// Each entry carries its row number itself; the number and the array beside it must stay paired
// when rows are added or moved.
constexpr SchoolItemGroupData kGroups[] = {
    {1, kRow1},   {2, kRow2},   {3, kRow3},   {4, kRow4},   {5, kRow5},   {6, kRow6},
    {7, kRow7},   {8, kRow8},   {9, kRow9},   {10, kRow10}, {11, kRow11}, {12, kRow12},
    {13, kRow13}, {14, kRow14}, {15, kRow15}, {16, kRow16},
};

// The sixteen sect names are our own placeholders for the world's content.
constexpr SchoolData kSchools[] = {
    {25, "青岚门"_gbk},   {36, "赤霞派"_gbk},   {32, "玄冰宫"_gbk}, {26, "落雁堂"_gbk},
    {33, "铁剑门"_gbk},   {21, "苍梧派"_gbk},   {22, "紫霄观"_gbk}, {10, "碧波岛"_gbk},
    {11, "金乌寺"_gbk},   {12, "流云阁"_gbk},   {15, "断岳帮"_gbk}, {19, "白鹿书院"_gbk},
    {23, "烈风寨"_gbk},   {27, "寒松谷"_gbk},   {14, "星河宗"_gbk}, {13, "灵犀庄"_gbk},
    {101, "江湖武学"_gbk},
};

}  // namespace

std::span<const SchoolItemGroupData> BuiltInSchoolItemGroups() { return kGroups; }
// Codes do not follow position: the first entry has code 25, so a code has to be searched for, not
// used as an index.
std::span<const SchoolData> BuiltInSchools() { return kSchools; }

}  // namespace xv
