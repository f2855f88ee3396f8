#pragma once

#include <cstdint>
#include <string>

namespace soap {

// The number every failure of the SOAP client raises (the platform's "unspecified error"): a
// WSDL that cannot be read or used, and every broken exchange. The description tells which.
constexpr int32_t kSoapClientError = int32_t(0x80004005u);

[[noreturn]] void RaiseSoapError(const std::string& description);

}  // namespace soap
