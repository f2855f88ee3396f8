// Engine's editing operations: each shows its dialog modally on a copy of the caller's element
// through EditOnCopy. The factories are in the core library's Engine.cpp.
#include "definitions/Engine.h"
#include "edit_on_copy.h"

namespace VireoWidgets {

}  // namespace VireoWidgets
