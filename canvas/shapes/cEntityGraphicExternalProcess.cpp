/*
 * Sets up the shared forwarding base for external processes, names only.
 */
#include "shapes/cEntityGraphicExternalProcess.h"

cEntityGraphicExternalProcess::cEntityGraphicExternalProcess()
    : EntityGraphicForwarding({.className = "cEntityGraphicExternalProcess", .kind = kKind}) {}
