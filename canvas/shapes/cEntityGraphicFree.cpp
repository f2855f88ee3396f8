/*
 * Sets up the forwarding base with process ids switched off.
 */
#include "shapes/cEntityGraphicFree.h"

cEntityGraphicFree::cEntityGraphicFree()
    : EntityGraphicForwarding({.className = "cEntityGraphicFree", .kind = kKind, .processIds = false}) {}
