#include "outside/Novaleaf/CResDocument.h"
#include "outside/Novaleaf/GbkText.h"

#include <unordered_map>

namespace
{
pugi::xml_node FirstElement(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return child;
    return pugi::xml_node();
}

pugi::xml_node NextElement(pugi::xml_node node)
{
    for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
        if (sibling.type() == pugi::node_element)
            return sibling;
    return pugi::xml_node();
}

// What the parser lets through but a well-formed document may not hold at its top.
std::string CheckTopLevel(const pugi::xml_document& document)
{
    int elements = 0;
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling())
    {
        if (child.type() == pugi::node_element)
            ++elements;
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            return "text outside the document element";
    }
    if (elements == 0)
        return "no document element";
    if (elements > 1)
        return "more than one document element";
    return "";
}
} // namespace

bool CResDocument::Parse(std::vector<char>&& bytes, std::string& error)
{
    m_Bytes = std::move(bytes);
    size_t bad = FindNonGbk(m_Bytes.data(), m_Bytes.size());
    if (bad != m_Bytes.size())
    {
        error = "byte " + std::to_string(bad + 1) + " is not GBK";
        return false;
    }

    if (m_Bytes.empty())
    {
        error = "not a well-formed document: no document element";
        return false;
    }
    // As UTF-8 the parser passes the GBK bytes through untouched. As a fragment
    // it keeps what stands beside the document element, which CheckTopLevel refuses.
    pugi::xml_parse_result result = m_Document.load_buffer_inplace(
        m_Bytes.data(), m_Bytes.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result)
    {
        error = std::string("not a well-formed document: ") + result.description() + " at byte " +
                std::to_string(result.offset + 1);
        return false;
    }
    error = CheckTopLevel(m_Document);
    if (!error.empty())
    {
        error = "not a well-formed document: " + error;
        return false;
    }

    // Document order without recursion: deep nesting must not exhaust the stack.
    std::vector<pugi::xml_node> order;
    pugi::xml_node root = FirstElement(m_Document);
    for (pugi::xml_node node = root; node;)
    {
        order.push_back(node);
        pugi::xml_node next = FirstElement(node);
        while (!next && node != root)
        {
            next = NextElement(node);
            if (!next)
                node = node.parent();
        }
        node = next;
    }

    m_Nodes.reserve(order.size());
    std::unordered_map<pugi::xml_node_struct*, CResNode*> byElement;
    byElement.reserve(order.size());
    for (pugi::xml_node element : order)
    {
        m_Nodes.emplace_back(element);
        byElement[element.internal_object()] = &m_Nodes.back();
    }
    for (size_t i = 1; i < order.size(); ++i)
        byElement[order[i].parent().internal_object()]->AddChild(&m_Nodes[i]);
    return true;
}

IScriptNode* CResDocument::GetNode(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_Nodes.size())
        return nullptr;
    return &m_Nodes[index];
}
