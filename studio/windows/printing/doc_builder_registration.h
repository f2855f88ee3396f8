#pragma once

// The documentation generator as the designer creates it by name.
namespace VireoStudio {

// Makes "VireoDocBuilder.Engine" create the documentation library's engine. After a generation
// that has something to tell (modules that were not run), the user is told once in an
// information box.
void RegisterDocumentationGenerator();

}  // namespace VireoStudio
