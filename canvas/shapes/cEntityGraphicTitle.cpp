/*
 * Sets up the forwarding base with centring and process ids switched off.
 */
#include "shapes/cEntityGraphicTitle.h"

cEntityGraphicTitle::cEntityGraphicTitle()
    : EntityGraphicForwarding(
          {.className = "cEntityGraphicTitle", .kind = kKind, .centred = false, .processIds = false}) {}
