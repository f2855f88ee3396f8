#pragma once

#include <string>

// The repository client as the application object uses it: whether a log-in is in force, the
// server's address and the user and password of the log-in. The program cannot log in to a
// repository yet, so the client starts disconnected and knows none of them; until it can, a
// test hands in an open connection with its server's address. Ending a connection forgets it.
class cSinchronize {
 public:
  bool IsConnected() const { return connected_; }
  void Disconnect() {
    connected_ = false;
    url_.clear();
  }
  std::string Url() const { return url_; }
  std::string UsrId() const { return {}; }
  std::string Password() const { return {}; }

  // Takes the connection as open, to the server at `pUrl`.
  void HandInConnection(const std::string& pUrl) {
    connected_ = true;
    url_ = pUrl;
  }

 private:
  bool connected_ = false;
  std::string url_;
};
