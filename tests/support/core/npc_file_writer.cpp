/*
 * Copies each record, scrambles the copy with the current keys and serialises it into a slot of
 * fixed size, so the caller's records stay in plain form.
 */
#include "support/core/npc_file_writer.h"

#include "core/table_format_keys.h"

namespace xv::test {

NpcRecord PlainNpc(std::uint16_t id, std::string_view name) {
  NpcRecord r{};
  r.id = id;
  r.name.Assign(name);
  return r;
}

Bytes NpcFileBytes(const std::vector<NpcRecord>& records) {
  const NpcFileKeys keys = CurrentNpcFileKeys();
  Bytes out;
  for (NpcRecord r : records) {
    ToggleNpcScrambling(r, keys);
    Bytes one(kNpcRecordSize, '\0');
    RecordToBytes(r, one.data());
    out += one;
  }
  return out;
}

}  // namespace xv::test
