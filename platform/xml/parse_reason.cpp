/*
 * One table pairs each kind's name with its error numbers, and both public functions read it: one
 * searches it for a number, the other lists its names. It is built on first use and not changed
 * afterwards, so a kind added there reaches both functions without further edits. The numbers mix
 * libxml2's own with the layer's refusals, which cannot collide because the refusals start at
 * 9001.
 */
#include "parse_reason.h"

#include <libxml/xmlerror.h>

#include <vector>

namespace xml {

namespace {

// The kinds of failure, each with the error numbers that are of it.
struct Kind {
  // Views a string literal, so names handed to callers stay valid for the whole run.
  std::string_view name;
  std::vector<int32_t> codes;
};

const std::vector<Kind>& Kinds() {
  // The first entry must stay first: ReasonKind falls back to it by position, and its empty list
  // means no number matches it directly.
  static const std::vector<Kind> kinds = {
      {"NotWellFormed", {}},
      {"Unreadable", {XML_IO_LOAD_ERROR}},
      {"Empty", {XML_ERR_DOCUMENT_EMPTY, XML_ERR_DOCUMENT_START}},
      {"ContentAfterEnd", {XML_ERR_DOCUMENT_END, XML_ERR_EXTRA_CONTENT}},
      {"InvalidCharacter",
       {XML_ERR_INVALID_HEX_CHARREF, XML_ERR_INVALID_DEC_CHARREF, XML_ERR_INVALID_CHARREF,
        XML_ERR_INVALID_CHAR, XML_ERR_INVALID_ENCODING}},
      {"UnknownEntity",
       {XML_ERR_UNDECLARED_ENTITY, XML_WAR_UNDECLARED_ENTITY, XML_ERR_ENTITYREF_NO_NAME,
        XML_ERR_ENTITYREF_SEMICOL_MISSING}},
      {"UnknownEncoding", {XML_ERR_UNKNOWN_ENCODING, XML_ERR_UNSUPPORTED_ENCODING}},
      {"LessThanInAttribute", {XML_ERR_LT_IN_ATTRIBUTE}},
      {"AttributeValue",
       {XML_ERR_ATTRIBUTE_NOT_STARTED, XML_ERR_ATTRIBUTE_NOT_FINISHED, XML_ERR_ATTRIBUTE_WITHOUT_VALUE,
        XML_ERR_STRING_NOT_STARTED, XML_ERR_STRING_NOT_CLOSED, XML_ERR_LITERAL_NOT_STARTED,
        XML_ERR_LITERAL_NOT_FINISHED, XML_ERR_EQUAL_REQUIRED}},
      {"AttributeTwice", {XML_ERR_ATTRIBUTE_REDEFINED}},
      {"Unclosed",
       {XML_ERR_COMMENT_NOT_FINISHED, XML_ERR_CDATA_NOT_FINISHED, XML_ERR_PI_NOT_FINISHED,
        XML_ERR_XMLDECL_NOT_FINISHED}},
      {"BrokenTag",
       {XML_ERR_NAME_REQUIRED, XML_ERR_GT_REQUIRED, XML_ERR_LT_REQUIRED, XML_ERR_LTSLASH_REQUIRED,
        XML_ERR_SPACE_REQUIRED}},
      {"TagMismatch", {XML_ERR_TAG_NAME_MISMATCH, XML_ERR_NOT_WELL_BALANCED}},
      {"TagNotFinished", {XML_ERR_TAG_NOT_FINISHED}},
      {"UndeclaredPrefix", {XML_NS_ERR_UNDEFINED_NAMESPACE}},
      {"DocumentType", {kRefusedDocumentType}},
      {"TooDeep", {kRefusedNesting}},
      {"TooLong", {kRefusedLength}},
      {"TooCostly", {kRefusedCost}},
  };
  return kinds;
}

}  // namespace

std::string_view ReasonKind(const ParseError& error) {
  // The first match wins, so a number listed under two kinds would count for the earlier one. For
  // example, 9002 gives "TooDeep".
  for (const Kind& kind : Kinds())
    for (int32_t code : kind.codes)
      if (code == error.errorCode) return kind.name;
  // An errorCode of 0, a load that succeeded, also ends here, so callers check for failure first.
  return Kinds().front().name;
}

const std::vector<std::string_view>& ReasonKinds() {
  // Filled once, in table order, so the returned reference stays good between calls.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const Kind& kind : Kinds()) all.push_back(kind.name);
    return all;
  }();
  return names;
}

}  // namespace xml
