/*
 * Derives the template, function-definition and language paths from one documentation folder by
 * joining text, without checking that any of them exists.
 */
#include "StyleStore.h"

namespace styler {

StylePaths StylePaths::From(const std::string& pDocumentationPath) {
  StylePaths paths;
  paths.DocumentationPath = pDocumentationPath;
  paths.TemplatesPath = pDocumentationPath + "/Templates";
  paths.FunctionDefinitionsPath = pDocumentationPath + "/WordFunctionDefinitions.xml";
  paths.LanguagesPath = pDocumentationPath + "/Languages";
  return paths;
}

}  // namespace styler
