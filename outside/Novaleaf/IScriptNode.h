// One element of a loaded .res or .scp document.
// Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

struct IScriptNode
{
    virtual void Reserved0() {}
    // The element's name.
    virtual const char* GetName() = 0;
    // The element's attribute "type"; empty when it has none.
    virtual const char* GetTypeName() = 0;
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    // Child elements only; text and comments are not children.
    virtual int GetChildCount() = 0;
    virtual void Reserved11() {}
    // Null for an index outside 0 .. GetChildCount () - 1.
    virtual IScriptNode* GetChild(int index) = 0;
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    // The attribute's text; never null, empty when the key is absent.
    virtual const char* GetString(const char* key) = 0;
    // Writes the attribute's number, or def when the key is absent; nonzero
    // only when it is present. A value that does not begin with a number is 0.
    virtual BOOL GetInt(const char* key, int* out, int def) = 0;
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    // Writes the attribute's numbers (separated by commas or spaces), at most
    // count of them; nonzero when the key is present. count 0 (or below) writes
    // at most one value: such a caller gave no room, and one int is all that
    // every out pointer is sure to hold. A caller that wants n values passes n.
    virtual BOOL GetIntArray(const char* key, int* out, int count) = 0;
};
