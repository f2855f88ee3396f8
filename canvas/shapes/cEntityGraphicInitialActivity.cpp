/*
 * Sets up the shared forwarding base for initial activities, names only.
 */
#include "shapes/cEntityGraphicInitialActivity.h"

cEntityGraphicInitialActivity::cEntityGraphicInitialActivity()
    : EntityGraphicForwarding({.className = "cEntityGraphicInitialActivity", .kind = kKind}) {}
