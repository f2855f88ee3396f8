#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

// How the notification's classes read and write the fields of their elements. A field is a
// child element that the templates supply; it is never created here, so a missing one (or a
// missing parent) raises 91 and changes nothing.
namespace VireoMailer::fields {

// The first child element of `parent` named `name`.
xml::Node Required(const xml::Node& parent, const char* name);

// A text field: read as the element's whole text; written by the definitions' CDATA rule.
std::string ReadText(const xml::Node& parent, const char* name);
void WriteText(const xml::Node& parent, const char* name, const std::string& value);

// A number field: one plain text node holding a 32-bit signed integer's decimal form. Reading an
// empty or non-numeric text raises 13.
int32_t ReadNumber(const xml::Node& parent, const char* name);
void WriteNumber(const xml::Node& parent, const char* name, int32_t value);

}  // namespace VireoMailer::fields
