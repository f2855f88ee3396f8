#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "condition_editor_core.h"
#include "xml/xml.h"

class cActivity;
class cAttributes;

namespace VireoStudio {

// The rules of the activity editor's Instance page, without a window: which attributes the
// in-box may show as columns, the languages of the in-box attribute's description, and the
// in-box attributes and display flags written back into the working activity.

// The ids of the attributes the run-time engine keeps for itself ("DataFilesUpload",
// "PathFilesUpload", "ReturnData"), compared case-sensitively without the surrounding blanks.
bool IsReservedInBoxAttribute(std::string_view pAtrId);

// Every process attribute in order, described in `pLang`.
std::vector<AttributeRow> ProcessAttributeRows(cAttributes& pAttributes, const std::string& pLang);
// The descriptions in `pLang` of the process attributes `pAtrIds`, in order; 91 for an id the
// process does not have.
std::vector<std::string> AttributeDescriptions(cAttributes& pAttributes,
                                               const std::vector<std::string>& pAtrIds,
                                               const std::string& pLang);

// The two lists of the in-box columns picker.
struct InBoxLists {
  std::vector<AttributeRow> available;  // process attributes the in-box may still show
  std::vector<AttributeRow> chosen;     // the activity's in-box attributes
};

// The picker's lists at load, described in `pLang`: the chosen ones are the activity's in-box
// attributes that the process still has, in the activity's order; the available ones every other
// process attribute but the reserved ones (ids compared upper-cased and trimmed).
InBoxLists FillInBoxLists(cActivity& pActivity, cAttributes& pAttributes, const std::string& pLang);

// Completes the description of the in-box template `pInBox` with the document languages
// `pLanguages` ("|" removed from each) and marks `pDocDefault` as its default, but only while
// its description has no default: a described template is left as it is, so that it never
// carries two defaults.
void MergeInBoxLanguages(const xml::Node& pInBox, const std::vector<std::string>& pLanguages,
                         const std::string& pDocDefault);

// Rebuilds the activity's `InsAttributes` from the chosen ids: one copy of the template
// `pInBox` per id, holding the id and the process attribute's description in every language of
// `pLanguages` ("|" removed), each as one CDATA section; a language the template lacks is added
// to the copy. Without ids it holds one empty template. The template itself is not changed.
void StoreInBoxAttributes(cActivity& pActivity, const xml::Node& pInBox, cAttributes& pAttributes,
                          const std::vector<std::string>& pAtrIds,
                          const std::vector<std::string>& pLanguages);

// What the run-time in-box shows of each instance of the activity.
struct InBoxFlags {
  bool beginning = false;  // the start date
  bool due = false;        // the due date
  bool number = false;     // the instance number
  bool monoInstance = false;
  bool origen = false;  // where the instance came from

  bool operator==(const InBoxFlags&) const = default;
};

// The flags as stored; a missing flag reads as not shown.
InBoxFlags ReadInBoxFlags(cActivity& pActivity);
// Writes the five flags as "True" or "False"; with `pLoaded`, the flags read when the editor
// opened, only those that differ from it, so that the others stay as stored.
void StoreInBoxFlags(cActivity& pActivity, const InBoxFlags& pFlags, const InBoxFlags* pLoaded = nullptr);

// The two ways the Instance page shows the in-box: the instance description, or the columns.
enum class InBoxDisplay { Description = 0, Columns = 1 };
// An activity with in-box columns opens on them, any other on its description.
inline InBoxDisplay InitialInBoxDisplay(size_t pChosenColumns) {
  return pChosenColumns > 0 ? InBoxDisplay::Columns : InBoxDisplay::Description;
}

}  // namespace VireoStudio
