#pragma once

#include <string>

#include "StyleStore.h"

namespace styler {

class WordHost;

// Gives a style's template kinds their documents and opens them for editing.
class TemplateFiles {
 public:
  TemplateFiles(StyleStore& pStore, WordHost& pWord) : store_(pStore), word_(pWord) {}

  // An existing file of the style folder is only recorded; a new name gets a blank document
  // or, with `pTemplateModel`, a byte copy of the kind's model. The name is recorded, the
  // definitions saved and the file opened in the word processor. Refused with "MsgCloseWord"
  // while the target is open and "MsgLoadWord" when the definitions offer no field functions.
  Outcome AsignFileToTemplate(const std::string& pLanguageId, const std::string& pStyleId,
                              const std::string& pTemplateName, const std::string& pTemplateFile,
                              bool pTemplateModel);
  // Opens the row's recorded document in the word processor.
  Outcome EditTemplateFile(const std::string& pLanguageId, const std::string& pStyleId, const std::string& pFileName);

 private:
  StyleStore& store_;
  WordHost& word_;
};

}  // namespace styler
