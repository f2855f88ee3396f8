/*
 * Sets up the forwarding base without process ids; refinesNet makes ChangeDescription return true,
 * which asks the caller to retitle the net.
 */
#include "shapes/cEntityGraphicRefinedActivity.h"

cEntityGraphicRefinedActivity::cEntityGraphicRefinedActivity()
    : EntityGraphicForwarding({.className = "cEntityGraphicRefinedActivity",
                               .kind = kKind,
                               .processIds = false,
                               .refinesNet = true}) {}
