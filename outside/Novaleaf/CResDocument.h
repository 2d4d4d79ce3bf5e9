// A parsed .res or .scp document: well-formed XML in GBK, elements numbered in
// document order from the root (0).
#pragma once

#include "outside/Novaleaf/CResNode.h"
#include "outside/Novaleaf/IScriptDocument.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

class CResDocument final : public IScriptDocument
{
  public:
    // Takes the file's bytes; on failure error says what is wrong and where.
    bool Parse(std::vector<char>&& bytes, std::string& error);

    IScriptNode* GetRoot() override { return GetNode(0); }
    IScriptNode* GetNode(int index) override;

  private:
    std::vector<char> m_Bytes; // parsed in place: the names and values point into it
    pugi::xml_document m_Document;
    std::vector<CResNode> m_Nodes;
};
