#pragma once

#include <memory>
#include <string>

#include "com/dispatch.h"
#include "soap/soap_client.h"

// The proxies' shared routines: components created by name with a clearer failure text, the
// name of the account that runs the program, and a SOAP client made ready for one service.
namespace modFnc {

// A new object of the component `pClassName` ("Library.Class") on this machine. Components on
// another machine are not reached: a non-empty `pServerName` raises 429 naming it. Every
// failure carries CRLF " Class : " and the class name in its description.
std::unique_ptr<com::Dispatch> CreateObject(const std::string& pClassName, const std::string& pServerName);

// The name of the account that runs the program, from the account database; "" when it cannot
// be read or does not fit the 100-character buffer the callers expect (99 characters and the
// terminating NUL). Never raises.
std::string GetWindowsUserName();

// What a 100-character buffer holds of `pName`: the name itself when at most 99 characters
// long, else "" (a name that does not fit leaves the buffer as it was). Null gives "".
std::string UserNameInBuffer(const char* pName);

// A SOAP client bound to the service `pServiceName`, port `pClass` + "SoapPort", of the WSDL at
// `pWsdlUrl`, with the connector set for time-out, SSL and HTTP proxy. A time-out of 0 or less
// means 300000 ms; empty proxy texts are not set. A failure names the WSDL URL, the service and
// the port in its description (never the proxy password, nor a password written into the URL).
// The time-out bounds the WSDL fetch too; `pCancel`, when given, ends the fetch and every call
// of the client as soon as another thread sets it.
std::unique_ptr<soap::SoapClient> SOAPObjectGetOne(
    const std::string& pWsdlUrl, const std::string& pServiceName, const std::string& pClass, bool pUseProxy,
    bool pUseSSL, const std::string& pProxyServer, const std::string& pProxyPort,
    const std::string& pProxyUser, const std::string& pProxyPassword, double pTimeOut,
    std::shared_ptr<const soap::CancelFlag> pCancel = {});

}  // namespace modFnc
