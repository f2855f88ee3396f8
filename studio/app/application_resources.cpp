// The resource commands: the settings' resource catalogue and the active process's resources and
// resource structures, each edited in the resource manager on private copies and written back
// when it closes.
#include <memory>
#include <string>

#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cResStructures.h"
#include "cResources.h"
#include "com/location.h"
#include "node_wrapper.h"
#include "resource_assignments.h"
#include "resource_manager_dialog.h"

void cApplication::EditResources() {
  com::WithLocation(" cApplication.EditResources() ", [&] {
    const cCustomize settings;
    VireoStudio::ResourceManagerEditing editing;
    editing.oResources = std::make_shared<cResources>();
    editing.oResources->SetResourcesXML(model::Need(settings.GetResources()).cloneNode(true));
    editing.Mode = 0;
    ofrmMain_->ResourceManager().Edit(editing);
    settings.SetResources(editing.oResources->GetResourcesXML().cloneNode(true));
  });
}

namespace {

// Resources and structures as text, to tell whether an edit changed them.
std::string ResourcesState(const xml::Node& pResources, const xml::Node& pStructures) {
  return (pResources ? pResources.xml() : std::string()) + (pStructures ? pStructures.xml() : std::string());
}

}  // namespace

bool cApplication::EditDocumentResources(cDocument& pDocument) {
  return com::WithLocation(" cApplication.EditDocumentResources() ", [&] {
    cBusinessProcess& process = model::Need(pDocument.GetBusinessProcess());
    const std::string before =
        ResourcesState(process.GetResourcesAsXML(), process.GetResourceStructuresAsXML());
    VireoStudio::ResourceManagerEditing editing;
    editing.oResources = std::make_shared<cResources>();
    editing.oResources->SetResourcesXML(model::Need(process.GetResourcesAsXML(true)));
    editing.oStructures = std::make_shared<cResStructures>();
    editing.oStructures->SetResStructuresXML(model::Need(process.GetResourceStructuresAsXML(true)));
    editing.oLanguages = pDocument.GetLanguagesAvailablesforDoc().cloneNode(true);
    editing.Mode = 1;
    ofrmMain_->ResourceManager().Edit(editing);
    // Lists left as they were stay in place, so that the document is untouched.
    const bool edited = ResourcesState(editing.oResources->GetResourcesXML(),
                                       editing.oStructures->GetResStructuresXML()) != before;
    if (edited) {
      process.SetResources(editing.oResources);
      process.SetResourceStructures(editing.oStructures);
    }
    const bool changed = VireoStudio::PruneResourceAssignments(process) > 0 || edited;
    // The edit lives only in the document from here, so a change must be asked about at close.
    if (changed) pDocument.SetDocumentChanged(true);
    return changed;
  });
}
