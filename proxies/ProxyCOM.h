#pragma once

#include <string>

#include "Proxy.h"

namespace proxies {

// The transport through the server-side component on this machine ("VireoRepoSoapLink.Engine"
// and its siblings): every call creates the component by name, calls its method of the same
// name and drops it. It keeps no settings: each write is dropped, each read is "".
class ProxyCOM : public Proxy {
 public:
  explicit ProxyCOM(std::string pComponentProgId);

  std::string Call(const ProxyOperation& pOperation, std::vector<com::Value> pArguments) override;
  // Creates the component and drops it: true, or the reason it cannot be created.
  bool ConnectionTest() override;

  com::Value PropertyGet(const std::string& pName) const override;
  void PropertyPut(const std::string& pName, const com::Value& pValue) override;

 private:
  std::string componentProgId_;
};

}  // namespace proxies
