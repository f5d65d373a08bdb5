// The lossless reading of one model file: a tree of the text's objects, lists,
// properties and atoms, each with its byte span [begin, end) in the text, the
// children in file order. Blanks, comments and line ends are the gaps between
// spans, so write() gives the text back byte for byte, whatever its line ends.
// The tree knows the notation's shapes, not its grammar: what reads here may
// still be refused by the model reader. Reading fails only where the brackets
// or a string do not close, with the line and column where it stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvane::syntax {

enum class NodeKind : std::uint8_t {
    kFile,       // the whole text; its children are the top-level items
    kObject,     // (object KIND names... @N properties...)
    kList,       // (list KIND items...)
    kValue,      // (value KIND ...)
    kTuple,      // any other parenthesised group, such as (1, 2)
    kProperty,   // a key and, unless another key follows at once, its value
    kReference,  // @ and its number
    kWord,
    kInteger,
    kReal,
    kString,
    kText,
    kComma,
    kAt,
    kOther,
};

using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = 0xFFFFFFFFu;

// Nodes are kept in file order, each followed by its descendants; `after` is
// the first node past them, so a subtree is a run of the array.
struct Node {
    std::uint32_t begin;
    std::uint32_t end;
    NodeId after;
    NodeKind kind;
};

struct SyntaxError {
    std::string message;
    std::int64_t line = 0;    // from 1
    std::int64_t column = 0;  // from 1, in bytes
    std::size_t offset = 0;
};

// The pieces that tell one object from another: its kind word, its name
// strings and its number (@N), each kNoNode where the object has none.
struct ObjectIdentity {
    NodeId kind = kNoNode;
    std::vector<NodeId> names;
    NodeId tag = kNoNode;
};

class SyntaxTree {
public:
    // Nesting deeper than this is refused: the model reader stops far
    // earlier, and it bounds what a walk over the tree needs.
    static constexpr std::size_t kMaxDepth = 4096;
    // Offsets are 32 bits; a longer text is refused.
    static constexpr std::size_t kMaxSize = 0xFFFFFFFEu;

    static std::variant<SyntaxTree, SyntaxError> read(std::string text);

    std::string_view text() const { return text_; }
    const std::vector<Node>& nodes() const { return nodes_; }
    const Node& node(NodeId id) const { return nodes_[id]; }
    NodeId root() const { return 0; }
    std::string_view bytes(NodeId id) const {
        return std::string_view(text_).substr(nodes_[id].begin, nodes_[id].end - nodes_[id].begin);
    }

    // kNoNode where there is none.
    NodeId firstChild(NodeId id) const;
    NodeId nextSibling(NodeId parent, NodeId child) const;

    // The text rebuilt from the spans: the gaps between them, each atom's
    // bytes and the groups' brackets.
    std::string write() const;

    ObjectIdentity identity(NodeId object) const;
    // The first property of `object` whose key is `key`; kNoNode if none.
    NodeId property(NodeId object, std::string_view key) const;
    std::string_view key(NodeId property) const { return bytes(property + 1); }
    // The value of a property; kNoNode for a key with no value.
    NodeId value(NodeId property) const;
    // A string's or text's content as the model reader sees it: escapes
    // resolved, text lines joined by line feeds, CR LF read as LF, up to the
    // first NUL.
    std::string content(NodeId atom) const;

private:
    std::string text_;
    std::vector<Node> nodes_;
};

}  // namespace kelvane::syntax
