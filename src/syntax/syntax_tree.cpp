/*
 * Parses a text in one pass into a flat array of nodes that hold byte offsets, then answers
 * lookups and writes the text back from that array. read() moves the text into the tree and runs a
 * Builder over it, which pulls tokens from the scanner and keeps a stack of the nodes still open.
 * A node enters the array when its first token is seen and has its end and `after` once it closes,
 * so array order is file order. The lookups step over whole subtrees through `after`, and write()
 * walks the same array front to back.
 */
#include "syntax/syntax_tree.h"

#include <algorithm>
#include <utility>

#include "syntax/syntax_scanner.h"

namespace kelvane::syntax {
namespace {

// The kinds whose span starts and ends with a bracket, which write() puts out itself; a property
// or reference has no bytes of its own beside its children and gaps.
bool isGroup(NodeKind kind) {
    return kind == NodeKind::kObject || kind == NodeKind::kList || kind == NodeKind::kValue ||
           kind == NodeKind::kTuple;
}

// Rests on the order of NodeKind: the atoms are its last values, so a kind with children must
// stand before kWord.
bool isAtom(NodeKind kind) { return kind >= NodeKind::kWord; }

NodeKind atomKind(TokenKind kind) {
    switch (kind) {
        case TokenKind::kWord: return NodeKind::kWord;
        case TokenKind::kInteger: return NodeKind::kInteger;
        case TokenKind::kReal: return NodeKind::kReal;
        case TokenKind::kString: return NodeKind::kString;
        case TokenKind::kText: return NodeKind::kText;
        case TokenKind::kComma: return NodeKind::kComma;
        case TokenKind::kAt: return NodeKind::kAt;
        default: return NodeKind::kOther;
    }
}

SyntaxError errorAt(std::string_view text, std::size_t offset, std::string message) {
    SyntaxError error;
    error.message = std::move(message);
    error.offset = offset;
    const std::string_view before = text.substr(0, offset);
    error.line = 1 + static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    error.column = static_cast<std::int64_t>(
                       offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) +
                   1;
    return error;
}

// Builds the nodes in file order from the tokens, keeping open the groups,
// properties and references whose end is still to come.
class Builder {
public:
    Builder(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

    // Empty when the text read.
    std::string run(std::size_t& failedAt);

private:
    // Where an open node stands: a group deciding its kind from its first
    // word, an object past its kind and header, a property with its value.
    enum class Phase : std::uint8_t { kDecide, kKind, kHeader, kBody, kAwaitingValue, kInValue };
    struct Frame {
        NodeId node;
        Phase phase;
    };

    // Needs a non-empty stack; the file's frame stays at the bottom until run() returns.
    NodeKind topKind() const { return nodes_[stack_.back().node].kind; }
    // The node's id is its index in the array. Its end and `after` stay 0 until close() fills them
    // in.
    void open(NodeKind kind, std::size_t begin, Phase phase) {
        stack_.push_back(Frame{static_cast<NodeId>(nodes_.size()), phase});
        nodes_.push_back(Node{static_cast<std::uint32_t>(begin), 0, 0, kind});
    }
    // Whatever was appended since open() is a descendant, so the array's present size is the first
    // id past the subtree.
    void close(std::size_t end) {
        const NodeId id = stack_.back().node;
        stack_.pop_back();
        nodes_[id].end = static_cast<std::uint32_t>(end);
        nodes_[id].after = static_cast<NodeId>(nodes_.size());
    }
    void leaf(NodeKind kind, const Token& token) {
        const auto after = static_cast<NodeId>(nodes_.size() + 1);
        nodes_.push_back(Node{static_cast<std::uint32_t>(token.begin),
                              static_cast<std::uint32_t>(token.end), after, kind});
    }
    // An item has ended at `end`: a property whose value it was ends too.
    void finished(std::size_t end) {
        // One level is enough: a property is opened directly in an object, so closing it cannot
        // complete another property.
        if (topKind() == NodeKind::kProperty && stack_.back().phase == Phase::kInValue) close(end);
    }
    // Places a token that begins an item of the node on top.
    bool item(const Token& token);
    bool isBoolean(const Token& token) const {
        const std::string_view word = text_.substr(token.begin, token.end - token.begin);
        return word == "TRUE" || word == "true" || word == "FALSE" || word == "false";
    }
    std::string_view word(const Token& token) const {
        return text_.substr(token.begin, token.end - token.begin);
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    std::vector<Frame> stack_;
};

bool Builder::item(const Token& token) {
    switch (token.kind) {
        case TokenKind::kOpen:
            // The depth counts the file and open properties too. Only brackets are checked, as a
            // property or reference adds no further level without one.
            if (stack_.size() >= SyntaxTree::kMaxDepth) return false;
            open(NodeKind::kTuple, token.begin, Phase::kDecide);
            return true;
        case TokenKind::kAt:
            open(NodeKind::kReference, token.begin, Phase::kBody);
            leaf(NodeKind::kAt, token);
            return true;
        default:
            leaf(atomKind(token.kind), token);
            finished(token.end);
            return true;
    }
}

std::string Builder::run(std::size_t& failedAt) {
    SyntaxScanner scanner(text_);
    open(NodeKind::kFile, 0, Phase::kBody);
    for (;;) {
        const Token token = scanner.next();
        // Set before any return, so that a failure points at the token that caused it; for an
        // unterminated string that is its opening quote.
        failedAt = token.begin;
        if (token.kind == TokenKind::kUnterminatedString) return "a string does not end";
        // A reference takes the number that follows it, if one does.
        if (topKind() == NodeKind::kReference) {
            const std::size_t atEnd = nodes_[stack_.back().node].begin + 1;
            if (token.kind == TokenKind::kInteger) {
                leaf(NodeKind::kInteger, token);
                close(token.end);
                finished(token.end);
                continue;
            }
            // Without a number the reference is the @ alone. The token at hand is not used up and
            // goes on to the checks below, after a property waiting for this value has been
            // closed.
            close(atEnd);
            finished(atEnd);
        }
        // A key followed by another key, or by the object's end, has no value.
        if (topKind() == NodeKind::kProperty) {
            // A property on top has no value yet: once a value starts, its node lies above the
            // property or finished() has closed it. In "a b 5" the word b closes a and then opens
            // a property of its own, while in "a TRUE" the word is the value.
            const NodeId property = stack_.back().node;
            const bool noValue = token.kind == TokenKind::kClose || token.kind == TokenKind::kEnd ||
                                 (token.kind == TokenKind::kWord && !isBoolean(token));
            if (noValue) {
                close(nodes_[property + 1].end);
            } else {
                // Must come before item(), since an atom ends at once there and finished() closes
                // the property only in this phase.
                stack_.back().phase = Phase::kInValue;
                if (!item(token)) return "the text is nested too deeply";
                continue;
            }
        }
        if (token.kind == TokenKind::kEnd) {
            if (stack_.size() > 1) {
                failedAt = text_.size();
                return "the text ends inside a bracket";
            }
            close(text_.size());
            return {};
        }
        if (token.kind == TokenKind::kClose) {
            if (stack_.size() == 1) return "a closing bracket has no opening one";
            close(token.end);
            finished(token.end);
            continue;
        }
        // Both references go stale when open() or leaf() grows the vectors, so phase and kind are
        // set before a node is added, and the branch then leaves the iteration.
        Frame& top = stack_.back();
        Node& group = nodes_[top.node];
        // A group starts as a tuple and its first token settles the kind; "()" closes before this
        // point and stays a tuple. The keyword becomes the first child, which identity() relies
        // on.
        if (top.phase == Phase::kDecide) {
            top.phase = Phase::kBody;
            if (token.kind == TokenKind::kWord) {
                const std::string_view first = word(token);
                if (first == "object") {
                    group.kind = NodeKind::kObject;
                    top.phase = Phase::kKind;
                } else if (first == "list") {
                    group.kind = NodeKind::kList;
                } else if (first == "value") {
                    group.kind = NodeKind::kValue;
                }
            }
            if (group.kind != NodeKind::kTuple) {
                leaf(NodeKind::kWord, token);
                continue;
            }
        }
        if (group.kind == NodeKind::kObject) {
            // In (object K "a" @3 size 2) K is the kind, "a" a name, @3 ends the header and size
            // opens a property. If no word follows the keyword, the same token is tried as a name.
            if (top.phase == Phase::kKind) {
                top.phase = Phase::kHeader;
                if (token.kind == TokenKind::kWord) {
                    leaf(NodeKind::kWord, token);
                    continue;
                }
            }
            if (top.phase == Phase::kHeader) {
                if (token.kind == TokenKind::kString) {
                    leaf(NodeKind::kString, token);
                    continue;
                }
                // The first token that is no string ends the header for good; a later string is a
                // plain item or a property's value.
                top.phase = Phase::kBody;
                if (token.kind == TokenKind::kAt) {
                    item(token);
                    continue;
                }
            }
            if (token.kind == TokenKind::kWord || token.kind == TokenKind::kOther) {
                open(NodeKind::kProperty, token.begin, Phase::kAwaitingValue);
                leaf(atomKind(token.kind), token);
                continue;
            }
        }
        if (!item(token)) return "the text is nested too deeply";
    }
}

}  // namespace

std::variant<SyntaxTree, SyntaxError> SyntaxTree::read(std::string text) {
    SyntaxTree tree;
    if (text.size() > kMaxSize) return errorAt({}, 0, "the text is too long");
    // Comes before the Builder, which keeps a view of the tree's own text. The nodes hold offsets
    // and no pointers, so the tree can be moved out afterwards.
    tree.text_ = std::move(text);
    std::size_t failedAt = 0;
    Builder builder(tree.text_, tree.nodes_);
    std::string failure = builder.run(failedAt);
    if (!failure.empty()) return errorAt(tree.text_, failedAt, std::move(failure));
    return tree;
}

NodeId SyntaxTree::firstChild(NodeId id) const {
    // A first child directly follows its parent in the array; a node without children has `after`
    // equal to id + 1.
    return nodes_[id].after > id + 1 ? id + 1 : kNoNode;
}

NodeId SyntaxTree::nextSibling(NodeId parent, NodeId child) const {
    // The parent's `after` is the bound: without it, the step from a last child would land on a
    // node outside the parent.
    const NodeId next = nodes_[child].after;
    return next < nodes_[parent].after ? next : kNoNode;
}

std::string SyntaxTree::write() const {
    std::string out;
    out.reserve(text_.size());
    std::size_t pos = 0;
    const auto gapTo = [&](std::size_t to) {
        out.append(text_, pos, to - pos);
        pos = to;
    };
    std::vector<NodeId> groups;
    // Copies what lies between the last child and the closing bracket, then the bracket. A group
    // is due once the walk reaches its `after`, innermost first.
    const auto closeGroup = [&] {
        const Node& group = nodes_[groups.back()];
        groups.pop_back();
        gapTo(group.end - 1);
        out += ')';
        pos = group.end;
    };
    // Starts past the file node, which has no bytes of its own. Properties and references only
    // advance the gap; their atoms follow as nodes.
    for (NodeId id = 1; id < nodes_.size(); ++id) {
        while (!groups.empty() && nodes_[groups.back()].after <= id) closeGroup();
        const Node& node = nodes_[id];
        gapTo(node.begin);
        if (isGroup(node.kind)) {
            out += '(';
            pos = node.begin + 1;
            groups.push_back(id);
        } else if (isAtom(node.kind)) {
            out.append(text_, node.begin, node.end - node.begin);
            pos = node.end;
        }
    }
    while (!groups.empty()) closeGroup();
    gapTo(text_.size());
    return out;
}

ObjectIdentity SyntaxTree::identity(NodeId object) const {
    ObjectIdentity identity;
    NodeId child = firstChild(object);
    if (child == kNoNode) return identity;
    // Steps over the keyword `object`. A word that is a direct child after it is the kind, since
    // later words lie inside properties.
    child = nextSibling(object, child);
    if (child != kNoNode && nodes_[child].kind == NodeKind::kWord) {
        identity.kind = child;
        child = nextSibling(object, child);
    }
    for (; child != kNoNode && nodes_[child].kind == NodeKind::kString;
         child = nextSibling(object, child)) {
        identity.names.push_back(child);
    }
    if (child != kNoNode && nodes_[child].kind == NodeKind::kReference) identity.tag = child;
    return identity;
}

NodeId SyntaxTree::property(NodeId object, std::string_view wanted) const {
    // Looks at direct children alone, so a key inside a nested object is not found; of duplicate
    // keys the first in the file wins.
    for (NodeId child = firstChild(object); child != kNoNode; child = nextSibling(object, child)) {
        if (nodes_[child].kind == NodeKind::kProperty && key(child) == wanted) return child;
    }
    return kNoNode;
}

// The key is the node right after the property. With no value both have the same `after`, which
// yields kNoNode.
NodeId SyntaxTree::value(NodeId property) const { return nextSibling(property, property + 1); }

std::string SyntaxTree::content(NodeId atom) const {
    std::string_view raw = bytes(atom);
    std::string out;
    if (nodes_[atom].kind == NodeKind::kString) {
        // The scanner gives kString only to a closed string, so both quotes are there to strip.
        raw = raw.substr(1, raw.size() - 2);
        for (std::size_t at = 0; at < raw.size(); ++at) {
            char c = raw[at];
            // A backslash before any other byte stays: \n remains two characters. A carriage
            // return is dropped only before a line feed.
            if (c == '\\' && at + 1 < raw.size() && (raw[at + 1] == '"' || raw[at + 1] == '\\')) {
                c = raw[++at];
            } else if (c == '\r' && at + 1 < raw.size() && raw[at + 1] == '\n') {
                continue;
            }
            if (c == '\0') break;
            out += c;
        }
    } else if (nodes_[atom].kind == NodeKind::kText) {
        // Carriage returns are no part of a text; a bar begins each line.
        for (std::size_t at = 1; at < raw.size(); ++at) {
            const char c = raw[at];
            if (c == '\r') continue;
            if (c == '\0') break;
            out += c;
            // Skips the bar that opens the next line, which the scanner guarantees after a feed
            // inside a text: "|ab\n|cd" gives "ab\ncd".
            if (c == '\n') ++at;
        }
    } else {
        out = raw;
    }
    return out;
}

}  // namespace kelvane::syntax
