#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cFunctions.h"

// The per-server cache file of the function library in the functions folder.
namespace VireoFormulas::General {

// Fetches the server's answer to the request for all functions as XML text; none when the
// download was given up (the failure already reported to the user), which cancels the picker.
// Errors it raises reach the caller of the cache operation.
using FunctionsDownload = std::function<std::optional<std::string>()>;

// The library of the server `pUrl`: read from its cache file in `pFolder` when that file loads;
// otherwise (no file, or a file that does not load) downloaded and written as by RefreshLibrary.
// None when the download was given up.
std::optional<cFunctions> LoadLibrary(const std::string& pFolder, const std::string& pUrl,
                                      const FunctionsDownload& pDownload);

// Downloads the library, writes the answer as the server's cache file (the folder is created
// when missing; the write is atomic, so a failure leaves the old file as it was) and loads the
// library from the file just written. An answer that is not well-formed XML raises and writes
// nothing. None when the download was given up; the old file then stays too.
std::optional<cFunctions> RefreshLibrary(const std::string& pFolder, const std::string& pUrl,
                                         const FunctionsDownload& pDownload);

}  // namespace VireoFormulas::General
