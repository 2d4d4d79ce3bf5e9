/*
 * Turns the commands sent to a view into short lines of text that a test can compare. Queries are
 * answered from the view's own fields and leave no line. The lines gather in order until Take
 * hands them over.
 */
#include "tests/things/CreatureTestView.h"
#include "things/CreatureMessages.h"

#include <cstring>

namespace creature_test {
namespace {
std::string Pair(const int* xy)
{
    return std::to_string(xy[0]) + "," + std::to_string(xy[1]);
}

std::string Points(const void* points, int count)
{
    std::string text;
    const char* p = static_cast<const char*>(points);
    for (int i = 0; i < count; ++i)
    {
        // Each point is two 16-bit values in 4 bytes; memcpy reads them whatever the alignment.
        // The points 5,7 and 6,7 give " 5,7 6,7", and a count of zero gives an empty text.
        short xy[2];
        memcpy(xy, p + 4 * i, sizeof xy);
        text += " " + std::to_string(xy[0]) + "," + std::to_string(xy[1]);
    }
    return text;
}
} // namespace

// Depending on the command, arg is a plain number or a pointer in disguise, so each case must cast
// it its own way.
int RecordingView::Command(int command, intptr_t arg, void* data)
{
    switch (command)
    {
    // Here arg picks the property and so the type behind data: text, two ints, a WORD or one int.
    case 1:
        if (arg == 3)
            log.push_back("name " + std::string(static_cast<const char*>(data)));
        else if (arg == 2)
            log.push_back("pos " + Pair(static_cast<const int*>(data)));
        else if (arg == 5)
            log.push_back("set 5=" + std::to_string(*static_cast<const WORD*>(data)));
        else
            log.push_back("set " + std::to_string(arg) + "=" +
                          std::to_string(*static_cast<const int*>(data)));
        return 0;
    // Other values of arg leave data untouched.
    case 2:
        if (arg == 11)
            *static_cast<int*>(data) = actionState;
        else if (arg == 2)
            memcpy(data, pos, sizeof pos);
        return 0;
    case 3:
        // The count travels in the data pointer itself, which must not be dereferenced.
        log.push_back("walk" + Points(reinterpret_cast<const void*>(arg),
                                      static_cast<int>(reinterpret_cast<intptr_t>(data))));
        return 0;
    case 4: {
        const auto* v = reinterpret_cast<const SVALUE_VIEW_PARAM*>(arg);
        log.push_back("value " + std::to_string(v->dwKind) + " " + std::to_string(v->dwSecond) + " " +
                      std::to_string(v->nAmount) + (v->pOtherView ? " other" : " none"));
        return 0;
    }
    case 5:
        log.push_back("die " + std::to_string(arg));
        return 0;
    case 11:
        log.push_back("place " + Pair(reinterpret_cast<const int*>(arg)));
        return 0;
    case 25:
        log.push_back("25 " + Pair(reinterpret_cast<const int*>(arg)));
        return 0;
    case 13:
        log.push_back("bar " + std::to_string(*reinterpret_cast<const int*>(arg)) + "/" +
                      std::to_string(*static_cast<const int*>(data)));
        return 0;
    case 18:
        log.push_back("special");
        return 0;
    case 21:
    case 23: {
        // The command number in the text keeps the two apart. A missing target is written as
        // "none", a missing source is left out.
        const auto* s = reinterpret_cast<const SSKILL_VIEW_PARAM*>(arg);
        log.push_back("skill" + std::to_string(command) + " " + std::to_string(s->dwSkillID) + " " +
                      std::to_string(s->dwExtra) + " " + std::to_string(s->nTargetX) + "," +
                      std::to_string(s->nTargetY) + (s->pTargetView ? " target" : " none") +
                      (s->pSource ? " source" : ""));
        return 0;
    }
    default:
        // Neither argument is read, since their types are not known here.
        log.push_back("cmd " + std::to_string(command));
        return 0;
    }
}

std::vector<std::string> RecordingView::Take()
{
    std::vector<std::string> taken;
    // The swap empties the log, so the next call returns only newer lines.
    taken.swap(log);
    return taken;
}
} // namespace creature_test
