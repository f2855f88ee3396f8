// The XML layer: a text that loads serialises to a text that loads again to the same
// serialisation, from memory and from a file alike; copies read as their original, and every
// element's own markup reads back as that element.

#include <string>

#include "fs/temp_folder.h"
#include "fuzz_support.h"
#include "xml/namespaces.h"
#include "xml/xml.h"

namespace {

const fs::TempFolder& Folder() {
  static const fs::TempFolder folder{"flowquill-fuzz"};
  return folder;
}

// Reads `text` as a document and checks its serialisation is a fixed point of load and save.
void CheckStable(const std::string& text) {
  xml::Document again;
  fuzz::Require(again.loadXML(text), "the serialisation of a loaded document does not load");
  fuzz::Require(again.xml() == text, "loading the serialisation again changes it");

  const std::string path = Folder().file("saved.xml");
  again.save(path);
  xml::Document reopened;
  fuzz::Require(reopened.load(path), "a saved document does not load from its file");
  fuzz::Require(reopened.xml() == text, "a saved document reads back different from its file");
}

// A node's own markup writes characters outside ASCII as references or as they are, depending
// on the encoding its document was read with; both read the same. Markup is therefore compared
// as the serialisation of the document it reads as, which always writes them as they are.
std::string Canonical(const std::string& markup) {
  xml::Document document;
  fuzz::Require(document.loadXML(markup), "a node's markup does not load");
  return document.xml();
}

// A deep copy of the root reads as the root does, and the root's copy moved into a new document
// serialises as the document its markup reads as.
void CheckCopies(const xml::Document& document) {
  const xml::Node root = document.documentElement();
  const std::string canonical = Canonical(root.xml());
  fuzz::Require(Canonical(root.cloneNode(true).xml()) == canonical,
                "a deep copy reads other than its original");
  xml::Document moved;
  moved.setDocumentElement(root.cloneNode(true));
  fuzz::Require(moved.xml() == canonical, "a root moved into a new document serialises differently");
  fuzz::Require(Canonical(moved.documentElement().xml()) == canonical, "a moved root reads differently");
}

// The first elements' own markup reads as a document, with the namespaces of its names (it
// declares those its ancestors declare), and gives markup that reads as that document.
void CheckElements(const xml::Document& document) {
  int checked = 0;
  for (const xml::Node& element : document.selectNodes("//*")) {
    if (++checked > 8) break;
    xml::Document alone;
    fuzz::Require(alone.loadXML(element.xml()), "an element's markup does not load on its own");
    fuzz::Require(xml::NamespaceOf(alone.documentElement()) == xml::NamespaceOf(element),
                  "an element's markup reads in another namespace");
    fuzz::Require(Canonical(alone.documentElement().xml()) == alone.xml(),
                  "an element's markup does not read back as that element");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  xml::Document document;
  const bool loaded = document.loadXML(input);

  const std::string path = Folder().file("input.xml");
  fuzz::WriteAll(path, input);
  xml::Document fromFile;
  const bool loadedFromFile = fromFile.load(path);
  fuzz::Require(loaded == loadedFromFile, "a text and its file disagree on whether it loads");
  if (!loaded) {
    fuzz::Require(document.parseError().errorCode != 0, "a failed load reports no error");
    fuzz::Require(!document.documentElement(), "a failed load leaves content behind");
    return 0;
  }
  const std::string text = document.xml();
  fuzz::Require(fromFile.xml() == text, "a text and its file load as different documents");
  CheckStable(text);
  CheckCopies(document);
  CheckElements(document);
  return 0;
}
