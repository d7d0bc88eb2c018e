// The command buttons' layout files: the character's own, the shared one and the defaults.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

// Serves as the fighter's id, the port's own character id, the number in the file name and the
// owner in record 0, so a layout is accepted as the character's own.
constexpr std::int32_t kLayoutOwner = 500;

// Layout records in file order, as (x, y).
std::string LayoutBytes(const std::vector<std::pair<std::int32_t, std::int32_t>>& records) {
  // Each record is eight bytes, x then y, low byte first. The unsigned cast keeps the sign bits as
  // plain bits: -2 becomes FE FF FF FF and 640 becomes 80 02 00 00.
  std::string out;
  for (const auto& [x, y] : records)
    for (std::int32_t v : {x, y})
      for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((static_cast<std::uint32_t>(v) >> shift) & 0xFF);
  return out;
}

// Record 0 with `owner`, then buttons 1..n at (10 k, 20 k).
std::string NumberedLayout(std::int32_t owner, int n) {
  // The owner record comes on top of the n buttons, so n = 34 gives 35 records, a full file of 280
  // bytes, and n = 35 gives one record too many.
  std::vector<std::pair<std::int32_t, std::int32_t>> r{{owner, 0}};
  for (int k = 1; k <= n; ++k) r.push_back({10 * k, 20 * k});
  return LayoutBytes(r);
}

std::string OwnFile() { return "prlfile/Btn" + std::to_string(kLayoutOwner) + ".prl"; }

TEST(ButtonLayout, TheOwnFileTheSharedOnesAndTheDefaultsInTurn) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    // Expected places of some buttons, and the message box's text.
    std::map<int, std::pair<std::int32_t, std::int32_t>> at;
    std::string box;
  };
  const std::string own = OwnFile(), shared = "FightDat/Button.dat", fallback = "FightDat/BtDefine.dat";
  // Buttons 22 and up that stay at 0 after a complete own file of 21 buttons get fixed places,
  // while button 34 remains at 0. The defaults path also places 30 to 34. A file that breaks off
  // inside a record keeps the records already read, but no fixed places are filled in.
  const std::vector<Case> cases = {
      {"no files: all stay at 0", {}, {{1, {0, 0}}, {22, {0, 0}}, {34, {0, 0}}}, ""},
      {"own file; buff buttons at 0 get their row",
       {{own, NumberedLayout(kLayoutOwner, 21)}},
       {{3, {30, 60}}, {21, {210, 420}}, {22, {30, 400}}, {25, {150, 400}}, {26, {15, 440}}, {34, {0, 0}}},
       ""},
      {"own file with the buff buttons placed keeps them",
       {{own, NumberedLayout(kLayoutOwner, 34)}},
       {{22, {220, 440}}, {26, {260, 520}}},
       ""},
      {"own file of another character: the defaults file",
       {{own, NumberedLayout(77, 34)}, {fallback, NumberedLayout(0, 21)}},
       {{3, {30, 60}}, {22, {30, 400}}, {30, {50, 15}}, {33, {182, 15}}, {34, {700, 370}}},
       ""},
      {"shared file when the own one is missing", {{shared, NumberedLayout(kLayoutOwner, 5)}}, {{5, {50, 100}}}, ""},
      {"own record cut short: read so far, no buff row",
       {{own, NumberedLayout(kLayoutOwner, 3) + "abc"}},
       {{3, {30, 60}}, {22, {0, 0}}},
       ""},
      {"defaults file of 36 records: the message and no defaults",
       {{fallback, NumberedLayout(0, 35)}},
       {{3, {30, 60}}, {34, {340, 680}}},
       "BtDefine.dat Error"},
      {"defaults file cut short: the message",
       {{fallback, NumberedLayout(0, 2) + "x"}},
       {{2, {20, 40}}, {34, {0, 0}}},
       "BtDefine.dat Error"},
  };
  for (const Case& c : cases) {
    test::ResourceScope res;
    // The files must exist before LoadButtonLayout runs, since it picks its source by what it
    // finds.
    for (const auto& [path, bytes] : c.files) res.dir().Write(path, bytes);
    test::RecordingBattlePorts ports;
    std::string box;
    BattlePortSet().ownCharacterId = [] { return kLayoutOwner; };
    BattlePortSet().messageBox = [&](std::string_view text) { box = std::string(text); };
    auto f = test::BattleStateBuilder({"..", ".."}).Fighter(1, 0, kLayoutOwner, 0, 0, 1).Build();
    f->LoadButtonLayout();
    for (const auto& [k, xy] : c.at) {
      EXPECT_EQ(f->Button(k).X, xy.first) << c.what << " button " << k;
      EXPECT_EQ(f->Button(k).Y, xy.second) << c.what << " button " << k;
    }
    EXPECT_EQ(box, c.box) << c.what;
    // The own file exists afterwards: the one given stays as it was, a missing one is written.
    const std::string written = res.dir().Read(OwnFile());
    // Loading does not rewrite an own file, even one with another owner or a broken end, and the
    // places filled in for buttons left at 0 stay in memory only. Without an own file, a full one
    // of 35 records of 8 bytes is written, also after the defaults file failed.
    if (c.files.count(own))
      EXPECT_EQ(written, c.files.at(own)) << c.what;
    else
      EXPECT_EQ(written.size(), 280u) << c.what;
  }
}

TEST(ButtonLayout, SavedRecordsCarryTheFightersIdAndReadBackTheSame) {
  test::ResourceScope res;
  test::RecordingBattlePorts ports;
  BattlePortSet().ownCharacterId = [] { return kLayoutOwner; };
  auto f = test::BattleStateBuilder({"..", ".."}).Fighter(1, 0, kLayoutOwner, 0, 0, 1).Build();
  // Only Y of button 0 is stored as it is; the X of its record carries the owner's id, so the
  // first eight bytes read (500, -7).
  f->Button(0).Y = -7;
  f->Button(3).X = 640;
  f->Button(3).Y = -2;
  // Button 34 is the last record, so its return shows that the file is written and read to the
  // end.
  f->Button(34).X = 123456;
  f->SaveButtonLayout();
  const std::string bytes = res.dir().Read(OwnFile());
  ASSERT_EQ(bytes.size(), 280u);
  EXPECT_EQ(bytes.substr(0, 8), LayoutBytes({{kLayoutOwner, -7}}));
  // Record 3 starts at byte 3 * 8 = 24.
  EXPECT_EQ(bytes.substr(24, 8), LayoutBytes({{640, -2}}));
  // A second state starts without the changed places, so what it shows must come from the file.
  auto g = test::BattleStateBuilder({"..", ".."}).Fighter(1, 0, kLayoutOwner, 0, 0, 1).Build();
  g->LoadButtonLayout();
  EXPECT_EQ(g->Button(3).X, 640);
  EXPECT_EQ(g->Button(3).Y, -2);
  EXPECT_EQ(g->Button(34).X, 123456);
  EXPECT_EQ(res.dir().Read(OwnFile()), bytes);
}

}  // namespace
}  // namespace xv
