/*
 * Checks a tree against its own text, and prints a tree in short form for comparison. The check
 * relies on nodes being stored parent first, each with `after`, the index just past its last
 * descendant, so one pass with a stack of open nodes recovers the nesting. A byte position moves
 * along with the pass, and the first breach ends it with a message.
 */
#include "syntax/syntax_tree_support.h"

#include <string_view>

#include "syntax/syntax_scanner.h"

namespace kelvane::syntax {
namespace {

const char* kindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::kFile: return "file";
        case NodeKind::kObject: return "object";
        case NodeKind::kList: return "list";
        case NodeKind::kValue: return "value";
        case NodeKind::kTuple: return "tuple";
        case NodeKind::kProperty: return "property";
        case NodeKind::kReference: return "ref";
        case NodeKind::kWord: return "word";
        case NodeKind::kInteger: return "int";
        case NodeKind::kReal: return "real";
        case NodeKind::kString: return "string";
        case NodeKind::kText: return "text";
        case NodeKind::kComma: return "comma";
        case NodeKind::kAt: return "at";
        case NodeKind::kOther: return "other";
    }
    return "?";
}

bool isGroup(NodeKind kind) {
    return kind == NodeKind::kObject || kind == NodeKind::kList || kind == NodeKind::kValue ||
           kind == NodeKind::kTuple;
}

std::string at(std::size_t offset, const std::string& what) {
    return what + " at byte " + std::to_string(offset);
}

}  // namespace

std::string treeFault(const SyntaxTree& tree) {
    const auto& nodes = tree.nodes();
    const std::string_view text = tree.text();
    // The root's `after` must be the node count: that keeps the closing loop below from popping
    // it, so the stack is not empty while nodes remain.
    if (nodes.empty() || nodes[0].kind != NodeKind::kFile || nodes[0].begin != 0 ||
        nodes[0].end != text.size() || nodes[0].after != nodes.size()) {
        return "the root is not the whole text";
    }
    // Walks the nodes in order, with the open ones on a stack; `pos` is where
    // the bytes accounted for end.
    std::vector<NodeId> open{0};
    std::size_t pos = 0;
    // Moves `pos` up to `to` if only trivia lies between. In `(object X)` the word ends at 7 and
    // `X` begins at 8, so byte 7 is checked; the closing bracket at 9 then leaves an empty gap.
    const auto gap = [&](std::size_t to) -> std::string {
        if (to < pos) return at(to, "spans overlap");
        if (!isTrivia(text.substr(pos, to - pos)))
            return at(pos, "a gap holds more than blanks and comments");
        pos = to;
        return {};
    };
    // A group owns its closing bracket, so blanks before it are passed over. A property or
    // reference has none and must end exactly where its last child did; blanks after it belong to
    // the node around it.
    const auto closeTop = [&]() -> std::string {
        const Node& node = nodes[open.back()];
        if (isGroup(node.kind)) {
            if (auto fault = gap(node.end - 1); !fault.empty()) return fault;
            if (text[node.end - 1] != ')') return at(node.end - 1, "a group does not end with )");
            pos = node.end;
        } else if (node.end != pos) {
            return at(node.end, "a node does not end with its last child");
        }
        open.pop_back();
        return {};
    };
    for (NodeId id = 1; id < nodes.size(); ++id) {
        while (nodes[open.back()].after <= id) {
            if (auto fault = closeTop(); !fault.empty()) return fault;
        }
        const Node& node = nodes[id];
        if (node.after <= id || node.after > nodes[open.back()].after || node.end < node.begin) {
            return at(node.begin, "a node's extent is out of order");
        }
        if (auto fault = gap(node.begin); !fault.empty()) return fault;
        if (isGroup(node.kind)) {
            if (text[node.begin] != '(') return at(node.begin, "a group does not begin with (");
            pos = node.begin + 1;
        } else if (node.kind == NodeKind::kProperty || node.kind == NodeKind::kReference) {
            if (node.after == id + 1)
                return at(node.begin, "a property or reference has no children");
        } else {
            if (node.after != id + 1) return at(node.begin, "an atom has children");
            if (node.end == node.begin) return at(node.begin, "an atom is empty");
            pos = node.end;
        }
        // A group is opened even when it is empty, as in `()`, so that its closing bracket is
        // still checked.
        if (isGroup(node.kind) || node.after > id + 1) open.push_back(id);
    }
    // The root stays open, since closing it would demand that it end with its last child, while
    // blanks and comments may follow that; the last gap covers them.
    while (open.size() > 1) {
        if (auto fault = closeTop(); !fault.empty()) return fault;
    }
    if (auto fault = gap(text.size()); !fault.empty()) return fault;
    if (tree.write() != text) return "the text written back differs";
    return {};
}

std::string describe(const SyntaxTree& tree, NodeId id) {
    const Node& node = tree.node(id);
    std::string out = kindName(node.kind);
    // Relies on the order of NodeKind: atoms stand from kWord on. A kind with children placed
    // after it would print as raw bytes.
    if (node.kind >= NodeKind::kWord) return out + ":" + std::string(tree.bytes(id));
    out += '{';
    for (NodeId child = tree.firstChild(id); child != kNoNode;
         child = tree.nextSibling(id, child)) {
        if (out.back() != '{') out += ' ';
        out += describe(tree, child);
    }
    return out + '}';
}

}  // namespace kelvane::syntax
