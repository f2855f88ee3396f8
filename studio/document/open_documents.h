#pragma once

class cDocument;

namespace VireoStudio {

// Whether `pDocument` names a document that is still open (made and not yet destroyed), for
// what may outlive a document, such as a server's late answer to its publication.
bool IsOpenDocument(const cDocument* pDocument);

}  // namespace VireoStudio
