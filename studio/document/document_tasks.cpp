#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cTasks.h"
#include "com/location.h"
#include "node_wrapper.h"

// The task panel announces its list after every addition and deletion. Its copy replaces the
// process's `Tasks` and goes last; both the panel's list and the process's are then bound to
// that element, so the field edits the panel writes afterwards reach the document that is saved.
// The same list standing last already stays as it is: the panel announces its list for every
// row it shows, also after an undo, and showing the tasks changes nothing in the document.
void cDocument::ofrmDocument_ActualizarTareas(const std::shared_ptr<cTasks>& pTasks) {
  com::WithLocation(" cDocument.ofrmDocument_ActualizarTareas() ", [&] {
    cTasks& panelTasks = model::Need(pTasks);
    const xml::Node process = model::Need(process_).GetBPXml();
    const xml::Node copy = panelTasks.GetTasksXML();
    const xml::Node old = process.selectSingleNode("Tasks");
    const bool inPlace = old && !old.nextSibling() && old.xml() == copy.xml();
    if (old && !inPlace) process.removeChild(old);
    const xml::Node placed = inPlace ? old : process.appendChild(copy);
    panelTasks.SetTasksXML(placed);
    if (const std::shared_ptr<cTasks> own = process_->GetTasks(); own && own != pTasks)
      own->SetTasksXML(placed);
  });
}
