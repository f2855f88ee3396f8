#include "soap_error.h"

#include "com/com_error.h"

namespace soap {

void RaiseSoapError(const std::string& description, SoapFailure kind) {
  throw com::ComError(kSoapClientError, description, {}, {}, static_cast<int32_t>(kind));
}

SoapFailure FailureOf(const com::ComError& error) {
  if (error.number() != kSoapClientError) return SoapFailure::Other;
  const int32_t kind = error.helpContext();
  return kind > 0 && kind <= static_cast<int32_t>(SoapFailure::Broken) ? static_cast<SoapFailure>(kind)
                                                                       : SoapFailure::Other;
}

}  // namespace soap
