// Fixed records of the data files, laid out field after field, little-endian, without padding.
// A record type lists its fields once, in file order (a static Fields(self, visitor)); the codec
// reads and writes records from that list, so the in-memory type keeps natural alignment.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/record_text.h"

namespace xv {

static_assert(std::endian::native == std::endian::little, "records are copied as little-endian");

namespace record_codec_detail {

template <typename T>
struct IsShortText : std::false_type {};
template <std::size_t N>
struct IsShortText<ShortText<N>> : std::true_type {};

struct SizeCounter {
  std::size_t bytes = 0;
  template <typename... F>
  constexpr void operator()(const F&... fields) {
    (One(fields), ...);
  }
  template <typename T>
  constexpr void One(const T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      bytes += sizeof(T);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& e : field) One(e);
    } else if constexpr (IsShortText<T>::value) {
      bytes += 1 + T::kRoom;
    } else {
      T::Fields(field, *this);
    }
  }
};

class FieldReader {
 public:
  explicit FieldReader(const unsigned char* bytes) : at_(bytes) {}
  template <typename... F>
  void operator()(F&... fields) {
    (One(fields), ...);
  }

 private:
  template <typename T>
  void One(T& field) {
    if constexpr (std::is_arithmetic_v<T> ||
                  (std::is_array_v<T> && std::is_arithmetic_v<std::remove_all_extents_t<T>>)) {
      std::memcpy(&field, at_, sizeof(T));
      at_ += sizeof(T);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& e : field) One(e);
    } else if constexpr (IsShortText<T>::value) {
      field.length = *at_;
      std::memcpy(field.chars, at_ + 1, T::kRoom);
      at_ += 1 + T::kRoom;
    } else {
      T::Fields(field, *this);
    }
  }
  const unsigned char* at_;
};

class FieldWriter {
 public:
  explicit FieldWriter(unsigned char* bytes) : at_(bytes) {}
  template <typename... F>
  void operator()(const F&... fields) {
    (One(fields), ...);
  }

 private:
  template <typename T>
  void One(const T& field) {
    if constexpr (std::is_arithmetic_v<T> ||
                  (std::is_array_v<T> && std::is_arithmetic_v<std::remove_all_extents_t<T>>)) {
      std::memcpy(at_, &field, sizeof(T));
      at_ += sizeof(T);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& e : field) One(e);
    } else if constexpr (IsShortText<T>::value) {
      *at_ = field.length;
      std::memcpy(at_ + 1, field.chars, T::kRoom);
      at_ += 1 + T::kRoom;
    } else {
      T::Fields(field, *this);
    }
  }
  unsigned char* at_;
};

}  // namespace record_codec_detail

// The number of bytes a record takes in its file.
template <typename Record>
constexpr std::size_t RecordFileSize() {
  Record r{};
  record_codec_detail::SizeCounter counter;
  Record::Fields(r, counter);
  return counter.bytes;
}

// Reads RecordFileSize<Record>() bytes.
template <typename Record>
void RecordFromBytes(const void* bytes, Record& record) {
  record_codec_detail::FieldReader reader(static_cast<const unsigned char*>(bytes));
  Record::Fields(record, reader);
}

// Writes RecordFileSize<Record>() bytes.
template <typename Record>
void RecordToBytes(const Record& record, void* bytes) {
  record_codec_detail::FieldWriter writer(static_cast<unsigned char*>(bytes));
  Record::Fields(record, writer);
}

}  // namespace xv
