#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "com/com_error.h"

namespace com {
class ComError;
}

namespace soap {

// The number every failure of the SOAP client raises (the platform's "unspecified error"): a
// WSDL that cannot be read or used, and every broken exchange. The description tells which.
constexpr int32_t kSoapClientError = int32_t(0x80004005u);

[[noreturn]] void RaiseSoapError(const std::string& description);

// What went wrong with a call's exchange or its answer, told apart so that a caller can say it
// in its user's words. `detail` is plain text (no markup, no entities): the text of an answer's
// body, a Fault's reason, the transport's reason, the limit or time-out, or a value.
struct AnswerFailure {
  enum class Kind {
    HttpStatus,   // the server answered with `status` other than 200
    EmptyAnswer,  // status 200 and no body at all
    NoEnvelope,   // a body that is cut short or no SOAP envelope
    NoResult,     // an envelope without the result element
    Fault,        // a SOAP Fault, its code in `code` ("" when it has none)
    TimedOut,     // no answer within the time-out `detail` names
    Broken,       // the exchange itself failed (no connection, connection dropped)
    TooLarge,     // the answer passed the limit `detail` names
    NotWhole,     // a value that should be a whole number is `detail`
    Cancelled,    // the user gave the exchange up
    HostUnknown,  // the server's name is known to no name service
    Refused,      // nothing took the connection at the address
    Certificate,  // the peer's certificate or its name did not pass the check
    TooCostly,    // the documents of one read would take more memory parsed than the limit `detail` names
  };
  AnswerFailure(Kind pKind, std::string pDetail = {}, long pStatus = 0, std::string pCode = {})
      : kind(pKind), detail(std::move(pDetail)), status(pStatus), code(std::move(pCode)) {}

  Kind kind;
  std::string detail;
  long status;
  std::string code;
};

// The error a failing call raises as every other failure of the client (its number, English
// description and source), carrying what went wrong as well. Passed on unchanged by the
// routines that append their locations; its help context holds the kind, so that a copy kept
// as a plain error still tells it.
class AnswerFault : public com::ComError {
 public:
  AnswerFault(int32_t number, std::string description, AnswerFailure failure, std::string source = {});
  const AnswerFailure& failure() const { return failure_; }

 private:
  AnswerFailure failure_;
};

// Raises an AnswerFault with the client's number.
[[noreturn]] void RaiseAnswerFault(const std::string& description, AnswerFailure failure);

// What went wrong in the call an error of the client tells of, also in a copy of the error kept
// as a plain one; none for any other error.
std::optional<AnswerFailure::Kind> FailureOf(const com::ComError& error);

}  // namespace soap
