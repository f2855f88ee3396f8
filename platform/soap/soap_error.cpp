/*
 * Carries a failure's kind twice, in the typed exception and in its base's help context, so
 * FailureOf can fall back on the number when the type is lost.
 */
#include "soap_error.h"

#include <utility>

namespace soap {

namespace {

// Must name the last enumerator, since FailureOf takes any higher kind as none.
constexpr int32_t kLastKind = static_cast<int32_t>(AnswerFailure::Kind::TooCostly);

// The help context that tells the kind: one more than its number, so that 0 tells none.
int32_t KindContext(AnswerFailure::Kind kind) { return static_cast<int32_t>(kind) + 1; }

}  // namespace

void RaiseSoapError(const std::string& description) { throw com::ComError(kSoapClientError, description); }

// The base is initialised first, so the kind is read before failure is moved from.
AnswerFault::AnswerFault(int32_t number, std::string description, AnswerFailure failure, std::string source)
    : com::ComError(number, std::move(description), std::move(source), {}, KindContext(failure.kind)),
      failure_(std::move(failure)) {}

void RaiseAnswerFault(const std::string& description, AnswerFailure failure) {
  throw AnswerFault(kSoapClientError, description, std::move(failure));
}

std::optional<AnswerFailure::Kind> FailureOf(const com::ComError& error) {
  if (const auto* fault = dynamic_cast<const AnswerFault*>(&error)) return fault->failure().kind;
  if (error.number() != kSoapClientError) return std::nullopt;
  // Context 6 gives 5, TimedOut; 0 gives -1, hence none.
  const int32_t kind = error.helpContext() - 1;
  if (kind < 0 || kind > kLastKind) return std::nullopt;
  return static_cast<AnswerFailure::Kind>(kind);
}

}  // namespace soap
