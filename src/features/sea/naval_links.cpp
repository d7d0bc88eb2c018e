/*
 * Holds the one shared set of naval links and empties it.
 */
#include "features/sea/naval_links.h"

namespace xv {

NavalLinks& TheNavalLinks() {
  static NavalLinks links;
  return links;
}

void ResetNavalLinks() { TheNavalLinks() = NavalLinks(); }

}  // namespace xv
