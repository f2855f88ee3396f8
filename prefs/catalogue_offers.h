#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "com/com_error.h"
#include "xml/xml.h"

// The rules by which the designer offers the entries of the two plug-in catalogues: dispatchers
// by the kind of activity, extended properties by the kind of element. `catalogue` is the root
// element as cCustomize::GetLauncherDispatchers / GetExtendedProperties hand it out; its name
// is free, its children are the entries.
namespace prefs {

// The activity kinds a dispatcher entry's `Activity` code stands for, with the filter names
// that select them. Code 0 (or no `Activity`) offers the entry for every kind but the final
// activity.
inline constexpr int32_t kEveryActivityButFinal = 0;
inline constexpr int32_t kInitialActivityCode = 1;
inline constexpr int32_t kActivityCode = 2;
inline constexpr int32_t kExternalProcessCode = 3;
inline constexpr int32_t kFinalActivityCode = 4;

// The code a filter name selects: "Initial_Activity" 1, "Activity" 2, "External_Process" 3,
// "FinalActivity" 4; the empty name and every other name 0.
int32_t ActivityCodeOf(std::string_view filterName);

// The code of one `Dispatcher` entry: its `Activity` read as a number, 0 when it has none. An
// `Activity` that is empty or not a number raises 13, one beyond 32 bits 6.
int32_t EntryActivityCode(const xml::Node& entry);

// Told of each entry that DispatchersOffered leaves out because its code cannot be read, with
// the error that reading it raised.
using SkippedDispatcher = std::function<void(const xml::Node& entry, const com::ComError& error)>;

// The `Dispatcher` entries offered for the activity kind `filterName`, in document order.
// "FinalActivity" lets through only the entries of code 4; any other name lets through an
// entry when its code is 0, the filter's code is 0, or the two are equal. An entry whose code
// cannot be read is left out and handed to `skipped`, so one mistyped entry never hides the
// others.
std::vector<xml::Node> DispatchersOffered(const xml::Node& catalogue, std::string_view filterName,
                                          const SkippedDispatcher& skipped);

// The first `Dispatcher` entry whose `Type` and `InterfaceType` equal the given texts exactly;
// null when there is none.
xml::Node FindDispatcher(const xml::Node& catalogue, std::string_view type, std::string_view interfaceType);

// Whether one `ExtendedProperty` entry is offered for the element kind `entityKind`
// ("Attribute", "BusinessProcess", "State", "Subprocess" or an activity kind): it has an
// `Entities/Entity` whose text equals it exactly. An entry without `Entities`, or with none in
// it, is offered for no kind.
bool ExtendedPropertyOffered(const xml::Node& entry, std::string_view entityKind);

// The `ExtendedProperty` entries offered for `entityKind`, in document order.
std::vector<xml::Node> ExtendedPropertiesOffered(const xml::Node& catalogue, std::string_view entityKind);

// The first `ExtendedProperty` entry with this key; null when there is none.
xml::Node FindExtendedProperty(const xml::Node& catalogue, std::string_view type,
                               std::string_view interfaceType);

}  // namespace prefs
