/*
 * Sets up the shared forwarding base for activities, giving only names.
 */
#include "shapes/cEntityGraphicActivity.h"

cEntityGraphicActivity::cEntityGraphicActivity()
    : EntityGraphicForwarding({.className = "cEntityGraphicActivity", .kind = kKind}) {}
