/*
 * Binds this link class to its kind by passing name and kind to the forwarding base.
 */
#include "net/cGraphicLinkCommon.h"

cGraphicLinkCommon::cGraphicLinkCommon() : LinkGraphicForwarding("cGraphicLinkCommon", kKind) {}
