/*
 * Reads paragraphs from and inserts fields into document files directly, and detects by lock files
 * beside a document that it is in use.
 */
#include "WordHost.h"

#include <filesystem>
#include <system_error>

#include "com/location.h"
#include "word/document.h"

namespace styler {

namespace {

// True when an entry of that name lies in the folder, whatever it is (a dangling link counts).
bool Present(const std::filesystem::path& pPath) {
  // An entry whose status cannot be read counts as absent.
  std::error_code error;
  return std::filesystem::symlink_status(pPath, error).type() != std::filesystem::file_type::not_found &&
         !error;
}

}  // namespace

bool HasLockFile(const std::string& pPath) {
  const std::filesystem::path path(pPath);
  const std::string name = path.filename().string();
  if (name.empty()) {
    return false;
  }
  const std::filesystem::path folder = path.parent_path();
  // For report.docx these are .~lock.report.docx# and ~$report.docx, the marks word processors
  // leave while editing.
  return Present(folder / (".~lock." + name + "#")) || Present(folder / ("~$" + name));
}

std::vector<std::string> WordHost::Paragraphs(const std::string& pPath) const {
  return com::WithLocation(" WordHost.Paragraphs() ",
                           [&] { return word::Document::Open(pPath).Paragraphs(); });
}

bool WordHost::InsertField(const std::string& pPath, int pParagraph, const std::string& pCode) {
  return com::WithLocation(" WordHost.InsertField() ", [&] {
    if (IsOpen(pPath)) {
      return false;
    }
    // Checked before the cast below, which would turn -1 into a huge index.
    if (pParagraph < 0) {
      throw com::ComError(com::kSubscriptOutOfRange, "No paragraph of the document is chosen");
    }
    word::Document document = word::Document::Open(pPath);
    document.InsertField(static_cast<size_t>(pParagraph), pCode);
    // Saving comes last, so an insertion that raises leaves the file untouched.
    document.Save(pPath);
    return true;
  });
}

}  // namespace styler
