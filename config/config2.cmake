# Monster, creature, actor and equipment-side tables.
set(CONFIG2_SOURCES
  config/CConfigActorExp.cpp
  config/CConfigActorHeadRes.cpp
  config/CConfigAvatarTransfer.cpp
  config/CConfigCastellanGown.cpp
  config/CConfigCreatureNude.cpp
  config/CConfigCreatureProp.cpp
  config/CConfigEquipDiamond.cpp
  config/CConfigEquipmentZL.cpp
  config/CConfigEquipmentZLSuite.cpp
  config/CConfigExpDegression.cpp
  config/CConfigGoodsSound.cpp
  config/CConfigMonster.cpp
  config/CConfigSuitEquip.cpp
  config/CConfigUpdateActorExp.cpp)
