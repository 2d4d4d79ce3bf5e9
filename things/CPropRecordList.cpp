/*
 * Keeps property records unique by id and counts the bytes their flat form takes. m_nSize starts
 * at 4 for the total field and must change with each record added, replaced or removed, because
 * Save writes it as the total and checks the buffer against it. Load checks that total first, then
 * feeds the records one by one through Set, so the budget holds there too.
 */
#include "things/CPropRecordList.h"
#include "things/CBufferArchive.h"

#include <cstring>

BOOL CPropRecordList::SetMaxSize(int budget)
{
    // With 13 bytes used a budget of 13 is refused and 14 is accepted.
    if (m_nSize >= budget)
        return FALSE;
    m_nMaxSize = budget;
    return TRUE;
}

BOOL CPropRecordList::Set(const CPropRecord& record)
{
    if (CPropRecord* old = Find(record.GetID()))
    {
        long long oldSize = RecordSize(*old);
        // An integer record counts 5 + 4 = 9 bytes. Replacing it with the text "hello" (5 + 6 =
        // 11) in a list of 13 bytes needs 13 - 9 + 11 = 15, so a budget of 14 refuses it and the
        // old record stays.
        if (m_nSize - oldSize + RecordSize(record) > m_nMaxSize)
            return FALSE;
        old->Assign(record); // an empty record when no memory is left: count what it holds
        m_nSize = static_cast<int>(m_nSize - oldSize + RecordSize(*old));
        return TRUE;
    }
    long long used = m_nSize + RecordSize(record);
    if (used > m_nMaxSize)
        return FALSE;
    // Records are held by pointer, so one returned by Find keeps its address when the vector
    // grows; it ends with Remove or Clear.
    m_Records.push_back(std::make_unique<CPropRecord>(record));
    m_nSize = static_cast<int>(m_nSize + RecordSize(*m_Records.back()));
    return TRUE;
}

CPropRecord* CPropRecordList::Find(int id)
{
    for (auto& record : m_Records)
        if (record->GetID() == id)
            return record.get();
    return nullptr;
}

BOOL CPropRecordList::Remove(int id)
{
    for (size_t i = 0; i < m_Records.size(); ++i)
        if (m_Records[i]->GetID() == id)
        {
            m_nSize = static_cast<int>(m_nSize - RecordSize(*m_Records[i]));
            m_Records.erase(m_Records.begin() + static_cast<long>(i));
            // Keeps a walk in step: with the cursor at 3, removing index 1 moves it to 2, so
            // GetNext skips no record.
            if (m_nCursor > i)
                --m_nCursor;
            return TRUE;
        }
    return FALSE;
}

void CPropRecordList::Clear()
{
    m_Records.clear();
    m_nSize = 4;
    m_nCursor = 0;
}

CPropRecord* CPropRecordList::GetNext()
{
    if (m_nCursor >= m_Records.size())
        return nullptr;
    return m_Records[m_nCursor++].get();
}

BOOL CPropRecordList::Save(void* buffer, int size) const
{
    // This one check covers the writes below, which are not tested singly.
    if (!buffer || size < m_nSize)
        return FALSE;
    CBufferArchive archive(buffer, size);
    ArchiveWrite(archive, static_cast<DWORD>(m_nSize));
    for (const auto& record : m_Records)
    {
        ArchiveWrite(archive, static_cast<DWORD>(record->GetID()));
        ArchiveWrite(archive, static_cast<BYTE>(record->GetKind()));
        archive.Write(record->GetData(), record->GetDataSize());
    }
    return TRUE;
}

BOOL CPropRecordList::Load(const void* buffer, int size)
{
    if (!buffer || size < 4)
        return FALSE;
    CBufferArchive archive(buffer, size);
    int total = 0;
    ArchiveRead(archive, total);
    if (total > size || total > m_nMaxSize || total < 4)
        return FALSE;
    Clear();
    // Read only inside the total, whatever the buffer holds beyond it.
    CBufferArchive records(buffer, total);
    records.SeekTo(4);
    while (records.GetLeft() > 0)
    {
        DWORD id = 0;
        BYTE kind = 0;
        if (!ArchiveRead(records, id) || !ArchiveRead(records, kind))
            return FALSE;
        const char* data = static_cast<const char*>(records.GetCurPtr());
        int dataSize;
        if (kind == CPropRecord::KIND_INT)
            dataSize = 4;
        else if (kind == CPropRecord::KIND_TEXT)
        {
            const void* end = memchr(data, '\0', static_cast<size_t>(records.GetLeft()));
            if (!end)
                return FALSE;
            dataSize = static_cast<int>(static_cast<const char*>(end) - data) + 1;
        }
        else
            return FALSE;
        // Proves that the data lies inside the total before the record reads it; data still points
        // at its start.
        if (records.Seek(dataSize) < 0)
            return FALSE;
        // A repeated id replaces the earlier record, so the last one wins.
        if (!Set(CPropRecord(static_cast<int>(id), kind, data)))
            return FALSE;
    }
    return TRUE;
}
