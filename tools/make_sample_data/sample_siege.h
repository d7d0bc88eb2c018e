// The siege field of the sample data: battle map 990200 of the siege battles (kind 8), the
// picture scene "9902" in "dat\WSG8.dat" whose battle grid 0 is the field, with its ground in
// "pic\SceneBG8.mrg" and the seven structures of the siege maps (types 101..107, scene objects
// named so that the name modulo 1,000 is the type) in "pic\Scene8.mrg".
#pragma once

#include <cstdint>
#include <filesystem>

namespace xv::sample {

inline constexpr std::int32_t kSampleSiegeMap = 990200;
// The field's pixel size: every cell the structures, the engines' rows and the start areas use
// lies inside it.
inline constexpr int kSampleSiegeFieldWidth = 2000, kSampleSiegeFieldHeight = 1400;
// The structure of type 107 (a tower) stands where its own object lies: this cell.
inline constexpr int kSampleSiegeTowerRow = 50, kSampleSiegeTowerColumn = 56;
// The side-1 start area (two by two cells) below the type-104 wall (row 54, columns 42..44).
inline constexpr int kSampleSiegeSide1Row = 55, kSampleSiegeSide1Column = 42;

void WriteSampleSiege(const std::filesystem::path& root);

}  // namespace xv::sample
