/*
 * Reads a tree of script nodes, not a table, into fixed arrays indexed by occupation, part and
 * sex. OnScriptLoaded walks the root's children and gives each to ReadOccupation, which checks the
 * indices before it writes. The getters share those arrays, and both resource getters go through
 * Lookup for the range checks.
 */
#include "config/CConfigCreatureNude.h"

#include "outside/Novaleaf/IScriptDocument.h"

#include <cstring>

const char* const CConfigCreatureNude::FILE_NAME = "Data\\Scp\\CreatureNude.res";

CConfigCreatureNude::CConfigCreatureNude()
{
    // Lookups made before a load, or for entries no node names, find 0 here instead of stray
    // memory.
    std::memset(m_PartResID, 0, sizeof m_PartResID);
    std::memset(m_PartShowResID, 0, sizeof m_PartShowResID);
    std::memset(m_FreeWeaponSound, 0, sizeof m_FreeWeaponSound);
}

BOOL CConfigCreatureNude::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    if (!document)
        return FALSE;
    IScriptNode* root = document->GetRoot();
    if (!root)
        return FALSE;
    const int count = root->GetChildCount();
    for (int i = 0; i < count; ++i)
    {
        IScriptNode* node = root->GetChild(i);
        if (!node)
            break; // the walk ends; what was read stands
        // A rejected node ends the reading with failure, but the nodes before it are already
        // stored.
        if (!ReadOccupation(node))
            return FALSE;
    }
    return TRUE;
}

// One occupation node and its part nodes; a file rejected here keeps what was
// stored before.
BOOL CConfigCreatureNude::ReadOccupation(IScriptNode* node)
{
    int occupation = 0, attackSound = 0, beHitSound = 0;
    const BOOL hasOccupation = node->GetInt("occupation", &occupation, 0);
    const BOOL hasAttack = node->GetInt("freeweaponattacksoundid", &attackSound, 0);
    const BOOL hasBeHit = node->GetInt("freeweaponbehitsoundid", &beHitSound, 0);
    if (!hasOccupation || !hasAttack || !hasBeHit)
        return FALSE;
    // Checked before the value is used as an array index; a signed int needs both bounds.
    if (occupation < 0 || occupation >= OCCUPATION_COUNT)
        return FALSE;
    // The sounds are stored before the parts are read, so a bad part node further on leaves them
    // changed.
    m_FreeWeaponSound[occupation][0] = attackSound;
    m_FreeWeaponSound[occupation][1] = beHitSound;

    const int parts = node->GetChildCount();
    for (int i = 0; i < parts; ++i)
    {
        IScriptNode* partNode = node->GetChild(i);
        // A missing part node rejects the file, whereas a missing occupation node just ends the
        // walk.
        if (!partNode)
            return FALSE;
        int part = 0, man = 0, woman = 0, manShow = 0, womanShow = 0;
        if (!partNode->GetInt("partid", &part, 0) || !partNode->GetInt("manpartresid", &man, 0) ||
            !partNode->GetInt("womanpartresid", &woman, 0) ||
            !partNode->GetInt("manpartresidshow", &manShow, 0) ||
            !partNode->GetInt("womanpartresidshow", &womanShow, 0))
            return FALSE;
        // All five values are read and the index checked before the first write, so a rejected
        // part leaves its own entry untouched.
        if (part < 0 || part >= PART_COUNT)
            return FALSE;
        // The last index is 0 for man and 1 for woman; Lookup maps the sex values 1 and 2 to it.
        m_PartResID[occupation][part][0] = man;
        m_PartResID[occupation][part][1] = woman;
        m_PartShowResID[occupation][part][0] = manShow;
        m_PartShowResID[occupation][part][1] = womanShow;
    }
    return TRUE;
}

BOOL CConfigCreatureNude::OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*)
{
    // Refusing here leaves the arrays as the last load filled them.
    return FALSE;
}

BOOL CConfigCreatureNude::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigCreatureNude::Lookup(const int (&grid)[OCCUPATION_COUNT][PART_COUNT][2], unsigned occupation,
                                unsigned part, int sex)
{
    // The indices are unsigned, so a caller's -1 becomes a huge value and fails the upper bound.
    if (occupation >= OCCUPATION_COUNT || part >= PART_COUNT)
        return 0;
    if (sex == SEX_MAN)
        return grid[occupation][part][0];
    if (sex == SEX_WOMAN)
        return grid[occupation][part][1];
    return 0;
}

int CConfigCreatureNude::GetPartResID(unsigned occupation, unsigned part, int sex) const
{
    return Lookup(m_PartResID, occupation, part, sex);
}

int CConfigCreatureNude::GetPartShowResID(unsigned occupation, unsigned part, int sex) const
{
    return Lookup(m_PartShowResID, occupation, part, sex);
}

void CConfigCreatureNude::GetFreeWeaponSound(unsigned occupation, int* attackSound, int* beHitSound) const
{
    // Both outputs stay as they were, so a caller that may pass such an occupation has to preset
    // them.
    if (occupation >= OCCUPATION_COUNT)
        return;
    if (attackSound)
        *attackSound = m_FreeWeaponSound[occupation][0];
    if (beHitSound)
        *beHitSound = m_FreeWeaponSound[occupation][1];
}
