# Script values, the table base, the configuration manager, goods and map tables.
set(CONFIG1_SOURCES
  config/CConfigGoods.cpp
  config/CConfigManager.cpp
  config/CConfigMapInfo.cpp
  config/CPendingTable.cpp
  config/CScriptSink.cpp
  config/CScriptValue.cpp)
