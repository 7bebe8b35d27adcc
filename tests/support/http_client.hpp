// A raw HTTP/1.1 client for loopback tests: sends the request bytes as given, reads the answer to the end.
#pragma once

#include <map>
#include <string>

namespace wex::test {

struct HttpReply {
  int status = 0;                              // 0 when no answer came
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

// Connects to 127.0.0.1:port, sends request unchanged and reads until the server closes (at most 10 s).
HttpReply SendHttp(int port, const std::string& request);

// "METHOD target HTTP/1.1" with a Host header and "Connection: close".
HttpReply HttpRequest(int port, const std::string& method, const std::string& target);

}  // namespace wex::test
