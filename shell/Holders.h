// The static library holders, defined in Statics.cpp in their construction order.
#pragma once

#include "shell/CAmicorHelper.h"
#include "shell/CBartrelHelper.h"
#include "shell/CChirrumHelper.h"
#include "shell/CCohorraHelper.h"
#include "shell/CContainerMgrHelper.h"
#include "shell/CCrashHandlerHelper.h"
#include "shell/CEffectFactoryHelper.h"
#include "shell/CEventServerHelper.h"
#include "shell/CItemClassFactoryHelper.h"
#include "shell/CKinfoldHelper.h"
#include "shell/CLedgerimHelper.h"
#include "shell/CMingarraHelper.h"
#include "shell/CNovaleafManagerHelper.h"
#include "shell/CPKSystemHelper.h"
#include "shell/CPlaycoreHelper.h"
#include "shell/CRecharraHelper.h"
#include "shell/CSievronHelper.h"
#include "shell/CSkillHelper.h"
#include "shell/CSoundHelper.h"
#include "shell/CStatusSysHelper.h"
#include "shell/CThingFactoryHelper.h"
#include "shell/CTonicarHelper.h"
#include "shell/CWorkSkillSysHelper.h"

// Declares the program-wide holder objects so that code including this header can name them. An
// extern line creates nothing: each object is constructed once, where it is defined, and the order
// of the lines here has no influence on that. Within one source file C++ constructs static objects
// in the order of their definitions and destroys them in reverse, so a change of start or exit
// order belongs with the definitions.
extern CThingFactoryHelper g_ThingFactoryHelper;
extern CNovaleafManagerHelper NovaleafManagerHelper;
extern CItemClassFactoryHelper g_ItemClassFactoryHelper;
// This name carries the prefix m_ although the object is global like its neighbours; users and the
// definition must spell it exactly so, or linking fails.
extern CEventServerHelper m_EventServerHelper;
extern CSkillHelper g_SkillHelper;
extern CRecharraHelper g_RecharraHelper;
extern CPlaycoreHelper g_PlaycoreHelper;
extern CSoundHelper g_SoundHelper;
extern CChirrumHelper g_ChirrumHelper;
extern CMingarraHelper g_MingarraHelper;
extern CAmicorHelper g_AmicorHelper;
extern CContainerMgrHelper g_ContainerMgrHelper;
extern CPKSystemHelper g_PKSystemHelper;
extern CCohorraHelper g_CohorraHelper;
extern CStatusSysHelper g_StatusSysHelper;
extern CEffectFactoryHelper g_EffectFactoryHelper;
extern CTonicarHelper g_TonicarHelper;
extern CCrashHandlerHelper g_CrashHandlerHelper;
extern CWorkSkillSysHelper g_WorkSkillSysHelper;
extern CBartrelHelper g_BartrelHelper;
extern CSievronHelper g_SievronHelper;
extern CKinfoldHelper g_KinfoldHelper;
extern CLedgerimHelper g_LedgerimHelper;
