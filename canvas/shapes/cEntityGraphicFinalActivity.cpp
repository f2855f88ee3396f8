/*
 * Sets up the shared forwarding base for final activities, names only.
 */
#include "shapes/cEntityGraphicFinalActivity.h"

cEntityGraphicFinalActivity::cEntityGraphicFinalActivity()
    : EntityGraphicForwarding({.className = "cEntityGraphicFinalActivity", .kind = kKind}) {}
