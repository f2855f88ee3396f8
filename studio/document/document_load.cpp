// Loading a process document: parsing, the checks that refuse it, the repair of its pattern
// paths, and taking it over with its window.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "General.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_refused.h"
#include "document_upgrade.h"
#include "document_window.h"
#include "fs/files.h"
#include "graph_lookup.h"
#include "graphviz_layout.h"
#include "model_ids.h"
#include "net/cNet.h"
#include "open_limit.h"
#include "pattern_paths.h"
#include "template_limits.h"
#include "ui/ui_services.h"
#include "xml/keyed.h"
#include "xml/parse_reason.h"

namespace {

constexpr const char* kPropertiesPath = "/BPDefinition/Properties";
constexpr const char* kNetsPath = "/BPDefinition/KorvanBPGraph/Nets";
constexpr const char* kProcessPath = "/BPDefinition/KorvanBPEngine/BusinessProcess";
// The documentation languages: the window and its panels cannot be filled without them.
constexpr const char* kLanguagesPath = "/BPDefinition/Languages";
// The version mark of the current layout, and what a document without one is taken to be.
constexpr const char* kCurrentVersion = "2001.104";

// The three pattern folders a document names, and where a repair puts each below the templates.
struct PatternFolder {
  const char* element;
  const char* repaired;
};
constexpr PatternFolder kPatternPaths[] = {
    {"EntitiesPatternPath", "/Entities/Petri"},
    {"NetPatternPath", "/Net"},
    {"BehaviorPatternPath", "/Behavior"},
};

// The number of a version text: trimmed, without its full stops, read by its leading digits
// (0 when there are none). Texts of more digits than a number holds count as the largest.
int64_t VersionNumber(const std::string& pVersion) {
  std::string digits;
  for (char c : com::Trim(pVersion)) {
    if (c == '.') continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    digits += c;
  }
  if (digits.empty()) return 0;
  if (digits.size() > 18) return INT64_MAX;
  return std::strtoll(digits.c_str(), nullptr, 10);
}

// The element of that name below `pParent`, made when it is missing.
xml::Node ChildMade(const xml::Node& pParent, const std::string& pName) {
  xml::Node child = pParent.selectSingleNode(pName);
  if (child) return child;
  return pParent.appendChild(pParent.ownerDocument().createElement(pName));
}

}  // namespace

bool cDocument::DocLoad(int32_t /*pDocId*/, const std::string& pDocFileName, const std::string& pDomDef) {
  return com::WithLocation(" cDocument.DocLoad() ", [&] {
    CantidadUndoPermitida = cCustomize().GetCantidadUndo();
    ChangeLanguage(false);
    const bool fromFile = com::Trim(pDomDef).empty();
    if (fromFile) RefuseTooLarge(pDocFileName);
    xml::Document dom;
    if (!(fromFile ? dom.load(pDocFileName) : dom.loadXML(pDomDef)))
      RaiseCannotOpen(pDocFileName, dom.parseError());
    const xml::Node document = dom.asNode();
    const std::string fileNamePath = std::string(kPropertiesPath) + "/FileName";
    const xml::Node fileName = Required(document.selectSingleNode(fileNamePath), fileNamePath, pDocFileName);
    RefuseDamagedNets(Required(document.selectSingleNode(kNetsPath), kNetsPath, pDocFileName), pDocFileName);
    RefuseSharedModelIds(Required(document.selectSingleNode(kProcessPath), kProcessPath, pDocFileName),
                         pDocFileName);
    Required(document.selectSingleNode(kLanguagesPath), kLanguagesPath, pDocFileName);
    RefuseUndrawableNets(document.selectSingleNode(kNetsPath), pDocFileName);
    if (fromFile) xml::WriteValue(fileName, pDocFileName);
    if (!AcceptLayout(dom, pDocFileName) || !RepairPatternPaths(dom)) return false;
    try {
      TakeLoaded(std::move(dom), fromFile);
    } catch (...) {
      ResetDocument();
      throw;
    }
    return true;
  });
}

// The parser's reason is put into words of the interface language by its kind; a language file
// without that text leaves the parser's own. "%1" in a text stands for the deepest nesting.
void cDocument::RaiseCannotOpen(const std::string& pFile, const xml::ParseError& pError) const {
  const int32_t number = pError.errorCode != 0 ? pError.errorCode : com::kPathFileAccessError;
  std::string reason = VireoStudio::General::LanguageText(
      "Document", "MsgXml" + std::string(xml::ReasonKind(pError)), com::Trim(pError.reason));
  VireoStudio::General::ReplaceEvery(reason, "%1", std::to_string(xml::kMaxNestingDepth));
  if (pError.line > 0) reason += " (" + MsgDocCannotOpenLine + " " + std::to_string(pError.line) + ")";
  RaiseRefused(number, pFile, reason);
}

// Measured before anything is read: a file larger than the setting allows is never parsed.
void cDocument::RefuseTooLarge(const std::string& pFile) const {
  if (const std::optional<prefs::OverOpenLimit> over = prefs::FileOverOpenLimit(pFile))
    RaiseRefused(com::kInvalidProcedureCall, pFile,
                 VireoStudio::OverOpenLimitText(MsgDocOpenTooLarge, *over));
}

xml::Node cDocument::Required(const xml::Node& pNode, const std::string& pPath,
                              const std::string& pFile) const {
  if (!pNode) RaiseRefused(com::kObjectNotSet, pFile, MsgDocMissingElement + " " + pPath);
  return pNode;
}

void cDocument::RaiseRefused(int32_t pNumber, const std::string& pFile, const std::string& pReason) const {
  throw VireoStudio::DocumentRefused(pNumber, "'" + pFile + "' " + MsgDocCannotOpen + ": " + pReason);
}

// A document without a version mark is taken to be of the current layout and completed; an
// older layout is converted when the user agrees; a newer one comes from a later release and is
// refused with a notice. The upgrade works on the parsed copy only, so a failure leaves the file
// and the open documents as they were; it is reported and the load stops.
bool cDocument::AcceptLayout(const xml::Document& pDom, const std::string& pFile) {
  const xml::Node properties = pDom.selectSingleNode(kPropertiesPath);
  xml::Node version = properties.selectSingleNode("Version");
  if (!version) {
    version = ChildMade(properties, "Version");
    xml::WriteValue(version, kCurrentVersion);
  }
  const int64_t number = VersionNumber(version.text());
  const int64_t current = VersionNumber(kCurrentVersion);
  if (number > current) {
    Ui().Inform(Title(), MsgDocUpdateVersionGreater + " " + com::Trim(version.text()));
    return false;
  }
  if (number < current && Ui().Ask(Title(), MsgDocUpdateVersion, ui::Buttons::YesNo) != ui::Answer::Yes)
    return false;
  try {
    if (number < current)
      VireoStudio::ConvertOlderLayout(pDom.asNode());
    else
      VireoStudio::CompleteCurrentLayout(pDom.asNode());
  } catch (const std::exception& e) {
    const com::ComError error = com::ToComError(e);
    std::string extra;
    std::string title = Title();
    VireoStudio::General::ReportError("'" + pFile + "' " + error.description() +
                                          "\rThe document could not be updated. The operation is cancelled.",
                                      error.source(), error, extra, title, true);
    return false;
  }
  return true;
}

// Pattern folders that are missing or lie outside the templates folder are reset below it,
// all three together, when the user agrees.
bool cDocument::RepairPatternPaths(const xml::Document& pDom) {
  const xml::Node properties = pDom.selectSingleNode(kPropertiesPath);
  std::vector<std::string> paths;
  for (const PatternFolder& pattern : kPatternPaths) {
    const xml::Node path = properties.selectSingleNode(pattern.element);
    paths.push_back(path ? path.text() : std::string());
  }
  if (ExistPaths(paths)) return true;
  if (Ui().Ask(Title(), MsgDocUpdatePath, ui::Buttons::YesNo) != ui::Answer::Yes) return false;
  const std::string templates = cCustomize().GetPathTemplates();
  for (const PatternFolder& pattern : kPatternPaths)
    xml::WriteValue(ChildMade(properties, pattern.element), templates + pattern.repaired);
  return true;
}

bool cDocument::ExistPaths(const std::vector<std::string>& pPaths) const {
  const std::string templates = cCustomize().GetPathTemplates();
  for (const std::string& path : pPaths) {
    const std::optional<std::string> folder = VireoStudio::ResolvePatternPath(path, templates);
    if (!folder || !fs::FolderExists(*folder)) return false;
  }
  return true;
}

std::string cDocument::PatternPath(const char* pElement, const xml::Document* pDocument) const {
  const xml::Node path =
      (pDocument ? *pDocument : dom_).selectSingleNode(std::string(kPropertiesPath) + "/" + pElement);
  if (!path) return std::string();
  return VireoStudio::ResolvePatternPath(path.text(), cCustomize().GetPathTemplates())
      .value_or(std::string());
}

void cDocument::TakeLoaded(xml::Document pDom, bool pFromFile) {
  dom_ = std::move(pDom);
  if (pFromFile) hasFile_ = true;
  fileName_ = dom_.selectSingleNode(std::string(kPropertiesPath) + "/FileName").text();
  const xml::Node panels = dom_.selectSingleNode("/BPDefinition/Panels");
  auto shown = [&](const char* pPanel) {
    const xml::Node panel = panels ? xml::FindKeyed(panels, "Panel", "PanelId", pPanel) : xml::Node();
    const xml::Node state = panel ? panel.selectSingleNode("State") : xml::Node();
    return state && std::strtod(com::Trim(state.text()).c_str(), nullptr) == 1.0;
  };
  panelDocumentation_ = shown("frmDocumentation");
  panelTasks_ = shown("frmTasks");
  panelTrees_ = shown("frmTrees");
  nets_ = dom_.selectSingleNode(kNetsPath);
  net_ = VireoStudio::Graph::RootNet(nets_);
  rootNetId_ = currentNetId_ = cNet().GetId(net_);
  NetId = rootNetId_;
  process_ = std::make_shared<cBusinessProcess>();
  process_->SetBPXml(dom_.selectSingleNode(kProcessPath));
  // Counters that lag behind the ids in use are raised before the first edit can take an id.
  VireoStudio::ModelIds::RaiseCounters(dom_, *process_);

  window_ = makeWindow_();
  layoutEngines_ = VireoStudio::MakeLayoutEngines();
  window_->SetCaption(fileName_);
  window_->ShowChanged(changed_);
  window_->ShowDocumentation = panelDocumentation_;
  window_->ShowTasks = panelTasks_;
  window_->ShowTrees = panelTrees_;
  BindWindow();
  window_->ActualizarTipoVertical(ObtenerTipoVertical());
  StartUndoHistory();
  RestartUndo(false);
  FindModelInStep();
  ChangeLanguage(true);
}

void cDocument::BindWindow() {
  VireoStudio::DocumentWindow& window = *window_;
  window.CloseFormEvent.Subscribe([this] { ofrmDocument_CloseForm(); });
  window.ActivateFormEvent.Subscribe([this] { ofrmDocument_ActivateForm(); });
  window.DocumentChangeEvent.Subscribe([this] { ofrmDocument_DocumentChange(); });
  window.ChangeNetEvent.Subscribe([this](int32_t pNetId) { ofrmDocument_ChangeNet(pNetId); });
  window.GoToActivityEvent.Subscribe(
      [this](int32_t pNetId, int32_t pEntityId) { ofrmDocument_GoToActivity(pNetId, pEntityId); });
  window.HideFormEvent.Subscribe([this](const std::string& pPanel) { ofrmDocument_HideForm(pPanel); });
  window.ShowFormEvent.Subscribe([this](const std::string& pPanel) { ofrmDocument_ShowForm(pPanel); });
  window.RecargarPerfilesComboMenuEvent.Subscribe([this] {
    com::WithLocation(" cDocument.ofrmDocument_RecargarPerfilesComboMenu() ",
                      [&] { RecargarPerfilesComboMenuEvent.Raise(*this); });
  });
  window.ActualizarTareasEvent.Subscribe(
      [this](const std::shared_ptr<cTasks>& pTasks) { ofrmDocument_ActualizarTareas(pTasks); });
  window.ClickAttributeEvent.Subscribe(
      [this](xml::Node& pDocumentation, xml::Node& pExtended, std::string pTitle) {
        ofrmDocument_ClickAttribute(pDocumentation, pExtended, pTitle);
      });
  window.ChangeDocToSubNetEvent.Subscribe([this](int32_t pNetId, const xml::Node& pDocumentation) {
    ofrmDocument_ChangeDocToSubNet(pNetId, pDocumentation);
  });
  window.ChangeDocToEntityEvent.Subscribe([this](int32_t pNetId, const xml::Node& pDocumentation) {
    ofrmDocument_ChangeDocToEntity(pNetId, pDocumentation);
  });
  window.ActualizarAtributosEvent.Subscribe(
      [this](xml::Node pAttributes) { ofrmDocument_ActualizarAtributos(pAttributes); });
  window.ClickProfileEvent.Subscribe(
      [this](xml::Node& pDocumentation, xml::Node& pExtended, std::string pTitle) {
        ofrmDocument_ClickProfile(pDocumentation, pExtended, pTitle);
      });
  window.ActualizarPerfilesEvent.Subscribe(
      [this](xml::Node pProfiles) { ofrmDocument_ActualizarPerfiles(pProfiles); });
  window.AssignActivityEvent.Subscribe([this] { ofrmDocument_AssignActivity(); });
  window.GrabarDescripcionActividadenTreesEvent.Subscribe(
      [this](std::string pProfileId, std::string pKey, std::string pLanguageId, std::string pText) {
        ofrmDocument_GrabarDescripcionActividadenTrees(pProfileId, pKey, pLanguageId, pText);
      });
  window.InformarCambioEvent.Subscribe([this](bool pChanged) { ofrmDocument_InformarCambio(pChanged); });
  BindDiagramInput();
  window.Diagram().KeyDownEvent.Subscribe(
      [this](int16_t pKeyCode, int16_t pShift) { Addflow_KeyDown(pKeyCode, pShift); });
  window.Diagram().MouseDownEvent.Subscribe([this](int16_t pButton, int16_t pShift, float pX, float pY) {
    AddFlow_MouseDown(pButton, pShift, pX, pY);
  });
}

void cDocument::ResetDocument() {
  DropUndoHistory();
  window_.reset();
  process_.reset();
  nets_ = xml::Node();
  net_ = xml::Node();
  dom_ = xml::Document();
  rootNetId_ = currentNetId_ = NetId = 0;
  fileName_.clear();
  hasFile_ = changed_ = false;
  toldUndrawable_.clear();
  panelDocumentation_ = panelTasks_ = panelTrees_ = false;
}
