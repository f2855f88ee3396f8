// The document's side of the trees panel's attributes page: an attribute's documentation shown
// in the documentation panel, and the panel's rewritten attributes taken into the file.

#include "cBusinessProcess.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/location.h"

namespace {

// The ids the documentation panel is given for an element that belongs to no net.
constexpr int32_t kNoNet = -1;

}  // namespace

void cDocument::LoadDocumentationOutsideNets(xml::Node& pDocumentation, xml::Node& pExtended,
                                             const std::string& pTitle) {
  int32_t netId = kNoNet;
  int32_t subNetId = kNoNet;
  LoadDocumentationToForm(pDocumentation, pTitle, netId, subNetId, pExtended);
}

void cDocument::ofrmDocument_ClickAttribute(xml::Node& pDocumentation, xml::Node& pExtended,
                                            const std::string& pTitle) {
  com::WithLocation(" cDocument.ofrmDocument_ClickAttribute() ",
                    [&] { LoadDocumentationOutsideNets(pDocumentation, pExtended, pTitle); });
}

void cDocument::ofrmDocument_ActualizarAtributos(const xml::Node& pAttributes) {
  com::WithLocation(" cDocument.ofrmDocument_ActualizarAtributos() ", [&] {
    if (!process_ || !pAttributes) com::Raise(com::kObjectNotSet);
    const xml::Node process = dom_.selectSingleNode("//BPDefinition/KorvanBPEngine/BusinessProcess");
    const xml::Node old = process ? process.selectSingleNode("Attributes") : xml::Node();
    if (!old) com::Raise(com::kObjectNotSet);
    process.removeChild(old);
    const xml::Node placed = process.appendChild(
        pAttributes.ownerDocument().sameAs(dom_) ? pAttributes : dom_.importNode(pAttributes, true));
    process_->GetAttributes()->SetAttributesXML(placed);
  });
}
