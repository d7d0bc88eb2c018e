// Arbitrary bytes as the film archive "pic\smlanti.mrg" (the first input byte picks the film):
// the film window builds, steps on the frame clock through every frame and ends, whatever the
// archive's entries hold; a frame it cannot decode ends the film with its callback.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/errors.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"
#include "ui/game_clock.h"
#include "windows/jpg_anim.h"

namespace {

void FilmCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_film_archive) {
  if (size == 0) return 0;
  const std::uint8_t variant = data[0] & 1;
  xv::test::WriteFuzzFile("pic/smlanti.mrg", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  int finished = 0;
  try {
    xv::FrameClock = 1000;
    xv::TB_JPGAnim& film = xv::PlayJpgAnim(variant);
    film.OnFinished = [&finished](std::size_t) { ++finished; };
    for (int step = 0; step < 300 && xv::JpgAnim() != nullptr; ++step) {
      xv::FrameClock += 1501;
      xv::JpgAnim()->Step();
    }
  } catch (const xv::GameError&) {
    // An archive cut short or with duplicates is refused when opened.
  }
  FilmCheck(finished <= 1);
  FilmCheck(finished == 0 || xv::JpgAnim() == nullptr);
  xv::FinishJpgAnim();
  return 0;
}
