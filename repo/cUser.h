#pragma once

#include <string>
#include <string_view>

#include "answer_view.h"

// A read-only view of one user of the server: the root element of the user data the server
// sends at connection, or the publishing user of a version; held live.
class cUser : public repo::AnswerView {
 public:
  // The last name and the first name joined by "," with no blank; a missing part leaves no
  // comma behind ("X", "Y" or "").
  std::string GetCompleteUserName() const;
  std::string GetUsrId() const;
  // "" when the user element has no child nodes at all, else the text of `FirstName`.
  std::string GetFirstName() const;
  // The same with `LastName`.
  std::string GetLastName() const;
  std::string GetGender() const;
  std::string GetEMail() const;
  // Holds `pUsrXML` (the user element, or none).
  void SetUsrXML(const xml::Node& pUsrXML) { bind(pUsrXML); }

 private:
  std::string nameAt(const char* location, std::string_view path) const;
};
