// The self-made arts scene ("self-made-arts"): shortly after the world entry the server sends
// the rows of message 182 a client meets before building an art: the catalogue's first page of
// two arts and a single record, the war flags and the two value slots, an ordinary art's
// result, a failed effect change, a refused creation, the end of the art flag and the
// sea-building answer. It gives the own character only a life-skill practice book (36), with the
// life skill (118) and 精 (123) the book needs. The practice request (0x9E 0x31) is answered
// with a yield (189/19); then the scene makes the own character one who may build a fist art
// (the set's standing 123, inner force and fist at 60 118, the sample fist art 1027 at level 60
// 128 and equipped 110) and lets the first set begin (182/18). The self-challenge (0x96 0x0D) is
// answered as won (182/7 kind 1 result 1) in place of the battle; the finished art (0x96 0x04)
// and a cancel (0x96 0x0A) are reported, the finish answered with the ordinary art's success
// (182/4).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::self_made_arts_scene {

inline constexpr std::string_view kName = "self-made-arts";
inline constexpr int kFirstMs = 100;

inline constexpr std::uint16_t kFistArt = 1027;

ServerScene Scene();
// The practice book with the life skill and 精 it needs, `afterMs` from now.
std::vector<SceneStep> BookSteps(int afterMs);
// The steps that fit the character for the first set and let it begin, `afterMs` from now.
std::vector<SceneStep> FirstSetSteps(int afterMs);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);
// The start-battle request (0x30) of the self-challenge: its battle number 11002.
bool IsSelfChallengeBattle(std::string_view body);

}  // namespace xv::test_server::self_made_arts_scene
