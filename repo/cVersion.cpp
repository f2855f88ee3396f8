/*
 * Reads the fields of one version element when they are asked for, and keeps just two things
 * derived from it: the user view and the organizations node. SetVersionXML replaces both together
 * with the element, so they belong to the same version.
 */
#include "cVersion.h"

#include "cUser.h"
#include "com/convert.h"
#include "description_block.h"
#include "document_languages.h"

int32_t cVersion::GetActiveValue() const { return longAt(" cVersion.GetActiveValue() ", "Active"); }

std::string cVersion::GetDefaultDescription() const {
  return com::WithLocation(" cVersion.GetDefaultDescription() ", [&] {
    return model::DescriptionBlock(held(), "Description").GetDefaultDescription();
  });
}

std::string cVersion::GetDefinition() const {
  return com::WithLocation(" cVersion.GetDefinition() ", [&] {
    const xml::Node document = fieldAt("Definition").firstChild();
    // missing() ends the call with the error, so the markup is asked only of a node that exists.
    if (!document) missing("Definition");
    return document.xml();
  });
}

std::string cVersion::GetDescriptionInLanguage(std::string_view pLang) const {
  return com::WithLocation(" cVersion.GetDescriptionInLanguage() ", [&] {
    return model::DescriptionBlock(held(), "Description").GetDescriptionInLanguage(pLang);
  });
}

std::vector<std::string> cVersion::GetDescriptionsWithLanguages() const {
  return com::WithLocation(" cVersion.GetDescriptionsWithLanguages() ", [&] {
    std::vector<std::string> items;
    // An entry with the id "en" and the description "Order" gives "en - Order"; a version without
    // entries gives an empty list.
    for (const xml::Node& entry : held().selectNodes("Description/Languages/Language"))
      items.push_back(model::EntryPart(entry, "LanguageId").text() + " - " +
                      model::EntryPart(entry, "Description").text());
    return items;
  });
}

int32_t cVersion::GetVersionId() const { return longAt(" cVersion.GetVersionId() ", "VersionId"); }

std::string cVersion::textOrZero(const char* location, std::string_view path) const {
  std::string value = numberTextAt(location, path);
  // Trimming only decides the case: a text that is not blank is returned as it was read, with its
  // own blanks.
  return com::Trim(value).empty() ? "0" : value;
}

std::string cVersion::GetLastUpdate() const {
  return textOrZero(" cVersion.GetLastUpdate() ", "LastUpdate/DateValue");
}

std::string cVersion::GetLastUpdateTime() const {
  return textOrZero(" cVersion.GetLastUpdateTime() ", "LastUpdate/TimeValue");
}

void cVersion::checkNumbers() const {
  checkPresent({{"VersionId", Kind::Whole},
                {"Active", Kind::Whole},
                {"LastUpdate/DateValue", Kind::Number},
                {"LastUpdate/TimeValue", Kind::Number}});
}

void cVersion::SetVersionXML(const xml::Node& pVersionXML) {
  com::WithLocation(" cVersion.SetVersionXML() ", [&] {
    // Must come first, since the next two steps look up their names in the element bound here. A
    // caller still holding the former user view keeps that object, because mUser is pointed at a
    // new one.
    bind(pVersionXML);
    remakeView<cUser, &cUser::SetUsrXML>(mUser, "UsrProperties");
    mOrganizations = optionalField("Organizations");
  });
}
