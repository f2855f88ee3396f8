#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cEvents.h"
#include "config_folder.h"
#include "testkit.h"
#include "xml/xml.h"

// Shared ground of the tests over the event tree of an activity (events, dispatcher conditions,
// dispatchers): a config folder whose settings point at the shipped templates, and the process
// document fixture that holds two activities' events.
namespace event_tree {

// FLOWQUILL_HOME points at a fresh config folder holding the shipped settings.
class TemplatesHome {
 public:
  TemplatesHome() { prefs::PrepareConfigFolder(); }
  const testkit::TempDir& dir() const { return dir_; }

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv env_{"FLOWQUILL_HOME", dir_.path()};
};

inline constexpr const char* kActivities = "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities";
inline constexpr const char* kDefaultScript =
    "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

// The names of the child nodes of `parent`, comments and texts included ("#comment").
inline std::vector<std::string> ChildNames(const xml::Node& parent) {
  std::vector<std::string> out;
  for (const xml::Node& c : parent.childNodes()) out.push_back(c.nodeName());
  return out;
}

// One failure path: the call, the number it must raise and the tail of its source.
struct ErrorCase {
  const char* name;
  std::function<void()> call;
  int32_t number;
  const char* tail;
};

inline void ExpectErrors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_COM_ERROR(c.call(), c.number, c.tail);
  }
}

class EventTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc.load(testkit::Fixture("model/events.xml"))) << doc.parseError().reason;
    filled.SetEventsXML(eventsNode(1));
    odd.SetEventsXML(eventsNode(2));
  }

  xml::Node eventsNode(int actId) const {
    return doc.selectSingleNode(std::string(kActivities) + "/Activity[ActId='" + std::to_string(actId) +
                                "']/Events");
  }
  xml::Node languages() const {
    return doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Languages");
  }

  static std::vector<std::string> Types(cEvents& events) {
    std::vector<std::string> out;
    for (auto& e : events.GetEventsAsCollection()) out.push_back(e->GetType());
    return out;
  }

  TemplatesHome home;
  xml::Document doc;
  cEvents filled;  // Init (conditions 1, 2), End (2, 5, 3), Due (9)
  cEvents odd;     // Init, it's "q", Init, an event with an empty Type, a comment
};

}  // namespace event_tree
