#include "DatosLinkAris.h"

void DatosLinkAris::SetSrcId(const std::string& pSrcId) { srcId_ = pSrcId; }

std::string DatosLinkAris::SrcId() const { return srcId_; }

void DatosLinkAris::SetDstId(const std::string& pDstId) { dstId_ = pDstId; }

std::string DatosLinkAris::DstId() const { return dstId_; }
