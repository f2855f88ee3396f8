#include "mail_drops.h"

#include <array>
#include <utility>

#include "kit/ScriptText.h"

namespace VireoMailer {

namespace {

constexpr std::array<std::pair<std::string_view, MailField>, 7> kFieldNames{{
    {"txtTo", MailField::To},
    {"txtCC", MailField::CC},
    {"txtBCC", MailField::BCC},
    {"txtSubject", MailField::Subject},
    {"txtFrom", MailField::From},
    {"rtfBody", MailField::Body},
    {"rtfSignature", MailField::Signature},
}};

// Blanks are spaces only, as the fields count them.
std::string_view TrimBlanks(std::string_view pText) {
  const auto first = pText.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = pText.find_last_not_of(' ');
  return pText.substr(first, last - first + 1);
}

std::string_view Separator(MailField pField) {
  return pField == MailField::Body || pField == MailField::Signature ? "" : ";";
}

}  // namespace

std::optional<MailField> MailFieldNamed(std::string_view pControlName) {
  for (const auto& [name, field] : kFieldNames) {
    if (name == pControlName) {
      return field;
    }
  }
  return std::nullopt;
}

std::optional<DropSource> DropSourceNamed(std::string_view pControlName) {
  if (pControlName == "dtAttributes") {
    return DropSource::Attributes;
  }
  if (pControlName == "dtProfiles") {
    return DropSource::Profiles;
  }
  return std::nullopt;
}

bool AcceptsDrop(MailField pField, DropSource pSource) {
  return pSource == DropSource::Attributes || pField == MailField::To || pField == MailField::CC ||
         pField == MailField::BCC;
}

std::string DroppedCall(DropSource pSource, std::string_view pId) {
  const std::string_view function = pSource == DropSource::Attributes ? "RevuVeziz" : "UsersOfProfile";
  return " " + std::string(function) + "(\"" + kit::ScriptText::Literal("the dropped id", TrimBlanks(pId)) +
         "\") ";
}

std::optional<std::string> ComposeDrop(MailField pField, std::string_view pText, DropSource pSource,
                                       std::string_view pId) {
  if (!AcceptsDrop(pField, pSource)) {
    return std::nullopt;
  }
  const std::string call = DroppedCall(pSource, pId);
  const bool blank = TrimBlanks(pText).empty();
  if (pField == MailField::From) {
    return blank ? std::optional<std::string>(call.substr(1)) : std::nullopt;
  }
  if (blank) {
    return call;
  }
  return std::string(pText) + std::string(Separator(pField)) + call;
}

bool SenderKeyPasses(char32_t pCode) {
  constexpr std::u32string_view kPassing = U"\b\t\r-.()\"@_+";
  const bool digit = pCode >= U'0' && pCode <= U'9';
  const bool letter = (pCode >= U'A' && pCode <= U'Z') || (pCode >= U'a' && pCode <= U'z');
  return digit || letter || kPassing.find(pCode) != std::u32string_view::npos;
}

}  // namespace VireoMailer
