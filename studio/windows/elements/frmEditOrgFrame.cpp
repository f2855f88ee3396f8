/*
 * Passes the name, caption and entity type of organisational frames to the shared rights editor
 * form.
 */
#include "frmEditOrgFrame.h"

namespace VireoStudio {

frmEditOrgFrame::frmEditOrgFrame(const ProfilesEditing& pRequest, QWidget* pParent)
    : RightsEditorForm("frmEditOrgFrame", "Organizational Frame Properties", "Organizational_Frame", pRequest,
                       pParent) {}

}  // namespace VireoStudio
