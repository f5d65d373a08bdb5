// kelvane-diff as git's diff driver for *.tarvo, in a real repository of its
// own: a change, a rename with a change and a deletion through git diff, git
// log -p and git show, paths that look like options, and an unmerged path in
// a conflicting merge, as text and as JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_support.h"

namespace kelvane::cli {
namespace {

// A repository in a sandbox, with the driver set up as the README says; git
// reads no configuration of the machine or the user.
class Repository : public Sandbox {
public:
    // `options` go before --git in the configured command.
    explicit Repository(const std::string& options = "") {
        git({"init", "-q", "-b", "main"});
        git({"config", "user.name", "Test"});
        git({"config", "user.email", "test@example.com"});
        git({"config", "diff.kelvane.command",
             std::string(KELVANE_DIFF_BINARY) + " " + options + "--git"});
        write(".gitattributes", "*.tarvo diff=kelvane\n");
    }

    RunResult git(const std::vector<std::string>& args) const {
        const std::string setup =
            "export HOME=\"$PWD\" GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat LC_ALL=C";
        return runProgram("git", args, setup);
    }
    void commit(const std::string& message) const {
        ASSERT_EQ(git({"add", "-A"}).status, 0);
        const RunResult done = git({"commit", "-q", "-m", message});
        ASSERT_EQ(done.status, 0) << done.err;
    }
};

const std::string kChange =
    "Category \"<Root>\" (Public) Modified\n"
    "   Class \"Invoice\" (Public) Deleted\n"
    "   Class \"Order\" (Public) Modified\n"
    "      Attribute <Documentation> changed\n"
    "      Operation \"cancel\" Added\n";

// The order model's new state with one more operation.
std::string withShip() {
    std::string model = testData("cli/order_input.tarvo");
    const std::string cancel = "(object Operation \"cancel\")";
    model.insert(model.find(cancel) + cancel.size(), "\n\t\t    (object Operation \"ship\")");
    return model;
}

// The hashes of "index 1234567..89abcde" and the figure of "similarity index
// 81%" are git's to choose.
std::string normalised(std::string text) {
    for (std::size_t at = 0; (at = text.find("\nindex ", at)) != std::string::npos; ++at)
        text.replace(at + 7, 16, "HASH..HASH");
    const std::string similarity = "\nsimilarity index ";
    for (std::size_t at = 0; (at = text.find(similarity, at)) != std::string::npos; ++at)
        text.replace(at + similarity.size(), text.find('%', at) - at - similarity.size(), "N");
    return text;
}

TEST(DiffGitCli, ReportsOfChangeRenameAndDeletion) {
    Repository repo;
    repo.write("model.tarvo", testData("cli/order_reference.tarvo"));
    repo.commit("first");
    repo.write("model.tarvo", testData("cli/order_input.tarvo"));

    const RunResult worktree = repo.git({"diff"});
    EXPECT_EQ(worktree.status, 0) << worktree.err;
    EXPECT_EQ(normalised(worktree.out),
              "diff --kelvane a/model.tarvo b/model.tarvo\nindex HASH..HASH 100644\n" + kChange);
    repo.commit("change");

    std::filesystem::remove(repo.dir() / "model.tarvo");
    repo.write("orders.tarvo", withShip());
    repo.commit("rename");
    std::filesystem::remove(repo.dir() / "orders.tarvo");
    repo.commit("delete");

    const std::string rename =
        "diff --kelvane a/model.tarvo b/orders.tarvo\n"
        "similarity index N%\n"
        "rename from model.tarvo\n"
        "rename to orders.tarvo\n"
        "index HASH..HASH 100644\n"
        "Category \"<Root>\" (Public) Modified\n"
        "   Class \"Order\" (Public) Modified\n"
        "      Operation \"ship\" Added\n";
    const RunResult shown = repo.git({"show", "--ext-diff", "--format=", "HEAD~1"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(normalised(shown.out), rename);

    const RunResult log = repo.git({"log", "-p", "--ext-diff", "--format=== %s", "--", "*.tarvo"});
    EXPECT_EQ(log.status, 0) << log.err;
    EXPECT_EQ(normalised(log.out),
              "== delete\n\n"
              "diff --kelvane a/orders.tarvo b/orders.tarvo\n"
              "deleted file mode 100644\n"
              "index HASH..HASH\n"
              "Category \"<Root>\" (Public) Modified\n"
              "   Class \"Order\" (Public) Deleted\n"
              "== rename\n\n" +
                  rename +
                  "== change\n\n"
                  "diff --kelvane a/model.tarvo b/model.tarvo\nindex HASH..HASH 100644\n" +
                  kChange +
                  "== first\n\n"
                  "diff --kelvane a/model.tarvo b/model.tarvo\n"
                  "new file mode 100644\n"
                  "index HASH..HASH\n"
                  "Category \"<Root>\" (Public) Modified\n"
                  "   Class \"Invoice\" (Public) Added\n"
                  "   Class \"Order\" (Public) Added\n");
}

// git passes the path as it is, after the options of the configured command.
TEST(DiffGitCli, APathThatLooksLikeAnOptionIsAPath) {
    Repository repo;
    const std::string names[] = {"--units.tarvo", "-x.tarvo", "z.tarvo"};
    for (const std::string& name : names) repo.write(name, testData("cli/order_reference.tarvo"));
    repo.commit("first");
    for (const std::string& name : names) repo.write(name, testData("cli/order_input.tarvo"));

    const RunResult worktree = repo.git({"diff"});
    EXPECT_EQ(worktree.status, 0) << worktree.err;
    std::string expected;
    for (const std::string& name : names)
        expected +=
            "diff --kelvane a/" + name + " b/" + name + "\nindex HASH..HASH 100644\n" + kChange;
    EXPECT_EQ(normalised(worktree.out), expected);
}

// A merge of main and side that conflicts in model.tarvo, with other.tarvo
// changed on main only.
void mergeWithConflict(const Repository& repo) {
    repo.write("model.tarvo", testData("cli/order_reference.tarvo"));
    repo.write("other.tarvo", testData("cli/order_reference.tarvo"));
    repo.commit("first");
    ASSERT_EQ(repo.git({"checkout", "-q", "-b", "side"}).status, 0);
    repo.write("model.tarvo", testData("cli/order_input.tarvo"));
    repo.commit("side");
    ASSERT_EQ(repo.git({"checkout", "-q", "main"}).status, 0);
    repo.write("model.tarvo", withShip());
    repo.write("other.tarvo", testData("cli/order_input.tarvo"));
    repo.commit("main");
    ASSERT_NE(repo.git({"merge", "-q", "side"}).status, 0);
}

TEST(DiffGitCli, AnUnmergedPathDoesNotStopGit) {
    Repository repo;
    mergeWithConflict(repo);

    // The unmerged path, then the next path.
    const RunResult staged = repo.git({"diff", "--cached", "HEAD~1"});
    EXPECT_EQ(staged.status, 0) << staged.err;
    EXPECT_EQ(staged.out.rfind(
                  "diff --kelvane a/model.tarvo b/model.tarvo\n* Unmerged path model.tarvo\n", 0),
              0u)
        << staged.out;
    EXPECT_NE(normalised(staged.out)
                  .find("diff --kelvane a/other.tarvo b/other.tarvo\nindex HASH..HASH 100644\n" +
                        kChange),
              std::string::npos)
        << staged.out;

    // The file with conflict markers fails to read: its messages stand in
    // for the report, and git goes on.
    const RunResult worktree = repo.git({"diff", "HEAD"});
    EXPECT_EQ(worktree.status, 0) << worktree.err;
    EXPECT_NE(worktree.out.find("b/model.tarvo: Parser cannot continue: Syntax error"),
              std::string::npos)
        << worktree.out;
    EXPECT_NE(worktree.out.find("kelvane-diff: cannot read model 'b/model.tarvo'\n"),
              std::string::npos);
}

// With JSON, each path is one document under the schema, one a line: a path
// with nothing to compare too.
TEST(DiffGitCli, EveryPathIsAJsonDocument) {
    Repository repo("--format=json ");
    mergeWithConflict(repo);
    const std::string checker = std::string(KELVANE_CLI_SCRIPTS) + "/check_diff_json.py";
    const std::string schema = std::string(KELVANE_DOCS) + "/kelvane-diff.schema.json";
    struct Case {
        const char* title;
        std::vector<std::string> args;
        // The start of each document, in order.
        std::vector<std::string> documents;
    };
    const Case cases[] = {
        {"unmerged, then a change",
         {"diff", "--cached", "HEAD~1"},
         {R"({"format":"kelvane-diff/1","old":{"path":"a/model.tarvo"},"new":{"path":"b/model.tarvo"},"unmerged":true})",
          R"({"format":"kelvane-diff/1","old":{"path":"a/other.tarvo","unreadUnits":0},"new":{"path":"b/other.tarvo","unreadUnits":0},"identical":false,"differences":[)"}},
        {"conflict markers",
         {"diff", "HEAD", "--", "model.tarvo"},
         {R"({"format":"kelvane-diff/1","old":{"path":"a/model.tarvo"},"new":{"path":"b/model.tarvo"},)"
          R"("error":"cannot read model 'b/model.tarvo'","messages":["b/model.tarvo: Parser cannot continue: Syntax error near line #)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const RunResult run = repo.git(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
             at = end + 1)
            lines.push_back(run.out.substr(at, end - at));
        ASSERT_EQ(lines.size(), c.documents.size()) << run.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(c.documents[i], 0), 0u) << lines[i];
            repo.write("document.json", lines[i]);
            const RunResult checked =
                repo.runProgram("/usr/bin/python3", {checker, schema, "document.json"});
            if (checked.status == 77) GTEST_SKIP() << "python3-jsonschema is not installed";
            EXPECT_EQ(checked.status, 0) << checked.err;
        }
    }
}

}  // namespace
}  // namespace kelvane::cli
