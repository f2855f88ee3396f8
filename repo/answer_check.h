#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "soap/soap_error.h"

namespace repo {

// The one check of what the repository road reads of a server's answer. It knows the call and
// the server the answer came from and refuses what cannot be used: an answer without a value,
// a value that is no well-formed XML, a field that is missing or of the wrong type, a call whose
// exchange failed. The refusal is an error whose description says, in the interface language,
// which call to which server gave what (a value as plain text, cut to a readable length); it
// keeps the number and source the failure had without the check (91, 13, 6, the SOAP client's),
// so that whatever reads numbers reads it as before. The server's address is shown without a
// password it may hold.
class AnswerCheck {
 public:
  AnswerCheck(std::string pCall, const std::string& pServer);

  // Refuses an answer text that a view cannot read: empty, or no well-formed XML.
  void Document(const std::string& pAnswer) const;
  // `pText`, the text of the field `pField` ("" for the answer's own value), as a whole number
  // of 32 bits, read as the views read numbers; refused when it is none.
  int32_t Whole(std::string_view pField, const std::string& pText) const;
  // Refuses `pText` of `pField` when it holds something that is no number (blanks count as 0).
  void Number(std::string_view pField, const std::string& pText) const;
  // Refuses an answer without the element `pField` ("" when the answer holds nothing at all).
  [[noreturn]] void Missing(std::string_view pField) const;
  // Refuses the answer of a call that failed on the way: the exchange, or the value below the
  // views, as `pFault` tells.
  [[noreturn]] void Failed(const soap::AnswerFault& pFault) const;

 private:
  [[noreturn]] void Refuse(int32_t pNumber, const char* pFrame, const std::string& pReason,
                           const std::string& pSource = {}) const;
  // The reason for a failed exchange or for a value below the views.
  std::string Reason(const soap::AnswerFailure& pFailure, int32_t pNumber, const char*& pFrame) const;

  std::string call_;
  std::string server_;
};

}  // namespace repo
