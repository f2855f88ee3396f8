/*
 * Sets up the forwarding base for notes, with process ids switched off.
 */
#include "shapes/cEntityGraphicNote.h"

cEntityGraphicNote::cEntityGraphicNote()
    : EntityGraphicForwarding({.className = "cEntityGraphicNote", .kind = kKind, .processIds = false}) {}
