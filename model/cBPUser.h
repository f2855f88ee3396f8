#pragma once

#include <string>

#include "node_wrapper.h"

// The repository user of a publication record: a wrapper over the record's `User` element.
// Every field is free text, stored as the repository server gives it.
class cBPUser : public model::NodeWrapper {
 public:
  xml::Node GetUserXML();
  void SetUserXML(const xml::Node& pUserXML);
  xml::Node Create();
  void SetUsrId(const std::string& pUsrId);
  void SetEMail(const std::string& pEmail);
  void SetFirstName(const std::string& pFirstName);
  void SetLastName(const std::string& pLastName);
  void SetGender(const std::string& pGender);
  // "Last,First"; a comma left at either end by an empty name is dropped.
  std::string GetCompleteUserName();
  std::string GetUsrId();
  std::string GetFirstName();
  std::string GetLastName();
  std::string GetGender();
  std::string GetEMail();
};
