// The coordinate offsets that place each map of a continent in its continent's world picture:
// 372 rows of 367 map ids, searched from the first row (the first row of an id wins).
// The fixed rows are the game's own; the places of the other maps are ours and follow the maps
// the client ships: (0, 0) until their map data exists, each replaceable through the constants
// file ("MapCoordOffsetX.<id>", "MapCoordOffsetY.<id>").
#include <array>
#include <string>

#include "core/constants_config.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

// Gives the scene its CoordOffsetX and CoordOffsetY for the current MapId. FindCoordOffsets goes
// through the table from the top and stops at the first row with that id. A fixed row supplies its
// own numbers; any other row asks the constants file through Configured, with the row's zeros as
// the fallback. MapId must therefore be set before the call, and the call repeated whenever it
// changes, as the offsets are stored and not worked out on reading.
struct CoordOffsetRow {
  std::int32_t mapId;
  std::uint16_t x;
  std::uint16_t y;
  // A fixed row never consults the constants file, so an entry there for such a map has no effect.
  bool fixed;
};

constexpr CoordOffsetRow Fixed(std::int32_t id, std::uint16_t x, std::uint16_t y) { return {id, x, y, true}; }
// The zeros are the values used when the constants file has no usable entry for the map.
constexpr CoordOffsetRow Ours(std::int32_t id) { return {id, 0, 0, false}; }

// The size must be kept in step with the rows: one row too many does not compile, but one too few
// is filled up silently with a row for map 0. The ids rise, yet the search does not depend on it;
// only the order of rows sharing an id matters. Map 2640 takes 4000, 1800 from its first row, and
// its second row is not reached.
constexpr std::array<CoordOffsetRow, 372> kMapCoordOffsets = {{
    Ours(1000), Ours(1300), Ours(1301), Ours(1302), Ours(1303), Ours(1304), Ours(1305), Ours(1306),
    Ours(1307), Ours(1308), Ours(1820), Ours(1821), Ours(1822), Ours(1823), Ours(1824), Ours(1825),
    Ours(1826), Ours(1827), Ours(1828), Ours(1829), Ours(1830), Ours(1831), Ours(1832), Ours(1833),
    Ours(1834), Ours(1835), Ours(1836), Ours(1837), Ours(1838), Ours(1839), Ours(1840), Ours(1841),
    Ours(1842), Ours(1843), Ours(1844), Ours(1845), Ours(1846), Ours(1847), Ours(1848), Ours(1850),
    Ours(1851), Ours(1852), Ours(1853), Ours(1854), Ours(1855), Ours(1856), Ours(1857), Ours(1858),
    Ours(1859), Ours(1860), Ours(1861), Ours(1862), Ours(1863), Ours(1864), Ours(1866), Ours(1867),
    Ours(1868), Ours(2000), Ours(2611), Ours(2612), Ours(2613), Ours(2614), Ours(2615), Ours(2616),
    Ours(2617), Ours(2618), Ours(2619), Ours(2620), Ours(2621), Ours(2622), Ours(2623), Ours(2624),
    Ours(2625), Ours(2626), Ours(2627), Ours(2628), Ours(2629), Ours(2630), Ours(2631), Ours(2632),
    Ours(2633), Ours(2634), Ours(2635), Ours(2636), Ours(2637), Ours(2638), Ours(2639),
    Fixed(2640, 4000, 1800), Fixed(2640, 0, 3600), Ours(2641), Ours(2642), Ours(2643), Ours(2644),
    Ours(2645), Ours(2646), Ours(2647), Ours(2648), Ours(2650), Ours(2650), Ours(2651), Ours(2652),
    Ours(2653), Ours(2654), Ours(2655), Ours(3000), Ours(3300), Ours(3301), Ours(3302), Ours(3303),
    Ours(3304), Ours(3305), Ours(3306), Ours(3307), Ours(3308), Ours(3611), Ours(3612), Ours(3613),
    Ours(3614), Ours(3615), Ours(3616), Ours(3617), Ours(3618), Ours(3619), Ours(3620), Ours(3621),
    Ours(3622), Ours(3623), Ours(3624), Ours(3625), Ours(3626), Ours(3627), Ours(3628), Ours(3629),
    Ours(3630), Ours(3631), Ours(3632), Ours(3633), Ours(3634), Ours(3635), Ours(3636), Ours(3637),
    Ours(3638), Ours(3639), Ours(3640), Ours(3641), Ours(3642), Ours(3643), Ours(3644), Ours(3645),
    Ours(3646), Ours(3647), Ours(4000), Ours(4311), Ours(4312), Ours(4313), Ours(4314), Ours(4315),
    Ours(4316), Ours(4317), Ours(4318), Ours(4319), Ours(4320), Ours(4321), Ours(4322), Ours(4323),
    Ours(4324), Ours(4325), Ours(4326), Ours(4327), Ours(4328), Ours(4329), Ours(4330), Ours(4331),
    Ours(4332), Ours(4333), Ours(4334), Ours(4335), Ours(4336), Ours(4337), Ours(4338), Ours(4339),
    Ours(4340), Ours(4341), Ours(4342), Ours(4343), Ours(4344), Ours(4345), Ours(4346), Ours(4347),
    Ours(4348), Ours(4349), Ours(4350), Ours(4351), Ours(4352), Ours(4353), Ours(4354), Ours(4355),
    Ours(4356), Ours(4357), Ours(4358), Ours(4359), Ours(4359), Ours(4360), Ours(4361), Ours(4363),
    Ours(4364), Ours(4365), Ours(4366), Ours(4367), Ours(4368), Ours(4369), Ours(4370), Ours(4371),
    Ours(4372), Ours(4373), Ours(4374), Ours(4375), Ours(4376), Ours(4377), Ours(4378), Ours(4379),
    Ours(4380), Ours(4381), Ours(4382), Ours(4383), Ours(4384), Ours(4615), Ours(4616), Ours(4617),
    Ours(4618), Ours(4619), Ours(4620), Ours(4621), Ours(4622), Ours(4623), Ours(4624), Ours(4625),
    Ours(4626), Ours(4627), Ours(4628), Ours(4629), Ours(4630), Ours(4631), Ours(4632), Ours(4633),
    Ours(4634), Fixed(4635, 0, 3600), Ours(4636), Ours(4637), Ours(4638), Ours(4639), Ours(4640),
    Ours(4641), Ours(4642), Ours(4643), Ours(4644), Ours(4645), Ours(4646), Ours(4647), Ours(4648),
    Ours(4649), Ours(4650), Ours(4651), Ours(4652), Ours(4653), Ours(4654), Ours(4655), Ours(4656),
    Fixed(4657, 5760, 720), Ours(4658), Ours(4659), Ours(4660), Fixed(4661, 5760, 0),
    Fixed(4662, 6720, 0), Ours(4664), Ours(4665), Ours(4666), Ours(4667), Ours(4668), Ours(4669),
    Ours(4670), Ours(4671), Ours(4672), Ours(4673), Ours(4674), Ours(4675), Ours(4676), Ours(4677),
    Ours(4678), Ours(4679), Ours(4680), Ours(4681), Ours(4682), Ours(4682), Ours(4682), Ours(4683),
    Ours(4684), Ours(4685), Ours(4686), Ours(4687), Ours(4688), Ours(4689), Ours(4690), Ours(4691),
    Ours(4692), Ours(4693), Ours(4694), Ours(4695), Ours(4696), Ours(4697), Ours(4698), Ours(4699),
    Ours(4711), Ours(4712), Ours(4713), Ours(4714), Ours(4715), Fixed(4716, 4800, 12600), Ours(4717),
    Ours(4718), Ours(4719), Ours(4720), Ours(4721), Ours(4722), Ours(4723), Ours(4724), Ours(4725),
    Ours(4726), Ours(4727), Ours(4728), Ours(4729), Ours(4730), Ours(4731), Ours(4732), Ours(4733),
    Ours(4734), Ours(4735), Ours(4736), Ours(4737), Ours(4738), Ours(4739), Ours(4740), Ours(4741),
    Ours(4742), Ours(4743), Ours(4744), Ours(4745), Ours(4746), Ours(4747), Ours(4748), Ours(4749),
    Ours(4750), Fixed(5000, 25600, 0), Ours(9001), Ours(9002), Ours(9003), Ours(9005), Ours(9006),
    Ours(9007), Ours(9008), Ours(9009), Ours(9010), Ours(9011), Ours(9012), Ours(9013), Ours(9014),
    Ours(9015), Ours(9016), Ours(9017), Ours(9018), Ours(9019), Ours(9020),
}};

// The axis and the id make the key: "X" and 4717 look up "MapCoordOffsetX.4717".
std::int32_t Configured(const char* axis, std::int32_t id, std::uint16_t fallback) {
  // Held in 64 bits so that the range test below sees the configured value before it is narrowed.
  const std::int64_t v = ConstantInt(std::string("MapCoordOffset") + axis + "." + std::to_string(id), fallback);
  // A value outside 0 to 65535 is replaced, not clamped: 65535 is taken, while 70000 or -1 gives
  // the fallback.
  return v >= 0 && v <= 0xFFFF ? static_cast<std::int32_t>(v) : fallback;
}

}  // namespace

void Tqe_SceneCtrl::FindCoordOffsets() {
  // Cleared first, so a map without a row gets 0, 0 and not the offsets of the map before it.
  CoordOffsetX = 0;
  CoordOffsetY = 0;
  for (const CoordOffsetRow& row : kMapCoordOffsets) {
    if (row.mapId != MapId) continue;
    // Each axis is looked up by itself, so a constants file that names only X for a map moves it
    // in X and leaves Y at 0.
    CoordOffsetX = row.fixed ? row.x : Configured("X", row.mapId, row.x);
    CoordOffsetY = row.fixed ? row.y : Configured("Y", row.mapId, row.y);
    // Leaving at the first match is what makes the first row win; without it the second row of map
    // 2640 would replace the result with 0, 3600.
    return;
  }
}

}  // namespace xv
