// The SOAP layer's readers of outside input: any text read as a WSDL description and as a SOAP
// answer. A description that reads gives ports whose every callable operation writes a request
// envelope, in SOAP 1.1 and 1.2, that loads again as an envelope; an answer read
// either way agrees with itself, and a Fault always carries a code or a reason text field.

#include <string>

#include "com/com_error.h"
#include "fuzz_support.h"
#include "soap/envelope.h"
#include "soap/wsdl.h"
#include "xml/xml.h"

namespace {

void CheckEnvelopes(const soap::WsdlDescription& description) {
  int written = 0;
  for (const soap::WsdlService& service : description.services)
    for (const soap::WsdlPort& port : service.ports)
      for (const auto& [name, operation] : port.operations) {
        if (!operation.unusable.empty() || ++written > 16) continue;
        fuzz::Require(operation.parameters.size() == operation.inputs.size(),
                      "an operation's parameters and inputs differ");
        const std::vector<soap::Value> arguments(operation.parameters.size(), std::string("v"));
        for (soap::SoapVersion version : {soap::SoapVersion::Soap11, soap::SoapVersion::Soap12}) {
          std::string envelope;
          try {
            envelope = soap::BuildEnvelope(operation, arguments, version);
          } catch (const com::ComError&) {
            // A name from the document that is no XML name cannot be written.
            continue;
          }
          const soap::Answer read = soap::ReadAnswer(envelope);
          fuzz::Require(read.isXml && read.isEnvelope, "a request envelope does not read as an envelope");
        }
      }
}

void CheckAnswer(const std::string& text) {
  const soap::Answer plain = soap::ReadAnswer(text, false);
  const soap::Answer markup = soap::ReadAnswer(text, true);
  fuzz::Require(plain.isXml == markup.isXml && plain.isEnvelope == markup.isEnvelope &&
                    plain.isFault == markup.isFault && plain.hasResult == markup.hasResult,
                "an answer reads differently as text and as markup");
  fuzz::Require(!plain.isFault || plain.isEnvelope, "a Fault was read outside an envelope");
  fuzz::Require(plain.isXml || (!plain.isEnvelope && !plain.hasResult), "a text that is no XML has a result");
  if (plain.isFault) fuzz::Require(!soap::FaultText(plain).empty(), "a Fault has no text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  CheckAnswer(text);
  xml::Document document;
  if (!document.loadXML(text)) return 0;
  try {
    CheckEnvelopes(soap::ReadDescription(document));
  } catch (const com::ComError&) {
    // A document that is no WSDL is refused with a reason.
  }
  return 0;
}
