#pragma once

#include <string>

// Where the dialogs that write a picture or a printed file start: each kind of output keeps the
// folder it was written to last.
namespace VireoStudio {

enum class OutputKind { Picture, Print };

// The folder the kind was written to last while it still exists, else the user's documents
// folder.
std::string OutputStartFolder(OutputKind pKind);

// Keeps the folder of `pFile`, a file of the kind the user chose, for the next dialog.
void RememberOutputFolder(OutputKind pKind, const std::string& pFile);

}  // namespace VireoStudio
