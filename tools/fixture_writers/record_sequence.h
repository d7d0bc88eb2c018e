// A run of server records as one byte string: the input of the server-message fuzz target and
// the form of its seeds. A stage byte (0: the login stage, 1: the world stage after the sample
// character's world entry), then per record its code, its body's length (16 bits,
// little-endian) and the body. A reader keeps a record cut short by the end of the bytes, with
// what is left of its body.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

enum class RecordStage : std::uint8_t { Login = 0, World = 1 };

struct ServerRecord {
  std::uint8_t code = 0;
  Bytes body;
};

struct RecordSequence {
  RecordStage stage = RecordStage::Login;
  std::vector<ServerRecord> records;
};

Bytes WriteRecordSequence(const RecordSequence& sequence);
RecordSequence ReadRecordSequence(std::string_view bytes);

}  // namespace xv::fixture
