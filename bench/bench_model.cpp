// What building a process through the model library costs, and how that cost grows.
//
// For each of two sizes the program builds one process through the model API alone, the way the
// designer does: every state and activity takes the next id of the process counter
// (GetLastEntityId + 1, Create, SetActId / SetStateId, SetLastEntityId, AddState / AddActivity),
// states carry a condition, activities link their state before and after, and the activities
// are offered as menu items in a few profiles, nested in folders. Then it deletes every tenth
// activity through the process root, which resets that activity's menu items in every profile.
//
// In the same run it builds the same elements with bare libxml2 calls (the templates parsed
// once and copied, texts set directly, the same deletions and menu resets by a plain tree walk)
// and checks that both roads saved the same file. It prints the median times of both roads,
// the ratio of the model road to bare libxml2, and how each road grew from the small size to
// the large one. Targets: the large run costs at most 12 times the small one for the default
// sizes (ten times as many activities: no worse than linear), and the model road costs at most
// 10 times bare libxml2. The targets are reported; only a failed step fails the run.
//
// Usage: bench_model [--activities SMALL,LARGE] [--repetitions N]
//        (defaults 500,5000 and 3)

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cConditions.h"
#include "cCustomize.h"
#include "cMenuItem.h"
#include "cProfile.h"
#include "cState.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "fs/temp_folder.h"
#include "xml/xml.h"

namespace {

constexpr int kProfiles = 3;      // activity i is offered in profile i % kProfiles
constexpr int kFolderSize = 10;   // menu items per folder item
constexpr int kDeleteEvery = 10;  // every tenth activity is deleted
constexpr double kTargetGrowth = 12;
constexpr double kTargetRatio = 10;

// The process document both roads start from.
constexpr const char* kSkeleton =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<BPDefinition><Properties><Version><![CDATA[2001.104]]></Version></Properties>"
    "<Languages><Language><LanguageId>English</LanguageId><Description/><Default>1</Default></Language>"
    "<Language><LanguageId>Spanish</LanguageId><Description/><Default>0</Default></Language></Languages>"
    "<KorvanBPGraph><LastNetId>0</LastNetId><Nets/></KorvanBPGraph>"
    "<KorvanBPEngine><BusinessProcess><Properties><Author/><Comments/><Description><Languages/></Description>"
    "<Synchronize><Servers/></Synchronize></Properties><Documentation/><ExtendedDocumentation/>"
    "<LastEntityId>0</LastEntityId><PngId>0</PngId><Activities/><SubProcesses/><States/><Attributes/>"
    "<Profiles/><Tasks/><ExtendedPropertiesGroups/><Resources/><ResourceStructures/></BusinessProcess>"
    "</KorvanBPEngine></BPDefinition>";

constexpr const char* kProcessPath = "/BPDefinition/KorvanBPEngine/BusinessProcess";

std::string Num(long n) { return std::to_string(n); }
std::string ProfileName(int k) { return "Role " + Num(k); }
std::string FolderKey(int folder) { return "1-" + Num(folder); }
std::string ItemKey(int folder, int item) { return FolderKey(folder) + "|2-" + Num(item); }

// The activities of profile k, in order: their ids, for both roads alike.
std::vector<std::vector<int32_t>> MenuPlan(const std::vector<int32_t>& activityIds) {
  std::vector<std::vector<int32_t>> plan(kProfiles);
  for (size_t i = 0; i < activityIds.size(); ++i) plan[i % kProfiles].push_back(activityIds[i]);
  return plan;
}

// ---- The model road --------------------------------------------------------------------------

// A state with the next id and one condition, stored through the root; returns its id.
int32_t ModelState(cBusinessProcess& bp) {
  const int32_t id = bp.GetLastEntityId() + 1;
  auto state = std::make_shared<cState>();
  state->Create();
  state->SetStateId(id);
  bp.SetLastEntityId(id);
  auto condition = std::make_shared<cCondition>();
  condition->Create();
  condition->SetConditionId(1);
  cConditions conditions;
  conditions.SetConditionsXML(state->GetConditionsAsXML());
  conditions.AddCondition(condition);
  bp.GetStates()->AddState(state);
  return id;
}

// The new-activity road; the activity leaves state `before` and reaches the next state made.
int32_t ModelActivity(cBusinessProcess& bp, int32_t before) {
  const int32_t id = bp.GetLastEntityId() + 1;
  auto activity = std::make_shared<cActivity>();
  activity->Create();
  activity->SetActId(id);
  bp.SetLastEntityId(id);
  activity->AddPreState(before);
  activity->GetPreStates()->GetPreState(before)->SetConditionId(1);
  activity->AddPosState(id + 1);
  bp.GetActivities()->AddActivity(activity);
  return id;
}

std::shared_ptr<cMenuItem> ModelMenuItem(int32_t id, const std::string& key) {
  auto item = std::make_shared<cMenuItem>();
  item->Create();
  item->SetMenuItemId(id);
  item->SetMenuItemKey(key);
  return item;
}

void ModelProfile(cBusinessProcess& bp, int k, const std::vector<int32_t>& activities) {
  auto profile = std::make_shared<cProfile>();
  profile->Create();
  profile->SetProfileId(ProfileName(k));
  for (size_t first = 0; first < activities.size(); first += kFolderSize) {
    const int folder = int(first / kFolderSize) + 1;
    auto folderItem = ModelMenuItem(folder, FolderKey(folder));
    for (size_t i = first; i < std::min(activities.size(), first + kFolderSize); ++i) {
      const int n = int(i - first) + 1;
      auto item = ModelMenuItem(n, ItemKey(folder, n));
      item->SetType("Activity");
      item->SetActId(activities[i]);
      item->SetSubProId(0);
      folderItem->GetMenuItems()->AddMenuItem(item);
    }
    profile->GetMenuItems()->AddMenuItem(folderItem);
  }
  bp.GetProfiles()->AddProfile(profile);
}

// ---- The bare road ---------------------------------------------------------------------------

xmlNodePtr Child(xmlNodePtr parent, std::string_view name) {
  for (xmlNodePtr c = parent->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(c->name)) return c;
  throw std::runtime_error("bare road: no element " + std::string(name));
}

xmlNodePtr Path(xmlNodePtr node, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) node = Child(node, name);
  return node;
}

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

// The whole content of the element becomes one text node.
void SetPlain(xmlNodePtr element, const std::string& text) {
  xmlNodeSetContent(element, nullptr);
  xmlAddChild(element, xmlNewDocText(element->doc, X(text)));
}

// The value rule: the first text or CDATA child takes the value, or one CDATA section is added.
void WriteValue(xmlNodePtr element, const std::string& text) {
  for (xmlNodePtr c = element->children; c; c = c->next)
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
      xmlNodeSetContent(c, X(text));
      return;
    }
  xmlAddChild(element, xmlNewCDataBlock(element->doc, X(text), int(text.size())));
}

void RemoveChildren(xmlNodePtr element) {
  while (xmlNodePtr c = element->children) {
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
}

// Takes the place of `old`, which is freed.
void Replace(xmlNodePtr old, xmlNodePtr by) {
  xmlReplaceNode(old, by);
  xmlFreeNode(old);
}

using DocPtr = std::unique_ptr<xmlDoc, bench::FreeDoc>;

// The templates, each parsed once, handed out as copies into the target document.
class BareTemplates {
 public:
  explicit BareTemplates(std::string folder) : folder_(std::move(folder)) {}

  xmlNodePtr copy(const std::string& name, xmlDocPtr into) {
    auto found = parsed_.find(name);
    if (found == parsed_.end()) {
      const std::string path = folder_ + "/" + name + ".xml";
      xmlDocPtr doc = bench::BareRead(path);
      if (!doc) throw std::runtime_error("bare road: cannot parse " + path);
      bench::DropBlankText(reinterpret_cast<xmlNodePtr>(doc));
      found = parsed_.emplace(name, DocPtr(doc)).first;
    }
    return xmlDocCopyNode(xmlDocGetRootElement(found->second.get()), into, 1);
  }

 private:
  std::string folder_;
  std::map<std::string, DocPtr> parsed_;
};

class BareRoad {
 public:
  BareRoad(xmlDocPtr doc, const std::string& templates) : doc_(doc), templates_(templates) {
    process_ = Path(xmlDocGetRootElement(doc), {"KorvanBPEngine", "BusinessProcess"});
  }

  int32_t state() {
    const int32_t id = nextId();
    xmlNodePtr state = make("State");
    Replace(Child(state, "Simulation"), make("SimulationState"));
    SetPlain(Child(state, "SttId"), Num(id));
    xmlNodePtr condition = make("Condition");
    SetPlain(Child(condition, "ConditionId"), "1");
    xmlAddChild(Child(state, "Conditions"), condition);
    xmlAddChild(Child(process_, "States"), state);
    return id;
  }

  int32_t activity(int32_t before) {
    const int32_t id = nextId();
    xmlNodePtr activity = make("Activity");
    xmlNodePtr simulation = make("Simulation");
    xmlAddChild(Child(simulation, "General"), make("Distributions"));
    xmlAddChild(Path(simulation, {"General", "Execution"}), make("Schedule"));
    xmlAddChild(Path(simulation, {"Cost", "Processing", "Duration"}), make("Distributions"));
    Replace(Child(activity, "Simulation"), simulation);
    xmlNodePtr deepView = Child(activity, "DeepView");
    xmlUnlinkNode(deepView);
    xmlFreeNode(deepView);
    xmlAddChild(activity, make("DeepView"));
    for (const char* type : {"Init", "End", "Due"}) {
      xmlNodePtr event = make("Event");
      WriteValue(Child(event, "Type"), type);
      xmlAddChild(Child(activity, "Events"), event);
    }
    SetPlain(Child(activity, "ActId"), Num(id));
    xmlNodePtr pre = make("PreState");
    SetPlain(Child(pre, "SttId"), Num(before));
    SetPlain(Child(pre, "ConditionId"), "1");
    xmlAddChild(Child(activity, "PreStates"), pre);
    xmlNodePtr post = make("PosState");
    SetPlain(Child(post, "SttId"), Num(id + 1));
    xmlAddChild(Child(activity, "PosStates"), post);
    xmlAddChild(Child(process_, "Activities"), activity);
    return id;
  }

  void profile(int k, const std::vector<int32_t>& activities) {
    xmlNodePtr profile = make("Profile");
    WriteValue(Child(profile, "PrfId"), ProfileName(k));
    for (size_t first = 0; first < activities.size(); first += kFolderSize) {
      const int folder = int(first / kFolderSize) + 1;
      xmlNodePtr folderItem = menuItem(folder, FolderKey(folder));
      for (size_t i = first; i < std::min(activities.size(), first + kFolderSize); ++i) {
        const int n = int(i - first) + 1;
        xmlNodePtr item = menuItem(n, ItemKey(folder, n));
        WriteValue(Child(item, "Type"), "Activity");
        SetPlain(Path(item, {"BusinessProcessProperties", "ActId"}), Num(activities[i]));
        SetPlain(Path(item, {"BusinessProcessProperties", "SubProId"}), "0");
        xmlAddChild(Child(folderItem, "MenuItems"), item);
      }
      xmlAddChild(Child(profile, "MenuItems"), folderItem);
    }
    xmlAddChild(Child(process_, "Profiles"), profile);
  }

  // Removes the first activity with the id; when there was one, resets its menu items.
  void deleteActivity(int32_t id) {
    const std::string key = Num(id);
    for (xmlNodePtr a = Child(process_, "Activities")->children; a; a = a->next) {
      if (!isElement(a, "Activity") || text(Child(a, "ActId")) != key) continue;
      xmlUnlinkNode(a);
      xmlFreeNode(a);
      for (xmlNodePtr p = Child(process_, "Profiles")->children; p; p = p->next)
        if (isElement(p, "Profile")) resetMenuItems(p, key);
      return;
    }
  }

 private:
  xmlNodePtr make(const std::string& name) { return templates_.copy(name, doc_); }

  int32_t nextId() {
    xmlNodePtr counter = Child(process_, "LastEntityId");
    const int32_t id = int32_t(std::stol(text(counter))) + 1;
    SetPlain(counter, Num(id));
    return id;
  }

  xmlNodePtr menuItem(int id, const std::string& key) {
    xmlNodePtr item = make("MenuItem");
    SetPlain(Child(item, "MenuItemId"), Num(id));
    WriteValue(Child(item, "Key"), key);
    return item;
  }

  static bool isElement(xmlNodePtr n, std::string_view name) {
    return n->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(n->name);
  }

  static std::string text(xmlNodePtr n) {
    xmlChar* content = xmlNodeGetContent(n);
    std::string out = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return out;
  }

  // Every menu item below `root`, at any depth and in document order, that stands for `key`.
  static void resetMenuItems(xmlNodePtr root, const std::string& key) {
    std::vector<xmlNodePtr> found;
    for (xmlNodePtr n = root->children; n;) {
      if (isElement(n, "MenuItem")) {
        xmlNodePtr props = Child(n, "BusinessProcessProperties");
        if (text(Child(props, "ActId")) == key) found.push_back(n);
      }
      if (n->type == XML_ELEMENT_NODE && n->children) {
        n = n->children;
        continue;
      }
      while (n && !n->next && n->parent != root) n = n->parent;
      n = n ? n->next : nullptr;
    }
    for (xmlNodePtr item : found) {
      xmlNodePtr props = Child(item, "BusinessProcessProperties");
      SetPlain(Child(props, "ActId"), "0");
      SetPlain(Child(props, "SubProId"), "0");
      WriteValue(Child(item, "Type"), "MenuItem");
      RemoveChildren(Child(props, "Functions"));
      RemoveChildren(Child(props, "Filters"));
    }
  }

  xmlDocPtr doc_;
  BareTemplates templates_;
  xmlNodePtr process_;
};

// ---- One run of each road --------------------------------------------------------------------

using bench::Clock;
using bench::Median;
using bench::MsSince;

struct Timing {
  double build = 0;
  double remove = 0;
  double total() const { return build + remove; }
};

// Builds `activities` activities with their states, then the profiles, then deletes every
// tenth activity. `Road` offers state(), activity(before), profile(k, ids), deleteActivity(id).
template <class Road>
Timing Drive(Road& road, int activities) {
  Timing t;
  Clock::time_point start = Clock::now();
  std::vector<int32_t> ids;
  int32_t state = road.state();
  for (int i = 0; i < activities; ++i) {
    ids.push_back(road.activity(state));
    state = road.state();
  }
  std::vector<std::vector<int32_t>> plan = MenuPlan(ids);
  for (int k = 0; k < kProfiles; ++k) road.profile(k, plan[size_t(k)]);
  t.build = MsSince(start);
  start = Clock::now();
  for (size_t i = kDeleteEvery - 1; i < ids.size(); i += kDeleteEvery) road.deleteActivity(ids[i]);
  t.remove = MsSince(start);
  return t;
}

// The model road behind the same four steps.
class ModelRoad {
 public:
  explicit ModelRoad(xml::Document& doc) { bp_.SetBPXml(doc.selectSingleNode(kProcessPath)); }
  int32_t state() { return ModelState(bp_); }
  int32_t activity(int32_t before) { return ModelActivity(bp_, before); }
  void profile(int k, const std::vector<int32_t>& ids) { ModelProfile(bp_, k, ids); }
  void deleteActivity(int32_t id) { bp_.GetActivities()->DeleteActivity(id); }

 private:
  cBusinessProcess bp_;
};

Timing RunModel(int activities, const std::string& saveTo) {
  xml::Document doc;
  if (!doc.loadXML(kSkeleton)) throw std::runtime_error("model road: " + doc.parseError().reason);
  ModelRoad road(doc);
  Timing t = Drive(road, activities);
  doc.save(saveTo);
  return t;
}

Timing RunBare(int activities, const std::string& templates, const std::string& saveTo) {
  DocPtr doc(
      xmlReadMemory(kSkeleton, int(std::strlen(kSkeleton)), "skeleton.xml", nullptr, bench::kBareOptions));
  if (!doc) throw std::runtime_error("bare road: cannot parse the skeleton");
  Timing t;
  {
    Clock::time_point start = Clock::now();
    BareRoad road(doc.get(), templates);  // the templates are parsed inside the timed part
    t = Drive(road, activities);
    t.build += MsSince(start) - t.total();
  }
  if (xmlSaveFileEnc(saveTo.c_str(), doc.get(), "UTF-8") < 0)
    throw std::runtime_error("bare road: cannot save");
  return t;
}

// ---- Report ----------------------------------------------------------------------------------

struct Series {
  std::vector<double> build, remove, total;
  void add(const Timing& t) {
    build.push_back(t.build);
    remove.push_back(t.remove);
    total.push_back(t.total());
  }
};

struct SizeResult {
  int activities = 0;
  Series model, bare;
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Menu items of a process with `activities` activities: one per activity, one per folder.
int MenuItemCount(int activities) {
  int count = 0;
  for (int k = 0; k < kProfiles; ++k) {
    const int offered = activities / kProfiles + (k < activities % kProfiles ? 1 : 0);
    count += offered + (offered + kFolderSize - 1) / kFolderSize;
  }
  return count;
}

void PrintSize(const SizeResult& r) {
  const double mb = Median(r.model.build), mr = Median(r.model.remove), mt = Median(r.model.total);
  const double bb = Median(r.bare.build), br = Median(r.bare.remove), bt = Median(r.bare.total);
  std::printf("%d activities (%d states, %d menu items in %d profiles, %d deleted), median milliseconds\n",
              r.activities, r.activities + 1, MenuItemCount(r.activities), kProfiles,
              r.activities / kDeleteEvery);
  std::printf("  %-8s %10s %10s %10s\n", "road", "build", "delete", "total");
  std::printf("  %-8s %10.2f %10.2f %10.2f\n", "model", mb, mr, mt);
  std::printf("  %-8s %10.2f %10.2f %10.2f\n", "libxml2", bb, br, bt);
  std::printf("  %-8s %10.2f %10.2f %10.2f   (target <= %.0f)\n", "ratio", Ratio(mb, bb), Ratio(mr, br),
              Ratio(mt, bt), kTargetRatio);
}

// How many times the large run cost the small one, per phase and in total.
void PrintGrowth(const SizeResult& small, const SizeResult& large) {
  auto growth = [](const std::vector<double>& to, const std::vector<double>& from) {
    return Ratio(Median(to), Median(from));
  };
  std::printf("growth %d -> %d activities (%.0f times as many)\n", small.activities, large.activities,
              double(large.activities) / small.activities);
  std::printf("  %-8s %10s %10s %10s\n", "road", "build", "delete", "total");
  std::printf("  %-8s %10.2f %10.2f %10.2f   (target <= %.0f)\n", "model",
              growth(large.model.build, small.model.build), growth(large.model.remove, small.model.remove),
              growth(large.model.total, small.model.total), kTargetGrowth);
  std::printf("  %-8s %10.2f %10.2f %10.2f\n", "libxml2", growth(large.bare.build, small.bare.build),
              growth(large.bare.remove, small.bare.remove), growth(large.bare.total, small.bare.total));
}

// ---- Driver ----------------------------------------------------------------------------------

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Options {
  int small = 500;
  int large = 5000;
  int repetitions = 3;
};

bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value <= 0 || value > 1000000) return false;
  out = int(value);
  return true;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return std::nullopt;
    std::string value = argv[++i];
    if (std::strcmp(argv[i - 1], "--activities") == 0) {
      size_t comma = value.find(',');
      if (comma == std::string::npos || !ParseInt(value.substr(0, comma).c_str(), o.small) ||
          !ParseInt(value.substr(comma + 1).c_str(), o.large) || o.large <= o.small)
        return std::nullopt;
    } else if (std::strcmp(argv[i - 1], "--repetitions") != 0 || !ParseInt(value.c_str(), o.repetitions)) {
      return std::nullopt;
    }
  }
  return o;
}

SizeResult RunSize(int activities, int repetitions, const fs::TempFolder& folder,
                   const std::string& templates) {
  SizeResult r;
  r.activities = activities;
  const std::string modelOut = folder.file("model.xml");
  const std::string bareOut = folder.file("libxml2.xml");
  for (int rep = 0; rep < repetitions; ++rep) {
    r.model.add(RunModel(activities, modelOut));
    r.bare.add(RunBare(activities, templates, bareOut));
  }
  if (ReadText(modelOut) != ReadText(bareOut))
    throw std::runtime_error("the model road and libxml2 built different documents for " + Num(activities) +
                             " activities (" + modelOut + ", " + bareOut + ")");
  return r;
}

void Run(const Options& o) {
  fs::TempFolder folder("bench_model");
  // The model road reads its settings and templates as the designer does: the shipped settings
  // in a config folder of its own, whose templates folder is the shipped one.
  if (::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1) != 0)
    throw std::runtime_error("cannot set FLOWQUILL_HOME");
  prefs::PrepareConfigFolder();
  const std::string templates = cCustomize().GetPathTemplates();
  std::printf("bench_model: %d repetitions of each road\n", o.repetitions);
  SizeResult small = RunSize(o.small, o.repetitions, folder, templates);
  PrintSize(small);
  SizeResult large = RunSize(o.large, o.repetitions, folder, templates);
  PrintSize(large);
  PrintGrowth(small, large);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s [--activities SMALL,LARGE] [--repetitions N]   (defaults 500,5000 and 3)\n",
                 argv[0]);
    return 1;
  }
  try {
    Run(*options);
  } catch (const com::ComError& e) {
    std::fprintf(stderr, "bench_model failed: %d %s (%s)\n", e.number(), e.description().c_str(),
                 e.source().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_model failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
