// A raw HTTP/1.1 client for loopback tests.
#include "support/http_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

namespace wex::test {

// A socket, connect or short-send failure, or a read that brings no status line, leaves status 0.
// The read ends when the server closes, on an error, or after the 10-second receive timeout.
HttpReply SendHttp(int port, const std::string& request) {
  HttpReply reply;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return reply;
  timeval timeout{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string raw;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buffer[65536];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
      raw.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);

  const std::size_t headEnd = raw.find("\r\n\r\n");
  // Anything not starting with "HTTP/1." or lacking the blank line after the head is treated as no
  // answer.
  if (raw.rfind("HTTP/1.", 0) != 0 || headEnd == std::string::npos) return reply;
  // The status is read after the first space: "HTTP/1.1 200 OK" gives 200.
  reply.status = std::atoi(raw.c_str() + raw.find(' ') + 1);
  std::size_t line = raw.find("\r\n") + 2;
  while (line < headEnd) {
    const std::size_t end = raw.find("\r\n", line);
    const std::string field = raw.substr(line, end - line);
    const std::size_t colon = field.find(':');
    if (colon != std::string::npos) {
      std::string name = field.substr(0, colon);
      // Names are lowered in ASCII only, and a repeated header keeps its last value.
      for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      // Leading spaces are skipped: "Content-Type: text/html" is stored as content-type with the
      // value text/html.
      const std::size_t value = field.find_first_not_of(' ', colon + 1);
      reply.headers[name] = value == std::string::npos ? std::string() : field.substr(value);
    }
    line = end + 2;
  }
  // The body is the raw rest of the reply; chunked encoding is not decoded.
  reply.body = raw.substr(headEnd + 4);
  return reply;
}

HttpReply HttpRequest(int port, const std::string& method, const std::string& target) {
  // Connection: close makes the server close after answering, which is what ends SendHttp's read
  // loop.
  return SendHttp(port, method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

}  // namespace wex::test
