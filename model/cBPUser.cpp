/*
 * Wraps one user element, reading and writing its fields as plain text and building a display name
 * from two of them. Create or SetUserXML binds the element first, and the field methods then work
 * on it. GetUserXML hands the same element back to the caller.
 */
#include "cBPUser.h"

#include "com/location.h"

using com::WithLocation;

xml::Node cBPUser::GetUserXML() {
  return WithLocation(" cBPUser.GetUserXML() ", [&] { return node(); });
}

void cBPUser::SetUserXML(const xml::Node& pUserXML) {
  WithLocation(" cUser.SetUserXML() ", [&] { bind(pUserXML); });
}

xml::Node cBPUser::Create() {
  // The new element is returned as well as bound, so a caller can place it without asking
  // GetUserXML.
  return WithLocation(" cBPUser.Create() ", [&] { return bindTemplate("User"); });
}

void cBPUser::SetUsrId(const std::string& pUsrId) {
  WithLocation(" cBPUser.SetUsrId() ", [&] { setText("UsrId", pUsrId); });
}

void cBPUser::SetEMail(const std::string& pEmail) {
  WithLocation(" cBPUser.SetEMail() ", [&] { setText("EMail", pEmail); });
}

void cBPUser::SetFirstName(const std::string& pFirstName) {
  WithLocation(" cBPUser.SetFirstName() ", [&] { setText("FirstName", pFirstName); });
}

void cBPUser::SetLastName(const std::string& pLastName) {
  WithLocation(" cBPUser.SetLastName() ", [&] { setText("LastName", pLastName); });
}

void cBPUser::SetGender(const std::string& pGender) {
  WithLocation(" cBPUser.SetGender() ", [&] { setText("Gender", pGender); });
}

std::string cBPUser::GetCompleteUserName() {
  return WithLocation(" cBPUser.GetCompleteUserName() ", [&] {
    std::string last = GetLastName();
    // Last "Smith" with first "Ann" gives "Smith,Ann"; with an empty first name it gives "Smith,"
    // and the trailing comma is cut below.
    std::string name = last + "," + GetFirstName();
    // The joined text holds at least the comma, so front() has a character to read.
    if (name.front() == ',') name.erase(0, 1);
    // Two empty names leave just ",", which the line above erases; back() on the empty string
    // would be undefined, hence the check.
    if (!name.empty() && name.back() == ',') name.pop_back();
    return name;
  });
}

std::string cBPUser::GetUsrId() {
  return WithLocation(" cBPUser.GetUsrId() ", [&] { return getText("UsrId"); });
}

std::string cBPUser::GetFirstName() {
  return WithLocation(" cBPUser.GetFirstName() ", [&] { return getText("FirstName"); });
}

std::string cBPUser::GetLastName() {
  return WithLocation(" cBPUser.GetLastName() ", [&] { return getText("LastName"); });
}

std::string cBPUser::GetGender() {
  return WithLocation(" cBPUser.GetGender() ", [&] { return getText("Gender"); });
}

std::string cBPUser::GetEMail() {
  return WithLocation(" cBPUser.GetEMail() ", [&] { return getText("EMail"); });
}
