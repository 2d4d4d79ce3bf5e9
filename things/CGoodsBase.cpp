/*
 * Holds the steps that goods objects share: naming an item from its record, taking it out of the
 * thing table, tracing failed effects and tying a metasoul to its owner. The functions keep no
 * state; they reach configuration and thing table through the global facade and give up when it is
 * absent. A metasoul is attached under the item's uid and dropped under the same uid, because the
 * recorded owner decides whether it may be removed.
 */
#include "things/CGoodsBase.h"
#include "include/config/IConfigManager.h"
#include "include/config/SGOODS_CONFIG.h"
#include "include/shell/IThingTable.h"
#include "things/CMetasoulManager.h"
#include "things/GoodsTypes.h"
#include "include/things/IMetasoul.h"
#include "common/TraceFormat.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <cstdio>

namespace goods {
namespace {
const int kEffectColour = 0x7B0092;
}

BOOL ApplyGoodsRecord(DWORD goodsId, char* name, int nameSize, int* subclass)
{
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    if (!config)
        return FALSE;
    SGOODS_CONFIG* record = config->GetGoodsConfig(static_cast<int>(goodsId));
    if (!record || record->nGoodsID == 0)
    {
        TraceFormat(&g_ThingTrace, "无法取得物品信息，创建物品失败！%d", static_cast<int>(goodsId));
        return FALSE;
    }
    // The record's name may fill its field: copy within both bounds.
    size_t n = strnlen(record->szName, sizeof record->szName);
    // One byte is kept for the terminator, so nameSize must be at least 1. With 32, a longer name
    // is cut to 31 bytes.
    if (n > static_cast<size_t>(nameSize - 1))
        n = static_cast<size_t>(nameSize - 1);
    memcpy(name, record->szName, n);
    name[n] = '\0';
    if (subclass)
        *subclass = record->nGoodsSubClass;
    return TRUE;
}

void RemoveFromThingTable(IThing* item, const char* name)
{
    IThingTable* table = g_pThingFacade ? g_pThingFacade->GetThingTable() : nullptr;
    if (!table)
        return;
    // Only this item's own entry goes: a failed creation under the uid of a
    // living item must not drop that item's entry.
    THING_UID uid = item->GetUID();
    // When the entry belongs to another item the removal is not even tried, and the mismatch is
    // traced like a failed removal.
    if (table->Find(uid.dwLow, uid.dwHigh) != item || !table->RemoveByUID(uid.dwLow, uid.dwHigh))
        TraceFormat(&g_ThingTrace, "从ThingTable中清除失败！%s", name);
}

void TraceEffectFailure(int id, const char* name)
{
    char text[256];
    snprintf(text, sizeof text, "无法创建%d效果，%s装备创建失败！", id, name);
    // The finished text goes through "%s" so that a percent sign in the item's name is not read as
    // a format.
    TraceFormatColor(&g_ThingTrace, kEffectColour, "%s", text);
}

void TraceCostumeEffectFailure(int id, const char* name)
{
    char text[256];
    snprintf(text, sizeof text, "无法创建%d效果，%s外装创建失败！", id, name);
    TraceFormatColor(&g_ThingTrace, kEffectColour, "%s", text);
}

void TraceInscriptionEffectFailure(const char* name)
{
    char text[256];
    snprintf(text, sizeof text, "无法创建铭刻效果，%s装备创建失败！", name);
    TraceFormatColor(&g_ThingTrace, kEffectColour, "%s", text);
}
BOOL AttachMetasoul(int* metasoulId, THING_UID uid, const void* context, int length)
{
    int id = 0;
    // The metasoul id is the first int of the context. On a wrong length or an id of 0 the
    // caller's id stays untouched.
    if (length != METASOUL_CONTEXT_SIZE || !ReadGoodsBytes(context, length, 0, &id, sizeof id) || id == 0)
        return FALSE;
    *metasoulId = id;
    IMetasoul* metasoul = g_MetasoulManager.Find(&id);
    if (!metasoul)
        return g_MetasoulManager.Insert(uid.dwLow, uid.dwHigh, &id, context, length);
    // An item without a uid cannot become an owner, so it skips the move and only updates the
    // metasoul's data.
    if (metasoul->GetOwnerUID() != uid && !uid.IsNone())
        return g_MetasoulManager.MoveTo(id, uid.dwLow, uid.dwHigh);
    return metasoul->SetContext(context, length);
}

void DropMetasoul(int metasoulId, THING_UID uid)
{
    if (!metasoulId)
        return;
    IMetasoul* metasoul = g_MetasoulManager.Find(&metasoulId);
    // If the metasoul has since moved to another uid, the comparison fails and it survives the old
    // holder's release.
    if (metasoul && metasoul->GetOwnerUID() == uid)
        g_MetasoulManager.Remove(&metasoulId);
}
} // namespace goods
