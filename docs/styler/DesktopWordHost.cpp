/*
 * Opens documents through the desktop's own file association and tells from lock files whether one
 * is in use.
 */
#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <filesystem>

#include "WordHost.h"
#include "com/com_error.h"
#include "com/location.h"

namespace styler {

void DesktopWordHost::OpenInEditor(const std::string& pPath) {
  com::WithLocation(" DesktopWordHost.OpenInEditor() ", [&] {
    // With an error code the check returns false instead of throwing, so an unreachable path or a
    // folder is also reported as file not found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(pPath, error)) {
      throw com::ComError(com::kFileNotFound, "The document " + pPath + " does not exist");
    }
    // The desktop service hands the path to the user's word processor as one argument.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pPath)))) {
      throw com::ComError(com::kCannotCreateComponent,
                          "No program of the desktop opens the document " + pPath +
                              ": install a word processor that edits .docx files");
    }
  });
}

bool DesktopWordHost::IsOpen(const std::string& pPath) const { return HasLockFile(pPath); }

}  // namespace styler
