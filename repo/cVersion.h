#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "answer_view.h"

class cUser;

// A read-only view of one published version of a process: its `Version` element, held live,
// one user view over the publishing user (`UsrProperties`) and its `Organizations` element.
class cVersion : public repo::AnswerView {
 public:
  // The number of `Active` (1 for the active version).
  int32_t GetActiveValue() const;
  // The description of the entry marked `Default` "1", else that of the first entry.
  std::string GetDefaultDescription() const;
  // The published process document: the markup of the first child of `Definition`, without an
  // XML declaration; 91 when `Definition` is missing or empty.
  std::string GetDefinition() const;
  // The description of the first entry whose `LanguageId` is exactly `pLang`; "" when none.
  std::string GetDescriptionInLanguage(std::string_view pLang) const;
  // "<LanguageId> - <Description>" for each language entry, in document order.
  std::vector<std::string> GetDescriptionsWithLanguages() const;
  // The user view made by the last SetVersionXML: the same object on every call.
  std::shared_ptr<cUser> GetUserProperties() const { return mUser; }
  // The `Organizations` element held since the last SetVersionXML (live); null when none.
  xml::Node GetBPOrganizations() const { return mOrganizations; }
  // The number of `VersionId`.
  int32_t GetVersionId() const;
  // The day number of the last update (`LastUpdate/DateValue`), "0" when it is blank.
  std::string GetLastUpdate() const;
  // The time digits of the last update (`LastUpdate/TimeValue`), "0" when it is blank.
  std::string GetLastUpdateTime() const;
  // Holds the element, makes a new user view over its `UsrProperties` child (none when absent)
  // and holds its `Organizations` child (none when absent).
  void SetVersionXML(const xml::Node& pVersionXML);

 private:
  // The version's number, its active flag and the day and time of its last update.
  void checkNumbers() const override;
  // The text at `path`, or "0" when it holds nothing but blanks.
  std::string textOrZero(const char* location, std::string_view path) const;

  std::shared_ptr<cUser> mUser;
  xml::Node mOrganizations;
};
