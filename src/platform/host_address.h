// The addresses of the machine the client runs on, as the resolver gives them for its host name.
// Used for the local address that a few side features record.
#pragma once

#include <string>
#include <vector>

namespace xv::platform {

// The IPv4 addresses of this host's name in dotted decimal form, in resolver order as given
// (an address listed twice appears twice); empty when the name cannot be read or does not
// resolve.
std::vector<std::string> LocalHostAddresses();

}  // namespace xv::platform
