/*
 * Steps the model reader's lexer and the lossless scanner through one text together, one token
 * from each at a time, and stops at the first place they part. Token codes are compared after the
 * scanner's kinds are mapped to the reader's codes. For a string or text, the atom at that byte is
 * then looked up in a tree of the same text and its content compared with the lexer's value.
 */
#include "syntax/scanner_agreement_support.h"

#include <sstream>
#include <string_view>
#include <variant>

#include "reader/keywords.h"
#include "reader/tarvo_lexer.h"
#include "syntax/syntax_scanner.h"
#include "syntax/syntax_tree.h"

namespace kelvane::syntax {
namespace {

// The reader's token code for a token of the lossless scanner.
int readerCode(const Token& token, std::string_view text) {
    // The lossless scanner has one kind for words where the reader's code depends on the word, so
    // that case alone needs the token's bytes. Kinds not listed count as kOther.
    switch (token.kind) {
        case TokenKind::kOpen: return kOpen;
        case TokenKind::kClose: return kClose;
        case TokenKind::kComma: return kComma;
        case TokenKind::kAt: return kAt;
        case TokenKind::kInteger: return kInteger;
        case TokenKind::kReal: return kReal;
        case TokenKind::kString: return kString;
        case TokenKind::kText: return kText;
        case TokenKind::kWord:
            return keywordCode(text.substr(token.begin, token.end - token.begin));
        default: return kOther;
    }
}

}  // namespace

std::string scannerDisagreement(const std::string& text) {
    // Contents come from a tree, as the merge takes them; a text with no
    // tree is compared on its tokens alone.
    auto result = SyntaxTree::read(text);
    const auto* tree = std::get_if<SyntaxTree>(&result);
    std::istringstream in(text, std::ios::binary);
    TarvoLexer lexer(in);
    SyntaxScanner scanner(text);
    NodeId atom = 0;
    for (int count = 0;; ++count) {
        const int code = lexer.nextToken();
        if (code == kEndOfInput) return {};
        const Token token = scanner.next();
        const std::string place =
            "token " + std::to_string(count) + " at byte " + std::to_string(token.begin);
        if (readerCode(token, text) != code) {
            return place + ": code " + std::to_string(readerCode(token, text)) + ", the reader's " +
                   std::to_string(code);
        }
        if (tree == nullptr || (code != kString && code != kText)) continue;
        // The kind is tested too because an enclosing node can begin at the same byte as its first
        // child, as the file node does at byte 0. Tokens and nodes both come in file order, so
        // `atom` never has to go back and the nodes are passed over once for the whole text.
        const auto isThisAtom = [&](const Node& node) {
            return node.begin == token.begin &&
                   (node.kind == NodeKind::kString || node.kind == NodeKind::kText);
        };
        while (atom < tree->nodes().size() && !isThisAtom(tree->node(atom))) ++atom;
        if (atom == tree->nodes().size()) return place + ": no atom in the tree";
        const std::string content = tree->content(atom);
        if (content != lexer.tokenValue().text.view()) {
            return place + ": content \"" + content + "\", the reader's \"" +
                   lexer.tokenValue().text.str() + "\"";
        }
    }
}

}  // namespace kelvane::syntax
