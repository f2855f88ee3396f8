#pragma once

#include <map>
#include <string>
#include <vector>

#include "wsdl_download.h"

// The words of the reasons the web-service wizards tell for an address that gives no service:
// one language text for each kind, in which "%1" stands for the failure's subject and "%2" for
// its detail.
namespace VireoWebCall {

struct FailureWords {
  WsdlFailureKind kind;
  // The key of the text in the wizard's section of the language file.
  const char* key;
  // What the wizard says when no language file gives the text.
  const char* builtIn;
};

// Every kind but None, each once.
const std::vector<FailureWords>& LoadFailureWords();

// `pFailure` told with the text `pTexts` holds for its kind (a kind it lacks is told as one
// that cannot be read), its subject and detail put in.
std::string LoadFailureText(const WsdlFailure& pFailure,
                            const std::map<WsdlFailureKind, std::string>& pTexts);

}  // namespace VireoWebCall
