/*
 * Looks up menu pictures by name, tolerating an absent picture cache.
 */
#include "ui/picture_names.h"

#include "resources/qe_cache_pic_db.h"

namespace xv {

std::int32_t MenuPicture(std::string_view name) {
  return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1;
}

}  // namespace xv
