// The lossless reading of small texts: each construct's node and span, the
// text written back byte for byte, identity and property look-up, and the
// place where a text that does not read stops.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "syntax/syntax_tree.h"
#include "syntax/syntax_tree_support.h"

namespace kelvane::syntax {
namespace {

using namespace std::string_literals;

// Gives the tree of `text`. A text that does not read is recorded as a failure without ending the
// test, and the caller gets the tree of an empty text to go on with. ADD_FAILURE is used because
// gtest's fatal FAIL returns from the function without a value, which does not compile here.
SyntaxTree readTree(const std::string& text) {
    auto result = SyntaxTree::read(text);
    if (auto* error = std::get_if<SyntaxError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        // Needs the empty text to read; if it did not, std::get would throw.
        return std::get<SyntaxTree>(SyntaxTree::read(""));
    }
    return std::get<SyntaxTree>(std::move(result));
}

// One case: `tree` is what describe() must print for `text`. Both are std::string so that a NUL
// byte can stand inside them, which also takes the `s` suffix on the literal; without it the text
// would end at the NUL.
struct Shape {
    const char* name;
    std::string text;
    std::string tree;
};

// The cases fix how words group inside an object. After the kind, a word opens a property and
// takes the next item as its value, unless that item is itself a key: in `InterObjView width 3`
// the first key stays without a value and `width` gets 3. TRUE and false are values. Words right
// inside a list or value group make no properties. Tokens need no blank between them, so `s 12xyz`
// gives `s` the number 12 and opens a new key `xyz`.
TEST(SyntaxTree, ReadsEachConstructWithItsSpans) {
    const Shape cases[] = {
        {"empty", "", "file{}"},
        {"object with names, number and properties",
         "(object ClassView \"Class\" \"L\" @12\n  quid \"3A\"\n  width 300)",
         "file{object{word:object word:ClassView string:\"Class\" string:\"L\" ref{at:@ int:12} "
         "property{word:quid string:\"3A\"} property{word:width int:300}}}"},
        {"a number apart from its at sign", "(object NoteView @ # tag\n 7)",
         "file{object{word:object word:NoteView ref{at:@ int:7}}}"},
        {"key with a reference", "(object InheritView \"\" client @3 supplier @4)",
         "file{object{word:object word:InheritView string:\"\" property{word:client ref{at:@ "
         "int:3}} "
         "property{word:supplier ref{at:@ int:4}}}}"},
        {"key with no value before another key",
         "(object InterObjView \"a\" @1 InterObjView width 3)",
         "file{object{word:object word:InterObjView string:\"a\" ref{at:@ int:1} "
         "property{word:InterObjView} "
         "property{word:width int:3}}}"},
        {"booleans are values, not keys", "(object Font bold TRUE italics false)",
         "file{object{word:object word:Font property{word:bold word:TRUE} property{word:italics "
         "word:false}}}"},
        {"key with no value at the end", "(object Font bold)",
         "file{object{word:object word:Font property{word:bold}}}"},
        {"list of objects",
         "(list Operations\n (object Operation \"a\")\n (object Operation \"b\"))",
         "file{list{word:list word:Operations object{word:object word:Operation string:\"a\"} "
         "object{word:object word:Operation string:\"b\"}}}"},
        {"values and tuples", "(object X k (value Cardinality \"1\") p (12, -3) a (\"s\" 4))",
         "file{object{word:object word:X property{word:k value{word:value word:Cardinality "
         "string:\"1\"}} "
         "property{word:p tuple{int:12 comma:, int:-3}} property{word:a tuple{string:\"s\" "
         "int:4}}}}"},
        {"reals and a number run into a word", "(object X r 1.0-2 s 12xyz)",
         "file{object{word:object word:X property{word:r real:1.0-2} property{word:s int:12} "
         "property{word:xyz}}}"},
        {"a key that is no word", "(object X $ \"v\")",
         "file{object{word:object word:X property{other:$ string:\"v\"}}}"},
        {"escapes stay in the string", R"((object X d "a \"q\" \\" e "\n"))",
         R"(file{object{word:object word:X property{word:d string:"a \"q\" \\"} property{word:e string:"\n"}}})"},
        {"text lines up to the last line end", "(object X documentation\n|one\n|two\n)",
         "file{object{word:object word:X property{word:documentation text:|one\n|two}}}"},
        {"text lines with CR LF", "(object X d\r\n|one\r\n|two\r\n)\r\n",
         "file{object{word:object word:X property{word:d text:|one\r\n|two}}}"},
        {"a bar after the first column begins another text", "(object X d |one\n |two\n)",
         "file{object{word:object word:X property{word:d text:|one} text:|two}}"},
        {"comments and a missing final line end", "# head\n(object X # inside\n a 1)\n# tail",
         "file{object{word:object word:X property{word:a int:1}}}"},
        {"NUL bytes in a string and as a key of their own", "(object X a \"n\0l\" \0)"s,
         "file{object{word:object word:X property{word:a string:\"n\0l\"} property{other:\0}}}"s},
        {"stray items stay in their object", "(object X 3 a 1 ,)",
         "file{object{word:object word:X int:3 property{word:a int:1} comma:,}}"},
        {"empty groups", "(object X k () l (list))",
         "file{object{word:object word:X property{word:k tuple{}} property{word:l "
         "list{word:list}}}}"},
        {"an object with no kind", "(object \"n\")", "file{object{word:object string:\"n\"}}"},
        {"several objects at the top",
         "(object Tarvo version 40)\n\n(object Design \"Logical View\")\n",
         "file{object{word:object word:Tarvo property{word:version int:40}} "
         "object{word:object word:Design string:\"Logical View\"}}"},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        const SyntaxTree tree = readTree(shape.text);
        EXPECT_EQ(describe(tree, tree.root()), shape.tree);
        // The printed form shows no blanks, comments or byte offsets, so wrong spans could pass
        // the comparison above; this catches them.
        EXPECT_EQ(treeFault(tree), "");
        // treeFault() compares the written text with the tree's own copy. Comparing with the input
        // as well shows a byte lost or changed when the text was taken in.
        EXPECT_EQ(tree.write(), shape.text);
    }
}

TEST(SyntaxTree, GroupAndPropertySpansCoverTheirBytes) {
    const std::string text =
        "(object Class \"Loan\"\r\n    quid \"4\" # why\r\n    operations (list Operations))\r\n";
    const SyntaxTree tree = readTree(text);
    const NodeId object = tree.firstChild(tree.root());
    // The object ends at its closing bracket, so the final CR LF, two bytes, is left to the file
    // node.
    EXPECT_EQ(tree.bytes(object), text.substr(0, text.size() - 2));
    const NodeId quid = tree.property(object, "quid");
    ASSERT_NE(quid, kNoNode);
    // The property ends with its value: the blank, the comment and the line end after it are not
    // part of its span.
    EXPECT_EQ(tree.bytes(quid), "quid \"4\"");
    const NodeId operations = tree.property(object, "operations");
    ASSERT_NE(operations, kNoNode);
    EXPECT_EQ(tree.bytes(operations), "operations (list Operations)");
    EXPECT_EQ(tree.bytes(tree.value(operations)), "(list Operations)");
}

TEST(SyntaxTree, FindsAnObjectsIdentityAndItsProperties) {
    const SyntaxTree tree = readTree(
        "(object ModView \"Mod\" \"Body\" \"x\\\"y\" @5 quid \"Q1\" label \"a\" label \"b\" "
        "hidden)");
    const NodeId object = tree.firstChild(tree.root());
    // Only the strings that follow the kind directly are names. The object holds six strings, but
    // those after `quid` and `label` are property values, so three names are expected.
    const ObjectIdentity identity = tree.identity(object);
    EXPECT_EQ(tree.bytes(identity.kind), "ModView");
    ASSERT_EQ(identity.names.size(), 3u);
    EXPECT_EQ(tree.content(identity.names[0]), "Mod");
    // content() drops the quotes and resolves the escape, while bytes() gives the span as it
    // stands in the file.
    EXPECT_EQ(tree.content(identity.names[2]), "x\"y");
    ASSERT_NE(identity.tag, kNoNode);
    EXPECT_EQ(tree.bytes(identity.tag), "@5");
    // `label` occurs twice, and the look-up gives the first.
    EXPECT_EQ(tree.content(tree.value(tree.property(object, "label"))), "a");
    // `hidden` is the last word of the object with nothing after it, so there is no value node.
    // The next check is for a key that does not occur, where the property look-up itself gives
    // kNoNode.
    EXPECT_EQ(tree.value(tree.property(object, "hidden")), kNoNode);
    EXPECT_EQ(tree.property(object, "documentation"), kNoNode);
    // Only properties are found: a name is no key.
    EXPECT_EQ(tree.property(object, "\"Mod\""), kNoNode);

    // `PDL` is a key and the empty string its value, so the object has a kind but no name. Node 1
    // is the object, the first node after the file. The tree is a temporary, gone after this
    // statement, so the checks below read only the count and the tag's id.
    const ObjectIdentity none = readTree("(object Semantic_Info PDL \"\")").identity(1);
    EXPECT_EQ(none.names.size(), 0u);
    EXPECT_EQ(none.tag, kNoNode);
}

// Strings and texts differ here. In a string `\"` and `\\` are resolved but `\n` stays as two
// characters, CR LF becomes a line feed and a lone CR is kept. In a text the bar of each line goes
// and a CR is dropped even in mid-line, so `|a`, CR, `b` gives `ab`. In both, a NUL ends the
// content, later lines included.
TEST(SyntaxTree, ContentIsWhatTheModelReaderSees) {
    const struct {
        std::string atom;
        std::string content;
    } cases[] = {
        {R"("plain")", "plain"},
        {R"("a\"b\\c\n")", "a\"b\\c\\n"},
        {"\"two\r\nlines\"", "two\nlines"},
        {"\"lone\rreturn\"", "lone\rreturn"},
        {"\"cut\0here\""s, "cut"},
        {"|one\r\n|two", "one\ntwo"},
        {"|a\rb", "ab"},
        {"|", ""},
        {"|x\0y\n|z"s, "x"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.atom);
        // The line feed before the bracket matters: a text runs to the end of its line and would
        // otherwise take in the `)`, leaving the object open.
        const SyntaxTree tree = readTree("(object X k " + item.atom + "\n)");
        const NodeId property = tree.property(tree.firstChild(tree.root()), "k");
        ASSERT_NE(property, kNoNode);
        EXPECT_EQ(tree.content(tree.value(property)), item.content);
    }
}

// Lines and columns count from 1. Input that ends inside an object is placed just past its last
// byte: ` a 1` has four, so column 5. A string that never closes is placed at its opening quote
// instead. With kMaxDepth brackets the error is on the last one, so that depth is already refused.
TEST(SyntaxTree, ATextThatDoesNotReadStopsWithItsPlace) {
    const struct {
        std::string text;
        std::int64_t line;
        std::int64_t column;
    } cases[] = {
        {"(object X\n a 1", 2, 5},
        {"(object X)\n  )", 2, 3},
        {"(object X\r\n d \"never ends)\n", 2, 4},
        {std::string(SyntaxTree::kMaxDepth, '('), 1,
         static_cast<std::int64_t>(SyntaxTree::kMaxDepth)},
    };
    for (const auto& item : cases) {
        // Cut to 40 characters so that a failure in the nesting case does not print its whole run
        // of brackets.
        SCOPED_TRACE(item.text.substr(0, 40));
        auto result = SyntaxTree::read(item.text);
        // Fatal, because std::get below would throw if the text had read after all.
        ASSERT_TRUE(std::holds_alternative<SyntaxError>(result));
        const auto& error = std::get<SyntaxError>(result);
        EXPECT_EQ(error.line, item.line) << error.message;
        EXPECT_EQ(error.column, item.column) << error.message;
    }
}

}  // namespace
}  // namespace kelvane::syntax
