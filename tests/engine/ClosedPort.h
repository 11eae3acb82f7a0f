/*
 * Binds a socket to a loopback port the system picks, reads the number back and closes the socket
 * without listening on it.
 */
#pragma once
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace velmo::test {

// A loopback base address where nothing listens.
inline std::string ClosedBase() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which asks bind to choose a free one.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(s);
  return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

}  // namespace velmo::test
