#pragma once

// Puts the four proxy engines under their names: "VireoRepoLink.Engine",
// "VireoLaunchLink.Engine", "VireoRosterLink.Engine" and "VireoVendorLink.Engine", created
// through com::CreateComponent from then on.
namespace proxies {

void RegisterEngines();

}  // namespace proxies
