// The new-shape and new-link road: a process drawn through the document, the way the drawing
// tools do it, against the same elements built with bare libxml2.
//
// The document road opens a process with one empty net and an empty model, then draws shapes
// (states and activities in turn, in rows): the net adds each shape (cNet.AddEntity) and the
// document gives it its model object (AddEntityToBusinessProcess). Then it draws as many links,
// each shape to the next and the last to the first: the net adds the link (cNet.AddLink) and
// the document gives it its sub-net connector (AddEntitiesToSubnet, none here) and its model
// side (AddLinkToBusinessProcess): a state's branch to an activity gets a pre-state guarded by a
// new default condition stamped on the link, whose label is hidden; an activity's link to a
// state a post-state.
//
// The bare road builds the same entities, links, states, activities, pre-states, post-states and
// conditions from the same templates with plain libxml2 calls, keeping every element it made at
// hand. Both roads must write the same document.

#include "bench_model_drawing.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bare_xml.h"
#include "bench_document.h"
#include "bench_support.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "net_builder.h"
#include "two_roads.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace bench::drawing {

namespace {

constexpr double kTargetRatio = 10;
constexpr double kTargetGrowth = 12;
constexpr const char* kDefaultScript = "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

// Shape i (from 0): a state for even i, an activity for odd i, in rows.
bool IsState(int i) { return i % 2 == 0; }
const char* KindOf(int i) { return IsState(i) ? "State" : "Activity"; }
int PointX(int i) { return 80 + 160 * (i % kPerRow); }
int PointY(int i) { return 60 + 120 * (i / kPerRow); }
// Link i leaves shape i for the next one; the last returns to the first.
int LinkTarget(int i, int shapes) { return (i + 1) % shapes; }

// Where both roads start: the shipped example with one empty net and an empty model.
void WriteStart(const std::string& file) {
  const xml::Document doc = ExampleWithNet(cNet().Create(Paths().net, 1), file);
  const xml::Node process = doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess");
  for (const char* list : {"Activities", "States", "SubProcesses"}) {
    const xml::Node container = process.selectSingleNode(list);
    while (xml::Node child = container.firstChild()) container.removeChild(child);
  }
  process.selectSingleNode("LastEntityId").setText("0");
  doc.save(file);
}

struct Timing {
  double shapes = 0;
  double links = 0;
};

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// ---- The document road -----------------------------------------------------------------------

Timing RunDocument(int shapes, const std::string& start, const std::string& saveTo) {
  BenchDocument opened;
  cDocument& document = opened.document;
  if (!document.DocLoad(1, start)) throw std::runtime_error("DocLoad refused the start document");
  document.DocShow();
  diagram::FlowDiagram& flow = opened.window->Diagram();
  const std::string patterns = Paths().entities;
  const cNet net;

  Timing t;
  Clock::time_point begin = Clock::now();
  for (int i = 0; i < shapes; ++i) {
    xml::Node current = document.CurrentNet();
    net.AddEntity(current, float(PointX(i)), float(PointY(i)), flow, KindOf(i), patterns,
                  document.GetLanguagesAvailablesforDoc());
    document.AddEntityToBusinessProcess(current, flow.SelectedNode()->Key(), KindOf(i));
  }
  t.shapes = MsSince(begin);
  begin = Clock::now();
  for (int i = 0; i < shapes; ++i) {
    const std::string from = Key(i + 1);
    const std::string to = Key(LinkTarget(i, shapes) + 1);
    net.AddLink(document.CurrentNet(), from, to, flow, patterns);
    flow.setSelectedLink(flow.findLink(Key(shapes + i + 1)));
    document.AddEntitiesToSubnet(from, to);
    document.AddLinkToBusinessProcess(from, to, patterns);
  }
  t.links = MsSince(begin);
  WriteFile(saveTo, document.GetDocumentAsXML());
  return t;
}

// ---- The bare road ---------------------------------------------------------------------------

// One language of the document: its id and whether it is the default.
struct Language {
  std::string id;
  bool isDefault;
};

class BareDrawing {
 public:
  BareDrawing(xmlDocPtr doc, const std::string& templates, const std::string& entityTemplates,
              std::string linkLanguage)
      : doc_(doc), model_(templates), entities_(entityTemplates), linkLanguage_(std::move(linkLanguage)) {
    xmlNodePtr root = xmlDocGetRootElement(doc);
    net_ = Path(root, {"KorvanBPGraph", "Nets", "Net"});
    process_ = Path(root, {"KorvanBPEngine", "BusinessProcess"});
    for (xmlNodePtr l = Child(root, "Languages")->children; l; l = l->next)
      if (l->type == XML_ELEMENT_NODE)
        languages_.push_back({Content(Child(l, "LanguageId")), Content(Child(l, "Default")) == "1"});
  }

  void shape(int i) {
    const int32_t id = next(Child(net_, "LastEntityId"));
    xmlNodePtr entity = entities_.copy(KindOf(i), doc_);
    SetPlain(Child(entity, "EntityId"), Num(id));
    xmlNodePtr properties = Child(entity, "Properties");
    SetPlain(Child(properties, "CoordX"), Num(CentredEdge(PointX(i), Child(properties, "Width"))));
    SetPlain(Child(properties, "CoordY"), Num(CentredEdge(PointY(i), Child(properties, "Height"))));
    // A state starts without a text of its own; an activity takes its kind's start-up text.
    describe(Path(properties, {"Description", "Languages"}),
             IsState(i) ? std::string() : Content(Child(properties, "StartUpText")));
    xmlAddChild(Child(net_, "Entities"), entity);

    const int32_t modelId = next(Child(process_, "LastEntityId"));
    xmlNodePtr element = nullptr;
    if (IsState(i)) {
      element = BareState(model_, doc_, modelId);
      xmlAddChild(Child(process_, "States"), element);
      SetPlain(Child(entity, "SttId"), Num(modelId));
    } else {
      element = BareActivity(model_, doc_, modelId);
      SetPlain(Child(element, "ExecutionType"), "M");
      SetPlain(Child(element, "Type"), "N");
      SetPlain(Child(element, "DefaultDueTime"), "0");
      xmlAddChild(Child(process_, "Activities"), element);
      SetPlain(Child(entity, "ActId"), Num(modelId));
    }
    shapes_.push_back({entity, element, modelId});
  }

  void link(int i, int shapes) {
    const int32_t id = next(Child(net_, "LastEntityId"));
    const Shape& from = shapes_[size_t(i)];
    const Shape& to = shapes_[size_t(LinkTarget(i, shapes))];
    xmlNodePtr link = entities_.copy("Common_Link", doc_);
    SetPlain(Child(link, "LinkId"), Num(id));
    SetPlain(Child(link, "EntityDstId"), Content(Child(to.entity, "EntityId")));
    xmlNodePtr entry = model_.copy("DocLanguage", doc_);
    WriteValue(Child(entry, "Description"), "");
    WriteValue(Child(entry, "LanguageId"), linkLanguage_);
    SetPlain(Child(entry, "Default"), "1");
    xmlAddChild(Path(link, {"Properties", "Description", "Languages"}), entry);
    xmlAddChild(Child(from.entity, "OutLinks"), link);
    if (IsState(i))
      branch(from, to, link);
    else
      addPosState(from.model, to.modelId);
  }

 private:
  struct Shape {
    xmlNodePtr entity;
    xmlNodePtr model;
    int32_t modelId;
  };

  static int32_t next(xmlNodePtr counter) {
    const int32_t id = int32_t(std::stol(Content(counter))) + 1;
    SetPlain(counter, Num(id));
    return id;
  }

  // The edge of a shape of the size centred on the point, never below 0, halves to even.
  static long CentredEdge(int point, xmlNodePtr size) {
    const double edge = point - std::stol(Content(size)) / 2.0;
    return edge < 0 ? 0 : long(std::nearbyint(edge));
  }

  // One entry per document language; the default one holds `text`.
  void describe(xmlNodePtr languages, const std::string& text) {
    for (const Language& language : languages_) {
      xmlNodePtr entry = model_.copy("DocLanguage", doc_);
      WriteValue(Child(entry, "LanguageId"), language.id);
      SetPlain(Child(entry, "Default"), language.isDefault ? "1" : "0");
      WriteValue(Child(entry, "Description"), language.isDefault ? text : "");
      xmlAddChild(languages, entry);
    }
  }

  void addPosState(xmlNodePtr activity, int32_t state) {
    xmlNodePtr post = model_.copy("PosState", doc_);
    SetPlain(Child(post, "SttId"), Num(state));
    xmlAddChild(Child(activity, "PosStates"), post);
  }

  // The state's only branch: the activity's pre-state, the state's first condition, the link
  // stamped with both, given the condition's texts and no label.
  void branch(const Shape& state, const Shape& activity, xmlNodePtr link) {
    xmlNodePtr pre = model_.copy("PreState", doc_);
    SetPlain(Child(pre, "SttId"), Num(state.modelId));
    SetPlain(Child(pre, "ConditionId"), "1");
    xmlAddChild(Child(activity.model, "PreStates"), pre);
    xmlNodePtr condition = model_.copy("Condition", doc_);
    SetPlain(Child(condition, "ConditionId"), "1");
    WriteValue(Child(condition, "EvalCode"), kDefaultScript);
    xmlNodePtr notify = Child(condition, "NotifyEntity");
    SetPlain(Child(notify, "Type"), "L");
    xmlNodePtr actId = xmlNewDocNode(doc_, nullptr, X("ActId"), nullptr);
    SetPlain(actId, Num(activity.modelId));
    xmlAddChild(notify, actId);
    xmlNodePtr texts = Path(condition, {"Description", "Languages"});
    describe(texts, "Cond. 1");
    xmlAddChild(Child(state.model, "Conditions"), condition);

    SetPlain(Child(link, "SttId"), Num(state.modelId));
    SetPlain(Child(link, "ConditionId"), "1");
    xmlNodePtr own = Path(link, {"Properties", "Description", "Languages"});
    for (xmlNodePtr entry = own->children; entry; entry = entry->next) SetPlain(Child(entry, "Default"), "0");
    for (xmlNodePtr entry = texts->children; entry; entry = entry->next) {
      xmlNodePtr same = nullptr;
      for (xmlNodePtr candidate = own->children; candidate && !same; candidate = candidate->next)
        if (Content(Child(candidate, "LanguageId")) == Content(Child(entry, "LanguageId"))) same = candidate;
      if (!same) {
        xmlAddChild(own, xmlDocCopyNode(entry, doc_, 1));
        continue;
      }
      WriteValue(Child(same, "Description"), Content(Child(entry, "Description")));
      if (Content(Child(entry, "Default")) == "1") SetPlain(Child(same, "Default"), "1");
    }
    SetPlain(Path(link, {"Properties", "ShowText"}), "0");
  }

  xmlDocPtr doc_;
  BareTemplates model_;
  BareTemplates entities_;
  std::string linkLanguage_;
  xmlNodePtr net_;
  xmlNodePtr process_;
  std::vector<Language> languages_;
  std::vector<Shape> shapes_;
};

Timing RunBare(int shapes, const std::string& start, const std::string& linkLanguage,
               const std::string& saveTo) {
  DocPtr doc(BareRead(start));
  if (!doc) throw std::runtime_error("bare road: cannot parse the start document");
  DropBlankText(reinterpret_cast<xmlNodePtr>(doc.get()));
  Timing t;
  {
    Clock::time_point begin = Clock::now();
    // The templates are parsed inside the timed part.
    BareDrawing road(doc.get(), cCustomize().GetPathTemplates(), Paths().entities, linkLanguage);
    for (int i = 0; i < shapes; ++i) road.shape(i);
    t.shapes = MsSince(begin);
    begin = Clock::now();
    for (int i = 0; i < shapes; ++i) road.link(i, shapes);
    t.links = MsSince(begin);
  }
  if (xmlSaveFileEnc(saveTo.c_str(), doc.get(), "UTF-8") < 0)
    throw std::runtime_error("bare road: cannot save");
  return t;
}

// ---- Report ----------------------------------------------------------------------------------

using bench::RoadsAtSize;

constexpr RoadNames kNames{"document", "shapes", "links"};
constexpr int kSmallRepeatFactor = 3;

RoadsAtSize RunSize(int shapes, int repetitions, const fs::TempFolder& folder) {
  const std::string start = folder.file("drawing-start.wfz");
  WriteStart(start);
  const std::string linkLanguage = cCustomize().GetDocDefaultLanguage();
  const std::string documentOut = folder.file("drawing-document.xml");
  const std::string bareOut = folder.file("drawing-libxml2.xml");
  const std::string scratchOut = folder.file("drawing-scratch.xml");
  RoadsAtSize r;
  r.size = shapes;
  for (int rep = 0; rep < repetitions; ++rep) {
    const Timing document = RunDocument(shapes, start, documentOut);
    r.layer.add(document.shapes, document.links);
    // The net library keeps, per thread, the entity of the last link whose text changed, and with
    // it that entity's whole document. A small process drawn after each timed run takes that
    // place, so the large document is freed here, outside the timing, as the bare road frees its own.
    RunDocument(2, start, scratchOut);
    const Timing bare = RunBare(shapes, start, linkLanguage, bareOut);
    r.bare.add(bare.shapes, bare.links);
  }
  if (ReadWhole(documentOut) != ReadWhole(bareOut))
    throw std::runtime_error("the document road and libxml2 drew different documents for " + Num(shapes) +
                             " shapes (" + documentOut + ", " + bareOut + ")");
  return r;
}

// `target` says what of the ratio is a target.
void PrintSize(const RoadsAtSize& r, const char* target) {
  std::printf("%d new shapes (%d states, %d activities) and %d new links, median milliseconds\n", r.size,
              (r.size + 1) / 2, r.size / 2, r.size);
  PrintRoads(r, kNames, target);
}

}  // namespace

void Run(int small, int large, int repetitions, const fs::TempFolder& folder) {
  // The small size runs in a tenth of the time, so one busy moment of the machine moves its
  // median far more; it is repeated more often for a median as steady as the large size's.
  const int smallRepetitions = repetitions * kSmallRepeatFactor;
  std::printf("new shapes and links through the document: %d repetitions of each road (%d at %d shapes)\n",
              repetitions, smallRepetitions, small);
  const RoadsAtSize first = RunSize(small, smallRepetitions, folder);
  PrintSize(first, "no target at the small size: the target is the total at the large size, below");
  const RoadsAtSize second = RunSize(large, repetitions, folder);
  char target[64];
  std::snprintf(target, sizeof target, "target <= %.0f for the total, below", kTargetRatio);
  PrintSize(second, target);
  std::snprintf(target, sizeof target, "target <= %.0f for the total", kTargetGrowth);
  PrintGrowth(first, second, kNames, "new shapes and links", target);
  std::printf("ratio new shapes and links to libxml2 at %d shapes: %.2f (target <= %.0f)\n", large,
              Ratio(Median(second.layer.total), Median(second.bare.total)), kTargetRatio);
}

}  // namespace bench::drawing
