#pragma once

#include <string>

#include "xml/xml.h"

// Reading a document/literal WSDL by the names its elements are written with: the messages of an
// operation and the schema declarations of their elements, inline or through a named type. Names
// found in the document are compared in code, never put into a query.
namespace VireoWebCall {

// `local` with the prefix `prefix` as a name is written ("s:element"; "element" for no prefix).
std::string Written(const std::string& prefix, const std::string& local);

// The type without the prefix `prefix` and its colon, only when it starts with them.
std::string WithoutPrefix(const std::string& type, const std::string& prefix);

// The local name of the element that the `direction` ("wsdl:input" or "wsdl:output") message of
// the port-type operation `method` carries; `fallback` when no such message is found.
std::string MessageElement(const xml::Document& wsdl, const std::string& method, const char* direction,
                           const std::string& fallback);

// The `sequence` of the schema element `elementName` written with `prefix`, declared inline or
// by a named complex type; null when there is none or when `prefix` is no valid prefix.
xml::Node SchemaSequence(const xml::Document& wsdl, const std::string& prefix,
                         const std::string& elementName);

}  // namespace VireoWebCall
