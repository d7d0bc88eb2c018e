/*
 * Defines the building plots, the house styles and the wording of houses, halls, stalls and banks.
 * The plot table is worked out while compiling: PlotNames turns kPlotGroups into names, then
 * BuildEmptySpaces walks the same groups in the same order and adds map, price, area and tax.
 * BuildHomeStyles likewise expands four kinds of house into twenty styles. Mistakes in the group
 * list stop the build instead of showing up in the game. The text tables after them are plain
 * lists whose order callers depend on.
 */
#include "core/text_tables_housing.h"

#include <cstddef>

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

namespace {

// The plots lie grouped by map in this order, numbered from 1 within each map.
struct PlotGroup {
  // Also decides between village and town, by comparison with kFirstTownMap.
  std::int16_t mapNumber;
  // How many plots the map has and also its highest plot number; it must not exceed the rows of
  // the matching area table.
  int plots;
  std::string_view place;
};

// The order fixes the place of each plot in EmptySpaces and is not sorted by map: 21008 comes
// after 22003. The first eight villages take entries 1 to 184, 大理镇 starts at 185, 沁扬村 at 273 and
// map 22004 at 319. Moving a group renumbers the plots behind it.
constexpr PlotGroup kPlotGroups[] = {
    {21000, 23, "百花村"_gbk},   {21001, 23, "雁阳村"_gbk},   {21002, 23, "绿柳村"_gbk},
    {21003, 23, "剑芫村"_gbk},   {21004, 23, "怀湘村"_gbk},   {21005, 23, "天禄村"_gbk},
    {21006, 23, "梅村"_gbk},     {21007, 23, "欣合村"_gbk},   {22000, 22, "大理镇"_gbk},
    {22001, 22, "京城小镇"_gbk}, {22002, 22, "西夏镇"_gbk},   {22003, 22, "扬州小镇"_gbk},
    {21008, 23, "沁扬村"_gbk},   {21009, 23, "青郎村"_gbk},   {22004, 22, "艋□小镇"_gbk},
    {22005, 22, "打狗小镇"_gbk}, {22006, 22, "莞香镇"_gbk},
};

// Ten villages of 23 plots and seven towns of 22: 230 + 154 = 384. The constructor of PlotNames
// checks this sum.
constexpr std::size_t kPlotCount = 384;
// Map numbers below this are villages; a new village numbered above it would get town prices and
// areas.
constexpr std::int16_t kFirstTownMap = 22000;

// Every village has one layout and every town another; index = plot number - 1.
constexpr PlotArea kVillageAreas[23] = {
    {2900, 120, 3060, 180},   {870, 120, 1030, 180},    {1300, 260, 1460, 320},
    {1740, 400, 1900, 460},   {2180, 545, 2340, 605},   {2905, 793, 3065, 853},
    {440, 640, 600, 700},     {890, 783, 1050, 843},    {2190, 1210, 2350, 1290},
    {2595, 1355, 2755, 1415}, {3020, 1500, 3180, 1560}, {1110, 1570, 1290, 1630},
    {1545, 1705, 1705, 1785}, {1980, 1855, 2140, 1920}, {2400, 2000, 2565, 2060},
    {2840, 2140, 3020, 2205}, {530, 2010, 710, 2070},   {985, 2165, 1170, 2230},
    {2565, 440, 2725, 520},   {1560, 770, 1780, 825},   {1150, 885, 1330, 970},
    {560, 1090, 760, 1170},   {140, 1250, 340, 1310},
};
// Towns have one plot fewer than villages. A town group with 23 plots would read past this array,
// which the compiler rejects during constant evaluation.
constexpr PlotArea kTownAreas[22] = {
    {2115, 199, 2315, 259},   {2565, 327, 2743, 407},   {2993, 481, 3170, 560},
    {1570, 717, 1732, 777},   {2000, 860, 2180, 920},   {2448, 990, 2608, 1070},
    {2867, 1144, 3030, 1205}, {300, 1000, 480, 1060},   {747, 1148, 947, 1208},
    {1172, 1280, 1332, 1355}, {1330, 1995, 1510, 2067}, {1750, 2135, 1930, 2210},
    {898, 212, 1078, 280},    {460, 350, 640, 430},     {20, 500, 220, 580},
    {1960, 1252, 2140, 1333}, {1515, 1405, 1710, 1485}, {860, 1640, 1040, 1700},
    {440, 1780, 600, 1858},   {20, 1928, 180, 2007},    {2488, 1852, 2668, 1933},
    {2065, 2000, 2245, 2080},
};

// "百花村1号" and the other 383 plot names, made once while compiling.
class PlotNames {
 public:
  static constexpr std::size_t kMaxBytes = 30;

  // Runs only while compiling, so reaching a throw is a build error and never an exception at run
  // time. The index i runs on across the groups, while plot restarts at 1 in each.
  consteval PlotNames() {
    constexpr std::string_view kNumberSign = "号"_gbk;
    std::size_t i = 0;
    for (const PlotGroup& group : kPlotGroups) {
      for (int plot = 1; plot <= group.plots; ++plot, ++i) {
        // Checked before writing, with the largest digit count instead of the actual one, so the
        // appends below cannot run past the field.
        if (group.place.size() + text_tables_detail::kMaxDigits + kNumberSign.size() > kMaxBytes) {
          throw "plot name longer than its field";
        }
        char* out = bytes_[i].data();
        // Each append starts where the last one ended. In GBK, 百花村1号 takes 6 + 1 + 2 = 9 bytes.
        std::size_t size = text_tables_detail::Append(out, group.place);
        size += text_tables_detail::AppendNumber(out + size, plot);
        size += text_tables_detail::Append(out + size, kNumberSign);
        sizes_[i] = size;
      }
    }
    // Catches too few plots. Too many would already have failed above by writing beyond the last
    // element.
    if (i != kPlotCount) throw "plot groups do not add up to the table";
  }

  // The index starts at 0, unlike the table entries. The view points into this object and has no
  // terminating zero to rely on, so its size must be used.
  constexpr std::string_view operator[](std::size_t i) const {
    return {bytes_[i].data(), sizes_[i]};
  }

 private:
  // The braces are needed: names shorter than the field leave bytes unwritten, and a constexpr
  // object may not contain uninitialised ones.
  std::array<std::array<char, kMaxBytes>, kPlotCount> bytes_{};
  std::array<std::size_t, kPlotCount> sizes_{};
};

// Lives as long as the program, so views into it stay valid.
constexpr PlotNames kPlotNames{};

// Must loop exactly as PlotNames does, or names and data drift apart. For i = 184 the group is 大理镇
// and plot is 1: map 22000, price 3000000, the first town area and tax 1600000.
consteval RecordTable<ParcelTableEntry, 1, 384> BuildEmptySpaces() {
  std::array<ParcelTableEntry, kPlotCount> plots{};
  std::size_t i = 0;
  for (const PlotGroup& group : kPlotGroups) {
    const bool village = group.mapNumber < kFirstTownMap;
    for (int plot = 1; plot <= group.plots; ++plot, ++i) {
      ParcelTableEntry& p = plots[i];
      p.mapNumber = group.mapNumber;
      p.plotNumber = static_cast<std::uint8_t>(plot);
      p.name = kPlotNames[i];
      p.price = village ? 1000000 : 3000000;
      p.area = village ? kVillageAreas[plot - 1] : kTownAreas[plot - 1];
      p.tax = village ? 800000 : 1600000;
    }
  }
  return RecordTable<ParcelTableEntry, 1, 384>::FromArray(plots);
}

// What styles of one kind have in common. Total minus down payment is not always a whole number of
// instalments: the small village house leaves 2400000, four instalments of 500000 and 400000 over,
// while the large one leaves exactly five of 1000000.
struct StyleKind {
  std::string_view name;
  std::uint8_t floors;
  std::int32_t downPayment;
  std::int32_t totalPrice;
  std::int32_t houseTax;
  std::int32_t instalment;
};

constexpr StyleKind kVillageLarge{"村庄大房子"_gbk, 2, 4000000, 9000000, 20000, 1000000};
constexpr StyleKind kVillageSmall{"村庄小房子"_gbk, 1, 3600000, 6000000, 12500, 500000};
constexpr StyleKind kTownLarge{"城镇大房子"_gbk, 2, 6000000, 20000000, 40000, 2600000};
constexpr StyleKind kTownSmall{"城镇小房子"_gbk, 1, 5000000, 12000000, 25000, 1400000};

// Index = style number - 1.
constexpr const StyleKind* kStyleKinds[20] = {
    &kVillageLarge, &kVillageLarge, &kVillageSmall, &kVillageSmall, &kVillageSmall,
    &kVillageSmall, &kVillageLarge, &kVillageLarge, &kVillageSmall, &kVillageSmall,
    &kVillageSmall, &kTownLarge,    &kTownLarge,    &kTownSmall,    &kTownSmall,
    &kTownSmall,    &kTownLarge,    &kTownLarge,    &kTownSmall,    &kTownSmall,
};

// Style 12, for example, takes kStyleKinds[11], the large town house.
consteval RecordTable<Rmir_HomeStyle, 1, 20> BuildHomeStyles() {
  std::array<Rmir_HomeStyle, 20> styles{};
  for (std::size_t i = 0; i < styles.size(); ++i) {
    const StyleKind& kind = *kStyleKinds[i];
    // Values are matched to fields by position. The last four are all 32-bit amounts, so swapping
    // two would still compile.
    styles[i] = {kind.name,       static_cast<std::uint8_t>(i + 1), kind.floors,
                 kind.downPayment, kind.totalPrice, kind.houseTax, kind.instalment};
  }
  return RecordTable<Rmir_HomeStyle, 1, 20>::FromArray(styles);
}

}  // namespace

constinit const RecordTable<ParcelTableEntry, 1, 384> EmptySpaces = BuildEmptySpaces();
constinit const RecordTable<Rmir_HomeStyle, 1, 20> HomeStyles = BuildHomeStyles();

constinit const TextTable<0, 10> HallDefenceNames{{
    "石墙"_gbk, "木墙"_gbk, "木制箭塔"_gbk, "石制箭塔"_gbk, "木制城门"_gbk, "石制城门"_gbk,
    "幡"_gbk, "武器架"_gbk, "木箭坑"_gbk, "火龙阵"_gbk, "落石海"_gbk,
}};

constinit const TextTable<0, 8> SeaFortNames{{
    "石墙"_gbk, "木柱"_gbk, "箭塔"_gbk, "火箭塔"_gbk, "冰箭塔"_gbk, "毒气柱"_gbk, "喷火柱"_gbk,
    "石门"_gbk, "石柱"_gbk,
}};

constinit const TextTable<0, 33> HallFurnitureNames{{
    "万岳字画"_gbk, "苍松字画"_gbk, "枫红字画"_gbk, "万花朝宗毯"_gbk, "格子地毯"_gbk,
    "龙凤呈祥毯"_gbk, "虎皮地毯"_gbk, "棕熊皮地毯"_gbk, "黑熊皮地毯"_gbk, "长形屏风"_gbk,
    "横形屏风"_gbk, "单人床"_gbk, "双人床"_gbk, "矮几"_gbk, "茶几"_gbk, "长桌"_gbk,
    "大理石长桌"_gbk, "圆桌"_gbk, "方桌"_gbk, "竹制方桌"_gbk, "圆椅"_gbk, "方椅"_gbk,
    "石制长椅"_gbk, "木制长椅"_gbk, "太师椅"_gbk, "龙椅"_gbk, "无锁柜子"_gbk, "有锁柜子"_gbk,
    "幡"_gbk, "旗帜"_gbk, "落地花瓶"_gbk, "落地烛"_gbk, "威风八面"_gbk, "气震山河"_gbk,
}};

constinit const TextTable<0, 1> HousePriceLabels{{
    "房屋总价"_gbk, "房屋头款"_gbk,
}};

constinit const TextTable<0, 2> HallGrantMenu{{
    "1. 授权给组织所有人"_gbk, "2. 输入被授权人姓名"_gbk, "3. 查看授权名单"_gbk,
}};

constinit const TextTable<0, 3> HallRevokeMenu{{
    "1. 取消授权给组织所有人"_gbk, "2. 输入取消被授权人姓名"_gbk,
    "3. 取消全部授权人(不含组织)"_gbk, "4. 查看授权名单"_gbk,
}};

// Index is the style number minus 1, while HomeStyles is indexed by the number itself. The texts
// must follow the order of kStyleKinds.
constinit const TextTable<0, 19> HouseStyleDescriptions{{
    "简单的村庄民房，共有两间厢房，空间大！"_gbk, "简单的村庄民房，共有两间厢房，空间大！"_gbk,
    "简陋的村庄小屋，无隔间，空间不大！"_gbk, "简陋的村庄小屋，无隔间，空间不大！"_gbk,
    "简陋的村庄小屋，无隔间，空间不大！"_gbk, "简陋的村庄小屋，无隔间，空间不大！"_gbk,
    "简单的村庄民房，共有两间厢房，空间大！"_gbk, "简单的村庄民房，共有两间厢房，空间大！"_gbk,
    "简陋的村庄小屋，无隔间，空间不大！"_gbk, "简陋的村庄小屋，无隔间，空间不大！"_gbk,
    "简陋的村庄小屋，无隔间，空间不大！"_gbk, "豪华的楼房，分为两层楼，使用空间大！"_gbk,
    "豪华的楼房，分为两层楼，使用空间大！"_gbk, "舒适的城镇平房，无隔间，空间不大！"_gbk,
    "舒适的城镇平房，无隔间，空间不大！"_gbk, "舒适的城镇平房，无隔间，空间不大！"_gbk,
    "豪华楼房，分为上、下两层楼，使用空间大！"_gbk, "豪华楼房，分为上、下两层楼，使用空间大！"_gbk,
    "舒适的城镇平房，无隔间，空间不大！"_gbk, "舒适的城镇平房，无隔间，空间不大！"_gbk,
}};

// Index is 2 * (floor - 1), plus 1 for closing: closing the door on floor 2 gives entry 3.
constinit const TextTable<0, 3> HouseDoorNotices{{
    "你已经把1楼房子的门打开"_gbk, "你已经把1楼房子的门关闭"_gbk, "你已经把2楼房子的门打开"_gbk,
    "你已经把2楼房子的门关闭"_gbk,
}};

constinit const TextTable<0, 1> HouseRentReplies{{
    "租贷人已同意 此房屋已租贷成功"_gbk, "租贷人已拒绝 此房屋已租贷失败"_gbk,
}};

constinit const TextTable<0, 1> PlotConfirmPrompts{{
    "欲租贷请点选确定"_gbk, "欲买此地请点选确定"_gbk,
}};

constinit const TextTable<0, 12> ShopSignNames{{
    "1. 门派招牌"_gbk, "2. 武器店招牌"_gbk, "3. 杂货店招牌"_gbk, "4. 防具店招牌"_gbk,
    "5. 木工所招牌"_gbk, "6. 食堂招牌"_gbk, "7. 不放置招牌"_gbk, "门派招牌"_gbk, "武器店招牌"_gbk,
    "杂货店招牌"_gbk, "防具店招牌"_gbk, "木工所招牌"_gbk, "食堂招牌"_gbk,
}};

constinit const TextTable<0, 3> HouseRentRefusals{{
    "你不是屋主 无法出租此屋"_gbk, "此屋已经出租 无法出租此屋"_gbk,
    "屋主尚未清空家俱 无法出租此屋"_gbk, "屋主尚未缴清房贷 无法出租此屋"_gbk,
}};

constinit const TextTable<0, 5> HouseGrantMenu{{
    "1. 输入被授权人姓名"_gbk, "2. 输入取消被授权人姓名"_gbk, "3. 授权给组织所有人"_gbk,
    "4. 取消授权给组织所有人"_gbk, "5. 取消全部授权人使用"_gbk, "6. 查看授权名单"_gbk,
}};

// Buying comes before selling, as with the stalls at 4 and 5 of HomeFurnitureNames.
constinit const TextTable<0, 1> StallCancelPrompts{{
    "你确定要取消收购"_gbk, "你确定要取消贩卖"_gbk,
}};

// Entry 0 is the granted state, 1 the state without a grant.
constinit const TextTable<0, 1> HallGrantStates{{
    "~你已经授权给你的组织~"_gbk, "~你尚未授权给你的组织~"_gbk,
}};

constinit const TextTable<0, 1> HouseTradeFailures{{
    "你的金钱不足, 购买失败"_gbk, "你的物品太多放不下 交易失败"_gbk,
}};

constinit const TextTable<0, 3> PlotMenu{{
    "1. 我要卖掉此空地给系统"_gbk, "2. 我要在此空地建造房子"_gbk, "3. 我要缴纳此空地税"_gbk,
    "4. 我要卖掉此空地给他人"_gbk,
}};

constinit const TextTable<0, 3> PlotTaxReplies{{
    "你已成功缴纳地税"_gbk, "非地主 缴纳地税失败"_gbk, "你的金钱不足 缴纳地税失败"_gbk,
    "无法提前预缴"_gbk,
}};

// Both begin with the money unit, so they directly follow an amount: 500两加到钱庄.
constinit const TextTable<0, 1> MoneyGainTails{{
    "两加到你身上"_gbk, "两加到钱庄"_gbk,
}};

constinit const TextTable<0, 1> PlotSaleReplies{{
    "已同意 此空地已成功卖出"_gbk, "对方已拒绝 此空地卖出失败"_gbk,
}};

constinit const TextTable<0, 1> ChessboardPriceReplies{{
    "设定棋盘价格成功 一次"_gbk, "设定棋盘价格失败"_gbk,
}};

constinit const TextTable<0, 1> BedPriceReplies{{
    "设定床的价格成功 一次"_gbk, "设定床的价格失败"_gbk,
}};

constinit const TextTable<0, 5> BankMenu{{
    "1. 我想把辛苦赚的钱存起来."_gbk, "2. 我想提领一些现金."_gbk, "3. 我想寄放物品到钱庄"_gbk,
    "4. 我想领取寄放的物品"_gbk, "5. 我想汇钱给别人"_gbk, "6. 我想要离开"_gbk,
}};

constinit const TextTable<0, 1> DepositPlaceNames{{
    "存放钱庄"_gbk, "存放保险箱"_gbk,
}};

constinit const TextTable<0, 5> SeaZoneStructureNames{{
    "总坛标志"_gbk, "水闸门"_gbk, "炮台碉堡"_gbk, "炮台"_gbk, "大水雷"_gbk, "小水雷"_gbk,
}};

constinit const TextTable<0, 1> StorageGrantMenu{{
    "领取物品"_gbk, "删除授权人"_gbk,
}};

// The printed number is the index plus 1. Leaving is the last line, which is index 6 here, 5 in
// BankMenu and 2 in EscortMenu.
constinit const TextTable<0, 6> DepotMenu{{
    "1. 存放物品."_gbk, "2. 授权可领取物品的玩家."_gbk, "3. 取消授权可领取物品的玩家"_gbk,
    "4. 领取其他玩家寄放的物品"_gbk, "5. 查询已寄放物品"_gbk, "6. 查询授权人名单"_gbk,
    "7. 我想要离开"_gbk,
}};

constinit const TextTable<0, 2> EscortMenu{{
    "1. 我想托镖 可以帮我处理一下吗?"_gbk, "2. 请问有托运给我的物品吗?"_gbk, "3. 我想要离开"_gbk,
}};

constinit const TextTable<1, 3> StorageBoxNames{{
    "小型置物箱"_gbk, "大型置物箱"_gbk, "特大型置物箱"_gbk,
}};

constinit const TextTable<0, 21> HomeFurnitureNames{{
    "大型置物柜"_gbk, "小型木柜"_gbk, "大型书柜"_gbk, "书架"_gbk, "收购摊"_gbk, "贩卖摊"_gbk,
    "雕花木纹床"_gbk, "木板床"_gbk, "桧木装饰柜"_gbk, "武器装饰柜"_gbk, "锦缎屏风"_gbk,
    "木制屏风"_gbk, "红桧木桌"_gbk, "杉松木桌"_gbk, "红桧木椅"_gbk, "杉松木椅"_gbk, "镜子"_gbk,
    "熊皮地毯"_gbk, "格纹地毯"_gbk, "翠绿瓷器"_gbk, "柳树春秋"_gbk, "围棋盘"_gbk,
}};

constinit const TextTable<0, 3> StallMenu{{
    "设定价格"_gbk, "设定叫卖对话"_gbk, "摆设摊位"_gbk, "收起摊位"_gbk,
}};

constinit const TextTable<0, 4> StallLineLabels{{
    "第一句："_gbk, "第二句："_gbk, "第三句："_gbk, "第四句："_gbk, "第五句："_gbk,
}};

// Overlaps SeaZoneStructureNames in a different order: the water gate is 2 here and 1 there, the
// large mine 3 here and 4 there.
constinit const TextTable<0, 4> SeaFortShortNames{{
    "炮塔碉堡"_gbk, "炮台"_gbk, "水闸门"_gbk, "大水雷"_gbk, "小水雷"_gbk,
}};

constinit const TextTable<0, 1> HallLayoutLabels{{
    "储存总坛布置:"_gbk, "读取总坛布置:"_gbk,
}};

constinit const TextTable<0, 1> BankLockStates{{
    "钱庄已开锁"_gbk, "钱庄已上锁"_gbk,
}};

}  // namespace xv
