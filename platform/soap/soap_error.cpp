#include "soap_error.h"

#include <utility>

namespace soap {

void RaiseSoapError(const std::string& description) { throw com::ComError(kSoapClientError, description); }

AnswerFault::AnswerFault(int32_t number, std::string description, AnswerFailure failure, std::string source)
    : com::ComError(number, std::move(description), std::move(source)), failure_(std::move(failure)) {}

void RaiseAnswerFault(const std::string& description, AnswerFailure failure) {
  throw AnswerFault(kSoapClientError, description, std::move(failure));
}

}  // namespace soap
