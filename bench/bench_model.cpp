// What building a process through the model library costs, and how that cost grows.
//
// For each of two sizes the program builds one process through the model API alone, the way the
// designer does: every state and activity takes the next id of the process counter
// (GetLastEntityId + 1, Create, SetActId / SetStateId, SetLastEntityId, AddState / AddActivity),
// states carry a condition, activities link their state before and after, and the activities
// are offered as menu items in a few profiles, nested in folders. Then it deletes every tenth
// activity through the process root as one selection, as the delete of a selection in the
// designer does, which resets their menu items in every profile.
//
// In the same run it builds the same elements with bare libxml2 calls (the templates parsed
// once and copied, texts set directly, the same deletions and menu resets by one plain walk of
// each profile's tree)
// and checks that both roads saved the same file. The delete, a millisecond or two at the small
// size, is timed in processor time (bench::CpuMs), so that a busy machine weighs alike on both
// sizes and both roads. It prints
// the median times of both roads,
// the ratio of the model road to bare libxml2, and how each road grew from the small size to
// the large one. Targets: the large build costs at most 12 times the small one for the default
// sizes (ten times as many activities: no worse than linear); the delete grows at most 1.2 times
// as much as the bare libxml2 road's delete grows in the same run (the work itself, a tenth of
// the activities and their menu items, grows with the process). The model road against libxml2
// at one size is shown without a target: each object made through the model's calls costs more
// than a copied template, whatever the size. The targets are reported; only a failed step fails
// the run.
//
// Then it times the new-shape and new-link road of the document (bench_model_drawing.cpp) for
// SMALL and LARGE shapes with as many links, against bare libxml2, with the same two targets;
// the last line is that road's ratio at the large size.
//
// Usage: bench_model [--activities SMALL,LARGE] [--shapes SMALL,LARGE] [--repetitions N]
//                    [--only activities|drawing]
//        (defaults 500,5000, 500,5000 (even numbers) and 3; both parts). With --only, the
//        program times that part alone; --only activities then ends with the growth of the
//        delete against the bare road's instead of the drawing road's ratio.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bare_xml.h"
#include "bench_model_drawing.h"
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
#include "two_roads.h"
#include "xml/xml.h"

namespace {

constexpr int kProfiles = 3;      // activity i is offered in profile i % kProfiles
constexpr int kFolderSize = 10;   // menu items per folder item
constexpr int kDeleteEvery = 10;  // every tenth activity is deleted
constexpr double kTargetGrowth = 12;
constexpr double kTargetDeleteGrowth = 1.2;  // the delete's growth over the bare road's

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

using bench::Num;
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

using bench::BareTemplates;
using bench::Child;
using bench::DocPtr;
using bench::Path;
using bench::RemoveChildren;
using bench::SetPlain;
using bench::WriteValue;

class BareRoad {
 public:
  BareRoad(xmlDocPtr doc, const std::string& templates) : doc_(doc), templates_(templates) {
    process_ = Path(xmlDocGetRootElement(doc), {"KorvanBPEngine", "BusinessProcess"});
  }

  int32_t state() {
    const int32_t id = nextId();
    xmlNodePtr state = bench::BareState(templates_, doc_, id);
    xmlNodePtr condition = make("Condition");
    SetPlain(Child(condition, "ConditionId"), "1");
    xmlAddChild(Child(state, "Conditions"), condition);
    xmlAddChild(Child(process_, "States"), state);
    return id;
  }

  int32_t activity(int32_t before) {
    const int32_t id = nextId();
    xmlNodePtr activity = bench::BareActivity(templates_, doc_, id);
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

  // Removes the first activity of each id (the ids differ) and resets the menu items of those
  // removed.
  void deleteActivities(const std::vector<int32_t>& ids) {
    std::set<std::string> wanted;
    for (int32_t id : ids) wanted.insert(Num(id));
    std::set<std::string> removed;
    for (xmlNodePtr a = Child(process_, "Activities")->children; a;) {
      xmlNodePtr next = a->next;
      if (isElement(a, "Activity")) {
        const std::string key = text(Child(a, "ActId"));
        if (wanted.count(key) && removed.insert(key).second) {
          xmlUnlinkNode(a);
          xmlFreeNode(a);
        }
      }
      a = next;
    }
    if (removed.empty()) return;
    for (xmlNodePtr p = Child(process_, "Profiles")->children; p; p = p->next)
      if (isElement(p, "Profile")) resetMenuItems(p, removed);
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

  static std::string text(xmlNodePtr n) { return bench::Content(n); }

  // Every menu item below `root`, at any depth and in document order, that stands for one of
  // `keys`.
  static void resetMenuItems(xmlNodePtr root, const std::set<std::string>& keys) {
    std::vector<xmlNodePtr> found;
    for (xmlNodePtr n = root->children; n;) {
      if (isElement(n, "MenuItem")) {
        xmlNodePtr props = Child(n, "BusinessProcessProperties");
        if (keys.count(text(Child(props, "ActId")))) found.push_back(n);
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
// tenth activity as one selection. `Road` offers state(), activity(before), profile(k, ids),
// deleteActivities(ids).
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
  std::vector<int32_t> selection;
  for (size_t i = kDeleteEvery - 1; i < ids.size(); i += kDeleteEvery) selection.push_back(ids[i]);
  // A millisecond or two at the small size: timed in processor time (bench::CpuMs).
  const double deleting = bench::CpuMs();
  road.deleteActivities(selection);
  t.remove = bench::CpuMsSince(deleting);
  return t;
}

// The model road behind the same four steps.
class ModelRoad {
 public:
  explicit ModelRoad(xml::Document& doc) { bp_.SetBPXml(doc.selectSingleNode(kProcessPath)); }
  int32_t state() { return ModelState(bp_); }
  int32_t activity(int32_t before) { return ModelActivity(bp_, before); }
  void profile(int k, const std::vector<int32_t>& ids) { ModelProfile(bp_, k, ids); }
  void deleteActivities(const std::vector<int32_t>& ids) { bp_.GetActivities()->DeleteActivities(ids); }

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
    const double parse = MsSince(start);
    t = Drive(road, activities);
    t.build += parse;
  }
  if (xmlSaveFileEnc(saveTo.c_str(), doc.get(), "UTF-8") < 0)
    throw std::runtime_error("bare road: cannot save");
  return t;
}

// ---- Report ----------------------------------------------------------------------------------

using bench::RoadsAtSize;

constexpr bench::RoadNames kNames{"model", "build", "delete"};

// Menu items of a process with `activities` activities: one per activity, one per folder.
int MenuItemCount(int activities) {
  int count = 0;
  for (int k = 0; k < kProfiles; ++k) {
    const int offered = activities / kProfiles + (k < activities % kProfiles ? 1 : 0);
    count += offered + (offered + kFolderSize - 1) / kFolderSize;
  }
  return count;
}

void PrintSize(const RoadsAtSize& r) {
  std::printf(
      "%d activities (%d states, %d menu items in %d profiles, %d deleted), median milliseconds (the "
      "delete in processor time)\n",
      r.size, r.size + 1, MenuItemCount(r.size), kProfiles, r.size / kDeleteEvery);
  bench::PrintRoads(r, kNames,
                    "no target: the model road makes each object through the model's calls, with its ids, "
                    "conditions and menu items, where libxml2 copies parsed templates; the targets are how "
                    "the roads grow");
}

// ---- Driver ----------------------------------------------------------------------------------

struct Options {
  int small = 500;
  int large = 5000;
  int smallShapes = 500;
  int largeShapes = 5000;
  int repetitions = 3;
  bool activities = true;  // the build-and-delete part
  bool drawing = true;     // the new-shape and new-link road
};

bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value <= 0 || value > 1000000) return false;
  out = int(value);
  return true;
}

// "SMALL,LARGE" with SMALL < LARGE.
bool ParseSizes(const std::string& value, int& small, int& large) {
  size_t comma = value.find(',');
  return comma != std::string::npos && ParseInt(value.substr(0, comma).c_str(), small) &&
         ParseInt(value.substr(comma + 1).c_str(), large) && small < large;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return std::nullopt;
    std::string value = argv[++i];
    if (std::strcmp(argv[i - 1], "--activities") == 0) {
      if (!ParseSizes(value, o.small, o.large)) return std::nullopt;
    } else if (std::strcmp(argv[i - 1], "--shapes") == 0) {
      // A state and an activity each: even numbers.
      if (!ParseSizes(value, o.smallShapes, o.largeShapes) || o.smallShapes % 2 || o.largeShapes % 2)
        return std::nullopt;
    } else if (std::strcmp(argv[i - 1], "--only") == 0) {
      if (value != "activities" && value != "drawing") return std::nullopt;
      o.activities = value == "activities";
      o.drawing = !o.activities;
    } else if (std::strcmp(argv[i - 1], "--repetitions") != 0 || !ParseInt(value.c_str(), o.repetitions)) {
      return std::nullopt;
    }
  }
  return o;
}

// One run of each road at the size of `r`, added to its figures.
void RunRoads(RoadsAtSize& r, const fs::TempFolder& folder, const std::string& templates) {
  const std::string modelOut = folder.file("model-" + Num(r.size) + ".xml");
  const std::string bareOut = folder.file("libxml2-" + Num(r.size) + ".xml");
  const Timing model = RunModel(r.size, modelOut);
  r.layer.add(model.build, model.remove);
  const Timing bare = RunBare(r.size, templates, bareOut);
  r.bare.add(bare.build, bare.remove);
  if (bench::ReadWhole(modelOut) != bench::ReadWhole(bareOut))
    throw std::runtime_error("the model road and libxml2 built different documents for " + Num(r.size) +
                             " activities (" + modelOut + ", " + bareOut + ")");
}

// Builds and deletes at both sizes and prints the figures; alone, it ends with the delete's
// growth as the ratio line.
void RunActivities(const Options& o, const fs::TempFolder& folder, const std::string& templates) {
  std::printf("bench_model: %d repetitions of each road\n", o.repetitions);
  RoadsAtSize small, large;
  small.size = o.small;
  large.size = o.large;
  // The small size first, on memory that no large run has spread out yet.
  for (int rep = 0; rep < o.repetitions; ++rep) RunRoads(small, folder, templates);
  for (int rep = 0; rep < o.repetitions; ++rep) RunRoads(large, folder, templates);
  PrintSize(small);
  PrintSize(large);
  char target[96];
  std::snprintf(target, sizeof target, "target <= %.0f for the build; the delete's is against libxml2's, below",
                kTargetGrowth);
  bench::PrintGrowth(small, large, kNames, "activities", target);
  const double layerGrowth = bench::Ratio(Median(large.layer.second), Median(small.layer.second));
  const double bareGrowth = bench::Ratio(Median(large.bare.second), Median(small.bare.second));
  std::printf(
      "ratio growth of deleting a tenth of %d activities from %d to that of bare libxml2: %.2f (target <= "
      "%.1f)\n",
      o.large, o.small, bench::Ratio(layerGrowth, bareGrowth), kTargetDeleteGrowth);
}

void Run(const Options& o) {
  fs::TempFolder folder("bench_model");
  // The model road reads its settings and templates as the designer does: the shipped settings
  // in a config folder of its own, whose templates folder is the shipped one.
  if (::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1) != 0)
    throw std::runtime_error("cannot set FLOWQUILL_HOME");
  prefs::PrepareConfigFolder();
  const std::string templates = cCustomize().GetPathTemplates();
  if (o.activities) RunActivities(o, folder, templates);
  if (o.drawing) bench::drawing::Run(o.smallShapes, o.largeShapes, o.repetitions, folder);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s [--activities SMALL,LARGE] [--shapes SMALL,LARGE] [--repetitions N]\n"
                 "       [--only activities|drawing]\n"
                 "       (defaults 500,5000, 500,5000 (even numbers) and 3; both parts)\n",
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
