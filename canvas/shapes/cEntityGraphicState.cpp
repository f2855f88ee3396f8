/*
 * Sets up the forwarding base so that Create blanks the start text.
 */
#include "shapes/cEntityGraphicState.h"

cEntityGraphicState::cEntityGraphicState()
    : EntityGraphicForwarding({.className = "cEntityGraphicState", .kind = kKind, .blankStartText = true}) {}
