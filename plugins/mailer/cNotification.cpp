/*
 * Gives named access to the mail fields of an XML definition, working on a copy it keeps for
 * itself. Getters and setters go through read and write, or through the number variants for the
 * priority, and look the field up at each call, so no value is cached that could go stale.
 * SetFreeDefinition has to run first. It also ties the public attachment list to the same copy, so
 * that field and attachment changes end up in one element.
 */
#include "cNotification.h"

#include "com/com_error.h"
#include "com/location.h"
#include "notification_fields.h"

namespace VireoMailer {

// Looked up afresh from definition_, so a rebinding takes effect at the next field access without
// further steps.
xml::Node cNotification::notification() const { return fields::Required(definition_, "Notification"); }

std::string cNotification::read(const char* pName) const { return fields::ReadText(notification(), pName); }

void cNotification::write(const char* pName, const std::string& pData) const {
  fields::WriteText(notification(), pName, pData);
}

std::string cNotification::GetBCC() const {
  return com::WithLocation(" cNotification.GetBCC() ", [&] { return read("BCC"); });
}

std::string cNotification::GetBody() const {
  return com::WithLocation(" cNotification.GetBody() ", [&] { return read("Body"); });
}

std::string cNotification::GetCC() const {
  return com::WithLocation(" cNotification.GetCC() ", [&] { return read("CC"); });
}

xml::Node cNotification::GetFreeDefinition() const {
  return com::WithLocation(" cNotification.GetFreeDefinition() ", [&] { return definition_; });
}

std::string cNotification::GetFrom() const {
  return com::WithLocation(" cNotification.GetFrom() ", [&] { return read("From"); });
}

int32_t cNotification::GetPriority() const {
  return com::WithLocation(" cNotification.GetPriority() ",
                           [&] { return fields::ReadNumber(notification(), "Priority"); });
}

std::string cNotification::GetSignature() const {
  return com::WithLocation(" cNotification.GetSignature() ", [&] { return read("Signature"); });
}

std::string cNotification::GetSubject() const {
  return com::WithLocation(" cNotification.GetSubject() ", [&] { return read("Subject"); });
}

std::string cNotification::GetTo() const {
  return com::WithLocation(" cNotification.GetTo() ", [&] { return read("To"); });
}

std::string cNotification::GetType() const {
  return com::WithLocation(" cNotification.GetType() ", [&] { return read("Type"); });
}

void cNotification::SetBCC(const std::string& pData) const {
  com::WithLocation(" cNotification.SetBCC() ", [&] { write("BCC", pData); });
}

void cNotification::SetBody(const std::string& pData) const {
  com::WithLocation(" cNotification.SetBody() ", [&] { write("Body", pData); });
}

void cNotification::SetCC(const std::string& pData) const {
  com::WithLocation(" cNotification.SetCC() ", [&] { write("CC", pData); });
}

void cNotification::SetFreeDefinition(const xml::Node& pXmlFreeDefinition) {
  com::WithLocation(" cNotification.SetFreeDefinition() ", [&] {
    // Checked before anything is copied or assigned, which is what keeps the earlier binding
    // intact.
    if (!pXmlFreeDefinition) com::Raise(com::kObjectNotSet);
    xml::Document own;
    // The deep copy becomes the root element of the new document, and this root is what
    // GetFreeDefinition returns.
    const xml::Node copy = own.setDocumentElement(own.importNode(pXmlFreeDefinition, true));
    cAttachments attachments;
    // The path is followed from the copy, not from the caller's element; otherwise attachment
    // changes would land in the caller's definition while field changes went to the copy.
    attachments.SetAttachmentsXML(copy.selectSingleNode("Notification/Attachments"));
    // Both members are replaced after the steps that can raise on a bad definition, so the fields
    // and the attachment list do not end up on different definitions.
    definition_ = copy;
    oAttachments = attachments;
  });
}

void cNotification::SetFrom(const std::string& pData) const {
  com::WithLocation(" cNotification.SetFrom() ", [&] { write("From", pData); });
}

void cNotification::SetPriority(int32_t pData) const {
  com::WithLocation(" cNotification.SetPriority() ",
                    [&] { fields::WriteNumber(notification(), "Priority", pData); });
}

void cNotification::SetSignature(const std::string& pData) const {
  com::WithLocation(" cNotification.SetSignature() ", [&] { write("Signature", pData); });
}

void cNotification::SetSubject(const std::string& pData) const {
  com::WithLocation(" cNotification.SetSubject() ", [&] { write("Subject", pData); });
}

void cNotification::SetTo(const std::string& pData) const {
  com::WithLocation(" cNotification.SetTo() ", [&] { write("To", pData); });
}

void cNotification::SetType(const std::string& pData) const {
  com::WithLocation(" cNotification.SetType() ", [&] { write("Type", pData); });
}

}  // namespace VireoMailer
