// Patterns: the selected shapes of the net shown, and the links between them, saved as a net of
// their own in a pattern file; and a pattern file's shapes and links added into the net shown.
#include <algorithm>
#include <optional>
#include <string>

#include "General.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "fixed_shapes.h"
#include "fs/files.h"
#include "net/cNet.h"
#include "net_title.h"
#include "pattern_drawing.h"
#include "ui/ui_services.h"

namespace {

constexpr const char* kPatternExtension = ".wft";

// Leaves selected only the shapes a pattern may hold, and of the links only those whose two ends
// are both still selected.
void KeepPatternSelection(diagram::FlowDiagram& pFlow) {
  for (diagram::FlowNode* node : pFlow.SelNodes())
    if (VireoStudio::IsFixedShape(node->Tag())) node->setSelected(false);
  for (diagram::FlowLink* link : pFlow.SelLinks())
    if (!link->Org().Selected() || !link->Dst().Selected()) link->setSelected(false);
}

// The highest id that the keys of the selected shapes and links hold.
int32_t HighestSelectedId(const diagram::FlowDiagram& pFlow) {
  int32_t highest = 0;
  for (const diagram::FlowNode* node : pFlow.SelNodes())
    highest = std::max(highest, VireoStudio::General::GetNumberFromKey(node->Key()));
  for (const diagram::FlowLink* link : pFlow.SelLinks())
    highest = std::max(highest, VireoStudio::General::GetNumberFromKey(link->Key()));
  return highest;
}

// Asks for the pattern file, offering the description as its name in the user's patterns
// folder (without one, the user's documents folder); none when the user cancelled. The name
// always ends with the pattern extension.
std::optional<std::string> ChoosePatternFile(ui::UiServices& pUi, const std::string& pDescription) {
  const cCustomize settings;
  const std::string patterns = settings.GetPatternsPath();
  ui::FileChoice choice;
  choice.folder = com::Trim(patterns).empty() ? prefs::DocumentsFolder() : patterns;
  choice.fileName = VireoStudio::General::OfferedFileName(pDescription, kPatternExtension);
  choice.filters = {{VireoStudio::General::LanguageText("CommonControls", "FilterPatternFiles",
                                                        "KORVAN Pattern Files (*.wft)"),
                     {"*.wft"}}};
  choice.defaultSuffix = "wft";
  std::optional<std::string> name = pUi.ChooseSaveFile(choice);
  if (name) *name = VireoStudio::General::WithExtension(*name, kPatternExtension);
  return name;
}

// Everything a pattern net is made of: the template folders, a copy of the document's languages
// and the title's language entry.
struct PatternParts {
  std::string netPatterns;
  std::string entityPatterns;
  xml::Node languages;
  xml::Node titleEntry;
};

// The pattern net of the selection of `pFlow`: a top net of id 1 with the title at (0, 0), then
// the selected shapes and links with their own ids. The title takes the id after the highest of
// those, so that no two elements of the pattern share an id.
xml::Node MakePatternNet(const PatternParts& pParts, diagram::FlowDiagram& pFlow) {
  const cNet netObject;
  const xml::Node net = netObject.Create(pParts.netPatterns, 1);
  netObject.SetParentNetId(net, 0);
  netObject.SetLastEntityId(net, HighestSelectedId(pFlow));
  VireoStudio::AddNetTitle(netObject, net, pParts.entityPatterns, pParts.languages, pParts.titleEntry);
  netObject.AddEntitiesLinksByPattern(net, pParts.entityPatterns, pFlow, pParts.languages.cloneNode(true));
  return net;
}

}  // namespace

void cDocument::DocSaveAsPattern() {
  com::WithLocation(" cDocument.DocSaveAsPattern() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    KeepPatternSelection(flow);
    if (flow.SelNodes().empty()) return;
    const std::optional<std::string> description = Ui().InputText({Title(), msgPromptPatternDescription});
    if (!description) return;
    const std::optional<std::string> target = ChoosePatternFile(Ui(), *description);
    if (!target || VireoStudio::General::RefusedAsNoFile(*target, Title())) return;
    if (CannotWrite(*target)) {
      Ui().Inform(Title(), MsgDocSaveFileReadOnly);
      return;
    }
    cCustomize().SetPatternPath(VireoStudio::General::GetFolderFromPath(*target));
    const PatternParts parts{PatternPath("NetPatternPath"), EntitiesPatternPath(),
                             GetLanguagesAvailablesforDoc(),
                             MakeFirstLanguagesNodeForNets(dom_, *description, "")};
    // The net is the root of a document of its own, written whole with its declaration.
    fs::WriteFileAtomic(*target, MakePatternNet(parts, flow).ownerDocument().xml());
    flow.deselectAll();
    flow.Refresh();
  });
}

void cDocument::AddPattern(const std::string& pPatternFile) {
  com::WithLocation(" cDocument.AddPattern() ", [&] {
    if (VireoStudio::General::RefusedAsNoFile(pPatternFile, Title())) return;
    xml::Document pattern;
    if (!pattern.load(pPatternFile)) RaiseCannotOpen(pPatternFile, pattern.parseError());
    const xml::Node net = Required(pattern.selectSingleNode("/Net"), "/Net", pPatternFile);
    diagram::FlowDiagram drawn;
    VireoStudio::DrawPattern(net, drawn);
    if (drawn.nodes().Count() == 0) return;
    TakeInItems(drawn, 0);
  });
}
