#pragma once

#include <utility>

#include "com/location.h"
#include "xml/xml.h"

namespace VireoWidgets {

// The one way the editing operations run their dialog: `pEdit` gets a deep copy of `pData`,
// shows its dialog modally on it and answers the edited element when the user accepted, or a
// null node when he cancelled. On acceptance `pData` is replaced by a deep copy of that element;
// an error leaves `pData` as it was and raises with `pLocation` appended.
template <class Edit>
bool EditOnCopy(const char* pLocation, xml::Node& pData, Edit&& pEdit) {
  return com::WithLocation(pLocation, [&] {
    const xml::Node edited = std::forward<Edit>(pEdit)(pData.cloneNode(true));
    if (edited.isNull()) return false;
    pData = edited.cloneNode(true);
    return true;
  });
}

}  // namespace VireoWidgets
