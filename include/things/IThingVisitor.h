// The visitor that IMapThing::Accept calls; implemented by the user-interface
// side. Only the slots the things call are named.
#pragma once

struct IThingVisitor
{
    virtual int VisitHero() = 0;    // slot 0
    virtual int VisitActor() = 0;   // slot 1
    virtual int VisitMonster() = 0; // slot 2
    virtual int VisitGoods() = 0;   // slot 3
    virtual int Reserved4() { return 0; }
    virtual int Reserved5() { return 0; }
    virtual int Reserved6() { return 0; }
    virtual int Reserved7() { return 0; }
    virtual int VisitChunnel() = 0; // slot 8
    virtual int Reserved9() { return 0; }
    virtual int Reserved10() { return 0; }
    virtual int Reserved11() { return 0; }
    virtual int Reserved12() { return 0; }
    virtual int VisitBox() = 0;            // slot 13
    virtual int VisitStall(int value) = 0; // slot 14
};
