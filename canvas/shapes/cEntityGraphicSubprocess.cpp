/*
 * Sets up the forwarding base so that Create blanks the start text.
 */
#include "shapes/cEntityGraphicSubprocess.h"

cEntityGraphicSubprocess::cEntityGraphicSubprocess()
    : EntityGraphicForwarding(
          {.className = "cEntityGraphicSubprocess", .kind = kKind, .blankStartText = true}) {}
