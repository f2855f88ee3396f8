#pragma once

#include <string>

#include "script/host_object.h"
#include "word/document.h"

namespace docs {

// The field a sub-document function fills, as the function sees it: `Code`, `ResultText` (read
// and written) and `InsertPicture(name)`, which adds the picture `name` of the graphics folder
// to the result. Filled sub-documents and pictures follow one another in the result, the
// field's placeholder text making way for the first. The handle is detached once the function
// returns; a later use raises 91.
class FieldObject : public script::HostObject {
 public:
  FieldObject(word::Document& document, word::Field field, std::string graphicsPath);

  const word::Field& field() const { return field_; }
  void SetText(const std::string& text);
  void AppendDocument(const word::Document& other);
  void InsertPicture(const std::string& name);
  void Detach() { document_ = nullptr; }

  bool HasMethod(const std::string& pName) const override;
  script::HostValue Get(const std::string& pName) override;
  void Set(const std::string& pName, const script::HostValue& pValue) override;
  script::HostValue Call(const std::string& pName, const std::vector<script::HostValue>& pArguments) override;

 private:
  word::Document& Live();
  // Empties the result before the first content added after it.
  void StartContent();

  word::Document* document_;
  word::Field field_;
  std::string graphicsPath_;
  bool started_ = false;
};

}  // namespace docs
