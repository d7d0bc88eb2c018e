/*
 * Defines short words and signs that do not belong to one game or window, as tables filled while
 * compiling. Several start at 1 and one at a character code, so an index must respect the bounds
 * in the table's type. Pairs such as 第 and 桌 enclose a number that the caller puts between them,
 * giving 第3桌.
 */
#include "core/text_tables_general.h"

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

// Entry 5 is the plain letter X, not a full-width sign.
constinit const TextTable<0, 21> FullWidthSigns{{
    "，"_gbk, "。"_gbk, "！"_gbk, "："_gbk, "；"_gbk, "X"_gbk, "？"_gbk, "＃"_gbk, "％"_gbk,
    "＆"_gbk, "＊"_gbk, "※"_gbk, "《"_gbk, "》"_gbk, "『"_gbk, "』"_gbk, "【"_gbk, "】"_gbk,
    "＜"_gbk, "＞"_gbk, "←"_gbk, "≥"_gbk,
}};

constinit const TextTable<1, 3> SeriesNames{{
    "日"_gbk, "月"_gbk, "星"_gbk,
}};

constinit const TextTable<1, 10> ChineseNumerals{{
    "一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk,
    "十"_gbk,
}};

// Holds the same text as ChineseNumerals but is a separate table; a change to one does not reach
// the other.
constinit const TextTable<1, 10> ChineseNumerals2{{
    "一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk,
    "十"_gbk,
}};

constinit const TextTable<0, 11> EarthlyBranches{{
    "子"_gbk, "丑"_gbk, "寅"_gbk, "卯"_gbk, "辰"_gbk, "巳"_gbk, "午"_gbk, "未"_gbk, "申"_gbk,
    "酉"_gbk, "戌"_gbk, "亥"_gbk,
}};

// The index is the ASCII code of the lower-case letter: 'a' is 97 and gives "A", 'z' is 122 and
// gives "Z". Other codes have no entry.
constinit const TextTable<97, 122> UpperLetterTable{{
    "A"_gbk, "B"_gbk, "C"_gbk, "D"_gbk, "E"_gbk, "F"_gbk, "G"_gbk, "H"_gbk, "I"_gbk, "J"_gbk,
    "K"_gbk, "L"_gbk, "M"_gbk, "N"_gbk, "O"_gbk, "P"_gbk, "Q"_gbk, "R"_gbk, "S"_gbk, "T"_gbk,
    "U"_gbk, "V"_gbk, "W"_gbk, "X"_gbk, "Y"_gbk, "Z"_gbk,
}};

constinit const TextTable<1, 9> EquipSlotNames{{
    "头盔"_gbk, "颈"_gbk, "衣服"_gbk, "披风"_gbk, "左手"_gbk, "右手"_gbk, "护腕"_gbk, "戒子"_gbk,
    "靴子"_gbk,
}};

constinit const TextTable<1, 5> ResistanceNames{{
    "抗流血"_gbk, "抗混乱"_gbk, "抗麻痹"_gbk, "抗内伤"_gbk, "抗一般毒"_gbk,
}};

constinit const TextTable<1, 7> AttributeLabels{{
    "臂力:"_gbk, "胆识:"_gbk, "悟性:"_gbk, "福缘:"_gbk, "定力:"_gbk, "机敏:"_gbk, "根骨:"_gbk,
}};

// The steps are 4% each only up to entry 7. Entry 8 is 36%, not 32%, so the value cannot be
// computed from the index.
constinit const TextTable<1, 10> PercentSteps{{
    "4%"_gbk, "8%"_gbk, "12%"_gbk, "16%"_gbk, "20%"_gbk, "24%"_gbk, "28%"_gbk, "36%"_gbk,
    "44%"_gbk, "60%"_gbk,
}};

constinit const TextTable<1, 2> CoinNames{{
    "岱川币"_gbk, "娱乐币"_gbk,
}};

// Entry 4 means none and is not a unit.
constinit const TextTable<0, 4> TimeUnitWords{{
    "天"_gbk, "小时"_gbk, "分"_gbk, "秒"_gbk, "无"_gbk,
}};

constinit const TextTable<0, 1> WinLossWords{{
    "胜"_gbk, "负"_gbk,
}};

constinit const TextTable<0, 1> TableWords{{
    "第"_gbk, "桌"_gbk,
}};

constinit const TextTable<0, 1> RankWords{{
    "第"_gbk, "名"_gbk,
}};

constinit const TextTable<0, 1> GainWords{{
    "恭喜获得"_gbk, "个"_gbk,
}};

// Success is 0 and failure 1, the reverse of a bool used as an index.
constinit const TextTable<0, 1> SetReplies{{
    "设定成功"_gbk, "设定失败"_gbk,
}};

}  // namespace xv
