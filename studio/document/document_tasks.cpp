#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cTasks.h"
#include "com/location.h"
#include "node_wrapper.h"

// The task panel announces its list after every addition and deletion, and for every row it
// shows. Its copy takes the place of the process's `Tasks` (or goes last when the process has
// none); both the panel's list and the process's are then bound to that element, so the field
// edits the panel writes afterwards reach the document that is saved. The same list stays as it
// is, so that showing the tasks changes nothing in the document.
void cDocument::ofrmDocument_ActualizarTareas(const std::shared_ptr<cTasks>& pTasks) {
  com::WithLocation(" cDocument.ofrmDocument_ActualizarTareas() ", [&] {
    cTasks& panelTasks = model::Need(pTasks);
    const xml::Node process = model::Need(process_).GetBPXml();
    const xml::Node copy = panelTasks.GetTasksXML();
    const xml::Node old = process.selectSingleNode("Tasks");
    xml::Node placed = old;
    if (!old || old.xml() != copy.xml()) {
      placed = process.insertBefore(copy, old);
      if (old) process.removeChild(old);
    }
    panelTasks.SetTasksXML(placed);
    if (const std::shared_ptr<cTasks> own = process_->GetTasks(); own && own != pTasks)
      own->SetTasksXML(placed);
  });
}
