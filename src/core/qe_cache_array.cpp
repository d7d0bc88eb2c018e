/*
 * Non-template helpers for the cached grid: they reset a picture's index and marks and raise its
 * errors.
 */
#include "core/qe_cache_array.h"

#include "core/errors.h"

namespace xv {

void SetPicMarks(Tqe_CahPic& pic, std::uint8_t value) { pic.Filled.fill(value); }

void ClearCahPic(Tqe_CahPic* pic) {
  if (pic == nullptr) return;
  pic->Index = 0;
  SetPicMarks(*pic, 0);
}

void RaiseCacheArrayError(const char* text) { throw GameError(text); }

}  // namespace xv
