#include "Engine.h"

#include <filesystem>
#include <memory>

#include "Process.h"
#include "XmlFnc.h"
#include "XmlFncs.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "doc_paths.h"
#include "fs/files.h"
#include "function_code.h"
#include "module_host.h"
#include "xml/keyed.h"

namespace docs {

namespace {

constexpr int32_t kMainTemplateMissing = 9300;
constexpr const char* kMainTemplateId = "BusinessProcessTemplate";
constexpr const char* kStartFunction = "function Start() { objProcess.InitProcess(); }";

xml::Node Required(const xml::Node& parent, const std::string& path, const std::string& what) {
  xml::Node node = parent ? parent.selectSingleNode(path) : xml::Node();
  if (!node) {
    throw com::ComError(com::kObjectNotSet, "The process document has no " + what);
  }
  return node;
}

std::string WholeNumber(const xml::Node& node, const char* key) {
  return com::ToText(com::ToLong(Required(node, key, key).text()));
}

// Moves `node` to position `at` among the children of `container`.
void MoveTo(const xml::Node& container, const xml::Node& node, size_t at) {
  std::vector<xml::Node> children = container.childNodes();
  xml::Node before = at < children.size() ? children[at] : xml::Node();
  if (!(before == node)) {
    container.insertBefore(node, before);
  }
}

// `list` in `parent` replaced by its sorted copy (a list too short to sort stays itself).
void SortInPlace(const xml::Node& parent, const xml::Node& list) {
  xml::Node sorted = XmlFncs::xmlSortNodes(list, "Order", true, XmlFncs::kSortNumeric);
  if (!(sorted == list)) {
    parent.replaceChild(sorted, list);
  }
}

// The filter's nets and each net's entities replaced by sorted copies.
void SortFilter(const xml::Node& filter) {
  xml::Node nets = Required(filter, "Nets", "report filter nets");
  SortInPlace(filter, nets);
  for (const xml::Node& net : Required(filter, "Nets", "report filter nets").childNodes()) {
    xml::Node entities = Required(net, "Entities", "entities of a filter net");
    SortInPlace(net, entities);
  }
}

void MoveModelElement(const xml::Node& process, const xml::Node& entity, size_t at) {
  std::string type = com::UCase(Required(entity, "Type", "entity type").text());
  std::string id = Required(entity, "BPEntityId", "entity id").text();
  const char* container = type == "STATE" ? "States" : type == "SUBPROCESS" ? "SubProcesses" : "Activities";
  const char* item = type == "STATE" ? "State" : type == "SUBPROCESS" ? "SubProcess" : "Activity";
  const char* key = type == "STATE" ? "SttId" : type == "SUBPROCESS" ? "SubProId" : "ActId";
  xml::Node holder = Required(process, container, container);
  xml::Node element = xml::FindKeyed(holder, item, key, id);
  if (!element) {
    throw com::ComError(com::kObjectNotSet, std::string("The process document has no ") + item + " " + id);
  }
  MoveTo(holder, element, at);
}

std::set<std::string> NetIds(const xml::Document& document) {
  std::set<std::string> ids;
  for (const xml::Node& net : document.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net/NetId")) {
    ids.insert(com::Trim(net.text()));
  }
  return ids;
}

// Deletes this document's net pictures; every other file of the folder stays.
void ClearNetPictures(const std::string& imagesFolder, const std::set<std::string>& netIds) {
  for (const std::string& id : netIds) {
    if (IsPlainName(id)) {
      std::error_code ignored;
      std::filesystem::remove(std::filesystem::path(imagesFolder) / (id + ".png"), ignored);
    }
  }
}

std::string DefaultText(const xml::Node& definitions, const char* name, const std::string& language,
                        const char* fallback) {
  xml::Node holder = definitions.selectSingleNode(name);
  xml::Node languages = holder ? holder.selectSingleNode("Languages") : xml::Node();
  xml::Node entry = languages ? xml::FindKeyed(languages, "Language", "LanguageId", language) : xml::Node();
  xml::Node text = entry ? entry.selectSingleNode("Description") : xml::Node();
  return text && !text.text().empty() ? text.text() : fallback;
}

}  // namespace

xml::Document Engine::OrderEntities(xml::Document pDocument, int32_t pReportId) {
  return com::WithLocation(" Engine.OrderEntities() ", [&] {
    xml::Node root = pDocument.documentElement();
    xml::Node filter = xml::FindKeyed(Required(root, "ReportsFilter", "report filters"), "ReportFilter",
                                      "ReportId", com::ToText(pReportId));
    if (!filter) {
      throw com::ComError(com::kObjectNotSet,
                          "The process document has no report filter " + com::ToText(pReportId));
    }
    SortFilter(filter);
    xml::Node graphNets = Required(root, "KorvanBPGraph/Nets", "graph nets");
    xml::Node process = Required(root, "KorvanBPEngine/BusinessProcess", "business process");
    size_t netAt = 0;
    size_t modelAt = 0;
    for (const xml::Node& net : Required(filter, "Nets", "report filter nets").childNodes()) {
      xml::Node graphNet = xml::FindKeyed(graphNets, "Net", "NetId", WholeNumber(net, "NetId"));
      if (!graphNet) {
        throw com::ComError(com::kObjectNotSet, "The graph has no net " + WholeNumber(net, "NetId"));
      }
      MoveTo(graphNets, graphNet, netAt++);
      xml::Node graphEntities = Required(graphNet, "Entities", "entities of a graph net");
      size_t entityAt = 0;
      for (const xml::Node& entity : Required(net, "Entities", "entities of a filter net").childNodes()) {
        xml::Node shape =
            xml::FindKeyed(graphEntities, "Entity", "EntityId", WholeNumber(entity, "EntityId"));
        if (!shape) {
          throw com::ComError(com::kObjectNotSet,
                              "The graph has no entity " + WholeNumber(entity, "EntityId"));
        }
        MoveTo(graphEntities, shape, entityAt++);
        MoveModelElement(process, entity, modelAt++);
      }
    }
    return pDocument;
  });
}

namespace {

struct Generation {
  std::string step;
  xml::Document process;
  xml::Document definitions;
};

void Fail(const std::string& description) { throw com::ComError(com::kPathFileAccessError, description); }

void SetFillerTexts(Process& filler, const xml::Node& definitions, const std::string& language) {
  filler.DefaultValueNotDescriptions = DefaultText(definitions, "DefaultValueNotDescriptions", language,
                                                   " --- There Exists No Description --- ");
  filler.DefaultValueNotExist = DefaultText(definitions, "DefaultValueNotExist", language, " --- Empty --- ");
  filler.DefaultValueNotFileAsign = DefaultText(definitions, "DefaultValueNotFileAsign", language,
                                                " --- Template Has No File Assigned --- ");
}

void RequireMainTemplate(const Process& filler) {
  if (filler.TemplateBPName.empty() || !IsPlainName(filler.TemplateBPName) ||
      !fs::FileExists(filler.PathDocsToRead + "/" + filler.TemplateBPName)) {
    throw com::ComError(kMainTemplateMissing, "Main Template Not Exist",
                        "Business Process Word Documentation");
  }
}

}  // namespace

void Engine::GenerateDocumentations(const std::string& pXmlBusinessProcess, const std::string& pPathDocToSave,
                                    const std::string& pPathDocumentation,
                                    const std::string& pBusinessProcessLanguageId,
                                    const std::string& pPathTemplates, int32_t pReportId) {
  notices_.clear();
  RequireFullPath(pPathDocumentation);
  auto [language, style] = SplitLanguageStyle(pPathTemplates);
  const std::string images = pPathDocumentation + "/Images";
  Generation g;
  try {
    g.step = "Error Loading Xml BPDesfinitions";
    if (!g.process.loadXML(pXmlBusinessProcess)) {
      Fail(g.process.parseError().reason);
    }
    g.step.clear();
    g.process = OrderEntities(g.process, pReportId);
    g.step = "Error Loading ScriptControl";
    script::ModuleHost host;
    g.step = "Error Loading Xml WordFunctionDescriptions";
    if (!g.definitions.load(pPathDocumentation + "/WordFunctionDefinitions.xml")) {
      Fail(g.definitions.parseError().reason);
    }
    xml::Node definitions = Required(g.definitions.asNode(), "WordFunctionDefinitions", "definitions");
    g.step = "Error Loading Modules from Xml WordFunctionDescriptions";
    LoadedModules modules = LoadModules(host, definitions, language, style, g.step);
    notices_ = modules.notices;
    g.step = "Error Set Process Property ";
    auto filler = std::make_shared<Process>();
    filler->LanguageId = pBusinessProcessLanguageId;
    filler->PathDocsToSave = pPathDocToSave;
    g.step = "Not Language Template Instaled";
    filler->PathDocsToRead = pPathDocumentation + "/Templates/" + language + "/" + style;
    filler->GraphicsPath = images + "/";
    SetFillerTexts(*filler, definitions, pBusinessProcessLanguageId);
    filler->TemplateBPName = TemplateFileName(definitions, language, style, kMainTemplateId);
    RequireMainTemplate(*filler);
    filler->ReportId = pReportId;
    filler->objXmlDefinitions = g.process;
    filler->SetModules(&host, modules.notRun);
    filler->SetTemplateLimits(limits_);
    host.AddObject("objProcess", filler);
    host.AddObject("objXmlFnc", std::make_shared<XmlFnc>());
    host.AddCode(script::kGlobalModule, kStartFunction);
    g.step = "Error Run Start Function";
    host.Run(script::kGlobalModule, "Start");
  } catch (const std::exception& e) {
    com::ComError error = com::ToComError(e);
    if (error.number() != kMainTemplateMissing) {
      error.appendSource("/// Engine.GenerateDocumentations()-----> LogDescriptions:" + g.step);
    }
    ClearNetPictures(images, NetIds(g.process));
    throw error;
  }
  ClearNetPictures(images, NetIds(g.process));
}

}  // namespace docs
