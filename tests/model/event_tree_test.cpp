#include "event_tree.h"

#include <gtest/gtest.h>

#include "cEvents.h"

namespace {

using event_tree::ChildNames;
using event_tree::kDefaultScript;

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// One condition with two dispatchers built under an event the way the activity editor builds
// them, then the whole tree read back after the document went through a file.
class EventTreeRoundTrip : public event_tree::EventTreeTest {
 protected:
  // The editor's new-dispatcher sequence; the plug-in's answer is `exchange`.
  std::shared_ptr<cDispatcher> addDispatcher(cDispatchers& list, const std::string& type,
                                             const std::string& exchange) {
    xml::Document plugin;
    EXPECT_TRUE(plugin.loadXML(exchange));
    auto d = std::make_shared<cDispatcher>();
    d->Create();
    d->SetDescription(type + " dispatcher");
    d->SetType(type);
    d->SetInterfaceType(type + "-if");
    d->SetFreeDefinition(plugin.selectSingleNode("/Exchange/FreeDefinition").cloneNode(true));
    d->SetDispatcherId(list.GetNewDispatcherId());
    d->SetExtraProperties(plugin.selectSingleNode("/Exchange/ExtraProperties").cloneNode(true));
    EXPECT_TRUE(list.AddDispatcher(d));
    return d;
  }

  // The "Due" event gets condition 10 holding Mail (1) and Log (2).
  void build() {
    std::shared_ptr<cDispatchersConditions> conditions = filled.GetEvent("Due")->GetDispatchersConditions();
    auto c = std::make_shared<cDispatcherCondition>();
    c->Create();
    c->SetDispatcherConditionId(conditions->GetNewDispatcherConditionId());
    c->SetEvalCode(kDefaultScript);
    c->AddFirstDescription(languages().cloneNode(true));
    conditions->AddDispatcherCondition(c);

    std::shared_ptr<cDispatchers> list = conditions->GetDispatcherCondition(10)->GetDispatchers();
    EXPECT_EQ(
        addDispatcher(*list, "Mail",
                      "<Exchange><FreeDefinition><To>x@y</To></FreeDefinition><ExtraProperties/></Exchange>")
            ->GetDispatcherId(),
        1);  // numbered within this condition's list
    EXPECT_EQ(addDispatcher(*list, "Log",
                            "<Exchange><FreeDefinition><File>run.log</File></FreeDefinition>"
                            "<ExtraProperties><Level>2</Level></ExtraProperties></Exchange>")
                  ->GetDispatcherId(),
              2);
    std::shared_ptr<cDispatcher> spare =
        addDispatcher(*list, "Spare", "<Exchange><FreeDefinition/><ExtraProperties/></Exchange>");
    EXPECT_EQ(spare->GetDispatcherId(), 3);
    EXPECT_TRUE(list->DeleteDispatcherById(3));
    EXPECT_EQ(list->GetDispatcher("Spare"), nullptr);

    // The editor's edit sequence on the stored Mail dispatcher.
    xml::Document plugin;
    ASSERT_TRUE(
        plugin.loadXML("<Exchange><FreeDefinition><To>z@y</To><Cc>w@y</Cc></FreeDefinition>"
                       "<ExtraProperties><Html>1</Html></ExtraProperties></Exchange>"));
    std::shared_ptr<cDispatcher> mail = list->GetDispatcherById(1);
    // As an older document may hold them: FreeDefinition before Description, ExtraProperties first.
    xml::Node element = mail->GetXMLNode();
    element.insertBefore(mail->GetFreeDefinition(), element.selectSingleNode("Description"));
    element.insertBefore(mail->GetExtraProperties(), element.firstChild());
    mail->SetDescription("mail, edited");
    mail->SetFreeDefinition(plugin.selectSingleNode("/Exchange/FreeDefinition").cloneNode(true));
    mail->SetExtraProperties(plugin.selectSingleNode("/Exchange/ExtraProperties").cloneNode(true));
    EXPECT_EQ(list->GetDispatcher("Mail")->GetDescription(), "mail, edited");

    // A deletion by type elsewhere: the first Mail of condition 1 of "Init".
    std::shared_ptr<cDispatchers> init =
        filled.GetEvent("Init")->GetDispatchersConditions()->GetDispatcherCondition(1)->GetDispatchers();
    EXPECT_TRUE(init->DeleteDispatcher("Mail"));
    EXPECT_EQ(init->GetDispatcher("Mail")->GetDescription(), "second mail");
  }
};

TEST_F(EventTreeRoundTrip, TreeReadsBackAfterSaveAndLoad) {
  build();
  const std::string path = home.file("process.xml");
  doc.save(path);
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.load(path)) << reloaded.parseError().reason;
  cEvents events;
  events.SetEventsXML(reloaded.selectSingleNode(std::string(event_tree::kActivities) + "/Activity/Events"));

  EXPECT_EQ(Types(events), (std::vector<std::string>{"Init", "End", "Due"}));
  std::shared_ptr<cDispatchersConditions> due = events.GetEvent("Due")->GetDispatchersConditions();
  std::vector<int32_t> ids;
  for (auto& c : due->GetDispatchersConditionsAsCollection()) ids.push_back(c->GetConditionId());
  EXPECT_EQ(ids, (std::vector<int32_t>{9, 10}));

  std::shared_ptr<cDispatcherCondition> c = due->GetDispatcherCondition(10);
  // A carriage return cannot live in a CDATA section through a load: XML reads every line end
  // as a line feed. The script comes back with "\n" line ends and nothing else changed.
  EXPECT_EQ(c->GetEvalCode(), WithoutCarriageReturns(kDefaultScript));
  EXPECT_EQ(c->GetDescriptionInLanguage("Spanish"), "Cond. 10");
  EXPECT_EQ(c->GetDescriptionInLanguage("English"), "");
  EXPECT_EQ(c->GetDescription().selectNodes("Languages/Language").size(), 2u);

  struct Expected {
    int32_t id;
    const char* type;
    const char* description;
    const char* freeDefinition;
    const char* extraProperties;
  };
  const Expected expected[] = {
      {1, "Mail", "mail, edited", "<FreeDefinition><To>z@y</To><Cc>w@y</Cc></FreeDefinition>",
       "<ExtraProperties><Html>1</Html></ExtraProperties>"},
      {2, "Log", "Log dispatcher", "<FreeDefinition><File>run.log</File></FreeDefinition>",
       "<ExtraProperties><Level>2</Level></ExtraProperties>"},
  };
  model::Collection<cDispatcher> all = c->GetDispatchers()->GetDispatchersAsCollection();
  ASSERT_EQ(all.size(), 2u);
  for (size_t i = 0; i < all.size(); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.type);
    cDispatcher& d = *all[i];
    EXPECT_EQ(d.GetDispatcherId(), e.id);
    EXPECT_EQ(d.GetType(), e.type);
    EXPECT_EQ(d.GetInterfaceType(), std::string(e.type) + "-if");
    EXPECT_EQ(d.GetDescription(), e.description);
    EXPECT_EQ(d.GetFreeDefinition().xml(), e.freeDefinition);
    EXPECT_EQ(d.GetExtraProperties().xml(), e.extraProperties);
    EXPECT_EQ(c->GetDispatchers()->GetDispatcherById(e.id)->GetXMLNode(), d.GetXMLNode());
    EXPECT_EQ(c->GetDispatchers()->GetDispatcher(e.type)->GetXMLNode(), d.GetXMLNode());
  }
  // The Mail dispatcher's FreeDefinition was replaced where it stood; its new ExtraProperties
  // went last.
  EXPECT_EQ(ChildNames(all[0]->GetXMLNode()),
            (std::vector<std::string>{"DispatcherId", "DispatcherType", "InterfaceType", "FreeDefinition",
                                      "Description", "ExtraProperties"}));

  std::shared_ptr<cDispatchers> init =
      events.GetEvent("Init")->GetDispatchersConditions()->GetDispatcherCondition(1)->GetDispatchers();
  EXPECT_EQ(init->GetDispatchersAsCollection().size(), 3u);
  EXPECT_EQ(init->GetNewDispatcherId(), 8);

  // Saving the reloaded document gives the same file, but for those line ends.
  const std::string again = home.file("again.xml");
  reloaded.save(again);
  EXPECT_EQ(testkit::ReadAll(again), WithoutCarriageReturns(testkit::ReadAll(path)));
}

}  // namespace
