/*
 * Sets up the forwarding base so that Create blanks the start text.
 */
#include "shapes/cEntityGraphicOutput.h"

cEntityGraphicOutput::cEntityGraphicOutput()
    : EntityGraphicForwarding({.className = "cEntityGraphicOutput", .kind = kKind, .blankStartText = true}) {}
