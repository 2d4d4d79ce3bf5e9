// The seven guardian tables behind INewDemonConfig. The members stand in the
// order Info, Property, Skill, StartEquip, Letter, QualityInterval,
// QualitySkill; Load reads their files in another order on purpose.
#pragma once

#include "config/CConfigNewDemonInfo.h"
#include "config/CConfigNewDemonLetter.h"
#include "config/CConfigNewDemonProperty.h"
#include "config/CConfigNewDemonQualityInterval.h"
#include "config/CConfigNewDemonQualitySkill.h"
#include "config/CConfigNewDemonSkill.h"
#include "config/CConfigNewDemonStartEquip.h"
#include "include/config/INewDemonConfig.h"

// Bundles the guardian tables behind one interface and holds them by value, so they are built and
// destroyed together with this object. Each table parses its own script and keeps its own records;
// no table refers to another. The record pointers they hand out lie inside their maps, so parsing
// a table again ends the life of the pointers taken from it.
class CConfigNewDemon : public INewDemonConfig
{
  public:
    CConfigNewDemon() = default;
    // Copying is barred: a copy would own a second set of records, and pointers taken from one
    // object would say nothing about the other.
    CConfigNewDemon(const CConfigNewDemon&) = delete;
    CConfigNewDemon& operator=(const CConfigNewDemon&) = delete;

    SNEWDEMON_PROPERTY* GetProperty(int propertyID) override;
    SNEWDEMON_SKILL* GetSkill(int skillID) override;
    // In the skill table a draw above 0 is used as given, so a caller can fix the outcome;
    // otherwise the table draws for itself.
    SNEWDEMON_SKILL* RandomSkill(int quality, int draw) override;
    SNEWDEMON_INFO* GetInfo(int level) override;
    SNEWDEMON_START_EQUIP* GetStartEquip(int itemID) override;
    int RandomLetterQuality(int letterID, int secondSet, int draw) override;
    int GetLetterValue1(int letterID) override;
    int GetLetterValue2(int letterID) override;
    int GetLetterValue3(int letterID) override;
    int GetLetterValue4(int letterID) override;
    int GetStartEquipValue(int itemID) override;
    int GetQualityInterval(int row, int column) override;
    int RandomQualityByRows(const int* rows, int count) override;
    int RandomQualitySkill(int quality) override;
    int GetExtraValue(int value) override;
    virtual ~CConfigNewDemon();

    // FALSE at the first file not loaded (each traced by its table).
    BOOL Load();

    // Declared here and defined out of the class, as pointer constants cannot be initialised in
    // place without constexpr or inline.
    static const char* const INFO_FILE;
    static const char* const PROPERTY_FILE;
    static const char* const SKILL_FILE;
    static const char* const START_EQUIP_FILE;
    static const char* const LETTER_FILE;
    static const char* const QUALITY_INTERVAL_FILE;
    static const char* const QUALITY_SKILL_FILE;

    CConfigNewDemonInfo m_Info;
    CConfigNewDemonProperty m_Property;
    CConfigNewDemonSkill m_Skill;
    CConfigNewDemonStartEquip m_StartEquip;
    CConfigNewDemonLetter m_Letter;
    CConfigNewDemonQualityInterval m_QualityInterval;
    CConfigNewDemonQualitySkill m_QualitySkill;
};
