#include "answer_check.h"

#include <optional>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "com/convert.h"
#include "dialog_settings.h"
#include "soap/http_transport.h"
#include "xml/xml.h"

namespace repo {
namespace {

constexpr const char* kSection = "RepositoryAnswers";
// How much of a value a sentence shows.
constexpr size_t kReadableLength = 80;

// The English form of each text, used without a language file. The two frames take the call
// (%1), the server (%2) and the reason (%3); the reasons take what they name.
struct EnglishText {
  const char* key;
  const char* text;
};
constexpr EnglishText kEnglish[] = {
    {"msgUnreadableAnswer", "The answer of the server %2 to %1 cannot be read: %3"},
    {"msgFailedCall", "The call %1 to the server %2 failed: %3"},
    {"msgNoValue", "it holds no value."},
    {"msgMissingValue", "it has no %1."},
    {"msgEmptyField", "%1 holds no value."},
    {"msgNotWhole", "%1 holds \"%2\", which is not a whole number."},
    {"msgOutOfRange", "%1 holds \"%2\", a number too large to be read."},
    {"msgNotNumber", "%1 holds \"%2\", which is not a number."},
    {"msgValueNotWhole", "it holds \"%1\", which is not a whole number."},
    {"msgValueOutOfRange", "it holds \"%1\", a number too large to be read."},
    {"msgNotXml", "it is cut short or is no well-formed XML (line %1, column %2): \"%3\"."},
    {"msgHttpStatus", "the server answered with the HTTP status %1: \"%2\"."},
    {"msgHttpStatusBare", "the server answered with the HTTP status %1 and no text."},
    {"msgEmptyAnswer", "the server sent an empty answer."},
    {"msgNoEnvelope", "it is cut short or is no SOAP envelope: \"%1\"."},
    {"msgNoResult", "it holds no result."},
    {"msgFault", "the server answered with a SOAP fault: \"%1\"."},
    {"msgFaultCode", "the server answered with the SOAP fault %1: \"%2\"."},
    {"msgTimedOut", "no answer came within the time-out of %1."},
    {"msgBroken", "the exchange with the server broke off (%1)."},
    {"msgTooLarge", "the answer is larger than the limit of %1."},
};

// `pTemplate` with each "%<digit>" replaced by its value, in one pass, so that a value holding
// "%2" stays as it is.
std::string Fill(const std::string& pTemplate, const std::vector<std::string>& pValues) {
  std::string text;
  for (size_t i = 0; i < pTemplate.size(); ++i) {
    const char next = i + 1 < pTemplate.size() ? pTemplate[i + 1] : '\0';
    if (pTemplate[i] == '%' && next >= '1' && next <= '9' && size_t(next - '1') < pValues.size()) {
      text += pValues[size_t(next - '1')];
      ++i;
    } else {
      text += pTemplate[i];
    }
  }
  return text;
}

// The text of `pKey` in the interface language, its places filled; the English form without it.
std::string Said(const char* pKey, const std::vector<std::string>& pValues = {}) {
  std::string text;
  for (const EnglishText& english : kEnglish)
    if (std::string_view(english.key) == pKey) text = english.text;
  try {
    if (const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(kSection);
        texts && texts->Has(pKey))
      text = texts->Text(pKey);
  } catch (const std::exception&) {
    // Without the settings the text stays English.
  }
  return Fill(text, pValues);
}

// A value as a sentence shows it: its blanks joined, cut to a readable length, never inside a
// character.
std::string Readable(const std::string& pValue) {
  std::string text;
  for (const char c : pValue) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!blank)
      text += c;
    else if (!text.empty() && text.back() != ' ')
      text += ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.size() <= kReadableLength) return text;
  size_t cut = kReadableLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "\xE2\x80\xA6";
}

}  // namespace

AnswerCheck::AnswerCheck(std::string pCall, const std::string& pServer)
    : call_(std::move(pCall)), server_(soap::UrlForMessages(pServer)) {}

void AnswerCheck::Refuse(int32_t pNumber, const char* pFrame, const std::string& pReason,
                         const std::string& pSource) const {
  com::ComError refusal(pNumber, Said(pFrame, {call_, server_, pReason}), pSource);
  refusal.setWorded();
  throw refusal;
}

void AnswerCheck::Document(const std::string& pAnswer) const {
  if (pAnswer.find_first_not_of(" \t\r\n") == std::string::npos) Missing({});
  xml::Document document;
  if (document.loadXML(pAnswer)) return;
  const xml::ParseError& error = document.parseError();
  Refuse(error.errorCode != 0 ? error.errorCode : com::kInvalidProcedureCall, "msgUnreadableAnswer",
         Said("msgNotXml", {std::to_string(error.line), std::to_string(error.linepos), Readable(pAnswer)}));
}

int32_t AnswerCheck::Whole(std::string_view pField, const std::string& pText) const {
  try {
    return com::ToLong(pText);
  } catch (const com::ComError& e) {
    const std::string field(pField);
    const bool large = e.number() == com::kOverflow;
    std::string reason;
    if (com::Trim(pText).empty())
      reason = field.empty() ? Said("msgNoValue") : Said("msgEmptyField", {field});
    else if (field.empty())
      reason = Said(large ? "msgValueOutOfRange" : "msgValueNotWhole", {Readable(pText)});
    else
      reason = Said(large ? "msgOutOfRange" : "msgNotWhole", {field, Readable(pText)});
    Refuse(e.number(), "msgUnreadableAnswer", reason);
  }
}

void AnswerCheck::Number(std::string_view pField, const std::string& pText) const {
  if (com::Trim(pText).empty()) return;
  try {
    com::ToDouble(pText);
  } catch (const com::ComError& e) {
    Refuse(e.number(), "msgUnreadableAnswer", Said("msgNotNumber", {std::string(pField), Readable(pText)}));
  }
}

void AnswerCheck::Missing(std::string_view pField) const {
  Refuse(com::kObjectNotSet, "msgUnreadableAnswer",
         pField.empty() ? Said("msgNoValue") : Said("msgMissingValue", {std::string(pField)}));
}

std::string AnswerCheck::Reason(const soap::AnswerFailure& pFailure, int32_t pNumber,
                                const char*& pFrame) const {
  using Kind = soap::AnswerFailure::Kind;
  const std::string detail = Readable(pFailure.detail);
  pFrame = "msgFailedCall";
  switch (pFailure.kind) {
    case Kind::HttpStatus:
      return detail.empty() ? Said("msgHttpStatusBare", {std::to_string(pFailure.status)})
                            : Said("msgHttpStatus", {std::to_string(pFailure.status), detail});
    case Kind::EmptyAnswer:
      return Said("msgEmptyAnswer");
    case Kind::Fault:
      return pFailure.code.empty() ? Said("msgFault", {detail})
                                   : Said("msgFaultCode", {pFailure.code, detail});
    case Kind::TimedOut:
      return Said("msgTimedOut", {detail});
    case Kind::Broken:
    case Kind::Cancelled:
    case Kind::HostUnknown:
    case Kind::Refused:
    case Kind::Certificate:
      return Said("msgBroken", {detail});
    case Kind::TooLarge:
    case Kind::TooCostly:
      return Said("msgTooLarge", {detail});
    case Kind::NoEnvelope:
      pFrame = "msgUnreadableAnswer";
      return Said("msgNoEnvelope", {detail});
    case Kind::NoResult:
      pFrame = "msgUnreadableAnswer";
      return Said("msgNoResult");
    case Kind::NotWhole:
      break;
  }
  pFrame = "msgUnreadableAnswer";
  if (detail.empty()) return Said("msgNoValue");
  return Said(pNumber == com::kOverflow ? "msgValueOutOfRange" : "msgValueNotWhole", {detail});
}

void AnswerCheck::Failed(const soap::AnswerFault& pFault) const {
  const char* frame = "msgFailedCall";
  const std::string reason = Reason(pFault.failure(), pFault.number(), frame);
  Refuse(pFault.number(), frame, reason, pFault.source());
}

}  // namespace repo
