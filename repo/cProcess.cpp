#include "cProcess.h"

#include "cVersions.h"

int32_t cProcess::GetPngId() const { return longAt(" cProcess.GetPngId() ", "PngId"); }

void cProcess::SetProcessXML(const xml::Node& pProcessXML) {
  com::WithLocation(" cProcess.SetProcessXML() ", [&] {
    bind(pProcessXML);
    remakeList<cVersions, &cVersions::SetVersionsXML>(mVersions, "Versions");
  });
}
