// Base64 and typed values: any bytes survive encoding, any text that decodes re-encodes to the
// same bytes, and a "bin.base64" node keeps its bytes through its document's text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "fuzz_support.h"
#include "xml/base64.h"
#include "xml/document_text.h"
#include "xml/xml.h"

namespace {

// The bytes as a typed value of an element, through the document's text and back.
void CheckTypedValue(const std::vector<uint8_t>& bytes) {
  xml::Document document;
  const xml::Node element = document.setDocumentElement(document.createElement("Picture"));
  element.setDataType("bin.base64");
  element.setNodeTypedValue(bytes);
  fuzz::Require(element.nodeTypedValue() == bytes, "a typed value reads back different bytes");

  xml::Document again;
  fuzz::Require(again.loadXML(document.xml()), "a document with a typed value does not load");
  const xml::Node read = again.documentElement();
  fuzz::Require(read.dataType() == "bin.base64", "a typed value loses its type");
  fuzz::Require(read.nodeTypedValue() == bytes, "a typed value loses its bytes through its text");
}

// The text decoded as base64, none when it is no base64.
std::optional<std::vector<uint8_t>> Decoded(std::string_view text) {
  try {
    return xml::DecodeBase64(text);
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

// The input as base64 text, decoded where it can be: as a string and as a node's text alike. The
// node holds the text as a document can hold it, without the characters it cannot.
void CheckDecoding(std::string_view text) {
  if (const std::optional<std::vector<uint8_t>> decoded = Decoded(text))
    fuzz::Require(xml::DecodeBase64(xml::EncodeBase64(*decoded)) == *decoded,
                  "re-encoded bytes decode differently");

  xml::Document document;
  const xml::Node element = document.setDocumentElement(document.createElement("Picture"));
  element.setDataType("bin.base64");
  element.setText(text);
  std::string kept;
  const std::optional<std::vector<uint8_t>> held = Decoded(xml::DocumentText(text, kept));
  bool nodeDecodes = true;
  std::vector<uint8_t> fromNode;
  try {
    fromNode = element.nodeTypedValue();
  } catch (const com::ComError&) {
    nodeDecodes = false;
  }
  fuzz::Require(held.has_value() == nodeDecodes, "a node's typed value and its text's decoding disagree");
  if (!held) return;
  fuzz::Require(fromNode == *held, "a node's typed value differs from its text's decoding");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const std::string encoded = xml::EncodeBase64(bytes);
  fuzz::Require(encoded.size() == (size + 2) / 3 * 4, "an encoding has the wrong length");
  fuzz::Require(xml::DecodeBase64(encoded) == bytes, "encoded bytes do not decode back");
  CheckTypedValue(bytes);
  CheckDecoding(fuzz::Text(data, size));
  return 0;
}
