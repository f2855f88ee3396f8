#pragma once

#include "cApplication.h"
#include "cDocument.h"
#include "tool_model.h"

namespace VireoStudio::app_detail {

// A command that needs an active document and does nothing without one.
template <class Body>
cApplication::Command WithDocument(Body body) {
  return [body](cApplication& app, const Tool& tool) {
    if (cDocument* document = app.ActiveDocument()) body(app, *document, tool);
  };
}

}  // namespace VireoStudio::app_detail
