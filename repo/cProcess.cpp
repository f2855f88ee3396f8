#include "cProcess.h"

#include "cVersions.h"

int32_t cProcess::GetPngId() const { return longAt(" cProcess.GetPngId() ", "PngId"); }

void cProcess::checkNumbers() const {
  checkPresent({{"PngId", Kind::Whole}});
  checkBelow(mVersions.get());
}

void cProcess::SetProcessXML(const xml::Node& pProcessXML) {
  com::WithLocation(" cProcess.SetProcessXML() ", [&] {
    bind(pProcessXML);
    remakeView<cVersions, &cVersions::SetVersionsXML>(mVersions, "Versions");
  });
}
