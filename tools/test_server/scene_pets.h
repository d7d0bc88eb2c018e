// The pets scene ("pets"): the sample character carries two pet foods and the pet merchant's call
// scroll; his kept pet (kind 52003) is chosen (183/22, 183/14), carries money (183/39) and two
// items (183/35). The pet state request (0x97 0x19) is answered with the state (183/24), the
// feeding (0x97 0x0D) and the healing (0x97 0x13) with their care answers (183/17, 183/25). Later
// the pet leaves on a selling errand (183/33, 183/40); the errand-done request (0x97 0x22) is
// answered by its result, one carried item sold (183/38), and its return (183/41).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::pets_scene {

inline constexpr std::string_view kName = "pets";
inline constexpr int kPetMs = 300, kErrandMs = 20000;
inline constexpr std::int32_t kPetMoneyBefore = 1000, kPetMoneyAfter = 1500;

ServerScene Scene(std::uint32_t ownId);
std::vector<items_scene::WorldItem> Items();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to a pet request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::pets_scene

// The pet bank scene ("petbank"): the pets scene's pet (with the selling skill learned) carrying
// the sample medicine, the owner carrying two pet foods. The pet's items put on (0x97 28) or taken
// off (0x97 29) are settled by 183/36 and 183/37 with the same records; a selling errand
// (0x97 0x1E 1) is answered by its result (183/38).
namespace xv::test_server::pet_bank_scene {

inline constexpr std::string_view kName = "petbank";
inline constexpr std::int32_t kPetMoneyAfterSale = 1200;

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();
std::optional<pets_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::pet_bank_scene

// The pet keeper scene ("pet-keeper"): a talk to the sample NPC is answered with the boarded-pet
// list of two pets boarded on day 0 (183/12, shown); the fetch (0x97 0x0B slot) is reported.
namespace xv::test_server::pet_keeper_scene {

inline constexpr std::string_view kName = "pet-keeper";

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);
std::optional<pets_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::pet_keeper_scene
