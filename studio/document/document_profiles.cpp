// The document's side of the trees panel's profiles tree: the profiles the panel shows, its
// rewritten profiles and menu-item descriptions taken into the file, the pick of an activity on
// the diagram, and the questions the main window's profile tool asks through the document.
#include <memory>
#include <string>

#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/location.h"
#include "document_languages.h"
#include "document_window.h"
#include "menu_tree.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace {

// A menu item's `Language` entry in `pDocument`: the id and the text, each as CDATA, and the
// default mark.
xml::Node NewItemLanguage(xml::Document pDocument, const std::string& pLanguageId, const std::string& pText,
                          bool pDefault) {
  const xml::Node entry = pDocument.createElement("Language");
  xml::WriteValue(entry.appendChild(pDocument.createElement("LanguageId")), pLanguageId);
  xml::WriteValue(entry.appendChild(pDocument.createElement("Description")), pText);
  entry.appendChild(pDocument.createElement("Default")).setText(pDefault ? "1" : "0");
  return entry;
}

bool HasDefaultMark(const xml::Node& pEntry) {
  return pEntry && pEntry.selectSingleNode("Default") && model::MarkedAsDefault(pEntry);
}

// Whether the entry replacing `pOld` (null: a new entry) of `pLanguages` is the block's default:
// an entry keeps its own mark, so a block never gets a second default; a new entry, or one
// without a mark, is the default only when no other entry is.
bool StaysDefault(const xml::Node& pLanguages, const xml::Node& pOld) {
  if (pOld && pOld.selectSingleNode("Default")) return model::MarkedAsDefault(pOld);
  for (const xml::Node& entry : xml::ChildElements(pLanguages, "Language"))
    if (!(entry == pOld) && HasDefaultMark(entry)) return false;
  return true;
}

// Writes `pText` as the description in `pLanguageId` of the menu item `pKey`, at any depth of
// the profile's menu: its entry of that language is replaced, or one is appended. A missing item
// or description block raises 91.
void StoreItemDescription(const xml::Node& pProfile, const std::string& pKey, const std::string& pLanguageId,
                          const std::string& pText) {
  const xml::Node item = model::Need(model::MenuItemByKey(pProfile, pKey));
  const xml::Node languages = model::Need(item.selectSingleNode("Description/Languages"));
  const xml::Node old = xml::FindKeyed(languages, "Language", "LanguageId", pLanguageId);
  const xml::Node entry =
      NewItemLanguage(languages.ownerDocument(), pLanguageId, pText, StaysDefault(languages, old));
  if (old)
    languages.replaceChild(entry, old);
  else
    languages.appendChild(entry);
}

}  // namespace

std::shared_ptr<cProfiles> cDocument::GetProfilesFromTree() const {
  return com::WithLocation(" cDocument.GetProfilesFromTree() ",
                           [&] { return Window().GetProfilesFromTree(); });
}

void cDocument::AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                                        int32_t pActivityId, const std::string& pEntityType) {
  com::WithLocation(" cDocument.AddRootItemFromActivity() ", [&] {
    Window().AddRootItemFromActivity(pDescription, pProfileId, pActivityId, pEntityType);
  });
}

bool cDocument::VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId) {
  return com::WithLocation(" cDocument.VerificarExisteProfile() ", [&] {
    return Window().VerificarExisteProfile(pDescription, pProfileId, GetDocumentAsXML());
  });
}

void cDocument::ofrmDocument_ClickProfile(xml::Node& pDocumentation, xml::Node& pExtended,
                                          const std::string& pTitle) {
  com::WithLocation(" cDocument.ofrmDocument_ClickProfile() ",
                    [&] { LoadDocumentationOutsideNets(pDocumentation, pExtended, pTitle); });
}

xml::Node cDocument::PutLastInProcess(const xml::Node& pElement) {
  const xml::Node process = model::Need(process_).GetBPXml();
  if (const xml::Node old = process.selectSingleNode(pElement.nodeName())) process.removeChild(old);
  return process.appendChild(pElement);
}

// A document without `Profiles` gets the panel's, so that no edit of the panel is lost.
void cDocument::ofrmDocument_ActualizarPerfiles(const xml::Node& pProfiles) {
  com::WithLocation(" cDocument.ofrmDocument_ActualizarPerfiles() ", [&] {
    if (!pProfiles || pProfiles.nodeName() != "Profiles") com::Raise(com::kObjectNotSet);
    const xml::Node placed = PutLastInProcess(pProfiles);
    const std::shared_ptr<cProfiles> own = model::Need(process_).GetProfiles();
    model::Need(own).SetProfilesXML(placed);
    if (const std::shared_ptr<cProfiles> panel = Window().GetProfilesFromTree(); panel && panel != own)
      panel->SetProfilesXML(placed);
  });
}

void cDocument::ofrmDocument_AssignActivity() {
  com::WithLocation(" cDocument.ofrmDocument_AssignActivity() ", [&] {
    AssigningActivity = true;
    Window().SetDiagramPointer(VireoStudio::DiagramPointer::Catch);
  });
}

// Profile, item and language are matched as literal values. With one live model the panel's
// profile is the document's own element, which then gets the entry once.
void cDocument::ofrmDocument_GrabarDescripcionActividadenTrees(const std::string& pProfileId,
                                                               const std::string& pKey,
                                                               const std::string& pLanguageId,
                                                               const std::string& pText) {
  com::WithLocation(" cDocument.ofrmDocument_GrabarDescripcionActividadenTrees() ", [&] {
    const xml::Node profiles = model::Need(model::Need(process_).GetBPXml().selectSingleNode("Profiles"));
    const xml::Node profile = model::Need(xml::FindKeyed(profiles, "Profile", "PrfId", pProfileId));
    StoreItemDescription(profile, pKey, pLanguageId, pText);
    const std::shared_ptr<cProfiles> panel = Window().GetProfilesFromTree();
    if (!panel) return;
    const xml::Node shown = model::Need(panel->GetProfile(pProfileId)).GetXMLNode();
    if (!(shown == profile)) StoreItemDescription(shown, pKey, pLanguageId, pText);
  });
}
