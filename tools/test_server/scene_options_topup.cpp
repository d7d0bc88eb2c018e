#include "test_server/scene_options_topup.h"

#include <string>

namespace xv::test_server {

ServerScene OptionsTopUpScene() {
  // Everything of the scene is in the world entry's top-up switches (play_mode.cpp).
  return ServerScene{std::string(options_topup_scene::kName), {}};
}

}  // namespace xv::test_server
