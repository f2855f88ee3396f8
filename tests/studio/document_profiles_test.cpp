// The document's handling of the trees panel's profile events, the selected activities it hands
// the profile tool, and the activity template brought into an opened document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "diagram/diagram_codes.h"
#include "document_home.h"
#include "menu_tree.h"
#include "xml/keyed.h"

namespace {

using studio_test::DocumentHome;

// The helpers below work on the XML nodes the document itself gives out, so a test sees an event's
// effect in the document and not just in the panel's collection.
class DocumentProfiles : public DocumentHome {
 protected:
  // The process's `Profiles` element as the document holds it.
  static xml::Node ProfilesIn(cDocument& document) {
    return document.GetBusinessProcess()->GetBPXml().selectSingleNode("Profiles");
  }
  // The `Language` entries of the description of the menu item `key` of the profile `id`
  // below `profiles`.
  static std::vector<xml::Node> ItemLanguages(const xml::Node& profiles, const std::string& id,
                                              const std::string& key) {
    // The id goes in as a plain value and not as part of a path, so ids holding quotes, such as
    // Boss's "desk", can be looked up like others.
    const xml::Node profile = xml::FindKeyed(profiles, "Profile", "PrfId", id);
    const xml::Node item = model::MenuItemByKey(profile, key);
    // A missing item marks the test as failed but does not stop it. The return below therefore
    // yields an empty list for it, so that no null node is read and the caller's count check fails
    // as well.
    EXPECT_TRUE(item) << id << " " << key;
    return item ? xml::ChildElements(item.selectSingleNode("Description/Languages"), "Language")
                : std::vector<xml::Node>{};
  }
  static std::string Part(const xml::Node& entry, const char* name) {
    return entry.selectSingleNode(name).text();
  }
  // Moves a shape and takes the step, then undoes it: both undo and redo are on.
  void MakeUndoAndRedoAvailable(cDocument& document) {
    // Two steps are taken, Left 900 and then 950, and one is undone. The shape ends at 900 with
    // 950 waiting as the redo step, and AChangeReportRestartsTheUndoHistoryAndNoChangeDoesNothing
    // relies on that 900.
    window->diagram.nodes().Item("K|3").setLeft(900);
    document.SaveNet();
    window->diagram.nodes().Item("K|3").setLeft(950);
    document.SaveNet();
    document.Undo();
    ASSERT_TRUE(document.CanUndo());
    ASSERT_TRUE(document.CanRedo());
  }
};

// The same steps run with a shared and with a separate panel collection, because the outcome must
// not depend on which one the panel holds: the raised list replaces the process's, and from then
// on both collections write into it.
TEST_F(DocumentProfiles, ThePanelsProfilesGoLastAndLaterEditsThroughEitherCollectionReachTheFile) {
  struct Case {
    const char* name;
    // Whether the panel holds a collection of its own rather than the process's.
    bool panelOwnsCollection;
  };
  for (const Case c : {Case{"one collection", false}, Case{"panel's own collection", true}}) {
    std::unique_ptr<cDocument> document = Open(Example());
    // Taken before the event, so that the AddProfile further down shows that a collection obtained
    // earlier still reaches the document after its list has been replaced.
    const std::shared_ptr<cProfiles> own = document->GetBusinessProcess()->GetProfiles();
    window->treeProfiles = own;
    if (c.panelOwnsCollection) {
      window->treeProfiles = std::make_shared<cProfiles>();
      // The deep clone shares no node with the process's tree, so in this round the panel's list
      // can get into the document only by way of the event.
      window->treeProfiles->SetProfilesXML(ProfilesIn(*document).cloneNode(true));
    }
    // The panel's rewritten list: a profile less.
    const xml::Node copy = window->treeProfiles->GetProfilesXML();
    copy.removeChild(xml::FindKeyed(copy, "Profile", "PrfId", "Clerk"));
    window->ActualizarPerfilesEvent.Raise(copy);

    const xml::Node process = document->GetBusinessProcess()->GetBPXml();
    // The new list must stand at the end of the process element, and the count below makes sure
    // that it replaced the former one and was not put beside it.
    EXPECT_EQ(process.lastChild().nodeName(), "Profiles") << c.name;
    EXPECT_EQ(process.selectNodes("Profiles").size(), 1u) << c.name;
    EXPECT_FALSE(xml::FindKeyed(ProfilesIn(*document), "Profile", "PrfId", "Clerk")) << c.name;
    // Later edits through the panel's collection and through the process's reach the document.
    window->treeProfiles->DeleteProfile("Boss's \"desk\"");
    EXPECT_FALSE(xml::FindKeyed(ProfilesIn(*document), "Profile", "PrfId", "Boss's \"desk\"")) << c.name;
    auto added = std::make_shared<cProfile>();
    added->Create();
    added->SetProfileId("Auditor");
    // The profile is added through the process's collection but is then also looked for in the
    // panel's. Both must work on one list after the event, even where the panel began with its own
    // clone.
    own->AddProfile(added);
    EXPECT_TRUE(xml::FindKeyed(ProfilesIn(*document), "Profile", "PrfId", "Auditor")) << c.name;
    EXPECT_TRUE(window->treeProfiles->ExistProfile("Auditor")) << c.name;
  }
}

TEST_F(DocumentProfiles, AnItemDescriptionIsStoredOnceAsCdataKeepingTheBlocksDefault) {
  struct Case {
    const char* profile;
    const char* key;
    const char* language;
    // The entry's default mark afterwards and the number of entries of the block.
    const char* isDefault;
    size_t entries;
  };
  // Clerk's item 1-1 starts with two entries, of which English is the default. Replacing either
  // keeps the count at 2, and adding Portuguese makes it 3 while English stays the one default.
  const std::vector<Case> cases = {
      // The replaced entry keeps its mark, default or not.
      {"Clerk", "1-1", "Spanish", "0", 2},
      {"Clerk", "1-1", "English", "1", 2},
      // A new language joins a block that has a default without becoming a second one.
      {"Clerk", "1-1", "Portuguese", "0", 3},
      // A nested item's block had no entry at all: its first one is the default.
      {"Clerk", "1-1|2-1", "English", "1", 1},
      // Ids with quotes match as they are.
      {"Boss's \"desk\"", "1-1", "Spanish", "1", 1},
  };
  // The characters ]]> end a CDATA section in XML, and the angle brackets, ampersand and quotes
  // are markup elsewhere. The text must still read back exactly as it was given.
  const std::string text = "Orders ]]> <new> & 'old'";
  for (const bool panelOwnsCollection : {false, true}) {
    for (const Case& c : cases) {
      const std::string label = std::string(c.profile) + " " + c.key + " " + c.language +
                                (panelOwnsCollection ? " (panel's copy)" : "");
      // Each case opens the example afresh; otherwise the entry added for Portuguese would still
      // be there in later cases and upset their counts.
      std::unique_ptr<cDocument> document = Open(Example());
      window->treeProfiles = document->GetBusinessProcess()->GetProfiles();
      xml::Node panelProfiles;
      if (panelOwnsCollection) {
        // The test keeps a handle on the clone it gives to the panel's collection, since the
        // description has to arrive in that tree as well as in the process's.
        panelProfiles = ProfilesIn(*document).cloneNode(true);
        window->treeProfiles = std::make_shared<cProfiles>();
        window->treeProfiles->SetProfilesXML(panelProfiles);
      }
      window->GrabarDescripcionActividadenTreesEvent.Raise(c.profile, c.key, c.language, text);

      // The process's list is checked in both rounds, the panel's clone only in the round where
      // there is one. A description written to just one of the two trees fails here.
      std::vector<xml::Node> blocks = {ProfilesIn(*document)};
      if (panelProfiles) blocks.push_back(panelProfiles);
      for (const xml::Node& profiles : blocks) {
        const std::vector<xml::Node> entries = ItemLanguages(profiles, c.profile, c.key);
        EXPECT_EQ(entries.size(), c.entries) << label;
        // Defaults are counted over all languages of the block, while the text and the mark are
        // compared for the language written. This way a second default on another entry is noticed
        // too.
        int defaults = 0;
        int ofLanguage = 0;
        for (const xml::Node& entry : entries) {
          defaults += Part(entry, "Default") == "1";
          if (Part(entry, "LanguageId") != c.language) continue;
          ++ofLanguage;
          EXPECT_EQ(Part(entry, "Description"), text) << label;
          EXPECT_EQ(Part(entry, "Default"), c.isDefault) << label;
          // Reading the text gives the same string for a plain text node and a CDATA node, so the
          // kind of node has to be checked separately.
          EXPECT_EQ(entry.selectSingleNode("Description").firstChild().nodeType(), xml::NodeType::CData)
              << label;
          EXPECT_EQ(entry.selectSingleNode("LanguageId").firstChild().nodeType(), xml::NodeType::CData)
              << label;
        }
        // One entry of the language means that the old one was replaced and not joined by a
        // second; one default means that the block still has a definite text to show.
        EXPECT_EQ(ofLanguage, 1) << label;
        EXPECT_EQ(defaults, 1) << label;
      }
    }
  }
}

TEST_F(DocumentProfiles, AnItemThatIsNotThereChangesNothing) {
  std::unique_ptr<cDocument> document = Open(Example());
  window->treeProfiles = document->GetBusinessProcess()->GetProfiles();
  const std::string before = document->GetDocumentAsXML();
  // The pairs are an unknown key, a profile id that differs only in case, and two values whose
  // quotes would change the meaning of an XPath expression if pasted into it. Compared as plain
  // values, none of them matches.
  for (const auto& [profile, key] : std::vector<std::pair<std::string, std::string>>{
           {"Clerk", "9-9"}, {"clerk", "1-1"}, {"Clerk']", "1-1"}, {"Clerk", "1-1' or '1'='1"}}) {
    // The handler's error passes through Raise to whoever raised the event. The comparison after
    // it shows that nothing had been written before the item was found missing.
    EXPECT_THROW(window->GrabarDescripcionActividadenTreesEvent.Raise(profile, key, "English", "x"),
                 com::ComError)
        << profile << " " << key;
    EXPECT_EQ(document->GetDocumentAsXML(), before) << profile << " " << key;
  }
}

TEST_F(DocumentProfiles, AChangeReportRestartsTheUndoHistoryAndNoChangeDoesNothing) {
  std::unique_ptr<cDocument> document = Open(Example());
  std::vector<std::string> redraws;
  document->ActualizarRedrawEvent.Subscribe([&](bool on) { redraws.push_back(on ? "on" : "off"); });
  MakeUndoAndRedoAvailable(*document);
  // The moves and the undo of the helper may have logged redraws of their own, so the log is
  // emptied before the reports are raised.
  redraws.clear();
  window->InformarCambioEvent.Raise(false);
  EXPECT_TRUE(document->CanUndo());
  EXPECT_TRUE(document->CanRedo());
  EXPECT_TRUE(redraws.empty());

  window->InformarCambioEvent.Raise(true);
  EXPECT_FALSE(document->CanUndo());
  EXPECT_FALSE(document->CanRedo());
  // Redrawing is switched off once and on again once, in that order; without the closing "on" the
  // diagram would stay frozen.
  EXPECT_EQ(redraws, (std::vector<std::string>{"off", "on"}));
  // The restarted history starts from the document as it is.
  window->diagram.nodes().Item("K|3").setLeft(990);
  // The restart happened with the shape at 900. One step to 990 and one undo must therefore lead
  // back to 900, and not to the place the shape has in the file.
  document->SaveNet();
  document->Undo();
  EXPECT_EQ(window->diagram.nodes().Item("K|3").Left(), 900);
}

TEST_F(DocumentProfiles, AssigningAnActivityShowsTheCatchingPointerUntilTheNextClick) {
  std::unique_ptr<cDocument> document = Open(Example());
  window->AssignActivityEvent.Raise();
  // While this flag is set, moving the mouse leaves the pointer as it is, so the catching pointer
  // is not replaced on the next move.
  EXPECT_TRUE(document->AssigningActivity);
  EXPECT_EQ(window->diagram.mousePointer(), diagram::kPointerCustom);
  EXPECT_EQ(window->diagram.mouseIcon(), window->CursorImage("CATCH"));
}

TEST_F(DocumentProfiles, AClickedProfileShowsItsDocumentationOutsideAnyNet) {
  std::unique_ptr<cDocument> document = Open(Example());
  const xml::Node profile = xml::FindKeyed(ProfilesIn(*document), "Profile", "PrfId", "Clerk");
  xml::Node documentation = profile.selectSingleNode("Documentation");
  xml::Node extended = profile.selectSingleNode("ExtendedDocumentation");
  // Emptied so that the count below covers just the showing caused by the click.
  window->documentation.clear();
  window->ClickProfileEvent.Raise(documentation, extended, "Profile (Clerk)");
  ASSERT_EQ(window->documentation.size(), 1u);
  const auto& shown = window->documentation.front();
  EXPECT_EQ(shown.documentation, documentation);
  EXPECT_EQ(shown.extended, extended);
  EXPECT_EQ(shown.title, "Profile (Clerk)");
  // A profile belongs to no net, so both ids are -1 and not the ids of the net being shown.
  EXPECT_EQ(shown.netId, -1);
  EXPECT_EQ(shown.subNetId, -1);
  EXPECT_EQ(shown.languages.selectNodes("Language").size(), 2u);
}

TEST_F(DocumentProfiles, TheProfileQuestionsGoToTheTreesPanelWithTheDocument) {
  std::unique_ptr<cDocument> document = Open(Example());
  window->inProfile = {"Clerk/Check"};
  // The answer runs against the name: it is false for an activity the profile already has, here
  // "Check", and true for one it lacks, here "Archive".
  EXPECT_FALSE(document->VerificarExisteProfile("Check", "Clerk"));
  EXPECT_TRUE(document->VerificarExisteProfile("Archive", "Clerk"));
  document->AddRootItemFromActivity("Archive", "Clerk", 4, "Activity");
  EXPECT_TRUE(window->WasAsked("AddRootItemFromActivity Archive Clerk 4 Activity"));
}

TEST_F(DocumentProfiles, TheSelectedActivitiesComeInTheOrderOfTheNetAndOnlyTheFourKinds) {
  std::unique_ptr<cDocument> document = Open(Example());
  // Entities 4, 11 and 12 of the root net become the other three kinds of activity.
  const std::vector<std::pair<const char*, const char*>> kinds = {
      {"4", "Initial_Activity"}, {"11", "External_Process"}, {"12", "FinalActivity"}};
  // The kinds are set by entity id in the net's XML, whereas the records carry the activity id:
  // entity 11 comes back as activity 9 and entity 12 as activity 7.
  for (const auto& [id, kind] : kinds)
    xml::FindKeyed(document->CurrentNet().selectSingleNode("Entities"), "Entity", "EntityId", id)
        .selectSingleNode("Type")
        .setText(kind);
  struct Case {
    std::vector<const char*> selected;
    // ActId, kind and description of each record.
    std::vector<std::string> records;
  };
  // In the last case the shapes are selected as 12, 4, 11, 2, mixed with others, yet listed as
  // entities 2, 4, 11, 12. Their activity ids then read 2, 4, 9, 7, so the order follows neither
  // the selection nor those ids.
  const std::vector<Case> cases = {
      {{}, {}},
      // A state, a refined activity, a sub-process and a note are never listed.
      {{"K|1", "K|3", "K|9", "K|8"}, {}},
      {{"K|12", "K|1", "K|3", "K|9", "K|4", "K|11", "K|2"},
       {"2 Activity Check", "4 Initial_Activity Archive", "9 External_Process Bill",
        "7 FinalActivity Bill later"}},
  };
  for (const Case& c : cases) {
    window->diagram.deselectAll();
    for (const char* key : c.selected) window->diagram.nodes().Item(key).setSelected(true);
    std::vector<std::string> records;
    for (const cDataEntity& record : document->GetNodeSelecteds())
      records.push_back(record.ActId + " " + record.EntityType + " " + record.Description);
    EXPECT_EQ(records, c.records) << c.selected.size();
  }
}

TEST_F(DocumentProfiles, TheActivityTemplateFillsOnlyWhatActivitiesLack) {
  const std::string shipped = testkit::ReadAll(studio_test::Templates() + "/Activity.xml");
  struct Case {
    const char* name;
    // Activities (by ActId) that lose the element named before the file is opened.
    std::vector<std::pair<const char*, const char*>> removed;
    // The template's `InBoxConfig` is empty.
    bool emptyInBox;
    // Whether the document changes.
    bool changes;
  };
  const std::vector<Case> cases = {
      {"all present", {}, false, false},
      {"missing added", {{"4", "InBoxConfig"}, {"7", "InsAttributes"}}, false, true},
      {"empty template element", {{"4", "InBoxConfig"}}, true, false},
  };
  for (const Case& c : cases) {
    // The elements are taken out of the file before it is opened, so the document is loaded
    // without them and its undo history knows nothing of the removal.
    std::unique_ptr<cDocument> document = Open(Example("Claims.wfz", [&](xml::Document& file) {
      for (const auto& [actId, name] : c.removed) {
        const xml::Node activity =
            xml::FindKeyed(file.selectSingleNode("//BusinessProcess/Activities"), "Activity", "ActId", actId);
        activity.removeChild(activity.selectSingleNode(name));
      }
    }));
    // Each case changes its own copy of the templates, which leaves the shipped ones intact for
    // the other cases and tests.
    const std::string templates = folder.file(std::string("templates-") + c.name);
    testkit::CopyTree(studio_test::Templates(), templates);
    std::string pattern = shipped;
    // The pattern is cut at InBoxConfig and closed again with an element that holds a single
    // blank. Such an element counts as empty, so nothing may be added from it.
    if (c.emptyInBox)
      pattern =
          pattern.substr(0, pattern.find("<InBoxConfig>")) + "<InBoxConfig> </InBoxConfig>\n</Activity>\n";
    testkit::WriteAll(templates + "/Activity.xml", pattern);
    // The object is gone at the end of this statement, so the path has to outlive it. It must be
    // set before the template is brought in below.
    cCustomize().SetTemplatesPath(templates);
    // Both commands are on before the call, so the last check can tell a restarted history from an
    // untouched one.
    MakeUndoAndRedoAvailable(*document);

    const std::string before = document->GetDocumentAsXML();
    document->ActualizarPlantillaActivity();
    EXPECT_EQ(document->GetDocumentAsXML() != before, c.changes) << c.name;
    xml::Document templateDom;
    ASSERT_TRUE(templateDom.loadXML(pattern));
    const xml::Node activities = document->GetBusinessProcess()->GetBPXml().selectSingleNode("Activities");
    for (const auto& [actId, name] : c.removed) {
      const xml::Node added = xml::FindKeyed(activities, "Activity", "ActId", actId).selectSingleNode(name);
      // An added element must equal the template's own, markup included. Where the template has
      // nothing to offer, the expected string is empty, which means the activity still lacks the
      // element.
      EXPECT_EQ(added ? added.xml() : "",
                c.changes ? templateDom.documentElement().selectSingleNode(name).xml() : "")
          << c.name << " " << actId;
    }
    // Activity 2 keeps its own instance attributes.
    EXPECT_NE(xml::FindKeyed(activities, "Activity", "ActId", "2")
                  .selectSingleNode("InsAttributes")
                  .xml()
                  .find("Amount"),
              std::string::npos)
        << c.name;
    // A change starts the undo history afresh from the completed document.
    EXPECT_EQ(document->CanUndo() || document->CanRedo(), !c.changes) << c.name;
  }
}

}  // namespace
