#include "BPPngDef.h"

#include "cDataParser.h"
#include "com/location.h"

namespace VireoWebCall {

void BPPngDef::PngDefinicionLoad() {
  com::WithLocation(" BPPngDef.PngDefinicionLoad() ", [&] {
    xml::Document definition;
    oPngDef_ = definition.loadXML(pubstrPngDef) ? definition.documentElement() : xml::Node();
  });
}

std::string BPPngDef::AttributesGet() const {
  return com::WithLocation(" BPPngDef.AttributesGet() ", [&] {
    if (!oDataParser_) return std::string();
    const xml::Node attributes = oDataParser_->GetAttributes();
    return attributes ? attributes.xml() : std::string();
  });
}

}  // namespace VireoWebCall
