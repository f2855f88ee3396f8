/*
 * Builds the package in memory from three fixed XML texts, each put under its part name, and
 * returns it as zip bytes. The texts depend on one another: the override and the relationship both
 * name the main part, so its name has to change in all places together.
 */
#include "word/blank_document.h"

#include "word/zip_package.h"

namespace word {

// Without the override the main part would fall under the default for "xml" and count as plain
// XML.
const char* const kMainOnlyContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";

// The target is relative to the package root and so has no leading slash, unlike the part name in
// the override.
const char* const kMainOnlyPackageRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" )"
    R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
    R"(Target="word/document.xml"/>)"
    R"(</Relationships>)";

namespace {

constexpr const char* kDocument =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:body><w:p/></w:body>)"
    R"(</w:document>)";

}  // namespace

std::string BlankDocumentBytes() {
  ZipPackage package;
  package.Put("[Content_Types].xml", kMainOnlyContentTypes);
  package.Put("_rels/.rels", kMainOnlyPackageRels);
  package.Put("word/document.xml", kDocument);
  return package.Write();
}

}  // namespace word
