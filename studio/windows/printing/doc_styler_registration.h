#pragma once

// The documentation style wizard as the designer creates it by name.
namespace VireoStudio {

// Makes "VireoDocStyler.Engine" create the style wizard's engine, which opens the wizard over
// the designer's user-interface services and the desktop's word processor.
void RegisterDocumentationStyler();

}  // namespace VireoStudio
