// The shared command line: usage built from the declarations, --version, and one line with exit
// status 2 for every kind of bad command line; then the same seen from the real programs.
#include <cstdlib>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

// Exercises the command-line parser by two routes: in process, handing argument lists to
// CommandLine and checking the status, both streams and the variables its callbacks fill, and from
// outside, running the built programs through the shell. Both routes return a Parsed. An empty
// status there means that parsing went through and the program should carry on, while a number is
// the exit status to end with. The in-process helpers put a program name in front of the
// arguments, because parse expects the layout of argv.
struct Parsed {
    std::optional<int> status;
    std::string out, err;
};

// A program with one of each kind of declaration.
struct Program {
    // The callbacks hold this, so a Program has to stay where it was built: the cli of a copy
    // would still fill the members of the first object.
    Program() {
        cli.requiredOption("--count", "N", "how many",
                           [this](const std::string& v) -> std::optional<std::string> {
                               // A returned string refuses the value and nullopt accepts it. For
                               // "3" the parser prints this text after "prog: " and gives status
                               // 2; count is left alone, since the check comes before the
                               // assignment.
                               if (v != "1" && v != "2") return "--count must be 1 or 2";
                               count = v;
                               return std::nullopt;
                           });
        cli.option("--name", "TEXT", "what to call it",
                   [this](const std::string& v) -> std::optional<std::string> {
                       name = v;
                       return std::nullopt;
                   });
        cli.flag("--quiet", "say nothing", [this] { quiet = true; });
        cli.argument("FILE", "the file to read", [this](const std::string& v) -> std::optional<std::string> {
            file = v;
            return std::nullopt;
        });
    }
    // Takes the list by value so that the program name can go in at index 0 without touching the
    // caller's list; argc then counts it too.
    Parsed parse(std::vector<const char*> args) {
        args.insert(args.begin(), "prog");
        std::ostringstream out, err;
        auto status = cli.parse(static_cast<int>(args.size()), args.data(), out, err);
        return {status, out.str(), err.str()};
    }

    CommandLine cli{"prog", "Does a thing."};
    std::string count, name, file;
    bool quiet = false;
};

TEST(CommandLine, ReadsEachKindOfDeclaration) {
    Program p;
    // Mixes both spellings of a value, "--name=..." and "--count 2", with the file between the
    // options. Only the first '=' separates name from value, so "--name=a=b" yields "a=b".
    const Parsed r = p.parse({"--quiet", "--name=a=b", "in.json", "--count", "2"});
    EXPECT_EQ(r.status, std::nullopt) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(p.count, "2");
    EXPECT_EQ(p.name, "a=b");
    EXPECT_EQ(p.file, "in.json");
    EXPECT_TRUE(p.quiet);
}

TEST(CommandLine, ARepeatedOptionKeepsEveryValueInOrderAndStillRefusesABadOne) {
    CommandLine cli("prog", "Does a thing.");
    std::vector<std::string> tags;
    cli.repeatedOption("--tag", "T", "a tag", [&](const std::string& v) -> std::optional<std::string> {
        if (v.empty()) return "--tag must not be empty";
        tags.push_back(v);
        return std::nullopt;
    });
    const auto parse = [&](std::vector<const char*> args, std::string& err) {
        args.insert(args.begin(), "prog");
        std::ostringstream out, errors;
        auto status = cli.parse(static_cast<int>(args.size()), args.data(), out, errors);
        err = errors.str();
        return status;
    };
    std::string err;
    // The same value twice shows that a repeated option neither drops duplicates nor sorts: b, a,
    // b arrive as given.
    EXPECT_EQ(parse({"--tag", "b", "--tag=a", "--tag", "b"}, err), std::nullopt) << err;
    EXPECT_EQ(tags, (std::vector<std::string>{"b", "a", "b"}));
    // The empty value after "--tag=" reaches the callback, and its refusal ends the parse with
    // status 2 although "c" before it was acceptable. The order of tags is checked above, before
    // this call can add to it.
    EXPECT_EQ(parse({"--tag", "c", "--tag="}, err), 2);
    EXPECT_EQ(err, "prog: --tag must not be empty\n");
    // Thirty characters cover the usage line, its newline and "Does ", which pins the "..." that
    // marks an option as repeatable.
    EXPECT_EQ(cli.usage().substr(0, 30), "usage: prog [--tag T]...\nDoes ");
}

TEST(CommandLine, HelpIsBuiltFromTheDeclarationsAndVersionIsTheProjects) {
    Program p;
    // Help is answered as soon as it is reached: the unknown option after it and the missing FILE
    // raise no complaint.
    const Parsed help = p.parse({"--count", "1", "--help", "--bogus"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // FILE closes the usage line but leads the list below it. The last two entries come from
    // CommandLine itself, as Program declares neither.
    EXPECT_EQ(help.out,
              "usage: prog --count N [--name TEXT] [--quiet] FILE\n"
              "Does a thing.\n\n"
              "  FILE                    the file to read\n"
              "  --count N               how many\n"
              "  --name TEXT             what to call it\n"
              "  --quiet                 say nothing\n"
              "  --help                  print this help and exit\n"
              "  --version               print the version and exit\n");
    const Parsed version = p.parse({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("prog ") + BAIZORA_VERSION + "\n");
}

TEST(CommandLine, RefusesABadCommandLineInOneLine) {
    // Apart from the bad part a case is kept valid where the order matters: "--count=1 --count=2"
    // uses two acceptable values, so only the repetition can be refused, and "f --count" ends the
    // line just where the value should follow.
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--bogus", "--count", "1", "f"}, "prog: unknown option '--bogus' (try --help)\n"},
        {{"-h"}, "prog: unknown option '-h' (try --help)\n"},
        {{"f", "--count"}, "prog: --count needs a value\n"},
        {{"f", "--count", "3"}, "prog: --count must be 1 or 2\n"},
        {{"f", "--count=1", "--count=2"}, "prog: --count is given twice\n"},
        {{"f", "--count", "1", "--quiet=yes"}, "prog: --quiet takes no value\n"},
        {{"f", "--name", "x"}, "prog: --count is required\n"},
        {{"--count", "1"}, "prog: prog needs FILE\n"},
        {{"--count", "1", "f", "g"}, "prog: unexpected argument 'g' (try --help)\n"},
    };
    for (const auto& c : cases) {
        // A new Program for each case keeps values parsed by one case from counting as given in
        // the next.
        Program p;
        const Parsed r = p.parse(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, SubCommandsRunWithTheirOwnOptions) {
    std::string seen;
    CommandLine top("tool", "Does two things.");
    // Both commands carry the name "tool", which is why the errors below start with "tool:" and
    // not with the command's name.
    CommandLine one("tool", "the first");
    CommandLine two("tool", "the second");
    two.requiredOption("--to", "X", "where", [&](const std::string& v) -> std::optional<std::string> {
        seen = v;
        return std::nullopt;
    });
    // What the function returns becomes the status of the whole parse. The 7 differs from both 0
    // for help and 2 for a bad line, so it can only have come from the command.
    top.command("one", one, [] { return 0; });
    top.command("two", two, [] { return 7; });
    auto parse = [&](std::vector<const char*> args) {
        args.insert(args.begin(), "tool");
        std::ostringstream out, err;
        auto status = top.parse(static_cast<int>(args.size()), args.data(), out, err);
        return Parsed{status, out.str(), err.str()};
    };

    Parsed r = parse({"two", "--to", "here"});
    EXPECT_EQ(r.status, 7) << "the command's own status";
    EXPECT_EQ(seen, "here");
    EXPECT_EQ(parse({"one"}).status, 0);

    r = parse({"two", "--from", "x"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "tool: unknown option '--from' (try --help)\n");
    r = parse({"three"});
    EXPECT_EQ(r.err, "tool: unknown command 'three' (try --help)\n");
    // A line with no command counts as an error: the text is the same as usage(), but it goes to
    // the error stream with status 2.
    r = parse({});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, top.usage()) << "no command: the usage, on standard error";
    EXPECT_NE(r.err.find("usage: tool one\n       tool two --to X\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("two: the second\n  --to X"), std::string::npos) << r.err;

    // As with a single program, help comes before the check for required options, so the missing
    // --to is not reported.
    r = parse({"two", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "usage: tool two --to X");
}

// Lets the shell send the two streams to separate files and reads both back before the temporary
// folder goes out of scope. std::system returns a wait status, from which WEXITSTATUS takes the
// exit code.
Parsed runProgram(const std::string& command) {
    TempDir dir;
    const int status =
        std::system((command + " >" + (dir / "out").string() + " 2>" + (dir / "err").string()).c_str());
    return {WEXITSTATUS(status), TempDir::read(dir / "out"), TempDir::read(dir / "err")};
}

TEST(CommandLine, TheProgramsAnswerHelpVersionAndUnknownOptions) {
    const std::string game = BAIZORA_GAME_BINARY, sim = BAIZORA_SIM_BINARY;
    EXPECT_EQ(runProgram(game + " --version").out, std::string("baizora ") + BAIZORA_VERSION + "\n");
    EXPECT_EQ(runProgram(sim + " --version").out, std::string("baizora-sim ") + BAIZORA_VERSION + "\n");
    for (const char* option : {"--seconds T", "--headless"})
        EXPECT_NE(runProgram(game + " --help").out.find(option), std::string::npos) << option;
    const Parsed simHelp = runProgram(sim + " --help");
    EXPECT_EQ(simHelp.status, 0);
    EXPECT_NE(simHelp.out.find("baizora-sim shot FILE.json"), std::string::npos) << simHelp.out;
    EXPECT_NE(simHelp.out.find("baizora-sim games --game 8ball|9ball --count N --seed S [--max-seconds T]"),
              std::string::npos)
        << simHelp.out;

    const Parsed unknown = runProgram(game + " --x");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "baizora: unknown option '--x' (try --help)\n");
    // An error inside a command is reported under the program's name alone, without "games".
    EXPECT_EQ(runProgram(sim + " games --x").err, "baizora-sim: unknown option '--x' (try --help)\n");
}

}  // namespace
}  // namespace Baizora::test
