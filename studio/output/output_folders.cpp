/*
 * Reads and writes one folder setting per kind of output: RememberOutputFolder stores what the
 * next OutputStartFolder of the same kind reads, and both treat every kind but Picture as print.
 */
#include "output_folders.h"

#include "General.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "config_folder.h"
#include "fs/files.h"

namespace VireoStudio {

std::string OutputStartFolder(OutputKind pKind) {
  const cCustomize settings;
  const std::string last =
      pKind == OutputKind::Picture ? settings.GetPathLastExported() : settings.GetPathLastPrinted();
  // The blank test runs first, so FolderExists is not asked about a blank path.
  return !com::Trim(last).empty() && fs::FolderExists(last) ? last : prefs::DocumentsFolder();
}

void RememberOutputFolder(OutputKind pKind, const std::string& pFile) {
  const cCustomize settings;
  const std::string folder = General::GetFolderFromPath(pFile);
  if (pKind == OutputKind::Picture)
    settings.SetLastExported(folder);
  else
    settings.SetLastPrinted(folder);
}

}  // namespace VireoStudio
