#pragma once

#include <memory>
#include <optional>

#include "http_transport.h"
#include "soap_client.h"
#include "wsdl.h"

namespace soap {

// The real SOAP client: the WSDL fetched and the envelopes exchanged over HTTP(S) with
// libcurl, both read and written with the XML layer. "ServerHTTPRequest" is recorded only: it
// chose the fetcher of the WSDL on other platforms, and this client has one.
class HttpSoapClient : public SoapClient {
 public:
  void ClientProperty(const std::string& pName, const Value& pValue) override;
  void SetExchangeLimits(int64_t pTimeoutMs, std::shared_ptr<const CancelFlag> pCancel) override;
  void mssoapinit(const std::string& pWsdlUrl, const std::string& pServiceName = "",
                  const std::string& pPortName = "") override;
  void ConnectorProperty(const std::string& pName, const Value& pValue) override;
  std::string Call(const std::string& pOperation, const std::vector<Value>& pArguments) override;

  bool serverHttpRequest() const { return serverHttpRequest_; }

 private:
  std::string Exchange(const WsdlOperation& operation, const std::vector<Value>& arguments) const;

  bool serverHttpRequest_ = false;
  bool useSsl_ = false;
  HttpSettings settings_;
  std::optional<WsdlPort> port_;
};

std::unique_ptr<SoapClient> MakeHttpSoapClient();

}  // namespace soap
