// The profiles the document's trees panel shows.
#include "cDocument.h"
#include "com/location.h"
#include "document_window.h"

std::shared_ptr<cProfiles> cDocument::GetProfilesFromTree() const {
  return com::WithLocation(" cDocument.GetProfilesFromTree() ",
                           [&] { return Window().GetProfilesFromTree(); });
}
