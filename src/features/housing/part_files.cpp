/*
 * Parses an editor's two data files into memory and hands out single part records from them. Load
 * picks the file pair by editor and passes the images to ReadPictureTable and ReadComponentFile,
 * which check the limits and fill the picture index and the record offsets. ReadRecord works from
 * the kept component image, so it finds no part until a component file has been accepted. Home and
 * hall share the format but not the fix-ups: the home raises some pictures and swaps two numbers,
 * the hall overrides the kind of some parts.
 */
#include "features/housing/part_files.h"

#include <algorithm>
#include <string>

#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "platform/game_path.h"

namespace xv {
namespace {

// Pictures whose base stands higher in the home editor than the table says.
constexpr std::uint16_t kRaisedHomePictures[] = {113, 114, 201, 207, 212, 213, 219};
constexpr int kHomeRaise = 16;
// Two home pictures whose numbers the component file has the wrong way round.
constexpr std::uint16_t kSwappedHomePictureA = 443, kSwappedHomePictureB = 444;
// The hall's parts whose kind the part number decides.
constexpr int kHallFirstForced = 98, kHallCoveringFrom = 105, kHallCoveringTo = 108, kHallLastForced = 159;

// Byte positions within a record; bytes between the named fields are skipped. The pieces follow
// from byte 33, 11 bytes apiece: picture (2), column (4), row (4), layer (1). The piece with index
// 2 thus starts at 33 + 2 * 11 = 55.
constexpr std::size_t kKindAt = 0, kWidthAt = 29, kDepthAt = 30, kPieceCountAt = 32;
constexpr std::size_t kRecordHead = 33;  // kind .. piece count
constexpr std::size_t kPieceSize = 11;
constexpr std::size_t kMaxComponentFile = 16u << 20;

struct PartFileNames {
  const char* pictures;
  const char* components;
  const char* what;
};
constexpr PartFileNames kHomeFiles{"pic\\Rov_Kbjs.pkb", "pic\\Rov_Kcbs.pkb", "home part files"};
constexpr PartFileNames kHallFiles{"pic\\Vex_Kbjs.pkb", "pic\\vex_Kcbs.pkb", "hall part files"};

// Callers check the range first, since substr throws when `at` lies past the end.
std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(DWordOf(bytes.substr(at, 4)));
}

}  // namespace

void ComponentPartFiles::ReadPictureTable(std::string_view file) {
  pictures_ = {};
  index_ = {};
  pictureCount_ = 0;
  // Integer division drops a trailing partial record: 20 bytes give 2 records.
  const std::size_t count = file.size() / kPictureRecord;
  if (count > static_cast<std::size_t>(kMaxPictures)) {
    LogError("part picture table: " + std::to_string(count) + " records, at most 2001 are read; table refused");
    return;
  }
  for (std::size_t r = 0; r < count; ++r) {
    const std::string_view rec = file.substr(r * kPictureRecord, kPictureRecord);
    TPartPicInfo& info = pictures_[r];
    info.Picture = WordOf(rec.substr(0, 2));
    info.Anchor = static_cast<std::uint8_t>(rec[2]);
    info.Frames = static_cast<std::uint8_t>(rec[3]);
    // A raised picture of height 10 becomes 26. The cap holds 245 at 255, where the byte would
    // otherwise wrap to 5.
    int height = static_cast<std::uint8_t>(rec[4]);
    if (editor_ == Editor::Home &&
        std::find(std::begin(kRaisedHomePictures), std::end(kRaisedHomePictures), info.Picture) !=
            std::end(kRaisedHomePictures))
      height = std::min(height + kHomeRaise, 255);
    info.Height = static_cast<std::uint8_t>(height);
    // When two records carry the same picture number, the later one wins.
    index_[info.Picture] = static_cast<std::uint16_t>(r);
  }
  pictureCount_ = static_cast<int>(count);
}

void ComponentPartFiles::ReadComponentFile(std::string_view file) {
  components_.clear();
  offsets_.clear();
  if (file.size() < 2) {
    LogError("part component file: shorter than its count");
    return;
  }
  const std::size_t n = WordOf(file.substr(0, 2));
  if (n > static_cast<std::size_t>(kMaxParts)) {
    LogError("part component file: " + std::to_string(n) + " parts, at most 1000; file refused");
    return;
  }
  if (file.size() < 2 + 4 * n) {
    LogError("part component file: the length table runs past the file; file refused");
    return;
  }
  std::vector<std::uint64_t> offsets;
  // Records start behind the count and the n lengths, and an offset is that start plus the lengths
  // before it: lengths 50 and 44 give offsets 10, 60 and 104. The sum is 64-bit because a thousand
  // 32-bit lengths can exceed 32 bits.
  std::uint64_t at = 2 + 4 * n;
  offsets.push_back(at);
  for (std::size_t k = 0; k < n; ++k) {
    const auto length = static_cast<std::int32_t>(U32At(file, 2 + 4 * k));
    if (length < 0) {
      LogError("part component file: record " + std::to_string(k) + " has a negative length; file refused");
      return;
    }
    at += static_cast<std::uint64_t>(length);
    offsets.push_back(at);
  }
  if (at > file.size()) LogError("part component file: the records run past the end of the file; the last are cut short");
  // The members are filled after the last check, so a refusal halfway through the lengths leaves
  // both empty.
  components_ = std::string(file);
  offsets_ = std::move(offsets);
}

void ComponentPartFiles::Load(const platform::GameFiles& files) {
  const PartFileNames& names = editor_ == Editor::Home ? kHomeFiles : kHallFiles;
  if (!files.FileExists(names.pictures)) {
    LogError(std::string(names.what) + ": " + names.pictures + " not found");
    return;
  }
  if (auto table = files.ReadWholeFile(names.pictures, kMaxPictures * kPictureRecord + kPictureRecord))
    ReadPictureTable(*table);
  else
    LogError(std::string(names.what) + ": " + names.pictures + " unreadable or too large");
  if (auto components = files.ReadWholeFile(names.components, kMaxComponentFile))
    ReadComponentFile(*components);
  else
    LogError(std::string(names.what) + ": " + names.components + " not found");
}

bool ComponentPartFiles::ReadRecord(int part, TComponentInfo& info) const {
  // Without an accepted file `offsets_` is empty, the bound becomes -1 and every part is refused.
  if (part < 0 || part >= static_cast<int>(offsets_.size()) - 1) {
    LogError("part " + std::to_string(part) + ": no such record in the component file");
    return false;
  }
  const std::string_view all(components_);
  const std::uint64_t begin = offsets_[static_cast<std::size_t>(part)];
  const std::string_view rec = begin < all.size() ? all.substr(static_cast<std::size_t>(begin)) : std::string_view();
  // A field the end of the file cuts is not read: it keeps what it held.
  const auto whole = [&rec](std::size_t at, std::size_t width) { return at + width <= rec.size(); };
  // The piece count is settled before anything is written to `info`, so a refused record cannot
  // leave it half changed. Unlike kind, width and depth, this byte carries no mask.
  std::size_t pieces = info.PieceCount;
  if (whole(kPieceCountAt, 1)) pieces = static_cast<std::uint8_t>(rec[kPieceCountAt]);
  if (pieces > static_cast<std::size_t>(TComponentInfo::kMaxPieces)) {
    LogError("part " + std::to_string(part) + ": " + std::to_string(pieces) + " pieces, at most 51; record refused");
    return false;
  }
  if (!whole(0, kRecordHead + pieces * kPieceSize))
    LogError("part " + std::to_string(part) + ": record cut short by the end of the file");
  const ComponentRecordMasks masks = PartFileMasks();
  if (whole(kKindAt, 1)) info.Kind = static_cast<std::uint8_t>(static_cast<std::uint8_t>(rec[kKindAt]) ^ masks.kind);
  if (whole(kWidthAt, 1))
    info.Width = static_cast<std::uint8_t>(static_cast<std::uint8_t>(rec[kWidthAt]) ^ masks.width);
  if (whole(kDepthAt, 1))
    info.Depth = static_cast<std::uint8_t>(static_cast<std::uint8_t>(rec[kDepthAt]) ^ masks.depth);
  info.PieceCount = static_cast<std::uint8_t>(pieces);
  // Runs after the kind byte is decoded, so the part number wins over the file. Part 106 becomes a
  // covering, 100 and 120 become kind 1, 97 and 160 keep the file's kind. The covering range lies
  // inside the wider one and must be tested first.
  if (editor_ == Editor::Hall) {
    if (part >= kHallCoveringFrom && part <= kHallCoveringTo)
      info.Kind = kPartKindCovering;
    else if (part >= kHallFirstForced && part <= kHallLastForced)
      info.Kind = 1;
  }
  for (std::size_t i = 0; i < pieces; ++i) {
    const std::size_t at = kRecordHead + i * kPieceSize;
    TComponentPiece& piece = info.Pieces[i];
    // The swap sits inside this check because a picture left in `info` by an earlier read has
    // already been swapped, and a second swap would turn it back.
    if (whole(at, 2)) {
      piece.Picture = WordOf(rec.substr(at, 2));
      if (editor_ == Editor::Home) {
        if (piece.Picture == kSwappedHomePictureA)
          piece.Picture = kSwappedHomePictureB;
        else if (piece.Picture == kSwappedHomePictureB)
          piece.Picture = kSwappedHomePictureA;
      }
    }
    if (whole(at + 2, 4)) piece.Col = static_cast<std::int32_t>(U32At(rec, at + 2));
    if (whole(at + 6, 4)) piece.Row = static_cast<std::int32_t>(U32At(rec, at + 6));
    if (whole(at + 10, 1)) piece.Layer = static_cast<std::uint8_t>(rec[at + 10]);
  }
  return true;
}

}  // namespace xv
