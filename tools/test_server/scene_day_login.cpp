/*
 * Builds a single step, 100 ms in, that tells the client gift day 2 is open today.
 */
#include "test_server/scene_day_login.h"

#include <string>

#include "core/date_time.h"
#include "fixture_writers/body_writer.h"
#include "platform/clock.h"

namespace xv::test_server {

ServerScene DayLoginScene() {
  using namespace day_login_scene;
  constexpr std::uint8_t kNotices = 93, kDaily = 4, kState = 1;
  const platform::LocalDateTime now = platform::NowLocal();
  // The date is taken when the scene is built, not when it is sent. Sixteen bits hold the day
  // count until the late 2070s.
  const auto today = static_cast<std::uint16_t>(DaysSince1899(now.year, now.month, now.day));
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kStateMs, kNotices, fixture::BodyWriter().U8(kDaily).U8(kState).U16(kGiftDay).U16(today).Body(),
                         "day-login: gift day 2 open today"});
  return scene;
}

}  // namespace xv::test_server
