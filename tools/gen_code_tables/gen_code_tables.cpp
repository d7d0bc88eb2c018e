// Builds the two code tables of the GB/BIG5 conversion (GBOrder: GB slot -> BIG5 code,
// Big5Order: BIG5 slot -> GB code) from the system's code pages (iconv: EUC-CN, CP936, CP950,
// BIG5-HKSCS) and OpenCC's simplified/traditional character data (s2tw, tw2s), and writes
// them as C++. Usage (see README.md): gen_code_tables > src/core/gb_big5_tables.cpp
#include <iconv.h>
#include <opencc/opencc.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kGbSlots = 13001;
constexpr int kBig5Slots = 14758;
constexpr int kGb2312Slots = 8178;  // rows 0xA1..0xF7
constexpr std::uint16_t kBlank = 0x2020;
constexpr std::uint16_t kWhiteSquare = 0xA1BC;  // BIG5 □, for Han characters BIG5 lacks

// One charset against UTF-32, for single double-byte characters.
class Codec {
 public:
  explicit Codec(const char* charset) {
    decode_ = iconv_open("UTF-32LE", charset);
    encode_ = iconv_open(charset, "UTF-32LE");
    if (decode_ == kBad || encode_ == kBad) {
      std::fprintf(stderr, "iconv cannot convert %s\n", charset);
      std::exit(1);
    }
  }
  ~Codec() {
    iconv_close(decode_);
    iconv_close(encode_);
  }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

  // The one character that exactly these two bytes stand for.
  std::optional<char32_t> Decode(std::uint16_t code) const {
    char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    char32_t out[4] = {};
    std::size_t outLeft = Run(decode_, in, 2, reinterpret_cast<char*>(out), sizeof(out));
    if (outLeft != sizeof(out) - 4) return std::nullopt;
    return out[0];
  }

  // The double-byte code of a character, when the charset has one.
  std::optional<std::uint16_t> Encode(char32_t c) const {
    unsigned char out[8] = {};
    std::size_t outLeft =
        Run(encode_, reinterpret_cast<char*>(&c), 4, reinterpret_cast<char*>(out), sizeof(out));
    if (outLeft != sizeof(out) - 2) return std::nullopt;
    return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
  }

 private:
  static inline const iconv_t kBad = reinterpret_cast<iconv_t>(-1);

  // Bytes of output space left, or the whole space when the input did not convert fully.
  static std::size_t Run(iconv_t cd, char* in, std::size_t inLen, char* out, std::size_t outLen) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inp = in;
    std::size_t inLeft = inLen;
    char* outp = out;
    std::size_t outLeft = outLen;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
      return outLen;
    char* endp = outp;
    std::size_t endLeft = outLeft;
    if (iconv(cd, nullptr, nullptr, &endp, &endLeft) == static_cast<std::size_t>(-1)) return outLen;
    return endLeft;
  }

  iconv_t decode_;
  iconv_t encode_;
};

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | c >> 18);
    s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The single character of a UTF-8 text, or nothing when it holds more or less than one.
std::optional<char32_t> SingleChar(const std::string& s) {
  if (s.empty()) return std::nullopt;
  const auto b = static_cast<unsigned char>(s[0]);
  std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (s.size() != len) return std::nullopt;
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t i = 1; i < len; ++i) c = c << 6 | (static_cast<unsigned char>(s[i]) & 0x3F);
  return c;
}

// One character through an OpenCC conversion; the character itself when it maps to nothing
// single (OpenCC keeps characters it has no entry for).
class ScriptMap {
 public:
  explicit ScriptMap(const char* config) : converter_(config) {}
  char32_t Map(char32_t c) const {
    return SingleChar(converter_.Convert(Utf8(c))).value_or(c);
  }

 private:
  opencc::SimpleConverter converter_;
};

bool IsHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// Symbols that one side lacks, with the nearest one the other side has. Used in whichever
// direction the first character is missing.
const std::map<char32_t, char32_t> kSymbolSubstitutes = {
    {0x30FB, 0x2027},  // katakana middle dot -> hyphenation point
    {0x2027, 0x00B7},  // hyphenation point -> middle dot
    {0x2016, 0x2225},  // double vertical line -> parallel to
    {0x2236, 0xFF1A},  // ratio -> full-width colon
    {0x2264, 0x2266},  // less-than or equal
    {0x2265, 0x2267},  // greater-than or equal
    {0x2248, 0x2252},  // almost equal
    {0x3016, 0x3010},  // white lenticular brackets -> black ones
    {0x3017, 0x3011},
    {0xFF02, 0x201D},  // full-width quotation mark -> right double quotation mark
    {0xFF07, 0x2019},  // full-width apostrophe -> right single quotation mark
    {0xFF3B, 0x3014},  // full-width square brackets -> tortoise shell brackets
    {0xFF3D, 0x3015},
    {0xFF40, 0x2035},  // full-width grave accent -> reversed prime
    {0x2033, 0x301E},  // double prime
    {0x2574, 0x2500},  // box drawings light left -> light horizontal
    {0x00AF, 0xFFE3},  // macron -> full-width macron
    {0x2501, 0x2500},  // heavy box drawings -> light ones
    {0x2503, 0x2502},
    {0x250F, 0x250C},
    {0x2513, 0x2510},
    {0x2517, 0x2514},
    {0x251B, 0x2518},
    {0x2523, 0x251C},
    {0x252B, 0x2524},
    {0x2533, 0x252C},
    {0x253B, 0x2534},
    {0x254B, 0x253C},
};

bool IsBig5Code(std::uint16_t code) {
  const int lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xA1 && lead <= 0xFE &&
         ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

bool IsGb2312Code(std::uint16_t code) {
  const int lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

// The extension area of the BIG5 glyph files (kana, circled numbers and such); code page 950
// itself leaves it unassigned.
bool IsBig5Extension(std::uint16_t code) { return code >= 0xC6A1 && code <= 0xC8FE; }

std::uint16_t Big5CodeOfSlot(int slot) {
  const int lead = 0xA1 + slot / 157, column = slot % 157;
  const int trail = column < 63 ? 0x40 + column : 0xA1 + column - 63;
  return static_cast<std::uint16_t>(lead << 8 | trail);
}

int GbSlotOfCode(std::uint16_t code) { return ((code >> 8) - 0xA1) * 94 + ((code & 0xFF) - 0xA1); }

struct Sources {
  Codec gb2312{"EUC-CN"};
  Codec gbk{"CP936"};
  Codec big5{"CP950"};
  Codec big5Extended{"BIG5-HKSCS"};
  ScriptMap toTraditional{"s2tw.json"};
  ScriptMap toSimplified{"tw2s.json"};

  std::optional<std::uint16_t> Big5Of(char32_t c) const {
    auto code = big5.Encode(c);
    if (code && IsBig5Code(*code) && !IsBig5Extension(*code)) return code;
    return std::nullopt;
  }
  std::optional<std::uint16_t> Gb2312Of(char32_t c) const {
    auto code = gb2312.Encode(c);
    if (code && IsGb2312Code(*code)) return code;
    return std::nullopt;
  }
  std::optional<std::uint16_t> GbkOf(char32_t c) const {
    auto code = gbk.Encode(c);
    if (code && (*code >> 8) >= 0x81) return code;
    return std::nullopt;
  }
};

std::map<std::string, int> gbStats, big5Stats;

// A GB2312 character -> BIG5: the traditional form, else the character itself, else □ for Han
// characters; symbols: the same symbol, the glyph files' extension area, a near symbol.
std::uint16_t GbEntry(const Sources& src, std::uint16_t gbCode) {
  auto c = src.gb2312.Decode(gbCode);
  if (!c) return ++gbStats["unassigned"], kBlank;
  if (IsHan(*c)) {
    const char32_t t = src.toTraditional.Map(*c);
    if (auto code = src.Big5Of(t)) return ++gbStats[t == *c ? "same" : "traditional"], *code;
    if (auto code = src.Big5Of(*c)) return ++gbStats["same"], *code;
    return ++gbStats["white square"], kWhiteSquare;
  }
  if (auto code = src.Big5Of(*c)) return ++gbStats["same"], *code;
  if (auto code = src.big5Extended.Encode(*c); code && IsBig5Extension(*code))
    return ++gbStats["extension"], *code;
  if (auto it = kSymbolSubstitutes.find(*c); it != kSymbolSubstitutes.end()) {
    if (auto code = src.Big5Of(it->second)) return ++gbStats["near symbol"], *code;
  }
  return ++gbStats["no counterpart"], kBlank;
}

// A BIG5 character -> GB: GB2312 first (only GB2312 codes draw through GBOrder), so Han
// characters take their simplified form there; else the GBK code of the character itself.
std::uint16_t Big5Entry(const Sources& src, std::uint16_t big5Code) {
  if (IsBig5Extension(big5Code)) return ++big5Stats["extension"], kBlank;
  auto c = src.big5.Decode(big5Code);
  if (!c) return ++big5Stats["unassigned"], kBlank;
  if (auto code = src.Gb2312Of(*c)) return ++big5Stats["same GB2312"], *code;
  if (IsHan(*c)) {
    const char32_t s = src.toSimplified.Map(*c);
    if (auto code = src.Gb2312Of(s)) return ++big5Stats["simplified"], *code;
    if (auto code = src.GbkOf(*c)) return ++big5Stats["same GBK"], *code;
    if (auto code = src.GbkOf(s)) return ++big5Stats["simplified GBK"], *code;
    return ++big5Stats["no counterpart"], kBlank;
  }
  if (auto code = src.GbkOf(*c)) return ++big5Stats["same GBK"], *code;
  if (auto it = kSymbolSubstitutes.find(*c); it != kSymbolSubstitutes.end()) {
    if (auto code = src.Gb2312Of(it->second)) return ++big5Stats["near symbol"], *code;
    // EUC-CN gives some symbols of the GB2312 rows other code points than code page 936 does
    // (0xA1A4 is U+30FB there, U+00B7 here): the near symbol by code page 936 in those rows.
    if (auto code = src.GbkOf(it->second); code && IsGb2312Code(*code)) return ++big5Stats["near symbol"], *code;
  }
  return ++big5Stats["no counterpart"], kBlank;
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "generated tables fail: %s\n", what);
    std::exit(1);
  }
}

void PrintTable(const char* type, const char* name, const std::vector<std::uint16_t>& table) {
  std::printf("constexpr %s %s = {{\n", type, name);
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::printf("0x%04X,%s", table[i], (i % 16 == 15 || i + 1 == table.size()) ? "\n" : "");
  }
  std::printf("}};\n");
}

}  // namespace

int main() {
  Sources src;
  std::vector<std::uint16_t> gb(kGbSlots, kBlank), big5(kBig5Slots, kBlank);
  for (int slot = 0; slot < kGb2312Slots; ++slot) {
    const auto code = static_cast<std::uint16_t>((0xA1 + slot / 94) << 8 | (0xA1 + slot % 94));
    gb[slot] = GbEntry(src, code);
  }
  for (int slot = 0; slot < kBig5Slots; ++slot) big5[slot] = Big5Entry(src, Big5CodeOfSlot(slot));

  // Rows the client relies on beyond the general rules.
  gb[0] = kBlank;      // the full-width space draws as two blanks, keeping its width
  gb[5758] = 0xB943;   // 薰's formula slot holds 遊: the GBK-only 遊 (DF5B) lands here
  gb[8178] = 0xC2C8;   // 薰
  // Slot 13000, where GBOrderRedirect sends 薰 (DEB9), stays blank: the start-up patch list
  // "dat\FontAr.dat" fills it.
  const int youSlot = (0xB9 - 0xA1) * 157 + (0x43 - 0x40);
  big5[youSlot] = 0xDF5B;  // 遊 stays itself, so that it comes back through slot 5758

  Check(gb[GbSlotOfCode(0xB0AE)] == 0xB752, "爱 -> 愛");
  Check(gb[GbSlotOfCode(0xA1A2)] == 0xA142, "、");
  Check(gb[59] == 0xA1D8, "≤ -> ≦");
  Check(gb[1281] == kBlank && gb[1314] == kBlank, "unassigned rows");
  Check(big5[0] == 0xA1A1 && big5[471] == 0xD2BB && big5[14757] == kBlank, "BIG5 rows");
  Check(big5[(0xA4 - 0xA1) * 157 + 63 + (0xBA - 0xA1)] == 0xC4DA, "內 -> 内");
  Check(big5[(0xB7 - 0xA1) * 157 + (0x52 - 0x40)] == 0xB0AE, "愛 -> 爱");

  std::printf(
      "// Generated by tools/gen_code_tables from code pages 936/950 and OpenCC's s2tw/tw2s\n"
      "// character data. Do not edit; tools/gen_code_tables/README.md says how to re-run it.\n"
      "#include \"core/gb_big5.h\"\n\n"
      "namespace xv {\n"
      "namespace {\n\n");
  PrintTable("GBOrderTable", "kBuiltInGBOrder", gb);
  std::printf("\n");
  PrintTable("Big5OrderTable", "kBuiltInBig5Order", big5);
  std::printf(
      "\n}  // namespace\n\n"
      "constinit GBOrderTable GBOrder = kBuiltInGBOrder;\n"
      "constinit Big5OrderTable Big5Order = kBuiltInBig5Order;\n\n"
      "void ResetCodeTables() {\n"
      "  GBOrder = kBuiltInGBOrder;\n"
      "  Big5Order = kBuiltInBig5Order;\n"
      "}\n\n"
      "}  // namespace xv\n");

  std::fprintf(stderr, "GBOrder (GB2312 slots):\n");
  for (auto& [k, v] : gbStats) std::fprintf(stderr, "  %-16s %d\n", k.c_str(), v);
  std::fprintf(stderr, "Big5Order:\n");
  for (auto& [k, v] : big5Stats) std::fprintf(stderr, "  %-16s %d\n", k.c_str(), v);
  return 0;
}
