#pragma once
// The command line of a program or of one of its sub-commands. Options are declared with a one-line
// help each; --help prints the usage built from those declarations, --version the game's version, and
// an unknown option or a refused value gets one line on standard error and exit status 2.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Baizora {

class CommandLine {
public:
    // Checks and keeps a value given on the command line; returns why it is refused, or nothing.
    using Setter = std::function<std::optional<std::string>(const std::string& value)>;

    // `program` names the program in messages ("baizora"); `summary` says in a line what it does.
    CommandLine(std::string program, std::string summary);

    // An option with no value, such as --headless.
    void flag(std::string name, std::string help, std::function<void()> set);
    // An option with a value, such as --seconds T (also written --seconds=T), given at most once.
    void option(std::string name, std::string value, std::string help, Setter set);
    // The same, but the command line is refused without it.
    void requiredOption(std::string name, std::string value, std::string help, Setter set);
    // An option that may be given any number of times, each value set in the order given.
    void repeatedOption(std::string name, std::string value, std::string help, Setter set);
    // A value given by its place, such as FILE.json; every declared one must be given.
    void argument(std::string value, std::string help, Setter set);
    // A sub-command with options of its own (declared on `options`), started by `run` once they are read.
    // `options` must outlive this command line.
    void command(std::string name, CommandLine& options, std::function<int()> run);

    // Reads argv[1..]. Returns nothing when the program should go on, or the status it should exit with:
    // 0 after --help or --version, 2 for a bad command line, and for a program with sub-commands the
    // status of the one that ran.
    std::optional<int> parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
    // The same on standard output and standard error.
    std::optional<int> parse(int argc, const char* const* argv);

    // The text --help prints.
    std::string usage() const;

private:
    struct Option {
        std::string name, value, help;
        bool required = false;
        Setter set;
        std::function<void()> setFlag;
        bool repeated = false;
    };
    struct Argument {
        std::string value, help;
        Setter set;
    };
    struct Command {
        std::string name;
        CommandLine* options;
        std::function<int()> run;
    };

    std::string synopsis() const;
    std::string optionsHelp() const;
    const Option* findOption(const std::string& name) const;
    int refuse(std::ostream& err, const std::string& why) const;

    std::string m_program, m_command, m_summary;
    std::vector<Option> m_options;
    std::vector<Argument> m_arguments;
    std::vector<Command> m_commands;
};

}  // namespace Baizora
