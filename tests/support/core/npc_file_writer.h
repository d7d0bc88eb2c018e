// Fixture writer for the NPC files: records built from named fields, written scrambled with
// the configured NPC file keys, exactly as "Dat\Npc3.Dat" and "Dat\Npc4.Dat" lie on disk.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/npc_table.h"

namespace xv::test {

// A record with the id and name (GBK) set and every other field zero.
NpcRecord PlainNpc(std::uint16_t id, std::string_view name);
// The records one after another, each scrambled (the first one too).
Bytes NpcFileBytes(const std::vector<NpcRecord>& records);

}  // namespace xv::test
