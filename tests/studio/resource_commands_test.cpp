/*
 * Clicks the two resource commands and checks what the edits of a scripted resource manager leave
 * behind. The manager notes the mode of each opening in modes and hands the objects being edited
 * to answer, so a test sets answer before the click and looks at the results after it. The process
 * command is checked on the open document, through its assignments, change flag and undo history;
 * the catalogue command is checked without a document, through the stored settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cBPResourceAssigned.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cResStructures.h"
#include "cResources.h"
#include "program_home.h"
#include "resource_manager_dialog.h"

namespace {

using VireoStudio::ResourceManagerEditing;

// The program on the fake main window; its resource manager edits as each test tells it.
class ResourceCommands : public studio_test::ProgramHome {
 protected:
  studio_test::ScriptedResourceManager& manager() { return shell.window->resourceManager; }
};

// The example open, its activity 2 alone assigned resources: Manager through "Sales" and Clerk
// through "Sales|North", which now holds Clerk.
class DocumentResources : public ResourceCommands {
 protected:
  void SetUp() override {
    ResourceCommands::SetUp();
    OpenByDialog(Example("Claims.wfz"));
    ASSERT_NE(app().ActiveDocument(), nullptr);
    document = app().ActiveDocument();
    cBusinessProcess& process = *document->GetBusinessProcess();
    // Without this the key "Sales|North|Clerk" assigned below would have no resource behind it,
    // and an unrelated edit would prune it too.
    process.GetResourceStructures()
        ->GetStructureFromTree("Sales|North")
        ->oResources->AddResource(process.GetResources()->GetResource("Clerk"));
    for (const auto& activity : process.GetActivities()->GetActivitiesAsCollection())
      activity->GetSimulation()->oResources->DeleteAllResources();
    const std::shared_ptr<cBPResourcesAssigned> assigned = Simulation()->oResources;
    // An assignment's key is the path of the structure followed by the resource id: "Sales|North"
    // and "Clerk" give "Sales|North|Clerk".
    for (const auto& [resource, key] :
         {std::pair{"Manager", "Sales|Manager"}, std::pair{"Clerk", "Sales|North|Clerk"}}) {
      auto assignment = std::make_shared<cBPResourceAssigned>();
      assignment->Create();
      assignment->SetResourceId(resource);
      assignment->SetStructureKey(key);
      assigned->AddResource(assignment);
    }
    // Records an undo step and then clears the changed flag, so a later change of CanUndo() or
    // DocumentChanged() comes from the command under test.
    document->AddFileToDiskUndoRedo();
    document->SetDocumentChanged(false);
    boxes.messages.clear();
  }
  // Looked up from the document at each call, so that Keys() shows the assignments as they stand
  // after the command and not a pointer taken before it.
  std::shared_ptr<cSimulation> Simulation() {
    return document->GetBusinessProcess()->GetActivities()->GetActivity("2")->GetSimulation();
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& assignment : Simulation()->oResources->GetResourcesAsCollection())
      keys.push_back(assignment->GetStructureKey());
    return keys;
  }
  cDocument* document = nullptr;
};

// No answer is set, so the manager closes without touching anything.
TEST_F(DocumentResources, ClosingUnchangedKeepsEverythingAndTheHistory) {
  cBusinessProcess& process = *document->GetBusinessProcess();
  const auto lists = [&] {
    return process.GetResourcesAsXML().xml() + process.GetResourceStructuresAsXML().xml();
  };
  const std::string before = lists();
  ASSERT_TRUE(document->CanUndo());
  tools().Click("ID_DocumentResources");
  EXPECT_EQ(manager().modes, std::vector<int32_t>{1});
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Sales|Manager", "Sales|North|Clerk"}));
  // Compared inside EXPECT_TRUE, so a failure does not print both XML texts in full.
  EXPECT_TRUE(lists() == before);
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_TRUE(document->CanUndo());
  EXPECT_TRUE(boxes.messages.empty());
}

// The edit is a plain function pointer, so its lambdas can't capture; kept lists the expected keys
// in assignment order.
struct PruneCase {
  const char* name;
  void (*edit)(ResourceManagerEditing&);
  std::vector<std::string> kept;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PruneCase.
void PrintTo(const PruneCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// What counts is whether the structure at the key's path still holds the resource. Deleting
// "Sales|North" drops the Clerk key, and taking Manager out of "Sales" drops the Manager key, but
// deleting Clerk from the process's own list alone drops neither.
const PruneCase kPruneCases[] = {
    {"StructureDeleted",
     [](ResourceManagerEditing& e) {
       e.oStructures->GetStructureFromTree("Sales")->oStructures->DeleteStructureByKey("Sales|North");
     },
     {"Sales|Manager"}},
    {"ResourceTakenOutOfItsStructure",
     [](ResourceManagerEditing& e) {
       e.oStructures->GetStructureFromTree("Sales")->oResources->DeleteResource("Manager");
     },
     {"Sales|North|Clerk"}},
    {"ProcessResourceDeletedOnly",
     [](ResourceManagerEditing& e) { e.oResources->DeleteResource("Clerk"); },
     {"Sales|Manager", "Sales|North|Clerk"}},
};

class DocumentResourcesPruning : public DocumentResources, public testing::WithParamInterface<PruneCase> {};

// The edit goes into the process and the assignments the structures no longer back are gone.
TEST_P(DocumentResourcesPruning, TheEditIsStoredAndOnlyUnbackedAssignmentsGo) {
  std::string languages;
  // Runs during the click below, while the captured local is still alive.
  manager().answer = [&](ResourceManagerEditing& editing) {
    languages = editing.oLanguages.xml();
    GetParam().edit(editing);
  };
  tools().Click("ID_DocumentResources");
  EXPECT_EQ(languages, document->GetLanguagesAvailablesforDoc().xml());
  EXPECT_EQ(Keys(), GetParam().kept);
  cBusinessProcess& process = *document->GetBusinessProcess();
  // Only the third case removes Clerk from the process's list; the other two edit structures and
  // must leave it there.
  EXPECT_EQ(process.GetResources()->ExistResource("Clerk"),
            std::string(GetParam().name) != "ProcessResourceDeletedOnly");
  EXPECT_TRUE(document->DocumentChanged());
  // SetUp left an undo step, so a stored edit has to clear the history.
  EXPECT_FALSE(document->CanUndo());
  EXPECT_TRUE(boxes.messages.empty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentResourcesPruning, testing::ValuesIn(kPruneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceCommands, TheCatalogueCommandStoresTheEditedCatalogueInTheSettings) {
  EXPECT_TRUE(tools().Get("ID_Resources").enabled);
  manager().answer = [](ResourceManagerEditing& editing) {
    // The catalogue has no structures, so an answer for this mode must not reach through
    // oStructures.
    EXPECT_EQ(editing.oStructures, nullptr);
    auto truck = std::make_shared<cResource>();
    truck->Create();
    truck->SetResourceId("Truck");
    editing.oResources->AddResource(truck);
  };
  tools().Click("ID_Resources");
  EXPECT_EQ(manager().modes, std::vector<int32_t>{0});
  cResources stored;
  // Read back through a new cCustomize, so the check covers what was stored and not the object the
  // manager edited.
  stored.SetResourcesXML(cCustomize().GetResources());
  ASSERT_EQ(stored.GetResourcesAsCollection().size(), 1u);
  EXPECT_EQ(stored.GetResourcesAsCollection()[0]->GetResourceId(), "Truck");
  EXPECT_TRUE(boxes.messages.empty());
}

// Without a document the process command does nothing.
TEST_F(ResourceCommands, TheProcessCommandNeedsADocument) {
  tools().Click("ID_DocumentResources");
  EXPECT_TRUE(manager().modes.empty());
}

}  // namespace
