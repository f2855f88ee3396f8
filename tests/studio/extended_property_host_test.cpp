#include "extended_property_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plugin_host_home.h"
#include "testkit.h"

namespace {

using VireoStudio::ExtendedPropertyHost;
using VireoStudio::PluginOutcome;

// Answers with one catalogue entry, or cancels; remembers what it was offered.
class ScriptedChooser : public VireoStudio::ExtendedPropertyChooser {
 public:
  xml::Node ChooseExtendedProperty(const std::string& pEntityType, cExtPropertiesGroups& pGroups) override {
    asked.push_back(pEntityType);
    for (const auto& group : pGroups.GetExtendedPropertiesAsCollection()) present.push_back(group->GetType());
    return entry ? entry.cloneNode(true) : xml::Node();
  }
  xml::Node entry;
  std::vector<std::string> asked;
  std::vector<std::string> present;
};

class ExtendedPropertyHostTest : public studio_test::PluginHostHome {
 protected:
  ExtendedPropertyHost Host(const std::string& type = "Notes") {
    chooser.entry = type.empty() ? xml::Node() : CatalogueEntry(type);
    return ExtendedPropertyHost(context, chooser);
  }
  std::vector<std::string> GroupTypes() {
    std::vector<std::string> types;
    for (const auto& group : activity->GetExtendedPropertiesAsCollection()) types.push_back(group->GetType());
    return types;
  }

  ScriptedChooser chooser;
};

const char* const kAccepted =
    "<TestPlugin><Definition><Result>1</Result><Description>noted</Description></Definition>"
    "<FreeDefinition><Text>hello</Text></FreeDefinition></TestPlugin>";

TEST_F(ExtendedPropertyHostTest, NewStoresAGroupKeyedByTheCataloguePairAndSendsNoProfilesOrConnection) {
  Script(kAccepted);
  ExtendedPropertyHost::Result result = Host().NewExtendedProperty();
  EXPECT_EQ(result.outcome, PluginOutcome::Stored);
  EXPECT_EQ(chooser.asked, std::vector<std::string>{"Activity"});
  EXPECT_EQ(chooser.present, std::vector<std::string>{"Sla"}) << "the groups the activity has";
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetPathData", "LoadForm", "SetData", "ShowForm", "GetData"}));

  const xml::Node sent = Sent();
  EXPECT_EQ(sent.selectSingleNode("Definition/Operation").text(), "0");
  EXPECT_EQ(sent.selectSingleNode("Definition/LogErrorPath").text(), home.path() + "/VireoStudio");
  EXPECT_EQ(sent.selectSingleNode("Definition/Description").text(), "notes from the catalogue");
  EXPECT_EQ(studio_test::CDataItems(sent.selectSingleNode("Definition/Attributes"), "AtrId"),
            (std::vector<std::string>{"Amount", "A&B <x>"}));
  EXPECT_FALSE(sent.selectSingleNode("Definition/Profiles").hasChildNodes());
  EXPECT_FALSE(sent.selectSingleNode("Definition/ExtraProperties").hasChildNodes());
  EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection").text(), "");
  EXPECT_EQ(sent.selectSingleNode("FreeDefinition").xml(), "<FreeDefinition/>") << "the template's";

  ASSERT_NE(result.group, nullptr);
  EXPECT_EQ(result.group->GetType(), "Notes");
  EXPECT_EQ(result.group->GetInterfaceType(), "Text");
  EXPECT_EQ(result.group->GetDescription(), "noted");
  EXPECT_EQ(result.group->GetFreeDefinition().selectSingleNode("Text").text(), "hello");
  EXPECT_EQ(GroupTypes(), (std::vector<std::string>{"Sla", "Notes"}));
  EXPECT_TRUE(activity->GetExtendedProperties()->ExistExtendedProperty("Notes", "Text"));
}

TEST_F(ExtendedPropertyHostTest, NothingChangesWhenThePluginDoesNotConfirm) {
  struct Case {
    const char* name;
    std::string chosen;  // "" cancels the chooser
    std::string script;
    PluginOutcome outcome;
    std::string message;  // "" for none
    bool reported;
  };
  const std::vector<Case> cases = {
      {"Cancelled", "", kAccepted, PluginOutcome::Cancelled, "", false},
      {"Declined", "Notes", "<TestPlugin><Definition><Result>0</Result></Definition></TestPlugin>",
       PluginOutcome::Declined, "", false},
      {"NotLoaded", "Notes", "<TestPlugin LoadForm=\"false\"/>", PluginOutcome::NotLaunched,
       VireoStudio::EditorText("MsgErrorLaunchExtProp"), false},
      {"PluginFails", "Notes", "<TestPlugin Fail=\"GetData\"/>", PluginOutcome::Failed, "", true},
      {"AnswerDoesNotParse", "Notes", "<TestPlugin><Document>&lt;x</Document></TestPlugin>",
       PluginOutcome::Failed, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    logger.calls.clear();
    Script(c.script);
    const std::string before = ActivityXml();
    EXPECT_EQ(Host(c.chosen).NewExtendedProperty().outcome, c.outcome);
    EXPECT_EQ(ActivityXml(), before);
    if (!c.message.empty()) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
      EXPECT_EQ(ui.messages[0].caption, kCaption);
    }
    EXPECT_EQ(!logger.calls.empty(), c.reported);
    if (c.reported) {
      EXPECT_TRUE(testkit::EndsWith(logger.calls[0].source, " frmEditActivity.NewExtendedProperty() "))
          << logger.calls[0].source;
    }
  }
}

TEST_F(ExtendedPropertyHostTest, EditSendsTheGroupAndReplacesItsDescriptionAndFreeDefinition) {
  Script(
      "<TestPlugin><Definition><Result>1</Result><Description>ten hours</Description></Definition>"
      "<FreeDefinition><Hours>10</Hours></FreeDefinition></TestPlugin>");
  ExtendedPropertyHost::Result result = Host().EditExtendedProperty("Sla", "Grid");
  EXPECT_EQ(result.outcome, PluginOutcome::Stored);
  const xml::Node sent = Sent();
  EXPECT_EQ(sent.selectSingleNode("Definition/Operation").text(), "1");
  EXPECT_EQ(sent.selectSingleNode("Definition/Description").text(), "stored sla");
  EXPECT_EQ(sent.selectSingleNode("FreeDefinition/Hours").text(), "8");
  EXPECT_FALSE(sent.selectSingleNode("Definition/Profiles").hasChildNodes());

  std::shared_ptr<cExtendedPropertyGroup> group =
      activity->GetExtendedProperties()->GetExtendedProperty("Sla", "Grid");
  EXPECT_EQ(group->GetDescription(), "ten hours");
  EXPECT_EQ(group->GetFreeDefinition().selectSingleNode("Hours").text(), "10");
  EXPECT_EQ(GroupTypes(), std::vector<std::string>{"Sla"}) << "no second group";
}

TEST_F(ExtendedPropertyHostTest, EditOfAPairNotInTheCatalogueShowsTheMessage) {
  activity->GetExtendedProperties()->GetExtendedProperty("Sla", "Grid")->SetInterfaceType("Chart");
  const std::string before = ActivityXml();
  EXPECT_EQ(Host().EditExtendedProperty("Sla", "Chart").outcome, PluginOutcome::Refused);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, VireoStudio::EditorText("MsgErrorNotExistEditorExtProp"));
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(ui.messages[0].caption, kCaption);
  EXPECT_NE(ui.messages[0].text, "No Definido");
  EXPECT_EQ(ActivityXml(), before);
  EXPECT_FALSE(PluginCreated());
}

TEST_F(ExtendedPropertyHostTest, DeleteAsksFirst) {
  struct Case {
    ui::Answer answer;
    std::string type;
    PluginOutcome outcome;
    std::vector<std::string> left;
  };
  for (const Case& c : {Case{ui::Answer::No, "Sla", PluginOutcome::Cancelled, {"Sla"}},
                        Case{ui::Answer::Yes, "Gone", PluginOutcome::Declined, {"Sla"}},
                        Case{ui::Answer::Yes, "Sla", PluginOutcome::Stored, {}}}) {
    ui.messages.clear();
    ui.answers.push_back(c.answer);
    EXPECT_EQ(Host().DeleteExtendedProperty(c.type, "Grid"), c.outcome);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, VireoStudio::EditorText("MsgConfirmDeleteExtProp"));
    EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(GroupTypes(), c.left);
  }
}

// A document made elsewhere may hold two groups of one pair: the occurrence picks which one.
TEST_F(ExtendedPropertyHostTest, EditAndDeleteActOnTheGroupOfTheGivenOccurrence) {
  const xml::Node container = activity->GetExtendedPropertiesAsXML(false);
  const xml::Node second = container.appendChild(container.firstChild().cloneNode(true));
  cExtendedPropertyGroup copy;
  copy.SetExtendedPropertyGroupXML(second);
  copy.SetDescription("second sla");
  auto descriptions = [&] {
    std::vector<std::string> out;
    for (const auto& group : activity->GetExtendedPropertiesAsCollection())
      out.push_back(group->GetDescription());
    return out;
  };

  Script(
      "<TestPlugin><Definition><Result>1</Result><Description>edited</Description></Definition></"
      "TestPlugin>");
  EXPECT_EQ(Host().EditExtendedProperty("Sla", "Grid", 1).outcome, PluginOutcome::Stored);
  EXPECT_EQ(Sent().selectSingleNode("Definition/Description").text(), "second sla");
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"stored sla", "edited"}));
  EXPECT_EQ(Host().EditExtendedProperty("Sla", "Grid", 2).outcome, PluginOutcome::Failed) << "no third group";

  ui.answers.push_back(ui::Answer::Yes);
  EXPECT_EQ(Host().DeleteExtendedProperty("Sla", "Grid", 1), PluginOutcome::Stored);
  EXPECT_EQ(descriptions(), std::vector<std::string>{"stored sla"});
}

}  // namespace
