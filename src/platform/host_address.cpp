/*
 * Asks the resolver for the machine's own host name and turns the IPv4 results into text, skipping
 * entries that cannot be converted.
 */
#include "platform/host_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace xv::platform {

std::vector<std::string> LocalHostAddresses() {
  std::array<char, 256> name{};
  // One byte is held back, so the zero-filled last byte still ends a name that was cut short.
  if (gethostname(name.data(), name.size() - 1) != 0) return {};

  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Without a socket type the resolver may repeat an address for stream, datagram and raw sockets.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name.data(), nullptr, &hints, &found) != 0 || !found) return {};
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, &freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* a = found; a; a = a->ai_next) {
    if (a->ai_family != AF_INET || !a->ai_addr) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    std::array<char, INET_ADDRSTRLEN> text{};
    if (!inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size())) continue;
    addresses.emplace_back(text.data());
  }
  return addresses;
}

}  // namespace xv::platform
