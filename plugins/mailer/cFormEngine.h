#pragma once

#include "kit/PluginEngine.h"
#include "kit/PluginPolicy.h"

namespace VireoMailer {

// The engine the designer creates as "VireoMailer.cFormEngine": the kit's engine with the
// contract's twelve members, its template "NTFSMTP", the editor shown for new and existing
// notifications alike and hidden after each button so that GetData still reads it. A new
// notification is always of the kind "SMTP"; an edited one keeps the kind it was stored with.
class cFormEngine : public kit::PluginEngine {
 public:
  cFormEngine();
};

// The policy the engine follows, for the tests of its switches.
kit::PluginPolicy MailerPolicy();

}  // namespace VireoMailer
