#include "kit/PluginPolicy.h"

#include <algorithm>

namespace kit {

std::vector<Member> ContractMembers() {
  return {Member::ChangeInterfaceLanguage,
          Member::GetCaption,
          Member::GetHandle,
          Member::LoadForm,
          Member::ChangeSettings,
          Member::ResizeForm,
          Member::SetData,
          Member::GetData,
          Member::SetPathData,
          Member::ShowForm,
          Member::UpdateLanguages,
          Member::Validate};
}

bool PluginPolicy::Supports(Member pMember) const {
  return std::find(members.begin(), members.end(), pMember) != members.end();
}

}  // namespace kit
