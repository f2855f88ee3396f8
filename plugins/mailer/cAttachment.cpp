/*
 * Reads and writes the fields of one attachment element through a handle to the element, not a
 * copy of its values. Create or SetAttachmentXML has to bind an element before the field methods
 * can work. Simple fields are passed to the shared `fields` helpers, while SetData builds its
 * typed child itself. Each method runs its body through com::WithLocation under its own name.
 */
#include "cAttachment.h"

#include "com/com_error.h"
#include "com/location.h"
#include "kit/General.h"
#include "notification_fields.h"
#include "xml/keyed.h"

namespace VireoMailer {

namespace {

constexpr const char* kData = "Data";

}  // namespace

xml::Node cAttachment::Create(const std::string& pPathData) {
  return com::WithLocation(" cAttachment.Create() ", [&] {
    // The member is assigned only after GetPattern has returned, which is how the earlier binding
    // survives a failure.
    attachment_ = kit::General::GetPattern("Attachment", pPathData);
    return attachment_;
  });
}

xml::Node cAttachment::GetXMLNode() const {
  return com::WithLocation(" cAttachment.GetXMLNode() ", [&] { return attachment_; });
}

void cAttachment::SetAttachmentXML(const xml::Node& pXmlAttachment) {
  com::WithLocation(" cAttachment.SetAttachmentXML() ", [&] {
    // Tested before the assignment, so a refused null node leaves the current binding in place.
    if (!pXmlAttachment) com::Raise(com::kObjectNotSet);
    attachment_ = pXmlAttachment;
  });
}

// The method can be const because it changes the element referred to, not the handle held in this
// object.
void cAttachment::SetDescription(const std::string& pDescription) const {
  com::WithLocation(" cAttachment.SetDescription() ",
                    [&] { fields::WriteText(attachment_, "Description", pDescription); });
}

void cAttachment::SetAtrId(const std::string& pAtrId) const {
  com::WithLocation(" cAttachment.SetAtrId() ", [&] { fields::WriteText(attachment_, "AtrId", pAtrId); });
}

void cAttachment::SetId(int32_t pId) const {
  com::WithLocation(" cAttachment.SetId() ", [&] { fields::WriteNumber(attachment_, "Id", pId); });
}

void cAttachment::SetData(const std::vector<uint8_t>& pBinaryData) const {
  com::WithLocation(" cAttachment.SetData() ", [&] {
    // The test is made here because the element is used directly below, without a `fields` helper.
    if (!attachment_) com::Raise(com::kObjectNotSet);
    xml::Node data = attachment_.ownerDocument().createElement(kData);
    // The type is declared before the value, so that the bytes are stored in that form.
    data.setDataType("bin.base64");
    data.setNodeTypedValue(pBinaryData);
    // Every old `Data` child is removed, so an element with two ends up with one. The new child is
    // not yet attached and cannot be among them.
    for (const xml::Node& old : xml::ChildElements(attachment_, kData)) attachment_.removeChild(old);
    attachment_.appendChild(data);
  });
}

std::vector<uint8_t> cAttachment::GetData() const {
  return com::WithLocation(" cAttachment.GetData() ",
                           [&] { return fields::Required(attachment_, kData).nodeTypedValue(); });
}

std::string cAttachment::GetDescription() const {
  return com::WithLocation(" cAttachment.GetDescription() ",
                           [&] { return fields::ReadText(attachment_, "Description"); });
}

std::string cAttachment::GetAtrId() const {
  return com::WithLocation(" cAttachment.GetAtrId() ",
                           [&] { return fields::ReadText(attachment_, "AtrId"); });
}

int32_t cAttachment::GetId() const {
  return com::WithLocation(" cAttachment.GetId() ", [&] { return fields::ReadNumber(attachment_, "Id"); });
}

}  // namespace VireoMailer
