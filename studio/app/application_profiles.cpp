// Placeholder body of the profile list's refill; the toolbar-fields work replaces it.

#include "cApplication.h"

void cApplication::CargarPerfilesComboMenu() {}
