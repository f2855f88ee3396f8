#include "TemplateFiles.h"

#include <filesystem>

#include "WordHost.h"
#include "com/com_error.h"
#include "com/location.h"
#include "fs/files.h"
#include "style_folders.h"
#include "style_nodes.h"
#include "word/blank_document.h"

namespace styler {

namespace {

// The palette has field functions to offer only when the definitions hold `Modules`.
bool HasModules(const xml::Document& pDefinitions) {
  return bool(nodes::Child(pDefinitions.documentElement(), "Modules"));
}

// Raises 5 for a file name that is blank or could leave the style folder.
void RequireValidName(const std::string& pFileName) {
  if (!StyleStore::IsValidName(pFileName))
    throw com::ComError(com::kInvalidProcedureCall, "The file name \"" + pFileName + "\" is not valid");
}

// The name a word processor saves a document under: ".docx" added when none is given.
std::string DocumentName(const std::string& pFileName) {
  RequireValidName(pFileName);
  return std::filesystem::path(pFileName).has_extension() ? pFileName : pFileName + ".docx";
}

// The path of a file of the style folder; raises 5 for a name that could leave that folder.
std::string TemplatePath(const StyleStore& pStore, const std::string& pLanguageId,
                         const std::string& pStyleId, const std::string& pFileName) {
  const std::string path = pStore.StyleFolder(pLanguageId, pStyleId) + "/" + pFileName;
  RequireValidName(pFileName);
  if (!folders::IsBelow(pStore.paths().TemplatesPath, path))
    throw com::ComError(com::kInvalidProcedureCall, "The folder of \"" + path + "\" is not a style folder");
  return path;
}

}  // namespace

Outcome TemplateFiles::AsignFileToTemplate(const std::string& pLanguageId, const std::string& pStyleId,
                                           const std::string& pTemplateName, const std::string& pTemplateFile,
                                           bool pTemplateModel) {
  return com::WithLocation(" TemplateFiles.AsignFileToTemplate() ", [&] {
    const std::string fileName = DocumentName(pTemplateFile);
    const std::string target = TemplatePath(store_, pLanguageId, pStyleId, fileName);
    if (word_.IsOpen(target)) return Outcome::refused("MsgCloseWord");
    if (!HasModules(store_.FunctionDefinitions())) return Outcome::refused("MsgLoadWord");
    const bool made = !folders::IsFile(target);
    if (made) {
      const std::optional<std::string> model =
          pTemplateModel ? fs::ReadFile(store_.ModelFile(pTemplateName)) : word::BlankDocumentBytes();
      if (!model) com::Raise(com::kFileNotFound);
      fs::WriteFileAtomic(target, *model);
    }
    try {
      store_.RecordFileName(pLanguageId, pStyleId, pTemplateName, fileName);
    } catch (...) {
      if (made) std::filesystem::remove(target);
      throw;
    }
    word_.OpenInEditor(target);
    return Outcome::done();
  });
}

Outcome TemplateFiles::EditTemplateFile(const std::string& pLanguageId, const std::string& pStyleId,
                                        const std::string& pFileName) {
  return com::WithLocation(" TemplateFiles.EditTemplateFile() ", [&] {
    const std::string target = TemplatePath(store_, pLanguageId, pStyleId, pFileName);
    if (word_.IsOpen(target)) return Outcome::refused("MsgCloseWord");
    if (!HasModules(store_.FunctionDefinitions())) return Outcome::refused("MsgLoadWord");
    if (!folders::IsFile(target)) com::Raise(com::kFileNotFound);
    word_.OpenInEditor(target);
    return Outcome::done();
  });
}

}  // namespace styler
