#pragma once

#include <sys/types.h>

#include <string>

// A spyne service script as a child process of the test, run by Debian's own Python: by default
// the repository server (tests/proxies/spyne_repository.py). A SOAP peer written with an outside
// implementation, so that what one side writes the other must read with no shared code to hide a
// misreading. The script takes the port as its argument and writes the port in use as its first line.
namespace testkit {

class SpyneServer {
 public:
  // True when Debian's own Python can import spyne.
  static bool Available();

  // Starts the repository server on a free port; port() stays 0 when it did not start.
  SpyneServer();
  // Starts the spyne service script at `script` the same way.
  explicit SpyneServer(const std::string& script);
  // Asks the process to end, and ends it outright when it has not within two seconds.
  ~SpyneServer();
  SpyneServer(const SpyneServer&) = delete;
  SpyneServer& operator=(const SpyneServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>", the root the services' paths follow.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // True once the server hands out the document at `path`.
  bool WaitUntilAnswering(const std::string& path) const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace testkit
