/*
 * Sets up the forwarding base with blank start text and direct SubNetId reading.
 */
#include "shapes/cEntityGraphicInput.h"

cEntityGraphicInput::cEntityGraphicInput()
    : EntityGraphicForwarding(
          {.className = "cEntityGraphicInput", .kind = kKind, .blankStartText = true, .ownSubNetId = true}) {}
