#pragma once

#include <string_view>

#include "net/link_graphic_forwarding.h"

// The link object of the links that lead into an external process, kind "Gateway_Output_Link".
class cGraphicLinkGatewayOut final : public VireoCanvas::LinkGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Gateway_Output_Link";
  cGraphicLinkGatewayOut();
};
