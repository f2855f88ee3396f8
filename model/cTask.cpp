/*
 * Gives typed access to the children of one task element. Create or SetTaskXML binds the element,
 * and after that each getter reads and each setter writes one named child of it, so no value is
 * kept in the object itself. Numbers pass through getLong and setLong, texts through getText and
 * setText.
 */
#include "cTask.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cTask::Create() {
  return WithLocation(" cTask.Create() ", [&] { return bindTemplate("Task"); });
}

int32_t cTask::GetTaskId() {
  return WithLocation(" cTask.GetTaskId() ", [&] { return getLong("TaskId"); });
}

int32_t cTask::GetPriority() {
  return WithLocation(" cTask.GetPriority() ", [&] { return getLong("Priority"); });
}

// Returns the stored number itself and not a truth value, so the caller decides what counts as
// completed.
int32_t cTask::GetCompletedValue() {
  return WithLocation(" cTask.GetCompletedValue() ", [&] { return getLong("Completed"); });
}

std::string cTask::GetSubject() {
  return WithLocation(" cTask.GetSubject() ", [&] { return getText("Subject"); });
}

std::string cTask::GetUser() {
  return WithLocation(" cTask.GetUser() ", [&] { return getText("User"); });
}

std::string cTask::GetComments() {
  return WithLocation(" cTask.GetComments() ", [&] { return getText("Comments"); });
}

// The date comes back as text and is not parsed here, so comparing or sorting due dates needs a
// conversion by the caller.
std::string cTask::GetDueDate() {
  return WithLocation(" cTask.GetDueDate() ", [&] { return getText("DueDate"); });
}

std::string cTask::GetCompletedDate() {
  return WithLocation(" cTask.GetCompletedDate() ", [&] { return getText("CompletedDate"); });
}

void cTask::SetDueDate(const std::string& pDate) {
  WithLocation(" cTask.SetDueDate() ", [&] { setText("DueDate", pDate); });
}

// Writes the date alone. The Completed child keeps its value, so a caller finishing a task sets
// both.
void cTask::SetCompletedDate(const std::string& pDate) {
  WithLocation(" cTask.SetCompletedDate() ", [&] { setText("CompletedDate", pDate); });
}

// The id is not compared with those of other tasks. For a new task, cTasks::GetNewTaskId supplies
// a number above those already in the list.
void cTask::SetTaskId(int32_t pTaskId) {
  WithLocation(" cTask.SetTaskId() ", [&] { setLong("TaskId", pTaskId); });
}

void cTask::SetPriority(int32_t pPriority) {
  WithLocation(" cTask.SetPriority() ", [&] { setLong("Priority", pPriority); });
}

void cTask::SetCompleted(int32_t pCompleted) {
  WithLocation(" cTask.SetCompleted() ", [&] { setLong("Completed", pCompleted); });
}

void cTask::SetUser(const std::string& pUser) {
  WithLocation(" cTask.SetUser() ", [&] { setText("User", pUser); });
}

void cTask::SetComments(const std::string& pComments) {
  WithLocation(" cTask.SetComments() ", [&] { setText("Comments", pComments); });
}

void cTask::SetSubject(const std::string& pSubject) {
  WithLocation(" cTask.SetSubject() ", [&] { setText("Subject", pSubject); });
}

xml::Node cTask::GetXMLNode() {
  return WithLocation(" cTask.GetXMLNode() ", [&] { return node(); });
}

// Later reads and writes go to the element given here, and the one bound before is no longer
// reached through this object.
void cTask::SetTaskXML(const xml::Node& pXmlTask) {
  WithLocation(" cTask.SetTaskXML() ", [&] { bind(pXmlTask); });
}
