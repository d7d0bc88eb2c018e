/*
 * Asks the server for two lists by number and turns its answers into records kept for the whole
 * client. Requests are written with the shared NetWriter and answers read with the shared
 * NetReader, so both must exist by then. The records live in one static store, while the received
 * flags belong to each TRole_SyncInfo; clearing one side leaves the other as it was.
 */
#include "core/common_operator.h"

#include "core/net_common.h"

namespace xv {

namespace {

struct RoleSyncLists {
  std::vector<PointExchangeEntry> pointExchange;
  std::vector<TOrb_Bracket> mallBrackets;
};

RoleSyncLists& Lists() {
  static RoleSyncLists lists;
  return lists;
}

void BuildListRequest(char listNumber, Bytes& body) {
  TNetCommon_Write& w = *NetWriter;
  w.Clear();
  w.WriteByte(193);
  w.WriteChar(6);
  w.WriteChar(listNumber);
  w.GetBuffer(body);
}

// Reads up to `count` records with `readOne`. A record of which the body holds nothing is
// not created, nor any after it: a count larger than the body only yields the records sent,
// so a few bytes cannot make the client build and show tens of thousands of empty records.
template <class Record, class ReadOne>
std::vector<Record> ReadRecords(TNetCommon_Read& r, std::size_t count, ReadOne readOne) {
  std::vector<Record> records;
  for (std::size_t i = 0; i < count; ++i) {
    // The reader's position tells whether anything was left: with a count of 5 and two whole
    // records in the body, the third read moves nothing and two records are returned.
    const int before = r.Position();
    Record record;
    readOne(record);
    if (r.Position() == before) break;
    records.push_back(std::move(record));
  }
  return records;
}

Bytes ReadMallName(TNetCommon_Read& r) {
  Bytes name = r.ReadString16();
  // The cut comes after the whole name was read, so the reader stands at the next field however
  // long the name was.
  if (name.size() > kMallNameLength) name.resize(kMallNameLength);
  return name;
}

}  // namespace

void TRole_SyncInfo::ResetFlags() {
  pointExchangeReceived_ = false;
  mallCatalogueReceived_ = false;
}

void TRole_SyncInfo::BuildPointExchangeRequest(Bytes& body) const { BuildListRequest(1, body); }
void TRole_SyncInfo::BuildMallCatalogueRequest(Bytes& body) const { BuildListRequest(2, body); }

void TRole_SyncInfo::ParsePointExchangeList(std::string_view body) {
  if (body.empty()) return;
  TNetCommon_Read& r = *NetReader;
  r.SetBuffer(body, 1);
  const std::uint16_t count = r.ReadWord();
  // The vector object stays the same, so a reference from PointExchangeList() shows the new list;
  // references to its old entries do not survive.
  Lists().pointExchange = ReadRecords<PointExchangeEntry>(r, count, [&r](PointExchangeEntry& e) {
    e.itemId = r.ReadWord();
    e.price = r.ReadWord();
  });
  pointExchangeReceived_ = true;
}

// Brackets, series and entries are nested, each level with its own count before its records. The
// lambdas share one reader, so the order of the reads here is the order of the bytes.
void TRole_SyncInfo::ParseMallCatalogue(std::string_view body) {
  if (body.empty()) return;
  TNetCommon_Read& r = *NetReader;
  r.SetBuffer(body, 1);
  auto readEntry = [&r](MallEntry& e) {
    e.itemId = r.ReadWord();
    e.price = r.ReadWord();
  };
  auto readSeries = [&](TOrb_Series& series) {
    series.name = ReadMallName(r);
    const std::uint16_t entries = r.ReadWord();
    series.entries = ReadRecords<MallEntry>(r, entries, readEntry);
  };
  auto readBracket = [&](TOrb_Bracket& bracket) {
    bracket.name = ReadMallName(r);
    const std::uint16_t series = r.ReadWord();
    bracket.series = ReadRecords<TOrb_Series>(r, series, readSeries);
  };
  const std::uint8_t brackets = r.ReadByte();
  Lists().mallBrackets = ReadRecords<TOrb_Bracket>(r, brackets, readBracket);
  mallCatalogueReceived_ = true;
}

const std::vector<PointExchangeEntry>& PointExchangeList() { return Lists().pointExchange; }
const std::vector<TOrb_Bracket>& MallBrackets() { return Lists().mallBrackets; }

std::int32_t PointExchangeCount() {
  return static_cast<std::int32_t>(Lists().pointExchange.size());
}

void ClearRoleSyncLists() {
  Lists().pointExchange.clear();
  Lists().mallBrackets.clear();
}

}  // namespace xv
