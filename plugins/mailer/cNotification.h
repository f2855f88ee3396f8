#pragma once

#include <cstdint>
#include <string>

#include "cAttachments.h"
#include "xml/xml.h"

namespace VireoMailer {

// The mail notification being composed: a private copy of a free-definition element whose
// `Notification` child holds the recipients, sender, subject, body, signature, priority, kind
// and the attachment list. The texts are stored as given (CDATA rule of the kit's text fields),
// `Priority` as a plain number. A field whose element is missing, or any field before the first
// SetFreeDefinition, raises 91; the fields are never created.
class cNotification {
 public:
  // The attachment list of the bound copy, rebound at each SetFreeDefinition; bound to none
  // before the first binding or when the copy has no `Notification/Attachments`.
  cAttachments oAttachments;

  std::string GetBCC() const;
  std::string GetBody() const;
  std::string GetCC() const;
  // The bound copy itself (none before a binding); a caller that gives it away copies it.
  xml::Node GetFreeDefinition() const;
  std::string GetFrom() const;
  // `Notification/Priority` as a number; an empty or non-numeric text raises 13.
  int32_t GetPriority() const;
  std::string GetSignature() const;
  std::string GetSubject() const;
  std::string GetTo() const;
  std::string GetType() const;
  void SetBCC(const std::string& pData) const;
  void SetBody(const std::string& pData) const;
  void SetCC(const std::string& pData) const;
  // Binds a deep copy of `pXmlFreeDefinition`, in a document of its own, so later changes of
  // the caller's element are not seen. None raises 91 and keeps the earlier binding.
  void SetFreeDefinition(const xml::Node& pXmlFreeDefinition);
  void SetFrom(const std::string& pData) const;
  void SetPriority(int32_t pData) const;
  void SetSignature(const std::string& pData) const;
  void SetSubject(const std::string& pData) const;
  void SetTo(const std::string& pData) const;
  void SetType(const std::string& pData) const;

 private:
  xml::Node notification() const;
  std::string read(const char* pName) const;
  void write(const char* pName, const std::string& pData) const;

  xml::Node definition_;
};

}  // namespace VireoMailer
