/*
 * Passes task requests on to one keyed list, turning numeric ids into text on the way. SetTasksXML
 * supplies the container and so comes first.
 */
#include "cTasks.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

// Reserves nothing: two calls with no AddTask between them give the same id. With the ids 3 and 10
// the result is 11, where a comparison as text would rank 3 highest.
int32_t cTasks::GetNewTaskId() {
  return WithLocation(" cTasks.GetNewTaskId() ", [&] { return items_.newId(); });
}

bool cTasks::AddTask(const std::shared_ptr<cTask>& pTask) {
  return WithLocation(" cTasks.AddTask() ", [&] {
    items_.add(model::Need(pTask).GetXMLNode());
    return true;
  });
}

bool cTasks::DeleteTask(int32_t pTaskId) {
  return WithLocation(" cTasks.DeleteTask() ", [&] {
    items_.removeFirst(com::ToText(pTaskId));
    return true;
  });
}

std::shared_ptr<cTask> cTasks::GetTask(int32_t pTaskId) {
  return WithLocation(" cTasks.GetTask() ", [&] { return items_.get(com::ToText(pTaskId)); });
}

void cTasks::SetTasksXML(const xml::Node& pXmlTasks) {
  WithLocation(" cTasks.SetTasksXML() ", [&] { items_.setContainer(pXmlTasks); });
}

model::Collection<cTask> cTasks::GetTasksAsCollection() {
  return WithLocation(" cTasks.GetTasksAsCollection() ", [&] { return items_.all(); });
}

xml::Node cTasks::GetTasksXML() {
  // The caller gets a copy, so changing it leaves the task list as it is.
  return WithLocation(" cTasks.GetTasksXML() ", [&] { return items_.container().cloneNode(true); });
}
