#pragma once

#include <cstdint>
#include <memory>

#include "cTask.h"
#include "keyed_items.h"

// The task list of a process: the `Task` items of its `Tasks` element, keyed by `TaskId`.
class cTasks {
 public:
  // One more than the highest id in the list, compared as numbers (1 for an empty list).
  int32_t GetNewTaskId();
  bool AddTask(const std::shared_ptr<cTask>& pTask);
  bool DeleteTask(int32_t pTaskId);
  std::shared_ptr<cTask> GetTask(int32_t pTaskId);
  void SetTasksXML(const xml::Node& pXmlTasks);
  model::Collection<cTask> GetTasksAsCollection();
  // A deep copy of the container, attached to no tree.
  xml::Node GetTasksXML();

 private:
  model::KeyedItems<cTask, &cTask::SetTaskXML> items_{"Task", "TaskId"};
};
