#pragma once

#include <functional>
#include <string>

// Making a user's folder from what the program ships, all at once: the folder is filled beside
// its place and renamed into it, so a failed fill leaves no half folder behind.
namespace prefs {

// Makes the folder `pTarget` when it does not exist: `pFill` fills a new folder beside it, which
// is then opened to everyone for reading and renamed onto `pTarget`. A folder that exists is
// never touched. A failure of `pFill` or of the rename removes the new folder and raises 75
// naming `pWhat` and the target.
void FillNewFolder(const std::string& pTarget, const std::string& pWhat,
                   const std::function<void(const std::string& pMade)>& pFill);

}  // namespace prefs
