#pragma once

#include "xml/xml.h"

namespace VireoStudio {

// What a document asks of the dialog that edits its documentation languages: the `Languages`
// element goes in and comes out through `oNodos`; `Cancelado` stays true unless the user
// confirmed the dialog. The window system supplies the dialog; tests supply a scripted one.
class LanguagesDialog {
 public:
  virtual ~LanguagesDialog() = default;

  // Shows the dialog modally and returns when it has been closed.
  virtual void ShowModal() = 0;

  xml::Node oNodos;
  bool Cancelado = true;
};

}  // namespace VireoStudio
