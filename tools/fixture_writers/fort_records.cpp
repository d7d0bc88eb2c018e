/*
 * Facility, stock, shot, hit and strength records are packed one after another, and the throw
 * table is built as text rows. Only Records writes a count; the other lists are bare records
 * without a sub-code. ThrowTableFile computes each row and leaves its formatting to
 * ThrowTableRecord.
 */
#include "fixture_writers/fort_records.h"

#include <cstdio>

#include "fixture_writers/body_writer.h"

namespace xv::fixture::fort_body {

Bytes Records(const std::vector<Facility>& facilities) {
  BodyWriter w;
  w.U16(static_cast<std::uint16_t>(facilities.size()));
  for (const Facility& f : facilities) w.U8(f.kind).U16(f.x).U16(f.y).I32(f.points);
  return w.Body();
}

Bytes Stock(const std::vector<StockEntry>& entries) {
  BodyWriter w;
  for (const StockEntry& e : entries) w.U16(e.id).U16(0).U8(200).U16(e.count);
  return w.Body();
}

Bytes Shots(const std::vector<FortPointRecord>& shots) {
  BodyWriter w;
  for (const FortPointRecord& s : shots) w.U16(s.number).U16(s.x).U16(s.y);
  return w.Body();
}

Bytes Hits(const std::vector<FortHit>& hits) {
  BodyWriter w;
  for (const FortHit& h : hits) w.U16(h.number).U16(h.x).U16(h.y).U8(h.hit);
  return w.Body();
}

Bytes Strength(const std::vector<FortStrength>& strengths) {
  BodyWriter w;
  for (const FortStrength& s : strengths) w.U16(s.number).I32(s.points);
  return w.Body();
}

// Missing distances become 0 and those past the 31st are ignored.
Bytes ThrowTableRecord(const std::vector<std::uint16_t>& distances) {
  Bytes record(1, static_cast<char>(123));
  for (std::size_t c = 0; c < 31; ++c) {
    char number[8];
    // The remainder keeps a number within three characters, so 1234 is written as 234; a wider one
    // would break the record's fixed length of 31 x 3 + 30 commas = 123.
    std::snprintf(number, sizeof number, "%3u", c < distances.size() ? distances[c] % 1000u : 0u);
    record += number;
    if (c < 30) record += ',';
  }
  return record;
}

// The values depend on the column alone, so all rows are equal: first 10 and step 5 run from 10 to
// 160.
Bytes ThrowTableFile(int rows, int first, int step) {
  Bytes file;
  for (int r = 0; r < rows; ++r) {
    std::vector<std::uint16_t> row;
    for (int c = 0; c < 31; ++c) row.push_back(static_cast<std::uint16_t>(first + step * c));
    file += ThrowTableRecord(row);
  }
  return file;
}

}  // namespace xv::fixture::fort_body
