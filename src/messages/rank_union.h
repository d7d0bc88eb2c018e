// The union rank record: the organisation that holds the world's union rank and its holder, as
// message 181 sub-code 35 reports them. One record lives from start-up to the end; the NPC
// manager reads it for the union statue, the character drawing for the holder's mark.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

struct Tqe_RankUnion {
  static constexpr std::size_t kNameRoom = 16;
  // 0 or negative: no organisation holds the rank.
  std::int32_t OrgId = 0;
  // Written only by the clearing below (always 0).
  std::int32_t Reserved = 0;
  std::int32_t HolderId = 0;
  std::int32_t Side = 0;
  Bytes HolderName;  // at most 16 bytes
  Bytes OrgName;     // empty when the organisation is unknown
  // The statue's figure and its place (x, y), written by the NPC manager when it places the
  // statue; the figure is also the one the union flag keeps between two records.
  std::array<std::int32_t, 3> StatueLooks{};
};

// The one record; none before CreateRankUnion (start-up).
Tqe_RankUnion* RankUnion();
Tqe_RankUnion& CreateRankUnion();
void DestroyRankUnion();

// Fills the record from a body of 181/35 (after the sub-code): int32 organisation id; when it is
// positive, int32 holder id, byte side and a name with a 16-bit length. Missing fields read as 0
// and the name as empty. Then the statue is re-applied. An organisation id above 65,535 with a
// holder raises RangeError after the name was stored (the statue is then not re-applied).
void ReadRankUnion(std::string_view body);
// The union statue (NPC 41288 number 37) takes the look of the record's side; the look is kept in
// the record's first statue look, so a side lost later shows the empty pedestal once.
void ApplyUnionStatue(Tqe_RankUnion& record);

class SubCodeRouter;
class Tqe_StageCtrl;
inline constexpr std::uint8_t kMessage181 = 181;
inline constexpr std::uint8_t kRankUnionSubCode = 35;
// Message 181 (practice, rest, riddles, bookings, renames and lists): its first body byte is the
// sub-code, removed before the handler; so far the table holds the union rank (35).
void HandleActivityMessage181(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& Activity181Router();
void RegisterRankUnionHandler();
inline constexpr std::uint8_t kNameTakenSubCode = 29;
inline constexpr std::uint8_t kForcedRenameSubCode = 31;
// 181's renames: 29 (the name chosen is taken) and 31 ask the forced rename.
void RegisterRenameSubCodes();

}  // namespace xv
