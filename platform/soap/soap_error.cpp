#include "soap_error.h"

#include "com/com_error.h"

namespace soap {

void RaiseSoapError(const std::string& description) { throw com::ComError(kSoapClientError, description); }

}  // namespace soap
