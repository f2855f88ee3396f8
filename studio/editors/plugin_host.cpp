/*
 * Runs a form plug-in over an XML exchange document and supplies the pieces around that run. A
 * cDataParser is first filled by StartExchange, can take the id lists built from the process's
 * attributes and profiles, and then goes to RunPlugin, which sends its text to the engine and
 * loads the answer back into the same object. Settings are read anew through cCustomize at each
 * use, and message boxes go through the current user-interface services.
 */
#include "plugin_host.h"

#include <optional>

#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDataParser.h"
#include "com/DispatcherNotifier.h"
#include "com/plugin_loader.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

// The application's repository client, asked afresh at every call.
class ApplicationConnection : public RepositoryConnection {
 public:
  // The pointer is tested before use here and in the getters below, so without an application
  // object the answers are false and empty strings.
  bool IsConnected() const override { return client() && client()->IsConnected(); }
  std::string Url() const override { return client() ? client()->Url() : std::string(); }
  std::string UsrId() const override { return client() ? client()->UsrId() : std::string(); }
  std::string Password() const override { return client() ? client()->Password() : std::string(); }

 private:
  // Points into the application object and owns nothing, so the result is used at once and not
  // stored.
  static const cSinchronize* client() {
    return General::oApplication ? &General::oApplication->GetSynchronize() : nullptr;
  }
};

// An element `listName` holding one `itemName` per id, each one CDATA section with the id.
template <class Ids>
xml::Node MakeIdList(const char* listName, const char* itemName, const Ids& ids) {
  xml::Document owner;
  xml::Node list = owner.createElement(listName);
  // Ids "A1" and "B2" give two item elements in that order; no ids give an empty list element.
  // CDATA lets an id hold "&" or "<" without escaping.
  for (const std::string& id : ids)
    list.appendChild(owner.createElement(itemName)).appendChild(owner.createCDATASection(id));
  return list;
}

}  // namespace

const RepositoryConnection& ProgramConnection() {
  // Built on the first call and kept until the program ends, so callers may hold the reference. It
  // has no state of its own, so a later change of the application object shows through it.
  static const ApplicationConnection connection;
  return connection;
}

void StartExchange(cDataParser& pExchange, int32_t pOperation) {
  const cCustomize settings;
  // Create comes first because the setters below fill in the document it makes. The same path is
  // also stored as the pattern path.
  pExchange.Create(settings.GetPathDataExchange());
  pExchange.SetOperation(pOperation);
  pExchange.SetLanguage(settings.GetCurrentLanguage());
  pExchange.SetPatternPath(settings.GetPathDataExchange());
  pExchange.SetLogErrorPath(General::LogBasePath());
  pExchange.SetFunctionsPath(settings.GetPathFunctions());
  pExchange.SetFunctionsExeName(settings.GetFunctionsExeName());
  pExchange.SetFunctionsAppId(settings.GetFunctionsAppId());
}

xml::Node MakeAttributesList(cAttributes& pAttributes) {
  std::vector<std::string> ids;
  for (const auto& attribute : pAttributes.GetAttributesAsCollection()) ids.push_back(attribute->GetAtrId());
  return MakeIdList("Attributes", "AtrId", ids);
}

xml::Node MakeProfilesList(cProfiles& pProfiles) {
  std::vector<std::string> ids;
  for (const auto& profile : pProfiles.GetProfilesAsCollection()) ids.push_back(profile->GetProfileId());
  return MakeIdList("Profiles", "PrfId", ids);
}

bool RunPlugin(const PluginLaunch& pLaunch, cDataParser& pExchange) {
  std::unique_ptr<cFormEngine> engine = com::CreateFormEngine(pLaunch.ExeName + ".cFormEngine");
  engine->SetPathData(pLaunch.Path);
  // Tests for presence, not content: an empty process type that was given is still passed on.
  if (pLaunch.TipoVertical) engine->SetszTipoVertical(*pLaunch.TipoVertical);
  // Stays null when the settings hold no skin, and LoadForm then gets the null pointer.
  std::shared_ptr<const cSkin> skin;
  if (std::optional<cSkin> current = cCustomize().GetSkin()) skin = std::make_shared<const cSkin>(*current);
  // The deep copy keeps the plug-in's changes away from the caller's element; without languages an
  // empty node is passed.
  xml::Node languages = pLaunch.Languages ? pLaunch.Languages.cloneNode(true) : xml::Node();
  if (!engine->LoadForm(std::make_shared<DispatcherNotifier>(), languages, skin)) {
    InformUser(pLaunch.Caption,
               pLaunch.LaunchErrorText.empty()
                   ? General::GetTextLanguage(pLaunch.TextSection, pLaunch.LaunchErrorKey)
                   : pLaunch.LaunchErrorText,
               true);
    return false;
  }
  engine->SetData(model::Need(pExchange.GetDataExchangeXML()).xml());
  if (pLaunch.FinalActivity) engine->SetActividadFinal();
  engine->ShowForm();
  // Only after ShowForm has returned is the answer fetched, so an error raised earlier leaves the
  // exchange document as it was sent.
  pExchange.SetDataExchangeXMLByString(engine->GetData());
  return true;
}

std::string EditorText(const std::string& pKey) { return General::GetTextLanguage("frmEditActivity", pKey); }

void InformUser(const std::string& pCaption, const std::string& pText, bool pCritical) {
  ui::UiServices* services = General::CurrentServices().ui;
  if (!services)
    throw com::ComError(com::kObjectNotSet, "There are no user-interface services to show a box");
  services->Inform(pCaption, pText, pCritical ? ui::Icon::Critical : ui::Icon::Information);
}

}  // namespace VireoStudio
