// Base64 and typed values: any bytes survive encoding, any text that decodes re-encodes to the
// same bytes, and a "bin.base64" node keeps its bytes through its document's text.

#include <cstdint>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "fuzz_support.h"
#include "xml/base64.h"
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

// The input as base64 text, decoded where it can be: as a string and as a node's text alike.
void CheckDecoding(std::string_view text) {
  std::vector<uint8_t> decoded;
  bool decodes = true;
  try {
    decoded = xml::DecodeBase64(text);
  } catch (const com::ComError&) {
    decodes = false;
  }

  // A node's text cannot hold a zero byte, so such a text is compared as a string only.
  if (text.find('\0') != std::string_view::npos) return;
  xml::Document document;
  const xml::Node element = document.setDocumentElement(document.createElement("Picture"));
  element.setDataType("bin.base64");
  element.setText(text);
  bool nodeDecodes = true;
  std::vector<uint8_t> fromNode;
  try {
    fromNode = element.nodeTypedValue();
  } catch (const com::ComError&) {
    nodeDecodes = false;
  }
  if (decodes)
    fuzz::Require(xml::DecodeBase64(xml::EncodeBase64(decoded)) == decoded,
                  "re-encoded bytes decode differently");
  fuzz::Require(decodes == nodeDecodes, "a node's typed value and its text's decoding disagree");
  if (!decodes) return;
  fuzz::Require(fromNode == decoded, "a node's typed value differs from its text's decoding");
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
