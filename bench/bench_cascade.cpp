// What the delete cascade costs as a process grows: the pass that brings the model back in step
// with the nets after a delete, over a small and a large process, and how its time grew.
//
// Each process is a chain activity -> state -> activity ... spread over ten nets, every activity
// with its pre-state (and condition) and post-state, as drawing it would leave them. Before the
// pass, one activity shape and the link from one state to its activity are deleted from the nets,
// as the Delete key leaves them. The program checks that the pass removed exactly what it must
// and times it (the pass alone, on a freshly parsed document each repetition), and times the
// bare libxml2 parse of the same document, whose cost grows in proportion to it. The figure is
// how much faster the pass grew than the parse: about 1 for a pass in proportion to the
// document, about ten times the growth in size for one that compared every model object with
// every net.
//
// Usage: bench_cascade [--activities SMALL,LARGE] [--repetitions N]   (default 500,5000 and 5)
// Exit code 1 when a step fails or the pass leaves the wrong model; the ratio itself never fails
// the run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "cBusinessProcess.h"
#include "delete_cascade.h"
#include "xml/xml.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;
using bench::ReadNumber;

constexpr int kNets = 10;
constexpr double kTargetGrowth = 2;  // the pass's growth over the parse's

std::string Number(int value) { return std::to_string(value); }

// The net of activity i: each net holds an equal part of the chain, the last one the rest.
int NetOf(int i, int count) { return std::min((i - 1) / (count / kNets), kNets - 1) + 1; }
// Whether activity i continues the chain of its net (its state before it is in the same net).
bool Continues(int i, int count) { return i > 1 && NetOf(i - 1, count) == NetOf(i, count); }

// Activity i (entity 2i-1, `ActId` i) leads to state i (entity 2i, `SttId` N + i), which leads to
// activity i + 1 under condition 1 when that activity lies in the same net.
std::string Entities(int net, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) {
    if (NetOf(i, count) != net) continue;
    const int activity = 2 * i - 1, state = 2 * i;
    out += "<Entity><EntityId>" + Number(activity) + "</EntityId><Type>Activity</Type><ActId>" + Number(i) +
           "</ActId><SttId>0</SttId><SubProId>0</SubProId><OutLinks><Link><LinkId>" + Number(activity) +
           "</LinkId><EntityDstId>" + Number(state) +
           "</EntityDstId><SttId>0</SttId><ConditionId>0</ConditionId>" + "</Link></OutLinks></Entity>";
    out += "<Entity><EntityId>" + Number(state) + "</EntityId><Type>State</Type><ActId>0</ActId><SttId>" +
           Number(count + i) + "</SttId><SubProId>0</SubProId><OutLinks>";
    if (i < count && Continues(i + 1, count))
      out += "<Link><LinkId>" + Number(state) + "</LinkId><EntityDstId>" + Number(activity + 2) +
             "</EntityDstId><SttId>" + Number(count + i) + "</SttId><ConditionId>1</ConditionId></Link>";
    out += "</OutLinks></Entity>";
  }
  return out;
}

std::string Model(int count) {
  std::string activities, states;
  for (int i = 1; i <= count; ++i) {
    activities +=
        "<Activity><ActId>" + Number(i) + "</ActId><Type>N</Type><SubProId>0</SubProId><Simulation/>";
    activities += !Continues(i, count) ? "<PreStates/>"
                                       : "<PreStates><State><SttId>" + Number(count + i - 1) +
                                             "</SttId><ConditionId>1</ConditionId></State></PreStates>";
    activities += "<PosStates><State><SttId>" + Number(count + i) + "</SttId></State></PosStates></Activity>";
    states += "<State><SttId>" + Number(count + i) +
              "</SttId><SubProId>0</SubProId><Conditions><Condition><ConditionId>1</ConditionId></Condition>"
              "</Conditions></State>";
  }
  return "<BusinessProcess><LastEntityId>" + Number(2 * count) + "</LastEntityId><Activities>" + activities +
         "</Activities><SubProcesses/><States>" + states + "</States><Profiles/></BusinessProcess>";
}

std::string Document(int count) {
  std::string nets;
  for (int net = 1; net <= kNets; ++net)
    nets += "<Net><NetId>" + Number(net) + "</NetId><NetParentId>" + (net == 1 ? "0" : "1") +
            "</NetParentId><Entities>" + Entities(net, count) + "</Entities></Net>";
  return "<BPDefinition><KorvanBPGraph><LastNetId>" + Number(kNets) + "</LastNetId><Nets>" + nets +
         "</Nets></KorvanBPGraph><KorvanBPEngine>" + Model(count) + "</KorvanBPEngine></BPDefinition>";
}

xml::Node Need(const xml::Node& node, const std::string& what) {
  if (!node) throw std::runtime_error("missing " + what);
  return node;
}

// The net side of the deletes: the shape of activity m (and the state link into it) and the
// link from state m + 1 to activity m + 2, m in the middle of the first net.
void DeleteOnTheNets(const xml::Document& doc, int count) {
  const int m = count / kNets / 2;
  const xml::Node entities =
      Need(doc.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets/Net[NetId='1']/Entities"), "net 1");
  entities.removeChild(
      Need(entities.selectSingleNode("Entity[EntityId='" + Number(2 * m - 1) + "']"), "activity"));
  const xml::Node before =
      Need(entities.selectSingleNode("Entity[EntityId='" + Number(2 * m - 2) + "']/OutLinks/Link"), "link");
  before.parentNode().removeChild(before);
  const xml::Node after =
      Need(entities.selectSingleNode("Entity[EntityId='" + Number(2 * m + 2) + "']/OutLinks/Link"), "link");
  after.parentNode().removeChild(after);
}

size_t Count(const xml::Node& process, const std::string& path) { return process.selectNodes(path).size(); }

// What the pass must leave: activity m gone (its pre-state's condition with it), activity m + 2
// without its pre-state and state m + 1 without its condition; every other object as it was.
void Check(const xml::Document& doc, int count) {
  const int m = count / kNets / 2;
  const xml::Node process = doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess");
  const bool ok =
      Count(process, "Activities/Activity") == size_t(count - 1) &&
      !process.selectSingleNode("Activities/Activity[ActId='" + Number(m) + "']") &&
      !process.selectSingleNode("Activities/Activity[ActId='" + Number(m + 2) + "']/PreStates/State") &&
      Count(process, "States/State") == size_t(count) &&
      Count(process, "States/State/Conditions/Condition") == size_t(count - 2);
  if (!ok) throw std::runtime_error("the pass over " + Number(count) + " activities left the wrong model");
}

struct Timing {
  double pass = 0, parse = 0;
};

double BareParse(const std::string& text) {
  const Clock::time_point start = Clock::now();
  std::unique_ptr<xmlDoc, bench::FreeDoc> doc(
      xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, bench::kBareOptions));
  if (!doc) throw std::runtime_error("libxml2 failed to parse the generated document");
  bench::DropBlankText(reinterpret_cast<xmlNodePtr>(doc.get()));
  return MsSince(start);
}

double TimePass(const std::string& text, int count) {
  xml::Document doc;
  if (!doc.loadXML(text)) throw std::runtime_error("the generated document does not parse");
  DeleteOnTheNets(doc, count);
  cBusinessProcess process;
  process.SetBPXml(doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
  const Clock::time_point start = Clock::now();
  VireoStudio::DeleteCascade(doc.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"), process).Run();
  const double ms = MsSince(start);
  Check(doc, count);
  return ms;
}

Timing Measure(int count, int repetitions) {
  const std::string text = Document(count);
  TimePass(text, count);  // warm-up
  std::vector<double> passes, parses;
  for (int i = 0; i < repetitions; ++i) {
    passes.push_back(TimePass(text, count));
    parses.push_back(BareParse(text));
  }
  return {Median(passes), Median(parses)};
}

struct Options {
  int small = 500, large = 5000, repetitions = 5;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--activities") == 0) {
      std::string sizes = argv[i + 1];
      const size_t comma = sizes.find(',');
      if (comma == std::string::npos) return std::nullopt;
      const std::optional<int> small = ReadNumber(sizes.substr(0, comma).c_str(), 4 * kNets);
      const std::optional<int> large = ReadNumber(sizes.substr(comma + 1).c_str(), 4 * kNets);
      if (!small || !large || *large <= *small) return std::nullopt;
      options.small = *small;
      options.large = *large;
    } else if (std::strcmp(argv[i], "--repetitions") == 0) {
      const std::optional<int> repetitions = ReadNumber(argv[i + 1], 1);
      if (!repetitions) return std::nullopt;
      options.repetitions = *repetitions;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--activities SMALL,LARGE] [--repetitions N]\n", argv[0]);
    return 1;
  }
  try {
    const Timing small = Measure(options->small, options->repetitions);
    const Timing large = Measure(options->large, options->repetitions);
    std::printf("bench_cascade: the pass after one shape and one link deleted, %d nets; median of %d\n",
                kNets, options->repetitions);
    std::printf("  %10s %12s %12s   (median milliseconds)\n", "activities", "pass", "bare parse");
    std::printf("  %10d %12.2f %12.2f\n", options->small, small.pass, small.parse);
    std::printf("  %10d %12.2f %12.2f\n", options->large, large.pass, large.parse);
    std::printf("  %10s %12.2f %12.2f\n", "growth", large.pass / small.pass, large.parse / small.parse);
    std::printf("ratio pass growth to parse growth, %d to %d activities: %.2f (target <= %.0f)\n",
                options->small, options->large, (large.pass / small.pass) / (large.parse / small.parse),
                kTargetGrowth);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_cascade failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
