#pragma once

#include "kit/RobotScript.h"
#include "xml/xml.h"

namespace VireoRoster {

// The accessor of the organisation-chart dispatcher's free definition: the kit's script part,
// and beside it the chain of ticked profiles under `RobotScript/ExtraData/Profiles` and the
// send-mail option under `RobotScript/ExtraData/SendMail`. A missing element is never created:
// the operation raises 91 and the definition stays as it was.
class cRobot : public kit::RobotScript {
 public:
  // A copy of the stored profile chain, free for the caller to change.
  xml::Node GetProfilesChecked() const;
  // True when the stored option is a number other than 0; an empty text or a word is false.
  bool GetSendMail() const;
  // Puts a copy of `pProfiles` in place of the stored `Profiles` element.
  void SetProfilesChecked(const xml::Node& pProfiles);
  // Stores "1" for true and "0" for false.
  void SetSendMail(bool pSendMail);
};

}  // namespace VireoRoster
