#pragma once

#include <string_view>

#include "net/link_graphic_forwarding.h"

// The link object of the ordinary links between shapes, kind "Common_Link".
class cGraphicLinkCommon final : public VireoCanvas::LinkGraphicForwarding {
 public:
  static constexpr std::string_view kKind = "Common_Link";
  cGraphicLinkCommon();
};
