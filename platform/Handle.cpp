/*
 * Keeps the set of live kernel objects whose addresses serve as handles. A handle counts as valid
 * only while its address is in the set, so lookup refuses an unknown one without dereferencing it,
 * and closing deletes the object.
 */
#include "platform/PlatformInternal.h"

#include <mutex>
#include <set>

namespace {
struct HandleTable
{
    std::mutex lock;
    std::set<platform::KernelObject*> objects;
};
// Never destroyed: handles may be closed by static destructors of any module.
HandleTable& Table()
{
    static HandleTable* table = new HandleTable;
    return *table;
}
} // namespace

namespace platform {
HANDLE RegisterHandle(KernelObject* object)
{
    std::lock_guard<std::mutex> guard(Table().lock);
    Table().objects.insert(object);
    return object;
}

KernelObject* LookupHandle(HANDLE handle)
{
    std::lock_guard<std::mutex> guard(Table().lock);
    auto it = Table().objects.find(static_cast<KernelObject*>(handle));
    return it == Table().objects.end() ? nullptr : *it;
}
} // namespace platform

BOOL WINAPI CloseHandle(HANDLE handle)
{
    platform::KernelObject* object = nullptr;
    {
        std::lock_guard<std::mutex> guard(Table().lock);
        auto it = Table().objects.find(static_cast<platform::KernelObject*>(handle));
        if (it != Table().objects.end())
        {
            object = *it;
            Table().objects.erase(it);
        }
    }
    if (!object)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Runs after the lock is released: the mutex is not recursive, so a destructor that closes
    // another handle would otherwise block on it.
    delete object;
    return TRUE;
}
