// The shape of the game's constant text tables: string, two-dimensional, record and wide tables,
// each with its declared index range; every read by index is range-checked (RangeError).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace xv {

// Raises RangeError for `index` outside low..high. Out of line so that this header stays light.
[[noreturn]] void ThrowTextTableRangeError(int index, int low, int high);

namespace text_tables_detail {

constexpr std::size_t CountOf(int low, int high) {
  return static_cast<std::size_t>(high - low) + 1;
}

struct FromArrayTag {};

// Compile-time text building for table definitions that make their entries (plot names,
// stand-in texts) instead of listing them.
constexpr std::size_t kMaxDigits = 11;  // sign and ten digits of an int

constexpr std::size_t AppendNumber(char* out, int value) {
  char digits[kMaxDigits]{};
  std::size_t n = 0;
  long long v = value;
  const bool negative = v < 0;
  if (negative) v = -v;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  std::size_t size = 0;
  if (negative) out[size++] = '-';
  while (n != 0) out[size++] = digits[--n];
  return size;
}

constexpr std::size_t Append(char* out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = text[i];
  return text.size();
}

// The storage shared by the kinds of constant table: exactly Count entries.
template <class Table, class Entry, std::size_t Count>
class FixedEntries {
 public:
  static constexpr std::size_t kCount = Count;

  // The entries in storage order; a list that is one entry short or long does not compile.
  template <std::size_t N>
  requires(N == Count) constexpr FixedEntries(const Entry (&entries)[N])
      : entries_(std::to_array(entries)) {}
  constexpr FixedEntries(FromArrayTag, const std::array<Entry, Count>& entries)
      : entries_(entries) {}

  static constexpr Table FromArray(const std::array<Entry, Count>& entries) {
    return Table(FromArrayTag{}, entries);
  }

  // All entries in storage order, for the list windows that copy a whole table.
  constexpr std::span<const Entry, Count> Entries() const { return entries_; }

 protected:
  constexpr const Entry& EntryAt(std::size_t i) const { return entries_[i]; }

 private:
  std::array<Entry, Count> entries_;
};

}  // namespace text_tables_detail

// A fixed list of entries indexed Low..High.
template <class Entry, int Low, int High>
class RangedTable
    : public text_tables_detail::FixedEntries<RangedTable<Entry, Low, High>, Entry,
                                              text_tables_detail::CountOf(Low, High)> {
  static_assert(Low <= High, "a table has at least one entry");
  using Base =
      text_tables_detail::FixedEntries<RangedTable, Entry, text_tables_detail::CountOf(Low, High)>;

 public:
  static constexpr int kLow = Low;
  static constexpr int kHigh = High;
  using Base::Base;

  static constexpr bool Contains(int index) { return index >= Low && index <= High; }

  constexpr const Entry& operator[](int index) const {
    if (!Contains(index)) ThrowTextTableRangeError(index, Low, High);
    return this->EntryAt(static_cast<std::size_t>(index - Low));
  }
};

// GBK texts indexed Low..High. The entries are static data; an empty entry is the empty string
// and means "no text" to its users.
template <int Low, int High>
using TextTable = RangedTable<std::string_view, Low, High>;

// Records indexed Low..High; users that search one walk it linearly.
template <class Record, int Low, int High>
using RecordTable = RangedTable<Record, Low, High>;

// Rows RowLow..RowHigh of columns ColumnLow..ColumnHigh, stored row after row.
template <int RowLow, int RowHigh, int ColumnLow, int ColumnHigh>
class TextTable2D : public text_tables_detail::FixedEntries<
                        TextTable2D<RowLow, RowHigh, ColumnLow, ColumnHigh>, std::string_view,
                        text_tables_detail::CountOf(RowLow, RowHigh) *
                            text_tables_detail::CountOf(ColumnLow, ColumnHigh)> {
  static_assert(RowLow <= RowHigh && ColumnLow <= ColumnHigh, "a table has at least one entry");
  using Base =
      text_tables_detail::FixedEntries<TextTable2D, std::string_view,
                                       text_tables_detail::CountOf(RowLow, RowHigh) *
                                           text_tables_detail::CountOf(ColumnLow, ColumnHigh)>;

 public:
  static constexpr int kRowLow = RowLow;
  static constexpr int kRowHigh = RowHigh;
  static constexpr int kColumnLow = ColumnLow;
  static constexpr int kColumnHigh = ColumnHigh;
  static constexpr std::size_t kColumns = text_tables_detail::CountOf(ColumnLow, ColumnHigh);
  using Base::Base;

  static constexpr bool ContainsRow(int row) { return row >= RowLow && row <= RowHigh; }
  static constexpr bool ContainsColumn(int column) {
    return column >= ColumnLow && column <= ColumnHigh;
  }

  constexpr std::string_view At(int row, int column) const {
    if (!ContainsRow(row)) ThrowTextTableRangeError(row, RowLow, RowHigh);
    if (!ContainsColumn(column)) ThrowTextTableRangeError(column, ColumnLow, ColumnHigh);
    return this->EntryAt(static_cast<std::size_t>(row - RowLow) * kColumns +
                         static_cast<std::size_t>(column - ColumnLow));
  }
};

// A list of UTF-16 texts built at start-up (the one table whose texts are not GBK).
template <int Low, int High>
class WideTextTable {
  static_assert(Low <= High, "a table has at least one entry");

 public:
  static constexpr int kLow = Low;
  static constexpr int kHigh = High;
  static constexpr std::size_t kCount = text_tables_detail::CountOf(Low, High);

  WideTextTable() = default;
  explicit WideTextTable(std::array<std::u16string, kCount> entries)
      : entries_(std::move(entries)) {}

  static constexpr bool Contains(int index) { return index >= Low && index <= High; }

  std::u16string_view operator[](int index) const {
    if (!Contains(index)) ThrowTextTableRangeError(index, Low, High);
    return entries_[static_cast<std::size_t>(index - Low)];
  }

 private:
  std::array<std::u16string, kCount> entries_;
};

}  // namespace xv
