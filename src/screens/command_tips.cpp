/*
 * Reads the tip file into fixed-size records and cuts rows and texts out of them. LoadTips fills
 * TipRecords once through ReadTipRecords; TipRow and TipText then decode a record each time they
 * are called. Fields are length-prefixed, and lengths are clamped so that damaged data gives
 * shorter text.
 */
#include "screens/command_tips.h"

#include <algorithm>

#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "screens/qe_command_form.h"

namespace xv {
namespace {

constexpr std::size_t kTipCountAt = 2, kTipsAt = 4;
// Each field is a length byte followed by its room, so the offsets depend on each other: 0 + 1 + 5
// = 6 and 6 + 1 + 40 = 47.
constexpr std::size_t kTipNumberAt = 0, kTipNumberRoom = 5, kTipTitleAt = 6, kTipTitleRoom = 40, kTipTextAt = 47,
                      kTipTextRoom = 255;
constexpr std::size_t kTipTitleWidth = 35;
constexpr std::size_t kMostTipFileBytes = kTipsAt + kTipRecordBytes * 0xFFFF;

Bytes CountedText(std::string_view record, std::size_t at, std::size_t room) {
  if (record.size() <= at) return {};
  // The smallest limit wins: a title whose length byte says 60 gives at most 40 bytes.
  const std::size_t length = std::min<std::size_t>({static_cast<std::uint8_t>(record[at]), room, record.size() - at - 1});
  return Bytes(record.substr(at + 1, length));
}

}  // namespace

std::vector<Bytes> ReadTipRecords(std::string_view bytes, bool& cut) {
  cut = false;
  std::vector<Bytes> records;
  if (bytes.size() < kTipsAt) {
    cut = !bytes.empty();
    return records;
  }
  // The count is stored low byte first: 0x2C, 0x01 means 300.
  const std::size_t count = static_cast<std::uint8_t>(bytes[kTipCountAt]) | static_cast<std::uint8_t>(bytes[kTipCountAt + 1]) << 8;
  // Rounds down, so an incomplete last record is dropped.
  const std::size_t whole = (bytes.size() - kTipsAt) / kTipRecordBytes;
  cut = whole < count;
  for (std::size_t k = 0; k < std::min(count, whole); ++k)
    records.emplace_back(bytes.substr(kTipsAt + k * kTipRecordBytes, kTipRecordBytes));
  return records;
}

Bytes TipRow(std::string_view record) {
  Bytes title = CountedText(record, kTipTitleAt, kTipTitleRoom);
  // Pads in bytes, not characters; titles of 35 to 40 bytes stay as they are.
  if (title.size() < kTipTitleWidth) title.append(kTipTitleWidth - title.size(), ' ');
  return CountedText(record, kTipNumberAt, kTipNumberRoom) + "." + title;
}

Bytes TipText(std::string_view record) { return CountedText(record, kTipTextAt, kTipTextRoom); }

std::size_t Tqe_CommandForm::LoadTips() {
  if (!TipRecords.empty()) return TipRecords.size();
  const std::optional<std::string> bytes = ResourceFiles().ReadWholeFile(kTipFile, kMostTipFileBytes);
  if (!bytes) return 0;
  bool cut = false;
  TipRecords = ReadTipRecords(*bytes, cut);
  // A short file keeps the tips it holds; it is read again only while it gives none.
  if (cut) LogError(std::string(kTipFile) + ": shorter than its count; " + std::to_string(TipRecords.size()) + " tips read");
  return TipRecords.size();
}

}  // namespace xv
