/*
 * Turns the raw bytes of the two ship data files into vectors of records and finds ship items by
 * key. The Load functions read a file through the resource root up to a size cap and hand the
 * bytes to the matching Read function. That one works out how many whole records fit and cuts each
 * out at its fixed size, which the field helpers rely on for their bounds. No state is kept
 * between calls.
 */
#include "features/sea/ship_files.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/xv_log.h"
#include "platform/game_path.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

// Little-endian; each byte is made unsigned first, so that 0x80 and above is not sign-extended.
// Bytes F4 01 give 500.
std::uint16_t FileWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::int32_t FileIntAt(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(FileWordAt(b, at) | static_cast<std::uint32_t>(FileWordAt(b, at + 2)) << 16);
}

// A length byte and up to `room` bytes.
Bytes ShortString(std::string_view b, std::size_t at, std::size_t room) {
  // A length byte above the field's room is cut to it, so a name never runs into the next field.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(b[at]), room);
  return Bytes(b.substr(at + 1, length));
}

// Offsets within the 54 bytes: name length at 1 and text to 21, five 4-byte materials from 24,
// three 2-byte skills from 44. Bytes 23 and 53 and the fourth byte of each material are not read.
ShipItemRecord ShipItemOf(std::string_view r) {
  ShipItemRecord item;
  item.ItemId = static_cast<std::uint8_t>(r[0]);
  item.Name = ShortString(r, 1, 20);
  item.Durability = static_cast<std::uint8_t>(r[22]);
  for (std::size_t i = 0; i < item.Materials.size(); ++i) {
    item.Materials[i].ItemId = FileWordAt(r, 24 + 4 * i);
    item.Materials[i].Quantity = static_cast<std::uint8_t>(r[26 + 4 * i]);
  }
  for (std::size_t i = 0; i < item.Skills.size(); ++i) {
    item.Skills[i].Skill = static_cast<std::uint8_t>(r[44 + 2 * i]);
    item.Skills[i].Level = static_cast<std::uint8_t>(r[45 + 2 * i]);
  }
  item.Power = static_cast<std::int8_t>(r[50]);
  item.Placement = static_cast<std::uint8_t>(r[51]);
  item.Amount = static_cast<std::uint8_t>(r[52]);
  return item;
}

// At most `limit` bytes of the file.
std::optional<std::string> ReadResourceFile(const char* name, std::uint64_t limit) {
  std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(name);
  if (!file) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(file->Size(), limit)), '\0');
  // Read may return less than was asked; the string keeps only what arrived.
  bytes.resize(file->Read(bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace

std::vector<ShipItemRecord> ReadShipItems(std::string_view bytes, std::string_view source) {
  std::vector<ShipItemRecord> items;
  if (bytes.size() < 4) return items;
  const std::int32_t count = FileIntAt(bytes, 0);
  // Whole records behind the count: 112 bytes have room for 2, so a count of 3 is refused, while a
  // count of 1 leaves the rest unread.
  const std::size_t room = (bytes.size() - 4) / kShipItemRecordBytes;
  if (count < 0 || static_cast<std::size_t>(count) > room) {
    LogError(std::string(source) + ": a count of " + std::to_string(count) + " records in a file of " +
             std::to_string(bytes.size()) + " bytes; the ship items are not used");
    return items;
  }
  items.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i)
    items.push_back(ShipItemOf(bytes.substr(4 + static_cast<std::size_t>(i) * kShipItemRecordBytes, kShipItemRecordBytes)));
  return items;
}

std::vector<SerShipRecord> ReadSerShips(std::string_view bytes) {
  std::vector<SerShipRecord> ships;
  const std::size_t count = std::min(bytes.size() / kSerShipRecordBytes, kSerShipRecords);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view r = bytes.substr(i * kSerShipRecordBytes, kSerShipRecordBytes);
    ships.push_back({FileIntAt(r, 0), ShortString(r, 4, 22), FileWordAt(r, 27), FileWordAt(r, 29)});
  }
  return ships;
}

std::vector<ShipItemRecord> LoadShipItemFile() {
  // The cap allows 261,120 records; a longer file is cut there, and a count above that then fails
  // the room check.
  const std::optional<std::string> bytes = ReadResourceFile("dat\\ShipItem.dat", 4 + 255ull * 1024 * kShipItemRecordBytes);
  return bytes ? ReadShipItems(*bytes) : std::vector<ShipItemRecord>();
}

std::vector<SerShipRecord> LoadSerShipFile() {
  const std::optional<std::string> bytes = ReadResourceFile("dat\\SerShip.Dat", kSerShipAreaBytes);
  return bytes ? ReadSerShips(*bytes) : std::vector<SerShipRecord>();
}

int FindLastShipItem(const std::vector<ShipItemRecord>& items, std::uint8_t key) {
  // The test comes before the decrement, so the unsigned index stops at 0 and an empty table falls
  // through to -1.
  for (std::size_t i = items.size(); i-- > 0;)
    if (items[i].ItemId == key) return static_cast<int>(i);
  return -1;
}

int FindFirstShipItem(const std::vector<ShipItemRecord>& items, std::uint8_t key) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].ItemId == key) return static_cast<int>(i);
  return -1;
}

}  // namespace xv
