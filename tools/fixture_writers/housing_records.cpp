/*
 * Produces the picture table, the component file and the house records. A component file is
 * assembled from separately built records, because their lengths stand in front of the first one.
 */
#include "fixture_writers/housing_records.h"

#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"

namespace xv::fixture {

Bytes PictureTableFile(const std::vector<PictureRow>& rows) {
  BodyWriter w;
  for (const PictureRow& r : rows) w.U16(r.picture).U8(r.anchor).U8(r.frames).U8(r.height).U32(0);
  return w.Body();
}

Bytes ComponentRecord(const ComponentRow& row) {
  // XOR with the same mask restores a field, so the reader must use these same masks. The two
  // 32-bit masks are written bare, which equals a zero field after masking.
  const ComponentRecordMasks masks = PartFileMasks();
  BodyWriter w;
  w.U8(static_cast<std::uint8_t>(row.kind ^ masks.kind)).Raw(Bytes(20, '\0')).U32(masks.first).U32(masks.second);
  w.U8(static_cast<std::uint8_t>(row.width ^ masks.width)).U8(static_cast<std::uint8_t>(row.depth ^ masks.depth));
  w.U8(0).U8(static_cast<std::uint8_t>(row.pieces.size()));
  // A piece adds 11 bytes to the 33 before it, so a record with two pieces is 55 bytes long.
  for (const PieceRow& p : row.pieces) w.U16(p.picture).I32(p.col).I32(p.row).U8(p.layer);
  return w.Body();
}

Bytes ComponentFile(const std::vector<ComponentRow>& rows) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(rows.size()));
  std::vector<Bytes> records;
  for (const ComponentRow& r : rows) records.push_back(ComponentRecord(r));
  for (const Bytes& r : records) w.U32(static_cast<std::uint32_t>(r.size()));
  for (const Bytes& r : records) w.Raw(r);
  return w.Body();
}

Bytes HouseRecord(const HouseRow& row) {
  BodyWriter w;
  // Four bytes for each id, five single bytes and the 17-byte name field make 30.
  w.U32(row.owner).U32(row.tenant).U8(row.parcel).U8(row.houseKind).U8(row.door1).U8(row.door2).U8(row.signKind);
  w.FixedName(row.signName, 16);
  return w.Body();
}

}  // namespace xv::fixture
