// Builds the server's answer bodies for the point exchange list and the mall catalogue (the
// bytes after message 93's sub-codes 9 1 and 9 2), for tests of the parsers and their windows.
#pragma once

#include <string>
#include <vector>

#include "core/common_operator.h"

namespace xv::test {

std::string PointExchangeBody(const std::vector<PointExchangeEntry>& entries);
// Names are written whole (the parser cuts them); counts are the vectors' sizes.
std::string MallCatalogueBody(const std::vector<TOrb_Bracket>& brackets);

}  // namespace xv::test
