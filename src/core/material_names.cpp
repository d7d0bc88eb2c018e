/*
 * Holds four GBK-encoded names in a table initialized at compile time.
 */
#include "core/material_names.h"

#include "core/gbk_text.h"

namespace xv {

using namespace xv::literals;

constinit const TextTable<0, 3> MaterialNames{{
    "木材"_gbk, "石头"_gbk, "钢铁"_gbk, "炭火"_gbk,
}};

}  // namespace xv
