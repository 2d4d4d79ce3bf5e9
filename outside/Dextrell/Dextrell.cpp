// Skill manager stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the
// caller). Its skills are the ones tests set (DextrellTestHooks.h).
#include "outside/Dextrell/DextrellTestHooks.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Dextrell/ISkillPart.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CSkill final : public ISkillRecord
{
  public:
    CSkill(int level, const char* text) : m_nLevel(level)
    {
        memset(&m_Entry, 0, sizeof m_Entry);
        if (text)
            strncpy(m_Entry.szText, text, sizeof m_Entry.szText - 1);
    }
    virtual ~CSkill() = default;
    const SSKILL_LEVEL_ENTRY* GetLevelEntry(int level) override
    {
        return level == m_nLevel ? &m_Entry : nullptr;
    }
    int Level() const { return m_nLevel; }

  private:
    int m_nLevel;
    SSKILL_LEVEL_ENTRY m_Entry;
};

std::mutex g_lock;
std::map<int, int> g_trainSkills;                // training level -> skill index
std::map<int, std::unique_ptr<CSkill>> g_skills; // skill index -> skill
int g_calls = 0;

class CSkillPart final : public CStandInPartOf<ISkillPart>
{
  public:
    CSkillPart() : CStandInPartOf(THINGPART_SKILL, g_parts) {}
    int GetSkillLevel(int index) override
    {
        std::lock_guard<std::mutex> hold(g_lock);
        auto found = g_skills.find(index);
        return found == g_skills.end() ? 0 : found->second->Level();
    }
};

class CSkillManager final : public ISkillManager
{
  public:
    CSkillManager() { ++g_live; }
    ~CSkillManager() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CSkillPart; }
    int GetSkillIndex(int trainLevel) override
    {
        std::lock_guard<std::mutex> hold(g_lock);
        ++g_calls;
        auto found = g_trainSkills.find(trainLevel);
        return found == g_trainSkills.end() ? -1 : found->second;
    }
    ISkillRecord* GetSkillRecord(int index) override
    {
        std::lock_guard<std::mutex> hold(g_lock);
        ++g_calls;
        auto found = g_skills.find(index);
        return found == g_skills.end() ? nullptr : found->second.get();
    }
};
} // namespace

extern "C" BOOL CreateSkillManager(DWORD version, ISkillManager** out, IGlobal*)
{
    if (version != 1 || !out)
        return 0;
    *out = new CSkillManager;
    return 1;
}

// For tests: managers created and not yet released.
extern "C" int DextrellLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int DextrellLiveParts()
{
    return g_parts;
}

extern "C" void DextrellSetTrainSkill(int trainLevel, int index, int level, const char* text)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_trainSkills[trainLevel] = index;
    g_skills[index] = std::make_unique<CSkill>(level, text);
}

extern "C" void DextrellClearSkills()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_trainSkills.clear();
    g_skills.clear();
    g_calls = 0;
}

extern "C" int DextrellSkillCalls()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return g_calls;
}
