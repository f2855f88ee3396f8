#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The folder work of the style store. Every operation that changes the disk takes the root it
// must stay under and refuses (returns false) a path that resolves outside it or onto it.
namespace styler::folders {

// True when `pPath`, with its links and ".." resolved, lies strictly below `pRoot`.
bool IsBelow(const std::string& pRoot, const std::string& pPath);

// True when something (a link included) stands at the path.
bool Exists(const std::string& pPath);
// True for a real folder (not a link to one).
bool IsFolder(const std::string& pPath);

// Creates the folder; false when something stands there already or it cannot be made.
bool CreateFolder(const std::string& pRoot, const std::string& pPath);
// Gives the folder a new path beside it; false when the folder is missing, the new path is
// taken or the file system refuses.
bool RenameFolder(const std::string& pRoot, const std::string& pPath, const std::string& pNewPath);
// Removes the folder with everything in it, read-only entries included. A link is removed
// itself: nothing it leads to is touched.
bool DeleteFolder(const std::string& pRoot, const std::string& pPath);
// Copies the folder with everything in it to a new path; links are copied as links.
bool CopyFolder(const std::string& pRoot, const std::string& pFrom, const std::string& pTo);

// The real subfolders of a folder (links left out), sorted by name.
std::vector<std::string> SubfolderNames(const std::string& pPath);
// True for a regular file.
bool IsFile(const std::string& pPath);
// A file's size, or a folder's: the bytes of every regular file below it.
uint64_t SizeOf(const std::string& pPath);
// The last change of a file or folder as local time "yyyy-MM-dd HH:mm:ss"; empty when missing.
std::string ModifiedText(const std::string& pPath);
// True when `pIsOpen` holds for some regular file below the folder.
bool AnyFileOpen(const std::string& pPath, const std::function<bool(const std::string&)>& pIsOpen);

}  // namespace styler::folders
