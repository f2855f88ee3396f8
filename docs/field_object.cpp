/*
 * Gives a script access to one field while its function runs. Writing goes through Live, which
 * raises once the document is released, and started_ records whether the template's own result
 * text has been replaced. The first append therefore clears that text and later ones add behind
 * it.
 */
#include "field_object.h"

#include "com/com_error.h"
#include "doc_paths.h"
#include "xml_handles.h"

namespace docs {

FieldObject::FieldObject(word::Document& document, word::Field field, std::string graphicsPath)
    : document_(&document), field_(std::move(field)), graphicsPath_(std::move(graphicsPath)) {}

word::Document& FieldObject::Live() {
  if (!document_) {
    throw com::ComError(com::kObjectNotSet, "The field \"" + field_.code() + "\" is no longer being filled");
  }
  return *document_;
}

// Clears the result once per object, so two sub-templates added to the same field both remain.
void FieldObject::StartContent() {
  if (!started_) {
    Live().SetResultText(field_, "");
    started_ = true;
  }
}

void FieldObject::SetText(const std::string& text) {
  Live().SetResultText(field_, text);
  // Keeps a following append from clearing the text just set.
  started_ = true;
}

void FieldObject::AppendDocument(const word::Document& other) {
  StartContent();
  Live().AppendResultDocument(field_, other);
}

void FieldObject::InsertPicture(const std::string& name) {
  // Checked before StartContent, so a refused name leaves the field's result as it was.
  RequirePlainName(name, "picture");
  StartContent();
  // The name is joined on directly, so graphicsPath_ has to end with a separator.
  Live().AppendResultPicture(field_, graphicsPath_ + name);
}

bool FieldObject::HasMethod(const std::string& pName) const { return pName == "InsertPicture"; }

script::HostValue FieldObject::Get(const std::string& pName) {
  // The code can be read even after the document is released; ResultText then raises.
  if (pName == "Code") {
    return field_.code();
  }
  if (pName == "ResultText") {
    return Live().ResultText(field_);
  }
  return HostObject::Get(pName);
}

void FieldObject::Set(const std::string& pName, const script::HostValue& pValue) {
  if (pName != "ResultText") {
    HostObject::Set(pName, pValue);
    return;
  }
  SetText(TextOf(pValue));
}

script::HostValue FieldObject::Call(const std::string& pName,
                                    const std::vector<script::HostValue>& pArguments) {
  if (pName != "InsertPicture") {
    return HostObject::Call(pName, pArguments);
  }
  // A call without a name passes "", which RequirePlainName refuses.
  InsertPicture(pArguments.empty() ? "" : TextOf(pArguments[0]));
  return std::monostate{};
}

}  // namespace docs
