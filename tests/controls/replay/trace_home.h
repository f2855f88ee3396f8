#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "testkit.h"
#include "trace_settings.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace replay_test {

// A config folder of the shipped settings that FLOWQUILL_HOME points at, and the shared trace
// settings at their defaults, while the object lives.
class TraceHome {
 public:
  TraceHome() : env_("FLOWQUILL_HOME", dir_.path()) {
    prefs::PrepareConfigFolder();
    replay::SharedTraceSettings() = {};
  }
  ~TraceHome() { replay::SharedTraceSettings() = {}; }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_;
};

// The claims definition of the trace fixtures: net 1 (Received 1, Check 2, Handle 3 refined
// into net 2, Archive 4, End 5, the frame 6, an input 7) and net 2 (input 31, activity 32,
// output 33).
inline std::string DefinitionText() { return testkit::ReadAll(testkit::Fixture("replay/claims_trace.xml")); }

inline xml::Document LoadDefinition() {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(DefinitionText())) << document.parseError().reason;
  return document;
}

inline xml::Node NetOf(const xml::Document& definition, int id) {
  xml::Node nets = definition.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
  return xml::FindKeyed(nets, "Net", "NetId", std::to_string(id));
}

// The look a trace mark sets, of one node or link of the control.
struct Look {
  int width;
  int colour;
  friend bool operator==(const Look&, const Look&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "width " << look.width << " colour " << look.colour;
  }
};

inline Look LookOf(const diagram::FlowItem& item) { return {item.DrawWidth(), item.DrawColor()}; }

}  // namespace replay_test
