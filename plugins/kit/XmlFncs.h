#pragma once

#include <string>

#include "xml/xml.h"

// The XML helpers through which the dispatcher plug-ins write their free definitions, settings
// files and wizard results. A null node stands for none.
namespace kit::XmlFncs {

// What a text put into an element is. The caller says which, so that nothing a user typed is
// ever read as markup.
enum class Data {
  Text,    // kept as it is, in one CDATA section (xmlAddCDATA)
  Markup,  // a document that is stored: embedded when it parses (xmlAddDataToNode)
};

// Empties `pNode` and, when `pData` is not blank, puts it untrimmed into one CDATA section.
// A null node is answered as it is.
xml::Node xmlAddCDATA(const xml::Node& pNode, const std::string& pData);

// Appends `pData` to `pNode`: nothing for blank data; a copy of its root element when it parses
// as a document of its own; else one CDATA section holding it. Answers `pNode`.
xml::Node xmlAddDataToNode(const xml::Node& pNode, const std::string& pData);

// A new element `pName` appended as the last child of `pParent` and filled with `pData` as
// `pKind` says (blank data leaves it empty). Answers the new element.
xml::Node xmlMakeAndAddElement(const xml::Node& pParent, const std::string& pName, const std::string& pData,
                               Data pKind);

// A new element `pName` of a document of its own, filled with `pData` as `pKind` says.
xml::Node xmlMakeElement(const std::string& pName, const std::string& pData, Data pKind);

// The root element of `pXml` parsed as a document of its own; none when it does not parse.
xml::Node xmlMakeNode(const std::string& pXml);

// The first node `pXPath` selects below `pNode`; none for a null node or when nothing is there.
xml::Node xmlNodeGet(const xml::Node& pNode, const std::string& pXPath);

// Whether the text of an element named "SmtpPassword" is a sealed password to be opened.
enum class Password {
  Decrypt,   // answered decrypted by the password encoder
  AsStored,  // answered as stored, like any other text
};

// The text at `pXPath` below `pNode` ("" for a null node or when nothing is there), the node's
// own text for an empty path. A selected element named "SmtpPassword" is opened as `pPassword`
// says.
std::string xmlNodeValueGet(const xml::Node& pNode, const std::string& pXPath,
                            Password pPassword = Password::Decrypt);

// The report of why the last load of `pDocument` failed (none: ""): seven lines joined by
// carriage return and line feed, each a label, a tab and the parser's value: the reason, the
// faulty line's text, the line, the position in the line, the byte offset, the error code and
// the document's address. A document that loaded still gives the seven lines, error code 0.
std::string xmlDomErrGet(const xml::Document* pDocument);

// The root element of the file `pPath` (the plug-in's own settings file `pDefaultPath` when the
// path is empty); none when it does not load.
xml::Node xmlDomLoad(const std::string& pPath, const std::string& pDefaultPath);

// Makes sure the element path `pPath` ("Trace/State") exists below `pRoot`, creating the
// missing elements, empty, level by level. Answers `pRoot`.
xml::Node xmlNodeXPathSubNodesCreate(const xml::Node& pRoot, const std::string& pPath);

// Writes a text field of a free definition: an element with children has its first child's text
// replaced (a CDATA section stays one, a text node stays one, the other children are left alone);
// an empty one gets the value as one new CDATA section, also an empty value, so nothing typed is
// ever read as markup.
void writeFieldText(const xml::Node& pElement, const std::string& pValue);

}  // namespace kit::XmlFncs
