#include "core/text_tables_places.h"

#include "core/gbk_text.h"
#include "core/text_tables_placeholders.h"

namespace xv {

using namespace xv::literals;
using text_placeholders::WithPlaceholders;

// Six of the 51 entries are given; the others show the subject word and their own index, so entry
// 2 reads "地图2". A real name is added as one more index and text pair, in any order, without
// moving its neighbours.
constinit const TextTable<0, 50> MapNames =
    WithPlaceholders<0, 50, text_placeholders::kMapNames>({
        {0, "高昌"_gbk}, {1, "西夏"_gbk}, {5, "恒山"_gbk}, {6, "华山"_gbk}, {8, "终南山"_gbk},
        {9, "雪山"_gbk},
    });

// The order is the index: inserting or removing a text in the middle renames every village after
// it.
constinit const TextTable<0, 15> VillageNames{{
    "百花村"_gbk, "雁阳村"_gbk, "绿柳村"_gbk, "剑芫村"_gbk, "怀湘村"_gbk, "天禄村"_gbk, "梅村"_gbk,
    "欣合村"_gbk, "大理镇"_gbk, "京城小镇"_gbk, "西夏镇"_gbk, "扬州小镇"_gbk, "沁扬村"_gbk,
    "码头"_gbk, "青郎村"_gbk, "莞香镇"_gbk,
}};

// The number inside a text is one more than its index: "野外1" is entry 0 and "野外7" is entry 6.
constinit const TextTable<0, 12> WildAreaNames{{
    "野外1"_gbk, "野外2"_gbk, "野外3"_gbk, "野外4"_gbk, "京城外"_gbk, "西域"_gbk, "野外7"_gbk,
    "扬州外"_gbk, "大漠"_gbk, "东北"_gbk, "西伯利亚"_gbk, "云南"_gbk, "新疆"_gbk,
}};

constinit const TextTable<1, 13> TeleportDestinationNames =
    WithPlaceholders<1, 13, text_placeholders::kTeleportDestinationNames>({
        {1, "蝴蝶谷"_gbk}, {2, "恒山"_gbk}, {3, "崆峒"_gbk}, {4, "衡山"_gbk}, {5, "京城"_gbk},
        {6, "西夏城"_gbk}, {7, "泰山"_gbk},
        {8, "扬州"_gbk}, {9, "辽国"_gbk}, {10, "大兴安岭"_gbk}, {11, "外国市集"_gbk},
        {12, "大里城"_gbk}, {13, "回族市集"_gbk},
    });

constinit const TextTable<1, 4> IslandNames =
    WithPlaceholders<1, 4, text_placeholders::kIslandNames>({});

// The limits are plain text inside the entries, so changing a limit in the game's checks does not
// change what the player reads here.
constinit const TextTable<0, 5> SceneEntryRefusals{{
    "不可组队"_gbk, "实战不足500万"_gbk, "名声不足5万"_gbk, "江湖历练不足5万"_gbk,
    "岱川币不足25万"_gbk, "上线时间不足25小时"_gbk,
}};

constinit const TextTable<0, 461> SceneNames =
    WithPlaceholders<0, 461, text_placeholders::kSceneNames>({
        {0, "高昌"_gbk}, {3, "西夏城门"_gbk}, {4, "西夏市街"_gbk}, {5, "西夏皇宫"_gbk},
        {6, "客栈"_gbk}, {7, "武馆"_gbk},
    });

constinit const TextTable<0, 7> ShipCommandNames{{
    "肉搏"_gbk, "停泊"_gbk, "收帆"_gbk, "援助"_gbk, "分配"_gbk, "用水手划"_gbk, "修复"_gbk,
    "登岸"_gbk,
}};

constinit const TextTable<1, 8> ShipKindNames{{
    "小艇"_gbk, "快艇"_gbk, "虎级战船"_gbk, "龙级战船"_gbk, "楼船"_gbk, "铁甲大战船"_gbk,
    "幽灵快艇"_gbk, "爆炸船"_gbk,
}};

constinit const TextTable<1, 8> ShipCargoNames{{
    "粮食"_gbk, "水手"_gbk, "雷火弹"_gbk, "迅雷弹"_gbk, "火鸟弹"_gbk, "天弓弹"_gbk, "火炎弹"_gbk,
    "霹雳弹"_gbk,
}};

// Entries 6, 7, 8, 11 and 13 are not given and read as "车站" with their number.
constinit const TextTable<1, 19> StationNames =
    WithPlaceholders<1, 19, text_placeholders::kStationNames>({
        {1, "京城站"_gbk}, {2, "衡山站"_gbk}, {3, "大理站"_gbk}, {4, "西夏站"_gbk},
        {5, "华山站"_gbk}, {9, "雁门马洞站"_gbk}, {10, "扬州"_gbk}, {12, "扬州山洞"_gbk}, {14, "扬州港"_gbk},
        {15, "赤嵌港"_gbk}, {16, "艋舯港"_gbk}, {17, "外国市集"_gbk}, {18, "苗族市集"_gbk},
        {19, "回族市集"_gbk},
    });

// A round trip: the first and last stops are the same station. The spaces bring the
// three-character names to 8 GBK bytes, the size of the four-character ones, so the column lines
// up.
constinit const TextTable<1, 10> LineStopsCapitalHuashan{{
    "京 城 站"_gbk, "扬 州 站"_gbk, "衡 山 站"_gbk, "大 理 站"_gbk, "苗族市集"_gbk, "西 夏 站"_gbk,
    "回族市集"_gbk, "华 山 站"_gbk, "外国市集"_gbk, "京 城 站"_gbk,
}};

// The mirror of LineStopsCapitalHuashan: stop i here is stop 11 - i there, so stop 2, "外国市集", is
// stop 9 of the other table. A change to one needs the mirrored change in the other.
constinit const TextTable<1, 10> LineStopsReverse1{{
    "京 城 站"_gbk, "外国市集"_gbk, "华 山 站"_gbk, "回族市集"_gbk, "西 夏 站"_gbk, "苗族市集"_gbk,
    "大 理 站"_gbk, "衡 山 站"_gbk, "扬 州 站"_gbk, "京 城 站"_gbk,
}};

constinit const TextTable<1, 12> LineStopsWestGaochang =
    WithPlaceholders<1, 12, text_placeholders::kLineStops>({
        {1, "西夏站"_gbk}, {4, "大理站"_gbk}, {7, "扬州山洞站"_gbk}, {8, "扬州站"_gbk},
        {9, "京城站"_gbk}, {11, "雁门马洞站"_gbk}, {12, "西夏站"_gbk},
    });

constinit const TextTable<1, 12> LineStopsReverse2 =
    WithPlaceholders<1, 12, text_placeholders::kLineStops>({
        {1, "西夏站"_gbk}, {2, "雁门马洞站"_gbk}, {4, "京城站"_gbk}, {5, "扬州站"_gbk}, {6, "扬州山洞站"_gbk},
        {9, "大理站"_gbk}, {12, "西夏站"_gbk},
    });

constinit const TextTable<1, 3> LineStopsPort1{{
    "扬州港"_gbk, "艋舯港"_gbk, "扬州港"_gbk,
}};

constinit const TextTable<1, 3> LineStopsPort2{{
    "扬州港"_gbk, "赤嵌港"_gbk, "扬州港"_gbk,
}};

constinit const TextTable<0, 1> TicketKindNames{{
    "个人票"_gbk, "七人团体票"_gbk,
}};

constinit const TextTable<0, 5> TransportLineNames{{
    "京华上行线"_gbk, "京衡下行线"_gbk, "西雁下行线"_gbk, "西高上行线"_gbk, "扬州艋舯线"_gbk,
    "扬州赤嵌线"_gbk,
}};

constinit const TextTable<1, 8> CityNames =
    WithPlaceholders<1, 8, text_placeholders::kCityNames>({
        {1, "破军城"_gbk}, {2, "贪狼城"_gbk}, {3, "天魁城"_gbk}, {4, "艮山城"_gbk},
        {5, "巽风城"_gbk}, {6, "光明顶"_gbk}, {7, "大燕城"_gbk}, {8, "五毒城"_gbk},
    });

constinit const TextTable<1, 5> SiegeTimeSlots{{
    "00:00°01:30"_gbk, "16:00°17:30"_gbk, "18:00°19:30"_gbk, "20:00°21:30"_gbk, "22:00°23:30"_gbk,
}};

// Three blocks of 12, one for each size (镖车, 镖车队, 镖车大队), with the same destinations in the same
// order: index = size * 12 + route. Entry 17 is size 1, route 5, "到衡山山脚的镖车队". Each run of three
// routes leaves out one of the four places: 西夏, 大理, 华山, then 衡山. Destinations repeat within a
// block, so a text does not identify its route.
constinit const TextTable<0, 35> EscortCartNames{{
    "到大理的镖车"_gbk, "到华山山脚的镖车"_gbk, "到衡山山脚的镖车"_gbk, "到西夏的镖车"_gbk,
    "到华山山脚的镖车"_gbk, "到衡山山脚的镖车"_gbk, "到大理的镖车"_gbk, "到西夏的镖车"_gbk,
    "到衡山山脚的镖车"_gbk, "到大理的镖车"_gbk, "到西夏的镖车"_gbk, "到华山山脚的镖车"_gbk,
    "到大理的镖车队"_gbk, "到华山山脚的镖车队"_gbk, "到衡山山脚的镖车队"_gbk, "到西夏的镖车队"_gbk,
    "到华山山脚的镖车队"_gbk, "到衡山山脚的镖车队"_gbk, "到大理的镖车队"_gbk, "到西夏的镖车队"_gbk,
    "到衡山山脚的镖车队"_gbk, "到大理的镖车队"_gbk, "到西夏的镖车队"_gbk, "到华山山脚的镖车队"_gbk,
    "到大理的镖车大队"_gbk, "到华山山脚的镖车大队"_gbk, "到衡山山脚的镖车大队"_gbk,
    "到西夏的镖车大队"_gbk, "到华山山脚的镖车大队"_gbk, "到衡山山脚的镖车大队"_gbk,
    "到大理的镖车大队"_gbk, "到西夏的镖车大队"_gbk, "到衡山山脚的镖车大队"_gbk,
    "到大理的镖车大队"_gbk, "到西夏的镖车大队"_gbk, "到华山山脚的镖车大队"_gbk,
}};

// Three size blocks again, but of 8 routes: index = size * 8 + route, so entry 10 is size 1, route
// 2, "到西夏的镖车队". Routes 4 to 7 share one text within a block and differ only by index.
constinit const TextTable<0, 23> EscortCartNames2{{
    "到华山的镖车"_gbk, "到衡山的镖车"_gbk, "到西夏的镖车"_gbk, "到大理的镖车"_gbk,
    "到京城的镖车"_gbk, "到京城的镖车"_gbk, "到京城的镖车"_gbk, "到京城的镖车"_gbk,
    "到华山的镖车队"_gbk, "到衡山的镖车队"_gbk, "到西夏的镖车队"_gbk, "到大理的镖车队"_gbk,
    "到京城的镖车队"_gbk, "到京城的镖车队"_gbk, "到京城的镖车队"_gbk, "到京城的镖车队"_gbk,
    "到华山的镖车大队"_gbk, "到衡山的镖车大队"_gbk, "到西夏的镖车大队"_gbk, "到大理的镖车大队"_gbk,
    "到京城的镖车大队"_gbk, "到京城的镖车大队"_gbk, "到京城的镖车大队"_gbk, "到京城的镖车大队"_gbk,
}};

// Routes here name both ends. Entries 6 to 13 have the destinations of routes 0 to 7 of
// EscortCartNames2, in that order. Route numbers of EscortCartNames do not carry over: entry 3
// goes to 华山 here but to 西夏 there.
constinit const TextTable<0, 19> EscortCaravanNames{{
    "从西夏到大理的贵重镖车大队"_gbk, "从西夏到华山山脚小茶店的贵重镖车大队"_gbk,
    "从西夏到衡山山脚小茶店的贵重镖车大队"_gbk, "从大理到华山山脚小茶店的贵重镖车大队"_gbk,
    "从大理到衡山山脚小茶店的贵重镖车大队"_gbk, "从大理到西夏的贵重镖车大队"_gbk,
    "从京城到华山的贵重镖车大队"_gbk, "从京城到衡山的贵重镖车大队"_gbk,
    "从京城到西夏的贵重镖车大队"_gbk, "从京城到大理的贵重镖车大队"_gbk,
    "从华山到京城的贵重镖车大队"_gbk, "从衡山到京城的贵重镖车大队"_gbk,
    "从西夏到京城的贵重镖车大队"_gbk, "从大理到京城的贵重镖车大队"_gbk,
    "从华山到大理的贵重镖车大队"_gbk, "从华山到西夏的贵重镖车大队"_gbk,
    "从华山到衡山的贵重镖车大队"_gbk, "从衡山到大理的贵重镖车大队"_gbk,
    "从衡山到西夏的贵重镖车大队"_gbk, "从衡山到华山的贵重镖车大队"_gbk,
}};

constinit const TextTable<0, 3> PassengerKindNames{{
    "少妇"_gbk, "富豪"_gbk, "官绅"_gbk, "有钱官绅"_gbk,
}};

// Stored row by row, five columns to a row. In rows 0 to 4 the row is the sentence and the column
// the town: 西夏, 大理, 华山, 衡山, 京城. Row 2, column 3 is item 2 * 5 + 3 = 13, "麻烦你送我去衡山山脚". Row 5 names
// no town, so its columns are just five different remarks.
constinit const TextTable2D<0, 5, 0, 4> PassengerLines{{
    "我来自西夏"_gbk, "我来自大理"_gbk, "我来自华山山脚"_gbk, "我来自衡山山脚"_gbk,
    "我来自京城"_gbk, "我正要去西夏"_gbk, "我正要去大理"_gbk, "我正要去华山山脚"_gbk,
    "我正要去衡山山脚"_gbk, "我正要去京城"_gbk, "麻烦你送我去西夏"_gbk, "麻烦你送我去大理"_gbk,
    "麻烦你送我去华山山脚"_gbk, "麻烦你送我去衡山山脚"_gbk, "麻烦你送我去京城"_gbk,
    "没想到到西夏的路上，风景真不错"_gbk, "没想到到大理的路上，风景真不错"_gbk,
    "没想到到华山的路上，风景真不错"_gbk, "没想到到衡山的路上，风景真不错"_gbk,
    "没想到到京城的路上，风景真不错"_gbk, "还有多久到西夏？我有要紧事啊"_gbk,
    "还有多久到大理？我有要紧事啊"_gbk, "还有多久到华山山脚？我有要紧事啊"_gbk,
    "还有多久到衡山山脚？我有要紧事啊"_gbk, "还有多久到京城?我有要紧事啊"_gbk,
    "今天天气真好！"_gbk, "你看起来很强的样子，值得人信赖"_gbk, "走得好累啊，真想休息一下"_gbk,
    "真想早点到达目的地"_gbk, "这么久没回去了，好想念我的故乡呀"_gbk,
}};

// Three lines for each festival, before, during and after it, in the order New Year, 元宵, 端午, 中秋:
// index = festival * 3 + phase. Entry 7 is festival 2, phase 1, the day of 端午 itself.
constinit const TextTable<0, 11> FestivalLines{{
    "快要过年了，得赶快去采购一些年货才行"_gbk, "恭喜发财，新年快乐，祝你早日名扬岱川群侠世界"_gbk,
    "又过了一年，今年也要好好的努力"_gbk, "元宵节又快到了，得先想好几个灯谜"_gbk,
    "我得快去买灯笼、吃元宵、猜灯谜，过个好元宵节了"_gbk,
    "元宵过了，今年的年节也过了，有点寂寞..."_gbk, "过几天就端午了，好想吃粽子哦"_gbk,
    "今天是端午节，别忘了吃粽子、喝雄黄酒、赏龙舟"_gbk, "粽子吃太多了，肚子不太舒服"_gbk,
    "天气有点凉了，再过几天就是中秋节了"_gbk, "人有悲欢离合，月有阴晴圆缺，中秋节快乐"_gbk,
    "中秋又过了，今年有赏到月亮吗?"_gbk,
}};

// The row is the season from spring to winter and the column one of its four lines; row 2, column
// 3 is item 11, "秋风清，秋月明，又到中秋了".
constinit const TextTable2D<0, 3, 0, 3> SeasonLines{{
    "春天的天气真暖和，是个游山玩水的好天气"_gbk, "春天百花齐放，别忘了停下脚步来欣赏风景"_gbk,
    "已经春天了，怎么还是有点冷"_gbk, "最近天气不太稳定，各地都在打春雷"_gbk,
    "好热的夏天呀，真想喝杯茶休息一下"_gbk, "夏天还是要到海边看星星最好呀"_gbk,
    "炎炎夏日，好想找个地方小睡一番"_gbk, "今天是阳光普照的好天气，趁机会把自己晒黑"_gbk,
    "已经秋天了，难怪有点寒意"_gbk, "今年的枫叶很漂亮哦，要不要一起去赏枫"_gbk,
    "秋天到了，记得出门多带件衣服"_gbk, "秋风清，秋月明，又到中秋了"_gbk,
    "快下雪了，天气会越来起冷"_gbk, "这么冷的天气，老天爷真是不给人好日子过"_gbk,
    "手都快冻僵了，快到京城喝杯热酒暖暖身子"_gbk,
    "冬季万物凋零，令人感叹人生的无奈、世道的无情呀"_gbk,
}};

constinit const TextTable<0, 3> LoreLines =
    WithPlaceholders<0, 3, text_placeholders::kLoreLines>({});

constinit const TextTable<0, 74> TravelPlaceNames =
    WithPlaceholders<0, 74, text_placeholders::kTravelPlaceNames>({
        {0, "比武场"_gbk}, {1, "扬州码头"_gbk}, {2, "西夏"_gbk}, {3, "大理"_gbk}, {4, "京城"_gbk},
        {5, "扬州"_gbk},
    });

constinit const TextTable<0, 5> PlaceKindNames{{
    "城镇"_gbk, "门派"_gbk, "总坛"_gbk, "练功山洞"_gbk, "著名地点"_gbk, "(不分类)"_gbk,
}};

// Not interchangeable with VillageNames, even by a fixed offset: "百花村" is 8 here and 0 there,
// "沁扬村" 16 here and 12 there.
constinit const TextTable<0, 21> TownPlaceNames{{
    "西夏"_gbk, "大理"_gbk, "京城"_gbk, "扬州"_gbk, "西夏镇"_gbk, "大理镇"_gbk, "京城小镇"_gbk,
    "扬州小镇"_gbk, "百花村"_gbk, "雁阳村"_gbk, "绿柳村"_gbk, "剑芫村"_gbk, "怀湘村"_gbk,
    "天禄村"_gbk, "梅村"_gbk, "欣合村"_gbk, "沁扬村"_gbk, "青郎村"_gbk, "莞香镇"_gbk,
    "外国市集"_gbk, "苗族市集"_gbk, "回族市集"_gbk,
}};

constinit const TextTable<0, 20> SectPlaceNames =
    WithPlaceholders<0, 20, text_placeholders::kSectPlaceNames>({});

constinit const TextTable<0, 7> CityShortNames =
    WithPlaceholders<0, 7, text_placeholders::kCityNames>({
        {0, "破军"_gbk}, {1, "贪狼"_gbk}, {2, "天魁"_gbk}, {3, "艮山"_gbk}, {4, "巽风"_gbk},
        {6, "大燕城"_gbk},
    });

constinit const TextTable<0, 8> CavePlaceNames =
    WithPlaceholders<0, 8, text_placeholders::kCavePlaceNames>({
        {1, "马洞"_gbk}, {2, "大理洞"_gbk}, {5, "天禄洞"_gbk}, {7, "扬州洞"_gbk},
        {8, "大兴安岭"_gbk},
    });

constinit const TextTable<0, 14> FamousPlaceNames =
    WithPlaceholders<0, 14, text_placeholders::kFamousPlaceNames>({
        {0, "比武场"_gbk}, {1, "扬州码头"_gbk},
    });

constinit const TextTable<0, 1> LineShortNames{{
    "京华上行"_gbk, "京衡下行"_gbk,
}};

// The number in the text is the index plus one: entry 0 is "材1舱".
constinit const TextTable<0, 4> CargoHoldNames{{
    "材1舱"_gbk, "材2舱"_gbk, "材3舱"_gbk, "材4舱"_gbk, "材5舱"_gbk,
}};

constinit const TextTable<0, 8> SceneBanNames =
    WithPlaceholders<0, 8, text_placeholders::kSceneBanNames>({
        {0, "此场景无法"_gbk}, {1, "组队"_gbk}, {2, "PK"_gbk}, {3, "切磋"_gbk}, {4, "交易"_gbk},
        {5, "使用挪动仪"_gbk}, {7, "抓拿公敌"_gbk}, {8, "叫战"_gbk},
    });

}  // namespace xv
