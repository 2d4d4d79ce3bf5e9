#include "outside/Novaleaf/CResDocument.h"
#include "outside/Novaleaf/GbkText.h"
#include "outside/common/HexBytes.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {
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

// A numeric character reference ("&#...;") in text as it stands in the file: the
// code it names, or -1 when the text holds none at pos.
long ReferenceAt(const char* text, size_t pos)
{
    if (text[pos] != '&' || text[pos + 1] != '#')
        return -1;
    size_t at = pos + 2;
    int base = 10;
    if (text[at] == 'x')
    {
        base = 16;
        ++at;
    }
    long value = 0;
    for (; text[at] && text[at] != ';'; ++at)
    {
        int digit = HexDigitValue(text[at]);
        if (digit < 0 || digit >= base)
            return -1;
        value = value * base + digit;
        if (value > 0x10FFFF)
            value = 0x110000; // stays out of range, never overflows
    }
    return text[at] == ';' ? value : -1;
}

// Expanded, a reference to a code of 0 cuts its value and one above 0x7F
// becomes UTF-8, which is not the character in GBK: the document may not name
// either by number. Checked on the raw values, where the references still stand.
std::string CheckReferences(const std::vector<char>& bytes)
{
    static const char kMark[] = "&#";
    if (std::search(bytes.begin(), bytes.end(), kMark, kMark + 2) == bytes.end())
        return "";
    pugi::xml_document raw;
    if (!raw.load_buffer(bytes.data(), bytes.size(),
                         (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes,
                         pugi::encoding_utf8))
        return ""; // the real parse says what is wrong
    auto check = [](const char* text) -> std::string {
        for (size_t i = 0; text[i]; ++i)
        {
            long code = ReferenceAt(text, i);
            if (code == 0 || code > 0x7F)
                return std::string("the character reference ") +
                       std::string(text + i, strchr(text + i, ';') - (text + i) + 1) +
                       " is not a GBK character";
        }
        return "";
    };
    for (pugi::xml_node node = raw.first_child(); node;)
    {
        // CDATA and comments keep their text as written: only values and text expand.
        std::string error = node.type() == pugi::node_pcdata ? check(node.value()) : "";
        for (pugi::xml_attribute attribute = node.first_attribute(); error.empty() && attribute;
             attribute = attribute.next_attribute())
            error = check(attribute.value());
        if (!error.empty())
            return error;
        pugi::xml_node next = node.first_child();
        while (!next && node)
        {
            next = node.next_sibling();
            if (!next)
                node = node.parent();
        }
        node = next;
    }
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
    error = CheckReferences(m_Bytes);
    if (!error.empty())
        return false;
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
