#pragma once

#include <cstdint>
#include <string>

namespace com {
class ComError;
}

namespace soap {

// The number every failure of the SOAP client raises (the platform's "unspecified error"): a
// WSDL that cannot be read or used, and every broken exchange. The description tells which.
constexpr int32_t kSoapClientError = int32_t(0x80004005u);

// What broke an exchange, for a window that tells it in its own words: the error's help
// context holds it. Every other failure of the client is Other.
enum class SoapFailure : int32_t {
  Other = 0,
  Cancelled,
  // The answer, or the answers of one read together, went past the answer limit.
  TooLarge,
  // The exchange, or the read it belongs to, went past its time-out.
  TimedOut,
  // The server's name is known to no name service.
  HostUnknown,
  // Nothing took the connection at the address.
  Refused,
  // The peer's certificate or its name did not pass the check.
  Certificate,
  // Any other break of the exchange.
  Broken,
};

[[noreturn]] void RaiseSoapError(const std::string& description, SoapFailure kind = SoapFailure::Other);

// What broke the exchange an error of the client tells of; Other for any other error.
SoapFailure FailureOf(const com::ComError& error);

}  // namespace soap
