#include "cCategory.h"

std::string cCategory::GetDescription() const { return textAt(" cCategory.GetDescription() ", ""); }
