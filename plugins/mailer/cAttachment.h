#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xml/xml.h"

namespace VireoMailer {

// One attached file of a notification: a view over an `Attachment` element with the children
// `Id` (number), `AtrId` and `Description` (texts) and, once bytes are written, `Data` (the bytes
// as base64, typed "bin.base64", always the last child). The view refers to the element itself:
// over an element of a definition every write changes the definition at once; after Create it
// holds a template copy that belongs to no definition. Every field operation raises 91 until an
// element is bound, or when its child is missing.
class cAttachment {
 public:
  // Binds the view to a fresh copy of the template `<pPathData>/Attachment.xml` (the plug-in's
  // data folder) and returns that element; a template that does not load raises the parser's
  // error and the view keeps what it had.
  xml::Node Create(const std::string& pPathData);
  // The bound element itself; none before a binding.
  xml::Node GetXMLNode() const;
  // Binds the view to `pXmlAttachment` itself (no copy); none raises 91.
  void SetAttachmentXML(const xml::Node& pXmlAttachment);
  void SetDescription(const std::string& pDescription) const;
  void SetAtrId(const std::string& pAtrId) const;
  void SetId(int32_t pId) const;
  // Replaces `Data` by the bytes: the old one goes only once the new one is made, so a failure
  // keeps the previous bytes, and one `Data` is left, as the last child.
  void SetData(const std::vector<uint8_t>& pBinaryData) const;
  // The bytes of `Data`; raises 91 when there is none.
  std::vector<uint8_t> GetData() const;
  std::string GetDescription() const;
  std::string GetAtrId() const;
  int32_t GetId() const;

 private:
  xml::Node attachment_;
};

}  // namespace VireoMailer
