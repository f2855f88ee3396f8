#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "word/zip_package.h"

// How large the files the program reads may be before it refuses them, from the settings file
// in whole megabytes: a documentation template, `WordDocumentation/TemplatePartLimitMB` for each
// part, `WordDocumentation/TemplatePackageLimitMB` for all parts of one template and
// `WordDocumentation/TemplateMemoryLimitMB` for what a template and the templates added into it
// take in memory once parsed; a process document, `Documents/OpenLimitMB`.
namespace prefs {

// The path of the setting of the largest process document that opens, below `Settings`.
constexpr const char* kDocumentOpenLimitSetting = "Documents/OpenLimitMB";

// The limits of the settings file; a value that is missing, no whole number or not above 0
// keeps its default (64 MB a part, 256 MB a template, 512 MB of memory).
word::PackageLimits TemplateLimits();

// The largest process document that opens, in bytes; a value that is missing, no whole number
// or not above 0 keeps the default of 512 MB.
uint64_t DocumentOpenLimit();

// A file larger than the document open limit: its size (rounded up) and the limit, in whole
// megabytes.
struct OverOpenLimit {
  uint64_t fileMegabytes;
  uint64_t limitMegabytes;
};
// Measured without reading the file; none for a file within the limit or one whose size cannot
// be read.
std::optional<OverOpenLimit> FileOverOpenLimit(const std::string& path);

}  // namespace prefs
