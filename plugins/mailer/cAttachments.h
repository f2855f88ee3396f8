#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cAttachment.h"
#include "xml/xml.h"

namespace VireoMailer {

// The attachment list of a notification: the `Attachment` children of one `Attachments`
// element, in the order they were added. The list refers to the element itself, so changes
// through it are changes of the definition. Lookups by id select the first attachment whose `Id`
// text equals the id's decimal text literally ("07" is not 7); ids are not kept unique. Every
// operation but SetAttachmentsXML raises 91 while the list is bound to none.
class cAttachments {
 public:
  // Binds the list to `pXmlAttachments` itself (no copy); none is allowed.
  void SetAttachmentsXML(const xml::Node& pXmlAttachments);
  // The greatest id above 0 plus 1 (1 for an empty list); raises 6 when that would pass
  // 2147483647, 91 for an attachment without `Id` and 13 for one whose `Id` is no number.
  int32_t GetNewId() const;
  // Appends a deep copy of the attachment's element at the end; the attachment stays bound to its
  // own element. Duplicate ids are accepted. Always true.
  bool AddAttachment(const cAttachment& pAttachment) const;
  // Removes every child node of the bound element, whatever its kind.
  void DeleteAllAttachments() const;
  // Removes the first attachment with that id, if any; always true.
  bool DeleteAttachment(int32_t pAttachId) const;
  // A live view of the first attachment with that id; none when there is none.
  std::optional<cAttachment> GetAttachment(int32_t pAttachId) const;
  // Live views of every attachment, in document order.
  std::vector<cAttachment> GetAttachmentsAsCollection() const;

 private:
  xml::Node bound() const;
  xml::Node member(int32_t pAttachId) const;

  xml::Node attachments_;
};

}  // namespace VireoMailer
