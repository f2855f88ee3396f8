/*
 * Keeps a list of attachments directly on XML, with no cache beside it: lookups and changes start
 * from the bound element and walk its children anew. Binding must come first, since bound() raises
 * otherwise. The views handed out refer to the same elements, so a change made through one is seen
 * by the next lookup. Methods that alter the children can be const because the object holds a
 * reference to the element, which itself stays the same.
 */
#include "cAttachments.h"

#include <algorithm>
#include <limits>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

namespace VireoMailer {

namespace {

constexpr const char* kAttachment = "Attachment";

}  // namespace

xml::Node cAttachments::bound() const {
  if (!attachments_) com::Raise(com::kObjectNotSet);
  return attachments_;
}

xml::Node cAttachments::member(int32_t pAttachId) const {
  return xml::FindKeyed(bound(), kAttachment, "Id", com::ToText(pAttachId));
}

void cAttachments::SetAttachmentsXML(const xml::Node& pXmlAttachments) {
  com::WithLocation(" cAttachments.SetAttachmentsXML() ", [&] { attachments_ = pXmlAttachments; });
}

int32_t cAttachments::GetNewId() const {
  return com::WithLocation(" cAttachments.GetNewId() ", [&] {
    // Starting from 0 means negative ids do not count: ids 3 and 7 give 8, while a list holding
    // just -5 gives 1.
    int32_t highest = 0;
    for (const cAttachment& attachment : GetAttachmentsAsCollection())
      highest = std::max(highest, attachment.GetId());
    // Tested before the addition, because overflowing a signed integer is undefined behaviour.
    if (highest == std::numeric_limits<int32_t>::max()) com::Raise(com::kOverflow);
    return highest + 1;
  });
}

bool cAttachments::AddAttachment(const cAttachment& pAttachment) const {
  return com::WithLocation(" cAttachments.AddAttachment() ", [&] {
    const xml::Node element = pAttachment.GetXMLNode();
    if (!element) com::Raise(com::kObjectNotSet);
    const xml::Node target = bound();
    // The element may belong to another document, so it is imported into the target's document
    // before it is appended.
    target.appendChild(target.ownerDocument().importNode(element, true));
    return true;
  });
}

void cAttachments::DeleteAllAttachments() const {
  com::WithLocation(" cAttachments.DeleteAllAttachments() ", [&] {
    const xml::Node target = bound();
    while (const xml::Node first = target.firstChild()) target.removeChild(first);
  });
}

bool cAttachments::DeleteAttachment(int32_t pAttachId) const {
  return com::WithLocation(" cAttachments.DeleteAttachment() ", [&] {
    // An id that is not found counts as already deleted, so the result stays true.
    if (const xml::Node found = member(pAttachId)) bound().removeChild(found);
    return true;
  });
}

std::optional<cAttachment> cAttachments::GetAttachment(int32_t pAttachId) const {
  return com::WithLocation(" cAttachments.GetAttachment() ", [&] {
    std::optional<cAttachment> attachment;
    if (const xml::Node found = member(pAttachId)) {
      attachment.emplace();
      attachment->SetAttachmentXML(found);
    }
    return attachment;
  });
}

std::vector<cAttachment> cAttachments::GetAttachmentsAsCollection() const {
  return com::WithLocation(" cAttachments.GetAttachmentsAsCollection() ", [&] {
    std::vector<cAttachment> attachments;
    for (const xml::Node& element : xml::ChildElements(bound(), kAttachment)) {
      attachments.emplace_back();
      attachments.back().SetAttachmentXML(element);
    }
    return attachments;
  });
}

}  // namespace VireoMailer
