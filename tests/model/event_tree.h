#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cEvents.h"
#include "config_folder.h"
#include "model_fixture.h"
#include "testkit.h"
#include "xml/xml.h"

// Shared ground of the tests over the event tree of an activity (events, dispatcher conditions,
// dispatchers): a config folder whose settings point at the shipped templates, and the process
// document fixture that holds two activities' events.
namespace event_tree {

using TemplatesHome = model_test::TemplateHome;
using model_test::ChildNames;
using model_test::ErrorCase;
using model_test::ExpectErrors;

inline constexpr const char* kActivities = "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities";
inline constexpr const char* kDefaultScript =
    "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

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
