/*
 * Fills an image list with the current style's standard pictures, so the navigator needs no
 * picture files of its own.
 */
#include "navigator_images.h"

namespace VireoStudio {

// The keys must equal the object names of the navigator's actions; a tool whose id is missing here
// simply gets no icon.
NavigatorImages::NavigatorImages(const QStyle& pStyle) {
  AddStandard(pStyle, {{"ID_FirstPage", QStyle::SP_MediaSkipBackward},
                       {"ID_PreviousPage", QStyle::SP_MediaSeekBackward},
                       {"ID_NextPage", QStyle::SP_MediaSeekForward},
                       {"ID_LastPage", QStyle::SP_MediaSkipForward},
                       {"ID_Copy", QStyle::SP_FileDialogContentsView},
                       {"ID_Insert", QStyle::SP_DialogApplyButton},
                       {"ID_SelectPath", QStyle::SP_DirOpenIcon},
                       {"ID_Refresh", QStyle::SP_BrowserReload},
                       {"ID_ZoomIn", QStyle::SP_ArrowUp},
                       {"ID_ZoomOut", QStyle::SP_ArrowDown},
                       {"ID_Preview", QStyle::SP_FileDialogInfoView}});
}

}  // namespace VireoStudio
