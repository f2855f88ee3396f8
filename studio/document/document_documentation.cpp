// The document's side of the documentation panel's twin events: a refined activity and the net
// it opens keep one documentation, so what the panel writes into one is copied into the other.

#include <cstdint>
#include <string>

#include "cDocument.h"
#include "com/location.h"
#include "net/cNet.h"
#include "xml/keyed.h"

namespace {

// Puts a copy of the `Languages` of `pSource` in place of the `Languages` of `pTarget`; nothing
// when the source has none. A target without one gets it.
void CopyLanguages(const xml::Node& pTarget, const xml::Node& pSource) {
  const xml::Node languages = pSource ? pSource.selectSingleNode("Languages") : xml::Node();
  if (!pTarget || !languages) return;
  const xml::Node copy = pTarget.ownerDocument().importNode(languages, true);
  if (const xml::Node old = pTarget.selectSingleNode("Languages")) {
    pTarget.replaceChild(copy, old);
  } else {
    pTarget.appendChild(copy);
  }
}

}  // namespace

void cDocument::ofrmDocument_ChangeDocToSubNet(int32_t pNetId, const xml::Node& pDocumentation) {
  com::WithLocation(" cDocument.ofrmDocument_ChangeDocToSubNet() ", [&] {
    if (!nets_) return;
    const xml::Node net = xml::FindKeyed(nets_, "Net", "NetId", std::to_string(pNetId));
    if (net) CopyLanguages(cNet().GetDocumentation(net), pDocumentation);
  });
}

void cDocument::ofrmDocument_ChangeDocToEntity(int32_t pNetId, const xml::Node& pDocumentation) {
  com::WithLocation(" cDocument.ofrmDocument_ChangeDocToEntity() ", [&] {
    if (!nets_) return;
    for (const xml::Node& net : xml::ChildElements(nets_, "Net")) {
      const xml::Node entities = net.selectSingleNode("Entities");
      const xml::Node entity =
          entities ? xml::FindKeyed(entities, "Entity", "SubNetId", std::to_string(pNetId)) : xml::Node();
      if (entity) return CopyLanguages(entity.selectSingleNode("Documentation"), pDocumentation);
    }
  });
}
