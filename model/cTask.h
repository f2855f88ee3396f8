#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One task of the process's task list: a `Task` element of `Tasks`. Id, priority and the
// completion flag are numbers; subject, user, comments and the two dates are texts kept as
// they are written.
class cTask : public model::NodeWrapper {
 public:
  // Binds to a new element made from the "Task" template; fills in no value, not even the id.
  xml::Node Create();
  int32_t GetTaskId();
  int32_t GetPriority();
  int32_t GetCompletedValue();
  std::string GetSubject();
  std::string GetUser();
  std::string GetComments();
  std::string GetDueDate();
  std::string GetCompletedDate();
  void SetDueDate(const std::string& pDate);
  void SetCompletedDate(const std::string& pDate);
  void SetTaskId(int32_t pTaskId);
  void SetPriority(int32_t pPriority);
  void SetCompleted(int32_t pCompleted);
  void SetUser(const std::string& pUser);
  void SetComments(const std::string& pComments);
  void SetSubject(const std::string& pSubject);
  xml::Node GetXMLNode();
  void SetTaskXML(const xml::Node& pXmlTask);
};
