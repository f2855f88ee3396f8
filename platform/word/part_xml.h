#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/parse_budget.h"
#include "xml/xml_tree.h"

// The XML of the parts of a .docx package, read by the XML layer's rules (no document type
// declaration, no entity, nothing from outside, a bounded depth) keeping every blank (a text of
// spaces in a run is content there).
namespace word {

inline constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kDrawingNs =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";

struct FreeXmlDoc {
  void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};
using XmlDoc = std::unique_ptr<xmlDoc, FreeXmlDoc>;

// Parses the part `name` (of the package `file`, when given) under `budget`, when given; raises
// 75 naming the file, the part, the line and the reason when it is not well-formed or breaks one
// of the rules, and as RaiseOverBudget does when the budget has too little left for it.
XmlDoc ParsePart(std::string_view bytes, const std::string& name, const std::string& file = "",
                 xml::ParseBudget* budget = nullptr);
// Raises 75: `subject` ("The file a.docx is refused: its part word/document.xml") would take
// more memory than is left of the `limit` bytes that the setting kTemplateMemorySetting allows.
[[noreturn]] void RaiseOverBudget(const std::string& subject, uint64_t limit);
// The part written back as UTF-8 with a standalone declaration.
std::string SerialisePart(xmlDocPtr doc);

// True when `n` is an element of the WordprocessingML namespace named `local`.
bool IsW(const xmlNode* n, const char* local);
// The element's w:`local` attribute ("" when absent).
std::string WAttr(const xmlNode* n, const char* local);
// Sets it, leaving out what a document cannot hold (as every value and text set here).
void SetWAttr(xmlNodePtr n, const char* local, const std::string& value);
// The element's content becomes the one text `text`.
void SetText(xmlNodePtr n, std::string_view text);
// An attribute in no namespace ("" when absent).
std::string PlainAttr(const xmlNode* n, const char* name);

// The first child element that is w:`local`, or null.
xmlNodePtr FirstW(xmlNodePtr parent, const char* local);
// Every element below `root` (itself included) that is w:`local`, in document order.
std::vector<xmlNodePtr> AllW(xmlNodePtr root, const char* local);

// A new w:`local` element in `doc`, in the namespace declared on its root element.
xmlNodePtr NewW(xmlDocPtr doc, const char* local);

// Unlinks and frees `n`.
void RemoveNode(xmlNodePtr n);
// Frees nodes attached to no tree.
void FreeNodes(const std::vector<xmlNodePtr>& nodes);
// Makes the namespaces of `moved`, just put in a new place, ones declared where it now stands
// (declaring those the place lacks on the element that uses them, dropping its declarations
// that the place already has), so that the element it left may be freed with its own
// declarations. Only `moved` is walked: what a part gains costs what it adds, and the pass over
// the whole part on writing finds nothing of it left to drop.
void KeepNamespaces(xmlNodePtr moved);

}  // namespace word
