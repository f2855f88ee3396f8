#pragma once

#include <cstdint>
#include <string>

#include "kit/DeploymentKey.h"
#include "xml/xml.h"

// Makes the VBScript that the run-time engine runs to launch another published process: the
// template `ExternalProcessScript.xml` of the plug-in's data folder filled with the wizard's
// choices and with the attribute-mapping code of the launch definition `DspIntProcess`.
//
// The template's `||ReplaceTo...||` placeholders and its `<Guid/>`, `<SetAttr/>` and
// `<SetAttrDestino/>` marks are all replaced in one pass over the template text, so a value that
// holds a placeholder's text stays as it is. The template puts every text placeholder inside a
// string literal: each text is written with its double quotes doubled, and a text holding a
// carriage return or a line feed is refused with an error naming the input. Numbers are written
// with a "." whatever the locale. The two passwords are never written in clear: they are sealed
// by the encoder with the deployment key file, which the run-time engine shares; the key is
// asked for only when a password is given, and a key that cannot be had makes no script. The
// script's line ends are CR LF.
//
// Nothing is kept between calls: each call reads the template anew.
class Generator {
 public:
  // `pPathData` is the plug-in's data folder as the host gave it; `pDeploymentKey` answers the
  // key file the script's passwords are sealed with.
  Generator(std::string pPathData, kit::DeploymentKeySource pDeploymentKey);

  // The finished script. Any failure raises with " Generator.GetScript() " added to its source,
  // and no script is returned; no error text holds a password.
  std::string GetScript(const std::string& pUrl, int32_t pPngId, int32_t pVerId, int32_t pInitialActId,
                        const std::string& pSubProId, const std::string& pOrgId, const std::string& pUoId,
                        const std::string& pProfileId, const std::string& pUsrId, const std::string& pPwd,
                        bool pViewGraphTrace, bool pViewTextTrace, double pExpireTime,
                        const std::string& pExpireUnit, double pSoapTimeOut, bool pSoapUseSSL,
                        bool pSoapUseProxy, const std::string& pSoapServer, const std::string& pSoapPort,
                        const std::string& pSoapUser, const std::string& pSoapPwd,
                        const xml::Node& oNodeData) const;

 private:
  std::string pathData_;
  kit::DeploymentKeySource deploymentKey_;
};
