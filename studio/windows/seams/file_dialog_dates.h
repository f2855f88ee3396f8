#pragma once

class QFileDialog;

namespace VireoStudio {

// Makes Qt's own file dialog write the files' modified dates in the default locale (the
// interface language's) instead of the system's, which Qt's file list uses by itself.
void DatesInInterfaceLanguage(QFileDialog& pDialog);

}  // namespace VireoStudio
