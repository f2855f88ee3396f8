#pragma once

#include <optional>

#include "xml/xml.h"

namespace VireoStudio {

// The documentation-languages dialog as a document opens it. Each call shows a new modal dialog
// and keeps nothing afterwards.
class LanguagesDialog {
 public:
  virtual ~LanguagesDialog() = default;

  // Lets the user maintain the languages of `pLanguages` (a `Languages` element) on a deep copy
  // of it. The edited copy, detached, when the user confirmed with OK, which the dialog allows
  // only while one language is the default; none when the dialog was cancelled or closed any
  // other way. `pLanguages` itself is never changed.
  virtual std::optional<xml::Node> Edit(const xml::Node& pLanguages) = 0;
};

}  // namespace VireoStudio
