/*
 * Puts seven script tables behind one object: Load creates them from their files, and the getters
 * forward to the table concerned. Arguments and results pass through unchanged, so range checks
 * and the answer for an unknown id are up to the individual tables. Load should have succeeded
 * before the getters are relied on.
 */
#include "config/CConfigNewDemon.h"

const char* const CConfigNewDemon::INFO_FILE = "data\\scp\\NewDemonInfo.cse";
const char* const CConfigNewDemon::PROPERTY_FILE = "data\\scp\\NewDemonPropertys.cse";
const char* const CConfigNewDemon::SKILL_FILE = "data\\scp\\NewDemonSkills.cse";
const char* const CConfigNewDemon::START_EQUIP_FILE = "data\\scp\\NewDemonStartEquipment.cse";
const char* const CConfigNewDemon::LETTER_FILE = "data\\scp\\NewDemonLetter.cse";
const char* const CConfigNewDemon::QUALITY_INTERVAL_FILE = "data\\scp\\NewDemonQuanlityInterval.cse";
const char* const CConfigNewDemon::QUALITY_SKILL_FILE = "data\\scp\\NewDemonQuanlitySkill.cse";

CConfigNewDemon::~CConfigNewDemon() = default;

BOOL CConfigNewDemon::Load()
{
    // The && chain stops at the first Create that fails: if the letter table fails, the info table
    // stays created and the other five are not attempted. TRUE therefore means that all seven
    // succeeded.
    return m_Info.Create(INFO_FILE) && m_Letter.Create(LETTER_FILE) && m_Property.Create(PROPERTY_FILE) &&
           m_Skill.Create(SKILL_FILE) && m_StartEquip.Create(START_EQUIP_FILE) &&
           m_QualityInterval.Create(QUALITY_INTERVAL_FILE) && m_QualitySkill.Create(QUALITY_SKILL_FILE);
}

SNEWDEMON_PROPERTY* CConfigNewDemon::GetProperty(int propertyID)
{
    return m_Property.GetProperty(propertyID);
}
SNEWDEMON_SKILL* CConfigNewDemon::GetSkill(int skillID)
{
    return m_Skill.GetSkill(skillID);
}
// The draw comes from the caller and is passed on as it is; no random number is made here.
SNEWDEMON_SKILL* CConfigNewDemon::RandomSkill(int quality, int draw)
{
    return m_Skill.RandomSkill(quality, draw);
}
// The pointer is the table's own answer, with no substitute put in for a null.
SNEWDEMON_INFO* CConfigNewDemon::GetInfo(int level)
{
    return m_Info.GetInfo(level);
}
SNEWDEMON_START_EQUIP* CConfigNewDemon::GetStartEquip(int itemID)
{
    return m_StartEquip.GetStartEquip(itemID);
}

int CConfigNewDemon::RandomLetterQuality(int letterID, int secondSet, int draw)
{
    return m_Letter.RandomLetterQuality(letterID, secondSet, draw);
}

int CConfigNewDemon::GetLetterValue1(int letterID)
{
    return m_Letter.GetLetterValue1(letterID);
}
int CConfigNewDemon::GetLetterValue2(int letterID)
{
    return m_Letter.GetLetterValue2(letterID);
}
int CConfigNewDemon::GetLetterValue3(int letterID)
{
    return m_Letter.GetLetterValue3(letterID);
}
int CConfigNewDemon::GetLetterValue4(int letterID)
{
    return m_Letter.GetLetterValue4(letterID);
}
int CConfigNewDemon::GetStartEquipValue(int itemID)
{
    return m_StartEquip.GetStartEquipValue(itemID);
}
int CConfigNewDemon::GetQualityInterval(int row, int column)
{
    return m_QualityInterval.GetQualityInterval(row, column);
}

// Neither rows nor count is checked here; both reach the interval table as given.
int CConfigNewDemon::RandomQualityByRows(const int* rows, int count)
{
    return m_QualityInterval.RandomQualityByRows(rows, count);
}

// Unlike RandomSkill this takes no draw, so any random choice has to be made inside the table.
int CConfigNewDemon::RandomQualitySkill(int quality)
{
    return m_QualitySkill.RandomQualitySkill(quality);
}
// Consults no table: the argument is ignored and the result is 0 for every input.
int CConfigNewDemon::GetExtraValue(int)
{
    return 0;
}
