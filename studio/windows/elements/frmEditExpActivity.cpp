/*
 * Passes fixed names and the request to RightsEditorForm, adding no behaviour of its own.
 */
#include "frmEditExpActivity.h"

namespace VireoStudio {

frmEditExpActivity::frmEditExpActivity(const ProfilesEditing& pRequest, QWidget* pParent)
    : RightsEditorForm("frmEditExpActivity", " Refined Activity Properties", "Refined_Activity", pRequest,
                       pParent) {}

}  // namespace VireoStudio
