// A loaded .res or .scp document. Slots the client does not call are placeholders.
#pragma once

#include "outside/Novaleaf/IScriptNode.h"

struct IScriptDocument
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    // The document element.
    virtual IScriptNode* GetRoot() = 0;
    // The index-th element in document order (the root is 0, its first child
    // 1 ...); null past the last one.
    virtual IScriptNode* GetNode(int index) = 0;
};
