/*
 * Looks versions up in the held element and wraps them in views made on each call, so two requests
 * for one version give two view objects. Both single-version getters share versionNode and
 * therefore pick the same element.
 */
#include "cVersions.h"

#include "cVersion.h"
#include "com/convert.h"

xml::Node cVersions::versionNode(int32_t pVersionId) const {
  return xml::FindKeyed(held(), "Version", "VersionId", com::ToText(pVersionId));
}

std::shared_ptr<cVersion> cVersions::GetVersion(int32_t pVersionId) const {
  return com::WithLocation(" cVersions.GetVersion() ", [&]() -> std::shared_ptr<cVersion> {
    xml::Node found = versionNode(pVersionId);
    if (!found) return nullptr;
    return viewOver<cVersion, &cVersion::SetVersionXML>(found);
  });
}

xml::Node cVersions::GetVersionAsXML(int32_t pVersionId) const {
  return com::WithLocation(" cVersions.GetVersionAsXML() ", [&] { return versionNode(pVersionId); });
}

void cVersions::checkNumbers() const {
  // Without a held element there are no versions to go through.
  if (node()) checkEach(GetVersionsAsCollection());
}

model::Collection<cVersion> cVersions::GetVersionsAsCollection() const {
  return viewsOf<cVersion, &cVersion::SetVersionXML>(" cVersions.GetVersionsAsCollection() ", "Version");
}
