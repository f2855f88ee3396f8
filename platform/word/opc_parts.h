#pragma once

#include <string>
#include <vector>

#include "word/part_xml.h"

// The package structure of a .docx: the relationships of a part and the content types of the
// package, each over its parsed XML.
namespace word {

struct Relationship {
  std::string id;
  std::string type;
  std::string target;
  bool external = false;
};

// The relationships of one part, read and added to in its parsed relationships part ("_rels/.rels",
// "word/_rels/document.xml.rels").
class Relationships {
 public:
  explicit Relationships(xmlDocPtr doc) : doc_(doc) {}
  // A new, empty relationships part.
  static XmlDoc NewPart();

  std::vector<Relationship> All() const;
  // The first relationship whose type ends with "/" + `typeTail` ("officeDocument", "styles").
  const Relationship* FindType(const std::vector<Relationship>& all, const std::string& typeTail) const;
  // Adds a relationship under a fresh id and returns that id.
  std::string Add(const std::string& type, const std::string& target, bool external);

 private:
  xmlDocPtr doc_;
};

// Adds to "[Content_Types].xml" a default for `extension` or an override for `partName`
// (absolute, "/word/media/image1.png") unless one is already there.
void AddDefaultContentType(xmlDocPtr types, const std::string& extension, const std::string& contentType);
void AddOverrideContentType(xmlDocPtr types, const std::string& partName, const std::string& contentType);
// The content type a package gives the part: its override, else its extension's default ("").
std::string ContentTypeOf(xmlDocPtr types, const std::string& partName);

// The zip entry name of a relationship's internal target, resolved against the part that holds
// the relationships ("word/document.xml" + "media/a.png" -> "word/media/a.png").
std::string ResolveTarget(const std::string& sourcePart, const std::string& target);
// The relationships part of `part` ("word/document.xml" -> "word/_rels/document.xml.rels").
std::string RelsPartOf(const std::string& part);

}  // namespace word
