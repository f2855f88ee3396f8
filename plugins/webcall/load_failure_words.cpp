#include "load_failure_words.h"

#include "kit/ScriptText.h"

namespace VireoWebCall {

const std::vector<FailureWords>& LoadFailureWords() {
  using enum WsdlFailureKind;
  static const std::vector<FailureWords> words = {
      {NoAddress, "msgReasonNoAddress", "No address was typed"},
      {NotHttp, "msgReasonNotHttp", "Not an http or https address: %1"},
      {TooManyRedirects, "msgReasonRedirects", "More than five redirects from %1"},
      {InsecureRedirect, "msgReasonHttpsRedirect", "Refused a redirect from https to %1"},
      {HttpStatus, "msgReasonStatus", "The server at %1 answered with HTTP status %2"},
      {HostUnknown, "msgReasonHostUnknown", "The exchange with %1 failed: the server's name is unknown"},
      {Refused, "msgReasonRefused", "The exchange with %1 failed: no server took the connection"},
      {Certificate, "msgReasonCertificate",
       "The exchange with %1 failed: the server's certificate could not be verified"},
      {Broken, "msgReasonBroken", "The exchange with %1 failed"},
      {TimedOut, "msgReasonTimedOut", "Reading the description at %1 timed out"},
      {TooLarge, "msgReasonTooLarge",
       "The description at %1 is larger than the answer limit (the setting \"MaxAnswerSize\")"},
      {TooCostly, "msgReasonTooCostly",
       "The description at %1 with its imports would take more than the %2 of memory that one read may "
       "take once parsed (the setting \"MaxAnswerSize\")"},
      {Cancelled, "msgReasonCancelled", "Reading the description at %1 was cancelled"},
      {NotXml, "msgReasonNotXml", "The answer of %1 is not well-formed XML (line %2)"},
      {ImportNotXml, "msgReasonImportNotXml",
       "The document at %1, which the WSDL imports, is not well-formed XML"},
      {InsecureImport, "msgReasonHttpImport",
       "The WSDL fetched over https imports a plain http document: %1"},
      {NotWsdl, "msgReasonNotWsdl", "The document is not a WSDL document"},
      {BadImports, "msgReasonImports",
       "The documents the WSDL at %1 imports cannot be read as WSDL or schemas"},
      {NoService, "msgReasonNoService", "The document names no wsdl:service"},
      {NoSoapPort, "msgReasonNoSoapPort", "The service \"%1\" has no SOAP port"},
      {Unreadable, "msgReasonUnreadable", "The description at %1 cannot be read"},
  };
  return words;
}

std::string LoadFailureText(const WsdlFailure& pFailure,
                            const std::map<WsdlFailureKind, std::string>& pTexts) {
  auto text = pTexts.find(pFailure.kind);
  if (text == pTexts.end()) text = pTexts.find(WsdlFailureKind::Unreadable);
  if (text == pTexts.end()) return pFailure.subject;
  return kit::ScriptText::Fill(text->second, {{"%1", pFailure.subject}, {"%2", pFailure.detail}});
}

}  // namespace VireoWebCall
