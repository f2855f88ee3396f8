#pragma once

#include <string>

// The repository client as the application object uses it: whether a log-in is in force, the
// server's address and the user and password of the log-in. The program cannot log in to a
// repository yet, so the client is never connected and knows none of them; ending a connection
// that does not exist changes nothing.
class cSinchronize {
 public:
  bool IsConnected() const { return false; }
  void Disconnect() {}
  std::string Url() const { return {}; }
  std::string UsrId() const { return {}; }
  std::string Password() const { return {}; }
};
