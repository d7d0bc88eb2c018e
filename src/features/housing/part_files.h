// The component part files of the home and hall editors: a picture table of 9-byte records with
// its index by picture number, and a component file whose records give a part's kind, footprint
// and pieces. The component file is read whole when the editor is made and its records are read
// again from memory each time a part is selected.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xv {

namespace platform {
class GameFiles;
}

struct TPartPicInfo {
  std::uint16_t Picture = 0;
  std::uint8_t Anchor = 0;  // horizontal placement of the picture
  std::uint8_t Frames = 0;  // 2 or more: an animation over the following picture numbers
  std::uint8_t Height = 0;  // base height above the cell's reference point
};

struct TComponentPiece {
  std::uint16_t Picture = 0;
  std::int32_t Col = 0, Row = 0;  // offsets from the part's anchor cell
  std::uint8_t Layer = 0;
};

struct TComponentInfo {
  static constexpr int kMaxPieces = 51;
  std::uint8_t Kind = 0;
  std::uint8_t Width = 0, Depth = 0;  // footprint: columns c - Width + 1 .. c, rows r - Depth + 1 .. r
  std::uint8_t PieceCount = 0;
  std::array<TComponentPiece, kMaxPieces> Pieces{};
};

// Kinds of the records: 2 and 3 are variants that cannot be placed, 7 a floor covering.
inline constexpr std::uint8_t kPartKindCovering = 7;

class ComponentPartFiles {
 public:
  enum class Editor { Home, Hall };
  static constexpr int kMaxPictures = 2001;
  static constexpr int kMaxParts = 1000;
  static constexpr std::size_t kPictureRecord = 9;

  explicit ComponentPartFiles(Editor editor) : editor_(editor) {}

  // The picture table and the component offsets from the file images. A file that breaks its
  // limits (more than 2,001 pictures, more than 1,000 parts, a negative length, a length table
  // past the end) is refused whole and leaves its table empty; the reason is logged. Lengths that
  // run past the end of the file are kept: the records there are cut short.
  void ReadPictureTable(std::string_view file);
  void ReadComponentFile(std::string_view file);
  // Both files of the editor from the resource folder, when its picture table exists; a missing
  // file is logged.
  void Load(const platform::GameFiles& files);

  // The record of `part` into `info`, read from its offset on as one stream (a record's length
  // only places the next one). A field that the end of the file cuts keeps what `info` held, and
  // so do pieces past the record's count. False, with `info` untouched and the reason logged, for
  // a part beyond the file's count or a record of more than 51 pieces.
  bool ReadRecord(int part, TComponentInfo& info) const;

  // The picture table's record that holds `picture` (record 0 for a number no record names).
  const TPartPicInfo& PictureInfo(std::uint16_t picture) const { return pictures_[index_[picture]]; }
  const TPartPicInfo& PictureRecord(int record) const { return pictures_.at(static_cast<std::size_t>(record)); }
  int PictureCount() const { return pictureCount_; }
  int PartCount() const { return static_cast<int>(offsets_.empty() ? 0 : offsets_.size() - 1); }
  // Offset of record k (k = 0 .. part count; the last is the end of the data).
  std::uint64_t Offset(int k) const { return offsets_.at(static_cast<std::size_t>(k)); }

 private:
  Editor editor_;
  std::array<TPartPicInfo, kMaxPictures> pictures_{};
  std::array<std::uint16_t, 65536> index_{};
  int pictureCount_ = 0;
  std::string components_;
  std::vector<std::uint64_t> offsets_;
};

}  // namespace xv
