/*
 * Answers each getter from the user element held at that moment, so no text is cached. The two
 * name getters share nameAt, which guards against an element without children, and the complete
 * name is built from them.
 */
#include "cUser.h"

std::string cUser::GetCompleteUserName() const {
  return com::WithLocation(" cUser.GetCompleteUserName() ", [&] {
    std::string name = GetLastName() + "," + GetFirstName();
    // With no last name ",Y" becomes "Y". With neither part "," is already empty here, so the next
    // test finds no comma to drop.
    if (name.starts_with(',')) name.erase(0, 1);
    if (name.ends_with(',')) name.pop_back();
    return name;
  });
}

std::string cUser::GetUsrId() const { return textAt(" cUser.GetUsrId() ", "UsrId"); }

std::string cUser::nameAt(const char* location, std::string_view path) const {
  return com::WithLocation(location,
                           [&] { return held().hasChildNodes() ? fieldAt(path).text() : std::string(); });
}

std::string cUser::GetFirstName() const { return nameAt(" cUser.GetFirstName() ", "FirstName"); }

std::string cUser::GetLastName() const { return nameAt(" cUser.GetLastName() ", "LastName"); }

std::string cUser::GetGender() const { return textAt(" cUser.GetGender() ", "Gender"); }

std::string cUser::GetEMail() const { return textAt(" cUser.GetEMail() ", "EMail"); }
