#pragma once

#include "word/zip_package.h"

// How much a documentation template may hold before the generator refuses it, from the
// settings file: `WordDocumentation/TemplatePartLimitMB` for each part and
// `WordDocumentation/TemplatePackageLimitMB` for all parts of one template, in whole megabytes.
namespace prefs {

// The limits of the settings file; a value that is missing, no whole number or not above 0
// keeps its default (64 MB a part, 256 MB a template).
word::PackageLimits TemplateLimits();

}  // namespace prefs
