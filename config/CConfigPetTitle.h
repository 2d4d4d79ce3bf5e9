// Pet titles of PetTitle.cse (one header row), by title id.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SPET_TITLE.h"

#include <map>

class CConfigPetTitle : public CScriptSink
{
  public:
    enum
    {
        TITLE_COPY_LIMIT = 10
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigPetTitle();

    BOOL Load();
    // Null for an unknown id.
    SPET_TITLE* GetPetTitle(int id);

    static const char* const FILE_NAME;

  private:
    std::map<int, SPET_TITLE> m_Titles;
};
