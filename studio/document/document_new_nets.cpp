/*
 * Builds a new net from the pattern files and adds it to a document's XML. AddNet takes the next
 * id and makes one language entry from the title, which serves the net's title and, for a top net,
 * the process description too. The net gets its parent and title before it is appended to the
 * document's nets, and its id is recorded after that.
 */
#include <string>

#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cPatternEngine.h"
#include "com/com_error.h"
#include "com/location.h"
#include "graph_lookup.h"
#include "model_ids.h"
#include "net/cNet.h"
#include "net_title.h"
#include "node_wrapper.h"

namespace {

constexpr const char* kProcessDescriptionLanguages =
    "/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Description/Languages";

void AppendCData(const xml::Node& pElement, const std::string& pText) {
  // CDATA lets a title such as "A & B" stand in the XML without escaping.
  model::Need(pElement).appendChild(pElement.ownerDocument().createCDATASection(pText));
}

}  // namespace

xml::Node cDocument::MakeFirstLanguagesNodeForNets(const xml::Document& pDocument,
                                                   const std::string& pDescription,
                                                   const std::string& pLanguageId) const {
  return com::WithLocation(" cDocument.MakeFirstLanguagesNodeForNets() ", [&] {
    const xml::Node entry = cPatternEngine().GetPattern("DocLanguage");
    std::string id = pLanguageId;
    // An empty id, as AddNet passes, falls back to the document's default language, then to the
    // customized default when the document gives none.
    if (id.empty()) id = DefaultLanguageOf(pDocument).value_or(std::string());
    if (id.empty()) id = cCustomize().GetDocDefaultLanguage();
    AppendCData(entry.selectSingleNode("LanguageId"), id);
    AppendCData(entry.selectSingleNode("Description"), pDescription);
    model::Need(entry.selectSingleNode("Default")).setText("1");
    return entry.cloneNode(true);
  });
}

void cDocument::AddNet(xml::Document& pDocument, int32_t pParentNetId, const std::string& pTitle,
                       int32_t& pNewNetId) {
  com::WithLocation(" cDocument.AddNet() ", [&] {
    const int32_t netId = VireoStudio::ModelIds::NextNetId(pDocument);
    const std::string netPatterns = PatternPath("NetPatternPath", &pDocument);
    const std::string entityPatterns = PatternPath("EntitiesPatternPath", &pDocument);
    const xml::Node entry = MakeFirstLanguagesNodeForNets(pDocument, pTitle, "");
    // Parent 0 marks a top net, whose title also becomes the process description; a net under
    // parent 3 leaves that description alone.
    if (pParentNetId == 0)
      VireoStudio::ReplaceLanguages(pDocument.selectSingleNode(kProcessDescriptionLanguages), entry);

    const cNet netObject;
    const xml::Node net = netObject.Create(netPatterns, netId);
    netObject.SetParentNetId(net, pParentNetId);
    const xml::Node languages = model::Need(pDocument.selectSingleNode("/BPDefinition/Languages"));
    VireoStudio::AddNetTitle(netObject, net, entityPatterns, languages, entry);

    const xml::Node nets = VireoStudio::Graph::NetsOf(pDocument);
    nets.appendChild(net);
    VireoStudio::ModelIds::SetLastNetId(pDocument, netId);
    pNewNetId = netId;
    // Compared by address: nets_ follows only this object's own dom_, so adding to another
    // document leaves it as it was.
    if (&pDocument == &dom_) nets_ = nets;
  });
}
