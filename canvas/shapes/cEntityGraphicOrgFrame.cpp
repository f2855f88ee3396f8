/*
 * Sets up the forwarding base for frames, with process ids switched off.
 */
#include "shapes/cEntityGraphicOrgFrame.h"

cEntityGraphicOrgFrame::cEntityGraphicOrgFrame()
    : EntityGraphicForwarding({.className = "cEntityGraphicOrgFrame", .kind = kKind, .processIds = false}) {}
