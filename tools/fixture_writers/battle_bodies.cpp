/*
 * Turns plain field structs and id/value lists into battle message bodies. Each function fills a
 * BodyWriter of its own and returns the bytes, so no state passes between calls and they can run
 * in any order. Some bodies open with a count or a record length; others are bare records whose
 * number follows from the body's length. Several fields are narrowed by a cast, so callers must
 * keep those values within the width that is written.
 */
#include "fixture_writers/battle_bodies.h"

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes BattleBodyWriter::CharactersJoin(std::uint8_t recordLength, const std::vector<JoinEntry>& entries) {
  BodyWriter w;
  w.U8(recordLength);
  for (const JoinEntry& e : entries) {
    w.I32(e.id).U8(e.camp).I32(e.hp).U16(e.nameIndex);
    // The fields so far take 11 bytes, so a byte status makes the 12 announced up front. Any other
    // length gets a word status and 13-byte records, so 13 is the one other value that matches its
    // records.
    if (recordLength == 12)
      w.U8(static_cast<std::uint8_t>(e.statusBits));
    else
      w.U16(e.statusBits);
  }
  return w.Body();
}

Bytes BattleBodyWriter::Roster(const std::vector<RosterEntry>& entries, bool longRecords) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(entries.size()));
  for (const RosterEntry& e : entries) {
    w.I32(e.id).U8(e.camp).U8(e.row).U8(e.col).U8(e.facing).I32(e.hp).U16(e.nameIndex);
    // The status width shifts what follows: the hidden flag lies at offset 15 of a short record
    // and 16 of a long one.
    if (longRecords)
      w.U16(e.statusBits);
    else
      w.U8(static_cast<std::uint8_t>(e.statusBits));
    w.U8(e.hidden).I32(e.ownerId);
    if (longRecords) w.U8(e.maxHpOverride).I32(e.maxHp);
  }
  return w.Body();
}

Bytes BattleBodyWriter::RosterUpdate(std::uint8_t camp, const std::vector<JoinEntry>& entries, bool wordStatus) {
  BodyWriter w;
  // The count is one byte, so 255 entries are the limit; 256 would be written as 0. The camp is
  // sent once for the whole list, and the entries' own camp is not used.
  w.U8(static_cast<std::uint8_t>(entries.size())).U8(camp);
  for (const JoinEntry& e : entries) {
    w.I32(e.id).I32(e.hp).U16(e.nameIndex);
    if (wordStatus)
      w.U16(e.statusBits);
    else
      w.U8(static_cast<std::uint8_t>(e.statusBits));
  }
  return w.Body();
}

Bytes BattleBodyWriter::FighterSpeeds(const std::vector<SpeedEntry>& entries) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(entries.size()));
  for (const SpeedEntry& e : entries) w.I32(e.id).U8(e.speed).U8(e.range);
  return w.Body();
}

Bytes BattleBodyWriter::CampChange(const std::vector<IdValue>& idCamp) {
  BodyWriter w;
  for (const IdValue& e : idCamp) w.I32(e.id).U8(static_cast<std::uint8_t>(e.value));
  return w.Body();
}

Bytes BattleBodyWriter::ActionStart(const ActionStartFields& f) {
  BodyWriter w;
  w.I32(f.id).U8(f.performing).U8(f.stage).I32(f.artId).U8(f.shape);
  w.U8(f.actionRow).U8(f.actionCol).U8(f.clickRow).U8(f.clickCol).U8(f.facing);
  return w.Body();
}

Bytes BattleBodyWriter::HitPoints(const std::vector<IdValue>& idHp) {
  BodyWriter w;
  // One zero byte stands before the 8-byte records, so two fighters make 17 bytes.
  w.U8(0);
  for (const IdValue& e : idHp) w.I32(e.id).I32(e.value);
  return w.Body();
}

Bytes BattleBodyWriter::FighterPlace(std::int32_t id, std::uint8_t row, std::uint8_t col, std::uint8_t facing) {
  BodyWriter w;
  w.I32(id).U8(row).U8(col).U8(facing);
  return w.Body();
}

Bytes BattleBodyWriter::FighterLeave(std::int32_t id, bool spectator) {
  BodyWriter w;
  w.I32(id);
  // A spectator is told by the presence of a fifth byte; otherwise the body ends after the id and
  // no 0 is written.
  if (spectator) w.U8(1);
  return w.Body();
}

Bytes BattleBodyWriter::NpcJoin(const NpcJoinFields& f) {
  BodyWriter w;
  w.I32(f.id).U8(f.camp).U8(f.row).U8(f.col).U8(f.facing).U8(f.speed).U8(f.movePoints).I32(f.ownerId);
  // The optional field comes last, so the first 14 bytes are the same with or without it.
  if (f.withHp) w.I32(f.hp);
  return w.Body();
}

Bytes BattleBodyWriter::FollowerJoin(const FollowerJoinFields& f) {
  BodyWriter w;
  w.I32(f.id).U8(f.speed).U8(f.movePoints).I32(f.ownerId).U16(f.level).I32(f.hp).U8(f.aiMode);
  return w.Body();
}

Bytes BattleBodyWriter::FighterStatus(const std::vector<IdValue>& idValue, const std::vector<std::uint8_t>& counters) {
  BodyWriter w;
  // The lists are paired by index and end at the shorter one, so a surplus id or counter is
  // dropped. The offset lets an unsigned word carry negative values: -5 goes out as 29995, and
  // -30000 to 35535 fit.
  for (std::size_t i = 0; i < idValue.size() && i < counters.size(); ++i)
    w.I32(idValue[i].id).U8(counters[i]).U16(static_cast<std::uint16_t>(idValue[i].value + 30000));
  return w.Body();
}

Bytes BattleBodyWriter::FighterState(const std::vector<IdValue>& idState) {
  BodyWriter w;
  for (const IdValue& e : idState) w.I32(e.id).U8(static_cast<std::uint8_t>(e.value));
  return w.Body();
}

Bytes BattleBodyWriter::OneByte(std::uint8_t value) {
  BodyWriter w;
  w.U8(value);
  return w.Body();
}

Bytes BattleBodyWriter::StructureStates(const std::vector<IdValue>& idCamp, const std::vector<std::uint8_t>& hp) {
  BodyWriter w;
  // Paired by index as in FighterStatus, so an id without hit points is left out; each pair makes
  // 6 bytes.
  for (std::size_t i = 0; i < idCamp.size() && i < hp.size(); ++i)
    w.I32(idCamp[i].id).U8(static_cast<std::uint8_t>(idCamp[i].value)).U8(hp[i]);
  return w.Body();
}

Bytes BattleBodyWriter::IdHpBytes(const std::vector<IdValue>& idHp) {
  BodyWriter w;
  // Hit points shrink to a byte here, so 300 becomes 44, whereas HitPoints sends all 32 bits.
  for (const IdValue& e : idHp) w.I32(e.id).U8(static_cast<std::uint8_t>(e.value));
  return w.Body();
}

Bytes BattleBodyWriter::FormationChange(std::int32_t id, std::uint8_t formation, std::uint8_t position, std::uint8_t second) {
  return BodyWriter().I32(id).U8(formation).U8(position).U8(second).Body();
}

Bytes BattleBodyWriter::FormationPlaced(const std::vector<IdValue>& idArt) {
  BodyWriter w;
  for (const IdValue& e : idArt) w.I32(e.id).I32(e.value);
  return w.Body();
}

}  // namespace xv::fixture
