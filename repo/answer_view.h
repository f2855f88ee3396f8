#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "com/location.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace repo {

// What every read-only view of a server answer shares: one live element of the parsed answer
// (never a copy; the node keeps its document alive) and the readers of the values below it.
// Each reader takes the location of the public operation it serves, so that an error leaving it
// carries that operation in its source. Nothing here writes to the answer.
class AnswerView : protected model::NodeWrapper {
 protected:
  // The text of the element at `path` below the held element; 91 when either is missing.
  std::string textAt(const char* location, std::string_view path) const;
  // That text as a 32-bit number: 91 when missing, 13 when no number, 6 when out of range.
  int32_t longAt(const char* location, std::string_view path) const;

  // One new view for each child of the held element named `item`, in document order, each given
  // its element through `Set`; 91 without a held element. Every call makes new views.
  template <class View, void (View::*Set)(const xml::Node&)>
  model::Collection<View> viewsOf(const char* location, std::string_view item) const {
    return com::WithLocation(location, [&] {
      model::Collection<View> views;
      for (const xml::Node& child : xml::ChildElements(bound(), item)) {
        auto view = std::make_shared<View>();
        ((*view).*Set)(child);
        views.push_back(std::move(view));
      }
      return views;
    });
  }
};

}  // namespace repo
