// One element of a parsed document: name, attribute "type", attributes as keys.
#pragma once

#include "outside/Novaleaf/IScriptNode.h"

#include <pugixml.hpp>

#include <vector>

class CResNode final : public IScriptNode
{
  public:
    explicit CResNode(pugi::xml_node element) : m_Element(element) {}
    void AddChild(CResNode* child) { m_Children.push_back(child); }

    const char* GetName() override { return m_Element.name(); }
    const char* GetTypeName() override { return m_Element.attribute("type").value(); }
    int GetChildCount() override { return static_cast<int>(m_Children.size()); }
    IScriptNode* GetChild(int index) override;
    const char* GetString(const char* key) override;
    BOOL GetInt(const char* key, int* out, int def) override;
    BOOL GetIntArray(const char* key, int* out, int count) override;

  private:
    pugi::xml_attribute Find(const char* key) const;

    // A handle into the pugixml document, which must outlive this node and the strings it returns.
    pugi::xml_node m_Element;
    // Not owned: CResDocument::Parse fills its node vector completely before the first AddChild,
    // since a later reallocation would leave these pointers dangling. Children are added in
    // document order.
    std::vector<CResNode*> m_Children;
};
