// The bitmap glyph tables in BIG5 order, one small and one large table for the current script
// (simplified ".jpc" or traditional ".twn" shapes), and the glyph index of a BIG5 pair.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace xv {

inline constexpr std::size_t kSmallGlyphTableBytes = 421140;
inline constexpr std::size_t kLargeGlyphTableBytes = 1010712;
inline constexpr std::size_t kSmallHalfGlyphBytes = 15;
inline constexpr std::size_t kSmallFullGlyphBytes = 30;
inline constexpr std::size_t kLargeHalfGlyphBytes = 48;
inline constexpr std::size_t kLargeFullGlyphBytes = 72;
inline constexpr std::size_t kSmallFullGlyphStart = 256 * kSmallHalfGlyphBytes;  // 3,840
inline constexpr std::size_t kLargeFullGlyphStart = 256 * kLargeHalfGlyphBytes;  // 12,288

// Glyph indexes: 0..13,093 glyph set 1, 13,094..13,909 glyph set 2.
inline constexpr std::uint16_t kGlyphSet2Start = 13094;
inline constexpr std::uint16_t kLastGlyphIndex = 13909;
inline constexpr std::uint16_t kGlyphNoPair = 0xFFDC;   // first byte below 0x80
inline constexpr std::uint16_t kGlyphMissing = 0xFFFE;  // a pair without a glyph

std::uint16_t GlyphIndexBig5(std::uint8_t lead, std::uint8_t trail);

// The glyph files' scrambling, which undoes itself: every byte XOR the glyph file key.
void ToggleGlyphFileScrambling(std::span<std::uint8_t> bytes);

// 0 simplified (".jpc"), 1 traditional (".twn").
std::uint16_t ScriptMode();

// The start-up choice: ScriptMode 0 when IsSimplifiedMode(false), else 1; then LoadGlyphFiles.
void InitGlyphFiles();
// Reads "font\tatpc2" and "font\tatpc1" with the current script's extension under the resource
// root and un-scrambles them. A file that is missing or shorter than its table raises GameError
// (at start-up that ends the program; there is no fallback font); the tables held before stay.
// The other script's tables are freed.
void LoadGlyphFiles();
// ScriptMode := mode, LoadGlyphFiles, and the mode becomes the configured ChineseType and is saved.
// When the files cannot be loaded the mode stays as it was and GameError is raised.
void SetScriptMode(std::uint16_t mode);
void FreeGlyphFiles();

// The current script's tables, handed over (none are held afterwards) or put back as those of
// script `mode`, which becomes ScriptMode (the other script's tables freed, as a load does).
// For tests that change script on every step and keep both scripts' tables meanwhile.
struct HeldGlyphTables {
  std::vector<std::uint8_t> small;
  std::vector<std::uint8_t> large;
};
HeldGlyphTables TakeGlyphTables();
void PutGlyphTables(std::uint16_t mode, HeldGlyphTables tables);

// Where SetScriptMode saves the mode (the main window writes "GameSetting.ini").
void SetChineseTypeSaver(std::function<void(std::int32_t type)> saver);

// The tables of a script; empty while not loaded.
std::span<const std::uint8_t> SmallGlyphTable(std::uint16_t script);
std::span<const std::uint8_t> LargeGlyphTable(std::uint16_t script);

}  // namespace xv
