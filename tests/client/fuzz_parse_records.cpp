// Arbitrary bytes into the record parser and the packet cutter, in both reading modes: nothing
// may crash, read past a buffer or let a buffer grow without bound.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/qe_framing.h"
#include "support/fuzz_target.h"

namespace {

void RecordsCheck(bool ok) {
  if (!ok) std::abort();
}

void RecordsCheckAll(const xv::RecordReceiver& r, std::size_t inputSize) {
  for (const auto& record : r.Records()) RecordsCheck(record.body.size() <= inputSize && record.body.size() <= 0xFFFF);
  RecordsCheck(r.ParseBuffer().size() <= inputSize);
}

// The fuzzer's bytes as plain packet contents: each piece is scrambled and length-prefixed
// like a server packet, and often begins with a record marker, so the parser sees records.
std::string RecordsAsPackets(std::string_view in) {
  static const char* markers[] = {"\x8E\x63", "\xFB\x93", "", ""};
  std::string out;
  std::size_t pos = 0;
  while (pos < in.size()) {
    const auto control = static_cast<std::uint8_t>(in[pos++]);
    const std::size_t length = std::min<std::size_t>(control >> 2, in.size() - pos);
    std::string plain = markers[control & 3];
    plain.append(in.substr(pos, length));
    pos += length;
    xv::ScrambleChain(plain);
    out += static_cast<char>(plain.size() & 0xFF);
    out += static_cast<char>(plain.size() >> 8);
    out += plain;
  }
  return out;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_parse_records) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);

  xv::RecordReceiver direct;
  direct.SetFirstPacketMode(false);
  direct.ParseDescrambled(in);
  RecordsCheckAll(direct, in.size());

  const std::string stream = (mode & 2) ? RecordsAsPackets(in) : std::string(in);
  xv::RecordReceiver cut;
  cut.SetFirstPacketMode(mode & 1);
  const std::size_t chunk = 1 + (mode >> 2) * 3;
  for (std::size_t pos = 0; pos < stream.size(); pos += chunk) {
    cut.ReceiveBytes(std::string_view(stream).substr(pos, chunk));
    RecordsCheck(cut.RawBuffer().size() <= 2 + 0xFFFF + chunk);
  }
  RecordsCheckAll(cut, stream.size());
  // Whatever state it was left in, a well-formed packet still gets through.
  cut.ResetForNewLogin();
  cut.SetFirstPacketMode(false);
  std::string ok = "\x8E\x63\x05\x07z";
  xv::ScrambleChain(ok);
  cut.Records().clear();
  cut.ReceiveBytes(std::string("\x05\x00", 2) + ok);
  RecordsCheck(cut.Records().size() == 1 && cut.Records()[0].body == "z");
  return 0;
}
