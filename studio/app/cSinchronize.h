#pragma once

#include <string>

// The repository client as the application object uses it: whether a log-in is in force and the
// server's address. The program cannot log in to a repository yet, so the client is never
// connected and knows no address; ending a connection that does not exist changes nothing.
class cSinchronize {
 public:
  bool IsConnected() const { return false; }
  void Disconnect() {}
  std::string Url() const { return {}; }
};
