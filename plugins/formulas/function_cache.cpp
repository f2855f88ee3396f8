/*
 * Keeps one copy of the function library per server on disk and downloads only when that copy
 * cannot be used. LoadLibrary tries ReadCache and otherwise hands over to RefreshLibrary, which
 * downloads, stores through WriteCache and loads the stored file. Both routes therefore return a
 * library parsed from the same path.
 */
#include "function_cache.h"

#include <filesystem>
#include <system_error>

#include "General.h"
#include "com/location.h"
#include "fs/files.h"

namespace VireoFormulas::General {

namespace {

// The library in the file at `path`; none when there is no file or it does not load.
std::optional<cFunctions> ReadCache(const std::string& path) {
  if (!fs::FileExists(path)) return std::nullopt;
  cFunctions library;
  try {
    library.LoadFunctionsFromFile(path);
  } catch (const com::ComError&) {
    // Only a ComError counts as an unusable file and leads to a download; other exceptions pass
    // through.
    return std::nullopt;
  }
  return library;
}

void WriteCache(const std::string& folder, const std::string& path, const std::string& answer) {
  xml::Document document;
  // Parsed before the disk is touched, so a malformed answer cannot replace a good file.
  if (!document.loadXML(answer))
    throw com::ComError(com::kObjectNotSet, "DOM : " + document.parseError().reason);
  // An error here is not raised; the save below then meets the missing folder.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  document.save(path);
}

}  // namespace

std::optional<cFunctions> RefreshLibrary(const std::string& pFolder, const std::string& pUrl,
                                         const FunctionsDownload& pDownload) {
  return com::WithLocation(" General.RefreshLibrary() ", [&]() -> std::optional<cFunctions> {
    const std::string path = MakeFunctionFilePath(pFolder, pUrl);
    const std::optional<std::string> answer = pDownload();
    if (!answer) return std::nullopt;
    WriteCache(pFolder, path, *answer);
    cFunctions library;
    library.LoadFunctionsFromFile(path);
    return library;
  });
}

std::optional<cFunctions> LoadLibrary(const std::string& pFolder, const std::string& pUrl,
                                      const FunctionsDownload& pDownload) {
  return com::WithLocation(" General.LoadLibrary() ", [&]() -> std::optional<cFunctions> {
    if (std::optional<cFunctions> cached = ReadCache(MakeFunctionFilePath(pFolder, pUrl))) return cached;
    return RefreshLibrary(pFolder, pUrl, pDownload);
  });
}

}  // namespace VireoFormulas::General
