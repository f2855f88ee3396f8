/*
 * The defaults of a script object: it names no methods, and each access to a member raises an
 * error, so implementers override what they offer.
 */
#include "host_object.h"

#include "com/dispatch.h"

namespace script {

bool HostObject::HasMethod(const std::string&) const { return false; }

HostValue HostObject::Get(const std::string& pName) { com::RaiseMethodNotSupported(pName); }

void HostObject::Set(const std::string& pName, const HostValue&) { com::RaiseMethodNotSupported(pName); }

HostValue HostObject::Call(const std::string& pName, const std::vector<HostValue>&) {
  com::RaiseMethodNotSupported(pName);
}

}  // namespace script
