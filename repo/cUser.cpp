#include "cUser.h"

void cUser::SetUsrXML(const xml::Node& pUsrXML) { mUser = pUsrXML; }
