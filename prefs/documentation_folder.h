#pragma once

#include <string>

// The documentation folder (templates, function modules and net pictures of the Word
// documentation): where the shipped one is read from and how a user's is first filled.
namespace prefs {

// The shipped documentation folder: $FLOWQUILL_DATA/documentation when that variable is set,
// else the one the build made. An empty variable counts as unset.
std::string ShippedDocumentationFolder();

// Fills the documentation folder of the settings (WordDocumentation/Path) from the shipped one
// when it does not exist yet, with an empty "Images" folder in it; an existing folder is never
// touched, and nothing is done while nothing is shipped. The copy is made beside the target and
// renamed into place, so a failed copy leaves no half folder behind. Raises 75 for an empty or
// relative documentation path, before anything is written, and when the copy fails.
void PrepareDocumentationFolder();

}  // namespace prefs
