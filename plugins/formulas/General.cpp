#include "General.h"

#include <string_view>

namespace VireoFormulas::General {

namespace {

// Every occurrence of `from`, from left to right, replaced by `to`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string MakeFunctionFileName(const std::string& pUrl) {
  std::string name = pUrl;
  ReplaceAll(name, "http://", "");
  ReplaceAll(name, ".", "");
  ReplaceAll(name, "/", "_");
  ReplaceAll(name, ":", "_");
  return name + ".fnc";
}

std::string MakeFunctionFilePath(const std::string& pFolder, const std::string& pUrl) {
  return pFolder + "/" + MakeFunctionFileName(pUrl);
}

}  // namespace VireoFormulas::General
