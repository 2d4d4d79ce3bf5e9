// Head images of actorheadres.cse, kept in file order.
#pragma once

#include "config/CScriptSink.h"

#include <list>
#include <vector>

struct SACTOR_HEAD_RES
{
    int nKey0;     // column 0
    int nKey1;     // column 1
    int nHeadID;   // column 2
    int lResID[6]; // columns 3-8, by type 0-5
};

class CConfigActorHeadRes : public CScriptSink
{
  public:
    enum
    {
        TYPE_COUNT = 6,
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Answered from the first row of the head id; 0 for a type above 5 or an
    // unknown head id.
    int GetHeadRes(int headID, unsigned type) const;
    // The head ids of every row with these two keys, in file order.
    std::list<int> GetHeadIDList(int key0, int key1) const;

    static const char* const FILE_NAME;

  private:
    std::vector<SACTOR_HEAD_RES> m_Rows;
};
