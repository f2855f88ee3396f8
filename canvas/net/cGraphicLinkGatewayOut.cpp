/*
 * Supplies the forwarding base with this class's name and link kind.
 */
#include "net/cGraphicLinkGatewayOut.h"

cGraphicLinkGatewayOut::cGraphicLinkGatewayOut() : LinkGraphicForwarding("cGraphicLinkGatewayOut", kKind) {}
